/*
 * Keeps the match on screen in step with the game that the service stores. The player's move comes
 * from the chooser to takeTurn, is shown, changes the rules' state in changePlayers and is then
 * sent. The opponent's moves come by polling: update asks, and updateTurns plays whatever the
 * stored game has beyond the shown one. Both paths, like a surrender, end in checkEndGame, which
 * opens the result. _liveUpdating links the two: while it is set, no second poll starts and a
 * confirmed move is held.
 */
#include "Game/OnlinePlay/Match/OnlineGameManager.h"

#include "Game/BackendConnect/EntityManager.h"
#include "Game/Core/HowToPlay/InGameTutorial.h"
#include "Game/Core/MatchReview.h"
#include "Game/Core/MatchView.h"
#include "Game/Core/Overlays/GameOptions.h"
#include "Game/OnlinePlay/InternetConnectivityError.h"
#include "Game/OnlinePlay/Lobby/MessageWindows.h"
#include "Game/OnlinePlay/Match/MoveChooser.h"
#include "Game/OnlinePlay/Match/OnlineOverlays.h"
#include "Game/Sound/SoundController.h"
#include "Game/UI/Achievements/Achievements.h"
#include "Game/Utils/KX_Button.h"
#include "Game/Utils/KX_SocialButton.h"
#include "Game/Utils/ZoomWindow.h"

#include <algorithm>

