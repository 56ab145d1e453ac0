#include "Engine/Text/Font.h"

#include "Engine/Graphics/Bitmap.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

extern "C" const char testFontBegin[], testFontEnd[], testFallbackFontBegin[], testFallbackFontEnd[];

namespace zorvanek {
namespace {

constexpr int SIZE = 24;
constexpr int BASELINE = 30;
constexpr int WIDTH = 400;
constexpr int HEIGHT = 40;
/// Unassigned, so in neither font: what a lacking letter looked like before there was a fallback.
constexpr std::string_view MISSING = "\u0378";

const Font& testFont()
{
    Font::add("Test", {testFontBegin, testFontEnd});
    return Font::named("Test");
}

struct FontTest : testing::Test {
    std::vector<std::uint32_t> drawn(std::string_view line) const
    {
        Bitmap target(WIDTH, HEIGHT);
        font.draw(line, SIZE, 0, BASELINE, target);
        return {target.data(), target.data() + WIDTH * HEIGHT};
    }

    /// The columns [left, right) of a drawing.
    static std::vector<std::uint32_t> columns(const std::vector<std::uint32_t>& pixels, int left, int right)
    {
        std::vector<std::uint32_t> part;
        for (int y = 0; y < HEIGHT; ++y)
            part.insert(part.end(), pixels.begin() + y * WIDTH + left, pixels.begin() + y * WIDTH + right);
        return part;
    }

    static bool inked(const std::vector<std::uint32_t>& pixels)
    {
        return std::ranges::any_of(pixels, [](std::uint32_t pixel) { return pixel != 0; });
    }

    const Font& font = testFont();
};

TEST_F(FontTest, LineThatTheFontCoversIsDrawnAndMeasuredAsWithoutFallback)
{
    // Kerned pairs, accents and punctuation: a line cut into runs would space them differently.
    constexpr std::string_view LINE = "AVA Wolf, Tänzer? Ýes—“ok”";
    const auto pixels = drawn(LINE);
    const int width = font.widthOf(LINE, SIZE);
    const std::size_t fitting = font.bytesThatFit(LINE, SIZE, width / 2);

    Font::addFallback({testFallbackFontBegin, testFallbackFontEnd});

    EXPECT_EQ(drawn(LINE), pixels);
    EXPECT_EQ(font.widthOf(LINE, SIZE), width);
    EXPECT_EQ(font.bytesThatFit(LINE, SIZE, width / 2), fitting);
    // Still shaped whole: kerning draws the pair closer than its letters apart.
    EXPECT_LT(font.widthOf("AV", SIZE), font.widthOf("A", SIZE) + font.widthOf("V", SIZE));
}

// Shrunk texts take sizes that follow what they say, so a long session would open nearly every size.
TEST_F(FontTest, KeepsFewSizesOpenAndMeasuresAlikeOnceReopened)
{
    constexpr std::string_view LINE = "Equal & Opposite";
    const int width = font.widthOf(LINE, SIZE);
    for (int size = SIZE / 2; size < SIZE * 2; ++size)
        EXPECT_GT(font.widthOf(LINE, size), 0);
    EXPECT_EQ(font.openSizes(), Font::MOST_OPEN_SIZES);
    EXPECT_EQ(font.widthOf(LINE, SIZE), width);
}

TEST_F(FontTest, LettersThatTheFontLacksComeFromTheFallbackOnTheSameBaseline)
{
    Font::addFallback({testFallbackFontBegin, testFallbackFontEnd});
    const auto box = drawn(MISSING);
    for (const std::string letter : {"安", "さ", "한"}) {
        SCOPED_TRACE(letter);
        const auto alone = drawn(letter);
        EXPECT_TRUE(inked(alone));
        EXPECT_NE(alone, box);

        // Nothing of the letter reaches far below the baseline, nor stays far above it.
        int lowest = 0;
        for (int y = 0; y < HEIGHT; ++y)
            if (inked(std::vector(alone.begin() + y * WIDTH, alone.begin() + (y + 1) * WIDTH)))
                lowest = y;
        EXPECT_NEAR(lowest, BASELINE, SIZE / 5);

        const std::string mixed = "Ann " + letter + letter;
        const int latinWidth = font.widthOf("Ann ", SIZE);
        EXPECT_GT(font.widthOf("Ann " + letter, SIZE), latinWidth + SIZE / 2);
        EXPECT_GT(font.widthOf(mixed, SIZE), font.widthOf("Ann " + letter, SIZE));
        EXPECT_EQ(columns(drawn(mixed), 0, font.widthOf("Ann", SIZE)),
                  columns(drawn("Ann"), 0, font.widthOf("Ann", SIZE)));
        EXPECT_EQ(columns(drawn(mixed), latinWidth, WIDTH),
                  columns(drawn(letter + letter), 0, WIDTH - latinWidth));
        EXPECT_EQ(font.bytesThatFit(mixed, SIZE, font.widthOf("Ann " + letter, SIZE)),
                  ("Ann " + letter).size());
    }
}

}  // namespace
}  // namespace zorvanek
