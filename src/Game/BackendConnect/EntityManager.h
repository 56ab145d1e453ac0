#pragma once

#include "Engine/Owner.h"
#include "Game/BackendConnect/OnlineListeners.h"
#include "Game/BackendConnect/OnlineSetup.h"
#include "Game/GameRecords/GameEntity.h"
#include "Game/GameRecords/LinkRecords.h"
#include "Game/GameRecords/OnlinePlayerRankData.h"
#include "Game/GameRecords/PlayerEntity.h"

#include <memory>
#include <string>
#include <vector>

namespace zorvanek {

struct BackendPlayer;

/// The online service of one login: all that the online hub and the online match know of the backend.
///
/// No call waits for the network. Changes show at once in the records held here and reach the store in the
/// order asked for; whatever is loaded afterwards includes them. Each change is applied to the record as it
/// is then stored, so it never undoes another player's, and it is dropped if it no longer makes sense.
///
/// References and pointers to records last until the next frame or the next non-const call: copy what you
/// keep.
class EntityManager {
public:
    explicit EntityManager(OnlineSetup setup);
    EntityManager(const EntityManager&) = delete;
    EntityManager& operator=(const EntityManager&) = delete;
    ~EntityManager();

    /// Runs the waits. Call once a frame.
    void update();

    /// The screen is listened to until its owner goes, or another is attached.
    void attachHub(HubListener& hub, const Owner& owner);
    /// Likewise. Attach a match as it opens: its board is taken to hold the current game's turns.
    void attachMatch(MatchListener& match, const Owner& owner);

    // ---- The player

    const OnlineIdentity& identity() const;
    /// After a successful login: loads the player's record, or creates it.
    void setCurrentPlayer();
    /// Null until setCurrentPlayer().
    const BackendPlayer* currentPlayer() const;
    /// Null until it has been loaded, which is before any gathering ends.
    const PlayerEntity* currentPlayerEntity() const;
    void refreshPlayerEntity();
    /// Repeats the login.
    void refreshPlayer();
    /// Stores the nickname, which is all of the record that nobody else writes.
    void saveCurrentPlayer();

    /// The friends, whose hasZorvanek flags fill in as the service answers.
    const std::vector<PlayerRecord>& players() const;
    void reloadPlayerFriends(std::vector<PlayerRecord> friends);

    /// Loads the push relays' addresses, once the player is signed in.
    void setPushNotificationServerAddress();
    /// Lists this device's push token in the player's record, once both are known.
    void setPlayerAPNSTokenID();

    // ---- Games and invitations

    /// Empties games() and gathers it and the invitations anew, reporting to the attached hub. It waits for
    /// the player's record, and answers to an earlier gathering are ignored.
    void gatherGamesFromPlayerID();
    /// By status as gathered; games started or joined since then follow.
    const std::vector<GameEntity>& games() const;
    /// Newest first. invitedGames() has the game of each, in the same order.
    const std::vector<InviteEntity>& invites() const;
    const std::vector<GameEntity>& invitedGames() const;
    const GameEntity* findInvitedGameFromID(const std::string& gameID) const;

    /// Of the listed custom games, random ones included.
    int getTotalNumberIncompleteGames() const;
    int getTotalNumberIncompleteRankedGames() const;
    bool isItMyTurn(const std::string& gameID) const;
    bool amIFirstPlayer(const std::string& gameID) const;
    /// Looks among the invited games too. True for a game that is in neither list.
    bool hasPlayerTakenATurn(const std::string& gameID) const;
    bool haveAllPlayersJoinedGame(const std::string& gameID) const;

    /// Accepts an invitation. The hub hears launchGameInOnlinePlay() or inviteNoLongerExists().
    void pushInviteGameToActiveList(const std::string& gameID);
    /// A gathering may start straight afterwards: it will not find the invitation.
    void rejectInvite(const std::string& gameID);
    /// Takes a game off the list for good. The hub hears returnToOnlineGamesList().
    void removeGame(const std::string& gameID);
    /// Forfeits a listed game, unless it has ended.
    void surrenderGameByID(const std::string& gameID);

