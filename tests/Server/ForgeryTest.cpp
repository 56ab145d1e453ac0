/*
 * Drives a running server over HTTP as several signed-in players and checks what it refuses, what
 * it files and what it repairs. Small helpers build record bodies and look records up by a
 * property, so a test writes as one player and then asks the index which ids it holds. The upgrade
 * tests go round HTTP: they stop the server, plant rows in its SQLite database with keys of
 * another layout, close their connection and start the server again. Their checks then read the
 * derived keys back through the same lookups. Because those lookups return one page, counts of 50
 * can stand for more stored records.
 */
#include "Server/ServerTest.h"

#include <nlohmann/json.hpp>

#include <numeric>

namespace zorvanek::test {
namespace {

using Json = nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

const std::string RECORDS = "/v1/records/";

/// A waiting game of two seats, with these players seated.
Json gameOf(const std::string& id, const std::vector<std::string>& players)
{
    // The per-player lists must be as long as the players list. For {"ann", "cy"} the colors
    // become [0, 1] and both flag lists [false, false].
    const std::vector<bool> flags(players.size(), false);
    std::vector<int> colors(players.size());
    std::iota(colors.begin(), colors.end(), 0);
    // There is no status here, which the server reads as 0, a waiting game. numOfPlayers stays 2
    // however many players are passed, so a test that wants a third seat has to change it as well.
    return {{"id", id},         {"numOfPlayers", 2},    {"players", players}, {"playerNicknames", players},
            {"colors", colors}, {"seenEndGame", flags}, {"surrenders", flags}};
}

// Takes the record by value, so the caller's constant stays as it was and can be varied again in
// the next step. A key in the change replaces the record's value or is added: a game without a
// status, changed by {"status", 3}, differs from the original in that one key.
Json withChange(Json record, const Json& change)
{
    record.update(change);
    return record;
}

/// Ann plays, Bo is her guest, Cy takes a free seat and Mal writes by hand.
class Forgery : public ServerTest {
protected:
    // Looks records up as ann and returns their ids in the order of the server's answer, which the
    // ElementsAre checks depend on. An answer that is not JSON makes the parse throw and fails the
    // test.
    std::vector<std::string> idsOf(const std::string& type, std::string_view property, std::string_view value)
    {
        std::string encoded;
        // Only the separator and its escape character are percent-encoded: "bo|0" is sent as
        // "bo%7C0". A value with another reserved character, such as & or %, would go out
        // unchanged and alter the query, so don't pass one without extending this loop.
        for (const char character : value) {
            if (character == '|')
                encoded += "%7C";
            else if (character == '\\')
                encoded += "%5C";
            else
                encoded += character;
        }
        std::vector<std::string> ids;
        for (const Json& record : Json::parse(
                 ann.get(RECORDS + type + "?property=" + std::string(property) + "&equals=" + encoded).body))
            ids.push_back(record.at("id"));
        return ids;
    }

