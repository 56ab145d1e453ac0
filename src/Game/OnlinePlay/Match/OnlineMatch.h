#pragma once

#include "Game/BackendConnect/Playable.h"
#include "Game/GameRecords/GameEntity.h"
#include "Game/GameRecords/OnlinePlayerRankData.h"
#include "Rules/Match.h"

namespace zorvanek {

/// A stored game as a match, with nothing shown: what its turn log comes to, and who has won.
///
/// The log was written by another machine. A turn that cannot be played counts as a pass, and turns after
/// the end count for nothing, so every client arrives at the same match whatever is stored.
class OnlineMatch {
public:
    static constexpr int SEATS = ONLINE_SEATS;
    static constexpr int ONLINE_VIRUS_TURNS = 8;

    /// Replays the game's turns on its map.
    OnlineMatch(const MapLayout& layout, const GameEntity& game);

    const Match& match() const { return _match; }
    int turnCount() const { return static_cast<int>(_match.turnList().size()); }
    bool over() const { return _match.result().has_value(); }

    /// How many of the game's turns are still to be played here.
    int turnsBehind(const GameEntity& game) const;
    /// The first of those, or nothing where it is a pass.
    std::optional<Move> nextStoredMove(const GameEntity& game) const;
    /// Plays a legal move, or passes.
    TurnReport playTurn(std::optional<Move> move);
    /// Ends the match against that seat, however the board stands.
    void surrender(int seat);

    /// See Scoreboard.
    void startStatistics() { _match.startStatistics(); }
    std::vector<ScoreChange> takeScoreChanges() { return _match.takeScoreChanges(); }

    // Once it is over:

    /// The seat that has won; none for a tie.
    std::optional<int> winner() const;
    /// Won by Walls, and not by surrender.
    bool domination() const;
    /// What is booked, for each seat that has been taken.
    std::vector<OnlinePlayerRankData> results(const GameEntity& game) const;

private:
    int ownedCells() const;

    Match _match;
    /// By seat: all that its Viruses have destroyed, its own cells included.
    std::array<int, SEATS> _cellsDestroyed{};
    std::optional<int> _surrenderedSeat;
};

}  // namespace zorvanek
