#pragma once

#include "Rules/Scoreboard.h"

#include <optional>
#include <string>

namespace zorvanek {

class Match;

/// What the post-game screen shows of a finished match.
struct MatchSummary {
    /// One to four, in turn order.
    std::vector<Seat> seats;
    /// By seat.
    std::vector<Score> scores;
    /// The seat that won; none for a tie.
    std::optional<int> winner;
    /// What the winner is called: a colour, or a nickname.
    std::string winnerName;
    /// The line below the winner's, which names the map.
    std::string header;

    /// What follows the winner's name on the winner line.
    static constexpr std::string_view WON = " has won!";

    std::string winnerLine() const { return winner ? winnerName + std::string(WON) : "Tie!"; }
};

/// The summary of a match on one device, which must have ended.
MatchSummary localSummary(const Match& match, std::string mapName, int minutes);

}  // namespace zorvanek