    ApiClient bo{server.port(), "bo"};
    ApiClient cy{server.port(), "cy"};
    ApiClient mal{server.port(), "mal"};
};

TEST_F(Forgery, KeysThatABodyClaimsAreNotIndexed)
{
    // The honest invitation carries no status and no joined key. The server derives "bo|0" from
    // its invitedID and a missing status that counts as 0.
    ann.put(RECORDS + "InviteEntity/real", Json{{"id", "real"}, {"gameID", "g"}, {"invitedID", "bo"}}.dump());
    for (int number = 0; number < 50; ++number) {
        const std::string id = fmt::format("forged-{}", number);
        mal.put(RECORDS + "InviteEntity/" + id, Json{{"id", id},
                                                     {"gameID", "g"},
                                                     {"invitedID", "bo"},
                                                     {"status", 2},
                                                     {"invitedIDAndStatus", "bo|0"}}
                                                    .dump());
    }
    // Each forged record claims "bo|0" but has status 2, so it is filed under "bo|2". If the claim
    // were believed, the 50 of them would share the page with the real invitation or push it off.
    EXPECT_THAT(idsOf("InviteEntity", "invitedIDAndStatus", "bo|0"), ElementsAre("real"));
    EXPECT_EQ(idsOf("InviteEntity", "invitedIDAndStatus", "bo|2").size(), 50);

    // The same rule for links: mal's record claims "g|bo", but its own gameID and playerID give
    // "g|mal", and it must be found there and nowhere under bo's key.
    bo.put(RECORDS + "GamePlayerEntity/g-1", Json{{"id", "g-1"}, {"gameID", "g"}, {"playerID", "bo"}}.dump());
    mal.put(RECORDS + "GamePlayerEntity/m",
            Json{{"id", "m"}, {"gameID", "g"}, {"playerID", "mal"}, {"gameIDAndPlayerID", "g|bo"}}.dump());
    EXPECT_THAT(idsOf("GamePlayerEntity", "gameIDAndPlayerID", "g|bo"), ElementsAre("g-1"));
    EXPECT_THAT(idsOf("GamePlayerEntity", "gameIDAndPlayerID", "g|mal"), ElementsAre("m"));

    // twoPlayer joins league2Player and division2Player: "bronze_2" and 0 give "bronze_2|0", while
    // mal's "gold_2" and 3 give "gold_2|3".
    bo.put(RECORDS + "PlayerEntity/bo",
           Json{{"id", "bo"}, {"league2Player", "bronze_2"}, {"division2Player", 0}}.dump());
    mal.put(RECORDS + "PlayerEntity/mal", Json{{"id", "mal"},
                                               {"league2Player", "gold_2"},
                                               {"division2Player", 3},
                                               {"scores", {5000, 1450, 1450}},
                                               {"twoPlayer", "bronze_2|0"}}
                                              .dump());
    EXPECT_THAT(idsOf("PlayerEntity", "twoPlayer", "bronze_2|0"), ElementsAre("bo"));
    // The body that is served must carry the derived value too, not just the index, or a client
    // reading the record would still see the claim.
    EXPECT_EQ(Json::parse(ann.get(RECORDS + "PlayerEntity/mal").body)["twoPlayer"], "gold_2|3");
}

// Seats are judged by the stored game and not by the body that is sent: mal puts himself in the
// players of g and is still refused. Cy gets in because the stored g is waiting and has one of its
// two seats free. For the game "done" he is refused even when his body leaves the status out,
// since the stored status is 2.
TEST_F(Forgery, OnlyTheirOwnPlayersWriteLinksInvitationsAndGames)
{
    const Json game = gameOf("g", {"ann"});
    const Json guestGame = gameOf("h", {"ann"});
    const Json annsLink{{"id", "g-0"}, {"gameID", "g"}, {"playerID", "ann"}};
    // invitingID holds "Ann", which differs from the player id "ann" in her link. Her later writes
    // to this invitation are still expected to succeed, so the rule can't rest on that field
    // matching exactly.
    const Json invitation{{"id", "i"}, {"gameID", "h"}, {"invitingID", "Ann"}, {"invitedID", "bo"}};
    // Status and updateDate are what the guest's rejection may change. The story sends the same
    // body with another mapID as well, and that is refused.
    const Json rejected = withChange(guestGame, {{"status", 3}, {"updateDate", 1'800'000'000'000}});
    // Mal invites himself to ann's game. Storing this succeeds, but it must not give him the right
    // to reject the game.
    const Json selfInvitation{{"id", "self"}, {"gameID", "h"}, {"invitedID", "mal"}};
    const Json otherGame = gameOf("w", {"ann"});
    const Json finished = withChange(gameOf("done", {"ann"}), {{"status", 2}});

    const std::string notSeated = "only a player seated in the game";
    const std::string notNamed = "the record names another player";
    const std::string notInvitation = "only the inviter or the invited player";
    const std::string fixedGame = "an invitation's gameID never changes";
    const std::string fixedGuest = "an invitation's invitedID never changes";
    const std::string answered = "an invitation that was answered is never open again";
    // The steps run in order against one server, and each relies on what the earlier ones stored:
    // a step moved or removed can change the status expected further down. The writer is a
    // reference to one of the fixture's clients.
    const struct Step {
        ApiClient& writer;
        std::string method, path;
        Json body;
        int status;
        std::string reason = {};
    } story[] = {
        {mal, "PUT", "GameEntity/g", game, 403, notSeated},  // nobody may create a game in another's name
        {ann, "PUT", "GameEntity/g", game, 200},
        {ann, "PUT", "GameEntity/h", guestGame, 200},
        {ann, "PUT", "GameEntity/w", otherGame, 200},
        {ann, "PUT", "GameEntity/done", finished, 200},
        {mal, "PUT", "GameEntity/g", withChange(game, {{"mapID", 18}}), 403, notSeated},
        {mal, "PUT", "GameEntity/g", withChange(game, {{"status", 3}}), 403, notSeated},
        {mal, "DELETE", "GameEntity/g", nullptr, 403, notSeated},
        {mal, "PUT", "GameEntity/g", gameOf("g", {"mal"}), 403, notSeated},
        {mal, "PUT", "GameEntity/g", gameOf("g", {"ann", "bo"}), 403, notSeated},
        {cy, "PUT", "GameEntity/g", gameOf("g", {"ann", "cy"}), 200},  // takes the free seat
        {mal, "PUT", "GameEntity/g", withChange(gameOf("g", {"ann", "cy", "mal"}), {{"numOfPlayers", 3}}),
         403, notSeated},
        {cy, "PUT", "GameEntity/g", withChange(gameOf("g", {"ann", "cy"}), {{"currentTurnNumber", 0}}), 200},
        {mal, "PUT", "GameEntity/mine", gameOf("mine", {"mal"}), 200},
        // Only a waiting game has a free seat.
        {cy, "PUT", "GameEntity/done", withChange(gameOf("done", {"ann", "cy"}), {{"status", 2}}), 403,
         notSeated},
        {cy, "PUT", "GameEntity/done", gameOf("done", {"ann", "cy"}), 403, notSeated},

        {mal, "PUT", "GamePlayerEntity/g-0", annsLink, 403, notNamed},
        {ann, "PUT", "GamePlayerEntity/g-0", annsLink, 200},
        {mal, "PUT", "GamePlayerEntity/g-0", withChange(annsLink, {{"playerID", "mal"}}), 403, notNamed},
        {mal, "DELETE", "GamePlayerEntity/g-0", nullptr, 403, notNamed},
        {mal,
         "PUT",
         "JoinRandomGameEntity/c",
         {{"id", "c"}, {"gameID", "g"}, {"playerID", "cy"}},
         403,
         notNamed},
        {cy, "PUT", "JoinRandomGameEntity/c", {{"id", "c"}, {"gameID", "g"}, {"playerID", "cy"}}, 200},

        {ann, "PUT", "InviteEntity/i", invitation, 200},
        {mal, "PUT", "InviteEntity/i", withChange(invitation, {{"status", 2}}), 403, notInvitation},
        {mal, "DELETE", "InviteEntity/i", nullptr, 403, notInvitation},
        {mal, "PUT", "InviteEntity/self", selfInvitation, 200},
        // An invitation lets its guest reject only the game that it was made for.
        {bo, "PUT", "InviteEntity/i", withChange(invitation, {{"gameID", "w"}}), 403, fixedGame},
        {bo, "PUT", "GameEntity/w", withChange(otherGame, {{"status", 3}}), 403, notSeated},
        {ann, "PUT", "InviteEntity/i", withChange(invitation, {{"gameID", "w"}}), 403, fixedGame},
        {bo, "PUT", "InviteEntity/i", withChange(invitation, {{"invitedID", "cy"}}), 403, fixedGuest},
        {mal, "PUT", "GameEntity/h", rejected, 403,
         notSeated},  // an invitation of one's own is no invitation
        {bo, "PUT", "GameEntity/h", withChange(rejected, {{"mapID", 3}}), 403, notSeated},
        {bo, "PUT", "GameEntity/h", withChange(guestGame, {{"status", 2}}), 403, notSeated},
        // The guest rejects the game, and changes nothing else: an empty list is what a missing one reads as.
        {bo, "PUT", "GameEntity/h", withChange(rejected, {{"turnPlayers", Json::array()}}), 200},
        {bo, "PUT", "InviteEntity/i", withChange(invitation, {{"status", 2}}), 200},
        {ann, "PUT", "InviteEntity/i", withChange(invitation, {{"status", 2}}), 200},
        {bo, "PUT", "InviteEntity/i", invitation, 403, answered},
        {ann, "PUT", "InviteEntity/i", withChange(invitation, {{"status", 0}}), 403, answered},
        {bo, "PUT", "GameEntity/h", withChange(rejected, {{"status", 0}}), 403, notSeated},
        {cy, "PUT", "GameEntity/h", withChange(gameOf("h", {"ann", "cy"}), {{"status", 0}}), 403, notSeated},

        {ann, "DELETE", "GamePlayerEntity/g-0", nullptr, 200},
        {cy, "DELETE", "GameEntity/g", nullptr, 200},
        {mal, "DELETE", "GameEntity/g", nullptr, 200},  // there is nothing left to protect
    };
    // Failures are only recorded and the loop goes on, so one wrong answer early in the story may
    // bring others after it. The trace names the step that each belongs to.
    for (const Step& step : story) {
        SCOPED_TRACE(fmt::format("{} {} {}", step.method, step.path, step.body.dump()));
        // A null body stands for no body at all. Dumping it would send the text "null" with each
        // DELETE.
        const HttpAnswer answer = step.writer.request(step.method, RECORDS + step.path,
                                                      step.body.is_null() ? "" : step.body.dump());
        EXPECT_EQ(answer.status, step.status);
        // A step without a reason compares with an empty string, which every body contains, so for
        // the accepted steps just the status is checked.
        EXPECT_THAT(answer.body, HasSubstr(step.reason));
    }
    // The late attempts of bo and cy to set h back to status 0 were refused. This makes sure that
    // they left the stored rejection alone too.
    EXPECT_EQ(Json::parse(ann.get(RECORDS + "GameEntity/h").body)["status"], 3);
}

TEST_F(Forgery, AStrangerCannotTakeTheIdOfAPlayersLinkInTheirName)
{
    ann.put(GAME, gameBody());
    const std::string link = RECORDS + "GamePlayerEntity/g1-1";
    const Json naming{{"id", "g1-1"}, {"gameID", "g1"}, {"playerID", "bo"}};
    // If-None-Match: * lets the write through only while nothing is stored under the id. Bo's
    // identical request then succeeds, which shows that mal's refused one left no record behind.
    EXPECT_EQ(mal.put(link, naming.dump(), {"If-None-Match: *"}).status, 403);
    EXPECT_EQ(bo.put(link, naming.dump(), {"If-None-Match: *"}).status, 200);

    // One of the stranger's own under that id is no link of the player, and the player's write says so.
    const std::string taken = RECORDS + "GamePlayerEntity/g1-2";
    // Mal names himself, so this write is allowed and occupies the id. Cy's body names cy
    // correctly, but the stored link belongs to mal, and replacing it is what gets refused.
    EXPECT_EQ(mal.put(taken, Json{{"id", "g1-2"}, {"gameID", "g1"}, {"playerID", "mal"}}.dump()).status, 200);
    const HttpAnswer refused =
        cy.put(taken, Json{{"id", "g1-2"}, {"gameID", "g1"}, {"playerID", "cy"}}.dump());
    EXPECT_EQ(refused.status, 403);
    EXPECT_THAT(refused.body, HasSubstr("names another player"));
}

// An older server may have stored a status that is no whole number, or one too large for any.
TEST_F(Forgery, AStoredStatusThatFailsTheShapeReadsAsNone)
{
    // Each value is JSON text that the SQL json() call parses, hence the inner quotes around
    // begun: without them it would not be valid JSON.
    for (const std::string status : {"1e300", "-1e300", "0.5", R"("begun")"}) {
        SCOPED_TRACE(status);
        // Each round needs a game where just ann is seated. This is an assertion that stops the
        // test, because the rest of the round means nothing without that game.
        ASSERT_EQ(ann.put(RECORDS + "GameEntity/g", gameOf("g", {"ann"}).dump()).status, 200);
        // The status is put in behind the running server's back. The Database is a temporary,
        // destroyed at the end of this statement, so the connection is gone before cy's request
        // arrives. The update touches every stored game, which here is the one just written.
        server::storage::Database(server.database(), server::storage::Database::Access::ReadWrite)
            .run("UPDATE records SET body = json_set(body, '$.status', json(?)) WHERE type = 'GameEntity'",
                 status);

        // Read as a game without a status, which is waiting for players: its free seat may be taken.
        EXPECT_EQ(cy.put(RECORDS + "GameEntity/g", gameOf("g", {"ann", "cy"}).dump()).status, 200);
        // Removing the game lets the next round create it afresh; otherwise ann's write would meet
        // a game that already seats cy.
        EXPECT_EQ(ann.remove(RECORDS + "GameEntity/g").status, 200);
    }
}

/// Plants records as an older server stored them, with its keys and without a creator.
void plant(server::storage::Database& database, std::string_view type, std::string_view id, const Json& body,
           std::string_view key0, std::string_view key1 = {})
{
    // An omitted key is passed on as no value instead of as empty text, so a type that is filed
    // under one key needs no second argument.
    const auto orNull = [](std::string_view key) {
        return key.empty() ? std::nullopt : std::optional<std::string>(key);
    };
    // The statement leaves the creator out, so it works on a table with that column dropped as
    // well as on one that has it. The revision starts at 1, which a later check of the ETag counts
    // from. The body is stored as given, with any joined key it claims.
    database.run("INSERT INTO records (type, id, revision, key0, key1, body) VALUES (?, ?, 1, ?, ?, ?)", type,
                 id, orNull(key0), orNull(key1), body.dump());
}

TEST_F(Forgery, ADatabaseOfTheFirstVersionIsIndexedAgainAndItsInvitationsAnswerToTheirInviter)
{
    ann.put(GAME, gameBody());
    ann.put(RECORDS + "GameEntity/g2", gameOf("g2", {"ann"}).dump());
    ann.put(RECORDS + "InviteEntity/i", Json{{"id", "i"}, {"gameID", "g1"}, {"invitedID", "bo"}}.dump());
    // The tokens are "0" to "19". The upgrade is expected to keep the last ten, "10" to "19", in
    // their order.
    std::vector<std::string> tokens(20);
    for (std::size_t number = 0; number < tokens.size(); ++number)
        tokens[number] = std::to_string(number);
    server.stop();
    // As the first version stored them: keys as the writer said, tokens without limit, and no creators.
    editDatabase(R"(
        ALTER TABLE records DROP COLUMN creator;
        DROP TABLE IF EXISTS key_layout;
        UPDATE records SET key0 = 'bo|0|forged', key1 = 'elsewhere' WHERE type = 'InviteEntity';
        UPDATE records SET key0 = 'broken' WHERE type = 'GameEntity';
        PRAGMA user_version = 1;
    )");
    {
        // The block closes this connection before the server is started on the same file.
        server::storage::Database database(server.database(), server::storage::Database::Access::ReadWrite);
        // The body claims "gold_2|0" but has no league or division. Derived again, its key is
        // "|-1": an empty league, and -1 for a missing division.
        plant(database, "PlayerEntity", "bo",
              {{"id", "bo"}, {"APNSTokenIDs", tokens}, {"twoPlayer", "gold_2|0"}}, "gold_2|0");
        // Its keys are right already, and its tokens too many all the same.
        const Json flooded{{"id", "cy"},
                           {"APNSTokenIDs", tokens},
                           {"twoPlayer", "|-1"},
                           {"threePlayer", "|-1"},
                           {"fourPlayer", "|-1"}};
        plant(database, "PlayerEntity", "cy", flooded, "|-1");
        plant(database, "GamePlayerEntity", "l", {{"id", "l"}, {"gameID", ""}, {"playerID", "bo"}}, "bo");
        // Nobody can tell who wrote an invitation to a game that is not stored.
        plant(database, "InviteEntity", "lost", {{"id", "lost"}, {"gameID", "gone"}, {"invitedID", "bo"}},
              "bo|0", "gone");
    }
    server.start();

    EXPECT_THAT(server.log(), HasSubstr("upgrading the database: deriving the keys of 13 records again"));
    // The record written later comes first: "lost" was planted after i, g2 was saved after g1, and
    // cy was planted after bo. The key "bo|0|forged" that the script gave to i must have been
    // replaced by "bo|0" for it to appear here.
    EXPECT_THAT(idsOf("InviteEntity", "invitedIDAndStatus", "bo|0"), ElementsAre("lost", "i"));
    EXPECT_THAT(idsOf("InviteEntity", "gameID", "g1"), ElementsAre("i"));
    EXPECT_THAT(idsOf("GameEntity", "statusAndRankedAndRandom", "0|false|false"), ElementsAre("g2", "g1"));
    EXPECT_THAT(idsOf("PlayerEntity", "twoPlayer", "|-1"), ElementsAre("cy", "bo"));
    EXPECT_TRUE(idsOf("GamePlayerEntity", "playerID", "bo").empty()) << "no copy of the game could read it";
    for (const char* player : {"bo", "cy"}) {
        SCOPED_TRACE(player);
        const Json record = Json::parse(ann.get(RECORDS + "PlayerEntity/" + player).body);
        EXPECT_EQ(record["APNSTokenIDs"], Json(std::vector<std::string>(tokens.end() - 10, tokens.end())));
    }

    // The game's first seat wrote the invitation: she may call it off as she removes the game.
    const Json invitation{{"id", "i"}, {"gameID", "g1"}, {"invitedID", "bo"}};
    // Bo is the guest of g1. If he could point the invitation at g2, he could then reject that
    // game too, so both the move and the rejection are tried.
    EXPECT_EQ(bo.put(RECORDS + "InviteEntity/i", withChange(invitation, {{"gameID", "g2"}}).dump()).status,
              403);
    EXPECT_EQ(
        bo.put(RECORDS + "GameEntity/g2", withChange(gameOf("g2", {"ann"}), {{"status", 3}}).dump()).status,
        403);
    EXPECT_EQ(ann.put(RECORDS + "InviteEntity/i", withChange(invitation, {{"status", 2}}).dump()).status,
              200);

    const Json lost{{"id", "lost"}, {"gameID", "gone"}, {"invitedID", "bo"}};
    // The game that the lost invitation names comes into being only now, with mal in its first
    // seat. It must not turn the old invitation into a valid one.
    EXPECT_EQ(mal.put(RECORDS + "GameEntity/gone", gameOf("gone", {"mal"}).dump()).status, 200);
    EXPECT_EQ(bo.put(RECORDS + "GameEntity/gone", withChange(gameOf("gone", {"mal"}), {{"status", 3}}).dump())
                  .status,
              403)
        << "an invitation from nobody seated lets nobody reject the game";
    // Ann has no part in this invitation, so she is refused, while bo may still answer it as the
    // invited player.
    EXPECT_EQ(ann.put(RECORDS + "InviteEntity/lost", withChange(lost, {{"status", 2}}).dump()).status, 403);
    EXPECT_EQ(bo.put(RECORDS + "InviteEntity/lost", withChange(lost, {{"status", 2}}).dump()).status, 200);
}

TEST_F(Forgery, KeysThatASecondVersionJoinedAsOneAreToldApartAgain)
{
    server.stop();
    // The second version joined "a|b" and "c", and "a" and "b|c", as one key: a forger signed in as "b|c"
    // filed 60 links after the victim's, and the victim's own link was no longer on the first page of its
    // key.
    {
        server::storage::Database database(server.database(), server::storage::Database::Access::ReadWrite);
        // Version 2 without a stored layout is what makes the next start derive the keys again.
        database.runScript("DROP TABLE IF EXISTS key_layout; PRAGMA user_version = 2");
        plant(database, "GamePlayerEntity", "victim",
              {{"id", "victim"}, {"gameID", "a|b"}, {"playerID", "c"}, {"gameIDAndPlayerID", "a|b|c"}}, "c",
              "a|b|c");
        for (int number = 0; number < 60; ++number) {
            const std::string id = fmt::format("forged-{}", number);
            plant(database, "GamePlayerEntity", id,
                  {{"id", id}, {"gameID", "a"}, {"playerID", "b|c"}, {"gameIDAndPlayerID", "a|b|c"}}, "b|c",
                  "a|b|c");
        }
    }
    server.start();

    // A separator inside a part is now escaped with a backslash. Game "a|b" with player "c" gives
    // a\|b|c, and game "a" with player "b|c" gives a|b\|c, so the two no longer meet under one
    // key.
    EXPECT_THAT(idsOf("GamePlayerEntity", "gameIDAndPlayerID", R"(a\|b|c)"), ElementsAre("victim"));
    // All 60 forged links have this key, but a lookup returns no more than 50 of them.
    EXPECT_EQ(idsOf("GamePlayerEntity", "gameIDAndPlayerID", R"(a|b\|c)").size(), 50);
    const HttpAnswer victim = ann.get(RECORDS + "GamePlayerEntity/victim");
    EXPECT_EQ(Json::parse(victim.body)["gameIDAndPlayerID"], R"(a\|b|c)");
    // The victim was planted with revision 1, and rewriting its body must raise that to 2. With an
    // unchanged ETag, a client's conditional request would keep the old body in use.
    EXPECT_THAT(victim.etag, testing::EndsWith("-2\""))
        << "a client that held the old body must load it again";
}

/// How often the server has said that it derives the keys again.
std::size_t upgradesIn(const std::string& log)
{
    std::size_t count = 0;
    // Searching on from one character past each match finds the next one and ends at npos. Callers
    // compare counts from before and after a start, because the log goes on across restarts.
    for (std::size_t at = log.find("upgrading the database"); at != std::string::npos;
         at = log.find("upgrading the database", at + 1))
        ++count;
    return count;
}

TEST_F(Forgery, KeysFiledByAnotherLayoutAreDerivedAgainAtTheStartOnce)
{
    struct Case {
        const char* name;
        server::storage::Sql layout;
    };
    // The first case has no layout table at all, and the second has one whose fingerprint doesn't
    // match. Each must lead to one upgrade.
    const auto cases = std::to_array<Case>({
        {"a database that kept no layout", "DROP TABLE IF EXISTS key_layout; PRAGMA user_version = 3"},
        {"another layout", "UPDATE key_layout SET fingerprint = 'another layout'"},
    });
    // A layout that put the two columns of each type the other way round, and joined parts unescaped.
    const auto plantMisfiled = [this](std::string_view link) {
        server::storage::Database database(server.database(), server::storage::Database::Access::ReadWrite);
        // The joined key sits in the first column and the player in the second, the reverse of how
        // a link is filed. Until the keys are derived again, a lookup by player "c" can't find
        // this link.
        plant(database, "GamePlayerEntity", link,
              {{"id", link}, {"gameID", "a|b"}, {"playerID", "c"}, {"gameIDAndPlayerID", "a|b|c"}}, "a|b|c",
              "c");
        plant(database, "GameEntity", "g", withChange(gameOf("g", {"c"}), {{"random", true}}), "0|false",
              "0|false|true");
    };
    for (const Case& layout : cases) {
        SCOPED_TRACE(layout.name);
        // The order matters: the server is stopped before its database is edited, old records go
        // before the same ids are planted again, and the upgrades are counted before the start
        // that should add one.
        server.stop();
        editDatabase("DELETE FROM records");
        editDatabase(layout.layout);
        plantMisfiled("l");
        const std::size_t upgrades = upgradesIn(server.log());
        server.start();

        EXPECT_EQ(upgradesIn(server.log()), upgrades + 1);
        EXPECT_THAT(idsOf("GamePlayerEntity", "playerID", "c"), ElementsAre("l"));
        EXPECT_THAT(idsOf("GamePlayerEntity", "gameIDAndPlayerID", R"(a\|b|c)"), ElementsAre("l"));
        EXPECT_THAT(idsOf("GameEntity", "statusAndRankedAndRandom", "0|false|true"), ElementsAre("g"));
        EXPECT_THAT(idsOf("GameEntity", "statusAndRanked", "0|false"), ElementsAre("g"));
    }

    // Once the layout is stored, a start derives nothing: what is filed stays as it is.
    server.stop();
    // The last start of the loop has stored the server's own layout, and here it is left as it is.
    // Only the records are misfiled.
    editDatabase("DELETE FROM records");
    plantMisfiled("m");
    const std::size_t upgrades = upgradesIn(server.log());
    server.start();
    EXPECT_EQ(upgradesIn(server.log()), upgrades);
    // The link is still filed the wrong way round, so an empty answer shows that the start left
    // the keys alone, which the log alone would not prove.
    EXPECT_TRUE(idsOf("GamePlayerEntity", "playerID", "c").empty());
}

TEST_F(Forgery, AnUpgradeOfLargeRecordsKeepsTheLogWithinItsBound)
{
    // This hides the path prefix of the same name inside this test. The idsOf helper still uses
    // the prefix.
    constexpr int RECORDS = 100;
    // 100 records of 250,000 bytes make 25 MB, more than the bound of 16,777,216 bytes. An upgrade
    // that wrote them all before the log was reset even once would go over it. Smaller numbers
    // could let the test pass without showing anything.
    constexpr std::size_t RECORD_BYTES = 250'000;
    constexpr std::uintmax_t LOG_BOUND = 16 * 1024 * 1024;
    server.stop();
    {
        // SQLite normally empties and removes the write-ahead log as the last connection closes,
        // so this one has to go before the start. Otherwise the planting itself would count
        // towards the size measured below.
        server::storage::Database database(server.database(), server::storage::Database::Access::ReadWrite);
        database.transact([&] {
            database.runScript("DROP TABLE key_layout; PRAGMA user_version = 2");
            for (int number = 0; number < RECORDS; ++number) {
                const std::string id = fmt::format("p{}", number);
                // With no division, the derived key is "big|-1". The planted "stale" would not be
                // found under it.
                plant(database, "PlayerEntity", id,
                      {{"id", id}, {"league2Player", "big"}, {"padding", std::string(RECORD_BYTES, 'x')}},
                      "stale");
            }
        });
    }
    server.start();

    // The log's file keeps the size that it reached, since nothing has shortened it yet.
    EXPECT_LE(std::filesystem::file_size(server.database().string() + "-wal"), LOG_BOUND);
    // All 100 records match, and one page shows 50.
    EXPECT_EQ(idsOf("PlayerEntity", "twoPlayer", "big|-1").size(), 50) << "the keys were derived again";
}

}  // namespace
}  // namespace zorvanek::test
