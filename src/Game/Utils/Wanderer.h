#pragma once

#include "Engine/Scene/Node.h"

namespace zorvanek {

/// Drifts a node from one random point of an area to the next.
class Wanderer {
public:
    Wanderer(Node& node, const Rect& area) : _node(node), _area(area), _destination(randomPoint()) {}

    /// On whole pixels.
    Point randomPoint() const;
    void pickDestination() { _destination = randomPoint(); }

    /// Moves by `speed` pixels. On arriving it only picks the next destination, and returns false.
    bool step(double speed);

private:
    Node& _node;
    Rect _area;
    Point _destination;
};

}  // namespace zorvanek
