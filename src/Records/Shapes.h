#pragma once

#include "Records/Shape.h"

#include <algorithm>
#include <span>
#include <string>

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

/// The division of a player who is in no league.
inline constexpr int NO_DIVISION = -1;

/// The push tokens that a player record lists; a push goes to at most this many devices.
inline constexpr std::size_t MOST_DEVICE_TOKENS = 10;

/// How many of the first entries of a list of `count` go where it may hold only `most`: the newest entries
/// are the last, and those listed longest ago are the likeliest to be stale.
constexpr std::size_t oldestBeyond(std::size_t count, std::size_t most)
{
    return count - std::min(count, most);
}

/// The newest MOST_DEVICE_TOKENS of a player's push tokens: those that the record keeps and a push goes to.
inline std::span<const std::string> newestDeviceTokens(std::span<const std::string> tokens)
{
    return tokens.subspan(oldestBeyond(tokens.size(), MOST_DEVICE_TOKENS));
}

/// The longest push message that a mailbox takes, in bytes.
inline constexpr std::size_t MOST_PUSH_BYTES = 4096;

/// Null for a name that is no record type.
const Shape* findShape(std::string_view type);

/// Every record type.
std::span<const Shape> allShapes();

}  // namespace zorvanek::records
