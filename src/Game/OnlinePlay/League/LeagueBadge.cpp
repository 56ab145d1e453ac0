/*
 * Turns a league key and a rank into a title and a badge picture, checking the key first so that
 * an unknown one ends in a harmless default.
 */
#include "Game/OnlinePlay/League/LeagueBadge.h"

#include "Game/GameRecords/LeagueEntity.h"
#include "Game/GameRecords/OnlineConstants.h"

#include <algorithm>

namespace zorvanek {
namespace {

// The keys come from records that other players write.
bool isLeague(const std::string& league)
{
    return league == LEAGUE_BRONZE_2_PLAYER || league == LEAGUE_SILVER_2_PLAYER ||
           league == LEAGUE_GOLD_2_PLAYER;
}

std::string pictureName(const std::string& league, int rank)
{
    if (!isLeague(league))
        return "UserIcon";
    // The search leaves out the last band, so a rank beyond all bands falls into it and the result
    // can always be read. Rank 9 gives "03", rank 10 gives "02", and -1 gives "03".
    const auto* band =
        std::find_if(LADDER_BANDS.begin(), std::prev(LADDER_BANDS.end()),
                     [rank](const LadderBand& candidate) { return rank < candidate.lastPlace; });
    return getLeagueName(league) + band->badgeNumber;
}

}  // namespace

std::string leagueTitle(const std::string& league)
{
    return isLeague(league) ? getLeagueName(league) + " League" : "";
}

LeagueBadge::LeagueBadge(const std::string& league, int rank, double side)
{
    Image& picture = addImage({}, pictureName(league, rank));
    picture.setScale(std::min(1.0, side / picture.height()));
}

}  // namespace zorvanek
