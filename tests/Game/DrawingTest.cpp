// The engine's text, textures and renderer, tried with the game's real fonts and pictures.

#include "Engine/Graphics/Bitmap.h"
#include "Engine/Random.h"
#include "Game/GameTest.h"
#include "Game/Utils/Widget.h"

#include <fstream>

namespace zorvanek::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Sets up drawings on a black sheet and reads them back from screenshots. The sheet has to be
// black, as ink() takes every other colour for something drawn.
class DrawingTest : public GameTest {
protected:
    /// An empty black sheet over the running game.
    Widget& sheet()
    {
        launch({.resolution = PHONE}).wait("100%");
        auto& widget = game().game().stage().root().add<Widget>();
        widget.addBackdrop(StageMetrics::stageCenter, 1);
        return widget;
    }

    // A single opaque pixel, so that an image of it scaled by n covers a solid square of n by n.
    static Texture plain(Color color)
    {
        Bitmap bitmap(1, 1);
        bitmap.at(0, 0) = 0xFF000000 | color;
        return Texture(std::move(bitmap));
    }

    /// The box around everything that is not black.
    static Rect ink(const Bitmap& picture)
    {
        // Stays empty until the first coloured pixel and then grows with each further one. The
        // mask leaves alpha out of the comparison, and a black picture gives a default Rect.
        std::optional<Rect> box;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if ((picture.at(x, y) & WHITE) != BLACK)
                    box = box.value_or(Rect(x, y, 1, 1)).united({x, y, 1, 1});
        return box.value_or(Rect());
    }
};

TEST_F(DrawingTest, BatchingByAtlasKeepsTheOrderOfWhatOverlaps)
{
    Widget& canvas = sheet();
    const std::array<Color, 3> colors{0xFF0000, 0x00FF00, 0x0000FF};
    const std::array pages{plain(colors[0]), plain(colors[1]), plain(colors[2])};
    Random random(7);
    // The same squares are painted here one after another, so a later one covers an earlier one.
    // This is the order the renderer must keep although the three textures alternate at random.
    Bitmap expected(200, 200);
    for (int count = 0; count < 300; ++count) {
        const int page = random.below(3);
        // The furthest square starts at 169 and is 30 wide, so it ends at pixel 199, the last one
        // in the bitmap.
        const int left = random.below(170), top = random.below(170), side = 1 + random.below(30);
        canvas.place<Image>({left, top}, pages[page]).setScale(side);
        for (int pixel = 0; pixel < side * side; ++pixel)
            expected.at(left + pixel % side, top + pixel / side) = colors[page];
    }

    const Bitmap picture = game().screenshot();
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            ASSERT_EQ(picture.at(x, y) & WHITE, expected.at(x, y)) << "at " << x << ", " << y;
}

TEST_F(DrawingTest, AlphaAndTintMultiplyDownAndClippingCuts)
{
    auto& group = sheet().place<Node>({100, 100});
    group.setScale(2);
    group.setAlpha(0.5);
    // The clip is in the group's own units: 10 by 20 becomes 20 by 40 at scale 2, and cuts the
    // quad, which would cover 100 by 100.
    group.setClipRect(Rect(0, 0, 10, 20));
    group.add<Quad>(Point(50, 50), 0xFF0000, 0.5);

    const Bitmap picture = game().screenshot();
    EXPECT_EQ(ink(picture), Rect(100, 100, 20, 40));
    // Both alphas apply: 255 * 0.5 * 0.5 is about 64.
    EXPECT_NEAR(redOf(picture.at(110, 110)), 64, 2);
    EXPECT_EQ(greenOf(picture.at(110, 110)), 0);
}

TEST_F(DrawingTest, TextWrapsIsCentredAndIsNeverCutByALowBox)
{
    // The box is only 2 high and just wide enough for a word, so three lines must run over it
    // evenly above and below its centre.
    auto& field = sheet().addText({400, 240}, {150, 2}, "HELLO ПРИВЕТ HELLO", {StageMetrics::BODY_FONT, 40});
    const Rect drawn = ink(game().screenshot());
    EXPECT_EQ(field.lineCount(), 3);
    EXPECT_LE(drawn.width, 150);
    EXPECT_GT(drawn.height, 3 * 40);
    EXPECT_LT((drawn.center() - Point(400, 240)).length(), 3);
}

TEST_F(DrawingTest, HostileNamesStayInTheirBox)
{
    auto& field = sheet().addText({400, 240}, {200, 30}, "", StageMetrics::questrial(30));
    // Nothing but line breaks, bytes that are not valid UTF-8, a word without a place to break,
    // and a null byte, whose string needs its length given or it would end after the first letter.
    const std::string names[]{"",
                              "\n\n",
                              "\xFF\xFE\x80",
                              std::string(50'000, 'W'),
                              std::string(9'000, '\x80'),
                              std::string("a\0b", 3),
                              "日本語のとても長い名前をここに書いておきます"};
    for (const std::string& name : names) {
        field.setText(name);
        // The style is set again for each name because the round before left the field wrapping.
        // Even the line breaks count as one line here.
        field.setStyle(field.style().with(Overflow::OneLine));
        EXPECT_EQ(field.lineCount(), 1);
        EXPECT_LE(field.textBounds().width, 200);
        field.setStyle(field.style().with(Overflow::Wrap));
        EXPECT_LE(field.textBounds().width, 200);
        // Drawing must get through each name too, not only the measuring.
        game().screenshot();
    }
}

TEST_F(DrawingTest, TexturesComeInNameOrderAndMistakesAreNamed)
{
    sheet();
    // The list is looked up by the start of a name, and the exact name comes first.
    EXPECT_EQ(MainStatics::textures("Grid").front().name(), "Grid");
    EXPECT_NEAR(MainStatics::texture("Grid").width(), 44 / 1.35, 1e-9);
    // A single texture needs its full name: the start of an existing one throws, and the message
    // repeats what was asked for.
    EXPECT_THAT([] { MainStatics::texture("Gri"); }, ThrowsMessage<std::runtime_error>(HasSubstr("Gri")));
    EXPECT_THAT([] { MainStatics::textures("Nope_"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("Nope_")));

    const TempDir folder;
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // it is loaded.
    std::ofstream(folder / "Torn.png") << "not a picture";
    AssetManager damaged(folder.path(), 1, AssetManager::Pace::Lockstep);
    EXPECT_THAT([&] { damaged.enqueue("Gone.png"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("Gone.png")));
    // The file exists, so queueing it succeeds; that it is no picture comes out in the frame that
    // runs after loadQueue.
    damaged.enqueue("Torn.png");
    const Owner owner;
    damaged.loadQueue(owner, [](double) {});
    EXPECT_THAT([&] { game().frames(1); }, ThrowsMessage<std::runtime_error>(HasSubstr("Torn.png")));
}

}  // namespace
}  // namespace zorvanek::test
