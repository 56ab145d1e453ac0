/*
 * Books finished games into a player's profile: counts, running means, rating and rivals. Ranked
 * results move the rating, while custom results feed the rival lists instead. Both means are
 * weighted by the games played before, so they are updated before the new game is counted.
 */
#include "Game/GameRecords/PlayerEntity.h"

#include "Game/GameRecords/Counter.h"
#include "Records/Shapes.h"

#include <algorithm>
#include <cmath>

namespace zorvanek {
namespace {

/// The most that one game can move a rating; it shrinks when both players are strong.
int eloFactor(int weakerScore)
{
    // Both 2100 and 2400 fall in the middle band, which gives 24.
    if (weakerScore < 2100)
        return 32;
    return weakerScore <= 2400 ? 24 : 16;
}

double rankedGamesOf(const PlayerEntity& player, std::size_t type)
{
    // The cast makes the whole sum run in double, so large counts cannot overflow an int.
    return static_cast<double>(player.wins[type]) + player.losses[type] + player.ties[type];
}

double meanWith(double mean, double count, double value)
{
    // `count` excludes the new value: a mean of 40 over 3 games and a new 60 give 180 / 4 = 45.
    return (mean * count + value) / (count + 1);
}

}  // namespace

void PlayerEntity::calculateScore(GameType type, int opponentScore, double result)
{
    const int own = static_cast<int>(scores[type]);
    const double lead = static_cast<double>(own) - opponentScore;
    const double expected = 1 / (1 + std::pow(10.0, -lead / SCORING_RATING_DISPARITY));
    // Between equals at 1450 a win is expected at 0.5 and adds 16. Against 1850 the expectation is
    // 1/11, so a win adds 29 and a loss takes 2, as the change is cut toward zero.
    addCapped(scores[type], std::trunc(eloFactor(std::min(own, opponentScore)) * (result - expected)));
}

bool PlayerEntity::isReadyForLeague(GameType type) const
{
    return rankedGamesOf(*this, type) >= GAMES_TO_BE_RANKED;
}

int PlayerEntity::getNumberOfGamesUntilLeague(GameType type) const
{
    const double played = rankedGamesOf(*this, type);
    // No games give 3, three give 0, four give NOT_FOUND.
    return played <= GAMES_TO_BE_RANKED ? GAMES_TO_BE_RANKED - static_cast<int>(played) : NOT_FOUND;
}

void PlayerEntity::addRankedResult(const OnlinePlayerRankData& own, int opponentScore)
{
    double played = 0;
    // The ranked mean spans all game types, so their games are summed, and before the result below
    // is counted.
    for (std::size_t type = 0; type < NUMBER_OF_LEAGUES; ++type)
        played += rankedGamesOf(*this, type);
    avgPercentBoardOwnedRanked = meanWith(avgPercentBoardOwnedRanked, played, own.percentBoardOwned);
    addCapped(numCellsCreatedRanked, own.numCellsCreated);
    addCapped(numCellsDestroyedRanked, own.numCellsDestroyed);

    addCapped((own.win ? wins : own.lose ? losses : ties)[GAME_TYPE_2_PLAYER], 1);
    calculateScore(GAME_TYPE_2_PLAYER, opponentScore,
                   own.win    ? SCORING_WIN
                   : own.lose ? SCORING_LOSS
                              : SCORING_TIE);
}

void PlayerEntity::addCustomResult(const OnlinePlayerRankData& own,
                                   const std::vector<OnlinePlayerRankData>& opponents)
{
    avgPercentBoardOwnedCustom =
        meanWith(avgPercentBoardOwnedCustom, customGamesPlayed, own.percentBoardOwned);
    addCapped(customGamesPlayed, 1);
    addCapped(numCellsCreatedCustom, own.numCellsCreated);
    addCapped(numCellsDestroyedCustom, own.numCellsDestroyed);

    addCapped(own.win ? customWins : own.lose ? customLosses : customTies, 1);
    // Only a win against a loser or a loss to a winner counts; a tie touches neither list.
    for (const OnlinePlayerRankData& opponent : opponents) {
        if (own.win && opponent.lose)
            addToDominateeCount(opponent.id, opponent.nickname);
        else if (own.lose && opponent.win)
            addToNemesisCount(opponent.id, opponent.nickname);
    }
}

bool PlayerEntity::addTokenID(std::string token)
{
    // Stripped before the search, so that "<ab cd>" and "abcd" count as one token.
    std::erase_if(token, [](char letter) { return letter == ' ' || letter == '<' || letter == '>'; });
    if (std::ranges::find(APNSTokenIDs, token) != APNSTokenIDs.end())
        return false;
    APNSTokenIDs.push_back(std::move(token));
    const auto kept = records::newestDeviceTokens(APNSTokenIDs);
    // The new vector is complete before it replaces the list from which `kept` was made.
    APNSTokenIDs = std::vector<std::string>(kept.begin(), kept.end());
    return true;
}

}  // namespace zorvanek
