/*
 * Runs a ParticleEmitter on a Stage frame by frame and checks its particle count, the vertices it
 * draws and the settings it refuses. Fixed life, speed and size in the settings make the expected
 * numbers exact enough to work out by hand.
 */
#include "Engine/Graphics/Bitmap.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Particles/ParticleEmitter.h"
#include "Engine/Scene/Stage.h"

#include <gtest/gtest.h>

namespace zorvanek {
namespace {

TEST(Particles, ABurstFliesOutAndASteadyStreamRemains)
{
    Stage stage({800, 480}, BLACK);
    auto& emitter = stage.root().add<ParticleEmitter>(ParticleSettings::parse(R"(
        <particles><layer burst="50" rate="15" additive="true">
            <life min="2" max="2"/> <speed min="100" max="100"/> <size min="2" max="2"/> <color rgb="0xFF0000"/>
        </layer></particles>)"),
                                                      Texture(Bitmap(8, 8)));
    emitter.setPosition({400, 240});
    for (int frame = 0; frame < FRAMES_PER_SECOND; ++frame)
        stage.step();
    // After one second nothing has reached its life of 2 seconds: 50 from the burst and 15 from
    // the stream.
    EXPECT_EQ(emitter.particleCount(), 65);

    DrawList list;
    stage.draw(list);
    ASSERT_EQ(list.batches().size(), 1);
    const DrawList::Vertex oldest = list.batches()[0].vertices.front();
    // One second at speed 100. The tolerance covers the vertex being a corner of the particle, not
    // its centre.
    EXPECT_NEAR((Point(oldest.x, oldest.y) - emitter.position()).length(), 100, 2);
    EXPECT_GT(oldest.red, 0);
    // With premultiplied colours, an alpha of 0 beside a red above 0 adds light without covering
    // what is behind.
    EXPECT_EQ(oldest.green + oldest.alpha, 0);
    EXPECT_EQ(stage.root().hitTest({400, 240}), nullptr);

    for (int frame = 0; frame < 20 * FRAMES_PER_SECOND; ++frame)
        stage.step();
    // The burst is long gone; 15 a second living for 2 seconds keep about 30 alive.
    EXPECT_NEAR(emitter.particleCount(), 30, 1);
}

TEST(Particles, DamagedSettingsAreRefused)
{
    for (const char* xml : {"", "<particles>", "<particles/>", "<particles><layer rate='1'/></particles>"})
        EXPECT_THROW(ParticleSettings::parse(xml), std::runtime_error) << xml;
}

}  // namespace
}  // namespace zorvanek
