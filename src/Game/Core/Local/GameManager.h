#pragma once

#include "Game/ArtificialIntelligence/AI.h"
#include "Game/Core/MatchModes.h"
#include "Game/Utils/KX_UI.h"
#include "Rules/Match.h"

namespace zorvanek {

class KX_Button;
class MatchReview;
class MatchView;
class TurnClock;
class TutorialHooks;

/// How a match was left.
struct MatchExit {
    /// It ended with the victory overlay: in the campaign, the player won the level.
    bool success = false;
    /// The player asked for the same level again.
    bool retry = false;
};

/// The controller of a local game or a campaign level. The rules are in its Match and the picture in its
/// MatchView; it decides who may move when, and opens the overlays.
class GameManager : public KX_UI {
public:
    /// `removeGameManager` is called once, when the player leaves, and must dispose the match. `won` is
    /// called once, as soon as the match has been won, so that its owner keeps the win however the game
    /// ends after that.
    GameManager(MatchConfig config, std::function<void(MatchExit)> removeGameManager, Action won = {});

    const MatchConfig& config() const { return _config; }
    const Match& match() const { return _match; }
    MatchView& view() { return _view; }
    KX_Button& undoButton() { return _undoButton; }

    /// Whether the title banner has gone.
    bool started() const { return !_title; }
    /// Whole minutes since the match was opened.
    int minuteCounter() const;
    bool success() const;

    /// Takes back the last turn of a human seat and all that followed; in the campaign, a whole round.
    void undo();
    /// Ends the match as it stands.
    void quitGame();
    void retryGame() { leave(true); }
    void Quit() { leave(false); }

private:
    void removeTitle();
    void update();

    void cellSpaceHasBeenClicked(Move move);
    void playMove(Move move);
    void changePlayers(const TurnReport& report);
    void undoTurn();
    void reportStatistics();

    void triggerAIMove();
    void makeAIMove();

    void openInGameTutorial();
    void addOptions();
    void addQuit();
    void showResult();
    void addVictoryScreen();
    void addDefeatScreen();
    void addPostGameScreen();
    void leave(bool retry);

    MatchConfig _config;
    std::function<void(MatchExit)> _removeGameManager;
    Action _won;
    MatchModes _modes;
    Match _match;
    AI _ai;

    MatchView& _view;
    KX_Button& _undoButton;
    TutorialHooks& _hints;
    Ref<TurnClock> _clock;
    Ref<Node> _title;
    Ref<Node> _captureZoneScreen;
    /// The options, the quit overlay or How to Play.
    Ref<KX_UI> _window;
    /// The victory or the defeat overlay.
    Ref<Node> _resultScreen;
    Ref<MatchReview> _review;

    int _frameCount = 0;
    bool _undoing = false;
    Handle _aiMove;
};

}  // namespace zorvanek
