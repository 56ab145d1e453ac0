#pragma once

#include "Records/Shapes.h"

#include <string>
#include <vector>

namespace zorvanek {

/// How full the divisions of one league are. The id is the league's key.
struct LeagueEntity {
    static constexpr const char* TYPE = records::LEAGUE_ENTITY;

    std::string id;
    std::vector<int> divisionTotals{0};

    /// The first division with room, which is a new one when all are full.
    int nextAvailableDivision() const;
    /// Counts one more player there and returns the division.
    int addToNextAvailableDivision();
    void removeFromDivision(int division);
};

/// One division of one league.
struct LeagueRank {
    std::string league;
    int division = 0;

    bool operator==(const LeagueRank&) const = default;
};

/// What a player is congratulated on.
enum class LeagueNews { None, FirstLeague, Promotion };

/// The key of the league that a rating belongs to.
std::string leagueForScore(int score);

/// "Bronze" for "bronze_2"; empty for an empty key.
std::string getLeagueName(const std::string& league);

}  // namespace zorvanek
