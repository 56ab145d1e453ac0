/*
 * Turns a match's settings and outcome into analytics events. Campaign levels and local games go
 * separate ways: a level reports its difficulty and whether it was won, a local game its settings.
 * The totals of a finished local game are sent separately by `logLocalGameOver`.
 */
#include "Game/Core/MatchAnalytics.h"

#include "Game/Core/PostGame/MatchSummary.h"
#include "Platform/Services/Analytics.h"
#include "Rules/Match.h"

namespace zorvanek {
namespace {

constexpr const char* LOCAL_GAME = "Local Multiplayer Game";

Analytics::Parameters localGameParameters(const MatchConfig& config, const MatchModes& modes)
{
    const auto flag = [](bool value) { return value ? "true" : "false"; };
    // All values go out as text. The timer and the round limit are reported only as on or off, by
    // whether they hold a value, so a 30-second timer sends "true".
    return {{"NumberOfPlayers", std::to_string(config.seats.size())},
            {"MapSize", std::to_string(static_cast<int>(config.layout.size()))},
            {"MapName", config.mapName},
            {"Timer", flag(modes.secondsPerTurn.has_value())},
            {"Lightning", flag(modes.roundLimit.has_value())},
            {"CaptureZone", flag(modes.captureZoneMode)},
            {"Erosion", flag(modes.erosionZoneMode)},
            {"Infection", flag(modes.infection)}};
}

std::string numberOf(Difficulty difficulty)
{
    // Sends the enumerator's number, so reordering Difficulty would change the meaning of the
    // values sent.
    return std::to_string(static_cast<int>(difficulty));
}

const char* suffixOf(Difficulty difficulty)
{
    if (difficulty == Difficulty::Hard)
        return " - Hard";
    // Whatever is neither Hard nor Medium counts as Easy.
    return difficulty == Difficulty::Medium ? " - Medium" : " - Easy";
}

}  // namespace

void startAnalyticsEvents(Analytics& analytics, const MatchConfig& config, const MatchModes& modes)
{
    if (const auto& level = config.campaign)
        analytics.startTimedEvent(level->startEvent, {{"difficulty", numberOf(level->difficulty)}});
    else
        analytics.startTimedEvent(LOCAL_GAME, localGameParameters(config, modes));
}

void endAnalyticsEvents(Analytics& analytics, const MatchConfig& config, const MatchModes& modes,
                        bool success)
{
    if (const auto& level = config.campaign) {
        const char* outcome = success ? "Win" : "Loss";
        analytics.endTimedEvent(level->worldName,
                                {{"difficulty", numberOf(level->difficulty)}, {"Outcome", outcome}});
        // Here the difficulty is part of the event's name, as in a world's name followed by " -
        // Medium", so the outcome is the only parameter.
        analytics.logEvent(level->worldName + suffixOf(level->difficulty), {{"Outcome", outcome}});
    } else {
        // `success` is not sent for a local game, where it says only that the match was finished.
        analytics.endTimedEvent(LOCAL_GAME, localGameParameters(config, modes));
    }
}

void logLocalGameOver(Analytics& analytics, const MatchSummary& summary, const MatchResult& result)
{
    int created = 0;
    int destroyed = 0;
    for (const Score& score : summary.scores) {
        created += score.created.total();
        destroyed += score.totalCellsDestroyed;
    }
    // Needs at least one winner, since `front` on an empty vector is undefined. With several, the
    // first one's share is sent, and the cast drops any fraction: 45.9 becomes 45.
    const int topShare = static_cast<int>(result.shares.at(result.winners.front()));
    analytics.logEvent("Local Game Over", {{"WinningColor", summary.winnerLine()},
                                           {"WinningPercent", std::to_string(topShare)},
                                           {"TotalCellsCreated", std::to_string(created)},
                                           {"TotalCellsDestoyed", std::to_string(destroyed)}});
}

}  // namespace zorvanek
