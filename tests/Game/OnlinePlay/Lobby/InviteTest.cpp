/*
 * Plays the invitation flow through the real menus: the wizard that picks a map and a friend and
 * starts the game, then the friend's hub that accepts or rejects it. One test takes both sides in
 * turn by opening the hub again as Ann, and the records in the store are all that links the two.
 * openWizard has to come before inviteAnnAndStart, whose returned id serves to look up the stored
 * game afterwards.
 */
#include "Engine/Text/TextField.h"
#include "Game/Maps/MapManager.h"
#include "Game/OnlinePlay/Lobby/LobbyTest.h"

namespace zorvanek::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class InvitingAFriend : public LobbyTest {
protected:
    void openHubAs(const char* player)
    {
        // Stranger never gets a PlayerEntity while openWizard stores one for Ann, so the friend
        // list can be checked for leaving out friends without a profile.
        openHub(
            {.resolution = TABLET, .profile = "iPad_2", .player = player, .friends = {"Stranger", "Ann"}});
    }

    void openWizard()
    {
        store(PlayerEntity{.id = "Ann", .nickname = "Ann"});
        openHubAs(ME);
        openTab("Custom Play");
        game().tap("Invite Friends");
    }

    /// The id of the new game.
    std::string inviteAnnAndStart()
    {
        game().tap("Players");
        game().tap("Invite Player 2");
        game().tap("Ann");
        game().tap("Invite");
        game().tap("Summary");
        EXPECT_THAT(textsLike("me|Ann|Unlimited"), ElementsAre(ME, "Ann", "Unlimited", "Unlimited"));
        game().tap("START GAME");
        return openedGame();
    }
};

TEST_F(InvitingAFriend, ShowsALongNameWithTheCharactersEachPlaceKeepsInLegibleType)
{
    const std::string name = "Bartholomew_Longname_X";
    const auto expectShown = [&](std::string_view where, const std::string& characters) {
        const std::vector<drive::Sighting> all = drive::sightings();
        // Compares what the field shows, not the text it was given, so a cut that keeps one
        // character too many or too few finds nothing.
        const auto seen = std::ranges::find_if(all, [&](const drive::Sighting& sighting) {
            return sighting.isText && static_cast<TextField*>(sighting.node)->shownText() == characters;
        });
        // Guards the dereference below. It leaves only the lambda, so the later places are still
        // checked.
        ASSERT_NE(seen, all.end()) << where;
        EXPECT_GE(static_cast<TextField*>(seen->node)->fontSize(),
                  std::floor(StageMetrics::scaled(StageMetrics::SMALLEST_NAME_SIZE)))
            << where;
    };
    for (const auto& [resolution, profile] : {std::pair{PHONE, "iPhone_4"}, {HD, "iPad_HD"}}) {
        store(PlayerEntity{.id = name, .nickname = name});
        list(gameOf("g", {ME, name}));
        openHub({.resolution = resolution, .profile = profile, .player = ME, .friends = {name}});
        // The name has 22 characters. This card keeps 16, "Bartholomew_Long", the friend's row
        // keeps 20, "Bartholomew_Longname", and the other places show all 22.
        expectShown("the small card", name.substr(0, 16));
        openTab("Custom Play");
        // Past the two cards that start a game.
        scrollOneCard();
        scrollOneCard();
        game().frames(30);
        expectShown("the large card", name);

        game().tap("Invite Friends");
        game().tap("Players");
        game().tap("Invite Player 2");
        game().frames(30);
        expectShown("the friend's row", name.substr(0, 20));
        game().tap(name.substr(0, 20));
        game().tap("Invite");
        game().frames(30);
        expectShown("the friend's slot", name);
        game().tap("Summary");
        game().frames(30);
        expectShown("the summary", name);
    }
}

TEST_F(InvitingAFriend, RunsThroughToAFriendWhoAccepts)
{
    openWizard();
    game().tap("Maps");
    game().tap("View Medium Maps");
    game().tap(MapManager().getMap(7)->name);
    const std::string id = inviteAnnAndStart();
    EXPECT_EQ(stored<GameEntity>(id).mapID, 7);

    openHubAs("Ann");
    openTab("Custom Play");
    scrollOneCard();
    game().tap("- Invitation -");
    game().tap("Accept Invite");
    EXPECT_EQ(openedGame(), id);
    EXPECT_THAT(stored<GameEntity>(id).players, ElementsAre(ME, "Ann"));
}

TEST_F(InvitingAFriend, RunsThroughToAFriendWhoRejects)
{
    openWizard();
    const std::string id = inviteAnnAndStart();
    // No map was picked in the wizard this time, so the game takes map 0.
    EXPECT_EQ(stored<GameEntity>(id).mapID, 0);

    openHubAs("Ann");
    EXPECT_TRUE(game().shows("Invites"));
    game().tap(ME);
    game().tap("Reject");
    game().wait("victories");
    EXPECT_FALSE(game().shows("Invites"));
    EXPECT_EQ(stored<GameEntity>(id).status, GAME_STATUS_REJECTED);
}

TEST_F(InvitingAFriend, StartsNothingWithoutAFriendAndLeadsBackToTheHub)
{
    openWizard();
    game().tap("coming soon");
    EXPECT_FALSE(game().shows("Friends"));
    game().tap("Invite Player 2");
    // With nobody picked, Invite must leave the friend list up, as Ann's row is read and tapped
    // next.
    game().tap("Invite");
    EXPECT_THAT(textsLike("Stranger|Ann"), ElementsAre("Ann")) << "only friends who have a profile";
    game().tap("Ann");
    // Leaves the list after picking Ann but without Invite, so START GAME has no opponent and must
    // do nothing.
    game().tap("Zorvanek_BTN_X");
    game().tap("Summary");
    game().tap("START GAME");
    game().tap("Zorvanek_BTN_Back");
    game().waitUntilGone("Game Setup");
    // A started game would have left a link record for the player.
    EXPECT_THAT(storedWith<GamePlayerEntity>("playerID", ME), IsEmpty());

    // The wizard must open even when asked for while the hub is still refreshing.
    game().wait("Refreshing Online Data");
    game().tap("Invite Friends");
    game().wait("Game Setup");
}

}  // namespace
}  // namespace zorvanek::test
