#pragma once

#include "Game/GameRecords/OnlineConstants.h"
#include "Records/Shapes.h"

#include <optional>
#include <string>
#include <vector>

namespace zorvanek {

/// One online game. The board is never stored: clients replay the turn log on the map.
///
/// The turns come from other machines. A loaded record is well formed, but nothing here says that its moves
/// are legal or that its map exists.
struct GameEntity {
    static constexpr const char* TYPE = records::GAME_ENTITY;

    std::string id;
    GameType gameType = GAME_TYPE_2_PLAYER;
    int mapID = 0;
    std::optional<std::string> version;
    int numOfPlayers = 0;
    GameStatus status = GAME_STATUS_WAITING;
    std::optional<std::string> league;
    bool ranked = false;
    bool random = false;
    std::optional<Timestamp> creationDate;
    std::optional<Timestamp> updateDate;
    std::optional<Timestamp> dateSortVal;
    int mode = GAME_MODE_NORMAL;
    int activePlayerIndex = 0;
    /// The result has been booked to the players' records.
    bool ranksCalculated = false;

    // The turn log: each list has currentTurnNumber entries.
    int currentTurnNumber = 0;
    std::vector<int> turnPlayers;
    std::vector<int> turnLocations;
    std::vector<int> turnCellTypes;
    std::vector<bool> turnSurrenders;

    // One entry for each seat taken; seat 0 is the creator's.
    std::vector<std::string> players;
    std::vector<std::string> playerNicknames;
    std::vector<int> colors;
    std::vector<bool> seenEndGame;
    std::vector<bool> surrenders;

    // The players' standing when they sat down. Random joiners add no score; only ranked games have the rest.
    std::vector<double> playerScores;
    std::vector<std::string> playerLeagues;
    std::vector<int> playerRanks;

    /// Logs a turn for the active seat and passes the turn on.
    void takeTurn(int cellType, int location);
    void surrender(int seat);
    /// Gives the next seat to a player.
    void addPlayer(const std::string& playerID, const std::string& nickname);

    /// The mean of playerScores in whole points, or NOT_FOUND.
    int getAverageScore() const;
    /// The player's seat, or NOT_FOUND.
    int seatOf(const std::string& playerID) const;
    /// The first seat that has surrendered, or NOT_FOUND.
    int surrenderedSeat() const;
    bool hasFreeSeat() const { return std::ssize(players) < numOfPlayers; }
    /// Neither complete nor rejected.
    bool isOpen() const { return status == GAME_STATUS_WAITING || status == GAME_STATUS_BEGUN; }
};

}  // namespace zorvanek
