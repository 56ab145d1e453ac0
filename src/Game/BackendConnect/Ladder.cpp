/*
 * Sorts a division by rating and compares the player's league with the one last saved. generate()
 * and rankLeague() both load through loadByRating() and end in publishIfMine(), which decides
 * whether the result becomes the current ladder. checkForLeague() saves the league it has seen, so
 * that the same one is not news again at the next call.
 */
#include "Game/BackendConnect/Ladder.h"

#include "Platform/SaveStore.h"

#include <algorithm>

namespace zorvanek {
namespace {

constexpr const char* LEAGUE_KEY = "league2Player";
constexpr const char* RANK_KEY = "rank2Player";

}  // namespace

void Ladder::loadByRating(const LeagueRank& division, std::function<void(Members)> done)
{
    // Anyone may write a player record under any key, so only those that hold the division are its members.
    const auto isMember = [division](const PlayerEntity& player) { return player.division() == division; };
    const PlayerEntity member{.league2Player = division.league, .division2Player = division.division};
    _context.store.collect<PlayerEntity>(member, "twoPlayer", isMember, DIVISION_MAX, *this,
                                         [done = std::move(done)](Found<PlayerEntity> found) {
                                             // Highest rating first, so that an index is a place
                                             // counted from 0. Equal ratings keep the order in
                                             // which they were collected.
                                             std::ranges::stable_sort(found.records, std::greater(),
                                                                      &PlayerEntity::rating);
                                             done(std::move(found.records));
                                         });
}

void Ladder::publishIfMine(Members members)
{
    const PlayerEntity* me = _account.record();
    // The player may have changed division during the load, and rankLeague() may rank a foreign
    // one. The first member speaks for all, as loadByRating() lets in only one division.
    if (!me || members.empty() || members.front().division() != me->division())
        return;
    for (PlayerEntity& member : members)
        member.sortScore = member.rating();
    _current = std::move(members);
}

void Ladder::generate()
{
    const PlayerEntity* me = _account.record();
    if (!me || !me->hasDivision())
        return;
    // Emptied at once, so the former ladder does not stand while the new one loads.
    _current.clear();
    loadByRating(me->division(), std::bind_front(&Ladder::publishIfMine, this));
}

void Ladder::rankLeague(const LeagueRank& division)
{
    loadByRating(division, [this, division](Members members) {
        for (int place = 0; place < std::ssize(members); ++place) {
            // Tried on the loaded copy first, then passed to the account as the change to make. A
            // player going from place 4 to 2 gets rank 2 and last rank 4; the next ranking at
            // place 2 brings the last rank to 2 as well, and only after that is the player
            // settled.
            const auto giveRank = [division, place](PlayerEntity& player) {
                int& rank = player.ranks[GAME_TYPE_2_PLAYER];
                int& lastRank = player.lastRanks[GAME_TYPE_2_PLAYER];
                const bool settled =
                    rank == place && lastRank == place && player.sortScore == player.rating();
                if (settled || player.division() != division)
                    return false;
                lastRank = std::exchange(rank, place);
                player.sortScore = player.rating();
                return true;
            };
            // Most of a division stays where it was, and costs no request.
            if (giveRank(members[place]))
                _account.change(members[place].id, giveRank);
        }
        publishIfMine(std::move(members));
    });
}

LeagueNews Ladder::checkForLeague()
{
    const PlayerEntity* me = _account.record();
    // Read before the new league is saved over it.
    const std::string seen = lastSeenLeague();
    if (!me || me->league2Player.empty() || me->league2Player == seen)
        return LeagueNews::None;

    const std::string& league = me->league2Player;
    _context.saveStore.set(LEAGUE_KEY, league);
    _context.saveStore.set(RANK_KEY, me->ranks[GAME_TYPE_2_PLAYER]);
    _context.saveStore.flush();

    if (seen.empty())
        return LeagueNews::FirstLeague;
    // Only a single step up is a promotion. A drop, or a jump from bronze to gold, is saved above
    // but gives no news.
    const bool oneUp = (seen == LEAGUE_BRONZE_2_PLAYER && league == LEAGUE_SILVER_2_PLAYER) ||
                       (seen == LEAGUE_SILVER_2_PLAYER && league == LEAGUE_GOLD_2_PLAYER);
    return oneUp ? LeagueNews::Promotion : LeagueNews::None;
}

std::string Ladder::lastSeenLeague() const
{
    return _context.saveStore.getText(LEAGUE_KEY).value_or("");
}

int Ladder::lastSeenRank() const
{
    // 0 would be the first place, so a missing rank needs a value of its own.
    return _context.saveStore.getInt(RANK_KEY).value_or(NOT_FOUND);
}

}  // namespace zorvanek
