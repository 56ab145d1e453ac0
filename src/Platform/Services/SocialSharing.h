#pragma once

#include "Engine/Owner.h"

#include <functional>
#include <string>

namespace zorvanek {

class Bitmap;

/// Posting screenshots. This base is the service of a device that has none.
class SocialSharing {
public:
    /// May run before the call returns.
    using Outcome = std::function<void(bool succeeded)>;

    virtual ~SocialSharing() = default;

    virtual bool isSupported() const { return false; }

    virtual bool offersFacebook() const { return false; }
    virtual void setUpFacebook(const std::string& /*applicationKey*/) {}
    virtual void reportInstallToFacebook() {}
    virtual bool isLoggedInToFacebook() const { return false; }
    virtual void logInToFacebook(const std::string& /*permissions*/, const Owner&, const Outcome& outcome)
    {
        outcome(false);
    }
    virtual void postPhotoToFacebook(const std::string& /*caption*/, const Bitmap&) {}

    virtual bool canTweet() const { return false; }
    virtual void showTweetSheet(const std::string& /*text*/, const Bitmap&) {}
};

}  // namespace zorvanek
