/*
 * Types, presses keys and taps on a Stage that holds a TextInput, then compares the typed text
 * with what the field shows. Before each test the fixture focuses the field and enters three
 * characters, so the caret starts behind them. Text and keys go to the stage, which passes them to
 * whichever field has the focus. A last test checks when a ScrollText begins to scroll.
 */
#include "Engine/Controls/TextInput.h"

#include "Engine/Controls/ScrollText.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Text/Font.h"

#include <gmock/gmock.h>

// The font is linked into the test program; the two symbols mark where its bytes begin and end.
extern "C" const char testFontBegin[], testFontEnd[];

namespace zorvanek {
namespace {

using testing::EndsWith;
using testing::StartsWith;

// Registers the font first, because the style refers to it only by name.
TextStyle testStyle()
{
    Font::add("Test", {testFontBegin, testFontEnd});
    return {"Test", 20};
}

struct TextInputTest : testing::Test {
    TextInputTest()
    {
        input.focus();
        // The characters take one, two and three bytes in UTF-8, so a caret that moved by bytes
        // would split them.
        stage.enterText("aЖ€");
    }

    void press(std::initializer_list<Key> keys)
    {
        for (const Key key : keys)
            stage.pressKey(key);
    }

    void tap(Point position)
    {
        stage.touch(0, TouchPhase::Began, position);
        stage.touch(0, TouchPhase::Ended, position);
    }

    std::string shown() const { return shown(input); }

    /// The visible text, the hint included.
    static std::string shown(const TextInput& field)
    {
        std::string texts;
        // Joins the visible text fields among the children in their order and passes over children
        // of other types.
        for (const auto& child : field.children())
            if (const auto* text = dynamic_cast<const TextField*>(child.get()); text && text->visible())
                texts += text->text();
        return texts;
    }

    Stage stage{{800, 480}, BLACK};
    TextInput& input = stage.root().add<TextInput>(Point(200, 30), "hint", testStyle());
};

TEST_F(TextInputTest, EditsWholeCharactersAtTheCaret)
{
    // Right and Delete do nothing at the end. Left steps over the €, and Backspace then erases the
    // Ж, leaving the caret behind the a.
    press({Key::Right, Key::Delete, Key::Left, Key::Backspace});
    EXPECT_EQ(input.typed(), "a€");
    // The line break and the tab are left out, as the field holds a single line.
    stage.enterText("é\n\t");
    EXPECT_EQ(input.typed(), "aé€");
    // Delete takes the €. At the start, Left and Backspace do nothing, and the last Delete takes
    // the a.
    press({Key::Delete, Key::Home, Key::Left, Key::Backspace, Key::Delete});
    EXPECT_EQ(input.typed(), "é");
}

TEST_F(TextInputTest, LeavesOutMalformedCharacters)
{
    press({Key::SelectAll});
    // Cut short, overlong, a surrogate, beyond the last plane, and no character at all.
    stage.enterText("\xE2\x82 \xC0\xAF \xED\xA0\x80 \xF4\x90\x80\x80 \xFF🦠€");
    // The four spaces are those between the malformed sequences: only the bad bytes go, and
    // reading resumes at the next good character.
    EXPECT_EQ(input.typed(), "    🦠€");
}

TEST_F(TextInputTest, ASelectionIsReplacedErasedOrDropped)
{
    // Left drops the selection and puts the caret at its start, so the text typed next goes in
    // front instead of replacing it.
    press({Key::SelectAll, Key::Left});
    stage.enterText("<");
    EXPECT_EQ(input.typed(), "<aЖ€");
    press({Key::SelectAll});
    stage.enterText("new");
    EXPECT_EQ(input.typed(), "new");
    press({Key::SelectAll, Key::Backspace});
    EXPECT_EQ(input.typed(), "");
}

TEST_F(TextInputTest, ATouchMovesTheCaretOrTakesTheKeyboardAway)
{
    // Outside the field, so it loses the focus and the next text goes nowhere. The later taps,
    // near its left edge and behind its text, focus it again and place the caret.
    tap({500, 300});
    stage.enterText("lost");
    tap({2, 15});
    stage.enterText("<");
    tap({190, 15});
    stage.enterText(">");
    EXPECT_EQ(input.typed(), "<aЖ€>");
}

TEST_F(TextInputTest, LongTextSlidesToKeepTheCaretInView)
{
    stage.enterText(std::string(100'000, 'm') + "end");
    EXPECT_THAT(shown(), EndsWith("mend"));
    EXPECT_EQ(input.size(), Point(200, 30));
    press({Key::Home});
    EXPECT_THAT(shown(), StartsWith("aЖ€m"));
    press({Key::End, Key::SelectAll});
    stage.enterText("short");
    // The text had slid far to the left; once it is short again, it must be shown from its first
    // letter.
    EXPECT_EQ(shown(), "short");
}

TEST_F(TextInputTest, TheHintShowsWhileNothingIsTypedAndIsNeverTyped)
{
    auto& named = stage.root().add<TextInput>(Point(200, 30), "a name", testStyle());
    // Moves the second field below the first, so that taps at y = 115 hit the middle of this one.
    named.setY(100);
    // One way to handle the field that must leave it empty: an optional tap, then typing, then
    // keys, in this order.
    struct Gesture {
        const char* name;
        std::optional<double> tapAt;
        std::string typed;
        std::vector<Key> keys;
    };
    const std::vector<Gesture> gestures{
        {"nothing", {}, "", {}},
        {"a tap before the hint", 1, "", {}},
        {"a tap on the hint", 20, "", {}},
        {"a tap behind the hint", 190, "", {}},
        {"arrows and ends", {}, "", {Key::Right, Key::End, Key::Left, Key::Home}},
        {"erasing", {}, "", {Key::Delete, Key::Backspace}},
        {"selecting all", {}, "", {Key::SelectAll}},
        {"selecting all and erasing", {}, "", {Key::SelectAll, Key::Delete}},
        {"typing and erasing", {}, "x", {Key::Backspace}},
        {"typing, selecting all and erasing", {}, "long gone", {Key::SelectAll, Key::Backspace}},
    };
    named.focus();
    for (const Gesture& gesture : gestures) {
        SCOPED_TRACE(gesture.name);
        if (gesture.tapAt)
            tap({*gesture.tapAt, 115});
        stage.enterText(gesture.typed);
        for (const Key key : gesture.keys)
            stage.pressKey(key);
        EXPECT_EQ(named.typed(), "");
        // value() falls back to the hint while nothing is typed; typed() never does.
        EXPECT_EQ(named.value(), "a name");
        EXPECT_EQ(shown(named), "a name");

        // Shows that the gesture left the caret and the selection in order, with no part of the
        // hint mixed in.
        stage.enterText("Newbie");
        EXPECT_EQ(named.value(), "Newbie");
        EXPECT_EQ(shown(named), "Newbie");
        // The rows share one field, so each has to leave it empty for the next.
        press({Key::SelectAll, Key::Backspace});
    }
}

TEST(ScrollText, ScrollsOnlyOnceItsLinesOutgrowIt)
{
    Stage stage({800, 480}, BLACK);
    auto& log = stage.root().add<ScrollText>(Point(200, 60), "one\ntwo", testStyle());
    EXPECT_EQ(log.maxOffset(), 0);
    log.setText(log.text() + "\nthree\nfour");
    // A line is 24 high at this size: two take 48 and fit into 60, four take 96 and leave 36 to
    // scroll.
    EXPECT_EQ(log.maxOffset(), 4 * 24 - 60);
}

}  // namespace
}  // namespace zorvanek
