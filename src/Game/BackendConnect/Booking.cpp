#include "Game/BackendConnect/Booking.h"

#include <algorithm>

namespace zorvanek {
namespace {

/// Names the opponents whose result mirrors the player's: "You won a game against Ann, Bo and Cy".
std::string resultMessage(const OnlinePlayerRankData& own, const std::vector<OnlinePlayerRankData>& opponents)
{
    std::string message = own.win    ? "You won a game against "
                          : own.lose ? "You lost a game against "
                                     : "You tied a game with ";
    std::size_t named = 0;
    for (const OnlinePlayerRankData& opponent : opponents) {
        if (!(own.win ? opponent.lose : own.lose ? opponent.win : opponent.tie))
            continue;
        if (++named > 1)
            message += named == opponents.size() ? " and " : ", ";
        message += opponent.nickname;
    }
    return message;
}

}  // namespace

void Booking::endGame(std::vector<OnlinePlayerRankData> results)
{
    if (const GameEntity* game = _games.current())
        _waiting = Ending{game->id, game->surrenderedSeat(), std::move(results)};
}

void Booking::update()
{
    _chains.remove_if(std::mem_fn(&RatingChain::finished));
    if (!_waiting || _match.takingTurn())
        return;
    const Ending ending = *std::exchange(_waiting, std::nullopt);
    if (ending.surrenderedSeat != NOT_FOUND || !_match.lostMoveIn(ending.gameID))
        close(ending);
}

bool Booking::calculatingRanks() const
{
    return !std::ranges::all_of(_chains, &RatingChain::finished) && !_context.backend.stalled();
}

void Booking::close(const Ending& ending)
{
    const auto mark = [me = _context.identity.id,
                       surrenderedSeat = ending.surrenderedSeat](GameEntity& game) {
        const int seat = game.seatOf(me);
        if (seat == NOT_FOUND)
            return false;
        if (game.ranksCalculated && game.seenEndGame[seat])
            return false;
        // The results are for the ending that the match saw, and a surrender may have crossed it.
        if (!game.ranksCalculated &&
            (game.status == GAME_STATUS_REJECTED || game.surrenderedSeat() != surrenderedSeat))
            return false;
        game.status = GAME_STATUS_COMPLETE;
        game.seenEndGame[seat] = true;
        game.ranksCalculated = true;
        return true;
    };
    ++_marksInFlight;
    _games.change(ending.gameID, mark, Delivery::Queued, [this, ending](const Modified<GameEntity>& result) {
        --_marksInFlight;
        if (!result.changed() || result.before->ranksCalculated)
            return _account.refresh();
        if (!result.before->ranked)
            return bookCustomGame(ending.results);
        _chains.emplace_back(
            _context, _account, _ladder, ending.results,
            [this, gameID = ending.gameID](int change) { _match.reportChangeInScore(gameID, change); });
    });
}

void Booking::bookCustomGame(const std::vector<OnlinePlayerRankData>& results)
{
    for (const OnlinePlayerRankData& own : results) {
        std::vector<OnlinePlayerRankData> opponents = results;
        opponents.erase(opponents.begin() + (&own - results.data()));
        const auto addResult = [own, opponents](PlayerEntity& player) {
            player.addCustomResult(own, opponents);
            return true;
        };
        _account.change(
            own.id, addResult,
            [this, message = resultMessage(own, opponents)](const Modified<PlayerEntity>& result) {
                if (result.record && result.record->id != _context.identity.id)
                    _push.sendPushNotification(result.record->APNSTokenIDs, message);
            });
    }
}

}  // namespace zorvanek
