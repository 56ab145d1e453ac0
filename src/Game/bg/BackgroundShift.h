#pragma once

#include "Engine/Display/Quad.h"

namespace zorvanek {

/// One layer of dark blue: it fades in, stays a while, asks for its successor, and fades away over it.
class BackgroundShift : public Quad {
public:
    BackgroundShift(Point size, Action addSuccessor);
};

}  // namespace zorvanek