    // ---- New games. All need the player's record.

    /// Creates a game with the player in seat 0 and makes it the current game. Only a game that is neither
    /// ranked nor random sends invitations.
    void addGame(int numOfPlayers, const std::vector<std::string>& invitedIDs, int mapID, bool ranked,
                 bool random);

    /// Look for a waiting game and take its seat. Every search ends, by clearing its seeking flag; if the
    /// found flag is set then, the joined game is the current game.
    void findRandomGames();
    void findRankedGames();
    bool seekingRandomGame() const;
    bool seekingRankedGame() const;
    bool foundRandomGameToJoin() const;
    bool foundRankedGameToJoin() const;

    // ---- The current game

    /// Makes a listed game the current one; does nothing for any other id.
    void setCurrentGameIndex(const std::string& gameID);
    /// Its place in games(), or NOT_FOUND.
    int currentGameIndex() const;
    /// A blank record, without an id or players, when no game is current.
    const GameEntity& currentGame() const;

    int getCurrentMap() const { return currentGame().mapID; }
    GameStatus getcurrentGameStatus() const { return currentGame().status; }
    bool isCurrentGameRanked() const { return currentGame().ranked; }
    bool haveAllPlayersJoinedCurrentGame() const { return !currentGame().hasFreeSeat(); }
    int whatIsMyPlayerIndexForCurrentGame() const { return currentGame().seatOf(identity().id); }
    const std::vector<std::string>& getPlayerArrayFromCurrentGame() const { return currentGame().players; }
    const std::vector<std::string>& getCurrentGamePlayerNicknames() const
    {
        return currentGame().playerNicknames;
    }
    const std::vector<int>& getTurnLocationsForCurrentGame() const { return currentGame().turnLocations; }
    const std::vector<int>& getTurnCellTypesForCurrentGame() const { return currentGame().turnCellTypes; }
    /// The last `count` turns, oldest first.
    std::vector<int> getSubsetOfTurnLocationsForCurrentGame(int count) const;
    std::vector<int> getSubsetOfTurnCellTypesForCurrentGame(int count) const;
    int whoSurrenderedGameIndex() const { return currentGame().surrenderedSeat(); }
    /// The online id, or an empty text.
    std::string whoSurrenderedGame() const;

    // ---- The attached match

    /// Stores the player's move, provided that the stored game is still open, has as many turns as the board
    /// had, and waits for this player. Otherwise the match hears otherPlayerSurrendered() or
    /// addInternetConnectivityError(). The next player gets a push message unless `gameOver` is set.
    void takeTurnForCurrentGame(int cellType, int location, bool gameOver);
    /// A move is on its way to the store.
    bool takingTurn() const;

    /// The poll on the opponent's turn: updateTurns(), refreshPlayerText(), then any new surrender.
    void updateCurrentGameForTurns();
    /// The poll on the player's own turn: refreshPlayerText(), any new surrender, then pollEnded().
    void updateCurrentGameNotForTurns();
    void surrenderCurrentGame();

    /// Books the result, one entry a seat, exactly once among all clients however often it is called. It
    /// starts on the next frame on which no move is on its way, so the last move may be submitted just after
    /// this call. Nothing is booked if that move is not stored, or the store knows of another ending.
    void endGame(std::vector<OnlinePlayerRankData> results);
    /// From endGame() until the store has said who books the game.
    bool bookingPending() const;
    /// From then on, in the client that books a ranked game, until ratings and leagues are stored. While the
    /// service is out of reach it is false, and the work goes on when the service is back.
    bool calculatingRanks() const;

    // ---- Leagues

    /// Empties currentLadder() and loads the player's division into it. Does nothing without a division.
    void generateCurrentLadder();
    /// Highest rating first.
    const std::vector<PlayerEntity>& currentLadder() const;
    /// Whether the player's league is news on this device; it is news only once.
    LeagueNews checkForLeague();
    /// The league and the rank as checkForLeague() last saw them change.
    std::string currentLeague2Player() const;
    int currentRank2Player() const;

private:
    struct Components;
    std::unique_ptr<Components> _parts;
};

}  // namespace zorvanek
