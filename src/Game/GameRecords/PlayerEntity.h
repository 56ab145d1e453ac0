#pragma once

#include "Game/GameRecords/LeagueEntity.h"
#include "Game/GameRecords/OnlineConstants.h"
#include "Game/GameRecords/OnlinePlayerRankData.h"
#include "Game/GameRecords/Rivals.h"
#include "Records/Shapes.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace zorvanek {

/// A player's online profile, stored under the online id. Opponents' clients write to it too.
struct PlayerEntity {
    static constexpr const char* TYPE = records::PLAYER_ENTITY;

    /// One entry for each GameType.
    template <class Value>
    using PerType = std::array<Value, NUMBER_OF_LEAGUES>;
    static constexpr PerType<int> UNRANKED{NOT_FOUND, NOT_FOUND, NOT_FOUND};

    std::string id;
    std::string nickname;
    std::vector<std::string> APNSTokenIDs;

    /// The place in the division, from 0; and the place before the last re-ranking.
    PerType<int> ranks = UNRANKED;
    PerType<int> lastRanks = UNRANKED;
    PerType<int> wins{};
    PerType<int> losses{};
    PerType<int> ties{};
    PerType<double> scores{INITIAL_SCORE, INITIAL_SCORE, INITIAL_SCORE};
    /// The rating by which the division was last ranked.
    int sortScore = 0;
    std::string league2Player;
    int division2Player = records::NO_DIVISION;
    std::string league3Player;
    int division3Player = records::NO_DIVISION;
    std::string league4Player;
    int division4Player = records::NO_DIVISION;

    /// How many ranked games may be open at once.
    int rankedGames = INITIAL_MAX_RANKED_GAMES;
    int numCellsCreatedRanked = 0;
    int numCellsDestroyedRanked = 0;
    double avgPercentBoardOwnedRanked = 0;

    /// How many custom games may be open at once.
    int customGames = INITIAL_MAX_CUSTOM_GAMES;
    int customGamesPlayed = 0;
    int numCellsCreatedCustom = 0;
    int numCellsDestroyedCustom = 0;
    double avgPercentBoardOwnedCustom = 0;
    int customWins = 0;
    int customLosses = 0;
    int customTies = 0;
    /// Those who have beaten this player, and those whom this player has beaten.
    Rivals nemeses;
    Rivals dominatees;

    /// The two-player rating and division: the only ones in use.
    int rating() const { return static_cast<int>(scores[GAME_TYPE_2_PLAYER]); }
    LeagueRank division() const { return {league2Player, division2Player}; }
    bool hasDivision() const { return !league2Player.empty() && division2Player != records::NO_DIVISION; }
    /// The limits of open games. Nothing lowers them, so a lower one, which only another player can have
    /// written, counts as the first.
    int customGameLimit() const { return std::max(customGames, INITIAL_MAX_CUSTOM_GAMES); }
    int rankedGameLimit() const { return std::max(rankedGames, INITIAL_MAX_RANKED_GAMES); }

    /// Moves the rating by the Elo rule; `result` is SCORING_WIN, SCORING_TIE or SCORING_LOSS.
    void calculateScore(GameType type, int opponentScore, double result);
    bool isReadyForLeague(GameType type) const;
    /// The placement games still to play; NOT_FOUND once more than enough have been played.
    int getNumberOfGamesUntilLeague(GameType type) const;

    /// Adds a finished two-player ranked game to the statistics and the rating.
    void addRankedResult(const OnlinePlayerRankData& own, int opponentScore);
    /// Adds a finished custom game to the statistics and the rivals.
    void addCustomResult(const OnlinePlayerRankData& own, const std::vector<OnlinePlayerRankData>& opponents);

    void addToNemesisCount(const std::string& playerID, const std::string& name)
    {
        nemeses.add(playerID, name);
    }
    std::string getNemesisID() const { return nemeses.top(NEMESIS_COUNT).id; }
    std::string getNemesisNickname() const { return nemeses.top(NEMESIS_COUNT).nickname; }
    int getNemesisWins() const { return dominatees.countOf(getNemesisID()); }
    int getNemesisLosses() const { return nemeses.top(NEMESIS_COUNT).count; }

    void addToDominateeCount(const std::string& playerID, const std::string& name)
    {
        dominatees.add(playerID, name);
    }
    std::string getDominateeID() const { return dominatees.top(DOMINATEE_COUNT).id; }
    std::string getDominateeNickname() const { return dominatees.top(DOMINATEE_COUNT).nickname; }
    int getDominateeWins() const { return dominatees.top(DOMINATEE_COUNT).count; }
    int getDominateeLosses() const { return nemeses.countOf(getDominateeID()); }

    /// Lists a device's push token, without spaces and angle brackets, and keeps the newest that a record
    /// may list (records::newestDeviceTokens). False if it was there already.
    bool addTokenID(std::string token);
};

}  // namespace zorvanek
