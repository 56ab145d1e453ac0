/*
 * Runs the turn cycle of a match on a single Position, which holds what a turn changes apart from
 * scores, history and result. playTurn and skipTurn log the position and then call changePlayers,
 * which applies infection, captures and, after the last seat, the round's end, then readies the
 * next seat. checkEndGame recounts between stages and conclude fixes the result. _playLog and
 * _turnList grow and shrink together, which undo relies on.
 */
#include "Rules/Match.h"

#include "Rules/ChainReaction.h"

#include <algorithm>
#include <stdexcept>

namespace zorvanek {
namespace {

/// Players are reminded of the capture zones when this many rounds or fewer are left.
constexpr int REMINDER_ROUNDS = 3;
/// Keeps the computer's dice apart from the zones', which start from the seed and from its complement.
constexpr std::uint32_t COMPUTER_DICE = 0x9E3779B9;

Position openingPosition(const MatchSetup& setup)
{
    if (setup.seats.empty())
        throw std::invalid_argument("a match needs at least one seat");
    Position position{.board = setup.layout.board(),
                      .stocks = setup.stocks,
                      .roundsLeft = setup.roundLimit,
                      .captureZones = CaptureZones(setup.layout, setup.movingCaptureZones, setup.seed),
                      .erosionZones = ErosionZones(setup.layout, ~setup.seed),
                      .dice = Dice(setup.seed ^ COMPUTER_DICE)};
    position.stocks.resize(setup.seats.size());
    // changePlayers charges only the seat that comes up next, so the first seat gets its opening
    // charge here.
    position.stocks.front().incrementLvl();
    return position;
}

}  // namespace

bool MatchResult::isWinner(int seat) const
{
    return std::ranges::find(winners, seat) != winners.end();
}

Match::Match(const MatchSetup& setup) : Match(setup.seats, openingPosition(setup), setup.infection) {}

Match::Match(std::vector<Seat> seats, Position position, bool infection)
    : _seats(std::move(seats)), _infection(infection), _position(std::move(position)), _scoreboard(_seats)
{
    checkEndGame();
}

bool Match::isLegal(Move move) const
{
    return placementResult(board(), move, currentSeat().team) &&
           _position.stocks[currentPlayerNum()][move.type].stored > 0;
}

TurnReport Match::playTurn(Move move)
{
    if (!isLegal(move))
        throw std::invalid_argument("illegal move");
    // Logged before anything changes, so that undo and branchAt find the position in which the
    // turn began.
    _playLog.push_back(_position);
    _turnList.push_back({move.type, move.location, currentPlayerNum()});
    playMove(_position.board, move, currentSeat().team);
    _position.stocks[currentPlayerNum()][move.type].spend();
    return changePlayers(move.type == CellType::Virus);
}

TurnReport Match::skipTurn(CellType selected)
{
    _playLog.push_back(_position);
    _turnList.push_back({selected, TurnRecord::SKIPPED, currentPlayerNum(), true});
    return changePlayers(false);
}

void Match::forfeit()
{
    conclude();
}

bool Match::undo(int turns)
{
    if (_result || turns > std::ssize(_turnList))
        return false;
    for (; turns > 0; --turns) {
        _position = std::move(_playLog.back());
        _playLog.pop_back();
        _turnList.pop_back();
        // The restored position names the seat whose turn is being taken back, so this must follow
        // the restore.
        _scoreboard.forgetTurn(currentPlayerNum());
        _scoreboard.recount(board());
    }
    return true;
}

int Match::turnsSinceHumanTurn() const
{
    const int seats = static_cast<int>(_seats.size());
    // Counts back from the seat before the current one. With four seats, seat 0 to move and seats
    // 2 and 3 computers, it stops at human seat 1 and returns 3. If all the other seats are
    // computers, it returns the number of seats.
    int turns = 1;
    while (turns < seats && _seats[(currentPlayerNum() + seats - turns) % seats].computer)
        ++turns;
    return turns;
}

Match Match::branchAt(int turn) const
{
    Position start = turn == std::ssize(_playLog) ? _position : _playLog.at(turn);
    start.roundsLeft.reset();
    return {_seats, std::move(start), _infection};
}

// The board is counted after each stage, so that a cell which one stage makes and the next promotes is
// created twice, and so that the earliest end decides the result.
TurnReport Match::changePlayers(bool afterVirus)
{
    TurnReport report;
    // Kept because currentPlayerNum() changes further down, while the claim still belongs to the
    // seat that moved.
    const int mover = currentPlayerNum();
    report.roundEnded = mover + 1 == std::ssize(_seats);
    checkEndGame(afterVirus);
    if (report.roundEnded && _infection) {
        report.infections = spreadInfection(_position.board);
        checkEndGame();
    }
    _scoreboard.recordTurn(mover);

    // Claims come before the round is counted, so a team that owns a zone whole takes it before
    // the count can run out.
    report.promoted = _position.captureZones.claim(_position.board, _seats[mover].team);
    if (report.roundEnded)
        endRound(report);
    _position.currentPlayerNum = report.roundEnded ? 0 : mover + 1;
    _position.stocks[currentPlayerNum()].incrementLvl();
    // New dice for each turn give the next position its own draws, and undo brings the old dice
    // back with the position.
    _position.dice = _position.dice.rolledOn();
    checkEndGame();
    return report;
}

void Match::endRound(TurnReport& report)
{
    ++_position.roundCounter;
    report.promoted |= _position.captureZones.endRound(_position.board);
    // The test against 0 also covers a missing counter: an empty optional compares below any
    // number, so the second test alone would let it through.
    if (const std::optional<int> left = _position.captureZones.counter(); left > 0 && left <= REMINDER_ROUNDS)
        report.captureReminder = left;
    report.decayed = _position.erosionZones.endRound(_position.board);
    // False without a round limit too, so the dereference below has a value.
    if (_position.roundsLeft > 0)
        --*_position.roundsLeft;
}

void Match::checkEndGame(bool afterVirus)
{
    _scoreboard.recount(board(), afterVirus);
    // A limit that is already 0 at the start ends the match in the constructor.
    const bool outOfRounds = _position.roundsLeft && *_position.roundsLeft <= 0;
    if (_scoreboard.boardFull() || _scoreboard.domination() || outOfRounds)
        conclude();
}

void Match::conclude()
{
    // Several stages of one turn may find an end; the first result stands.
    if (_result)
        return;
    MatchResult result{.domination = _scoreboard.domination()};
    for (const Score& score : scores())
        result.shares.push_back(score.playerPercent);
    const double best = std::ranges::max(result.shares);
    for (int seat = 0; seat < std::ssize(_seats); ++seat) {
        // Exact comparison works because best is copied from this list, so shares of 40, 40 and 20
        // make seats 0 and 1 joint winners.
        if (result.shares[seat] == best)
            result.winners.push_back(seat);
    }
    _result = std::move(result);
}

}  // namespace zorvanek
