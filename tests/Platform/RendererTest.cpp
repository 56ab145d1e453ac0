/*
 * Compares two routes to the same picture: full-stage layers that the draw list folds into its
 * background color, and the same layers left as batches for the renderer to blend. The fixture's
 * one list serves both routes, so each drawing begins by resetting it to the stage's size and
 * color. One test compares the captured pixels of many stacks, and the other looks at the list
 * alone to see which quads are folded.
 */
#include "Engine/Random.h"
#include "Platform/Window.h"

#include <gtest/gtest.h>

namespace zorvanek {
namespace {

constexpr Point STAGE{16, 8};
constexpr Color STAGE_COLOR = 0x060722;

struct Layer {
    Color color;
    double alpha;
    bool additive;
};

class RendererTest : public testing::Test {
protected:
    /// The layers over the whole stage, then a small square on top. Unless `folded`, a speck that shows
    /// nothing comes first and makes the renderer blend the layers itself.
    Bitmap draw(const std::vector<Layer>& layers, bool folded)
    {
        _list.reset(STAGE, STAGE_COLOR);
        const Rect stage(Point(), STAGE);
        if (!folded)
            _list.addQuad({.clip = stage, .alpha = 0}, Rect(0, 0, 1, 1));
        for (const Layer& layer : layers)
            _list.addQuad(
                {.clip = stage, .tint = layer.color, .alpha = layer.alpha, .additive = layer.additive},
                stage);
        // Proves that the two drawings take different routes; without it, the comparison could
        // pass by blending the same way twice.
        EXPECT_EQ(_list.batches().empty(), folded);
        _list.addQuad({.clip = stage, .tint = 0xFF8000, .alpha = 0.5}, Rect(4, 2, 4, 4));
        return _window.renderer().capture(_list);
    }

    Display _display{Display::Kind::Offscreen};
    Window _window{_display, "Renderer test", STAGE, Window::Mode::Hidden};
    DrawList _list;
};

TEST_F(RendererTest, PlainLayersBeneathEverythingLookAsIfRasterised)
{
    // The fixed seed repeats the same stacks on every run, so the stack number in a failure leads
    // back to its layers.
    Random random(3);
    for (int stack = 0; stack < 60; ++stack) {
        std::vector<Layer> layers;
        for (int count = 1 + random.below(3); count > 0; --count)
            layers.push_back(
                {static_cast<Color>(random.below(0x1000000)), random.between(0, 1), random.below(5) == 0});
        // Additive grey over nearly opaque white must saturate: about 254.7 + 128 in each channel
        // is well past 255.
        if (stack == 0)
            layers = {{0x000033, 1, false}, {0xFFFFFF, 0.999, false}, {0x808080, 1, true}};
        const Bitmap folded = draw(layers, true);
        const Bitmap rasterised = draw(layers, false);
        for (int y = 0; y < folded.height(); ++y)
            for (int x = 0; x < folded.width(); ++x)
                ASSERT_EQ(folded.at(x, y), rasterised.at(x, y))
                    << "stack " << stack << " at " << x << ", " << y;
    }
}

TEST_F(RendererTest, OnlyPlainUprightLayersOverTheWholeStageAreBlendedBeforehand)
{
    const Rect stage(Point(), STAGE);
    // A pure rotation, since 0.8² + 0.6² = 1.
    Transform turned;
    turned.a = turned.d = 0.8;
    turned.b = 0.6;
    turned.c = -0.6;
    // Each misses one condition: the first leaves column 0 bare, the second is clipped to half the
    // stage, and the third covers the stage but is turned.
    const std::vector<std::pair<DrawState, Rect>> kept{
        {{.clip = stage}, Rect(1, 0, STAGE.x, STAGE.y)},
        {{.clip = Rect(0, 0, 8, 8)}, stage},
        {{.transform = turned, .clip = stage}, Rect(-40, -40, 80, 80)},
    };
    for (const auto& [state, area] : kept) {
        _list.reset(STAGE, STAGE_COLOR);
        _list.addQuad(state, area);
        EXPECT_EQ(_list.batches().size(), 1);
        EXPECT_EQ(_list.background(), STAGE_COLOR);
    }

    _list.reset(STAGE, STAGE_COLOR);
    // Reaching past the stage on every side still counts as covering it.
    _list.addQuad({.clip = stage}, Rect(-5, -5, 30, 30));
    EXPECT_TRUE(_list.batches().empty());
    EXPECT_EQ(_list.background(), WHITE);
    EXPECT_EQ(_list.stageColor(), STAGE_COLOR);
}

}  // namespace
}  // namespace zorvanek
