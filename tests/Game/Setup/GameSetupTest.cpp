/*
 * Plays through the local match setup by tapping what a player would see, then compares the match
 * that begins with the choices made. A test launches the game, stores any settings it needs, and
 * only then calls openSetup(), so that the screen is built from those settings. Choices on the
 * players, maps and options pages meet in start(), which goes through the summary and hands back
 * the configuration of the new match. Names can show in several places at once, so where() and
 * tapInSlot() narrow a search to one part of the screen.
 */
#include "Game/Setup/GameSetup.h"

#include "Engine/Controls/ScrollContainer.h"
#include "Engine/Controls/Slider.h"
#include "Game/Core/Local/GameManager.h"
#include "Game/GameTest.h"
#include "Game/Maps/MapInfo.h"
#include "Game/Maps/MapPreview.h"
#include "Game/Maps/UserMaps.h"
#include "Game/Setup/ModePicker.h"
#include "Game/Setup/PlayerPicker.h"
#include "Game/Utils/KX_Selector.h"

namespace zorvanek::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GameSetupTest : public GameTest {
protected:
    void openSetup()
    {
        reachMenu().tap("Multiplayer");
        game().tap("Local Play");
        // Waits for the old menu to go, so that later taps meet the setup screen.
        game().waitUntilGone("Local Play");
    }

    /// The middle of a text or picture that shows inside `scope`.
    static Point where(const Node& scope, std::string_view name)
    {
        // Takes the first match inside the scope. A name that shows elsewhere on the stage does
        // not count, and a missing one throws with its name in the message.
        for (const drive::Sighting& sighting : drive::sightings()) {
            if (sighting.name == name && scope.contains(*sighting.node))
                return sighting.box.center();
        }
        throw std::runtime_error(std::string(name) + " does not show there");
    }

    // Slots count from 0, so slot 0 belongs to "Player 1". They are the children of the node that
    // holds the pickers, and at() throws for a slot that is not there.
    void tapInSlot(int slot, std::string_view name)
    {
        const Node& grid = *game().find<PlayerPicker>()->parent();
        game().tap(where(*grid.children().at(slot), name));
    }

    // Names the entries in the order of the list. An entry that is no map card becomes "?", so the
    // positions of the others still show.
    std::vector<std::string> listedMaps()
    {
        std::vector<std::string> names;
        for (const auto& item : game().find<ScrollContainer>()->content().children()) {
            const auto* card = dynamic_cast<const MapPreview*>(item.get());
            names.push_back(card ? card->map().name : "?");
        }
        return names;
    }

    // The configuration belongs to the running match, so read it before that match goes. It throws
    // if the setup closes without a match, for example because it went back to the menu.
    const MatchConfig& start()
    {
        game().tap("Summary");
        game().tap("START GAME");
        game().runUntil([this] { return !game().find<GameSetup>(); }, "the setup to close");
        const GameManager* match = game().find<GameManager>();
        if (!match)
            throw std::runtime_error("no match began");
        return match->config();
    }
};

TEST_F(GameSetupTest, SlotsBecomeSeatsWithTheirColoursAndCorners)
{
    launch();
    openSetup();
    // Colours go by the order of joining, not by slot: slot 2 gets Green, slot 0 Red and slot 3
    // Blue.
    for (const char* add : {"Add Player 3", "Add Player 1", "Add Player 4"})
        game().tap(add);  // Green, Red, Blue
    tapInSlot(0, "Add AI");
    game().wait("AI Difficulty: Easy");
    // This was the one computer player, so the difficulty goes away with it.
    tapInSlot(0, "Remove Player");
    game().waitUntilGone("AI Difficulty: Easy");

    tapInSlot(2, "Blue_Stage01");  // two seats may share a colour, and Green is free again
    game().tap("Add Player 1");
    tapInSlot(3, "Add AI");
    game().frames(31);
    game().tap("Red_Stage01");  // the topmost is the difficulty selector's
    EXPECT_TRUE(game().shows("AI Difficulty: Hard"));

    game().tap("Summary");
    // The numbers are those of the slots, so the third seat is called 4 although slot 1 is empty.
    for (const char* line : {"Player 1:", "Player 3:", "AI 4:"})
        EXPECT_TRUE(game().shows(line)) << line;

    const MatchConfig& config = start();
    // Seats come in slot order, 0, 2 and 3, whatever the order of joining. Slot 0 has Green
    // because slot 2 gave it up for Blue.
    EXPECT_THAT(config.seats,
                ElementsAre(Seat{Team::Green, false}, Seat{Team::Blue, false}, Seat{Team::Blue, true}));
    // A corner goes with its slot, so the empty slot 1 leaves a corner unused and the later seats
    // do not move up.
    EXPECT_THAT(config.corners, ElementsAre(Corner::TopLeft, Corner::BottomRight, Corner::BottomLeft));
    EXPECT_EQ(config.ai.difficultyLevel, Difficulty::Hard);
    // No map was tapped, so this is the one that the setup starts with.
    EXPECT_EQ(config.mapName, "Rectangle");
    EXPECT_THAT(config.modes, IsEmpty());
}

