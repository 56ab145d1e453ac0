#pragma once

#include "Engine/Graphics/Texture.h"
#include "Engine/Particles/ParticleSettings.h"
#include "Engine/Random.h"
#include "Engine/Scene/Node.h"

namespace zorvanek {

/// Sends out particles from its origin until it is disposed. It takes no touches and no room.
class ParticleEmitter : public Node {
public:
    ParticleEmitter(ParticleSettings settings, Texture texture);

    std::size_t particleCount() const;

protected:
    void drawContent(DrawList& list, const DrawState& state) const override;

private:
    struct Mote {
        Point position;
        Point velocity;
        double age;
        double life;
        double size;
        double twinkle;
        Color color;
    };

    struct Swarm {
        ParticleLayer layer;
        double owed;  ///< particles due but not yet sent
        std::vector<Mote> motes;
    };

    void advance(Swarm& swarm);
    Mote spawn(const ParticleLayer& layer);

    Texture _texture;
    Random _random;
    std::vector<Swarm> _swarms;
};

}  // namespace zorvanek
