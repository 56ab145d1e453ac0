/*
 * Draws the erosion zones into a queue, each with its own lifetime, then counts down only the
 * front one and empties its squares when it runs out.
 */
#include "Rules/ErosionZones.h"

#include "Rules/Dice.h"

namespace zorvanek {

ErosionZones::ErosionZones(const MapLayout& layout, std::uint32_t seed)
{
    Dice dice(seed);
    for (std::vector<SquareSet> waiting = layout.groupsOf(MapCode::ErosionCell); !waiting.empty();) {
        const auto next = waiting.begin() + dice.roundedUpTo(static_cast<int>(waiting.size()) - 1);
        // Gives 3 to 6 rounds, with 4 and 5 twice as likely as the ends.
        _zones.push_back({*next, MIN_ROUNDS + dice.roundedUpTo(MAX_ROUNDS - MIN_ROUNDS)});
        waiting.erase(next);
    }
}

SquareSet ErosionZones::endRound(Board& board)
{
    // The empty test must come first, because front() needs a zone.
    if (_zones.empty() || --_zones.front().decayNum > 0)
        return {};
    const SquareSet squares = _zones.front().squares;
    _zones.erase(_zones.begin());
    for (int location = 0; location < board.size(); ++location) {
        if (squares[location])
            board[location] = {};
    }
    return squares;
}

}  // namespace zorvanek
