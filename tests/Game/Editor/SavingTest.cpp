/*
 * Saves and loads maps through the editor's dialogs and compares the slots of the save with the
 * editor's layout. The helpers work from two sides: nameMap() and saveAs() go through the screen
 * as a player would, while store() and stored() reach straight into the save to fill or read a
 * slot. A value is the map's name, a colon and the codes column by column. The tests cover names
 * already in use, full or damaged slots and a write that fails.
 */
#include "Engine/Controls/ScrollContainer.h"
#include "Game/Core/Local/GameManager.h"
#include "Game/Editor/EditorTest.h"
#include "Game/Maps/UserMaps.h"
#include "Game/UI/Achievements/AchievementPopUp.h"

namespace zorvanek::test {
namespace {

using testing::Optional;
using testing::StartsWith;

constexpr const char* SAVED = "Your map has been saved";

struct Saving : EditorTest {
    // Expects nothing afterwards, because the answer may be the notice, the question about
    // overwriting, the choice of a slot or a failure.
    void nameMap(const std::string& name)
    {
        game().tap("Save");
        game().type(name);
        answer("Ok");
    }

    // For a name that raises no question. A failed ASSERT leaves only this helper, and the calling
    // test goes on.
    void saveAs(const std::string& name)
    {
        nameMap(name);
        ASSERT_TRUE(game().shows(SAVED));
        answer("Ok");
    }

    // Writes a blank map past the editor, so no dialog and no achievement comes of it.
    void store(MapSize size, int slot, const std::string& name)
    {
        game().save().set(userMapKey(size, slot), userMapValue(name, MapLayout(size)));
    }

