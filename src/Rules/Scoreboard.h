#pragma once

#include "Rules/Board.h"
#include "Rules/Seat.h"

#include <vector>

namespace zorvanek {

/// Numbers of A-Cells, B-Cells, C-Cells and Walls, in that order.
struct TileCounts {
    std::array<int, 4> byLevel{};

    int walls() const { return byLevel.back(); }
    int total() const { return byLevel[0] + byLevel[1] + byLevel[2] + byLevel[3]; }

    bool operator==(const TileCounts&) const = default;
};

/// How one seat is doing.
struct Score {
    TileCounts owned;
    /// Every rise of a level's count over the match. An undo does not lower it.
    TileCounts created;
    /// Share of the playable squares, from 0 to 100.
    double playerPercent = 0;
    /// Other teams' cells lost to a Virus. Every human seat is credited, whoever played it.
    int totalCellsDestroyed = 0;
    /// The cells owned after each of the seat's turns, behind a leading 0.
    std::vector<int> historyArrayOfTiles{0};
};

/// What counts have found for one seat since they were last asked.
struct ScoreChange {
    int gained = 0;
    int lost = 0;
    /// Other teams' cells lost to a Virus.
    int destroyed = 0;

    bool operator==(const ScoreChange&) const = default;
};

/// Counts the board for the seats of a match and keeps their running totals.
class Scoreboard {
public:
    explicit Scoreboard(std::vector<Seat> seats);

    void recount(const Board& board, bool afterVirus = false);
    void recordTurn(int seat);
    void forgetTurn(int seat);

    /// Changes and destroyed cells are collected only from this call on.
    void startStatistics() { _statisticsStarted = true; }
    /// By seat; starts collecting afresh.
    std::vector<ScoreChange> takeChanges();

    /// By seat.
    const std::vector<Score>& scores() const { return _scores; }
    bool boardFull() const { return _boardFull; }
    /// Whether one seat's Walls cover half of the playable squares.
    bool domination() const;

private:
    std::vector<TileCounts> count(const Board& board);
    void collectChanges(const std::vector<TileCounts>& counts, bool afterVirus);

    std::vector<Seat> _seats;
    std::vector<Score> _scores;
    std::vector<ScoreChange> _changes;
    /// Empty and owned squares.
    int _totalNumOfPlayableTiles = 0;
    bool _boardFull = false;
    bool _statisticsStarted = false;
};

}  // namespace zorvanek
