/*
 * Tracks how many players each division of a league holds, and maps ratings to league keys and
 * keys to display names.
 */
#include "Game/GameRecords/LeagueEntity.h"

#include "Game/GameRecords/OnlineConstants.h"

#include <algorithm>

namespace zorvanek {

int LeagueEntity::nextAvailableDivision() const
{
    const auto first = std::ranges::find_if(divisionTotals, [](int total) { return total < DIVISION_MAX; });
    // May be one past the end: totals of 50 and 50 give 2, which the caller has to append before
    // counting.
    return static_cast<int>(first - divisionTotals.begin());
}

int LeagueEntity::addToNextAvailableDivision()
{
    const int division = nextAvailableDivision();
    if (division == std::ssize(divisionTotals))
        divisionTotals.push_back(0);
    ++divisionTotals[division];
    return division;
}

void LeagueEntity::removeFromDivision(int division)
{
    // Ignores a division that does not exist and stops at 0. An emptied division keeps its entry,
    // so the numbers of later ones stay valid.
    if (division >= 0 && division < std::ssize(divisionTotals))
        divisionTotals[division] = std::max(0, divisionTotals[division] - 1);
}

std::string leagueForScore(int score)
{
    // Each tier includes its lower bound: 1999 is silver, 1500 is silver, 1499 is bronze.
    if (score >= LEAGUE_GOLD_TIER)
        return LEAGUE_GOLD_2_PLAYER;
    return score >= LEAGUE_SILVER_TIER ? LEAGUE_SILVER_2_PLAYER : LEAGUE_BRONZE_2_PLAYER;
}

std::string getLeagueName(const std::string& league)
{
    // Without an underscore, find gives npos and the whole key is kept.
    std::string name = league.substr(0, league.find('_'));
    if (!name.empty() && name[0] >= 'a' && name[0] <= 'z')
        name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
}

}  // namespace zorvanek
