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
        message += pushName(opponent.nickname);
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
    // The claim: the first client to mark its seat as having seen the end of an unbooked game books it.
    const auto claim = [me = _context.identity.id,
                        surrenderedSeat = ending.surrenderedSeat](GameEntity& game) {
        const int seat = game.seatOf(me);
        if (seat == NOT_FOUND || game.seenEndGame[seat])
            return false;
        if (game.ranksCalculated) {
            game.seenEndGame[seat] = true;
            return true;
        }
        // The results are for the ending that the match saw, and a surrender may have crossed it.
        if (game.status == GAME_STATUS_REJECTED || game.surrenderedSeat() != surrenderedSeat ||
            std::ranges::find(game.seenEndGame, true) != game.seenEndGame.end())
            return false;
        game.status = GAME_STATUS_COMPLETE;
        game.seenEndGame[seat] = true;
        return true;
    };
    ++_bookingsInFlight;
    _games.change(ending.gameID, claim, Delivery::Queued, [this, ending](const Modified<GameEntity>& result) {
        if (!result.record || !claimedByMe(*result.record)) {
            --_bookingsInFlight;
            return _account.refresh();
        }
        if (!result.record->ranked)
            return bookCustomGame(ending);
        _chains.emplace_back(
            _context, _account, _ladder, ending.results,
            [this, gameID = ending.gameID](int change) { _match.reportChangeInScore(gameID, change); },
            [this, gameID = ending.gameID] { markBooked(gameID); });
    });
}

bool Booking::claimedByMe(const GameEntity& game) const
{
    // Also where an earlier run of this client claimed the game and was stopped before it was booked.
    const int seat = game.seatOf(_context.identity.id);
    return seat != NOT_FOUND && !game.ranksCalculated && game.seenEndGame[seat];
}

void Booking::bookCustomGame(const Ending& ending)
{
    const std::vector<OnlinePlayerRankData>& results = ending.results;
    if (results.empty())
        return markBooked(ending.gameID);
    const auto unstored = std::make_shared<std::size_t>(results.size());
    for (const OnlinePlayerRankData& own : results) {
        std::vector<OnlinePlayerRankData> opponents = results;
        opponents.erase(opponents.begin() + (&own - results.data()));
        const auto addResult = [own, opponents](PlayerEntity& player) {
            player.addCustomResult(own, opponents);
            return true;
        };
        _account.change(own.id, addResult,
                        [this, unstored, gameID = ending.gameID,
                         message = resultMessage(own, opponents)](const Modified<PlayerEntity>& result) {
                            if (result.record && result.record->id != _context.identity.id)
                                _push.sendPushNotification(result.record->APNSTokenIDs, message);
                            if (--*unstored == 0)
                                markBooked(gameID);
                        });
    }
}

void Booking::markBooked(const std::string& gameID)
{
    // Only now, so that a client that stops before the results are stored books them at the next ending.
    // A result that the store refused is lost, as any failed save.
    const auto mark = [](GameEntity& game) { return !std::exchange(game.ranksCalculated, true); };
    _games.change(gameID, mark, Delivery::Queued,
                  [this](const Modified<GameEntity>&) { --_bookingsInFlight; });
}

}  // namespace zorvanek
