/*
 * Keeps the turn log, the seats and the status of one online game in step. Players are seated
 * first, turns then pass from seat to seat, and a surrender ends the game.
 */
#include "Game/GameRecords/GameEntity.h"

#include <algorithm>

namespace zorvanek {

void GameEntity::takeTurn(int cellType, int location)
{
    // The four lists and the counter must grow together, as one index reads them all.
    turnPlayers.push_back(activePlayerIndex);
    turnCellTypes.push_back(cellType);
    turnLocations.push_back(location);
    turnSurrenders.push_back(false);
    ++currentTurnNumber;
    if (++activePlayerIndex < numOfPlayers)
        return;
    // The last seat has moved, so the round is over and seat 0 is next.
    activePlayerIndex = 0;
    if (status == GAME_STATUS_WAITING)
        status = GAME_STATUS_BEGUN;
}

void GameEntity::surrender(int seat)
{
    // An invalid seat throws here, before the status changes. No turn is logged.
    surrenders.at(seat) = true;
    status = GAME_STATUS_COMPLETE;
}

void GameEntity::addPlayer(const std::string& playerID, const std::string& nickname)
{
    // Must precede the push below: the colour is the new seat's number.
    colors.push_back(static_cast<int>(players.size()));
    players.push_back(playerID);
    playerNicknames.push_back(nickname);
    seenEndGame.push_back(false);
    surrenders.push_back(false);
    if (!hasFreeSeat())
        status = GAME_STATUS_BEGUN;
}

int GameEntity::getAverageScore() const
{
    if (playerScores.empty())
        return NOT_FOUND;
    long long sum = 0;
    // Each score loses its fraction first: 1450.9 and 1501.2 give 2951 / 2 = 1475.
    for (const double score : playerScores)
        sum += static_cast<long long>(score);
    return static_cast<int>(sum / std::ssize(playerScores));
}

int GameEntity::seatOf(const std::string& playerID) const
{
    // Counting back from the end makes "no such player" come out as NOT_FOUND.
    const auto last = std::find(players.rbegin(), players.rend(), playerID);
    // A player in seat 1 of two gives 2 - 1 = 1. For a player listed twice, the later seat is
    // returned.
    return static_cast<int>(players.rend() - last) + NOT_FOUND;
}

int GameEntity::surrenderedSeat() const
{
    const auto first = std::find(surrenders.begin(), surrenders.end(), true);
    return first == surrenders.end() ? NOT_FOUND : static_cast<int>(first - surrenders.begin());
}

}  // namespace zorvanek