TEST_F(GameSetupTest, StartWaitsForASeatAndThenStaysLive)
{
    launch({.resolution = PHONE});
    openSetup();
    game().tap("Summary");
    // Nobody has joined yet, so this tap must not begin a match.
    game().tap(where(*game().find<GameSetup>(), "START GAME"));
    EXPECT_FALSE(game().find<GameManager>());

    // Goes on two pages and back again with one player seated, then takes that player away. The
    // start button still works after that, and the match gets one Green human in the top left
    // corner.
    for (const char* step :
         {"Players", "Add Player 2", "BTN_Next", "BTN_Next", "BTN_Back", "BTN_Back", "Remove Player"})
        game().tap(step);
    const MatchConfig& config = start();
    EXPECT_THAT(config.seats, ElementsAre(Seat{Team::Green, false}));
    EXPECT_THAT(config.corners, ElementsAre(Corner::TopLeft));
}

TEST_F(GameSetupTest, ListsSoundUserMapsAndPlaysTheOneChosen)
{
    // Every code that the editor offers, so that each must have a picture.
    MapLayout painted(MapSize::Medium);
    // Moves on by one full count of rows per code, from rows + 1 for code 5 to 18 * rows + 1 for
    // code 22, so no code overwrites another.
    for (int code = 5; code <= 22; ++code)
        painted.set((code - 4) * painted.rows() + 1, MapCode(code));
    SaveStore& save = launch().save();
    // The colon in the name matters, because the stored text also puts one between name and cells,
    // as in "Torn:4,4,4,". The number in the key decides the place in the list: 02 comes before 05
    // although it is stored later.
    save.set("userMedium_05Map", userMapValue("Mine: II", painted));
    save.set("userMedium_02Map", userMapValue("Blank", MapLayout(MapSize::Medium)));
    // Too few cells here and no text at all in the next value. Neither may appear in the list or
    // upset it.
    save.set("userMedium_03Map", std::string("Torn:4,4,4,"));
    save.set("userMedium_04Map", true);
    openSetup();
    game().tap("Add Player 1");
    game().tap("Maps");
    game().tap("View Medium Maps");
    game().wait("Boxes");
    EXPECT_THAT(listedMaps(),
                ElementsAre("Boxes", "Swirl", "Checkerboard", "Jigsaw", "Lips", "Stitch", "?", "Hull",
                            "Arithmatic", "?", "Evolution", "Skirmish", "Blank", "Mine: II"));
    // A damaged map is left out of the list but not erased from the save.
    EXPECT_EQ(save.getText("userMedium_03Map"), "Torn:4,4,4,");

    ScrollContainer& list = *game().find<ScrollContainer>();
    game().drag({800, 400}, {200, 400});
    // The list glides on after the finger lifts, so its offset is read once it has stopped.
    game().runUntil([&] { return !list.sliding(); }, "the list to rest");
    EXPECT_GT(list.offset(), 0);
    EXPECT_FALSE(drive::findNode<KX_Selector>(list)) << "a drag chooses nothing";

    // The wanted map is the last entry, which is out of view until the list is scrolled to its
    // end.
    list.scrollTo(list.maxOffset());
    game().tap("Mine: II");
    // Draws the scene with the chosen map in it, and with that the codes painted above.
    game().screenshot();
    game().tap("View Medium Maps");
    ASSERT_EQ(game().find<ScrollContainer>(), &list) << "the list on show is kept";
    EXPECT_TRUE(drive::findNode<KX_Selector>(list));

    game().tap("View Large Maps");
    game().wait("Chaos");
    // Looking at another size keeps the earlier choice, and the match below is played on it.
    EXPECT_TRUE(game().shows("Large") && game().shows("Mine: II"));
    const MatchConfig& config = start();
    EXPECT_EQ(config.mapName, "Mine: II");
    EXPECT_EQ(config.layout, painted);
}

