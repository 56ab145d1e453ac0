/*
 * Places a button for each sharing service that the device offers and posts a screenshot of the
 * stage when it is tapped. Support is asked for again at the tap, since it may have changed after
 * the buttons were built.
 */
#include "Game/Core/PostGame/SharingButtons.h"

#include "Engine/Graphics/Bitmap.h"
#include "Engine/Scene/Stage.h"
#include "Game/Utils/KX_Button.h"
#include "Platform/Services/DeviceServices.h"

namespace zorvanek {
namespace {

SocialSharing& sharing()
{
    return *MainStatics::services->sharing;
}

bool offersFacebook()
{
    return sharing().isSupported() && sharing().offersFacebook();
}

bool offersTwitter()
{
    return sharing().isSupported() && sharing().canTweet();
}

void postToFacebook()
{
    sharing().postPhotoToFacebook("Results from Zorvanek", Stage::current().screenshot());
}

void tweet()
{
    if (offersTwitter())
        sharing().showTweetSheet("Zorvanek Results!", Stage::current().screenshot());
}

}  // namespace

SharingButtons::SharingButtons(double y)
{
    const Point size = isPhone() ? Point(0.75, 1) : Point(0.55, 0.75);
    if (offersFacebook())
        onTap(place<KX_Button>(tenths(9.5, y), size.x, size.y, "Facebook", "Facebook_Active"),
              [this] { onTouchFacebook(); });
    if (offersTwitter())
        onTap(place<KX_Button>(tenths(0.5, y), size.x, size.y, "Twitter", "Twitter_Active"), tweet);
}

// A tap while the service is not offered returns before the flag is set, so it does not use up the
// try. A failed login does.
void SharingButtons::onTouchFacebook()
{
    // One try a match, whatever comes of it.
    if (!offersFacebook() || std::exchange(_postedToFacebook, true))
        return;
    if (sharing().isLoggedInToFacebook()) {
        postToFacebook();
        return;
    }
    // The screenshot is taken in the callback, so it shows the stage as it is after the login.
    sharing().logInToFacebook("basic_info,publish_stream,user_photos", *this, [](bool succeeded) {
        if (succeeded)
            postToFacebook();
    });
}

}  // namespace zorvanek
