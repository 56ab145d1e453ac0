#pragma once

#include "Platform/Services/Analytics.h"
#include "Platform/Services/GamePlatform.h"
#include "Platform/Services/SilentSwitch.h"
#include "Platform/Services/SocialSharing.h"
#include "Platform/Services/StoreRating.h"

#include <memory>

namespace zorvanek {

/// What the device offers beyond a screen and a speaker. None is ever null; as constructed, all are
/// unsupported, as on the desktop.
struct DeviceServices {
    std::shared_ptr<Analytics> analytics = std::make_shared<Analytics>();
    std::shared_ptr<SocialSharing> sharing = std::make_shared<SocialSharing>();
    std::shared_ptr<StoreRating> rating = std::make_shared<StoreRating>();
    std::shared_ptr<SilentSwitch> silentSwitch = std::make_shared<SilentSwitch>();
    std::shared_ptr<GamePlatform> gamePlatform = std::make_shared<GamePlatform>();
};

}  // namespace zorvanek
