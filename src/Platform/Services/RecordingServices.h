#pragma once

#include "Engine/Graphics/Bitmap.h"
#include "Platform/Services/DeviceServices.h"

#include <string>
#include <vector>

namespace zorvanek {

/// What the stand-in services have been asked to do, and how they answer.
struct ServiceRecord {
    /// One line a call, oldest first: "analytics.logEvent Credits", "analytics.endTimedEvent Conquer
    /// Outcome=Win difficulty=1", "sharing.showTweetSheet Zorvanek Results!".
    std::vector<std::string> calls;
    /// The picture of the latest post or tweet.
    Bitmap sharedPicture;

    /// The game platform's player and friends. Each name is an alias and, behind the prefix, an id.
    std::string player = "player";
    std::vector<std::string> friends;

    bool acceptsLogins = true;
    /// Presses a button of the rating dialog; empty until one has been shown.
    std::function<void(StoreRating::Choice)> answerRatingDialog;
};

/// Services that are all supported and only write down their calls, so that the code behind them can be
/// run on any machine.
DeviceServices recordingServices(const std::shared_ptr<ServiceRecord>& record);

}  // namespace zorvanek
