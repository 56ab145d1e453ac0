/*
 * Turns a position into a move in two calls: copyBoard evaluates the turn, and chooseMove then
 * rolls on the result. The evaluation is started anew each turn and passed through weighting,
 * ranking, look-ahead and a second ranking, in that order. The dice are copied from the position
 * and run on through both calls, so the number and order of rolls are part of the outcome. The
 * owners noted in _tiles carry over from one turn to the next.
 */
#include "Game/ArtificialIntelligence/AI.h"

#include "Game/ArtificialIntelligence/LookAhead.h"
#include "Game/ArtificialIntelligence/MoveChoice.h"
#include "Game/ArtificialIntelligence/Ranking.h"
#include "Game/ArtificialIntelligence/Weighting.h"

#include <algorithm>

namespace zorvanek {
namespace {

constexpr int DESPERATION_SPACES_AVAILABLE_PERCENT = 20;
constexpr int DESPERATION_OCCUPY_THRESHOLD = 30;
constexpr int DESPERATION_PERCENT_INCREASE = 30;

/// A full stock has stopped charging, so holding on to it wastes turns.
constexpr int FULL_STOCK_PERCENT = 75;
constexpr int REFILL_SOON_INCREASE = 10;
// With a wobble of at most 9 this stays below the 50 that a roll must reach, so the Virus comes up
// only when the look-ahead has added its 10.
constexpr int PARASITE_PERCENT = 40;

/// How willingly the last cell of a type is spent.
struct Thrift {
    int lastCellPercent;
    /// Turns within which the next cell counts as coming soon.
    int soon;
};

constexpr Thrift LEVEL_2_THRIFT{.lastCellPercent = 40, .soon = 1};
constexpr Thrift LEVEL_3_THRIFT{.lastCellPercent = 30, .soon = 2};

int baseChance(const Stock& stock, Thrift thrift, bool desperate)
{
    if (stock.stored != 1)
        return stock.stored > 1 ? FULL_STOCK_PERCENT : 0;
    // A last B-Cell with the next one a turn away gives 40 + 10 = 50, or 80 when desperate.
    return thrift.lastCellPercent + (stock.numNeededForNextTile() <= thrift.soon ? REFILL_SOON_INCREASE : 0) +
           (desperate ? DESPERATION_PERCENT_INCREASE : 0);
}

}  // namespace

AI::AI(AISettings settings, std::vector<Seat> seats, const Position& opening)
    : _settings(settings), _seats(std::move(seats)), _tiles(opening.board.size())
{
    const SquareSet capturePoints = opening.captureZones.activeCapturePoints();
    for (int location = 0; location < opening.board.size(); ++location) {
        const CellState state = opening.board[location].state;
        _gameBoardSize += state != CellState::NeutralWall && state != CellState::Void;
        _tiles[location].activeCapturePoint = capturePoints[location];
    }
}

void AI::copyBoard(const Position& position)
{
    _dice = position.dice;
    noteOwners(position);
    const Situation situation{_settings, _seats, position, _tiles};
    _evaluation = {};
    readStock(position.stocks[situation.seat()], isDesperate(situation));
    assignWeights(situation, _evaluation);
    selectBestMoves(situation.board(), _settings.difficultyLevel, _evaluation, _dice);
    projectBestMoves(situation, _evaluation);
    sortBestMovesByDifferential(_settings.difficultyLevel, _evaluation);
}

std::optional<Move> AI::chooseMove()
{
    return chooseAmongBestMoves(_evaluation, _settings.difficultyLevel, _dice);
}

void AI::noteOwners(const Position& position)
{
    std::array<int, TEAMS.size()> seatOfTeam{};
    // Counts down so that the lowest seat of a team wins, then the seat to move overrides it. With
    // seats 0 and 2 in one team, its squares go to seat 2 on that seat's turn and to seat 0
    // otherwise.
    for (int seat = static_cast<int>(_seats.size()) - 1; seat >= 0; --seat)
        seatOfTeam[static_cast<int>(_seats[seat].team)] = seat;
    seatOfTeam[static_cast<int>(_seats[position.currentPlayerNum].team)] = position.currentPlayerNum;

    for (int location = 0; location < position.board.size(); ++location) {
        if (const Team owner = position.board[location].owner; owner != Team::None)
            _tiles[location].playerOwner = seatOfTeam[static_cast<int>(owner)];
    }
}

void AI::readStock(const Stocks& stocks, bool desperate)
{
    // Types that are not allowed keep the stock of 0 from the fresh evaluation, which makes the
    // ranking and the rolls pass them over.
    const auto allow = [&](CellType type, int chance) {
        _evaluation.stock[type] = stocks[type].stored;
        _evaluation.chance[type] = chance;
    };
    allow(CellType::A, 0);
    if (_settings.allowLevel2)
        allow(CellType::B, baseChance(stocks[CellType::B], LEVEL_2_THRIFT, desperate));
    if (_settings.allowLevel3)
        allow(CellType::C, baseChance(stocks[CellType::C], LEVEL_3_THRIFT, desperate));
    if (_settings.allowParasite && stocks[CellType::Virus].stored > 0)
        allow(CellType::Virus, PARASITE_PERCENT);
}

// The board is nearly full and the seat is behind: saving cells for later no longer pays.
bool AI::isDesperate(const Situation& situation) const
{
    if (_gameBoardSize == 0)
        return false;
    const auto empty = std::ranges::count(situation.board(), CellState::Empty, &Square::state);
    const auto own = std::ranges::count(situation.board(), situation.team(), &Square::owner);
    // The division drops its fraction: of 48 squares, 10 empty ones count as 20 percent and pass.
    // The second test multiplies instead, so 14 own squares pass and 15 do not.
    return empty * 100 / _gameBoardSize <= DESPERATION_SPACES_AVAILABLE_PERCENT &&
           own * 100 <= DESPERATION_OCCUPY_THRESHOLD * _gameBoardSize;
}

}  // namespace zorvanek
