/*
 * Condenses a finished match into the plain values that the post-game screen shows.
 */
#include "Game/Core/PostGame/MatchSummary.h"

#include "Rules/Match.h"

#include <fmt/core.h>

namespace zorvanek {

// The joined lines get no space between them: "North\nof\nBay" becomes "NorthBay".
MatchSummary localSummary(const Match& match, std::string mapName, int minutes)
{
    // Of a name in several lines, the first and the last are joined.
    if (const std::size_t firstBreak = mapName.find('\n'); firstBreak != std::string::npos)
        mapName.erase(firstBreak, mapName.rfind('\n') + 1 - firstBreak);

    MatchSummary summary{.seats = match.seats(),
                         .scores = match.scores(),
                         .header = fmt::format("{} : {} Minutes", mapName, minutes)};
    // Without a result, or with several winners, `winner` stays empty and winnerLine() says
    // "Tie!".
    if (const std::optional<MatchResult>& result = match.result(); result && result->winners.size() == 1) {
        const int winner = result->winners.front();
        summary.winner = winner;
        summary.winnerName = teamName(match.seats().at(winner).team);
    }
    return summary;
}

}  // namespace zorvanek
