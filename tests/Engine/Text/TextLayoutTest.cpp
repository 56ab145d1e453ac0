/*
 * Lays out sample texts in boxes measured with the test font itself, then compares the lines, the
 * font size and the text shown, so the expected values name no pixel widths. Each parameterised
 * case describes its box by a sample string, a font size and a number of lines; boxFor turns these
 * into a width and a height, and one test body runs over every case. A separate test covers
 * endingIn, which shortens a text to make room for a fixed ending.
 */
#include "Engine/Text/TextLayout.h"

#include "Engine/Text/Font.h"

#include <gmock/gmock.h>

extern "C" const char testFontBegin[], testFontEnd[], testFallbackFontBegin[], testFallbackFontEnd[];

namespace zorvanek {
namespace {

using testing::ElementsAreArray;

constexpr int SIZE = 20;
constexpr int FLOOR = 16;
constexpr std::string_view FONT = "Test";

// Registers both embedded fonts at each call, before the lookup, so whichever test or measurement
// runs first finds them.
const Font& testFont()
{
    Font::add(std::string(FONT), {testFontBegin, testFontEnd});
    Font::addFallback({testFallbackFontBegin, testFallbackFontEnd});
    return Font::named(FONT);
}

/// A box as wide as `widest` is at `size`, and so many lines high.
Point boxFor(std::string_view widest, int size, int lines)
{
    // The first line takes just the font size and each further one 1.2 times as much: two lines at
    // size 16 need 16 + 19.2 = 35.2. The extra 1.0 of width keeps the widest sample from being an
    // exact fit.
    constexpr double LINE_HEIGHT = 1.2;
    return {testFont().widthOf(widest, size) + 1.0, size + (lines - 1) * LINE_HEIGHT * size};
}

struct Case {
    const char* what;
    std::string text;
    Overflow overflow;
    /// The box: as wide as this is in the size expected, and so many lines high.
    std::string widest;
    int lines;
    std::vector<std::string> expected;
    int size;
};

// GoogleTest finds this by argument-dependent lookup and prints the description of a failed case
// instead of its raw bytes.
void PrintTo(const Case& example, std::ostream* out)
{
    *out << example.what;
}

class TextLayoutTest : public testing::TestWithParam<Case> {};

TEST_P(TextLayoutTest, BreaksBetweenWordsAndCutsOnlyWhatNoLineHolds)
{
    const Case& example = GetParam();
    const TextStyle style{.font = FONT, .size = SIZE, .overflow = example.overflow, .smallest = FLOOR};
    const TextLayout layout(example.text, style, boxFor(example.widest, example.size, example.lines));

    EXPECT_THAT(layout.lines(), ElementsAreArray(example.expected));
    EXPECT_EQ(layout.fontSize(), example.size);
    // What shows reads as the text does, up to any cut.
    std::string shown = layout.shownText();
    // The ellipsis is one character but several bytes in UTF-8, so the length to drop is taken
    // from the literal. A text shown without the space between "Nickname" and "ForTesting!!" would
    // fail the prefix check below.
    if (shown.ends_with("…"))
        shown.resize(shown.size() - std::string_view("…").size());
    EXPECT_TRUE(example.text.starts_with(shown)) << shown;
}

// Tests are named by index because a test name allows no spaces. As an example of the cases, a
// width for "TwentyCharacter" would leave the sixteenth letter alone on the next line, so two more
// letters join it: "TwentyCharact" and "ers".
INSTANTIATE_TEST_SUITE_P(
    Names, TextLayoutTest,
    testing::Values(
        Case{"a cut keeps the spaces that a break took",
             "Nickname ForTesting!! and more",
             Overflow::Whole,
             "Nickname ForTe",
             2,
             {"Nickname", "ForTesting!! a…"},
             FLOOR},
        Case{"and those within its last line",
             "we must cut it so that it fits",
             Overflow::Whole,
             "we must cut",
             2,
             {"we must cut", "it so that it…"},
             FLOOR},
        Case{"a long name stays at the floor and ends in an ellipsis",
             std::string(20, 'W'),
             Overflow::Whole,
             "WWWWWW",
             2,
             {"WWWWWW", "WWWWW…"},
             FLOOR},
        Case{"a name that fits on one line shrinks no further",
             "Ann Smith",
             Overflow::Whole,
             "Ann Smith",
             2,
             {"Ann Smith"},
             FLOOR},
        Case{
            "nor wraps where it fits in its own size", "Ann", Overflow::Whole, "Ann Smith", 2, {"Ann"}, SIZE},
        Case{"a name of another script",
             "安さ한安さ한安さ한安さ한",
             Overflow::Whole,
             "安さ한安",
             2,
             {"安さ한安", "さ한安…"},
             FLOOR},
        Case{"a word leaves no lone letter",
             "TwentyCharacters",
             Overflow::Wrap,
             "TwentyCharacter",
             1,
             {"TwentyCharact", "ers"},
             SIZE},
        Case{"nor does a cut of several lines",
             "TwentyCharacters",
             Overflow::Whole,
             "TwentyCharacter",
             3,
             {"TwentyCharact", "ers"},
             FLOOR},
        Case{"nor does a last word",
             "A name so long t",
             Overflow::Whole,
             "A name so long",
             2,
             {"A name so", "long t"},
             FLOOR},
        Case{"a short word breaks where it must", "Wolf", Overflow::Wrap, "Wo", 1, {"Wo", "lf"}, SIZE},
        Case{"lines break between words before within them",
             "Ann Twentycharacters",
             Overflow::Wrap,
             "Twentycharacters",
             1,
             {"Ann", "Twentycharacters"},
             SIZE}),
    [](const testing::TestParamInfo<Case>& info) { return "case" + std::to_string(info.index); });

TEST(TextEnding, CutsTheTextAndNeverTheEnding)
{
    const TextStyle style = TextStyle{FONT, SIZE}.with(Overflow::OneLine);
    const std::string name(20, 'W');
    const double width = testFont().widthOf("WWWWWWWW has won!", SIZE);

    EXPECT_EQ(TextLayout::endingIn("Red", " has won!", style, width), "Red has won!");
    const std::string cut = TextLayout::endingIn(name, " has won!", style, width);
    EXPECT_THAT(cut, testing::MatchesRegex("W+… has won!"));
    // Laying the result out again in the same width shows that the ellipsis was counted in:
    // otherwise this layout would cut the text a second time.
    const TextLayout layout(cut, style, {width, SIZE});
    EXPECT_THAT(layout.lines(), ElementsAreArray({cut})) << "which one line holds whole";
    EXPECT_THAT(TextLayout::endingIn("Ann Marie Smith-Jones of Wolverhampton", " has won!", style, width),
                testing::MatchesRegex("Ann Marie[A-Za-z -]*… has won!"));
}

}  // namespace
}  // namespace zorvanek
