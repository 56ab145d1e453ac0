#include "Game/ArtificialIntelligence/LookAhead.h"

#include "Rules/ChainReaction.h"

#include <algorithm>

namespace zorvanek {
namespace {

/// The points of an A-Cell, a B-Cell, a C-Cell and a Wall.
constexpr std::array TILE_SCORES{1, 2, 4, 6};

/// A move that makes C-Cells or Walls and gains more than this raises the chance of its type, once.
constexpr int POINT_THRESHOLD = 10;
constexpr int THRESHOLD_PERCENT = 10;

class LookAhead {
public:
    explicit LookAhead(const Situation& situation) : _situation(situation), _team(situation.team())
    {
        for (const Seat& seat : situation.seats)
            _worth[static_cast<int>(seat.team)] += seat.team == _team ? 1 : -1;
        _originalBalance = balance(situation.board());
    }

    void project(CellType type, Candidates& candidates, int& chance)
    {
        Candidates kept;
        bool gainsMuch = false;
        for (AIBestMove candidate : candidates) {
            const Move move{type, candidate.location};
            const CellState result = placementResult(_situation.board(), move, _team).value();
            if (result == CellState::A) {
                // Most candidates are of this kind, and they change one square only.
                candidate.differential = points({result, _team});
            } else {
                _virtualBoard = _situation.board();
                playMove(_virtualBoard, move, _team, SIMPLE_CHAIN);
                if (isVulnerable(move, result))
                    continue;
                candidate.differential = balance(_virtualBoard) - _originalBalance;
            }
            gainsMuch |= result >= CellState::C && candidate.differential > POINT_THRESHOLD;
            kept.push_back(candidate);
        }
        candidates = std::move(kept);
        if (gainsMuch)
            chance += THRESHOLD_PERCENT;
    }

private:
    int points(Square square) const
    {
        if (square.owner == Team::None)
            return 0;
        return _worth[static_cast<int>(square.owner)] * TILE_SCORES[static_cast<int>(square.state) - 1];
    }

    int balance(const Board& board) const
    {
        int total = 0;
        for (const Square& square : board)
            total += points(square);
        return total;
    }

    bool isVulnerable(Move move, CellState result)
    {
        if (result != CellState::B && result != CellState::C)
            return false;
        _traced.reset();
        _metSeats.clear();
        if (!tileTouchesSameLevelDifferentPlayer(move.location, result))
            return false;
        const CellType answer = result == CellState::B ? CellType::B : CellType::C;
        return move.type == CellType::A || std::ranges::any_of(_metSeats, [&](int seat) {
                   return seat != _situation.seat() && _situation.isReady(seat, answer);
               });
    }

    /// Follows the mover's cells of one level to the first such cell of another team, and notes the seats
    /// that held that cell and the way to it.
    bool tileTouchesSameLevelDifferentPlayer(int location, CellState level)
    {
        if (_traced[location])
            return false;
        _traced.set(location);
        for (const int next : _virtualBoard.neighbours(location).locations) {
            if (next == NO_SQUARE || _virtualBoard[next].state != level)
                continue;
            if (_virtualBoard[next].owner != _team || tileTouchesSameLevelDifferentPlayer(next, level)) {
                _metSeats.push_back(_situation.tiles[next].playerOwner);
                return true;
            }
        }
        return false;
    }

    const Situation& _situation;
    Team _team;
    /// By team: how often its points count for the mover, or against it.
    std::array<int, TEAMS.size()> _worth{};
    int _originalBalance = 0;
    Board _virtualBoard;
    SquareSet _traced;
    std::vector<int> _metSeats;
};

}  // namespace

void projectBestMoves(const Situation& situation, Evaluation& evaluation)
{
    LookAhead lookAhead(situation);
    for (const CellType type : CELL_TYPES)
        lookAhead.project(type, evaluation.bestMoves[type], evaluation.chance[type]);
}

}  // namespace zorvanek
