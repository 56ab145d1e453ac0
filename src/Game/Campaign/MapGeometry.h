#pragma once

#include "Engine/Geometry.h"

#include <vector>

/// Where the levels stand on the campaign map, and the lines between them.
namespace zorvanek::campaign_map {

inline constexpr double NODE_SCALE = 0.75;

struct Line {
    Point from;
    Point to;
};

/// On the stage.
Point nodePosition(int level);

/// The lines that join a level to its predecessors, in stage pixels from the centre of its node.
std::vector<Line> connectors(int level);

}  // namespace zorvanek::campaign_map
