/*
 * Builds the widgets of a match and keeps them in step with the Match behind its pointer. A tap
 * that passes the checks in the constructor leaves as cellTapped; the controller answers with
 * playMove, and a frame watch calls the stored callback once the board has stopped flipping. The
 * callback plays the turn in the match and hands the report to showTurnChange. The active watch is
 * also what marks a move as under way.
 */
#include "Game/Core/MatchView.h"

#include "Game/Core/Hud/BoardOutline.h"
#include "Game/Core/Hud/RoundCounter.h"
#include "Game/Core/Overlays/TipWindow.h"
#include "Game/Utils/KX_Button.h"
#include "Game/Utils/KX_SocialButton.h"
#include "Game/Utils/ZoomWindow.h"

#include <algorithm>

namespace zorvanek {

MatchView::MatchView(const Match& match, MapSize size, const std::vector<Corner>& corners,
                     const MatchStyle& style)
    : _match(&match),
      _zoomWindow(add<ZoomWindow>()),
      _board(_zoomWindow.holder().add<BoardView>(match.board(), match.position().captureZones.capturePoints(),
                                                 BoardStyle::forMap(size))),
      _quitButton(addButton(0.5, "Zorvanek_BTN_X", "Zorvanek_BTN_X_Down")),
      _rulesButton(addButton(isPhone() ? 1.3 : 1.1, "Zorvanek_BTN_Help", "Zorvanek_BTN_Help_down")),
      _optionsButton(addButton(9.5, "Zorvanek_BTN_Options", "Zorvanek_BTN_Down")),
      _boardOutline(add<BoardOutline>()),
      _seats(add<SeatColumns>(match.seats(), corners, match.position(), style.players)),
      _percentBar(add<ShareBar>(match.seats(), style.shareBar)),
      _captureZoneIndicator(add<RoundCounter>()),
      _lightningIndicator(add<RoundCounter>())
{
    // The bar is placed before the counters and the board, because both are laid out from its
    // bounds.
    _percentBar.setPosition(tenths(5, isPhone() && size != MapSize::Small ? 0.3 : 0.5));
    placeCounters(match.position().captureZones.counter() && match.position().roundsLeft);
    const Node* zoomButton = _zoomWindow.zoomButton();
    // Without a zoom button the board may reach down to the stage's lower edge.
    placeBoard(zoomButton ? zoomButton->bounds().y : stageSize().y);
    showStandings();

    _board.cellTapped.connect(*this, [this](int location) {
        if (!moveUnderway() && !_zoomWindow.recentlyPanned() && _seats.takesInput())
            cellTapped.emit({_seats.selectedType(), location});
    });
}

void MatchView::show(const Match& match)
{
    _match = &match;
    // The callback of the move called off is not run, so that move never gets as far as its turn
    // change. The next playMove overwrites it.
    _moveWatch.cancel();
    _board.show(match.board(), match.position().captureZones.capturePoints());
    _seats.restoreState(match.position());
    showStandings();
}

void MatchView::playMove(Move move, Action done)
{
    _seats.beginMove(move.type);
    // The match has not played the move yet, so its current seat is still the one that moves.
    _board.changeState(move, _match->currentSeat().team);
    _moveDone = std::move(done);
    _moveWatch = onFrame([this] {
        if (!_board.flipping())
            endMove();
    });
}

void MatchView::finishMove()
{
    if (!moveUnderway())
        return;
    // The cells are settled first, so that the callback finds the board at rest, as it does after
    // a move that ran its full time.
    _board.finishAnimations();
    endMove();
}

void MatchView::showTurnChange(const TurnReport& report)
{
    // The match must have played the turn already: the position, the seat to move and the scores
    // are read from it here, not from the report.
    _board.showTurnChange(report, _match->position());
    _seats.advance(_match->position());
    showStandings();
}

void MatchView::addTipWindow(Move move)
{
    if (!_tipWindow)
        _tipWindow =
            place<TipWindow>(stagePositionOf(move.location), move.type, _match->board()[move.location].state);
}

void MatchView::revealUI()
{
    setVisible(true);
    // The replay's buttons stand in the middle of the bottom row.
    placeBoard(_rulesButton.bounds().y);
    _percentBar.setVisible(true);
    _lightningIndicator.setVisible(false);
}

KX_Button& MatchView::addButton(double x, std::string_view icon, std::string_view pressedIcon)
{
    const Point size = isPhone() ? Point(0.75, 1) : Point(0.5, 0.7);
    return place<KX_Button>(tenths(x, 9.35), size.x, size.y, icon, pressedIcon);
}

void MatchView::placeBoard(double bottom)
{
    // The board is centred unless it would leave the phones' window or meet the share bar or a button.
    const double top = std::max(_percentBar.bounds().bottom(), tenths(0, 0.5).y);
    const Rect area = _board.innerArea();
    // The scale never exceeds 1, so a small board is not enlarged. An area 800 high with 600 free
    // gets 0.75, if the width allows as much.
    const double scale = std::min({1.0, (bottom - top) / area.height, tenths(7, 0).x / area.width});
    const Point size = area.size() * scale;
    // Between a top of 100 and a bottom of 700, a board 500 high can be centred from 350 to 450,
    // so a stage centre at 480 gives 450.
    const Point center(stageCenter.x,
                       std::max(top + size.y / 2, std::min(stageCenter.y, bottom - size.y / 2)));

    _board.setScale(scale);
    // With the pivot in the middle of the inner area, it is that middle, not the node's origin,
    // that lands on the computed centre.
    _board.setPivot(area.center());
    _board.setPosition(center);
    _zoomWindow.setHome(Rect::centeredOn(center, size));
}

void MatchView::placeCounters(bool both)
{
    const Point corner = tenths(0.25, 0.5);
    _captureZoneIndicator.setPosition(corner);
    _lightningIndicator.setPosition(corner);
    if (!both)
        return;
    if (isPhone()) {
        // A phone has no room for two lines above the first column: the round limit takes the other
        // corner, past the end of the share bar.
        _lightningIndicator.setPosition({_percentBar.bounds().right() + corner.x / 2, corner.y});
    } else {
        const Point apart = tenths(0, 0.22);
        _captureZoneIndicator.setPosition(corner - apart);
        _lightningIndicator.setPosition(corner + apart);
    }
}

void MatchView::endMove()
{
    // Cancelled before the callback runs, so that moveUnderway() is already false for it.
    _moveWatch.cancel();
    // The callback is taken out of the member before it is called. It can thus start another move,
    // whose own callback then stays stored.
    std::exchange(_moveDone, {})();
}

void MatchView::showStandings()
{
    _boardOutline.changeColors(teamColor(_match->currentSeat().team));
    _percentBar.modifyPercentBar(_match->scores());
    _captureZoneIndicator.show(_match->position().captureZones.counter());
    _lightningIndicator.show(_match->position().roundsLeft);
}

}  // namespace zorvanek
