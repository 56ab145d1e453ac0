#pragma once

#include "Records/Shapes.h"

#include <chrono>
#include <cstddef>

namespace zorvanek {

/// A moment by the clock of the device that set it.
using Timestamp = std::chrono::sys_time<std::chrono::milliseconds>;

// The enums carry the stored numbers, which the server reads by too.
enum GameStatus : int {
    GAME_STATUS_WAITING = records::GAME_WAITING,
    GAME_STATUS_BEGUN = records::GAME_BEGUN,
    GAME_STATUS_COMPLETE = records::GAME_COMPLETE,
    GAME_STATUS_REJECTED = records::GAME_REJECTED,
};
enum InviteStatus : int {
    INVITE_STATUS_OPEN = records::INVITE_OPEN,
    INVITE_STATUS_ACCEPTED = records::INVITE_ACCEPTED,
    INVITE_STATUS_REJECTED = records::INVITE_REJECTED,
};
/// The index into a player's per-type lists. Only two-player games are ever created.
enum GameType : int {
    GAME_TYPE_2_PLAYER = records::GAME_TWO_PLAYER,
    GAME_TYPE_3_PLAYER = records::GAME_THREE_PLAYER,
    GAME_TYPE_4_PLAYER = records::GAME_FOUR_PLAYER,
};

/// No index, seat, rank, division or average.
inline constexpr int NOT_FOUND = -1;

inline constexpr int GAME_MODE_NORMAL = 0;
inline constexpr int INITIAL_MAX_RANKED_GAMES = 1;
inline constexpr int INITIAL_MAX_CUSTOM_GAMES = 3;

inline constexpr std::size_t NUMBER_OF_LEAGUES = records::GAME_TYPES;
inline constexpr int GAMES_TO_BE_RANKED = 3;
inline constexpr int DIVISION_MAX = 50;
inline constexpr int LEAGUE_SILVER_TIER = 1500;
inline constexpr int LEAGUE_GOLD_TIER = 2000;
inline constexpr const char* LEAGUE_BRONZE_2_PLAYER = "bronze_2";
inline constexpr const char* LEAGUE_SILVER_2_PLAYER = "silver_2";
inline constexpr const char* LEAGUE_GOLD_2_PLAYER = "gold_2";

/// The widest rating gap that ranked matchmaking accepts.
inline constexpr int RANKED_GAME_PLACEMENT_SCORE_DIFFERENTIAL = 200;
inline constexpr double INITIAL_SCORE = 1450;
inline constexpr double SCORING_RATING_DISPARITY = 400;
inline constexpr double SCORING_WIN = 1;
inline constexpr double SCORING_TIE = 0.5;
inline constexpr double SCORING_LOSS = 0;

/// Custom games lost to, or won against, one opponent before the profile takes note.
inline constexpr int NEMESIS_COUNT = 3;
inline constexpr int DOMINATEE_COUNT = 3;

}  // namespace zorvanek
