#pragma once

#include "Rules/Infection.h"
#include "Rules/Position.h"
#include "Rules/Scoreboard.h"
#include "Rules/TurnRecord.h"

namespace zorvanek {

struct MatchSetup {
    MapLayout layout;
    /// In turn order; at least one.
    std::vector<Seat> seats;
    /// By seat, before the first charge. Seats beyond the list get the usual stocks.
    std::vector<Stocks> stocks;
    bool infection = false;
    bool movingCaptureZones = false;
    std::optional<int> roundLimit;
    /// For the zones' random choices and the computer's.
    std::uint32_t seed = 0;
};

/// How a match stood at the moment it ended.
struct MatchResult {
    /// By seat, from 0 to 100.
    std::vector<double> shares;
    /// The seats with the largest share; more than one is a tie.
    std::vector<int> winners;
    bool domination = false;

    bool isWinner(int seat) const;
};

/// What the turn change did after the move itself, in the order it happened.
struct TurnReport {
    std::vector<Division> infections;
    SquareSet promoted;
    SquareSet decayed;
    bool roundEnded = false;
    /// Set at the end of the last few rounds before the capture zones are promoted: the rounds left.
    std::optional<int> captureReminder;
};

/// A whole match with nothing shown: the turn cycle, its history, the scores and the end.
///
/// It is a plain value, and the same turns always give the same match.
class Match {
public:
    /// Throws std::invalid_argument without a seat. The board as built may already end the match.
    explicit Match(const MatchSetup& setup);

    const std::vector<Seat>& seats() const { return _seats; }
    const Position& position() const { return _position; }
    const Board& board() const { return _position.board; }
    int currentPlayerNum() const { return _position.currentPlayerNum; }
    const Seat& currentSeat() const { return _seats[currentPlayerNum()]; }

    /// Whether the seat to move has that type in stock and may put it there.
    bool isLegal(Move move) const;
    /// Plays the move with its chain and passes the turn on. Throws std::invalid_argument unless `isLegal`.
    TurnReport playTurn(Move move);
    /// Passes the turn on with nothing played or spent.
    TurnReport skipTurn(CellType selected = CellType::A);
    /// Ends the match as it stands.
    void forfeit();

    /// Takes turns back, rounds, zones and stocks included. False, with nothing changed, when there are
    /// fewer turns than that or the match has ended.
    bool undo(int turns);
    /// How many turns lie between now and the start of the latest turn of a human seat.
    int turnsSinceHumanTurn() const;

    const std::vector<TurnRecord>& turnList() const { return _turnList; }
    /// The position in which each turn of `turnList` began.
    const std::vector<Position>& playLog() const { return _playLog; }
    /// A separate match, without history, result or round limit, that starts where that turn began. One
    /// past the last turn is the present position.
    Match branchAt(int turn) const;

    const std::vector<Score>& scores() const { return _scoreboard.scores(); }
    /// See Scoreboard.
    void startStatistics() { _scoreboard.startStatistics(); }
    std::vector<ScoreChange> takeScoreChanges() { return _scoreboard.takeChanges(); }

    /// Set by the first count that finds an end, and final from then on.
    const std::optional<MatchResult>& result() const { return _result; }

private:
    Match(std::vector<Seat> seats, Position position, bool infection);

    TurnReport changePlayers(bool afterVirus);
    void endRound(TurnReport& report);
    void checkEndGame(bool afterVirus = false);
    void conclude();

    std::vector<Seat> _seats;
    bool _infection;
    Position _position;
    Scoreboard _scoreboard;
    std::vector<TurnRecord> _turnList;
    std::vector<Position> _playLog;
    std::optional<MatchResult> _result;
};

}  // namespace zorvanek
