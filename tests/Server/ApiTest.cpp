/*
 * Talks to a running server over HTTP and checks sign-in, records, queries, push mailboxes,
 * refusals and start-up. Most tests use the `ServerTest` fixture, which supplies the server
 * process and the signed-in client `ann`, and compare statuses, bodies, etags and cursors. States
 * that no request can bring about, such as an expired session or the storage format of an earlier
 * version, are written straight into the database file. Tests that stop, kill or restart the
 * server check what outlives the process, and they go on with the same clients.
 */
#include "BuildSettings.h"
#include "Server/ServerTest.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace zorvanek::test {
namespace {

using Json = nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;

/// The arguments of a query of records whose `property` equals `value`.
std::string queryOf(std::string_view property, std::string_view value)
{
    // Only '|' is encoded. A value with '&', '%', '+' or a space would arrive as something else,
    // so such values must be encoded by the caller.
    std::string encoded;
    for (const char character : value)
        encoded += character == '|' ? std::string("%7C") : std::string(1, character);
    return fmt::format("?property={}&equals={}", property, encoded);
}

std::vector<std::string> idsIn(const HttpAnswer& answer)
{
    std::vector<std::string> ids;
    // Keeps the order of the answer, which the query tests rely on. An error answer has no records
    // with an id, so it ends the test with an exception instead of passing as an empty list.
    for (const Json& record : Json::parse(answer.body))
        ids.push_back(record.at("id"));
    return ids;
}

TEST_F(ServerTest, TheFirstLoginBindsTheSecret)
{
    ApiClient bob(server.port());
    EXPECT_EQ(bob.get("/v1/health").status, 200);
    EXPECT_EQ(bob.signIn("bob", "first").status, 200);

    ApiClient other(server.port());
    // The refused attempt must not replace the bound secret, which the next line shows by signing
    // in with the first one.
    EXPECT_EQ(other.signIn("bob", "second").status, 401);
    EXPECT_EQ(other.signIn("bob", "first").status, 200);
    EXPECT_NE(other.token(), bob.token());
    // Bob's earlier token still works after the same player has signed in elsewhere, so sessions
    // exist side by side.
    EXPECT_EQ(bob.put("/v1/records/PlayerEntity/bob", R"({"id":"bob"})").status, 200);
}

TEST_F(ServerTest, RecordsAndPushNeedALiveToken)
{
    // The game exists before the refusals are tried, so a 401 cannot be mistaken for a missing
    // record.
    ann.put(GAME, gameBody());
    const auto expectRefused = [](ApiClient& client, const ApiClient::Headers& headers) {
        for (const auto& [method, target] : std::vector<std::pair<const char*, std::string>>{
                 {"GET", GAME},
                 {"PUT", GAME},
                 {"DELETE", GAME},
                 {"GET", GAMES + "?property=statusAndRanked&equals=x"},
                 {"POST", "/v1/push"},
                 {"GET", "/v1/push/phone"}})
            EXPECT_EQ(client.request(method, target, "{}", headers).status, 401) << method << ' ' << target;
    };

    ApiClient stranger(server.port());
    expectRefused(stranger, {});
    expectRefused(stranger, {"Authorization: Bearer"});
    expectRefused(stranger, {"Authorization: Bearer ' OR '1'='1"});
    // The token itself is valid here, and only the scheme in front of it is wrong.
    expectRefused(stranger, {"Authorization: Digest " + ann.token()});

    // Ends the sessions behind the server's back, so expiry has to be judged from the stored time
    // at each request.
    editDatabase("UPDATE sessions SET expires = unixepoch() - 1");
    expectRefused(ann, {});
}

TEST_F(ServerTest, SecretsAndTokensAreNeitherStoredNorLogged)
{
    ApiClient bob(server.port());
    bob.signIn("bob-the-player", "very-private");
    bob.signIn("bob-the-player", "very-private-typo");
    // Stopped first, so that the database file and the log are complete when they are read.
    server.stop();

    std::ostringstream written;
    written << std::ifstream(server.database()).rdbuf() << server.log();
    // The player's name has to be found, which proves that the search covers what the server
    // wrote. Without this the two checks below would also pass on an empty file.
    EXPECT_TRUE(written.str().find("bob-the-player") != std::string::npos);
    EXPECT_TRUE(written.str().find("very-private") == std::string::npos);
    EXPECT_TRUE(written.str().find(bob.token()) == std::string::npos);

    using std::filesystem::perms;
    // The comparison is exact, so any right for group or others fails.
    EXPECT_EQ(status(server.database()).permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(ServerTest, AnyPlayerLoadsReplacesAndDeletesAPlayerRecord)
{
    ApiClient bob(server.port(), "bob");
    const std::string player = "/v1/records/PlayerEntity/cy";
    EXPECT_EQ(bob.get(player).status, 404);

    // Kept as it was written, since its keys say what its fields give.
    const std::string first = R"({"id":"cy","league2Player":null,"nickname":"Аня","APNSTokenIDs":[],)"
                              R"("twoPlayer":"|-1","threePlayer":"|-1","fourPlayer":"|-1"})";
    const HttpAnswer saved = ann.put(player, first);
    EXPECT_EQ(bob.get(player).body, first);
    EXPECT_EQ(bob.get(player).etag, saved.etag);
    // A record is known by its type and its id together, so the same id under another type is not
    // found.
    EXPECT_EQ(bob.get("/v1/records/InviteEntity/cy").status, 404);

    EXPECT_NE(bob.put(player, R"({"id":"cy"})").etag, saved.etag);
    // The saved body had only an id. The three keys are added by the server, and "|-1" stands for
    // an empty league and division -1.
    EXPECT_EQ(Json::parse(ann.get(player).body),
              Json::parse(R"({"id":"cy","twoPlayer":"|-1","threePlayer":"|-1","fourPlayer":"|-1"})"));

    EXPECT_EQ(bob.remove(player).status, 200);
    EXPECT_EQ(ann.get(player).status, 404);
    // Deleting what is already gone succeeds as well, so a client may repeat the request.
    EXPECT_EQ(bob.remove(player).status, 200);
}

TEST_F(ServerTest, ARecordThatTheGameCouldNotReadIsRefusedByItsField)
{
    // Lists that belong together are checked as a pair, and the error names the partner: `players`
    // without nicknames is blamed on `playerNicknames`. In the last entry the path has an id of
    // 256 letters and the body one of 257, so the complaint is about the body.
    const struct {
        std::string path, body, field;
    } forged[] = {
        {"LeagueEntity/bronze_2", R"({"id":"bronze_2","divisionTotals":"junk"})", "divisionTotals"},
        {"LeagueEntity/silver_2", R"({"id":"silver_2","divisionTotals":[1,null]})", "divisionTotals"},
        {"GameEntity/g1", R"({"id":"g1","status":9})", "status"},
        {"GameEntity/g1", R"({"id":"g1","mapID":1.5})", "mapID"},
        {"GameEntity/g1", R"({"id":"g1","currentTurnNumber":1})", "turnPlayers"},
        {"GameEntity/g1", R"({"id":"g1","numOfPlayers":2,"players":["a"]})", "playerNicknames"},
        {"GameEntity/g1", R"({"id":"g1","activePlayerIndex":1})", "activePlayerIndex"},
        {"PlayerEntity/p", R"({"id":"p","wins":[1,2]})", "wins"},
        {"PlayerEntity/p", R"({"id":"p","nemesesID":["a"]})", "nemesesNickname"},
        {"InviteEntity/i", R"({"id":"i","gameID":"g1","invitedID":"bob","dateTime":"today"})", "dateTime"},
        {"GamePlayerEntity/l", R"({"gameID":"g1"})", "id"},
        // Every field that names a record or a player has the form of an id.
        {"GamePlayerEntity/l", R"({"id":"l","gameID":"","playerID":"ann"})", "gameID"},
        {"GamePlayerEntity/l", R"({"id":"l","gameID":")" + std::string(300, 'g') + R"(","playerID":"ann"})",
         "gameID"},
        {"GamePlayerEntity/l", R"({"id":"l","gameID":"g1"})", "playerID"},
        {"InviteEntity/i", R"({"id":"i","gameID":"g1","invitedID":null})", "invitedID"},
        {"InviteEntity/i", R"({"id":"i","gameID":7,"invitedID":"bob"})", "gameID"},
        {"JoinRandomGameEntity/c", R"({"id":"c","gameID":"g1","playerID":""})", "playerID"},
        {"GameEntity/g1", R"({"id":"g1","numOfPlayers":2,"players":[""],"playerNicknames":["Ann"]})",
         "players"},
        {"GameEntity/g1", R"({"id":"g1","playerLeagues":[7],"playerRanks":[0]})", "playerLeagues"},
        {"PlayerEntity/p", R"({"id":"p","league2Player":")" + std::string(257, 'l') + R"("})",
         "league2Player"},
        {"PlayerEntity/p",
         R"({"id":"p","dominateesID":[""],"dominateesNickname":["x"],"dominateesCount":[1]})",
         "dominateesID"},
        {"PlayerEntity/" + std::string(256, 'p'), R"({"id":")" + std::string(257, 'p') + R"("})", "id"},
    };
    for (const auto& [path, body, field] : forged) {
        const HttpAnswer answer = ann.put("/v1/records/" + path, body);
        EXPECT_EQ(answer.status, 400) << body;
        // The space after the name keeps a longer field name with the same beginning from passing.
        EXPECT_THAT(Json::parse(answer.body)["error"].get<std::string>(), testing::StartsWith(field + ' '));
    }
    EXPECT_EQ(ann.get(GAME).status, 404);
    // `Json{0}` is the array [0] and not the number 0. The refused totals have left the provided
    // ones in place.
    EXPECT_EQ(Json::parse(ann.get("/v1/records/LeagueEntity/bronze_2").body)["divisionTotals"], Json{0});

    // What the game takes for defaults, or does not know, is no reason to refuse; nor is a league key that
    // names no league yet.
    EXPECT_EQ(ann.put(GAME, gameBody(R"("league":null,"turnLocations":null,"zone":[{}])")).status, 200);
    EXPECT_EQ(ann.put(GAME, gameBody(R"("league":"","playerLeagues":[""],"playerRanks":[-1])")).status, 200);
    EXPECT_EQ(ann.put("/v1/records/PlayerEntity/ann", R"({"id":"ann","league2Player":"","league3Player":""})")
                  .status,
              200);
}

TEST_F(ServerTest, APlayerListsAtMostTenPushTokens)
{
    const std::string player = "/v1/records/PlayerEntity/ann";
    const auto tokens = [](std::size_t count) {
        std::vector<std::string> listed(count);
        for (std::size_t number = 0; number < count; ++number)
            listed[number] = std::to_string(number);
        return Json{{"id", "ann"}, {"APNSTokenIDs", listed}}.dump();
    };
    EXPECT_EQ(ann.put(player, tokens(10)).status, 200);
    // 11 is the first count over the limit. 20,000 entries make a body of about 149,000 bytes,
    // still below the 256 KiB allowed, so it is the count that is refused, with 400, and not the
    // size, with 413.
    for (const std::size_t count : {11, 20'000}) {
        const HttpAnswer answer = ann.put(player, tokens(count));
        EXPECT_EQ(answer.status, 400);
        EXPECT_EQ(Json::parse(answer.body)["error"], "APNSTokenIDs must have at most 10 entries");
    }
    // The refused lists have not replaced the ten tokens saved first.
    EXPECT_EQ(Json::parse(ann.get(player).body)["APNSTokenIDs"].size(), 10);
}

TEST_F(ServerTest, AConditionalWriteNeedsTheStoredRevision)
{
    // "If-Match: *" asks for a record that exists, and there is none yet. "If-None-Match: *" is
    // the opposite and lets a save create but not replace.
    EXPECT_EQ(ann.put(GAME, gameBody(), {"If-Match: *"}).status, 412);
    const std::string first = ann.put(GAME, gameBody(R"("turn":1)"), {"If-None-Match: *"}).etag;
    EXPECT_EQ(ann.put(GAME, gameBody(), {"If-None-Match: *"}).status, 412);

    const std::string second = ann.put(GAME, gameBody(R"("turn":2)"), {"If-Match: " + first}).etag;
    // The second save has made this tag stale. Neither the save nor the deletion that carries it
    // may go through, which the unchanged body shows.
    EXPECT_EQ(ann.put(GAME, gameBody(), {"If-Match: " + first}).status, 412);
    EXPECT_EQ(ann.request("DELETE", GAME, "", {"If-Match: " + first}).status, 412);
    EXPECT_EQ(ann.get(GAME).body, gameBody(R"("turn":2)"));
    // One matching tag in the list is enough, and the weak form W/ counts as a match.
    EXPECT_EQ(ann.put(GAME, gameBody(), {"If-Match: \"other\", W/" + second}).status, 200);

    // A new record under the same id does not answer to the old one's revisions.
    ann.remove(GAME);
    ann.put(GAME, gameBody());
    EXPECT_EQ(ann.put(GAME, gameBody(), {"If-Match: " + first}).status, 412);
}

TEST_F(ServerTest, APreconditionNamesTagsThatMatchExactly)
{
    using Header = std::function<std::string(const std::string& bare)>;
    // Wraps a fixed text in the same function type as the cases that build their header from the
    // current tag.
    const auto header = [](std::string text) { return [text](const std::string&) { return text; }; };
    // A header that cannot be read as '*' or a list of quoted tags gives 400, and a readable one
    // that does not hold gives 412. A comma inside the quotes belongs to the tag, so "a,b" is one
    // tag and not two.
    const struct {
        Header header;
        int status;
    } cases[] = {
        {header("If-Match:"), 400},
        {header("If-Match:  "), 400},
        {header("If-Match: ,"), 400},
        {[](const std::string& bare) { return "If-Match: \"" + bare + "\"x"; }, 400},
        {[](const std::string& bare) { return "If-Match: " + bare; }, 400},
        {[](const std::string& bare) { return "If-Match: \"" + bare; }, 400},
        {[](const std::string& bare) { return "If-Match: *, \"" + bare + '"'; }, 400},
        {[](const std::string& bare) { return "If-Match: \"" + bare + "x\""; }, 412},
        {[](const std::string& bare) { return "If-Match: \"" + bare.substr(1) + '"'; }, 412},
        {[](const std::string& bare) { return "If-Match: W/\"" + bare + '"'; }, 200},
        {[](const std::string& bare) { return "If-Match: \"a,b\" , \"" + bare + "\" "; }, 200},
        {header("If-None-Match:"), 400},
        {header("If-None-Match: other"), 400},
        {[](const std::string& bare) { return "If-None-Match: W/\"" + bare + '"'; }, 412},
        {header("If-None-Match: \"other\""), 200},
    };
    ann.put(GAME, gameBody());
    for (const auto& [precondition, status] : cases) {
        // Fetched anew for each case, because an accepted save changes the tag and would make an
        // older one fail for the wrong reason.
        const std::string tag = ann.get(GAME).etag;
        // Strips the quotes: a tag of 5 characters, quotes included, leaves the 3 from index 1.
        const std::string sent = precondition(tag.substr(1, tag.size() - 2));
        EXPECT_EQ(ann.put(GAME, gameBody(), {sent}).status, status) << sent;
        // An accepted save gives a new tag even though the body is the same, and a refused one
        // leaves the tag alone.
        EXPECT_EQ(ann.get(GAME).etag != tag, status == 200) << sent;
    }
    EXPECT_EQ(ann.request("DELETE", GAME, "", {"If-Match:"}).status, 400);
    EXPECT_EQ(ann.get(GAME).status, 200);
}

TEST_F(ServerTest, ARepeatedSaveGetsItsFirstAnswerEvenAfterACrash)
{
    // The first save makes its own If-Match tag stale. Sent again, the request would get 412 if
    // the key did not lead back to the stored answer.
    const ApiClient::Headers once{"If-Match: " + ann.put(GAME, gameBody()).etag, "Idempotency-Key: k"};
    const HttpAnswer first = ann.put(GAME, gameBody(R"("turn":1)"), once);
    ann.put(GAME, gameBody(R"("turn":2)"), {"Idempotency-Key: next"});
    // Killed and not stopped, so nothing can be written on the way out. The receipt must already
    // be on disk once the save has been answered.
    server.kill();
    server.start();

    const HttpAnswer again = ann.put(GAME, gameBody(R"("turn":1)"), once);
    EXPECT_EQ(again.status, 200);
    EXPECT_EQ(again.etag, first.etag);
    // The repeat returns the old answer without saving again, so the later turn stays.
    EXPECT_EQ(ann.get(GAME).body, gameBody(R"("turn":2)"));

    // The key means nothing to another player, for another record, or once it has expired.
    EXPECT_EQ(ApiClient(server.port(), "bob").put(GAME, gameBody(), once).status, 412);
    editDatabase("UPDATE receipts SET issued = 0");
    EXPECT_EQ(ann.put(GAMES + "/g2", R"({"id":"g2"})", once).status, 412);
    EXPECT_EQ(ann.put(GAME, gameBody(), once).status, 412);
}

TEST_F(ServerTest, EveryQueryOfTheGameHasAnIndexOnWhatTheFieldsSay)
{
    using Keys = std::vector<std::pair<std::string, std::string>>;
    const Json claim{{"gameID", "g|1"}, {"playerID", "ann"}};
    // Lists for each type the fields that are sent and the keys they must lead to. A league
    // "gold_2" with division 3 gives "gold_2|3", and a missing status counts as 0. In a joined key
    // a '|' within a part is escaped, while a key of one field keeps it as it is. Values must not
    // repeat within a type and property, since each query has to find exactly one record.
    const struct {
        std::string type;
        Json record;
        Keys keys;
    } keyed[] = {
        {"GameEntity",
         Json::parse(gameBody(R"("ranked":true)")),
         {{"statusAndRanked", "0|true"}, {"statusAndRankedAndRandom", "0|true|false"}}},
        {"GameEntity",
         Json::parse(gameBody(R"("random":true,"status":1)")),
         {{"statusAndRanked", "1|false"}, {"statusAndRankedAndRandom", "1|false|true"}}},
        {"GamePlayerEntity",
         {{"gameID", "g|1"}, {"playerID", "ann"}},
         {{"playerID", "ann"}, {"gameIDAndPlayerID", R"(g\|1|ann)"}}},  // the id's own "|" escaped
        {"InviteEntity",
         {{"gameID", "g|1"}, {"invitedID", "bob"}, {"status", 2}},
         {{"invitedIDAndStatus", "bob|2"}, {"gameID", "g|1"}}},
        {"InviteEntity", {{"gameID", "g|2"}, {"invitedID", "cy"}}, {{"invitedIDAndStatus", "cy|0"}}},
        {"JoinRandomGameEntity", claim, {{"gameID", "g|1"}}},
        {"JoinRankedGameEntity", claim, {{"gameID", "g|1"}}},
        {"PlayerEntity", {{"league2Player", "gold_2"}, {"division2Player", 3}}, {{"twoPlayer", "gold_2|3"}}},
        {"PlayerEntity", Json::object(), {{"twoPlayer", "|-1"}}},  // no league yet
    };
    int number = 0;
    for (const auto& [type, fields, keys] : keyed) {
        Json record = fields;
        // The ids r0, r1 and so on keep the records of one type apart.
        const std::string id = fmt::format("r{}", number++);
        record["id"] = id;
        ASSERT_EQ(ann.put(fmt::format("/v1/records/{}/{}", type, id), record.dump()).status, 200) << record;
        for (const auto& [property, value] : keys) {
            SCOPED_TRACE(type + ' ' + property + ' ' + value);
            EXPECT_THAT(idsIn(ann.get(fmt::format("/v1/records/{}{}", type, queryOf(property, value)))),
                        ElementsAre(id));
            // What a load shows is what the index holds.
            EXPECT_EQ(
                Json::parse(ann.get(fmt::format("/v1/records/{}/{}", type, id)).body).value(property, ""),
                value);
        }
    }
}

/// A waiting game of ann's under that id, with the properties given.
Json gameOfAnn(int number, const Json& properties = Json::object())
{
    Json game = Json::parse(gameBody());
    game["id"] = std::to_string(number);
    // Properties given here replace those of the basic game.
    game.update(properties);
    return game;
}

TEST_F(ServerTest, AQueryGivesTheNewestCreatedFirstAndFollowsChanges)
{
    // Every body claims to be waiting, whatever its status says.
    const auto save = [&](int number, const Json& status) {
        // The key in the body is false for some of these games. The server has to work it out from
        // the status, or else game 59 would still be found as waiting.
        ann.put(GAMES + "/" + std::to_string(number),
                gameOfAnn(number, {{"status", status}, {"statusAndRanked", "0|false"}}).dump());
    };
    const auto find = [&](const std::string& value, const std::string& limit = "") {
        return idsIn(ann.get(GAMES + queryOf("statusAndRanked", value) + limit));
    };

    for (int number = 0; number < 60; ++number)
        save(number, 0);
    // A page holds 50 records when no limit is given, and a larger limit is cut down to 50 without
    // an error.
    EXPECT_EQ(find("0|false").size(), 50);
    EXPECT_EQ(find("0|false", "&limit=1000").size(), 50);

    // Saving the oldest game again must not bring it to the front, because the order follows
    // creation and not the last change.
    save(0, 0);
    save(59, 1);
    save(58, nullptr);  // waiting, as a game is by default
    save(57, 2);
    ann.remove(GAMES + "/56");
    // 59 and 57 have other statuses and 56 is gone, so the newest waiting games are 58 and 55.
    EXPECT_THAT(find("0|false", "&limit=2"), ElementsAre("58", "55"));
    EXPECT_THAT(find("1|false"), ElementsAre("59"));
    EXPECT_THAT(find("2|false"), ElementsAre("57"));
    EXPECT_THAT(find("0|FALSE"), IsEmpty());
}

TEST_F(ServerTest, AFullPageNamesACursorThatContinuesTheQueryInTheSameOrder)
{
    for (int number = 0; number < 7; ++number)
        ann.put(GAMES + "/" + std::to_string(number), gameOfAnn(number).dump());
    ann.remove(GAMES + "/3");
    const std::string query = GAMES + queryOf("statusAndRanked", "0|false") + "&limit=2";

    std::vector<std::string> seen;
    std::string cursor;
    // Three pages are expected: 6 and 5, then 2 and 1, then 0. The fourth round only bounds the
    // loop in case the cursors do not end.
    for (int page = 0; page < 4; ++page) {
        const HttpAnswer answer = ann.get(query + (cursor.empty() ? "" : "&after=" + cursor));
        ASSERT_EQ(answer.status, 200);
        for (const std::string& id : idsIn(answer))
            seen.push_back(id);
        // An empty cursor means that the query is finished, and any other is passed on as `after`.
        cursor = answer.cursor;
        if (cursor.empty())
            break;
        if (page == 0)  // a record that is deleted or changed between pages moves nothing
            ann.remove(GAMES + "/4");
    }
    EXPECT_THAT(seen, ElementsAre("6", "5", "2", "1", "0"));
    EXPECT_TRUE(cursor.empty());  // the last page was not full

    // An `after` that is present but empty is refused too, and does not start again at the first
    // page.
    for (const std::string after : {"0", "-1", "x", "1.5", ""})
        EXPECT_EQ(ann.get(query + "&after=" + after).status, 400) << after;
}

TEST_F(ServerTest, AReplacementMovesTheKeysThatChangeAndKeepsTheOthers)
{
    // Each step is one save with the two keys it must leave behind. Consecutive steps with the
    // same path replace the same record.
    const struct Step {
        std::string path;
        std::string body;
        std::array<std::pair<std::string_view, std::string>, 2> keys;
    } steps[] = {
        {GAME, gameBody(), {{{"statusAndRankedAndRandom", "0|false|false"}, {"statusAndRanked", "0|false"}}}},
        // A game's random flag moves its first key alone, and its status both.
        {GAME,
         gameBody(R"("random":true)"),
         {{{"statusAndRankedAndRandom", "0|false|true"}, {"statusAndRanked", "0|false"}}}},
        {GAME,
         gameBody(R"("status":1,"random":true)"),
         {{{"statusAndRankedAndRandom", "1|false|true"}, {"statusAndRanked", "1|false"}}}},
        {GAME,
         gameBody(R"("status":1,"random":true)"),
         {{{"statusAndRankedAndRandom", "1|false|true"}, {"statusAndRanked", "1|false"}}}},
        // A link's game moves its second key alone.
        {"/v1/records/GamePlayerEntity/l",
         R"({"id":"l","gameID":"b1","playerID":"ann"})",
         {{{"playerID", "ann"}, {"gameIDAndPlayerID", "b1|ann"}}}},
        {"/v1/records/GamePlayerEntity/l",
         R"({"id":"l","gameID":"b2","playerID":"ann"})",
         {{{"playerID", "ann"}, {"gameIDAndPlayerID", "b2|ann"}}}},
    };
    const auto found = [&](const Step& step, std::size_t key) {
        // Cuts the id off the path, which leaves the address of the record type to query.
        const std::string type = step.path.substr(0, step.path.rfind('/'));
        const auto& [property, value] = step.keys.at(key);
        return Json::parse(ann.get(type + queryOf(property, value)).body).size();
    };
    for (std::size_t number = 0; number < std::size(steps); ++number) {
        const Step& step = steps[number];
        SCOPED_TRACE(step.body);
        ASSERT_EQ(ann.put(step.path, step.body).status, 200);
        // Null for the first step and where the path changes, since there is no earlier version of
        // that record to compare with.
        const Step* before = number > 0 && steps[number - 1].path == step.path ? &steps[number - 1] : nullptr;
        for (std::size_t key = 0; key < step.keys.size(); ++key) {
            // Exactly one also rules out a second index entry for a key that did not change, as in
            // the step that repeats the save before it.
            EXPECT_EQ(found(step, key), 1);
            if (before && before->keys.at(key) != step.keys.at(key)) {
                // When the game turns random, "0|false|false" must find nothing any more, while
                // "0|false" stays and still finds it.
                EXPECT_EQ(found(*before, key), 0);
            }
        }
    }
}

TEST_F(ServerTest, RequestTextIsOnlyEverData)
{
    // The slash is sent as %2F so that the id stays one path segment. "%2541" must be decoded only
    // once, to "%41", as a second pass would turn it into "A".
    const std::string text = "a/b'; DROP TABLE records;-- %41+";
    const std::string encoded = "a%2Fb'%3B%20DROP%20TABLE%20records%3B--%20%2541%2B";
    const std::string invitations = "/v1/records/InviteEntity";
    EXPECT_EQ(ann.put(invitations + "/" + encoded,
                      Json{{"id", text}, {"gameID", text}, {"invitedID", "bob"}}.dump())
                  .status,
              200);

    const std::string query = invitations + "?property=gameID&equals=";
    EXPECT_THAT(idsIn(ann.get(query + encoded)), ElementsAre(text));
    // In a query '+' stands for a space and %3D for '=', so the server receives a text with quotes
    // and compares it as a plain value.
    EXPECT_THAT(idsIn(ann.get(query + "'+OR+'1'%3D'1")), IsEmpty());
    // The value must not be cut at the null character, or it would match the record.
    EXPECT_THAT(idsIn(ann.get(query + encoded + "%00")), IsEmpty());
}

TEST_F(ServerTest, LeaguesAndRelaysAreProvidedAndProtected)
{
    const std::string leagues = "/v1/records/LeagueEntity/";
    const std::string relays = "/v1/records/ServerEntity/";
    for (const char* id : {"bronze_2", "silver_2", "gold_2"}) {
        // The provided leagues may be replaced, as `gold_2` is below, but neither deleted nor
        // joined by new ones. The relays accept no change at all.
        EXPECT_EQ(ann.remove(leagues + id).status, 403);
        EXPECT_EQ(Json::parse(ann.get(leagues + id).body), (Json{{"id", id}, {"divisionTotals", {0}}}));
    }
    for (const char* id : {"1", "3", "4"}) {
        EXPECT_EQ(ann.put(relays + id, "{}").status, 403);
        EXPECT_EQ(ann.remove(relays + id).status, 403);
        EXPECT_EQ(Json::parse(ann.get(relays + id).body)["serverAddress"], server.url() + "/v1/push");
    }
    EXPECT_EQ(ann.put(leagues + "tin_2", R"({"id":"tin_2"})").status, 403);
    EXPECT_EQ(ann.put(relays + "2", "{}").status, 403);

    const std::string filled = R"({"id":"gold_2","divisionTotals":[50,3]})";
    EXPECT_EQ(ann.put(leagues + "gold_2", filled).status, 200);
    // Makes one stored league unreadable. The next start has to put its default back and leave the
    // other, readable league as it was saved.
    editDatabase(
        R"(UPDATE records SET body = '{"id":"silver_2","divisionTotals":"junk"}' WHERE id = 'silver_2')");
    server.stop();
    server.start();
    EXPECT_EQ(ann.get(leagues + "gold_2").body, filled);
    EXPECT_EQ(Json::parse(ann.get(leagues + "silver_2").body)["divisionTotals"], Json{0});
}

TEST_F(ServerTest, AMailboxServesItsFirstClaimant)
{
    ApiClient bob(server.port(), "bob");
    // The sender gets 200 although nobody has claimed the mailbox, and the message is dropped. The
    // first read, by ann, makes it hers.
    EXPECT_EQ(bob.post("/v1/push", "deviceToken=phone&message=too+early").status, 200);
    EXPECT_EQ(ann.get("/v1/push/phone").body, "[]");
    EXPECT_EQ(bob.get("/v1/push/phone").status, 403);

    bob.post("/v1/push", "deviceToken=phone&message=It%27s+%22%D0%AF%22+%26+1%2B1");
    // The fields may come in any order. %FF is not valid UTF-8 and arrives as the replacement
    // character, so the answer can still be written as JSON.
    bob.post("/v1/push", "message=broken+%FF&deviceToken=phone");
    // The refused read must not empty the mailbox. Bob can claim another device all the same.
    EXPECT_EQ(bob.get("/v1/push/phone").status, 403);
    EXPECT_EQ(bob.get("/v1/push/tablet").body, "[]");
    EXPECT_EQ(Json::parse(ann.get("/v1/push/phone").body),
              Json::array({"It's \"Я\" & 1+1", "broken \uFFFD"}));
    // Reading takes the messages out, so each is delivered once.
    EXPECT_EQ(ann.get("/v1/push/phone").body, "[]");

    for (int number = 1; number <= 60; ++number)
        bob.post("/v1/push", fmt::format("deviceToken=phone&message={}", number));
    const Json kept = Json::parse(ann.get("/v1/push/phone").body);
    // Of 60 messages 50 are kept and the last one sent is among them, so a full mailbox gives up
    // old messages for new ones.
    EXPECT_EQ(kept.size(), 50);
    EXPECT_EQ(kept.back(), "60");
}

TEST_F(ServerTest, BadRequestsAreRefusedAndChangeNothing)
{
    struct Case {
        int status;
        std::string method, target, body;
    };
    const auto login = [](const Json& change) {
        Json body{{"gameId", settings::GAME_ID},
                  {"gameKey", settings::GAME_KEY},
                  {"playerId", "p"},
                  {"secret", "s"}};
        // A merge patch replaces the members it names and removes those it sets to null, so a null
        // secret tests a login without one.
        body.merge_patch(change);
        return body.dump();
    };
    const auto objectOfSize = [](std::size_t size) {
        const std::string game = gameBody();
        // Pads with spaces before the closing brace, which keeps the JSON valid at exactly the
        // size asked for. The size must not be below that of the basic game, as the unsigned
        // difference would wrap.
        return game.substr(0, game.size() - 1) + std::string(size - game.size(), ' ') + "}";
    };
    const auto nested = [](std::size_t levels) {  // the object and the arrays inside it, one too many
        // The object is the first level and the arrays make the rest, so 33 levels take 32
        // brackets on each side.
        return R"({"id":"g1","a":)" + std::string(levels - 1, '[') + std::string(levels - 1, ']') + "}";
    };
    const std::string query = GAMES + "?property=statusAndRanked&equals=x";
    // A case without a body sends an empty one. The body with a null character states its length,
    // 7, because the text would otherwise end after "{}". The 100,000 nested arrays take about
    // 200,000 bytes, so they pass the size limit and are refused for their depth.
    const std::vector<Case> cases = {
        {400, "PUT", GAME, ""},
        {400, "PUT", GAME, R"({"a":)"},
        {400, "PUT", GAME, "[]"},
        {400, "PUT", GAME, "{} {}"},
        {400, "PUT", GAME, std::string("{}\0junk", 7)},
        {400, "PUT", GAME, "\xEF\xBB\xBF{}"},
        {400, "PUT", GAME, "{\"a\":\"\xFF\"}"},
        {400, "PUT", GAME, R"({"a":1e999})"},
        {400, "PUT", GAME, R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}"},
        {400, "PUT", GAME, nested(33)},
        {400, "PUT", GAME, R"({"id":"g1","id":"other"})"},
        {413, "PUT", GAME, objectOfSize(256 * 1024 + 1)},
        {400, "PUT", GAMES + "/", "{}"},
        {400, "PUT", GAMES + "/" + std::string(300, 'x'), "{}"},
        {400, "GET", "/v1/records/sessions/g1"},
        {400, "GET", GAMES},
        {400, "GET", GAMES + "?property=statusAndRanked"},
        {400, "GET", GAMES + "?property=mapID&equals=1"},
        {400, "GET", "/v1/records/PlayerEntity?property=&equals="},
        {400, "GET", query + "&limit=-1"},
        {400, "GET", query + "&limit=1x"},
        {404, "GET", "/"},
        {404, "GET", GAME + "/more"},
        {405, "POST", GAME, "{}"},
        {405, "GET", "/v1/sessions"},
        {400, "POST", "/v1/push", "deviceToken=phone"},
        {400, "POST", "/v1/push", "&=&message=%"},
        {413, "POST", "/v1/push", "deviceToken=phone&message=" + std::string(5000, 'x')},
        {401, "POST", "/v1/sessions", login({{"gameId", "other"}})},
        {401, "POST", "/v1/sessions", login({{"gameKey", ""}})},
        {400, "POST", "/v1/sessions", login({{"playerId", 7}})},
        {400, "POST", "/v1/sessions", login({{"secret", ""}})},
        {400, "POST", "/v1/sessions", login({{"secret", nullptr}})},
    };

    // The largest body allowed goes in first. It shows that 256 KiB is accepted where one byte
    // more is not, and its etag serves below to prove that no refused request changed the record.
    const HttpAnswer largest = ann.put(GAME, objectOfSize(256 * 1024));
    ASSERT_EQ(largest.status, 200);
    for (const Case& bad : cases) {
        // Some bodies are very long, so the trace shows no more than 80 characters.
        SCOPED_TRACE(fmt::format("{} {:.80} {}", bad.method, bad.target, bad.body.substr(0, 80)));
        const HttpAnswer answer = ann.request(bad.method, bad.target, bad.body);
        EXPECT_EQ(answer.status, bad.status);
        // Each refusal, whatever its status, carries a JSON body with an error text.
        EXPECT_TRUE(Json::parse(answer.body)["error"].is_string());
    }
    EXPECT_EQ(ann.get(GAME).etag, largest.etag);
}

TEST(ServerOptions, ComeFromTheCommandLineOrElseTheEnvironment)
{
    // The game id is given both ways and the argument wins. The key is given only in the
    // environment and is taken from there.
    const ServerProcess server({"--game-id", "argument"},
                               {"ZORVANEK_GAME_ID=variable", "ZORVANEK_GAME_KEY=key"});
    ApiClient client(server.port());
    // `signIn` sends other credentials than this server was started with, so it is refused and the
    // login is written out below.
    EXPECT_EQ(client.signIn("ann", "s").status, 401);
    EXPECT_EQ(
        client.post("/v1/sessions", R"({"gameId":"argument","gameKey":"key","playerId":"ann","secret":"s"})")
            .status,
        200);
}

TEST_F(ServerTest, TheRelayAddressFollowsThePublicUrl)
{
    // Stopped before a second process opens the same database. The relay records stored there must
    // follow the new option, and its final slash must not be doubled.
    server.stop();
    const ServerProcess moved({"--database", server.database(), "--public-url", "https://play.example/z/"});
    EXPECT_EQ(
        Json::parse(ApiClient(moved.port(), "ann").get("/v1/records/ServerEntity/1").body)["serverAddress"],
        "https://play.example/z/v1/push");
}

TEST_F(ServerTest, AnUpgradeStoresTheBodiesAsBlobsAndServesThemAsTheyWere)
{
    // One that the budget counts, and one that it leaves out.
    ASSERT_EQ(ann.put("/v1/records/PlayerEntity/ann",
                      fmt::format(R"({{"id":"ann","league2Player":"fair","notes":"{:20000}"}})", ""))
                  .status,
              200);
    ASSERT_EQ(ann.put(GAME, gameBody()).status, 200);
    const std::vector<std::string> records = {"/v1/records/PlayerEntity/ann", GAME};
    std::vector<HttpAnswer> stored;
    // Keeps bodies and etags as they are before the change, for the comparison after the restart.
    for (const std::string& record : records)
        stored.push_back(ann.get(record));
    server.stop();
    // As the last version kept them.
    editDatabase("UPDATE records SET body = CAST(body AS TEXT); PRAGMA user_version = 4");

    // Starting on the older format converts it. Neither body nor etag may change, or the tags that
    // clients hold would go stale.
    server.start();
    for (std::size_t index = 0; index < records.size(); ++index) {
        const HttpAnswer loaded = ann.get(records[index]);
        EXPECT_TRUE(loaded.body == stored[index].body) << records[index];
        EXPECT_EQ(loaded.etag, stored[index].etag);
    }
    server::storage::Database file(server.database(), server::storage::Database::Access::ReadOnly);
    // Counts over the whole table, so the records that the server provides itself must have been
    // converted too.
    server::storage::Rows texts = file.query("SELECT count(*) FROM records WHERE typeof(body) <> 'blob'");
    ASSERT_TRUE(texts.next());
    EXPECT_EQ(texts.integer(0), 0);
}

TEST_F(ServerTest, ItSaysWhyItCannotStart)
{
    // Prepared for the last case. The server already running keeps its port, which the first case
    // needs to be in use.
    editDatabase("PRAGMA user_version = 99");
    const TempDir folder;
    // A file that is not a database. Its size is compared at the end, to show that the failed
    // start did not overwrite it.
    std::ofstream(folder / "notes.txt") << std::string(1000, 'x');

    for (const auto& [arguments, reason] : std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{"--listen", fmt::format("127.0.0.1:{}", server.port())}, "already in use"},
             {{"--listen", "127.0.0.1:70000"}, "expected HOST:PORT"},
             {{"--public-url", "play.example"}, "expected http"},
             {{"--trusted-proxies", "proxy.example"}, "expected an IPv4 or IPv6 address"},
             {{"--database", folder / "notes.txt"}, "not a database"},
             {{"--database", server.database()}, "another version"}}) {
        // The constructor is expected to throw when the process gives up, with the server's own
        // reason in the message.
        const auto start = [&arguments = arguments] { const ServerProcess refused(arguments); };
        EXPECT_THAT(start, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(reason)));
    }
    EXPECT_EQ(file_size(folder / "notes.txt"), 1000);
}

}  // namespace
}  // namespace zorvanek::test
