#include "Game/UI/Menu/MainMenu.h"

#include "Game/UI/Menu/Prompts.h"
#include "Game/UI/Menu/Title.h"
#include "Game/Utils/BottomBand.h"
#include "Game/Utils/KX_Button.h"
#include "Platform/Services/DeviceServices.h"

namespace zorvanek {
namespace {

/// Lower stages get a smaller title.
constexpr int FULL_TITLE_HEIGHT = 750;

}  // namespace

MainMenu::MainMenu(Hub& main) : _main(main), _band(BottomBand::area())
{
    add<Title>(stageCenter - Point(0, _band.height / 2)).setScale(stageHeight < FULL_TITLE_HEIGHT ? 0.8 : 1);
    add<BottomBand>();

    const Point middle = _band.center();
    onLiveTap(addTextButton(*this, middle - tenths(2.5, 0), "Single Player"),
              [this] { leaveFor(&Hub::openCampaign); });
    onTap(addTextButton(*this, middle, "Multiplayer"), [this] { openMultiplayer(); });
    onLiveTap(addTextButton(*this, middle + tenths(2.5, 0), "Editor"),
              [this] { leaveFor(&Hub::openMapEditor); });

    onLiveTap(addIconButton(9.5, "Zorvanek_BTN_Options", "Zorvanek_BTN_Down"),
              [this] { _main.openMainOptions(); });
    if (isAndroid())
        onLiveTap(addIconButton(0.5, "Zorvanek_BTN_Achivements", "Zorvanek_BTN_Achivements"),
                  [this] { _main.addAchievementScreen(); });
    else if (isIOS() && !isPhone())
        onLiveTap(addIconButton(0.5, "Zorvanek_BTN_GameCenter", "Zorvanek_BTN_GameCenter"),
                  [this] { _main.openGameCenter(); });

    services->analytics->logEvent("Main Menu");
}

Node& MainMenu::addTextButton(Widget& parent, Point center, const char* caption)
{
    return parent.place<KX_Button>(center, 2, buttonHeight(), caption, 32);
}

Node& MainMenu::addIconButton(double x, std::string_view up, std::string_view down)
{
    return place<KX_Button>({x * wTenPercent, _band.center().y}, isPhone() ? 0.75 : 0.5, isPhone() ? 1 : 0.7,
                            up, down);
}

void MainMenu::openMultiplayer()
{
    if (_multiplayerButtonHolder) {
        _multiplayerButtonHolder.dispose();
        return;
    }
    _multiplayerButtonHolder = add<Widget>();
    Widget& holder = *_multiplayerButtonHolder;

    const Point backing = tenths(3, isPhone() ? 2.7 : 2);
    holder.place<Quad>({stageCenter.x - backing.x / 2, _band.y - backing.y}, backing, BLACK,
                       BottomBand::ALPHA);

    const Point step = tenths(0, 1.4 * buttonHeight());
    onLiveTap(addTextButton(holder, _band.center() - step, "Online Play"), [this] { openOnlinePlay(); });
    onLiveTap(addTextButton(holder, _band.center() - step * 2, "Local Play"),
              [this] { leaveFor(&Hub::openLocalPlay); });
}

void MainMenu::openOnlinePlay()
{
    if (_main.internet())
        launchOnlinePlay();
    else
        _main.checkInternetConnectivity(true);
}

void MainMenu::launchOnlinePlay()
{
    if (closing() || _onlineUnavailable)
        return;
    if (_main.internet() && _main.admitToOnlinePlay())
        leaveFor(&Hub::openOnlinePlay);
    else
        _onlineUnavailable = add<OnlineUnavailable>(_main.internet());
}

void MainMenu::leaveFor(void (Hub::*open)())
{
    startFadeOut();  // first, so that a screen which fails at once can ask for a new menu
    (_main.*open)();
}

}  // namespace zorvanek
