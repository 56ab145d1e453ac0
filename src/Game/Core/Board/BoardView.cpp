/*
 * Shows a board and plays moves on its own copy, which a ChainReaction changes. The chain hands
 * each step to pace(), which either resumes it at once or queues the step and starts a clip; the
 * clip's end calls finishStep(), which resumes the chain. Cells whose picture is not at rest are
 * kept in _unsettled, so that finishAnimations() can bring them all to their final square. A turn
 * change bypasses the chain: the board is replaced at once, and the clips catch up with it.
 */
#include "Game/Core/Board/BoardView.h"

#include "Game/Core/Board/ConnectorBars.h"
#include "Game/Sound/SoundController.h"

#include <algorithm>

namespace zorvanek {
namespace {

using Kind = ChainStep::Kind;

// Indexed by the value of MapSize, so the order here must follow that of the enum.
constexpr std::array MAP_SCALES{1.0, 0.8, 0.65};
constexpr double CELL_GAP = 0.05;

constexpr Seconds SEED_TIME{0.3};
/// Between one ring of a Wall's or a Virus's chain and the next.
constexpr Seconds RING_DELAY{0.3};
constexpr Seconds ZONE_TIME{1};

}  // namespace

BoardStyle BoardStyle::forMap(MapSize size)
{
    // With a grid picture 100 wide and a scale of 0.8, cells stand 80 apart and are drawn at 0.75,
    // which leaves a gap of 5.
    const double scale = MAP_SCALES.at(static_cast<int>(size));
    return {.pitch = MainStatics::texture("Grid").width() * scale,
            .cellScale = scale - CELL_GAP,
            .rippleScale = scale};
}

// The bars and the chain refer to the view's own board, not to the argument, so later boards are
// assigned into it and it is never replaced by another object.
BoardView::BoardView(const Board& board, const SquareSet& capturePoints, const BoardStyle& style)
    : _style(style),
      _board(board),
      _capturePoints(capturePoints),
      _bars(add<ConnectorBars>(_board, style.pitch, style.cellScale)),
      _tileHolder(add())
{
    _bars.setVisible(style.connectorBars);
    // The cells' reaches overlap by a hair, so that rounding leaves no crack for a touch to fall through.
    const double reach = 1.001 * style.pitch / style.cellScale;
    // Void squares get a cell too, though hidden, so that an index into _cells is the square's
    // location.
    for (int location = 0; location < board.size(); ++location) {
        Cell& cell = _tileHolder.add<Cell>(reach);
        cell.setPosition(Point(board.columnOf(location), board.rowOf(location)) * style.pitch);
        cell.setScale(style.cellScale);
        cell.setVisible(board[location].state != CellState::Void);
        cell.reset(board[location], capturePoints[location], Cell::Fade::Yes);
        onTap(cell, [this, location] { cellTapped.emit(location); });
        _cells.push_back(&cell);
    }
}

Rect BoardView::innerArea() const
{
    // Counts in squares, with the centre of square 0 at 0: ten columns start as 0.5 to 8.5,
    // without columns 0 and 9. A square in the outer ring that is not void widens the area again,
    // to -0.5 on the left for column 0.
    Rect area(0.5, 0.5, _board.columns() - 2, _board.rows() - 2);
    for (int location = 0; location < _board.size(); ++location) {
        if (_board[location].state != CellState::Void)
            area = area.united(Rect::centeredOn({_board.columnOf(location), _board.rowOf(location)}, {1, 1}));
    }
    return {area.origin() * _style.pitch, area.size() * _style.pitch};
}

void BoardView::show(const Board& board, const SquareSet& capturePoints)
{
    _delays.cancelCallbacks();
    _waiting.clear();
    // A cell does not report its capture marking, so squares where it changes are marked here for
    // a reset. This has to happen before the old points are overwritten.
    _unsettled |= _capturePoints ^ capturePoints;
    _board = board;
    _capturePoints = capturePoints;
    for (int location = 0; location < board.size(); ++location) {
        if (_unsettled[location] || cell(location).square() != board[location])
            reset(location, Cell::Fade::No);
    }
    determineBranches();
}

bool BoardView::changeState(Move move, Team mover)
{
    // Legality is judged on the board as the previous chain leaves it, so that chain must be
    // finished first.
    finishAnimations();
    const std::optional<CellState> result = placementResult(_board, move, mover);
    if (!result)
        return false;
    readAnimationSetting();
    SoundController::resetSoundCounters();
    SoundController::selectScaleSound(*result);
    return _chain.changeState(move, mover, *this);
}

void BoardView::finishAnimations()
{
    _delays.cancelCallbacks();
    // Must be off before the chain resumes: the steps that follow then pass straight through
    // pace() instead of being queued again.
    _animated = false;
    for (const ChainStep& step : std::exchange(_waiting, {}))
        _chain.resume(step);
    // Comes after the chain has ended, so the leftover cells show their final squares. The reset
    // also drops their clips without callbacks, so no step is finished twice.
    for (int location = 0; location < _board.size(); ++location) {
        if (_unsettled[location])
            reset(location);
    }
}

void BoardView::pace(ChainReaction& chain, const ChainStep& step)
{
    if (_animated) {
        _unsettled.set(step.location);
        _waiting.push_back(step);
        showStep(step);
    } else {
        reset(step.location);
        chain.resume(step);
    }
}

void BoardView::showStep(const ChainStep& step)
{
    const int location = step.location;
    const Square square = _board[location];
    Cell& shown = cell(location);
    // Finds its step again by location, which works because a square has at most one step waiting.
    const Action done = [this, location] { finishStep(location); };
    if (step.spreads)
        SoundController::playSpreadSound(step.depth);

    switch (step.kind) {
    case Kind::Fill:  // the division's last frame has shown it
        finishStep(location);
        break;
    case Kind::Seed:
        shown.reset(square, _capturePoints[location], Cell::Fade::Yes);
        shown.grow(SEED_TIME, done);
        SoundController::randomNote();
        SoundController::playSpreadSound(step.depth);
        break;
    case Kind::Transfer:
        shown.addBridge(transferClip(step.direction), _framerate, done);
        break;
    case Kind::Ring:
        // A ring has no clip, so a timer ends the step; this is why finishing early has to cancel
        // the delays too.
        _delays.after(RING_DELAY, done);
        break;
    case Kind::Divide: {
        beginSpread(location);
        // Daughters are one level below their parent: a C leaves B-Cells, anything else A-Cells.
        // The clip is named after the daughters, not the parent.
        const CellState offspring = square.state == CellState::C ? CellState::B : CellState::A;
        shown.playClip(divisionClip({offspring, square.owner}, step.sides), _framerate, done);
        break;
    }
    case Kind::Settle:
        beginSpread(location);
        [[fallthrough]];
    case Kind::Evolve:
        // By now an empty square no longer tells what was destroyed there, so the clip is chosen
        // from the chain's record of the original.
        shown.playClip(square.state == CellState::Empty ? destructionClip(_chain.original(location))
                                                        : evolutionClip(square),
                       _framerate, done);
        break;
    }
}

void BoardView::finishStep(int location)
{
    const auto waiting = std::ranges::find(_waiting, location, &ChainStep::location);
    // Copied and taken out of the queue before the chain resumes, as the next step may be for the
    // same square.
    const ChainStep step = *waiting;
    _waiting.erase(waiting);
    if (step.isLast())
        reset(location);
    _chain.resume(step);
}

void BoardView::beginSpread(int location)
{
    _bars.hideBranches(location);
    const CellState state = _board[location].state;
    if (state == CellState::Empty || state == CellState::Wall)
        return;
    cell(location).addRipple(_framerate, _style.rippleScale);
    shiftStack(location);
}

void BoardView::shiftStack(int location)
{
    // Adding a child again moves it to the top of its holder; _cells keeps its order, so locations
    // stay valid.
    _tileHolder.addChild(cell(location));
}

void BoardView::showTurnChange(const TurnReport& report, const Position& after)
{
    finishAnimations();
    readAnimationSetting();
    // The old board is kept because a division's clip shows the source as it was, which the new
    // position may no longer hold.
    const Board before = std::exchange(_board, after.board);
    _capturePoints = after.captureZones.capturePoints();
    // Infections go first, since they mark their cells as unsettled and the loop below then leaves
    // those cells' bars alone until they settle.
    for (const Division& division : report.infections)
        showInfection(division, before[division.location], report.promoted);
    for (int location = 0; location < _board.size(); ++location) {
        if (report.promoted[location])
            promote(location);
        else if (report.decayed[location])
            decayCell(location);
        else if (!_unsettled[location])
            _bars.determineBranches(location);
    }
    // With animations off, everything is still set up as usual and then ended at once, so both
    // settings reach the same picture.
    if (!_animated)
        finishAnimations();
}

void BoardView::showInfection(const Division& division, Square source, const SquareSet& promoted)
{
    // A cell that a zone promotes in the same turn change shows only that.
    std::vector<int> involved{division.location};
    const Neighbours around = _board.neighbours(division.location);
    for (const Side side : SIDES) {
        if (division.sides.has(side))
            involved.push_back(around[side]);
    }
    std::erase_if(involved, [&](int location) { return promoted[location]; });
    for (const int location : involved)
        _unsettled.set(location);

    const Action settle = [this, involved, parent = division.location] {
        for (const int location : involved) {
            reset(location);
            // A division leaves small daughters, so those of a B-Cell have still to grow.
            if (location != parent && _board[location].state == CellState::B)
                evolve(location);
        }
    };
    // The parent shows its promotion instead of dividing, so the daughters appear without waiting
    // for a clip.
    if (promoted[division.location]) {
        settle();
        return;
    }
    beginSpread(division.location);
    cell(division.location).playClip(divisionClip(source, division.sides), _framerate, settle);
}

void BoardView::promote(int location)
{
    // The cell still holds the square it showed before the turn change, so this has to be read
    // before the reset. A former Wall just changes its picture.
    const bool wasWall = cell(location).square().state == CellState::Wall;
    reset(location);
    if (wasWall)
        return;
    if (_board[location].state == CellState::NeutralWall)
        cell(location).grow(ZONE_TIME, resetLater(location));
    else
        evolve(location);
}

void BoardView::evolve(int location)
{
    cell(location).playClip(evolutionClip(_board[location]), _framerate, resetLater(location));
}

void BoardView::decayCell(int location)
{
    // The board already has the new square; the cell goes on showing the old picture while it
    // shrinks.
    cell(location).shrink(ZONE_TIME, resetLater(location));
}

void BoardView::determineBranches()
{
    for (int location = 0; location < _board.size(); ++location)
        _bars.determineBranches(location);
}

Sides BoardView::branches(int location) const
{
    return _bars.branches(location);
}

void BoardView::readAnimationSetting()
{
    _animated = _style.alwaysAnimated || sAnimationsOn;
    _framerate = animationFramerate;
}

void BoardView::reset(int location, Cell::Fade fade)
{
    cell(location).reset(_board[location], _capturePoints[location], fade);
    _bars.determineBranches(location);
    _unsettled.reset(location);
}

Action BoardView::resetLater(int location)
{
    // Marked when the action is made, not when it runs, so that finishing early also catches this
    // cell.
    _unsettled.set(location);
    return [this, location] { reset(location); };
}

}  // namespace zorvanek
