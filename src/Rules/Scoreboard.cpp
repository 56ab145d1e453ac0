/*
 * Turns the squares of a board into per-seat counts, and those into shares, running totals and end
 * conditions. Each recount compares the fresh counts with the ones the previous recount stored,
 * and then replaces them. Recording a turn and testing for domination read those stored counts, so
 * they reflect the board only as of the last recount.
 */
#include "Rules/Scoreboard.h"

#include <algorithm>
#include <utility>

namespace zorvanek {

Scoreboard::Scoreboard(std::vector<Seat> seats)
    : _seats(std::move(seats)), _scores(_seats.size()), _changes(_seats.size())
{}

void Scoreboard::recount(const Board& board, bool afterVirus)
{
    const std::vector<TileCounts> counts = count(board);
    // Has to run before the loop below, which overwrites the old counts that the changes are
    // measured against.
    if (_statisticsStarted)
        collectChanges(counts, afterVirus);
    for (std::size_t seat = 0; seat < _seats.size(); ++seat) {
        Score& score = _scores[seat];
        // Falls are ignored level by level: going from 3 A-Cells and 1 B-Cell to 2 of each adds
        // one created B-Cell.
        for (std::size_t level = 0; level < score.owned.byLevel.size(); ++level)
            score.created.byLevel[level] +=
                std::max(0, counts[seat].byLevel[level] - score.owned.byLevel[level]);
        score.owned = counts[seat];
        score.playerPercent =
            _totalNumOfPlayableTiles > 0 ? 100.0 * score.owned.total() / _totalNumOfPlayableTiles : 0;
    }
}

void Scoreboard::recordTurn(int seat)
{
    Score& score = _scores.at(seat);
    score.historyArrayOfTiles.push_back(score.owned.total());
}

void Scoreboard::forgetTurn(int seat)
{
    _scores.at(seat).historyArrayOfTiles.pop_back();
}

std::vector<ScoreChange> Scoreboard::takeChanges()
{
    return std::exchange(_changes, std::vector<ScoreChange>(_seats.size()));
}

bool Scoreboard::domination() const
{
    return _totalNumOfPlayableTiles > 0 && std::ranges::any_of(_scores, [this](const Score& score) {
               // Doubling keeps the test in whole numbers: of 25 playable squares, 12 Walls give
               // 24 and fall short, while 13 are enough.
               return 2 * score.owned.walls() >= _totalNumOfPlayableTiles;
           });
}

std::vector<TileCounts> Scoreboard::count(const Board& board)
{
    std::array<TileCounts, TEAMS.size()> byTeam{};
    int empty = 0;
    int owned = 0;
    for (const Square square : board) {
        if (square.state == CellState::Empty) {
            ++empty;
        } else if (isOwned(square.state)) {
            ++owned;
            ++byTeam.at(static_cast<int>(square.owner)).byLevel[static_cast<int>(square.state) - 1];
        }
    }
    _totalNumOfPlayableTiles = empty + owned;
    _boardFull = empty == 0;

    std::vector<TileCounts> bySeat;
    bySeat.reserve(_seats.size());
    // The first seat of a team takes its counts and leaves zeros behind, so a second seat of that
    // team gets none.
    for (const Seat& seat : _seats)
        bySeat.push_back(std::exchange(byTeam.at(static_cast<int>(seat.team)), {}));
    return bySeat;
}

void Scoreboard::collectChanges(const std::vector<TileCounts>& counts, bool afterVirus)
{
    for (std::size_t seat = 0; seat < _seats.size(); ++seat) {
        // Only the net change counts: from 12 cells to 9 the rise is -3, so the loss is 3.
        const int rise = counts[seat].total() - _scores[seat].owned.total();
        const int loss = std::max(0, -rise);
        _changes[seat].gained += std::max(0, rise);
        _changes[seat].lost += loss;
        for (std::size_t other = 0; afterVirus && other < _seats.size(); ++other) {
            if (_seats[other].team == _seats[seat].team)
                continue;
            _changes[other].destroyed += loss;
            if (!_seats[other].computer)
                _scores[other].totalCellsDestroyed += loss;
        }
    }
}

}  // namespace zorvanek
