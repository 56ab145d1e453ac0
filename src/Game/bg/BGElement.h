#pragma once

#include "Game/Utils/Wanderer.h"
#include "Game/Utils/Widget.h"

namespace zorvanek {

/// A speck or a soft circle that fades in somewhere, drifts, fades out and comes back elsewhere.
class BGElement : public Widget {
public:
    enum class Kind { Particle, LightCircle, DarkCircle };

    explicit BGElement(Kind kind);

private:
    /// In units of two seconds.
    struct Lifespan {
        int shortest = 10;
        int spread = 10;
    };

    void beginLife(const Lifespan& lifespan);
    void update();

    Wanderer _drift{*this, Rect({}, stageSize())};
    Lifespan _laterLives;
    int _lifeInFrames = 0;
    int _age = 0;  ///< since the last fade-out began
    double _speed = 0;
    double _targetAlpha = 0;
    bool _fadingOut = false;
};

}  // namespace zorvanek
