#pragma once

#include "Engine/Scene/Signal.h"
#include "Game/Core/Board/Cell.h"
#include "Rules/ChainReaction.h"
#include "Rules/Match.h"

namespace zorvanek {

class ConnectorBars;

struct BoardStyle {
    /// The distance between the centres of neighbouring cells.
    double pitch = 0;
    double cellScale = 1;
    double rippleScale = 1;
    bool connectorBars = true;
    /// Animates even where the player has switched animations off.
    bool alwaysAnimated = false;
    ChainRules rules;

    /// The board of a match: the larger the map, the smaller its cells, with a narrow gap between them.
    static BoardStyle forMap(MapSize size);
};

/// A board on the screen, with the centre of square 0 at its origin.
///
/// It has its own copy of the board and plays moves on it by the ordinary rules, pacing each step of a
/// chain by the clip that shows it.
class BoardView : public Widget, private Pacer {
public:
    BoardView(const Board& board, const SquareSet& capturePoints, const BoardStyle& style);

    /// The end of a touch that began on the square at this location.
    Signal<int> cellTapped;

    /// During a move, as far as its chain has come.
    const Board& board() const { return _board; }
    Cell& cell(int location) { return *_cells.at(location); }
    const BoardStyle& style() const { return _style; }
    /// What the squares cover, less an outer ring that is void, in local units.
    Rect innerArea() const;

    /// Shows another board of the same shape at once, calling off whatever is playing.
    void show(const Board& board, const SquareSet& capturePoints = {});

    /// Plays a move with its notes, at the animation setting of this moment. Anything still playing is
    /// finished first. False, with nothing changed, where the move is illegal.
    bool changeState(Move move, Team mover);
    /// Whether a move is still being shown.
    bool flipping() const { return !_waiting.empty(); }
    /// Brings everything that is playing to its end at once.
    void finishAnimations();

    /// Shows the Infection, promotions and decay that followed the last move. They play on while the next
    /// turn begins, and never count as flipping.
    void showTurnChange(const TurnReport& report, const Position& after);

    /// The sides on which a cell shows connector bars.
    Sides branches(int location) const;

private:
    void pace(ChainReaction& chain, const ChainStep& step) override;
    void showStep(const ChainStep& step);
    void finishStep(int location);
    void beginSpread(int location);
    /// Raises a cell, so that its clips lie over its neighbours.
    void shiftStack(int location);
    void showInfection(const Division& division, Square source, const SquareSet& promoted);
    void promote(int location);
    void evolve(int location);
    void decayCell(int location);
    void determineBranches();
    void readAnimationSetting();
    void reset(int location, Cell::Fade fade = Cell::Fade::Yes);
    Action resetLater(int location);

    BoardStyle _style;
    Board _board;
    SquareSet _capturePoints;
    ChainReaction _chain{_board, _style.rules};
    ConnectorBars& _bars;
    Node& _tileHolder;
    std::vector<Cell*> _cells;

    bool _animated = false;
    double _framerate = 0;
    /// The steps being shown, at most one for each square.
    std::vector<ChainStep> _waiting;
    /// Cells that do not show their square at rest.
    SquareSet _unsettled;
    Actor _delays;
};

}  // namespace zorvanek
