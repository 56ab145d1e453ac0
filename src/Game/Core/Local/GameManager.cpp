/*
 * Runs a local match from the title banner to the exit. A tap or the computer's choice goes to
 * `playMove`, where the view shows the move and its callback plays the turn in the match. The
 * report of that turn, or of one skipped by the clock, goes through `changePlayers`, which brings
 * view, hints, clock and statistics up to date and then sets off the computer's next move or the
 * result. `showResult` is the one way to the closing overlays, and `leave` the one way out.
 */
#include "Game/Core/Local/GameManager.h"

#include "Game/Core/Hints/TutorialHooks.h"
#include "Game/Core/HowToPlay/InGameTutorial.h"
#include "Game/Core/Hud/LevelTitle.h"
#include "Game/Core/Hud/TurnClock.h"
#include "Game/Core/MatchAnalytics.h"
#include "Game/Core/MatchReview.h"
#include "Game/Core/MatchView.h"
#include "Game/Core/Overlays/CaptureZoneScreen.h"
#include "Game/Core/Overlays/DefeatScreen.h"
#include "Game/Core/Overlays/GameOptions.h"
#include "Game/Core/Overlays/QuitScreen.h"
#include "Game/Core/Overlays/VictoryScreen.h"
#include "Game/Sound/SoundController.h"
#include "Game/UI/Achievements/Achievements.h"
#include "Game/Utils/KX_Button.h"
#include "Game/Utils/KX_SocialButton.h"
#include "Game/Utils/ZoomWindow.h"
#include "Platform/SaveStore.h"
#include "Platform/Services/DeviceServices.h"

#include <algorithm>
#include <limits>

