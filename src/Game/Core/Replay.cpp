/*
 * Replays a finished match on a branch of it that is cut anew for each position shown. Playing is
 * a chain: setTimeLine() plays one recorded turn, endRecordedTurn() counts it and schedules the
 * next, and the last turn pauses the bar. A tried move changes the branch but not `_currentTurn`,
 * so the next step or play returns to the recorded match.
 */
#include "Game/Core/Replay.h"

#include "Game/Core/MatchView.h"
#include "Game/Utils/KX_Button.h"

#include <numbers>

namespace zorvanek {
namespace {

/// An A-Cell lands in no time, so the replay rests after it to let the eye follow.
constexpr Seconds REST_AFTER_A_CELL{0.3};
/// Long enough for every position to be drawn once.
constexpr Seconds SHORTEST_REST = 2 * FRAME_TIME;

}  // namespace

Replay::Replay(MatchView& view, const Match& played)
    : _view(view), _played(played), _currentTurn(turnCount()), _branch(played.branchAt(_currentTurn))
{
    const Point size = isPhone() ? Point(0.7, 1) : Point(0.5, 0.7);
    const auto addButton = [&](int slot, std::string_view icon, std::string_view downIcon) -> KX_Button& {
        return place<KX_Button>({stageCenter.x + slot * 1.2 * size.x * wTenPercent, view.rulesButton().y()},
                                size.x, size.y, icon, downIcon);
    };
    _playPauseButton = addButton(0, "Zorvanek_BTN_Play", "Zorvanek_BTN_Pause");
    _playPauseButton->setToggle(true);
    onTap(*_playPauseButton, [this] { playPauseReplay(); });
    onTap(addButton(-1, "StepBTN_Off", "StepBTN_On"), [this] { step(-1); });
    KX_Button& stepForward = addButton(1, "StepBTN_Off", "StepBTN_On");
    stepForward.setRotation(std::numbers::pi);
    onTap(stepForward, [this] { step(1); });

    view.cellTapped.connect(*this, [this](Move move) { tryMove(move); });
    view.show(_branch);
}

void Replay::pause()
{
    _playing = false;
    _delayedTurn.cancel();
    _playPauseButton->toggleUp();
}

void Replay::step(int turns)
{
    if (!_playing && !_view.moveUnderway())
        resetBoardInTime(_currentTurn + turns);
}

void Replay::playPauseReplay()
{
    // With no turns there is nothing to play, and pause() flips the button back up.
    if (_playing || turnCount() == 0) {
        pause();
        return;
    }
    _playing = true;
    // Otherwise the end of the move carries on from here.
    if (!_view.moveUnderway())
        play();
}

void Replay::play()
{
    // Of 20 turns, 18 carries on from there, while 19 and the end, 20, start over at 0;
    // resetBoardInTime() turns the out-of-range 20 into 0.
    resetBoardInTime(_currentTurn == turnCount() - 1 ? 0 : _currentTurn);
    setTimeLine();
}

void Replay::resetBoardInTime(int turn)
{
    // Stepping back from 0 stays at 0, and stepping forward from the last turn wraps to 0.
    _currentTurn = turn >= 0 && turn < turnCount() ? turn : 0;
    _branch = _played.branchAt(_currentTurn);
    _view.show(_branch);
    if (turnCount() > 0)
        _view.seats().select(_played.turnList()[_currentTurn].type);
}

void Replay::setTimeLine()
{
    const TurnRecord turn = _played.turnList().at(_currentTurn);
    // The branch takes a move only once the view has finished playing it; a skipped turn has
    // nothing to play and ends at once.
    if (turn.skipped)
        endRecordedTurn(_branch.skipTurn(), turn.type);
    else
        _view.playMove(turn.move(),
                       [this, turn] { endRecordedTurn(_branch.playTurn(turn.move()), turn.type); });
}

void Replay::endRecordedTurn(const TurnReport& report, CellType type)
{
    _view.showTurnChange(report);
    // A pause during a move lets it end and be counted here, but no further turn is scheduled.
    if (++_currentTurn == turnCount()) {
        pause();
        if (_branch.result())
            reachedResult.emit();
    } else if (_playing) {
        _delayedTurn =
            after(type == CellType::A ? REST_AFTER_A_CELL : SHORTEST_REST, [this] { setTimeLine(); });
    }
}

void Replay::tryMove(Move move)
{
    if (_playing)
        return;
    if (!_branch.isLegal(move)) {
        _view.addTipWindow(move);
        return;
    }
    _view.playMove(move, [this, move] {
        _view.showTurnChange(_branch.playTurn(move));
        // Play was pressed while the tried move ran; play() cuts a new branch and so drops that
        // move.
        if (_playing)
            play();
    });
}

}  // namespace zorvanek
