/*
 * Shows the campaign map, opens a level's screen on a tap, and hides the map while a match is
 * played. beginLevel starts the match with two callbacks: recordWin saves a win while the match
 * still exists, and removeGameManager later disposes of the match and either starts another or
 * brings the map back. Credits and achievement cards earned by a win wait in _creditsDue and
 * _cardDue until then.
 */
#include "Game/Campaign/Campaign.h"

#include "Game/Campaign/DifficultySelector.h"
#include "Game/Campaign/Level.h"
#include "Game/Campaign/LevelScreen.h"
#include "Game/Core/Local/GameManager.h"
#include "Game/Sound/SoundController.h"
#include "Game/UI/Achievements/Achievements.h"
#include "Game/UI/Menu/Credits.h"
#include "Game/Utils/BottomBand.h"
#include "Platform/SaveStore.h"
#include "Platform/Services/DeviceServices.h"

namespace zorvanek {
namespace {

constexpr const char* VISIT_EVENT = "Campaign";

CampaignProgress loadProgress(const SaveStore& save)
{
    return CampaignProgress::fromDocument(save.getText(CampaignProgress::SAVE_KEY).value_or(""));
}

}  // namespace

Campaign::Campaign(Action openMainMenu)
    : _openMainMenu(std::move(openMainMenu)), _progress(loadProgress(*saveDataObject)), _map(add<Widget>())
{
    for (const LevelInfo& info : campaignLevels()) {
        Level& node = _map.add<Level>(info, _progress);
        // Beneath its predecessors, so that their marks lie over its lines.
        _map.addChildAt(node, 0);
        // level() uses the level number as an index here, so nodes must be added in catalogue
        // order.
        _campaignArray.push_back(&node);
        onTap(node, [this, &node] {
            if (closing())
                return;
            if (_progress.isOpen(node.levelNumber()))
                addLevelScreen(node);
            node.writeMatchLimits();
        });
    }
    addBand();
    achievements->registerHost(AchievementHost::Kind::Campaign, *this);
    services->analytics->startTimedEvent(VISIT_EVENT);
}

void Campaign::addBand()
{
    _map.add<BottomBand>();
    const double middle = BottomBand::area().center().y;

    auto& back = _map.place<KX_Button>({0.55 * wTenPercent, middle}, isPhone() ? 0.75 : 0.5,
                                       isPhone() ? 1 : 0.75, "Zorvanek_BTN_Back", "Zorvanek_BTN_Back_Down");
    onLiveTap(back, [this] {
        // The menu is opened first, so that it is there while this screen fades.
        _openMainMenu();
        startFadeOut();
    });

    _difficultySelector = _map.place<DifficultySelector>({8.25 * wTenPercent, middle});
    _difficultySelector->fadeIN();
}

void Campaign::addLevelScreen(Level& level)
{
    // While one level screen is up, a further tap opens no second one.
    if (!_levelScreen)
        _levelScreen = add<LevelScreen>(level, _progress, [this, &level] { beginLevel(level); });
}

void Campaign::beginLevel(Level& level)
{
    _map.setVisible(false);
    level.writeMatchLimits();
    _gameManager = add<GameManager>(
        level.info().matchConfig(level.chosenSubLevel(), _difficultySelector->difficulty()),
        [this, &level](MatchExit exit) { removeGameManager(level, exit); },
        [this, &level] { recordWin(level); });
}

void Campaign::removeGameManager(Level& level, const MatchExit& exit)
{
    _gameManager.dispose();
    if (exit.retry) {
        beginLevel(level);
        showDueCard();  // after the new match is there, so that the card lies over it
        return;
    }

    // A retry has returned above, so this event is logged only when the player goes back to the
    // map.
    services->analytics->logEvent(
        "Campaign Level Complete",
        {{"LevelName", level.chosenMap().mapName},
         {"LevelNumber", std::to_string(level.levelNumber())},
         {"Difficulty", std::to_string(static_cast<int>(_difficultySelector->difficulty()))},
         {"Outcome", exit.success ? "true" : "false"}});
    _map.setVisible(true);
    showDueCard();
    // Clearing the flag as it is read keeps the credits from showing again after the next match.
    if (std::exchange(_creditsDue, false))
        add<Credits>();
    sSoundController->transitionToMenuMusic();
}

void Campaign::recordWin(const Level& level)
{
    const int number = level.levelNumber();
    const Difficulty difficulty = _difficultySelector->difficulty();
    // Has to be asked before the win is recorded below, since the level counts as completed from
    // then on.
    if (number == FINAL_LEVEL && !_progress.isCompleted(number))
        _creditsDue = true;
    _progress.recordWin(number, level.chosenSubLevel(), difficulty);
    saveDataObject->set(CampaignProgress::SAVE_KEY, _progress.document());
    saveDataObject->flush();

    const std::optional<Achievement> achievement = level.info().achievement(difficulty);
    // Needs the marks as they stand after this win. Beating four of five sub-levels on Hard earns
    // nothing, as the level itself has no Hard mark until the fifth.
    if (achievement && hasMark(_progress.marks(number), difficulty) && achievements->earn(*achievement))
        _cardDue = achievement;
    // A win can open other levels too, so all nodes are refreshed and not just the one played.
    for (Level* node : _campaignArray)
        node->showProgress();
}

void Campaign::showDueCard()
{
    if (const std::optional<Achievement> card = std::exchange(_cardDue, std::nullopt))
        achievements->announce(*card);
}

void Campaign::death()
{
    services->analytics->endTimedEvent(VISIT_EVENT);
    dispose();
}

}  // namespace zorvanek