namespace zorvanek {
namespace {

/// An undo runs this long after the press, and locks the match for as long again.
constexpr Seconds UNDO_DELAY{0.1};
constexpr int FRAMES_PER_MINUTE = 60 * FRAMES_PER_SECOND;
constexpr std::string_view HAS_PLAYED_KEY = "hasPlayedZorvanekBefore";

// The special rules come from the modes, not straight from the config, and each call draws a new
// seed.
MatchSetup setupOf(const MatchConfig& config, const MatchModes& modes)
{
    return {.layout = config.layout,
            .seats = config.seats,
            .stocks = TutorialHooks::openingStocks(config),
            .infection = modes.infection,
            .movingCaptureZones = modes.movingCaptureZone,
            .roundLimit = modes.roundLimit,
            .seed =
                static_cast<std::uint32_t>(MainStatics::matchSeeds.below(std::numeric_limits<int>::max()))};
}

}  // namespace

// Members are built in the order of their declaration in the class: the modes read `_config`, the
// match needs both, and the AI, the view and the hints build on those. The parameter `config` has
// been moved from, so the body reads `_config`.
GameManager::GameManager(MatchConfig config, std::function<void(MatchExit)> removeGameManager, Action won)
    : _config(std::move(config)),
      _removeGameManager(std::move(removeGameManager)),
      _won(std::move(won)),
      _modes(_config, *saveDataObject),
      _match(setupOf(_config, _modes)),
      _ai(_config.ai, _match.seats(), _match.position()),
      _view(add<MatchView>(_match, _config.layout.size(), _config.corners)),
      _undoButton(_view.addButton(isPhone() ? 8.7 : 8.9, "Zorvanek_BTN_Undo", "Zorvanek_BTN_Undo_down")),
      _hints(add<TutorialHooks>(_config, _modes, _view, _undoButton))
{
    startAnalyticsEvents(*services->analytics, _config, _modes);
    sSoundController->transitionToInGameMusic();

    if (std::ranges::all_of(_config.seats, &Seat::computer))
        _undoButton.setVisible(false);
    onTap(_undoButton, [this] { undo(); });
    onTap(_view.rulesButton(), [this] { openInGameTutorial(); });
    onTap(_view.optionsButton(), [this] { addOptions(); });
    onTap(_view.quitButton(), [this] { addQuit(); });
    _view.cellTapped.connect(*this, [this](Move move) { cellSpaceHasBeenClicked(move); });
    if (_modes.secondsPerTurn)
        _clock = _view.add<TurnClock>(*_modes.secondsPerTurn);
    onFrame([this] { update(); });

    // A match can be decided by its opening position, before any turn has called `changePlayers`.
    if (_match.result())
        showResult();
    _title = add<LevelTitle>(_config.mapName, [this] { removeTitle(); });
}

int GameManager::minuteCounter() const
{
    return _frameCount / FRAMES_PER_MINUTE;
}

bool GameManager::success() const
{
    // A local game counts as a success as soon as it has a result, whoever won; a campaign level
    // only if seat 0 is among the winners.
    return _match.result() && (!_config.campaign || _match.result()->isWinner(0));
}

void GameManager::removeTitle()
{
    _hints.addTutorialScreen();
    // A computer in the first seat starts here, once the banner has gone; later turns are set off
    // by `changePlayers`.
    triggerAIMove();
    if (!_config.campaign && !saveDataObject->has(HAS_PLAYED_KEY)) {
        saveDataObject->set(HAS_PLAYED_KEY, true);
        openInGameTutorial();
    }
}

void GameManager::update()
{
    // The order of these tests matters: `tick` counts a second down, so it may be reached only
    // once in FRAMES_PER_SECOND frames.
    if (++_frameCount % FRAMES_PER_SECOND != 0 || !_clock || _clock->tick())
        return;
    // A clock that runs out during a move or an undo skips nothing. It stays at 0 and asks again a
    // second later, unless a turn change has restarted it.
    if (!_view.moveUnderway() && !_undoing && !_match.result())
        changePlayers(_match.skipTurn(_view.seats().selectedType()));
}

// Turns

void GameManager::cellSpaceHasBeenClicked(Move move)
{
    // The hints come last, so that they are not asked about a tap that the match could not take
    // anyway.
    if (_undoing || _match.result() || !_hints.takeTap(move))
        return;
    _match.startStatistics();
    if (_match.isLegal(move))
        playMove(move);
    else
        _view.addTipWindow(move);
}

void GameManager::playMove(Move move)
{
    // Until the callback runs, the match still holds the position before the move; this is why
    // other actions ask `moveUnderway` first.
    _view.playMove(move, [this, move] { changePlayers(_match.playTurn(move)); });
}

void GameManager::changePlayers(const TurnReport& report)
{
    _view.showTurnChange(report);
    _hints.turnChanged(report);
    if (_clock)
        _clock->restart();
    reportStatistics();
    // Called after the last turn too: it then cancels any waiting move and sets no new one.
    triggerAIMove();
    if (_match.result())
        showResult();
    else if (report.captureReminder && !_captureZoneScreen)
        _captureZoneScreen = add<CaptureZoneScreen>(*report.captureReminder);
}

void GameManager::undo()
{
    if (_match.currentSeat().computer || _undoing || _view.moveUnderway() || _match.result())
        return;
    // Blocks taps, skipped turns and a second undo until the turn has been taken back and a
    // further UNDO_DELAY has passed; an undo that fails lifts it at once.
    _undoing = true;
    after(UNDO_DELAY, [this] { undoTurn(); });
}

void GameManager::undoTurn()
{
    // In a campaign level with 3 seats, 3 turns back is the same seat's turn one round earlier.
    const int turns =
        _config.campaign ? static_cast<int>(_config.seats.size()) : _match.turnsSinceHumanTurn();
    if (!_match.undo(turns)) {
        _undoing = false;
        return;
    }
    _view.show(_match);
    _hints.turnUndone();
    reportStatistics();
    after(UNDO_DELAY, [this] { _undoing = false; });
}

void GameManager::reportStatistics()
{
    const std::vector<ScoreChange> changes = _match.takeScoreChanges();
    for (std::size_t seat = 0; seat < changes.size(); ++seat) {
        // What the computer's seats create or destroy does not count towards the player's
        // achievements.
        if (_config.seats[seat].computer)
            continue;
        if (changes[seat].gained > 0)
            achievements->updatePlayerStatistics(Achievements::Statistic::CREATING, changes[seat].gained);
        if (changes[seat].destroyed > 0)
            achievements->updatePlayerStatistics(Achievements::Statistic::DESTROYING,
                                                 changes[seat].destroyed);
    }
}

// The computer's seats

void GameManager::triggerAIMove()
{
    // Cancelling first keeps at most one computer move waiting, however often this is called.
    _aiMove.cancel();
    if (!_match.currentSeat().computer || _match.result())
        return;
    _ai.copyBoard(_match.position());
    _aiMove = after(Seconds(AI::MOVE_DELAY_TIME), [this] { makeAIMove(); });
}

void GameManager::makeAIMove()
{
    // Having no move yet is not a pass: the position is handed over again and the AI is asked
    // after another delay.
    if (const std::optional<Move> move = _ai.chooseMove())
        playMove(*move);
    else
        triggerAIMove();
}

// Overlays and the end

void GameManager::openInGameTutorial()
{
    _window = add<InGameTutorial>();
}

void GameManager::addOptions()
{
    if (!_view.moveUnderway())
        _window = add<GameOptions>(_view.percentBar(), _undoButton);
}

void GameManager::addQuit()
{
    if (_view.moveUnderway())
        return;
    // A local game is ended where it stands and shows its result. A lost level goes back to the
    // defeat overlay, which already offers a retry and the way out; otherwise the quit overlay
    // offers both.
    if (!_config.campaign)
        _window = add<QuitScreen>([this] { quitGame(); });
    else if (_match.result() && !success())
        showResult();
    else
        _window = add<QuitScreen>([this] { retryGame(); }, [this] { Quit(); });
}

void GameManager::quitGame()
{
    // The computer may have moved under the quit overlay; what has been seen of that move counts.
    _view.finishMove();
    // Has to follow `finishMove`: the finished move can pass the turn to another computer seat,
    // whose move would then be waiting.
    _aiMove.cancel();
    _match.forfeit();
    showResult();
}

void GameManager::showResult()
{
    _hints.setVisible(false);
    if (KX_SocialButton* zoomButton = _view.zoomWindow().zoomButton())
        zoomButton->setVisible(false);
    if (_review)
        _review->pauseReplay();
    // The computer and the clock play on under a window, which would show through what follows.
    if (_window)
        _window->startFadeOut();
    // Repeated calls are expected, as from a replay that reaches its end; an overlay still open is
    // kept.
    if (_resultScreen)
        return;
    if (success())
        addVictoryScreen();
    else
        addDefeatScreen();
}

void GameManager::addVictoryScreen()
{
    // The overlay opens again when a replay reaches the end; the win is one.
    if (const Action won = std::exchange(_won, {}))
        won();
    const Action nextLevel = [this] { Quit(); };
    _resultScreen = add<VictoryScreen>(
        Verdict::of(*_match.result(), _match.seats()), [this] { addPostGameScreen(); },
        _config.campaign ? nextLevel : Action());
}

void GameManager::addDefeatScreen()
{
    _resultScreen =
        add<DefeatScreen>([this] { addPostGameScreen(); }, [this] { retryGame(); }, [this] { Quit(); });
}

void GameManager::addPostGameScreen()
{
    // Without a clock `update` returns early, so no turn is skipped during the review.
    _clock.dispose();
    _undoButton.setVisible(false);
    // The review is made on the first visit and kept, so a local game is logged once, however
    // often the player returns from the result overlay.
    if (!_review) {
        const MatchSummary summary = localSummary(_match, _config.mapName, minuteCounter());
        if (!_config.campaign)
            logLocalGameOver(*services->analytics, summary, *_match.result());
        _review = add<MatchReview>(_view, _match, summary, [this] { Quit(); });
        _review->reachedResult.connect(*this, [this] { showResult(); });
    }
    _review->addPostGameScreen();
}

void GameManager::leave(bool retry)
{
    // Comes before the callback, which disposes the match that `success` reads.
    endAnalyticsEvents(*services->analytics, _config, _modes, success());
    _removeGameManager({.success = success(), .retry = retry});
}

}  // namespace zorvanek
