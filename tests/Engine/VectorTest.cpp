/*
 * Checks a Drawing by single pixels of its rasterized form, and a Shape by its bounds and the
 * vertices that a Stage puts in a DrawList.
 */
#include "Engine/Graphics/Bitmap.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Vector/Shape.h"

#include <gtest/gtest.h>

namespace zorvanek {
namespace {

TEST(Drawing, PaintsFillsAndLinesInOrder)
{
    Drawing drawing;
    drawing.fill(Path::circle({}, 50), 0x0000FF, 0.2);
    drawing.fill(Path().lineTo({50, 0}).curveTo({50, -50}, {0, -50}).close(), 0xFF0000);
    drawing.stroke(Path::circle({}, 50), 4, 0x00FF00);
    // A stroke of width 0 neither widens the bounds, which end at 50 + 4 / 2 = 52, nor paints:
    // (35, 35) lies on it and stays green.
    drawing.stroke(Path().lineTo({900, 900}), 0, WHITE);
    ASSERT_EQ(drawing.bounds(), Rect(-52, -52, 104, 104));

    const Bitmap bitmap = drawing.rasterize(drawing.bounds(), 2);
    ASSERT_EQ(bitmap.width(), 208);
    const auto at = [&](int x, int y) { return bitmap.at((x + 52) * 2, (y + 52) * 2); };
    EXPECT_EQ(at(30, -30), 0xFFFF0000);
    // Colours are premultiplied: 0.2 * 255 = 51 = 0x33, in alpha and blue alike.
    EXPECT_EQ(at(-30, 30), 0x33000033);
    EXPECT_EQ(at(35, 35), 0xFF00FF00);
    EXPECT_EQ(at(45, -45), 0);
}

TEST(Shape, ShowsItsLatestDrawingAroundItsOrigin)
{
    Stage stage({800, 480}, BLACK);
    auto& shape = stage.root().add<Shape>();
    shape.setPosition({100, 100});
    DrawList list;
    stage.draw(list);
    EXPECT_TRUE(list.batches().empty());

    // The second disc must replace the first, so one batch remains.
    for (const int radius : {10, 30}) {
        Drawing disc;
        disc.fill(Path::circle({}, radius), WHITE);
        shape.setDrawing(disc);
        stage.draw(list);
        ASSERT_EQ(list.batches().size(), 1);
        EXPECT_EQ(shape.bounds().center(), Point(100, 100));
        EXPECT_EQ(list.batches()[0].vertices[0].x, 100 - radius - 1);
    }
}

}  // namespace
}  // namespace zorvanek
