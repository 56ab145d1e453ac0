#include "BuildSettings.h"
#include "Server/ServerTest.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace zorvanek::test {
namespace {

using Json = nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> idsIn(const HttpAnswer& answer)
{
    std::vector<std::string> ids;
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
    EXPECT_EQ(other.signIn("bob", "second").status, 401);
    EXPECT_EQ(other.signIn("bob", "first").status, 200);
    EXPECT_NE(other.token(), bob.token());
    EXPECT_EQ(bob.put(GAME, gameBody()).status, 200);
}

TEST_F(ServerTest, RecordsAndPushNeedALiveToken)
{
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
    expectRefused(stranger, {"Authorization: Digest " + ann.token()});

    editDatabase("UPDATE sessions SET expires = unixepoch() - 1");
    expectRefused(ann, {});
}

TEST_F(ServerTest, SecretsAndTokensAreNeitherStoredNorLogged)
{
    ApiClient bob(server.port());
    bob.signIn("bob-the-player", "very-private");
    bob.signIn("bob-the-player", "very-private-typo");
    server.stop();

    std::ostringstream written;
    written << std::ifstream(server.database()).rdbuf() << server.log();
    EXPECT_TRUE(written.str().find("bob-the-player") != std::string::npos);
    EXPECT_TRUE(written.str().find("very-private") == std::string::npos);
    EXPECT_TRUE(written.str().find(bob.token()) == std::string::npos);

    using std::filesystem::perms;
    EXPECT_EQ(status(server.database()).permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(ServerTest, AnyPlayerLoadsReplacesAndDeletesARecord)
{
    ApiClient bob(server.port(), "bob");
    EXPECT_EQ(bob.get(GAME).status, 404);

    const std::string first =
        R"({"id":"g1","league":null,"version":"Аня","turnSurrenders":[],"updateDate":1798300000123})";
    const HttpAnswer saved = ann.put(GAME, first);
    EXPECT_EQ(bob.get(GAME).body, first);
    EXPECT_EQ(bob.get(GAME).etag, saved.etag);
    EXPECT_EQ(bob.get("/v1/records/InviteEntity/g1").status, 404);

    EXPECT_NE(bob.put(GAME, R"({"id":"g1"})").etag, saved.etag);
    EXPECT_EQ(ann.get(GAME).body, R"({"id":"g1"})");

    EXPECT_EQ(bob.remove(GAME).status, 200);
    EXPECT_EQ(ann.get(GAME).status, 404);
    EXPECT_EQ(bob.remove(GAME).status, 200);
}

TEST_F(ServerTest, ARecordThatTheGameCouldNotReadIsRefusedByItsField)
{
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
        {"InviteEntity/i", R"({"id":"i","dateTime":"today"})", "dateTime"},
        {"GamePlayerEntity/l", R"({"gameID":"g1"})", "id"},
    };
    for (const auto& [path, body, field] : forged) {
        const HttpAnswer answer = ann.put("/v1/records/" + path, body);
        EXPECT_EQ(answer.status, 400) << body;
        EXPECT_THAT(Json::parse(answer.body)["error"].get<std::string>(), testing::StartsWith(field + ' '));
    }
    EXPECT_EQ(ann.get(GAME).status, 404);
    EXPECT_EQ(Json::parse(ann.get("/v1/records/LeagueEntity/bronze_2").body)["divisionTotals"], Json{0});

    // What the game takes for defaults, or does not know, is no reason to refuse.
    EXPECT_EQ(ann.put(GAME, gameBody(R"("league":null,"turnLocations":null,"zone":[{}])")).status, 200);
}

TEST_F(ServerTest, AConditionalWriteNeedsTheStoredRevision)
{
    EXPECT_EQ(ann.put(GAME, gameBody(), {"If-Match: *"}).status, 412);
    const std::string first = ann.put(GAME, gameBody(R"("turn":1)"), {"If-None-Match: *"}).etag;
    EXPECT_EQ(ann.put(GAME, gameBody(), {"If-None-Match: *"}).status, 412);

    const std::string second = ann.put(GAME, gameBody(R"("turn":2)"), {"If-Match: " + first}).etag;
    EXPECT_EQ(ann.put(GAME, gameBody(), {"If-Match: " + first}).status, 412);
    EXPECT_EQ(ann.request("DELETE", GAME, "", {"If-Match: " + first}).status, 412);
    EXPECT_EQ(ann.get(GAME).body, gameBody(R"("turn":2)"));
    EXPECT_EQ(ann.put(GAME, gameBody(), {"If-Match: \"other\", W/" + second}).status, 200);

    // A new record under the same id does not answer to the old one's revisions.
    ann.remove(GAME);
    ann.put(GAME, gameBody());
    EXPECT_EQ(ann.put(GAME, gameBody(), {"If-Match: " + first}).status, 412);
}

TEST_F(ServerTest, ARepeatedSaveGetsItsFirstAnswerEvenAfterACrash)
{
    const ApiClient::Headers once{"If-Match: " + ann.put(GAME, gameBody()).etag, "Idempotency-Key: k"};
    const HttpAnswer first = ann.put(GAME, gameBody(R"("turn":1)"), once);
    ann.put(GAME, gameBody(R"("turn":2)"), {"Idempotency-Key: next"});
    server.kill();
    server.start();

    const HttpAnswer again = ann.put(GAME, gameBody(R"("turn":1)"), once);
    EXPECT_EQ(again.status, 200);
    EXPECT_EQ(again.etag, first.etag);
    EXPECT_EQ(ann.get(GAME).body, gameBody(R"("turn":2)"));

    // The key means nothing to another player, for another record, or once it has expired.
    EXPECT_EQ(ApiClient(server.port(), "bob").put(GAME, gameBody(), once).status, 412);
    editDatabase("UPDATE receipts SET issued = 0");
    EXPECT_EQ(ann.put(GAMES + "/g2", R"({"id":"g2"})", once).status, 412);
    EXPECT_EQ(ann.put(GAME, gameBody(), once).status, 412);
}

TEST_F(ServerTest, EveryQueryOfTheGameHasAnIndex)
{
    for (const auto& [type, property] :
         std::vector<std::pair<std::string, std::string>>{{"InviteEntity", "invitedIDAndStatus"},
                                                          {"InviteEntity", "gameID"},
                                                          {"GamePlayerEntity", "playerID"},
                                                          {"GamePlayerEntity", "gameIDAndPlayerID"},
                                                          {"GameEntity", "statusAndRankedAndRandom"},
                                                          {"GameEntity", "statusAndRanked"},
                                                          {"JoinRandomGameEntity", "gameID"},
                                                          {"JoinRankedGameEntity", "gameID"},
                                                          {"PlayerEntity", "twoPlayer"}}) {
        const std::string id = type + property;
        ann.put(fmt::format("/v1/records/{}/{}", type, id), Json{{"id", id}, {property, "a|0"}}.dump());
        EXPECT_THAT(idsIn(ann.get(fmt::format("/v1/records/{}?property={}&equals=a%7C0", type, property))),
                    ElementsAre(id));
    }
}

TEST_F(ServerTest, AQueryGivesTheNewestCreatedFirstAndFollowsChanges)
{
    const auto save = [&](int number, const Json& key) {
        const std::string id = std::to_string(number);
        const Json decoy{{"statusAndRanked", "open"}};
        ann.put(GAMES + "/" + id, Json{{"id", id}, {"statusAndRanked", key}, {"zone", decoy}}.dump());
    };
    const auto find = [&](const std::string& value) {
        return idsIn(ann.get(GAMES + "?property=statusAndRanked&equals=" + value));
    };

    for (int number = 0; number < 60; ++number)
        save(number, "open");
    EXPECT_EQ(find("open").size(), 50);
    EXPECT_EQ(find("open&limit=1000").size(), 50);

    save(0, "open");
    save(59, 7);
    save(58, nullptr);
    save(57, "");
    ann.remove(GAMES + "/56");
    EXPECT_THAT(find("open&limit=2"), ElementsAre("55", "54"));
    EXPECT_THAT(find("7"), ElementsAre("59"));
    EXPECT_THAT(find(""), ElementsAre("57"));
    EXPECT_THAT(find("OPEN"), IsEmpty());
}

TEST_F(ServerTest, AReplacementMovesTheKeysThatChangeAndKeepsTheOthers)
{
    const auto find = [&](std::string_view property, std::string_view value) {
        return Json::parse(ann.get(fmt::format("{}?property={}&equals={}", GAMES, property, value)).body);
    };
    // The first key, the second, both and neither change in turn.
    for (const auto& [first, second] : std::vector<std::pair<std::string, std::string>>{
             {"a1", "b1"}, {"a2", "b1"}, {"a2", "b2"}, {"a3", "b3"}, {"a3", "b3"}}) {
        ann.put(GAME,
                Json{{"id", "g1"}, {"statusAndRankedAndRandom", first}, {"statusAndRanked", second}}.dump());
        for (const std::string_view other : {"a1", "a2", "a3"})
            EXPECT_EQ(find("statusAndRankedAndRandom", other).size(), other == first ? 1 : 0)
                << first << second;
        for (const std::string_view other : {"b1", "b2", "b3"})
            EXPECT_EQ(find("statusAndRanked", other).size(), other == second ? 1 : 0) << first << second;
    }
}

TEST_F(ServerTest, RequestTextIsOnlyEverData)
{
    const std::string text = "a/b'; DROP TABLE records;-- %41+";
    const std::string encoded = "a%2Fb'%3B%20DROP%20TABLE%20records%3B--%20%2541%2B";
    EXPECT_EQ(ann.put(GAMES + "/" + encoded, Json{{"id", text}, {"statusAndRanked", text}}.dump()).status,
              200);

    const std::string query = GAMES + "?property=statusAndRanked&equals=";
    EXPECT_THAT(idsIn(ann.get(query + encoded)), ElementsAre(text));
    EXPECT_THAT(idsIn(ann.get(query + "'+OR+'1'%3D'1")), IsEmpty());
    EXPECT_THAT(idsIn(ann.get(query + encoded + "%00")), IsEmpty());
}

TEST_F(ServerTest, LeaguesAndRelaysAreProvidedAndProtected)
{
    const std::string leagues = "/v1/records/LeagueEntity/";
    const std::string relays = "/v1/records/ServerEntity/";
    for (const char* id : {"bronze_2", "silver_2", "gold_2"}) {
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
    EXPECT_EQ(bob.post("/v1/push", "deviceToken=phone&message=too+early").status, 200);
    EXPECT_EQ(ann.get("/v1/push/phone").body, "[]");
    EXPECT_EQ(bob.get("/v1/push/phone").status, 403);

    bob.post("/v1/push", "deviceToken=phone&message=It%27s+%22%D0%AF%22+%26+1%2B1");
    bob.post("/v1/push", "message=broken+%FF&deviceToken=phone");
    EXPECT_EQ(bob.get("/v1/push/phone").status, 403);
    EXPECT_EQ(bob.get("/v1/push/tablet").body, "[]");
    EXPECT_EQ(Json::parse(ann.get("/v1/push/phone").body),
              Json::array({"It's \"Я\" & 1+1", "broken \uFFFD"}));
    EXPECT_EQ(ann.get("/v1/push/phone").body, "[]");

    for (int number = 1; number <= 60; ++number)
        bob.post("/v1/push", fmt::format("deviceToken=phone&message={}", number));
    const Json kept = Json::parse(ann.get("/v1/push/phone").body);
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
        body.merge_patch(change);
        return body.dump();
    };
    const auto objectOfSize = [](std::size_t size) {
        const std::string start = R"({"id":"g1")";
        return start + std::string(size - start.size() - 1, ' ') + "}";
    };
    const auto nested = [](std::size_t levels) {  // the object and the arrays inside it, one too many
        return R"({"id":"g1","a":)" + std::string(levels - 1, '[') + std::string(levels - 1, ']') + "}";
    };
    const std::string query = GAMES + "?property=statusAndRanked&equals=x";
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

    const HttpAnswer largest = ann.put(GAME, objectOfSize(256 * 1024));
    ASSERT_EQ(largest.status, 200);
    for (const Case& bad : cases) {
        SCOPED_TRACE(fmt::format("{} {:.80} {}", bad.method, bad.target, bad.body.substr(0, 80)));
        const HttpAnswer answer = ann.request(bad.method, bad.target, bad.body);
        EXPECT_EQ(answer.status, bad.status);
        EXPECT_TRUE(Json::parse(answer.body)["error"].is_string());
    }
    EXPECT_EQ(ann.get(GAME).etag, largest.etag);
}

TEST(ServerOptions, ComeFromTheCommandLineOrElseTheEnvironment)
{
    const ServerProcess server({"--game-id", "argument"},
                               {"ZORVANEK_GAME_ID=variable", "ZORVANEK_GAME_KEY=key"});
    ApiClient client(server.port());
    EXPECT_EQ(client.signIn("ann", "s").status, 401);
    EXPECT_EQ(
        client.post("/v1/sessions", R"({"gameId":"argument","gameKey":"key","playerId":"ann","secret":"s"})")
            .status,
        200);
}

TEST_F(ServerTest, TheRelayAddressFollowsThePublicUrl)
{
    server.stop();
    const ServerProcess moved({"--database", server.database(), "--public-url", "https://play.example/z/"});
    EXPECT_EQ(
        Json::parse(ApiClient(moved.port(), "ann").get("/v1/records/ServerEntity/1").body)["serverAddress"],
        "https://play.example/z/v1/push");
}

TEST_F(ServerTest, ItSaysWhyItCannotStart)
{
    editDatabase("PRAGMA user_version = 99");
    const TempDir folder;
    std::ofstream(folder / "notes.txt") << std::string(1000, 'x');

    for (const auto& [arguments, reason] : std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{"--listen", fmt::format("127.0.0.1:{}", server.port())}, "already in use"},
             {{"--listen", "127.0.0.1:70000"}, "expected HOST:PORT"},
             {{"--public-url", "play.example"}, "expected http"},
             {{"--database", folder / "notes.txt"}, "not a database"},
             {{"--database", server.database()}, "another version"}}) {
        const auto start = [&arguments = arguments] { const ServerProcess refused(arguments); };
        EXPECT_THAT(start, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(reason)));
    }
    EXPECT_EQ(file_size(folder / "notes.txt"), 1000);
}

}  // namespace
}  // namespace zorvanek::test
