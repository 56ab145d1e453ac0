#pragma once

#include "Engine/Scene/Node.h"

#include <string>

namespace zorvanek::drive {

/// A text or a picture that a player can see.
struct Sighting {
    Node* node;
    std::string_view name;  ///< the text, or the texture's name
    bool isText;
    Rect box;      ///< in stage pixels, less what is clipped away
    double alpha;  ///< its ancestors' included
    bool fading;   ///< on a screen that is coming or going
};

/// Everything that shows on the stage, the topmost last.
std::vector<Sighting> sightings();

/// A point at which a touch would reach what was seen, or the button that it is on.
std::optional<Point> reachablePoint(const Sighting& sighting);

/// The topmost node of a type below `root`, seen or not.
template <class T>
T* findNode(Node& root)
{
    for (auto child = root.children().rbegin(); child != root.children().rend(); ++child)
        if (T* found = findNode<T>(**child))
            return found;
    return dynamic_cast<T*>(&root);
}

}  // namespace zorvanek::drive
