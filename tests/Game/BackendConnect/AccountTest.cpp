/*
 * Runs real clients against a local server and checks both ends: what the client holds and
 * reports, and what the server has stored. Requests pass through a link that counts them and can
 * lose or delay them, which lets the tests show that nothing was sent. A client's work goes on in
 * the background, so each test settles or gathers before it looks at the outcome.
 */
#include "Game/BackendConnect/OnlineWorld.h"

namespace zorvanek::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

using OnlineAccount = OnlineWorld;

TEST_F(OnlineAccount, IsCreatedOnceAndKeptUnderANewNickname)
{
    // The id holds a space, a slash, a question mark and a percent sign, which would break a
    // request path if they went in unescaped.
    const std::string id = "odd id/with?signs%";
    OnlineClient first(server.port(), {id, "Ann"});
    EXPECT_EQ(first->currentPlayer(), nullptr);
    first.settle();
    ASSERT_NE(first->currentPlayer(), nullptr);
    EXPECT_EQ(stored<PlayerEntity>(id).rating(), 1450);
    edit<PlayerEntity>(id, [](PlayerEntity& player) { player.customWins = 7; });

    // The same id on a second client takes the new nickname, but must keep the wins edited in on
    // the server and add its push token after the first one.
    OnlineClient second(server.port(), {id, "Аня"});
    second.settle();
    const auto player = stored<PlayerEntity>(id);
    EXPECT_EQ(player.nickname, "Аня");
    EXPECT_EQ(player.customWins, 7);
    EXPECT_THAT(player.APNSTokenIDs,
                ElementsAre(first.connection.push().tokenID(), second.connection.push().tokenID()));

    // Saving again with nothing changed must send nothing.
    const int saves = second.link.count("PUT");
    second->setPlayerAPNSTokenID();
    second->saveCurrentPlayer();
    second->refreshPlayer();
    second.settle();
    EXPECT_EQ(second.link.count("PUT"), saves);
    EXPECT_EQ(second.link.count("POST /v1/sessions"), 2);
}

TEST_F(OnlineAccount, KnowingAnIdIsNotEnoughToSignIn)
{
    // Whoever signs in first with an id fixes its secret, so the later join with another one gets
    // no player.
    ASSERT_EQ(ApiClient(server.port()).signIn("ann", "somebody else's secret").status, 200);
    EXPECT_EQ(join("ann")->currentPlayer(), nullptr);
}

TEST_F(OnlineAccount, IsNeverReplacedByDefaults)
{
    store(PlayerEntity{.id = "unreachable", .customWins = 7});
    OnlineClient unreachable(server.port(), {"unreachable", "Ann"});
    // Every attempt to load is lost. The client must stay without a player, as saving a default
    // one would wipe the 7 wins.
    unreachable.link.inject({LOAD_PLAYER, Loss::Request, FaultyLink::ALWAYS});
    unreachable.gather();
    EXPECT_THAT(unreachable.heard(), IsEmpty());
    EXPECT_EQ(unreachable->currentPlayerEntity(), nullptr);
    EXPECT_EQ(unreachable.link.count("PUT"), 0);

    plant<PlayerEntity>("malformed", R"({"id":"malformed","wins":"many"})");
    EXPECT_EQ(join("malformed")->currentPlayerEntity(), nullptr);
    EXPECT_EQ(clients.back().link.count("PUT"), 0);

    OnlineClient overtaken(server.port(), {"twin", "Ann"});
    // The player appears in the store while the client is loading it; those wins must survive on
    // both sides.
    overtaken.link.inject(
        {.request = LOAD_PLAYER, .meanwhile = [&] { store(PlayerEntity{.id = "twin", .customWins = 7}); }});
    overtaken.settle();
    EXPECT_EQ(stored<PlayerEntity>("twin").customWins, 7);
    EXPECT_EQ(overtaken->currentPlayerEntity()->customWins, 7);
}

TEST_F(OnlineAccount, KnowsWhichFriendsCanBeInvited)
{
    join("bo");
    OnlineClient ann(server.port(), {"ann", "Ann"}, {{"cy", "Cy"}, {"bo", "Bo"}});
    ann.settle();
    EXPECT_FALSE(ann->players()[0].hasZorvanek);
    EXPECT_TRUE(ann->players()[1].hasZorvanek);

    join("cy");
    // The new list replaces the old one, so Bo is gone and Cy moves to the front.
    ann->reloadPlayerFriends({{"cy", "Cy"}});
    ann.settle();
    ASSERT_EQ(ann->players().size(), 1);
    EXPECT_TRUE(ann->players()[0].hasZorvanek);
}

TEST_F(OnlineAccount, PublishesItsPushTokenOnlyOnceTheMailboxIsItsOwn)
{
    OnlineClient& bo = join("bo");
    OnlineClient ann(server.port(), {"ann", "Ann"});
    // Ann starts with Bo's token in her saved data. She must publish none at first, then a fresh
    // one of her own.
    ann.saveStore.set("PushToken", bo.connection.push().tokenID());
    ann.settle();
    EXPECT_THAT(stored<PlayerEntity>("ann").APNSTokenIDs, IsEmpty());

    ann.waitAWhile();
    ASSERT_THAT(stored<PlayerEntity>("ann").APNSTokenIDs, ElementsAre(ann.connection.push().tokenID()));
    EXPECT_NE(ann.connection.push().tokenID(), bo.connection.push().tokenID());
    EXPECT_EQ(api.get("/v1/push/" + ann.connection.push().tokenID()).status, 403);

    bo.connection.push().sendPush(ann.connection.push().tokenID(), "a&b=c + <ü>");
    bo.settle();
    EXPECT_THAT(ann.pushes(), ElementsAre("a&b=c + <ü>"));
}

TEST_F(OnlineAccount, ChoosesThePushRelayByTheTokensLength)
{
    OnlineClient& ann = join("ann");
    // Both relays lead to the same link under different paths, so the counts tell them apart.
    ann.connection.push().setServerAddress(ann.link.url() + "/default");
    ann.connection.push().setAndroidServerAddress(ann.link.url() + "/android");
    for (const int length : {161, 162, 163})
        ann.connection.push().sendPush(std::string(length, 'x'), "hello");
    ann.settle();
    EXPECT_EQ(ann.link.count("POST /default"), 2);
    EXPECT_EQ(ann.link.count("POST /android"), 1);
}

TEST_F(OnlineAccount, QueuedSavesOutlastAnOutageAndKeepTheirOrder)
{
    OnlineClient& ann = join("ann");
    server.kill();
    // Both changes are made while the server is down and wait in the queue.
    ann->addGame(2, {"bo"}, 0, false, false);
    const std::string id = ann->currentGame().id;
    ann->surrenderGameByID(id);
    ann.gather();
    EXPECT_THAT(ann.heard(), ElementsAre("games failed", "connection lost"));
    ann.waitAWhile();

    const int attempts = ann.link.count("PUT");
    ann.connection.update(100ms);
    ann.settle();
    EXPECT_EQ(ann.link.count("PUT"), attempts) << "it pauses between attempts";

    server.start();
    ann.gather();
    EXPECT_THAT(ann.heard(), ElementsAre("games", "invites"));
    ASSERT_EQ(ann->games().size(), 1);
    // Had the saves arrived in the wrong order, the game without the surrender would have been
    // stored last. The repeated attempts must also leave just one invite.
    EXPECT_EQ(ann->games()[0].surrenderedSeat(), 0);
    EXPECT_EQ(storedWith<InviteEntity>("gameID", id).size(), 1);
}

}  // namespace
}  // namespace zorvanek::test
