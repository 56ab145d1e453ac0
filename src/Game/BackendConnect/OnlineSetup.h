#pragma once

#include "Game/GameRecords/OnlineConstants.h"
#include "Game/GameRecords/PlayerRecord.h"

#include <functional>
#include <string>
#include <vector>

namespace zorvanek {

class BackendClient;
class PushNotification;
class SaveStore;

/// Who the player is to the others.
struct OnlineIdentity {
    std::string id;
    std::string nickname;
};

struct OnlineHooks {
    /// Called for every move submitted in a custom game; the first one earns an achievement.
    std::function<void()> onCustomGameMove = [] {};
    std::function<Timestamp()> now = [] {
        return std::chrono::floor<Timestamp::duration>(std::chrono::system_clock::now());
    };
};

/// All that an EntityManager needs from outside. What it refers to must outlive the manager.
struct OnlineSetup : OnlineHooks {
    BackendClient& backend;
    SaveStore& saveStore;
    PushNotification& push;
    OnlineIdentity identity;
    std::vector<PlayerRecord> friends;
};

}  // namespace zorvanek
