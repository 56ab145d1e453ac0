#pragma once

#include "Records/Shape.h"

// The record types of online play, which the game and the server share.

namespace zorvanek::records {

inline constexpr char GAME_ENTITY[] = "GameEntity";
inline constexpr char GAME_PLAYER_ENTITY[] = "GamePlayerEntity";
inline constexpr char INVITE_ENTITY[] = "InviteEntity";
inline constexpr char JOIN_RANDOM_GAME_ENTITY[] = "JoinRandomGameEntity";
inline constexpr char JOIN_RANKED_GAME_ENTITY[] = "JoinRankedGameEntity";
inline constexpr char LEAGUE_ENTITY[] = "LeagueEntity";
inline constexpr char PLAYER_ENTITY[] = "PlayerEntity";
inline constexpr char SERVER_ENTITY[] = "ServerEntity";

// The stored numbers of the enumerations run from 0 to one less than these.
inline constexpr int GAME_STATUSES = 4;
inline constexpr int INVITE_STATUSES = 3;

// The few of them that the server reads, to tell an invited player's rejection of a game.
inline constexpr int GAME_WAITING = 0;
inline constexpr int GAME_REJECTED = 3;
inline constexpr int INVITE_OPEN = 0;
inline constexpr int GAME_TYPES = 3;

inline constexpr int MOST_SEATS = 4;

/// Null for a name that is no record type.
const Shape* findShape(std::string_view type);

}  // namespace zorvanek::records
