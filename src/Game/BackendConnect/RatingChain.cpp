/*
 * Books a ranked game as a chain of requests, each wrapped by step(), which counts those still
 * open. The constructor loads the ratings of all seats, the last load starts rateSeats(), and each
 * stored rating leads on to leagueStep() and, for a change of league, to moveInto() and release().
 * Divisions touched on the way are collected and ranked once the count is back at zero.
 */
#include "Game/BackendConnect/RatingChain.h"

#include <algorithm>
#include <numeric>

namespace zorvanek {

template <class Record>
RecordStore::OnModified<Record> RatingChain::step(RecordStore::OnModified<Record> callback)
{
    ++_unanswered;
    return guard([this, callback = std::move(callback)](const Modified<Record>& result) {
        if (callback)
            callback(result);
        // Counted down only after the callback, so that requests it starts are already included.
        // With two seats, the second load finds the count at 1, its callback raises it to 3, and
        // it drops to 2 instead of ending the chain.
        if (--_unanswered > 0)
            return;
        for (const LeagueRank& division : _leaguesToRank)
            _ladder.rankLeague(division);
        _onStored();
    });
}

RatingChain::RatingChain(OnlineContext& context, PlayerAccount& account, Ladder& ladder,
                         std::vector<OnlinePlayerRankData> results,
                         std::function<void(int change)> onOwnChange, std::function<void()> onStored)
    : _context(context),
      _account(account),
      _ladder(ladder),
      _results(std::move(results)),
      _onOwnChange(std::move(onOwnChange)),
      _onStored(std::move(onStored))
{
    // A lone seat has no opponent, and the average in rateSeats() would divide by zero.
    if (_results.size() < 2) {
        _onStored();
        return;
    }
    // These answer in the order asked, and all before any rating moves.
    for (const OnlinePlayerRankData& seat : _results) {
        _context.store.loadPatiently<PlayerEntity>(
            seat.id, *this, step<PlayerEntity>([this](const Loaded<PlayerEntity>& loaded) {
                if (loaded.record)
                    _ratingsBefore.push_back(loaded.record->rating());
                // A seat without a record adds no rating, so the sizes never match and nobody is
                // rated, while the count still runs down to zero.
                if (_ratingsBefore.size() == _results.size())
                    rateSeats();
            }));
    }
}

void RatingChain::rateSeats()
{
    const long long total = std::accumulate(_ratingsBefore.begin(), _ratingsBefore.end(), 0LL);
    for (std::size_t seat = 0; seat < _results.size(); ++seat) {
        // The average of the other seats, without its fraction: for ratings 1000 and 1200 the
        // total is 2200, and seat 0 meets 1200.
        const auto opponentScore =
            static_cast<int>((total - _ratingsBefore[seat]) / (std::ssize(_results) - 1));
        const auto rate = [result = _results[seat], opponentScore](PlayerEntity& player) {
            player.addRankedResult(result, opponentScore);
            return true;
        };
        _account.change(_results[seat].id, rate,
                        step<PlayerEntity>([this](const Modified<PlayerEntity>& rated) {
                            if (!rated.changed() || !rated.record)
                                return;
                            if (rated.record->id == _context.identity.id)
                                _onOwnChange(rated.record->rating() - rated.before->rating());
                            leagueStep(*rated.record);
                        }));
    }
}

void RatingChain::leagueStep(const PlayerEntity& player)
{
    // The new rating can shift places in the current division even if the player stays there.
    if (player.hasDivision())
        markForRanking(player.division());
    const std::string league = leagueForScore(player.rating());
    if (league == player.league2Player || !player.isReadyForLeague(GAME_TYPE_2_PLAYER))
        return;

    const auto reservePlace = [](LeagueEntity& stored) {
        stored.addToNextAvailableDivision();
        return true;
    };
    _context.store.modify<LeagueEntity>(
        league, reservePlace, Delivery::Queued, *this,
        step<LeagueEntity>([this, player, league](const Modified<LeagueEntity>& result) {
            // The place is read from the record as it was before the reservation, which may itself
            // alter the next available division.
            if (result.changed())
                moveInto(player, {league, result.before->nextAvailableDivision()});
        }));
}

void RatingChain::moveInto(const PlayerEntity& player, const LeagueRank& reserved)
{
    // Another client may be booking another game of this player's. Only one of the two moves the player, and
    // each gives back the place that is not used.
    const LeagueRank from = player.division();
    const auto move = [from, reserved](PlayerEntity& stored) {
        // If the stored player has changed division, or the rating now belongs to another league,
        // the reservation no longer fits.
        if (stored.division() != from || leagueForScore(stored.rating()) != reserved.league)
            return false;
        stored.league2Player = reserved.league;
        stored.division2Player = reserved.division;
        stored.ranks = stored.lastRanks = PlayerEntity::UNRANKED;
        return true;
    };
    _account.change(player.id, move,
                    step<PlayerEntity>([this, from, reserved](const Modified<PlayerEntity>& moved) {
                        release(moved.changed() ? from : reserved);
                        if (moved.changed())
                            markForRanking(reserved);
                    }));
}

void RatingChain::release(const LeagueRank& division)
{
    // A player who had no division yet leaves no place behind.
    if (division.league.empty() || division.division == NOT_FOUND)
        return;
    const auto freePlace = [number = division.division](LeagueEntity& league) {
        league.removeFromDivision(number);
        return true;
    };
    // The empty step keeps the chain open until the place is freed, so ranking comes after it.
    _context.store.modify<LeagueEntity>(division.league, freePlace, Delivery::Queued, *this,
                                        step<LeagueEntity>());
}

void RatingChain::markForRanking(const LeagueRank& division)
{
    // Both seats may share a division, which is then ranked once.
    if (std::ranges::find(_leaguesToRank, division) == _leaguesToRank.end())
        _leaguesToRank.push_back(division);
}

}  // namespace zorvanek
