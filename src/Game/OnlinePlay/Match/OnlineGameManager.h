#pragma once

#include "Game/BackendConnect/OnlineListeners.h"
#include "Game/Maps/Map.h"
#include "Game/OnlinePlay/Match/OnlineMatch.h"
#include "Game/Utils/KX_UI.h"

namespace zorvanek {

class MatchReview;
class MatchView;
class MoveChooser;
class OnlineVictoryScreen;
class ResultScreen;

/// The ways out of an online match. Each must dispose it.
struct OnlineMatchExits {
    Action backToGamesList;
    Action Quit;
    Action connectionLost;
};

/// The controller of the online service's current game. The rules are in its OnlineMatch and the picture in
/// its MatchView; it sends the player's moves, polls for the opponent's, and opens the overlays.
class OnlineGameManager : public KX_UI, private MatchListener {
public:
    /// Frames without a move between two polls.
    static constexpr int LIVE_UPDATE_COUNT = 600;
    /// The longest that "View Stats" waits for the ratings of a ranked game, in frames.
    static constexpr int RANKS_TIMEOUT = 600;

    /// Whether the current game is one of two seats, and one of them the player's.
    static bool canOpenCurrentGame();

    /// `map` is the current game's.
    OnlineGameManager(Map map, OnlineMatchExits exits);

    bool isItMyTurn() const { return !_game.over() && _game.match().currentPlayerNum() == _playerIndex; }

private:
    void addSeats();
    const std::string& nicknameOf(int seat) const;

    void takeTurn(Move move);
    void changePlayers(std::optional<Move> move);
    void reportStatistics(int mover);

    void update();
    void updateTurns(int count) override;
    void pollEnded() override { _liveUpdating = false; }
    void refreshPlayerText() override;
    void otherPlayerSurrendered(int seat) override;
    void addInternetConnectivityError() override;
    bool gameNotListed(const std::string& gameID) override;

    void addOptions();
    void addQuitScreen();
    void surrender();

    void checkEndGame();
    void showResult();
    void waitForRanks();
    void setVictoryScreenChangeInScore(int change) override;
    void addPostGameScreen();
    void enableReplay();

    Map _map;
    OnlineMatchExits _exits;
    int _playerIndex;
    OnlineMatch _game;

    MatchView& _view;
    MoveChooser& _chooser;
    std::array<Ref<TextField>, OnlineMatch::SEATS> _nicknames;
    /// The quit overlay, the options or How to Play.
    Ref<KX_UI> _window;
    Ref<Node> _internetConnectivityError;
    /// The victory or the defeat overlay.
    Ref<ResultScreen> _resultScreen;
    Ref<OnlineVictoryScreen> _victoryScreen;
    Ref<MatchReview> _review;

    int _liveUpdateCounter = 0;
    /// A poll is on its way.
    bool _liveUpdating = false;
    /// The replay has been opened, which ends all dealings with the service.
    bool _replay = false;
    Handle _ranksWait;
};

}  // namespace zorvanek
