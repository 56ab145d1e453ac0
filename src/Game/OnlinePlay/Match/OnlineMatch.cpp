/*
 * Replays a stored two-seat game and carries it on turn by turn. The number of turns played is
 * also the index of the next stored one, so nextStoredMove and playTurn, called in alternation,
 * catch up with the service. A surrender is kept beside the rules' own result and overrides it.
 */
#include "Game/OnlinePlay/Match/OnlineMatch.h"

namespace zorvanek {

OnlineMatch::OnlineMatch(const MapLayout& layout, const GameEntity& game)
    : _match({.layout = layout,
              .seats = {{Team::Green}, {Team::Red}},
              .stocks = std::vector(SEATS, Stocks(ONLINE_VIRUS_TURNS))})
{
    while (turnsBehind(game) > 0)
        playTurn(nextStoredMove(game));
    if (const int seat = game.surrenderedSeat(); seat != NOT_FOUND)
        surrender(seat);
}

int OnlineMatch::turnsBehind(const GameEntity& game) const
{
    // With 7 turns stored and 5 played this is 2. With the player's sixth turn played but only 5
    // stored, it is 0, not -1.
    return over() ? 0 : std::max(0, game.currentTurnNumber - turnCount());
}

// Call only while turnsBehind is above 0; at() throws past the end. An illegal stored move comes
// back empty, which playTurn takes as a skipped turn.
std::optional<Move> OnlineMatch::nextStoredMove(const GameEntity& game) const
{
    const Move move{static_cast<CellType>(game.turnCellTypes.at(turnCount())),
                    game.turnLocations.at(turnCount())};
    return _match.isLegal(move) ? std::optional(move) : std::nullopt;
}

TurnReport OnlineMatch::playTurn(std::optional<Move> move)
{
    if (!move)
        return _match.skipTurn();
    const int mover = _match.currentPlayerNum();
    const int ownedBefore = ownedCells();
    TurnReport report = _match.playTurn(*move);
    // The drop in both seats' cells together: 20 before and 17 after credits the mover with 3.
    if (move->type == CellType::Virus)
        _cellsDestroyed.at(mover) += ownedBefore - ownedCells();
    return report;
}

void OnlineMatch::surrender(int seat)
{
    _surrenderedSeat = seat;
    _match.forfeit();
}

// Empty for a tie but also for an unfinished match, so results() would record a tie if called too
// early.
std::optional<int> OnlineMatch::winner() const
{
    if (_surrenderedSeat)
        return (*_surrenderedSeat + 1) % SEATS;
    const std::optional<MatchResult>& result = _match.result();
    return result && result->winners.size() == 1 ? std::optional(result->winners.front()) : std::nullopt;
}

bool OnlineMatch::domination() const
{
    const std::optional<MatchResult>& result = _match.result();
    return !_surrenderedSeat && result && result->domination;
}

std::vector<OnlinePlayerRankData> OnlineMatch::results(const GameEntity& game) const
{
    const std::optional<int> won = winner();
    std::vector<OnlinePlayerRankData> records;
    for (int seat = 0; seat < SEATS && seat < std::ssize(game.players); ++seat) {
        const Score& score = _match.scores()[seat];
        records.push_back({.id = game.players[seat],
                           .nickname = game.playerNicknames[seat],
                           .numCellsCreated = score.created.total(),
                           .numCellsDestroyed = _cellsDestroyed[seat],
                           .percentBoardOwned = score.playerPercent,
                           .win = won == seat,
                           .lose = won && won != seat,
                           .tie = !won});
    }
    return records;
}

int OnlineMatch::ownedCells() const
{
    int owned = 0;
    for (const Score& score : _match.scores())
        owned += score.owned.total();
    return owned;
}

}  // namespace zorvanek
