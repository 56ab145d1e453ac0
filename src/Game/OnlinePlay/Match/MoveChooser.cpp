/*
 * Turns touches on the squares into one held choice and then into a move. A touch passes from
 * touchCell, which tells a tap from a pan, through cellSpaceHasBeenClicked, which asks whether the
 * player may choose now, to choose, which alone changes the chosen square and its marks. From
 * there confirm emits the move, or tries again every frame while mayPlay refuses. mayPlay is
 * called unchecked, so it must be set before the first tap on "Confirm".
 */
#include "Game/OnlinePlay/Match/MoveChooser.h"

#include "Game/Core/MatchView.h"
#include "Game/Utils/KX_Button.h"
#include "Game/Utils/KX_Selector.h"
#include "Game/Utils/KX_SocialButton.h"
#include "Game/Utils/ZoomWindow.h"

namespace zorvanek {
namespace {

constexpr double CELL_SCALE_FOR_CLICK = 0.3;
/// A finger that has moved the board this many pixels was panning.
constexpr double PAN_DISTANCE = 5;

// In tenths of the stage.
constexpr double BUTTON_WIDTH = 1.5;
constexpr double FRAME_MARGIN = 0.05;
/// On phones, "Confirm" and "Zoom" stand this far to either side of the middle.
constexpr double SIDE_BY_SIDE = 0.75 * BUTTON_WIDTH;

// Occupied squares pass, because legality depends on the selected type and is left to whoever
// receives `confirmed`.
bool canBeChosen(CellState state)
{
    return state != CellState::Wall && state != CellState::NeutralWall && state != CellState::Void;
}

}  // namespace

MoveChooser::MoveChooser(MatchView& view)
    : _view(view), _confirmControls(add()), _locationSelector(view.board().add<Widget>())
{
    const double height = isPhone() ? 1 : 0.75;
    _confirmControls.setPosition({tenths(isPhone() ? 5 - SIDE_BY_SIDE : 5, 0).x, view.quitButton().y()});
    _confirmControls.add<KX_Selector>(BUTTON_WIDTH + FRAME_MARGIN, height + FRAME_MARGIN);
    onTap(_confirmControls.add<KX_Button>(BUTTON_WIDTH, height, "Confirm", 24), [this] { confirm(); });

    // The steady frame keeps an empty square marked while the pulse is dark.
    _locationSelector.addImage({}, "Selector");
    _locationSelector.add<KX_Selector>(texture("Selector"), Pulse{});
    _locationSelector.setScale(view.board().style().cellScale + CELL_SCALE_FOR_CLICK);
    _locationSelector.setTouchable(false);

    for (int location = 0; location < view.match().board().size(); ++location)
        onTouch(view.board().cell(location),
                [this, location](const Touch& touch) { touchCell(location, touch.phase); });
    // Starts with no choice, which hides the controls and the selector and centres the zoom
    // button.
    clear();
}

void MoveChooser::stop()
{
    clear();
    _stopped = true;
}

// Where the board can be panned, only the end of a touch tells whether it was a tap.
void MoveChooser::touchCell(int location, TouchPhase phase)
{
    ZoomWindow& window = _view.zoomWindow();
    if (phase == TouchPhase::Began) {
        _holderAtPress = window.holder().position();
        if (!isPhone())
            cellSpaceHasBeenClicked(location);
    } else if (phase == TouchPhase::Ended && isPhone()) {
        // On Android a recent pan blocks the tap only while the board is zoomed; elsewhere it
        // always does.
        const bool coolingDown = window.recentlyPanned() && (window.isZoomed() || !isAndroid());
        // A drift of (3, 4) pixels has length 5 and counts as panning; (3, 3), about 4.2, is still
        // a tap.
        if (!coolingDown && (window.holder().position() - _holderAtPress).length() < PAN_DISTANCE)
            cellSpaceHasBeenClicked(location);
    }
}

void MoveChooser::cellSpaceHasBeenClicked(int location)
{
    const bool myMove = !_stopped && _view.seats().takesInput() && !_view.moveUnderway() && !waiting();
    if (myMove && canBeChosen(_view.match().board()[location].state))
        choose(location);
}

void MoveChooser::choose(std::optional<int> location)
{
    BoardView& board = _view.board();
    // This also ends the per-frame retry when confirm clears the choice, so a held move is emitted
    // once.
    _waiting.cancel();
    // Shrinking comes before enlarging, so a second tap on the same square leaves it enlarged.
    if (_clickedCell)
        board.cell(*_clickedCell).setScale(board.style().cellScale);
    _clickedCell = location;
    if (location) {
        Cell& cell = board.cell(*location);
        cell.setScale(board.style().cellScale + CELL_SCALE_FOR_CLICK);
        _locationSelector.setPosition(cell.position());
    }

    _locationSelector.setVisible(location.has_value());
    _confirmControls.setVisible(location.has_value());
    if (KX_SocialButton* zoomButton = _view.zoomWindow().zoomButton())
        zoomButton->setX(tenths(location ? 5 + SIDE_BY_SIDE : 5, 0).x);
}

void MoveChooser::confirm()
{
    if (!_clickedCell)
        return;
    if (!mayPlay()) {
        // The retry comes through here on each frame; the check keeps it to one callback.
        if (!waiting())
            _waiting = onFrame([this] { confirm(); });
        return;
    }
    // Built before clear(), which empties _clickedCell.
    const Move move{_view.seats().selectedType(), *_clickedCell};
    clear();
    confirmed.emit(move);
}

}  // namespace zorvanek