TEST_F(GameSetupTest, AdvancedOptionsReachTheSaveAndTheMatch)
{
    SaveStore& save = launch().save();
    // A length that the slider cannot show exactly: it displays 50, but the stored 47 stands until
    // the slider is moved.
    save.set("GameLength", std::int64_t{47});
    openSetup();
    game().tap("Add Player 1");
    game().tap("Summary");
    EXPECT_TRUE(game().shows("47 Rounds"));
    game().tap("Adv. Options");
    game().tap("CheckBoxUp");
    EXPECT_TRUE(game().shows("50 Rounds"));
    EXPECT_EQ(save.getInt("GameLength"), 47) << "nothing is written until a slider moves";
    EXPECT_FALSE(save.has("TurnLength"));

    const Rect turnSlider = game().find<Slider>()->stageBounds();
    // Takes the knob near the right end and pulls it to the middle, which stands for 20.
    game().drag({turnSlider.right() - 10, turnSlider.center().y}, turnSlider.center());
    EXPECT_EQ(save.getInt("TurnLength"), 20);
    game().tap("Zorvanek_BTN_X");
    game().runUntil([this] { return !game().find<ModePicker>(); }, "the options to close");
    EXPECT_TRUE(game().shows("20 Sec's"));

    game().tap("Adv. Options");
    // The options are built anew, so the ticked box shows that the mode was remembered.
    game().wait("CheckBoxDown");
    game().tap("Zorvanek_BTN_X");
    EXPECT_THAT(start().modes, ElementsAre("Infection"));
    // The match takes the stored 47, not the 50 that the slider displayed.
    EXPECT_EQ(game().find<GameManager>()->match().position().roundsLeft, 47);
}

TEST_F(GameSetupTest, LeavesByOneDoorOnly)
{
    for (const bool backFirst : {true, false}) {
        launch();
        openSetup();
        game().tap("Add Player 1");
        game().tap("Summary");
        const Node& setup = *game().find<GameSetup>();
        // Both places are looked up before any touch, while the buttons are still on show.
        std::array fingers{where(setup, "Zorvanek_BTN_Back"), where(setup, "START GAME")};
        if (!backFirst)
            std::swap(fingers[0], fingers[1]);
        // Both fingers go down and both lift with no frame in between, so the second lift arrives
        // before the game has moved on. The first finger to lift decides, and the other button
        // must do nothing.
        for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
            game().touch(0, phase, fingers[0]);
            game().touch(1, phase, fingers[1]);
        }
        game().frames(30);
        EXPECT_FALSE(game().find<GameSetup>());
        EXPECT_EQ(game().shows("Single Player"), backFirst);
        EXPECT_EQ(game().find<GameManager>() == nullptr, backFirst);
    }
}

TEST_F(GameSetupTest, APlayerFinishesAMatchAgainstThreeComputers)
{
    SaveStore& save = launch({.resolution = PHONE}).save();
    save.set("GameLength", std::int64_t{10});
    save.set("TurnLength", std::int64_t{10});
    save.set("hasPlayedZorvanekBefore", true);
    openSetup();
    for (int slot = 0; slot < 4; ++slot) {
        game().tap("Add Player " + std::to_string(slot + 1));
        // Slot 1 stays human, and the other three become computers.
        if (slot != 1)
            tapInSlot(slot, "Add AI");
    }
    game().tap("Maps");
    game().tap("Cross");
    EXPECT_EQ(start().layout, MapInfo::named("Cross").layout);

    // The human seat lets its clock run out each time.
    const Match& match = game().find<GameManager>()->match();
    game().runUntil([&] { return match.result().has_value(); }, "the last round", 10'000);
    // 10 rounds of 4 seats make 40 turns.
    ASSERT_EQ(match.turnList().size(), 40U);
    for (const TurnRecord& turn : match.turnList())
        EXPECT_EQ(turn.location == TurnRecord::SKIPPED, turn.currentPlayerNum == 1);
}

}  // namespace
}  // namespace zorvanek::test
