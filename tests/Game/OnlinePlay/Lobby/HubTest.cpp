/*
 * Each test puts records on a server, opens the hub as the player ME, taps its way through and
 * compares the texts on show and the records left behind with what it expects. Time is counted in
 * frames, so many checks stand a few frames before and after a deadline. Where requests must fail,
 * a FaultyWay stands between the game and the server and its url is given as the backend; the last
 * test stops the server itself.
 */
#include "Game/BackendConnect/Playable.h"
#include "Game/Main.h"
#include "Game/OnlinePlay/Lobby/LobbyTest.h"
#include "Game/OnlinePlay/Lobby/OnlinePlay.h"
#include "Platform/Backend/BackendClient.h"
#include "Support/FaultyLink.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace zorvanek::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

constexpr const char* REFRESHING = "Refreshing Online Data";
constexpr int SETTLING_FRAMES = 20;
constexpr const char* NO_SLOT = "Only 3 online games may \n be active at one time";
constexpr const char* NOT_LISTED = "The game could not be added \n to your game list";
constexpr const char* WRITE_LINK = "PUT /v1/records/GamePlayerEntity/";

/// A way to the server that strikes requests with a fault. It passes requests on from a thread of its own,
/// for the driver waits for every answer before it runs a frame.
class FaultyWay {
public:
    FaultyWay(int serverPort, FaultyLink::Fault fault) : _link(serverPort)
    {
        // The first fault is in place before the thread starts, so even the first request meets it
        // and no lock is needed.
        _link.inject(std::move(fault));
        // Once it runs, this thread alone pumps the link and changes its faults, so the two can
        // never overlap.
        _passing = std::jthread([this](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                takeNewFaults();
                _link.pump();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
    }

    std::string url() const { return _link.url(); }

    /// Replaces the faults that have not struck yet, before the next request passes.
    void strikeWith(FaultyLink::Fault fault)
    {
        std::unique_lock lock(_mutex);
        _newFault = std::move(fault);
        // Waiting releases the mutex, which lets the passing thread take the fault. When this
        // returns, the old faults are cleared and the new one is in force.
        _replaced.wait(lock, [this] { return !_newFault; });
    }

private:
    void takeNewFaults()
    {
        const std::lock_guard lock(_mutex);
        if (!_newFault)
            return;
        _link.clear();
        // The exchange empties _newFault, which is the condition that strikeWith waits for, so it
        // must come before the notification.
        _link.inject(*std::exchange(_newFault, std::nullopt));
        _replaced.notify_all();
    }

    FaultyLink _link;
    std::mutex _mutex;
    std::condition_variable _replaced;
    std::optional<FaultyLink::Fault> _newFault;
    // Declared last and so destroyed first: its destructor asks the thread to stop and joins it
    // while the link and the mutex still exist.
    std::jthread _passing;
};

/// Loses every request for one game.
FaultyWay losingOneGame(int serverPort, const std::string& gameID)
{
    // The braces build the result in place, for the mutex makes a FaultyWay impossible to copy or
    // move. The blank after the ID ends the path, so "lost" does not also stand for "lost2".
    return {serverPort,
            {.request = "GET /v1/records/GameEntity/" + gameID + ' ',
             .loss = FaultyLink::Loss::Request,
             .times = FaultyLink::ALWAYS}};
}

class OnlineHub : public LobbyTest {
protected:
    static GameEntity finished(GameEntity game)
    {
        // Seats count from 0, so it is the second player who gives up; the games passed in need
        // two seats.
        game.surrender(1);
        game.ranksCalculated = true;
        return game;
    }

    /// Lets the hub's own refresh run to its end and the cards it brings settle.
    void waitForRefresh()
    {
        game().wait(REFRESHING);
        game().waitUntilGone(REFRESHING);
        game().frames(SETTLING_FRAMES);
    }

    std::vector<std::string> storedLinkIDs()
    {
        std::vector<std::string> ids;
        for (const GamePlayerEntity& link : storedWith<GamePlayerEntity>("playerID", ME))
            ids.push_back(link.id);
        return ids;
    }

    Point centerOf(std::string_view name)
    {
        const std::vector<drive::Sighting> all = drive::sightings();
        const auto seen = std::ranges::find(all, name, &drive::Sighting::name);
        // ASSERT_NE cannot be used in a function that returns a value. A missing name is therefore
        // reported here and a default Point returned, rather than the end iterator being read.
        EXPECT_NE(seen, all.end()) << name;
        return seen == all.end() ? Point() : seen->box.center();
    }
};

TEST_F(OnlineHub, ShowsEachGameOnItsTabAndSkipsThoseThatCannotBeDrawn)
{
    store(PlayerEntity{.id = ME, .nickname = ME, .rankedGames = 3, .customGames = 9});
    invite(gameOf("invited", {"Ann"}));
    list(finished(gameOf("over", {ME, "Bob"}, 2)));
    // The last number is the count of turns made, and the seats move in rotation. After two turns
    // it is seat 0's move, which is Cyd's, so the card says "Their Turn"; after one turn in the
    // next game it is seat 1's, which is ours.
    list(gameOf("theirs", {"Cyd", ME}, 2));
    list(gameOf("mine", {"Dee", ME}, 1));
    // An empty second seat changes nothing in the rotation: after one turn the game waits for
    // whoever will join, and with none made, as in "fresh", it is our move.
    list(gameOf("moved", {ME}, 1));
    list(gameOf("fresh", {ME}));
    list(finished(gameOf("ranked over", {ME, "Eve"}, 2, true)));
    list(gameOf("ranked theirs", {ME, "Fay"}, 1, true));
    list(gameOf("ranked mine", {ME, "Gus"}, 2, true));

    GameEntity noMap = gameOf("no map", {ME, "Bad"});
    noMap.mapID = 18;
    list(noMap);
    GameEntity noColor = gameOf("no color", {ME, "Bad"});
    // Listing writes the link and a well-formed game; planting then replaces the game under the
    // same ID, so the link leads to a color that cannot be drawn.
    list(noColor);
    noColor.colors[1] = 7;
    plant<GameEntity>(noColor.id, encodeRecord(noColor));
    list(gameOf("garbled", {ME, "Bad"}));
    // A number stands where the list of players belongs, so the record cannot be decoded at all.
    plant<GameEntity>("garbled", R"({"id":"garbled","players":5})");

    openHub();
    // The last alternative matches any name of three letters. "Bad" would therefore turn up here
    // if one of the broken games were shown.
    EXPECT_THAT(textsLike("Invites|Your Turn|Ranked - .*|[A-Z][a-z]{2}"),
                ElementsAre("Invites", "Ann", "Your Turn", "Dee", "Ranked - Rectangle", "Gus"));
    openTab("Custom Play");
    EXPECT_THAT(cards(), ElementsAre("- Invitation -", "- Your Turn -", "- Their Turn -", "- Your Turn -",
                                     "- Their Turn -", "- Game Over -"));
    EXPECT_THAT(textsLike("Random Match|Invite Friends"), ElementsAre("Random Match"));
    openTab("Ranked Play");
    EXPECT_THAT(cards(), ElementsAre("- Your Turn -", "- Game Over -", "- Their Turn -"));

    game().tap("Zorvanek_BTN_Back");
    EXPECT_THAT(textsLike("Single Player|Ranked Play"), ElementsAre("Single Player"));
    EXPECT_EQ(calls("analytics.startTimedEvent Online"), 1);
    EXPECT_EQ(calls("analytics.endTimedEvent Online"), 1);
}

TEST_F(OnlineHub, JoinsAWaitingGameOrCreatesOneUntilTheSlotsAreFull)
{
    GameEntity waiting = gameOf("waiting", {"Ann"});
    waiting.random = true;
    store(waiting);
    openHub({.resolution = TABLET});
    // Plays no move: it reads the game that was opened and goes back to the hub, so each call
    // leaves one more active game behind.
    const auto start = [this](const char* tab, const char* card) {
        openTab(tab);
        game().tap(card);
        auto opened = stored<GameEntity>(openedGame());
        game().game().main().returnToOnlineGamesList();
        game().wait(tab);
        return opened;
    };

    // Ann's game has a free seat and is joined. That fills it, so the second call finds nobody
    // waiting and creates a game with ME alone.
    EXPECT_THAT(start("Custom Play", "Random Match").players, ElementsAre("Ann", ME));
    const GameEntity random = start("Custom Play", "Random Match");
    EXPECT_THAT(random.players, ElementsAre(ME));
    EXPECT_TRUE(random.random && !random.ranked && random.mapID <= 5);
    // Entering a game and coming back does not count as leaving the online part.
    EXPECT_EQ(calls("analytics.endTimedEvent Online"), 0);

    const GameEntity ranked = start("Ranked Play", "Ranked Match");
    EXPECT_TRUE(ranked.ranked && !ranked.random);
    // The tab offers no new ranked match while a ranked game is listed.
    EXPECT_THAT(textsLike("View Ladder|Ranked Match"), ElementsAre("View Ladder")) << "back on the same tab";

    invite(gameOf("third", {"Bob"}));
    // The text has to be seen first: waiting only for it to go would succeed at once, before the
    // refresh has begun.
    game().wait(REFRESHING);
    game().waitUntilGone(REFRESHING);
    openTab("Custom Play");
    // Two random games and the ranked one make three. The invitation takes no slot.
    EXPECT_EQ(calls("analytics.logEvent Number of Online Games OnlineGames=3"), 1);
    game().tap("Random Match");
    game().wait(NO_SLOT);
    game().tap("OK");
    game().waitUntilGone(NO_SLOT);
    // The two random games and the invitation; the ranked game is on its own tab.
    EXPECT_THAT(cards(), SizeIs(3));
}

TEST_F(OnlineHub, RefreshesTheShownTabUnlessACardIsOpen)
{
    openHub();
    game().tap("Custom Play");
    list(gameOf("first", {ME, "Ann"}));
    // Five frames before the refresh is due the new game must still be missing; twenty frames
    // later, fifteen past that time, it must be there.
    game().frames(OnlinePlay::REFRESH_TIME - 5);
    EXPECT_THAT(cards(), IsEmpty());
    game().frames(20);
    EXPECT_THAT(cards(), SizeIs(1));

    list(gameOf("second", {ME, "Bob"}));
    // An open card holds the refresh back, so the second game stays away although the time for it
    // has passed.
    game().tap("- Your Turn -");
    game().frames(OnlinePlay::REFRESH_TIME + 20);
    // Going to another tab and back neither loads the second game nor closes the card.
    openTab("Profile");
    openTab("Custom Play");
    EXPECT_THAT(cards(), SizeIs(1));
    EXPECT_TRUE(game().shows("Enter Game"));
}

TEST_F(OnlineHub, RefreshesNothingAfterAMessageUntilATabIsTapped)
{
    // Three active games fill the slots, so "Random Match" leads to a message instead of a new
    // game.
    for (const char* id : {"a", "b", "c"})
        list(gameOf(id, {ME, "Ann"}, 1));
    openHub();
    openTab("Custom Play");
    // Stored after the hub has loaded, so only a refresh can bring this fourth card.
    list(finished(gameOf("over", {ME, "Ann"}, 2)));
    for (const Texts& taps :
         std::vector<Texts>{{"Random Match", "OK"}, {"Ranked Play", "View Ladder", "OK"}}) {
        for (const std::string& name : taps)
            game().tap(name);
        // Long enough for a refresh to begin and end. The three cards counted below show that none
        // came after either message.
        game().frames(OnlinePlay::REFRESH_TIME + 20);
    }
    openTab("Custom Play");
    EXPECT_THAT(cards(), SizeIs(3));
    game().wait(REFRESHING);
    game().waitUntilGone(REFRESHING);
    EXPECT_THAT(cards(), SizeIs(4));
}

TEST_F(OnlineHub, ReloadsWhenTheLadderDoesNotCome)
{
    store(PlayerEntity{.id = ME, .nickname = ME, .league2Player = "gold_2", .division2Player = 0});
    openHub();
    game().tap("OK");
    openTab("Ranked Play");
    // The player is no longer in the division that the hub knows of, so nobody answers for it.
    edit<PlayerEntity>(ME, [](PlayerEntity& player) { player.division2Player = 1; });
    game().tap("View Ladder");
    // Five frames before the time limit the loader must still be up, and five frames after it must
    // be gone, with no ladder in its place.
    game().frames(OnlinePlay::LOAD_TIMEOUT - 5);
    EXPECT_TRUE(game().shows("Loading Rank Data"));
    game().frames(10);
    EXPECT_THAT(textsLike("Loading.*|Refreshing.*|Top 10"), IsEmpty());

    // The same tap now succeeds, because the reload has fetched the player's new division.
    game().tap("View Ladder");
    game().wait("Top 10");
    game().tap("Zorvanek_BTN_X");
    game().frames(OnlinePlay::REFRESH_TIME + 20);
    EXPECT_FALSE(game().shows(REFRESHING));
}

TEST_F(OnlineHub, FillsATabThatWasOpenedDuringAReload)
{
    list(gameOf("ranked", {ME, "Ann"}, 0, true));
    openHub();
    // The place is looked up before the refresh, so that the touches below need no search and no
    // frame in between.
    const Point rankedTab = centerOf("Ranked Play");
    game().wait(REFRESHING);
    game().touch(0, TouchPhase::Began, rankedTab);
    game().touch(0, TouchPhase::Ended, rankedTab);
    // No frame has run since the touches, so the reload cannot have ended and the tab is still
    // empty. Were it filled already, the test would prove nothing.
    ASSERT_THAT(cards(), IsEmpty());
    game().waitUntilGone(REFRESHING);
    EXPECT_THAT(cards(), SizeIs(1));
    EXPECT_THAT(textsLike("Ranked Match"), IsEmpty());
}

TEST_F(OnlineHub, TheLoaderOfAGameDarkensTheProfileBehindIt)
{
    const auto brightness = [](const Bitmap& shot, const Rect& box) {
        double sum = 0;
        for (int y = static_cast<int>(box.y); y < static_cast<int>(box.bottom()); ++y)
            for (int x = static_cast<int>(box.x); x < static_cast<int>(box.right()); ++x)
                sum += (shot.at(x, y) >> 8) & 0xFF;
        return sum / (box.width * box.height);
    };
    for (const char* resolution : {PHONE, TABLET, HD}) {
        list(gameOf("wanted", {ME, "Bob"}));
        openHub({.resolution = resolution});
        const auto texts = game().texts();
        // The box is taken before the tap, so both shots measure the same place. A mean of 80
        // would have to fall below 40.
        const Rect victories = std::ranges::find(texts, "victories", &drive::ShownText::text)->box;
        const double before = brightness(game().screenshot(), victories);
        game().tap(centerOf("Bob"));
        // Nearly faded in, on the devices that fade: the game opens half a second after the tap.
        game().frames(12);
        ASSERT_TRUE(game().shows("Loading Game Data"));
        EXPECT_LT(brightness(game().screenshot(), victories), before / 2) << resolution;
    }
}

TEST_F(OnlineHub, TakesNoInputAndStartsNoRefreshOnceAGameIsOpening)
{
    list(gameOf("other", {ME, "Ann"}));
    list(gameOf("wanted", {ME, "Bob"}));
    openHub();
    game().tap("Profile");
    // Stops ten frames short of the next refresh, so that it would fall due while the game is
    // opening.
    game().frames(OnlinePlay::REFRESH_TIME - 10);
    const Point back = centerOf("Zorvanek_BTN_Back");
    const Point other = centerOf("Ann");
    // Two fingers go down before the game is chosen and lift after it. Neither release may act:
    // one would leave the hub, the other would open Ann's game.
    game().touch(1, TouchPhase::Began, back);
    game().touch(2, TouchPhase::Began, other);
    game().tap(centerOf("Bob"));
    EXPECT_TRUE(game().shows("Loading Game Data"));
    game().touch(1, TouchPhase::Ended, back);
    game().touch(2, TouchPhase::Ended, other);
    game().tap(centerOf("Ranked Play"));
    game().frames(8);
    // The profile still stands: the tap on the other tab was ignored and no refresh has begun.
    EXPECT_THAT(textsLike("victories|View Ladder|Refreshing.*"), ElementsAre("victories"));
    EXPECT_EQ(openedGame(), "wanted");
}

TEST_F(OnlineHub, OpensOneMenuAtATimeAndNoneAtTheEndOfADrag)
{
    list(gameOf("waiting", {ME}));
    list(finished(gameOf("over", {ME, "Bob"}, 2)));
    openHub();
    openTab("Custom Play");
    // The drag ends over the list, and its release must not count as a tap on a card.
    scrollOneCard();
    EXPECT_THAT(textsLike("Enter Game|View Results"), IsEmpty());

    game().tap("- Your Turn -");
    game().tap("Remove Game");
    EXPECT_TRUE(game().shows("Are you sure?"));
    // Opening a second card closes the first together with its question, so only one menu is left.
    game().tap("- Game Over -");
    EXPECT_THAT(textsLike("Enter Game|View Results|Are you sure.*"), ElementsAre("View Results"));
    game().tap("View Results");
    EXPECT_EQ(openedGame(), "over");
}

TEST_F(OnlineHub, RemovesAndForfeitsOnlyAfterYes)
{
    // With one turn made in each, the first game waits for an opponent and the second for ME in
    // seat 1, which gives the two cards different titles to tap.
    list(gameOf("waiting", {ME}, 1));
    list(gameOf("begun", {"Ann", ME}, 1));
    openHub();
    openTab("Custom Play");
    game().tap("- Their Turn -");
    game().tap("Remove Game");
    game().tap("No");
    EXPECT_EQ(stored<GameEntity>("waiting").status, GAME_STATUS_WAITING);
    // Answering "No" leads back to the card's menu, so the same button can be tapped again.
    game().tap("Remove Game");
    game().tap("Yes");
    game().waitUntilGone("Yes");

    game().tap("- Your Turn -");
    EXPECT_THAT(cards(), SizeIs(1));
    // A game that nobody has joined is marked as rejected, not deleted, and its card goes.
    EXPECT_EQ(stored<GameEntity>("waiting").status, GAME_STATUS_REJECTED);
    game().tap("Forfeit Game");
    EXPECT_TRUE(game().shows("Are you sure?\nThis will count as a loss."));
    game().tap("No");
    game().tap("Forfeit Game");
    game().tap("Yes");
    // Forfeiting opens the game, and the surrender is stored for seat 1, which is ME.
    EXPECT_EQ(openedGame(), "begun");
    EXPECT_THAT(stored<GameEntity>("begun").surrenders, ElementsAre(false, true));
}

TEST_F(OnlineHub, ARemovalThatFailsClosesItsCardWithAMessage)
{
    list(finished(gameOf("over", {ME, "Ann"}, 2)));
    // A proxy that answers the deletion of the link with its own 404 page.
    const FaultyWay link(server.port(), {.request = "DELETE /v1/records/GamePlayerEntity/",
                                         .loss = FaultyLink::Loss::NotFound,
                                         .times = FaultyLink::ALWAYS});
    openHub({.resolution = PHONE, .backend = link.url()});
    openTab("Custom Play");
    game().tap("- Game Over -");
    game().tap("Remove Game");
    game().tap("Yes");
    game().wait("The game could not be removed \n please try again");
    game().tap("OK");
    game().waitUntilGone("OK");
    // The question must go together with the card, or a second "Yes" could be tapped.
    EXPECT_FALSE(game().shows("Yes"));
    game().tap("- Game Over -");
    EXPECT_TRUE(game().shows("Remove Game")) << "the card answers again";
    EXPECT_THAT(storedLinkIDs(), ElementsAre("link-over"));
}

/// A proxy that answers every write of a link with its own 404 page.
const FaultyLink::Fault REFUSED_LINKS{
    .request = WRITE_LINK, .loss = FaultyLink::Loss::NotFound, .times = FaultyLink::ALWAYS};

TEST_F(OnlineHub, AJoinedGameThatCannotBeListedSaysSoInTheMatch)
{
    GameEntity waiting = gameOf("waiting", {"Ann"});
    waiting.random = true;
    store(waiting);
    const FaultyWay link(server.port(), REFUSED_LINKS);
    openHub({.resolution = PHONE, .backend = link.url()});
    openTab("Custom Play");
    game().tap("Random Match");
    // The seat was taken before the link was refused, so the match opens all the same and the
    // message appears over it.
    EXPECT_EQ(openedGame(), "waiting");
    game().wait(NOT_LISTED);
    game().tap("OK");
    game().waitUntilGone(NOT_LISTED);
    EXPECT_THAT(stored<GameEntity>("waiting").players, ElementsAre("Ann", ME));
    // Without a link the hub has no way to list this game later.
    EXPECT_THAT(storedLinkIDs(), IsEmpty());
}

TEST_F(OnlineHub, ALinkThatIsRefusedOnceTheServiceIsBackSaysSoOnTheHub)
{
    // A lost request counts as a broken connection and is tried again, so the link stays in the
    // queue until the fault changes.
    FaultyWay link(server.port(),
                   {.request = WRITE_LINK, .loss = FaultyLink::Loss::Request, .times = FaultyLink::ALWAYS});
    openHub({.resolution = PHONE, .backend = link.url()});
    openTab("Custom Play");
    game().tap("Random Match");
    const std::string created = openedGame();
    game().tap("Zorvanek_BTN_X");
    game().tap("Back to Game List");
    // The hub's reads wait behind the link, which the queue keeps trying.
    acknowledgeLostConnection();

    // From here on the server seems to be back but answers 404, which ends the attempts and brings
    // the message.
    link.strikeWith(REFUSED_LINKS);
    reopenHub();
    game().wait(NOT_LISTED);
    game().tap("OK");
    game().waitUntilGone(NOT_LISTED);
    openTab("Custom Play");
    EXPECT_THAT(cards(), IsEmpty()) << "as the message says";
    // The game itself was stored before the link failed, and it stays.
    EXPECT_THAT(stored<GameEntity>(created).players, ElementsAre(ME));
}

TEST_F(OnlineHub, GamesThatCannotBeShownTakeNoSlotAndKeepNoInvitationAway)
{
    // With the endless game below, four open games are listed. If they counted, all three slots
    // would be taken and "Random Match" would be refused.
    for (const int mapID : {99, -5, 18}) {
        GameEntity open = gameOf("map " + std::to_string(mapID), {ME, "Bad"});
        open.mapID = mapID;
        list(open);
    }
    GameEntity endless = gameOf("endless", {ME, "Bad"});
    // The loop includes the limit itself, so the game has one turn more than an online game may
    // have.
    for (int turn = 0; turn <= MAX_ONLINE_TURNS; ++turn)
        endless.takeTurn(0, NOT_FOUND);
    list(endless);
    // The newest invitations lead to games that nobody can play, the oldest to one that can be.
    GameEntity threeSeats = gameOf("three seats", {"Bad"});
    threeSeats.numOfPlayers = 3;
    GameEntity noMap = gameOf("no map", {"Bad"});
    noMap.mapID = 18;
    const std::vector invited{gameOf("real", {"Ann"}), threeSeats, gameOf("no seat", {}), noMap};
    // The index serves as the minute of the invitation: "real" at 0 is the oldest and "no map" at
    // 3 the newest.
    for (std::size_t age = 0; age < invited.size(); ++age) {
        store(invited[age]);
        store(InviteEntity{.id = "invite-" + invited[age].id,
                           .gameID = invited[age].id,
                           .invitedID = ME,
                           .dateTime = Timestamp(std::chrono::minutes(age))});
    }
    // This one offers a free seat to anybody, but on a map that cannot be shown, so the search
    // must pass over it.
    GameEntity waiting = gameOf("waiting", {"Bad"});
    waiting.random = true;
    waiting.mapID = 99;
    store(waiting);

    openHub();
    EXPECT_THAT(textsLike("Invites|Your Turn|Ann|Bad"), ElementsAre("Invites", "Ann", "Your Turn"));
    openTab("Custom Play");
    EXPECT_THAT(cards(), ElementsAre("- Invitation -"));
    game().tap("Random Match");
    EXPECT_THAT(stored<GameEntity>(openedGame()).players, ElementsAre(ME))
        << "a new game, not the forged one";
}

TEST_F(OnlineHub, LinksThatLeadNowhereKeepNoOlderGameAwayAndOnlyThoseToGoneGamesAreDeleted)
{
    // Listed before the forged links, so these two are the oldest and lie behind a full page.
    list(gameOf("real", {ME, "Ann"}, 2));
    list(gameOf("lost", {ME, "Bob"}, 2));
    // Another player fills the page of links that the hub reads, and more, with newer links to games that
    // are gone or that no list takes.
    GameEntity noMap = gameOf("", {ME, "Bad"});
    noMap.mapID = 99;
    GameEntity threeSeats = gameOf("", {ME, "Bad"});
    threeSeats.numOfPlayers = 3;
    GameEntity rejected = gameOf("", {ME, "Bad"});
    rejected.status = GAME_STATUS_REJECTED;
    const std::vector<GameEntity> forged{noMap, threeSeats, rejected, gameOf("", {"Bad"})};
    std::vector<std::string> kept{"link-real", "link-lost"};
    for (int i = 1; i <= BackendClient::QUERY_LIMIT; ++i) {
        // Only even numbers are stored, so i / 2 takes them through all four kinds: 2 gives three
        // seats, 4 rejected, 6 a game without ME, 8 no map. With i alone just two kinds would
        // occur.
        GameEntity game = forged[static_cast<std::size_t>(i / 2) % forged.size()];
        game.id = "forged-" + std::to_string(i);
        if (i % 2 == 0) {  // else it is gone
            store(game);
            kept.push_back("link-" + game.id);
        }
        store(GamePlayerEntity{"link-" + game.id, game.id, ME});
    }

    // The fault hits only the reading of "lost". Its link must be kept, for a failed request does
    // not prove that the game is gone.
    const FaultyWay link = losingOneGame(server.port(), "lost");
    openHub({.resolution = PHONE, .backend = link.url()});
    openTab("Custom Play");
    EXPECT_THAT(textsLike("Ann|Bob"), ElementsAre("Ann")) << "the hub reads on past what it cannot list";
    EXPECT_THAT(storedLinkIDs(), UnorderedElementsAreArray(kept))
        << "a game that cannot be listed now may be listed later, and one that did not load may be there";
}

TEST_F(OnlineHub, CopiesOfALinkKeepNoOlderGameAwayAndAreRemovedWithTheGame)
{
    list(gameOf("older", {ME, "Ann"}, 2));
    // Stored without list, which would add a link of its own; the links to this game are all
    // written below.
    store(finished(gameOf("copied", {ME, "Bob"}, 2)));
    store(GamePlayerEntity{"copied-0", "copied", ME});  // the one that the game writes itself
    // Newer copies fill the page of links that the hub reads, as an older version could write them.
    for (int i = 0; i < BackendClient::QUERY_LIMIT; ++i)
        store(GamePlayerEntity{"copy-" + std::to_string(i), "copied", ME});

    openHub();
    openTab("Custom Play");
    // Bob appears once, however many links lead to his game.
    EXPECT_THAT(textsLike("Ann|Bob"), UnorderedElementsAre("Ann", "Bob"));

    scrollOneCard();
    game().tap("- Game Over -");
    game().tap("Remove Game");
    game().tap("Yes");
    game().waitUntilGone("Yes");
    game().frames(20);
    EXPECT_THAT(textsLike("Ann|Bob"), ElementsAre("Ann"));
    // Removing the game has to delete every copy, beyond the first page too, or the card would
    // come back with the next refresh.
    EXPECT_THAT(storedLinkIDs(), ElementsAre("link-older"));
    EXPECT_EQ(stored<GameEntity>("copied").status, GAME_STATUS_COMPLETE) << "games are never deleted";
}

TEST_F(OnlineHub, InvitationsThatLeadNowhereKeepNoOlderOneAwayAndOnlyThoseToGoneGamesAreClosed)
{
    const auto inviteAt = [this](const std::string& gameID, int minute) {
        store(InviteEntity{.id = "invite-" + gameID,
                           .gameID = gameID,
                           .invitedID = ME,
                           .dateTime = Timestamp(std::chrono::minutes(minute))});
    };
    store(gameOf("real", {"Ann"}));
    inviteAt("real", 0);
    // Another player fills the page of invitations that the hub reads with newer ones to games that are gone
    // or cannot be played, and one whose game does not load.
    std::vector<std::pair<std::string, InviteStatus>> dead;
    // One fewer than a page, because "lost" is the newest and completes it. "real", at minute 0,
    // is then the first one behind the page.
    for (int i = 1; i < BackendClient::QUERY_LIMIT; ++i) {
        GameEntity game = gameOf("dead-" + std::to_string(i), {"Bad"});
        game.mapID = 99;
        const bool gone = i % 2 != 0;
        if (!gone)
            store(game);
        inviteAt(game.id, i);
        // Odd numbers have no game, so their invitations must be closed; the even ones exist on a
        // map that cannot be played and must stay open.
        dead.emplace_back("invite-" + game.id, gone ? INVITE_STATUS_REJECTED : INVITE_STATUS_OPEN);
    }
    store(gameOf("lost", {"Bob"}));
    inviteAt("lost", BackendClient::QUERY_LIMIT);

    const FaultyWay link = losingOneGame(server.port(), "lost");
    openHub({.resolution = PHONE, .backend = link.url()});
    openTab("Custom Play");
    EXPECT_THAT(textsLike("Ann|Bob|Bad"), ElementsAre("Ann")) << "the hub reads on past what it cannot show";

    for (const auto& [id, status] : dead)
        EXPECT_EQ(stored<InviteEntity>(id).status, status) << id;
    EXPECT_EQ(stored<InviteEntity>("invite-lost").status, INVITE_STATUS_OPEN)
        << "a game that did not load may still be there";
    EXPECT_EQ(stored<InviteEntity>("invite-real").status, INVITE_STATUS_OPEN);
}

TEST_F(OnlineHub, SaysSoWhenTheGameOfAnInvitationIsGone)
{
    using Ending = std::function<void(const std::string& gameID)>;
    // Each name is also the ID of the game that the ending is applied to.
    const std::vector<std::pair<const char*, Ending>> endings{
        {"withdrawn",
         [this](const std::string& id) {
             edit<GameEntity>(id, [](GameEntity& game) { game.status = GAME_STATUS_REJECTED; });
         }},
        {"taken",
         [this](const std::string& id) {
             edit<GameEntity>(id, [](GameEntity& game) { game.addPlayer("Cyd", "Cyd"); });
         }},
        {"unplayable",
         [this](const std::string& id) { edit<GameEntity>(id, [](GameEntity& game) { game.mapID = 99; }); }},
        {"deleted", [this](const std::string& id) { erase<GameEntity>(id); }},
    };
    invite(gameOf(endings.front().first, {"Ann"}));
    openHub();
    openTab("Custom Play");
    for (std::size_t i = 0; i < endings.size(); ++i) {
        const auto& [id, end] = endings[i];
        SCOPED_TRACE(id);
        // The game changes after the hub has loaded its invitation, so the card is still there to
        // be accepted.
        end(id);
        game().tap("- Invitation -");
        game().tap("Accept Invite");
        game().wait("Sorry that game has been removed");
        // The message replaces the hub, and only "OK" brings it back.
        EXPECT_FALSE(game().find<OnlinePlay>());
        // The next invitation is sent before "OK", so the hub finds it as it loads again. After
        // the last ending there is none to send.
        if (i + 1 < endings.size())
            invite(gameOf(endings[i + 1].first, {"Ann"}));
        game().tap("OK");
        game().wait("Random Match");
        game().frames(20);
    }
    EXPECT_THAT(cards(), IsEmpty());
    std::vector<InviteStatus> statuses;
    for (const auto& [id, end] : endings)
        statuses.push_back(stored<InviteEntity>(std::string("invite-") + id).status);
    EXPECT_THAT(statuses, ElementsAre(INVITE_STATUS_OPEN, INVITE_STATUS_OPEN, INVITE_STATUS_OPEN,
                                      INVITE_STATUS_REJECTED))
        << "only the invitation to a game that is gone is closed: the others may be mended";
}

TEST_F(OnlineHub, AcceptingRestsOnlyItsCardAndAnyFailureSaysSo)
{
    // Taking the seat makes the game too large to store, which the server refuses for good.
    constexpr std::size_t LARGEST_BODY = 256 * 1024;
    GameEntity large = gameOf("large", {"Ann"});
    // Pads the record to about sixteen bytes under the limit: it can be stored as it is, but not
    // with a second player in it.
    large.version.emplace(LARGEST_BODY - encodeRecord(large).size() - 16, 'x');
    invite(large);
    openHub({.resolution = TABLET});
    openTab("Custom Play");
    game().tap("- Invitation -");

    // Answers arrive on frames, so touches between two frames come while the acceptance is under way.
    const auto touchAt = [this](Point point) {
        game().touch(1, TouchPhase::Began, point);
        game().touch(1, TouchPhase::Ended, point);
    };
    // Both touches fall between the same two frames, so the tab is changed before any answer to
    // the acceptance can arrive.
    touchAt(centerOf("Accept Invite"));
    touchAt(centerOf("Profile"));
    // Only the card waits for the answer; the tabs still work.
    EXPECT_THAT(textsLike("victories|- .* -"), ElementsAre("victories"));

    constexpr const char* NOT_ACCEPTED = "The invitation could not be accepted \n please try again";
    game().wait(NOT_ACCEPTED);
    game().tap("OK");
    game().waitUntilGone(NOT_ACCEPTED);
    openTab("Custom Play");
    // The card has kept its menu, so the invitation can be tried again, and it fails in the same
    // way.
    game().tap("Accept Invite");
    game().wait(NOT_ACCEPTED);
    game().tap("OK");
    // A time limit left over from the failed acceptance would have closed the hub by now.
    game().frames(OnlinePlay::LOAD_TIMEOUT + 20);
    EXPECT_TRUE(game().find<OnlinePlay>());
    EXPECT_THAT(stored<GameEntity>("large").players, ElementsAre("Ann"));
    EXPECT_EQ(stored<InviteEntity>("invite-large").status, INVITE_STATUS_OPEN);
}

TEST_F(OnlineHub, GivesUpWithoutThePlayersRecordAndAsksAgainNextTime)
{
    // Text stands where a number belongs, so the server answers but the record cannot be read.
    plant<PlayerEntity>(ME, R"({"id":"me","wins":"many"})");
    signIn();
    game().tap("Multiplayer");
    game().tap("Online Play");
    game().frames(OnlinePlay::LOAD_TIMEOUT - 5);
    EXPECT_TRUE(game().shows("Loading Online Data"));
    game().frames(10);
    // The hub gives way to the menu without a message that would need an "OK".
    EXPECT_THAT(textsLike("Single Player|Loading.*|OK"), ElementsAre("Single Player"));

    // With a readable record the hub opens, and its seven wins show that the failure was not
    // remembered.
    store(PlayerEntity{.id = ME, .nickname = ME, .customWins = 7});
    reopenHub();
    EXPECT_TRUE(game().shows("7"));
}

TEST_F(OnlineHub, AStoppedServerGivesOneWindowAndOneMenuAtEveryStep)
{
    store(PlayerEntity{.id = ME, .nickname = ME, .league2Player = "gold_2", .division2Player = 0});
    invite(gameOf("invited", {"Ann"}));
    list(gameOf("ranked", {ME}, 1, true));
    openHub({.resolution = TABLET});
    game().tap("OK");

    // The first step taps nothing, so the hub's own requests must notice the stopped server. Ann's
    // invitation has to survive the failed "Accept", for the step after it taps the same card.
    const std::vector<Texts> steps{{},
                                   {"Zorvanek_BTN_Back", "Multiplayer", "Online Play"},
                                   {"Ranked Play", "View Ladder"},
                                   {"Ranked Play", "- Their Turn -", "Remove Game", "Yes"},
                                   {"Ann", "Accept"},
                                   {"Ann", "Reject"},
                                   {"Custom Play", "Random Match"}};
    for (const Texts& taps : steps) {
        SCOPED_TRACE(testing::PrintToString(taps));
        server.stop();
        for (const std::string& name : taps)
            game().tap(name);
        acknowledgeLostConnection();
        EXPECT_FALSE(game().game().main().internet());
        // Every step starts from a hub that has been opened again with the server running, so no
        // failure carries over into the next.
        server.start();
        reopenHub();
    }
}

}  // namespace
}  // namespace zorvanek::test
