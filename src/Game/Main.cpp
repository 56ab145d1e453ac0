/*
 * Takes the app from construction to the main menu and keeps track of whether the online service
 * can be reached. startGame shows the loading screen and opens the save; the end of loading leads
 * to initBackground, and the end of the splash screens to init, which opens the menu and starts
 * sign-in. Along the way, globals such as saveDataObject, services and achievements are set for
 * the rest of the game. The number of starts, raised in openSave, later decides in
 * setupRatingPrompt whether to ask for a rating.
 */
#include "Game/Main.h"

#include "BuildSettings.h"
#include "Engine/Controls/ScrollText.h"
#include "Engine/Graphics/Bitmap.h"
#include "Game/Maps/MapManager.h"
#include "Game/Sound/SoundController.h"
#include "Game/UI/Achievements/Achievements.h"
#include "Game/UI/Menu/Prompts.h"
#include "Game/UI/SignIn/SignIn.h"
#include "Game/UI/StartUp/LoadingScreen.h"
#include "Game/UI/StartUp/SplashScreens.h"
#include "Game/Utils/BuiltIn.h"
#include "Game/bg/BackgroundManager.h"
#include "Platform/ReachabilityMonitor.h"
#include "Platform/SaveStore.h"

namespace zorvanek {
namespace {

constexpr const char* APP_OPENS = "AppOpens";
/// The start on which the player is asked for a rating.
constexpr int RATING_START = 3;

}  // namespace

Ref<ScrollText> Main::debugText;

Main::Main(Environment& environment) : _environment(environment)
{
    // Set before SignIn is built, so these globals are there for whatever it creates.
    saveDataObject = &environment.save;
    services = &environment.services;
    animationFramerate = ANIMATION_SPEED_NORMAL;
    // The global achievements is only set in openSave, so this hook must not run before that.
    const auto playedCustomGame = [] {
        achievements->updateAchievementProgress(Achievement::PLAY_ONLINE_CUSTOM_1);
    };
    // Has to exist before startGame, whose connectivity check asks it for the backend's address.
    _signIn = std::make_unique<SignIn>(*this, environment, OnlineHooks{.onCustomGameMove = playedCustomGame});
}

Main::~Main()
{
    // The Ref is static and would otherwise outlive the overlay's parent.
    debugText = {};
}

void Main::startGame(AssetManager& assetManager)
{
    addDebugOverlay();
    checkInternetConnectivity(false);

    const bool hd = HD_Multiplyer > 1;
    // The picture and its atlas must be chosen by the same flag, or the regions would not fit the
    // picture.
    _loaderAtlas.addAtlas("Loader", Bitmap::decode(builtin::loaderPicture(hd)), builtin::loaderAtlas(hd));
    loaderTextureAtlas = &_loaderAtlas;
    assets = &assetManager;
    add<LoadingScreen>([this] { initBackground(); });

    openSave();
}

void Main::addDebugOverlay()
{
    debugText = place<ScrollText>({0, 100}, tenths(5, 7), "", dekar(18));
    debugText->setVisible(false);
}

void Main::updateDebugText(const std::string& line)
{
    // Lines that arrive while the overlay is hidden are dropped, not kept for later.
    if (debugText && debugText->visible())
        debugText->setText(debugText->text() + "\n" + line);
}

void Main::openSave()
{
    SaveStore& save = _environment.save;
    // Counts this start: with nothing saved it stores 0 + 1 = 1. The sum is made in 64 bits, so it
    // cannot overflow an int. The flush keeps the count even if the app is ended soon after.
    save.set(APP_OPENS, std::int64_t{save.getInt(APP_OPENS).value_or(0)} + 1);
    save.flush();

    _achievements = std::make_unique<Achievements>(save);
    achievements = _achievements.get();

    // A missing setting equals no speed, so it falls to the normal one. Animations are on unless
    // the save says otherwise.
    const bool fast = save.getInt("AnimationSpeed") == ANIMATION_SPEED_FAST;
    animationFramerate = fast ? ANIMATION_SPEED_FAST : ANIMATION_SPEED_NORMAL;
    sAnimationsOn = save.getBool("AnimationsOn").value_or(true);
}

void Main::initBackground()
{
    _soundController = std::make_unique<SoundController>();
    // mapManager() dereferences this without a test, so nothing may ask for maps before this step.
    _mapManager = std::make_unique<MapManager>();
    if (isIOS())
        services->silentSwitch->obey();
    add<BackgroundManager>();
    add<SplashScreens>([this] { init(); });
}

void Main::init()
{
    openMainMenu();
    _signIn->start();
    setupSocialSharing();
    setupAnalytics();
    setupRatingPrompt();
}

void Main::setupSocialSharing()
{
    services->sharing->setUpFacebook(settings::SOCIAL_APP_KEY);
    services->sharing->reportInstallToFacebook();
}

void Main::setupAnalytics()
{
    services->analytics->start({.key = settings::ANALYTICS_KEY, .appVersion = settings::VERSION});
}

void Main::setupRatingPrompt()
{
    if (!services->rating->isSupported())
        return;
    // openSave has already counted this start. Starts 1 and 2 reset the conditions, start 3 asks
    // the player, and from 4 on nothing happens.
    const int starts = saveDataObject->getInt(APP_OPENS).value_or(0);
    if (starts == RATING_START)
        add<EnjoyTheGame>([this](bool enjoying) { removeEnjoyTheGame(enjoying); });
    else if (starts < RATING_START)
        services->rating->resetConditions();
}

void Main::removeEnjoyTheGame(bool enjoying)
{
    // The count stays at 3 here, so the next start makes it 4 and the question does not come back.
    if (!enjoying)
        return;
    const StoreRating::Dialog dialog{.storeId = settings::STORE_ID,
                                     .title = "Rate This App",
                                     .message = "If you like Zorvanek, please rate it!",
                                     .rateButton = "Rate Now",
                                     .laterButton = "Ask Me Later",
                                     .neverButton = "Don't ask again"};
    services->rating->show(dialog, *this, [](StoreRating::Choice choice) {
        if (choice == StoreRating::Choice::Later) {
            // Starts the count afresh: the next start is 1 again, and the question returns on the
            // third start from now.
            saveDataObject->set(APP_OPENS, 0);
            saveDataObject->flush();
        }
    });
}

bool Main::internet() const
{
    return _internet || (_environment.backend.isOnThisMachine() && _signIn->backendKnown());
}

void Main::checkInternetConnectivity(bool relaunch)
{
    // Remembers the menu that asked, so that the answer goes to that one and not to a menu opened
    // since. Without a relaunch the Ref is empty and the answer only updates the flag.
    const Ref<MainMenu> asker = relaunch ? _mainMenu : Ref<MainMenu>();
    // A later check replaces this one, whose answer then goes nowhere.
    _serviceCheck.cancelCallbacks();
    // The old monitor goes at once, before the address is known, so it cannot report while the new
    // check waits.
    _serviceMonitor.reset();
    _signIn->whenBackendKnown(_serviceCheck, [this, asker](const std::string& url) {
        _serviceMonitor =
            std::make_unique<ReachabilityMonitor>(_environment.http, url, [this, asker](bool available) {
                // The flag only rises here: a later "not available" does not clear it. The menu is
                // launched on either answer.
                _internet = _internet || available;
                // The answer can take seconds, and the player may have turned to something else.
                if (asker && !_mainOptions && !_credits && !_achievementScreen)
                    asker->launchOnlinePlay();
            });
    });
}

void Main::recheckInternetConnectivity()
{
    // Cleared first, because the check itself can only raise the flag. Until the new answer comes,
    // internet() is true only for a server on this machine.
    _internet = false;
    checkInternetConnectivity(false);
}

bool Main::admitToOnlinePlay()
{
    return _signIn->readyForOnlinePlay();
}

void Main::openGameCenter()
{
    _signIn->openGameCenter();
}

}  // namespace zorvanek
