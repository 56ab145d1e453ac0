/*
 * Follows a player from the nickname screen to being admitted online, against a local server. The
 * game writes through its own connection, while a separate API client reads the stored records, so
 * the tests see what really reached the server. Between launches the save keeps the nickname and
 * id, which turns the question for a name into a greeting. Other tests swap the source of the
 * identity: a game platform account or a fixed device profile.
 */
#include "Game/UI/SignIn/SignIn.h"
#include "Engine/Scene/Stage.h"
#include "Game/BackendConnect/EntityManager.h"
#include "Game/BackendConnect/OnlineWorld.h"
#include "Game/GameTest.h"
#include "Game/Main.h"
#include "Support/StandInProgram.h"

namespace zorvanek::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::MatchesRegex;

class SigningIn : public GameTest {
protected:
    // An empty profile leaves the choice of device to the resolution.
    drive::Options online(std::string profile = {})
    {
        return {
            .resolution = PHONE, .backend = server.url(), .profile = std::move(profile), .services = true};
    }

    // More than a query: asking may itself start a sign-in, so a first false can be followed by
    // true a frame later.
    bool admitted() { return game().game().main().admitToOnlinePlay(); }

    // Throws if the server has no such record, which fails the test.
    PlayerEntity storedPlayer(const std::string& id)
    {
        return decodeRecord<PlayerEntity>(api.get("/v1/records/PlayerEntity/" + id).body).value();
    }

    // Declared before the client, whose initializer asks it for the port.
    ServerProcess server;
    ApiClient api{server.port(), "inspector"};
};

