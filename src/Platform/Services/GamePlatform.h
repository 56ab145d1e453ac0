#pragma once

#include "Engine/Owner.h"

#include <functional>
#include <string>
#include <vector>

namespace zorvanek {

struct PlatformPlayer {
    std::string id;  ///< begins with the platform's two-character prefix
    std::string alias;
};

/// The device's own player accounts, friends and achievements (Game Center). This base is the service of
/// a device that has none. Callbacks may run before the call returns.
class GamePlatform {
public:
    virtual ~GamePlatform() = default;

    virtual bool isSupported() const { return false; }

    virtual void authenticate(const Owner&, const std::function<void(bool authenticated)>& done)
    {
        done(false);
    }
    virtual bool isAuthenticated() const { return false; }
    virtual PlatformPlayer localPlayer() const { return {}; }
    /// Proves the local player's id to the backend; the same on all of that player's devices.
    virtual std::string localPlayerSecret() const { return {}; }
    virtual void loadFriends(const Owner&,
                             const std::function<void(const std::vector<PlatformPlayer>&)>& done)
    {
        done({});
    }

    /// Reports an achievement as wholly earned and has the platform show its banner.
    virtual void reportAchievement(const std::string& /*identifier*/) {}
    virtual void showAchievements() {}
};

}  // namespace zorvanek
