#include "Engine/Graphics/DrawList.h"

#include <gtest/gtest.h>

namespace zorvanek {
namespace {

constexpr int BATCHES = 8;
constexpr int MANY_QUADS = 1000;

/// A frame of one batch for each clip, all of one quad but the busy one.
void drawFrame(DrawList& list, int busyBatch)
{
    list.reset({800, 480}, BLACK);
    for (int batch = 0; batch < BATCHES; ++batch) {
        const DrawState state{.clip = Rect(batch * 100, 0, 100, 100)};
        for (int quad = 0; quad < (batch == busyBatch ? MANY_QUADS : 1); ++quad)
            list.addQuad(state, Rect(batch * 100, 0, 10, 10));
    }
}

// Screens that are busy in different places, one after another, used to leave room for all of them.
TEST(DrawList, KeepsRoomOnlyForTheLatestFrames)
{
    DrawList list;
    drawFrame(list, 0);
    drawFrame(list, 0);
    const std::size_t oneBusyFrame = list.reservedBytes();

    for (int round = 0; round < 3; ++round)
        for (int busy = 0; busy < BATCHES; ++busy) {
            drawFrame(list, busy);
            ASSERT_EQ(list.batches().size(), BATCHES);
            EXPECT_EQ(list.batches()[busy].vertices.size(), 4 * MANY_QUADS);
            EXPECT_EQ(list.batches()[(busy + 1) % BATCHES].vertices.size(), 4);
        }
    EXPECT_LT(list.reservedBytes(), 3 * oneBusyFrame);
}

}  // namespace
}  // namespace zorvanek
