/*
 * Runs one search as a chain of answers: waiting games, the stored claim, all claims on that game,
 * then the seat. start() opens the chain and each path through it closes in end(), which sets both
 * flags that callers read. A second start() during a search does nothing.
 */
#include "Game/BackendConnect/GameSearch.h"

#include "Game/BackendConnect/Playable.h"
#include "Platform/SecureRandom.h"

#include <algorithm>

namespace zorvanek {
namespace {

constexpr std::chrono::minutes CLAIM_LIFETIME{1};

bool hasSeatFor(const GameEntity& game, const PlayerEntity& seeker)
{
    return isPlayable(game) && game.hasFreeSeat() && game.seatOf(seeker.id) == NOT_FOUND;
}

}  // namespace

const GameEntity* chooseRandomGame(const std::vector<GameEntity>& waiting, const PlayerEntity& seeker)
{
    const auto game =
        std::ranges::find_if(waiting, [&](const GameEntity& each) { return hasSeatFor(each, seeker); });
    return game == waiting.end() ? nullptr : &*game;
}

const GameEntity* chooseRankedGame(const std::vector<GameEntity>& waiting, const PlayerEntity& seeker)
{
    const GameEntity* nearest = nullptr;
    // One above the limit, so that the strict comparison below still admits a gap equal to it.
    // With gaps of 40, 25 and 25, all within the limit, the second game is chosen and the third
    // cannot displace it.
    int gapToBeat = RANKED_GAME_PLACEMENT_SCORE_DIFFERENTIAL + 1;
    for (const GameEntity& game : waiting) {
        const int gap = std::abs(game.getAverageScore() - seeker.rating());
        if (gap < gapToBeat && hasSeatFor(game, seeker)) {
            nearest = &game;
            gapToBeat = gap;
        }
    }
    return nearest;
}

const SeatClaim* winningClaim(const std::vector<SeatClaim>& claims, Timestamp now)
{
    const SeatClaim* earliest = nullptr;
    for (const SeatClaim& claim : claims) {
        // Of claims 70, 40 and 10 seconds old, the first has lapsed and the second wins. A claim
        // without a date never counts.
        const bool counts = claim.dateTime && now - *claim.dateTime <= CLAIM_LIFETIME;
        if (counts && (!earliest || claim.dateTime < earliest->dateTime))
            earliest = &claim;
    }
    return earliest;
}

void GameSearch::start()
{
    if (_seeking)
        return;
    // Reset before the record is checked, so that a start without a player record does not leave
    // an earlier success standing.
    _found = false;
    if (!_account.record())
        return;
    _seeking = true;
    const GameEntity wanted{.status = GAME_STATUS_WAITING, .ranked = ranked(), .random = !ranked()};
    const char* key = ranked() ? "statusAndRanked" : "statusAndRankedAndRandom";
    _context.store.query(wanted, key, *this, std::bind_front(&GameSearch::onWaitingGames, this));
}

template <class Claim>
void GameSearch::stakeClaim(const std::string& gameID)
{
    const Claim claim{{secureRandomHex(), gameID, _context.identity.id, _context.now()}};
    // The id is captured by value, since the reference points into a query result that need not
    // outlive this call. Claims are read only once the own one is stored, so that it can be among
    // them.
    _context.store.create(claim, Delivery::Confirmed, *this, [this, gameID, claim](const std::string& error) {
        if (!error.empty())
            return end(false);
        _context.store.query(claim, "gameID", *this, [this, gameID](const Found<Claim>& claims) {
            onClaims(gameID, {claims.records.begin(), claims.records.end()});
        });
    });
}

void GameSearch::onWaitingGames(const Found<GameEntity>& waiting)
{
    const GameEntity* game =
        (ranked() ? chooseRankedGame : chooseRandomGame)(waiting.records, *_account.record());
    if (!game)
        end(false);
    else if (ranked())
        stakeClaim<JoinRankedGameEntity>(game->id);
    else
        stakeClaim<JoinRandomGameEntity>(game->id);
}

void GameSearch::onClaims(const std::string& gameID, const std::vector<SeatClaim>& claims)
{
    const SeatClaim* winner = winningClaim(claims, _context.now());
    // Compared by player, so an earlier claim of the same player that still counts wins as well.
    if (!winner || winner->playerID != _context.identity.id)
        return end(false);
    _seating.takeSeat(gameID, _kind, [this](bool seated, const Loaded<GameEntity>&) { end(seated); });
}

void GameSearch::end(bool found)
{
    _found = found;
    _seeking = false;
}

}  // namespace zorvanek
