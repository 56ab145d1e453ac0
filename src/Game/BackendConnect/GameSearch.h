#pragma once

#include "Game/BackendConnect/Seating.h"

namespace zorvanek {

/// The first game that has a seat for the player, or null.
const GameEntity* chooseRandomGame(const std::vector<GameEntity>& waiting, const PlayerEntity& seeker);
/// The game with a seat for the player whose rating is nearest and near enough, the first among equals.
const GameEntity* chooseRankedGame(const std::vector<GameEntity>& waiting, const PlayerEntity& seeker);
/// The earliest claim, the first among equals, or null. One that is over a minute old was abandoned.
const SeatClaim* winningClaim(const std::vector<SeatClaim>& claims, Timestamp now);

/// One kind of matchmaking: picks a waiting game, stakes a claim, and sits down if the claim is the earliest.
class GameSearch : private Owner {
public:
    GameSearch(Seating::Join kind, OnlineContext& context, PlayerAccount& account, Seating& seating)
        : _kind(kind), _context(context), _account(account), _seating(seating)
    {}

    void start();
    bool seeking() const { return _seeking; }
    bool found() const { return _found; }

private:
    bool ranked() const { return _kind == Seating::Join::Ranked; }
    void onWaitingGames(const Found<GameEntity>& waiting);
    template <class Claim>
    void stakeClaim(const std::string& gameID);
    void onClaims(const std::string& gameID, const std::vector<SeatClaim>& claims);
    void end(bool found);

    Seating::Join _kind;
    OnlineContext& _context;
    PlayerAccount& _account;
    Seating& _seating;
    bool _seeking = false;
    bool _found = false;
};

}  // namespace zorvanek
