#pragma once

#include "Game/GameRecords/OnlineConstants.h"
#include "Records/Shapes.h"

#include <optional>
#include <string>

// The small records that tie a player to a game.

namespace zorvanek {

/// Makes a game appear in one player's list.
struct GamePlayerEntity {
    static constexpr const char* TYPE = records::GAME_PLAYER_ENTITY;

    std::string id;
    std::string gameID;
    std::string playerID;
};

struct InviteEntity {
    static constexpr const char* TYPE = records::INVITE_ENTITY;

    std::string id;
    std::string gameID;
    /// The inviter's nickname, despite the name.
    std::string invitingID;
    std::string invitedID;
    InviteStatus status = INVITE_STATUS_OPEN;
    std::optional<Timestamp> dateTime;
};

/// A claim on the free seat of a waiting game. Written once and never changed.
struct SeatClaim {
    std::string id;
    std::string gameID;
    std::string playerID;
    std::optional<Timestamp> dateTime;
};

struct JoinRandomGameEntity : SeatClaim {
    static constexpr const char* TYPE = records::JOIN_RANDOM_GAME_ENTITY;
};

struct JoinRankedGameEntity : SeatClaim {
    static constexpr const char* TYPE = records::JOIN_RANKED_GAME_ENTITY;
};

}  // namespace zorvanek
