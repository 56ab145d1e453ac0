#pragma once

#include "Game/Utils/Widget.h"
#include "Rules/Match.h"

namespace zorvanek {

class KX_Button;
class MatchView;

/// The bar that steps and plays through a finished match on its own board. While it is paused, a tap on
/// the board tries a move of the player's own.
///
/// All of it happens in a branch of the match, so nothing is recorded, counted or decided again.
class Replay : public Widget {
public:
    /// Starts paused on the last position. The view shows the branch, so it must be given another match
    /// before the replay goes.
    Replay(MatchView& view, const Match& played);

    /// The last turn has been played and has filled or dominated the board once more.
    Signal<> reachedResult;

    /// The turn to be played next: one past the last at the end.
    int currentTurn() const { return _currentTurn; }
    bool playing() const { return _playing; }
    /// A move under way goes on to its end.
    void pause();

private:
    int turnCount() const { return static_cast<int>(_played.turnList().size()); }

    void step(int turns);
    void playPauseReplay();
    void play();
    void resetBoardInTime(int turn);
    void setTimeLine();
    void endRecordedTurn(const TurnReport& report, CellType type);
    void tryMove(Move move);

    MatchView& _view;
    const Match& _played;
    int _currentTurn;
    Match _branch;
    bool _playing = false;
    Handle _delayedTurn;
    Ref<KX_Button> _playPauseButton;
};

}  // namespace zorvanek
