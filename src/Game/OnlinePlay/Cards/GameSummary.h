#pragma once

#include "Game/GameRecords/OnlineConstants.h"
#include "Rules/Team.h"

#include <string>
#include <vector>

namespace zorvanek {

class EntityManager;
class MapManager;
struct Map;

/// What a card shows of an online game, from the player's side.
struct GameSummary {
    enum class State { Invitation, YourTurn, TheirTurn, GameOver, InviteRejected };

    struct Player {
        std::string nickname;
        Team team = Team::Green;
        /// The standing when the seat was taken; only ranked games have it.
        std::string league;
        int rank = NOT_FOUND;
    };

    std::string id;
    /// Never null.
    const Map* map = nullptr;
    State state = State::Invitation;
    bool ranked = false;
    /// An opponent has joined, so leaving counts as a loss.
    bool underWay = false;
    std::vector<Player> players;

    /// Puts the games that the player can only wait for last.
    int sortValue() const { return underWay && state == State::TheirTurn ? 1 : 0; }
};

// Both keep the order of the service's lists. Any player can write any record, so they leave out the games
// that could not be drawn or played.
std::vector<GameSummary> summariseInvitations(const EntityManager& online, const MapManager& maps);
std::vector<GameSummary> summariseGames(const EntityManager& online, const MapManager& maps);

}  // namespace zorvanek
