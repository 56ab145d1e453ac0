#pragma once

#include "Engine/Geometry.h"
#include "Engine/Graphics/Color.h"

#include <string_view>
#include <vector>

namespace zorvanek {

/// One kind of particle. They leave the emitter's origin in all directions. Lengths are in the emitter's
/// units and times in seconds.
struct ParticleLayer {
    /// Each particle draws its own value between the two.
    struct Range {
        double low = 0;
        double high = 0;
    };

    int burst = 0;    ///< how many appear at the start
    double rate = 0;  ///< how many follow every second
    bool additive = false;
    double alpha = 1;
    double drag = 0;    ///< speed falls by the factor e this many times a second
    double growth = 1;  ///< the final size as a multiple of the first
    Point gravity;
    Range life;
    Range radius;  ///< how far from the origin a particle starts
    Range speed;   ///< outwards
    Range swirl;   ///< speed at right angles to that, clockwise
    Range size;
    Range twinkle;  ///< flickers a second
    std::vector<Color> colors;
};

struct ParticleSettings {
    std::vector<ParticleLayer> layers;

    /// Reads <particles> with a <layer> for each kind: its single values are attributes, its ranges
    /// elements such as <life min="1" max="2"/>, beside <gravity x y/> and any number of <color rgb/>.
    /// Throws std::runtime_error for anything else.
    static ParticleSettings parse(std::string_view xml);
};

}  // namespace zorvanek