namespace zorvanek {
namespace {

constexpr MatchStyle ONLINE_STYLE{.players = {.spacing = 0.8, .endlessFlash = true},
                                  .shareBar = {.shareAlpha = 0.6, .wallAlpha = 0.4}};

const GameEntity& storedGame()
{
    return MainStatics::entityManager->currentGame();
}

bool hasEmptySquare(const Board& board)
{
    return std::ranges::any_of(board, [](Square square) { return square.state == CellState::Empty; });
}

}  // namespace

// The constructor takes the same index without checking it, so this must hold before a manager is
// built.
bool OnlineGameManager::canOpenCurrentGame()
{
    return isPlayable(storedGame()) && entityManager->whatIsMyPlayerIndexForCurrentGame() != NOT_FOUND;
}

// Members are initialised in the order of their declaration, and each builds on earlier ones:
// _game reads _map, _view reads _game, and _chooser needs _view. Moving a declaration in the
// header would break this.
OnlineGameManager::OnlineGameManager(Map map, OnlineMatchExits exits)
    : _map(std::move(map)),
      _exits(std::move(exits)),
      _playerIndex(entityManager->whatIsMyPlayerIndexForCurrentGame()),
      _game(_map.layout, storedGame()),
      _view(add<MatchView>(_game.match(), _map.size(), std::vector{Corner::TopLeft, Corner::TopRight},
                           ONLINE_STYLE)),
      _chooser(_view.add<MoveChooser>(_view))
{
    entityManager->attachMatch(*this, *this);
    sSoundController->transitionToInGameMusic();
    addSeats();

    // A move confirmed during a poll stays with the chooser until updateTurns or pollEnded clears
    // the flag.
    _chooser.mayPlay = [this] { return !_liveUpdating; };
    _chooser.confirmed.connect(*this, [this](Move move) { takeTurn(move); });
    onTap(_view.rulesButton(), [this] { _window = add<InGameTutorial>(); });
    onTap(_view.optionsButton(), [this] { addOptions(); });
    onTap(_view.quitButton(), [this] { addQuitScreen(); });
    onFrame([this] { update(); });
    // The stored turns may already have ended the match, in which case the result opens at once.
    checkEndGame();
}

void OnlineGameManager::addSeats()
{
    for (int seat = 0; seat < OnlineMatch::SEATS; ++seat) {
        Player& player = _view.seats().player(seat);
        _nicknames[seat] = player.addText(player.startingPoint() - tenths(0, isPhone() ? 0.85 : 0.65),
                                          tenths(1.2, 0.5), "Waiting", dekar(20).with(Overflow::OneLine));
        _view.seats().setPlayedHere(seat, seat == _playerIndex);
    }
    refreshPlayerText();
    _view.show(_game.match());
}

const std::string& OnlineGameManager::nicknameOf(int seat) const
{
    return _nicknames.at(seat)->text();
}

// Turns

void OnlineGameManager::takeTurn(Move move)
{
    // The chooser has already dropped its choice, so after the tip the player chooses afresh.
    if (!_game.match().isLegal(move)) {
        _view.addTipWindow(move);
        return;
    }
    _game.startStatistics();
    _view.playMove(move, [this, move] {
        // The turn is played before the board is searched, so the last argument describes the
        // board after the move: it is true if no empty square is left.
        changePlayers(move);
        entityManager->takeTurnForCurrentGame(static_cast<int>(move.type), move.location,
                                              !hasEmptySquare(_game.match().board()));
    });
}

// Without a move the turn is skipped. The mover is read first, since playing the turn passes it
// on.
void OnlineGameManager::changePlayers(std::optional<Move> move)
{
    const int mover = _game.match().currentPlayerNum();
    _view.showTurnChange(_game.playTurn(move));
    reportStatistics(mover);
    checkEndGame();
}

void OnlineGameManager::reportStatistics(int mover)
{
    const std::vector<ScoreChange> changes = _game.takeScoreChanges();
    for (const ScoreChange& change : changes) {
        if (change.gained > 0)
            achievements->updatePlayerStatistics(Achievements::Statistic::CREATING, change.gained);
    }
    if (mover == _playerIndex && changes[mover].destroyed > 0)
        achievements->updatePlayerStatistics(Achievements::Statistic::DESTROYING, changes[mover].destroyed);
}

// Polling

void OnlineGameManager::update()
{
    // These frames are not counted, so the interval between polls leaves out the time moves take
    // to show. A finished match does not stop the polling; opening the replay does.
    if (_view.moveUnderway() || _replay || _internetConnectivityError)
        return;
    // The 601st counted frame is the first that can poll. The counter goes on rising while a turn
    // is being sent, so an overdue poll starts as soon as that ends.
    if (++_liveUpdateCounter <= LIVE_UPDATE_COUNT || _liveUpdating || entityManager->takingTurn())
        return;
    _liveUpdateCounter = 0;
    _liveUpdating = true;
    if (isItMyTurn())
        entityManager->updateCurrentGameNotForTurns();
    else
        entityManager->updateCurrentGameForTurns();
}

void OnlineGameManager::updateTurns(int count)
{
    // Cleared even when there is no news, or polling would stop and a held move would never be
    // played.
    _liveUpdating = false;
    if (count == 0 || _game.turnsBehind(storedGame()) == 0)
        return;
    // Only a single legal move is animated. A count of 3, or a stored move that is illegal here,
    // goes to the loop below, which plays without animation and shows the final board. The check
    // above ensures that a stored turn exists to be read.
    if (const std::optional<Move> move = _game.nextStoredMove(storedGame()); move && count == 1) {
        _game.startStatistics();
        _view.playMove(*move, [this, move] { changePlayers(move); });
        return;
    }
    // turnsBehind gives 0 once the match is over, so the loop also stops at a turn that ends it.
    while (_game.turnsBehind(storedGame()) > 0) {
        const int mover = _game.match().currentPlayerNum();
        _game.playTurn(_game.nextStoredMove(storedGame()));
        reportStatistics(mover);
    }
    _view.show(_game.match());
    checkEndGame();
}

void OnlineGameManager::refreshPlayerText()
{
    const std::vector<std::string>& nicknames = entityManager->getCurrentGamePlayerNicknames();
    // The lists may differ in length, and an empty name leaves the text already shown.
    for (std::size_t seat = 0; seat < std::min(nicknames.size(), _nicknames.size()); ++seat) {
        if (!nicknames[seat].empty())
            _nicknames[seat]->setText(nicknames[seat]);
    }
}

void OnlineGameManager::otherPlayerSurrendered(int seat)
{
    if (_replay || seat >= OnlineMatch::SEATS)
        return;
    // The surrender may have crossed a move of the player's, even the last. What is stored is what counts.
    _resultScreen.dispose();
    _review.dispose();
    _chooser.stop();
    // Rebuilt from the stored turns, then surrendered, so the final scores include only moves that
    // the service has.
    _game = OnlineMatch(_map.layout, storedGame());
    _game.surrender(seat);
    _view.show(_game.match());
    _view.setVisible(true);

    entityManager->refreshPlayerEntity();
    // The opponent may have come and gone since the last poll.
    refreshPlayerText();
    // The result waits for this message's action; checkEndGame then finds the match over and opens
    // a new result overlay.
    add<OtherPlayerSurrendered>(nicknameOf(seat), [this] { checkEndGame(); });
}

void OnlineGameManager::addInternetConnectivityError()
{
    _chooser.stop();
    if (!_internetConnectivityError)
        _internetConnectivityError = add<InternetConnectivityError>(_exits.connectionLost);
}

bool OnlineGameManager::gameNotListed(const std::string& /*gameID*/)
{
    // The connection-lost window leaves the match, and the message with it.
    if (_internetConnectivityError || closing())
        return false;
    add<GameNotListedWindow>();
    return true;
}

// Overlays

void OnlineGameManager::addOptions()
{
    if (!_view.moveUnderway())
        _window = add<GameOptions>();
}

void OnlineGameManager::addQuitScreen()
{
    // A confirmed move is sent when it has been shown, so leaving before that would lose it.
    if (_view.moveUnderway() || _chooser.waiting())
        return;
    // Surrender is offered only on the player's own turn; otherwise the screen gets an empty
    // action.
    const bool maySurrender =
        isItMyTurn() && entityManager->haveAllPlayersJoinedCurrentGame() && storedGame().isOpen();
    _window =
        add<OnlineQuitScreen>(maySurrender ? [this] { surrender(); } : Action(), _exits.backToGamesList);
}

void OnlineGameManager::surrender()
{
    entityManager->surrenderCurrentGame();
    _game.surrender(_playerIndex);
    checkEndGame();
}

// The end

void OnlineGameManager::checkEndGame()
{
    if (!_game.over())
        return;
    _chooser.stop();
    if (KX_SocialButton* zoomButton = _view.zoomWindow().zoomButton())
        zoomButton->setVisible(false);

    entityManager->endGame(_game.results(storedGame()));
    showResult();
    if (entityManager->isCurrentGameRanked())
        waitForRanks();
}

// Reached from checkEndGame and again from the review, so an overlay that is still there is kept
// and one that is gone is rebuilt.
void OnlineGameManager::showResult()
{
    if (_window)
        _window->startFadeOut();
    if (_resultScreen)
        return;
    const std::optional<int> winner = _game.winner();
    const Team team = winner ? _game.match().seats()[*winner].team : Team::None;
    const Action viewStats = [this] { addPostGameScreen(); };
    // A tie has no winner and so takes the other branch, opening the victory overlay with
    // Team::None.
    if (winner && winner != _playerIndex) {
        _resultScreen = add<OnlineDefeatScreen>(team, viewStats);
    } else {
        // Registered only once it is built: a tie or a domination that it reports as it opens shows on the
        // match.
        _victoryScreen = add<OnlineVictoryScreen>(Verdict{team, _game.domination()}, viewStats);
        achievements->registerHost(AchievementHost::Kind::OnlineVictoryScreen, *_victoryScreen);
        _resultScreen = *_victoryScreen;
    }
    if (_internetConnectivityError)
        addChild(*_internetConnectivityError);
}

// Must follow showResult, since _resultScreen is used unchecked. The button returns once nothing
// is pending, or on the 600th frame at the latest.
void OnlineGameManager::waitForRanks()
{
    _resultScreen->setViewStatsButtonVisible(false);
    _ranksWait.cancel();
    _ranksWait = onFrame([this, frames = 0]() mutable {
        const bool booking = entityManager->bookingPending() || entityManager->calculatingRanks();
        if (booking && ++frames < RANKS_TIMEOUT)
            return;
        _ranksWait.cancel();
        if (_resultScreen)
            _resultScreen->setViewStatsButtonVisible(true);
    });
}

void OnlineGameManager::setVictoryScreenChangeInScore(int change)
{
    // After a defeat there is no such screen, and the change is dropped.
    if (_victoryScreen)
        _victoryScreen->setChangeInScoreText(change);
}

void OnlineGameManager::addPostGameScreen()
{
    // The review is kept, so opening the stats again neither rebuilds it nor connects its signals
    // twice.
    if (!_review) {
        const std::optional<int> winner = _game.winner();
        _review = add<MatchReview>(_view, _game.match(),
                                   MatchSummary{.seats = _game.match().seats(),
                                                .scores = _game.match().scores(),
                                                .winner = winner,
                                                .winnerName = winner ? nicknameOf(*winner) : std::string(),
                                                .header = _map.name},
                                   _exits.Quit, TouchPhase::Ended);
        _review->openingReplay.connect(*this, [this] { enableReplay(); });
        _review->reachedResult.connect(*this, [this] { showResult(); });
    }
    _review->addPostGameScreen();
}

void OnlineGameManager::enableReplay()
{
    // Nothing sets this back, so polls and reports of a surrender stay off from here on.
    _replay = true;
    for (int seat = 0; seat < OnlineMatch::SEATS; ++seat)
        _view.seats().setPlayedHere(seat, true);
}

}  // namespace zorvanek