TEST_F(SigningIn, AsksForANicknameOnceAndGreetsThePlayerAfterwards)
{
    launch(online()).wait("Please create a nickname");
    EXPECT_TRUE(game().shows("enter a nickname"));
    EXPECT_FALSE(admitted());
    // Cyrillic letters and an ampersand would expose a slip in encoding on the way to the
    // analytics, the server or the greeting.
    game().type("Аня & Co");
    game().tap("Ok");
    game().waitUntilGone("Welcome!");
    game().frames(3);
    EXPECT_TRUE(admitted());
    EXPECT_THAT(game().services().calls, Contains("analytics.setUserId Аня & Co"));

    const std::string id = game().save().getText("sOnlineID").value();
    // Thirty-two lower-case hexadecimal digits.
    EXPECT_THAT(id, MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(storedPlayer(id).nickname, "Аня & Co");
    EXPECT_EQ(ApiClient(server.port()).signIn(id, id).status, 401) << "the id is not its own password";

    launch(online()).wait("Welcome Back");
    EXPECT_TRUE(game().shows("Аня & Co"));
    // The greeting is still up after 85 frames and gone after 95, so it ends by itself somewhere
    // in between.
    game().frames(85);
    EXPECT_TRUE(game().shows("Welcome Back"));
    game().frames(10);
    EXPECT_FALSE(game().shows("Welcome Back"));
    EXPECT_TRUE(admitted());
    EXPECT_EQ(Main::entityManager->identity().id, id);
    // Exactly one token, so a second start must not add another.
    EXPECT_THAT(storedPlayer(id).APNSTokenIDs, ElementsAre(game().save().getText("PushToken")));
}

TEST_F(SigningIn, WaitsForTheServerOnThisMachineWhileNothingElseDoes)
{
    std::optional<std::string> found;
    launch({.resolution = PHONE, .ownServer = [&found] { return found; }});
    // Given before the sign-in screen comes, so that no question for a name holds up the way to
    // the menu.
    game().save().set("sOnlineNickname", "Tester");
    reachMenu();  // through the loader, the splashes and the greeting, with the search still going on
    EXPECT_EQ(Main::entityManager, nullptr);
    EXPECT_FALSE(admitted());

    found = server.url();
    // The server's address arrives late, and a few frames must be enough to sign in without a
    // restart.
    game().frames(3);
    EXPECT_TRUE(admitted());
    EXPECT_EQ(storedPlayer(Main::entityManager->identity().id).nickname, "Tester");
}

TEST_F(SigningIn, TheNicknameIsWhatThePlayerTypedOrElseTheHint)
{
    // Clicks on the hint, at its ends and behind it, before the keys, as a player might.
    const auto clickAlongTheHint = [this] {
        game().tap("enter a nickname");
        const std::vector<drive::ShownText> texts = game().texts();
        const Rect hint = std::ranges::find(texts, "enter a nickname", &drive::ShownText::text)->box;
        // Just inside the left end, just inside the right end, and two units beyond it. None of
        // these clicks may alter what the keys then enter.
        for (const double x : {hint.x + 1, hint.right() - 1, hint.right() + 2})
            game().tap({x, hint.center().y});
    };
    // Pairs of what the player does at the keyboard and the nickname that must be stored.
    const std::vector<std::pair<std::function<void(Stage&)>, std::string>> entries{
        {[](Stage& keyboard) { keyboard.enterText("Newbie"); }, "Newbie"},
        {[](Stage& keyboard) {
             // Home and Right put the caret behind the N, so the e turns "Nwbie" into "Newbie".
             keyboard.enterText("Nwbie");
             for (const Key key : {Key::Home, Key::Right})
                 keyboard.pressKey(key);
             keyboard.enterText("e");
             keyboard.pressKey(Key::End);
         },
         "Newbie"},
        {[](Stage& keyboard) {
             // Clearing the field counts as having typed nothing, so the hint is stored.
             keyboard.enterText("gone");
             for (const Key key : {Key::SelectAll, Key::Backspace})
                 keyboard.pressKey(key);
         },
         "enter a nickname"},
        {[](Stage&) {}, "enter a nickname"},
    };
    for (const auto& [enter, nickname] : entries) {
        SCOPED_TRACE(nickname);
        // The round before stored a nickname, which would skip the question.
        launch({.resolution = PHONE}).save().remove("sOnlineNickname");
        game().wait("Please create a nickname");
        clickAlongTheHint();
        enter(game().game().stage());
        // The hint may be visible only if the field is empty, which is when it is also the
        // expected name.
        EXPECT_EQ(game().shows("enter a nickname"), nickname == "enter a nickname");
        game().tap("Ok");
        game().waitUntilGone("Welcome!");
        EXPECT_EQ(game().save().getText("sOnlineNickname"), nickname);
    }
}

TEST_F(SigningIn, ReplacesAnEmptyIdAndStaysOfflineWithoutTheService)
{
    launch({.resolution = PHONE}).save().set("sOnlineID", "");
    game().save().set("sOnlineNickname", "");
    reachMenu();
    EXPECT_FALSE(game().shows("Welcome!"));
    // An id is made even without a backend, but having one does not admit the player.
    EXPECT_EQ(game().save().getText("sOnlineID").value().size(), 32);
    EXPECT_FALSE(admitted());
}

TEST_F(SigningIn, UsesTheGamePlatformsPlayerOnceItHasOne)
{
    // Makes bo known to the server while cy is not. This is why the two friends differ in
    // hasZorvanek below.
    OnlineClient(server.port(), {"bo", "bo"}).settle();
    drive::Options options = online("iPad_2");
    options.player = "ann";
    options.friends = {"bo", "cy"};
    // Refused after the launch but before the menu, so the start goes by without a login.
    launch(options).services().acceptsLogins = false;
    reachMenu();
    EXPECT_EQ(Main::entityManager, nullptr);

    game().services().acceptsLogins = true;
    EXPECT_FALSE(admitted()) << "this only starts the sign-in";
    game().frames(1);
    EXPECT_TRUE(admitted());
    EXPECT_EQ(storedPlayer("ann").nickname, "ann");
    EXPECT_THAT(Main::entityManager->players(), ElementsAre(Field(&PlayerRecord::hasZorvanek, true),
                                                            Field(&PlayerRecord::hasZorvanek, false)));

    // An empty answer must not wipe the friends already known: bo stays in both rounds.
    for (const Texts& friends : {Texts{"bo"}, Texts{}}) {
        game().services().friends = friends;
        game().game().main().signIn().reloadGameCenterFriends();
        EXPECT_THAT(Main::entityManager->players(), ElementsAre(Field(&PlayerRecord::gamerID, "bo")));
    }
}

TEST_F(SigningIn, FixedIdentitiesInviteEachOtherWithWhatWasQueuedAtExit)
{
    launchToMenu(online("PC")).frames(1);
    ASSERT_TRUE(admitted());
    ASSERT_EQ(Main::entityManager->players().size(), 4);
    // No frame runs after this, so the game is still queued when the next launch ends this run. It
    // must be sent on the way out.
    Main::entityManager->addGame(2, {Main::entityManager->players()[0].gamerID}, 0, false, false);

    launchToMenu(online("KINDLE_Fire")).frames(1);
    ASSERT_TRUE(admitted());
    // Selects invitations by the invited id joined with status 0. The bar has to be encoded to be
    // part of a URL.
    const std::string invitations = "/v1/records/InviteEntity?property=invitedIDAndStatus&equals=" +
                                    urlEncode(Main::entityManager->identity().id + "|0");
    EXPECT_EQ(decodeRecords<InviteEntity>(api.get(invitations).body)->size(), 1);
}

TEST_F(SigningIn, NotifiesOfPushesOnlyWhileTheWindowIsNotInFront)
{
    launchToMenu(online()).frames(3);
    // Sends a push to the game's own token, then runs one full poll interval plus ten frames, so
    // that the mailbox is looked at at least once.
    const auto receive = [this](const std::string& message) {
        PushNotification& push = game().game().main().signIn().connection()->push();
        push.sendPush(push.tokenID(), message);
        game().frames(PushMailbox::POLL_INTERVAL.count() * FRAMES_PER_SECOND + 10);
    };
    // In place before the first message, so that a notification sent too early would be recorded
    // as well.
    StandInProgram notifier("notify-send");
    receive("seen in the game");
    game().game().setInFront(false);
    game().game().setActive(false);
    receive("while minimised");
    // The full record: the message that came while the window was in front left no trace.
    EXPECT_EQ(notifier.calls(), "--app-name=Zorvanek -- Zorvanek while minimised\n");
}

}  // namespace
}  // namespace zorvanek::test
