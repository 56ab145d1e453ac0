#include "Engine/Controls/TextInput.h"

#include "Engine/Controls/ScrollText.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Text/Font.h"

#include <gmock/gmock.h>

extern "C" const char testFontBegin[], testFontEnd[];

namespace zorvanek {
namespace {

using testing::EndsWith;
using testing::StartsWith;

TextStyle testStyle()
{
    Font::add("Test", {testFontBegin, testFontEnd});
    return {"Test", 20};
}

struct TextInputTest : testing::Test {
    TextInputTest() { input.focus(); }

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

    std::string shown() const
    {
        for (const auto& child : input.children())
            if (const auto* field = dynamic_cast<const TextField*>(child.get()))
                return field->text();
        return {};
    }

    Stage stage{{800, 480}, BLACK};
    TextInput& input = stage.root().add<TextInput>(Point(200, 30), "aЖ€", testStyle());
};

TEST_F(TextInputTest, EditsWholeCharactersAtTheCaret)
{
    press({Key::Right, Key::Delete, Key::Left, Key::Backspace});
    EXPECT_EQ(input.text(), "a€");
    stage.enterText("é\n\t");
    EXPECT_EQ(input.text(), "aé€");
    press({Key::Delete, Key::Home, Key::Left, Key::Backspace, Key::Delete});
    EXPECT_EQ(input.text(), "é");
}

TEST_F(TextInputTest, LeavesOutMalformedCharacters)
{
    press({Key::SelectAll});
    // Cut short, overlong, a surrogate, beyond the last plane, and no character at all.
    stage.enterText("\xE2\x82 \xC0\xAF \xED\xA0\x80 \xF4\x90\x80\x80 \xFF🦠€");
    EXPECT_EQ(input.text(), "    🦠€");
}

TEST_F(TextInputTest, ASelectionIsReplacedErasedOrDropped)
{
    press({Key::SelectAll, Key::Left});
    stage.enterText("<");
    EXPECT_EQ(input.text(), "<aЖ€");
    press({Key::SelectAll});
    stage.enterText("new");
    EXPECT_EQ(input.text(), "new");
    press({Key::SelectAll, Key::Backspace});
    EXPECT_EQ(input.text(), "");
}

TEST_F(TextInputTest, ATouchMovesTheCaretOrTakesTheKeyboardAway)
{
    tap({500, 300});
    stage.enterText("lost");
    tap({2, 15});
    stage.enterText("<");
    tap({190, 15});
    stage.enterText(">");
    EXPECT_EQ(input.text(), "<aЖ€>");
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
    EXPECT_EQ(shown(), "short");
}

TEST(ScrollText, ScrollsOnlyOnceItsLinesOutgrowIt)
{
    Stage stage({800, 480}, BLACK);
    auto& log = stage.root().add<ScrollText>(Point(200, 60), "one\ntwo", testStyle());
    EXPECT_EQ(log.maxOffset(), 0);
    log.setText(log.text() + "\nthree\nfour");
    EXPECT_EQ(log.maxOffset(), 4 * 24 - 60);
}

}  // namespace
}  // namespace zorvanek
