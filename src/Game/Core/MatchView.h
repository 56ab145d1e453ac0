#pragma once

#include "Game/Core/Board/BoardView.h"
#include "Game/Core/Hud/ShareBar.h"
#include "Game/Core/Seats/SeatColumns.h"

namespace zorvanek {

class BoardOutline;
class KX_Button;
class RoundCounter;
class ZoomWindow;

struct MatchStyle {
    PlayerStyle players;
    ShareBar::Style shareBar;
};

/// What every match has on the screen: the board, the seats' buttons, the share bar, the round counters,
/// the outline and the quit, help and options buttons. It lies at the stage's origin.
///
/// It shows a Match and never changes one. A controller plays a move in three steps:
///
///     view.playMove(move, [&] { view.showTurnChange(match.playTurn(move)); });
class MatchView : public Widget {
public:
    /// The match must stay where it is for as long as it is shown. `corners` is by seat.
    MatchView(const Match& match, MapSize size, const std::vector<Corner>& corners,
              const MatchStyle& style = {});

    /// A tap on a square, with the type that is selected. It is not sent during a move, just after a pan or
    /// zoom, or while the seat to move is not played here. The move may be illegal.
    Signal<Move> cellTapped;

    const Match& match() const { return *_match; }

    /// Shows the present position of a match on the same map and seats at once, calling off any move.
    void show(const Match& match);
    /// Shows a legal move of the seat to move, and calls `done` on the first frame on which no cell is
    /// changing any more.
    void playMove(Move move, Action done);
    bool moveUnderway() const { return _moveWatch.active(); }
    /// Cuts the move under way short, and calls its `done` now.
    void finishMove();
    /// Goes on to the turn that the match has just begun.
    void showTurnChange(const TurnReport& report);

    /// Where the middle of a square is on the stage.
    Point stagePositionOf(int location) { return _board.cell(location).localToStage({}); }
    /// Says at its square why a move is illegal, unless a tip is open already.
    void addTipWindow(Move move);

    /// Hides everything for the post-game screen.
    void hideUI() { setVisible(false); }
    /// Shows the finished match again, now zoomed out and without the round limit.
    void revealUI();

    BoardView& board() { return _board; }
    ZoomWindow& zoomWindow() { return _zoomWindow; }
    SeatColumns& seats() { return _seats; }
    ShareBar& percentBar() { return _percentBar; }
    KX_Button& quitButton() { return _quitButton; }
    KX_Button& rulesButton() { return _rulesButton; }
    KX_Button& optionsButton() { return _optionsButton; }

    /// Adds another icon to the bottom row, so many tenths from the stage's left edge.
    KX_Button& addButton(double x, std::string_view icon, std::string_view pressedIcon);

private:
    /// `bottom` is the lowest that the board may reach.
    void placeBoard(double bottom);
    /// Two counters share the corner above the first column where there is room.
    void placeCounters(bool both);
    void endMove();
    void showStandings();

    const Match* _match;
    ZoomWindow& _zoomWindow;
    BoardView& _board;
    KX_Button& _quitButton;
    KX_Button& _rulesButton;
    KX_Button& _optionsButton;
    BoardOutline& _boardOutline;
    SeatColumns& _seats;
    ShareBar& _percentBar;
    RoundCounter& _captureZoneIndicator;
    RoundCounter& _lightningIndicator;
    Ref<Node> _tipWindow;
    Handle _moveWatch;
    Action _moveDone;
};

}  // namespace zorvanek