    std::optional<std::string> stored(MapSize size, int slot)
    {
        return game().save().getText(userMapKey(size, slot));
    }
};

TEST_F(Saving, StoresTheNameAndTheCodesColumnByColumn)
{
    openEditor();
    tapSquare(1, 2);
    game().tap("Save");
    const Point ok = centerOf("Ok");
    // Two fingers press Ok together and then lift together. The map must be saved once: a second
    // save would find its own name and ask about overwriting, which is ruled out below.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended})
        for (const int finger : {0, 1})
            game().touch(finger, phase, ok);
    game().frames(20);

    std::string expected = "Your Map:";
    // A small map has 16 columns and 14 rows. Columns 0 and 15 and rows 0 and 13 are the border,
    // with code 4; the tapped square has 1, and a comma follows every code, the last one too.
    for (int column = 0; column < 16; ++column)
        for (int row = 0; row < 14; ++row)
            expected += column % 15 == 0 || row % 13 == 0 ? "4," : column == 1 && row == 2 ? "1," : "0,";
    // Read through a store opened just now, so this is what the file holds.
    EXPECT_EQ(SaveStore(game().save().file().parent_path()).getText("userSmall_01Map"), expected);
    EXPECT_EQ(game().save().getInt("progress_Create_Map_1"), 100);
    EXPECT_FALSE(game().shows("Overwrite?"));
    EXPECT_TRUE(game().shows("Your Map"));
}

TEST_F(Saving, AnyNameAndItsMapSurviveARestart)
{
    // The last name contains the colon, commas and digits that the stored value itself is made of,
    // so it must not be mistaken for codes.
    const std::vector<std::string> names{"", std::string(5000, 'W'), "Карта 地図", R"(a:"b":4,\)"};
    openEditor({.resolution = PHONE});
    game().tap("Large");
    std::vector<MapLayout> layouts;
    for (const std::string& name : names) {
        // One more square is painted before each save, so no two maps are alike and a mix-up on
        // loading would be noticed.
        tapSquare(1 + static_cast<int>(layouts.size()), 20);
        layouts.push_back(layout());
        saveAs(name);
    }

    openEditor({.resolution = PHONE});
    for (std::size_t index = 0; index < names.size(); ++index) {
        game().tap("Load");
        game().tap("View your Large Maps");
        // Newest first, in two columns.
        const std::size_t place = names.size() - 1 - index;
        const std::size_t row = place / 2;
        game().tap(StageMetrics::tenths(2.35 + 2.15 * (place % 2), 4.5 + row));
        answer("Ok");
        EXPECT_EQ(layout(), layouts[index]);
        // An erased name is saved as the hint.
        EXPECT_TRUE(game().shows(names[index].empty() ? "Your Map" : names[index]));
    }
    // The question appears only if the name came back from the file exactly as it was typed.
    nameMap(names.back());
    EXPECT_TRUE(game().shows("Overwrite?"));
}

TEST_F(Saving, TheCardOfTheFirstSaveWaitsForTheQuestionsAndCoversNoButton)
{
    openEditor({.resolution = PHONE});
    store(MapSize::Small, 3, "Mine");
    // Looked up on each call, since the card comes late and goes by itself; a pointer kept from
    // before would outlive it.
    const auto card = [&] { return game().find<AchievementPopUp>(); };
    nameMap("Mine");
    ASSERT_TRUE(game().shows("Overwrite?"));
    game().frames(FRAMES_PER_SECOND);
    EXPECT_FALSE(game().shows("Intern")) << "over the question";
    answer("Yes");
    ASSERT_TRUE(game().shows(SAVED));
    EXPECT_FALSE(game().shows("Intern")) << "over the notice";

    answer("Ok");
    game().frames(3 * FRAMES_PER_SECOND);
    ASSERT_TRUE(game().shows("Intern"));
    const Rect shown = card()->stageBounds();
    for (std::string_view control : {"Zorvanek_BTN_Back", "Zoom", "Save", "Load", "Reset"}) {
        const auto all = drive::sightings();
        const auto seen = std::ranges::find(all, control, &drive::Sighting::name);
        // A control that is not on the screen fails here instead of passing as not covered.
        ASSERT_NE(seen, all.end()) << control;
        EXPECT_FALSE(shown.overlaps(seen->box)) << control;
    }
    game().frames(3 * FRAMES_PER_SECOND);
    EXPECT_EQ(card(), nullptr);
}

TEST_F(Saving, ANameAlreadyUsedForThatSizeIsReplacedOnlyAfterYes)
{
    openEditor();
    store(MapSize::Small, 3, "Mine");
    // The same letters in another size and another case, neither of which may count as the name in
    // use.
    store(MapSize::Medium, 1, "mine");
    const auto original = stored(MapSize::Small, 3);
    tapSquare(1, 1);

    nameMap("Mine");
    answer("No");
    EXPECT_EQ(stored(MapSize::Small, 3), original);
    // After No the map still goes by the name of an unsaved one.
    EXPECT_TRUE(game().shows("New Map"));

    nameMap("Mine");
    answer("Yes");
    answer("Ok");
    EXPECT_EQ(stored(MapSize::Small, 3), userMapValue("Mine", layout()));

    // Capitals matter, so this is a new map and no question comes. It goes to slot 4, after the
    // last one filled, although slots 1 and 2 are free.
    saveAs("mine");
    EXPECT_THAT(stored(MapSize::Small, 4), Optional(StartsWith("mine:")));
    EXPECT_FALSE(stored(MapSize::Small, 1));
}

TEST_F(Saving, ASeventhMapReplacesTheOneChosen)
{
    openEditor();
    for (int slot = 1; slot <= NUM_SAVE_SLOTS; ++slot)
        store(MapSize::Medium, slot, "Old " + std::to_string(slot));
    game().tap("Medium");

    for (const std::string reply : {"No", "Yes"}) {
        nameMap("Seventh");
        // With no map chosen yet, Ok must not lead to the question.
        game().tap(centerOf("View your Small Maps"));
        answer("Ok");
        ASSERT_FALSE(game().shows("Overwrite?"));
        EXPECT_LT(centerOf("Old 6").y, centerOf("Old 4").y);
        // Only the last choice counts: slot 4 is at stake, and slot 1 is expected untouched at the
        // end.
        game().tap("Old 1");
        game().tap("Old 4");
        answer("Ok");
        answer(reply);
        // Either reply closes the choice of a slot, but only Yes replaces the old map.
        EXPECT_FALSE(game().shows("Save Map"));
        EXPECT_EQ(game().shows(SAVED), reply == "Yes");
        EXPECT_THAT(stored(MapSize::Medium, 4), Optional(StartsWith(reply == "Yes" ? "Seventh:" : "Old 4:")));
    }
    EXPECT_THAT(stored(MapSize::Medium, 1), Optional(StartsWith("Old 1:")));
}

TEST_F(Saving, SwitchingSizeDropsTheChosenSlot)
{
    openEditor();
    store(MapSize::Small, 1, "Tiny");
    tapSquare(1, 1);
    game().tap("Load");
    game().tap("Tiny");
    game().tap("View your Large Maps");
    answer("Ok");
    EXPECT_FALSE(game().shows("Tiny"));
    answer("Zorvanek_BTN_X");
    // The painted square is still there, so the blank map chosen before the switch was not loaded.
    EXPECT_EQ(painted().size(), 1);
}

TEST_F(Saving, ADamagedValueIsNotLoadedAndStaysUntilItIsReplaced)
{
    // One value is text whose codes cannot be read, the other is not text at all.
    for (const SaveStore::Value& damaged :
         {SaveStore::Value(std::string("Torn:4,4,x")), SaveStore::Value(std::int64_t{7})}) {
        openEditor();
        game().save().set("userSmall_06Map", damaged);
        game().tap("Load");
        game().tap("Damaged Map");
        answer("Ok");
        answer("Zorvanek_BTN_X");
        EXPECT_TRUE(game().shows("New Map"));

        nameMap("Whole");
        // The damaged value holds the last slot, so the new map asks for a slot to replace
        // although slot 1 is free.
        EXPECT_EQ(game().save().get("userSmall_06Map"), damaged);
        EXPECT_FALSE(stored(MapSize::Small, 1));
        game().tap("Damaged Map");
        answer("Ok");
        answer("Yes");
        EXPECT_EQ(stored(MapSize::Small, 6), userMapValue("Whole", layout()));
    }
}

TEST_F(Saving, AMapWithNoPlayableSquareIsOfferedByTheSetupAndItsMatchEnds)
{
    openEditor({.resolution = PHONE});
    game().save().set("hasPlayedZorvanekBefore", true);
    game().tap("Grey_Stage04");
    game().touch(0, TouchPhase::Began, square(1, 1).center());
    for (int column = 0; column < layout().columns(); ++column)
        for (int row = 0; row < layout().rows(); ++row)
            game().touch(0, TouchPhase::Moved, square(column, row).center());
    game().touch(0, TouchPhase::Ended, {});
    // The 14 by 12 squares inside the border. The stroke passes over the border as well and leaves
    // it unchanged.
    ASSERT_EQ(painted().size(), 168);
    const MapLayout walls = layout();
    saveAs("Walls");

    for (const char* button : {"Zorvanek_BTN_Back", "Multiplayer", "Local Play", "Add Player 1", "Maps"})
        game().tap(button);
    game().wait("Rectangle");
    ScrollContainer& maps = *game().find<ScrollContainer>();
    // The player's own map is picked after scrolling to the end of the list.
    maps.scrollTo(maps.maxOffset());
    for (const char* button : {"Walls", "Summary", "START GAME"})
        game().tap(button);
    // With nowhere to place a cell, the match has to reach its result without a move.
    game().wait("View Stats");
    EXPECT_EQ(game().find<GameManager>()->config().layout, walls);
}

TEST_F(Saving, AFailedWriteSaysSoAndChangesNothing)
{
    openEditor();
    saveAs("Kept");
    const auto original = stored(MapSize::Small, 1);
    tapSquare(1, 1);
    // No file can be renamed over a folder.
    std::filesystem::remove(game().save().file());
    std::filesystem::create_directory(game().save().file());

    for (const std::string name : {"Kept", "Lost"}) {
        nameMap(name);
        // Kept is in use and raises the question first; Lost is new and goes straight to the
        // failed write.
        if (name == "Kept")
            answer("Yes");
        EXPECT_TRUE(game().shows("Your map could not be saved"));
        answer("Ok");
    }
    // The store in memory must go back to the old value as well, or it would claim a map that the
    // file never got.
    EXPECT_EQ(stored(MapSize::Small, 1), original);
    EXPECT_FALSE(game().shows("Lost"));
    EXPECT_EQ(painted().size(), 1);

    // The folder is empty, so remove() takes it away and the file can be written again.
    std::filesystem::remove(game().save().file());
    saveAs("Again");
    // Slot 2 shows that Lost took no slot and that Kept still holds the first.
    EXPECT_THAT(stored(MapSize::Small, 2), Optional(StartsWith("Again:")));
}

}  // namespace
}  // namespace zorvanek::test
