/*
 * Opens and closes the menu and the offline screens. Most of them go through open, which does
 * nothing when the slot is already held, so a repeated request cannot stack a second copy. The
 * screens get callbacks for what comes next, usually a return to openMainMenu.
 */
#include "Game/Main.h"

#include "Game/Campaign/Campaign.h"
#include "Game/Core/Local/GameManager.h"
#include "Game/Editor/MapEditor.h"
#include "Game/Setup/GameSetup.h"
#include "Game/Sound/SoundController.h"
#include "Game/Tutorial/TutorialManager.h"
#include "Game/UI/Achievements/AchievementScreen.h"
#include "Game/UI/Achievements/Achievements.h"
#include "Game/UI/Menu/Credits.h"
#include "Game/UI/Options/MainOptions.h"

namespace zorvanek {

// The menu and what opens over it

void Main::openMainMenu()
{
    // A menu that is fading out is replaced in the slot by a new one, so going back works even
    // before the old one has gone.
    if (!_mainMenu || _mainMenu->closing())
        _mainMenu = add<MainMenu>(*this);
}

void Main::openMainOptions()
{
    open<MainOptions>(_mainOptions, [this] { openCredits(); });
}

void Main::openCredits()
{
    open<Credits>(_credits);
}

void Main::addAchievementScreen()
{
    open<AchievementScreen>(_achievementScreen);
}

// Local play

void Main::openLocalPlay()
{
    open<GameSetup>(
        _gameSetup, [this] { openMainMenu(); },
        [this](const MatchConfig& config) { initGameManager(config); });
}

void Main::initGameManager(const MatchConfig& config)
{
    // Only a newly opened match is registered as host. The kind of exit is ignored, as each ends
    // in removeGameManager.
    if (open<GameManager>(_gameManager, config, [this](MatchExit) { removeGameManager(); }))
        achievements->registerHost(AchievementHost::Kind::GameManager, *_gameManager);
}

void Main::removeGameManager()
{
    // The menu opens only if there was a match to remove, while the music changes either way.
    if (_gameManager) {
        _gameManager.dispose();
        openMainMenu();
    }
    sSoundController->transitionToMenuMusic();
}

// The campaign

void Main::openCampaign()
{
    open<Campaign>(_campaign, [this] { openMainMenu(); });
}

void Main::openTutorial()
{
    // The menu fades only if the tutorial was really opened, and openTutorial also works with no
    // menu there.
    if (open<TutorialManager>(_tutorial, [this] { removeTutorial(); }) && _mainMenu)
        _mainMenu->startFadeOut();
}

void Main::removeTutorial()
{
    _tutorial.dispose();
    openMainMenu();
}

// The editor

void Main::openMapEditor()
{
    // The editor has no slot in Main; the new widget goes straight to the achievements as their
    // host.
    achievements->registerHost(AchievementHost::Kind::MapEditor, add<MapEditor>([this] { openMainMenu(); }));
}

}  // namespace zorvanek
