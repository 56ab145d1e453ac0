#pragma once

#include "Game/Utils/Widget.h"

#include <string>

namespace zorvanek {

class Quad;

/// The opening banner: a band slides in, grows and shows a title, and then all fades. It takes every touch
/// until it has gone.
class LevelTitle : public Widget {
public:
    /// The banner disposes itself and then calls `removed`.
    LevelTitle(std::string title, Action removed);

private:
    void enter();
    void showTitle();
    void leave();

    std::string _title;
    Action _removed;
    Quad& _band;
    Handle _entering;
};

}  // namespace zorvanek
