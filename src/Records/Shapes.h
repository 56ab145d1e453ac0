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

// The stored numbers of a game's status, which the game's enumeration takes. The server reads the first and
// the last, to tell an invited player's rejection of a game.
inline constexpr int GAME_WAITING = 0;
inline constexpr int GAME_BEGUN = 1;
inline constexpr int GAME_COMPLETE = 2;
inline constexpr int GAME_REJECTED = 3;
inline constexpr int GAME_STATUSES = GAME_REJECTED + 1;

// The stored numbers of an invitation's status. The server reads the first, to tell an open invitation.
inline constexpr int INVITE_OPEN = 0;
inline constexpr int INVITE_ACCEPTED = 1;
inline constexpr int INVITE_REJECTED = 2;
inline constexpr int INVITE_STATUSES = INVITE_REJECTED + 1;

// The stored numbers of the game types, and the index of each into a player's per-type lists.
inline constexpr int GAME_TWO_PLAYER = 0;
inline constexpr int GAME_THREE_PLAYER = 1;
inline constexpr int GAME_FOUR_PLAYER = 2;
inline constexpr int GAME_TYPES = GAME_FOUR_PLAYER + 1;

inline constexpr int MOST_SEATS = 4;

/// Null for a name that is no record type.
const Shape* findShape(std::string_view type);

/// Every record type.
std::span<const Shape> allShapes();

}  // namespace zorvanek::records
