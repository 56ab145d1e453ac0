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
    const std::vector<bool> flags(players.size(), false);
    std::vector<int> colors(players.size());
    std::iota(colors.begin(), colors.end(), 0);
    return {{"id", id},         {"numOfPlayers", 2},    {"players", players}, {"playerNicknames", players},
            {"colors", colors}, {"seenEndGame", flags}, {"surrenders", flags}};
}

Json withChange(Json record, const Json& change)
{
    record.update(change);
    return record;
}

/// Ann plays, Bo is her guest, Cy takes a free seat and Mal writes by hand.
class Forgery : public ServerTest {
protected:
    std::vector<std::string> idsOf(const std::string& type, std::string_view property, std::string_view value)
    {
        std::string encoded;
        for (const char character : value)
            encoded += character == '|' ? std::string("%7C") : std::string(1, character);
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
    EXPECT_THAT(idsOf("InviteEntity", "invitedIDAndStatus", "bo|0"), ElementsAre("real"));
    EXPECT_EQ(idsOf("InviteEntity", "invitedIDAndStatus", "bo|2").size(), 50);

    bo.put(RECORDS + "GamePlayerEntity/g-1", Json{{"id", "g-1"}, {"gameID", "g"}, {"playerID", "bo"}}.dump());
    mal.put(RECORDS + "GamePlayerEntity/m",
            Json{{"id", "m"}, {"gameID", "g"}, {"playerID", "mal"}, {"gameIDAndPlayerID", "g|bo"}}.dump());
    EXPECT_THAT(idsOf("GamePlayerEntity", "gameIDAndPlayerID", "g|bo"), ElementsAre("g-1"));
    EXPECT_THAT(idsOf("GamePlayerEntity", "gameIDAndPlayerID", "g|mal"), ElementsAre("m"));

    bo.put(RECORDS + "PlayerEntity/bo",
           Json{{"id", "bo"}, {"league2Player", "bronze_2"}, {"division2Player", 0}}.dump());
    mal.put(RECORDS + "PlayerEntity/mal", Json{{"id", "mal"},
                                               {"league2Player", "gold_2"},
                                               {"division2Player", 3},
                                               {"scores", {5000, 1450, 1450}},
                                               {"twoPlayer", "bronze_2|0"}}
                                              .dump());
    EXPECT_THAT(idsOf("PlayerEntity", "twoPlayer", "bronze_2|0"), ElementsAre("bo"));
    EXPECT_EQ(Json::parse(ann.get(RECORDS + "PlayerEntity/mal").body)["twoPlayer"], "gold_2|3");
}

TEST_F(Forgery, OnlyTheirOwnPlayersWriteLinksInvitationsAndGames)
{
    const Json game = gameOf("g", {"ann"});
    const Json guestGame = gameOf("h", {"ann"});
    const Json annsLink{{"id", "g-0"}, {"gameID", "g"}, {"playerID", "ann"}};
    const Json invitation{{"id", "i"}, {"gameID", "h"}, {"invitingID", "Ann"}, {"invitedID", "bo"}};
    const Json rejected = withChange(guestGame, {{"status", 3}, {"updateDate", 1'800'000'000'000}});
    const Json selfInvitation{{"id", "self"}, {"gameID", "h"}, {"invitedID", "mal"}};

    const std::string notSeated = "only a player seated in the game";
    const std::string notNamed = "the record names another player";
    const std::string notInvitation = "only the inviter or the invited player";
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
        {mal, "PUT", "GameEntity/h", rejected, 403,
         notSeated},  // an invitation of one's own is no invitation
        {bo, "PUT", "GameEntity/h", withChange(rejected, {{"mapID", 3}}), 403, notSeated},
        {bo, "PUT", "GameEntity/h", withChange(guestGame, {{"status", 2}}), 403, notSeated},
        // The guest rejects the game, and changes nothing else: an empty list is what a missing one reads as.
        {bo, "PUT", "GameEntity/h", withChange(rejected, {{"turnPlayers", Json::array()}}), 200},
        {bo, "PUT", "InviteEntity/i", withChange(invitation, {{"status", 2}}), 200},
        {ann, "PUT", "InviteEntity/i", withChange(invitation, {{"status", 2}}), 200},
        {bo, "PUT", "GameEntity/h", withChange(rejected, {{"status", 0}}), 403, notSeated},

        {ann, "DELETE", "GamePlayerEntity/g-0", nullptr, 200},
        {cy, "DELETE", "GameEntity/g", nullptr, 200},
        {mal, "DELETE", "GameEntity/g", nullptr, 200},  // there is nothing left to protect
    };
    for (const Step& step : story) {
        SCOPED_TRACE(fmt::format("{} {} {}", step.method, step.path, step.body.dump()));
        const HttpAnswer answer = step.writer.request(step.method, RECORDS + step.path,
                                                      step.body.is_null() ? "" : step.body.dump());
        EXPECT_EQ(answer.status, step.status);
        EXPECT_THAT(answer.body, HasSubstr(step.reason));
    }
    EXPECT_EQ(Json::parse(ann.get(RECORDS + "GameEntity/h").body)["status"], 3);
}

TEST_F(Forgery, AStrangerCannotTakeTheIdOfAPlayersLinkInTheirName)
{
    ann.put(GAME, gameBody());
    const std::string link = RECORDS + "GamePlayerEntity/g1-1";
    const Json naming{{"id", "g1-1"}, {"gameID", "g1"}, {"playerID", "bo"}};
    EXPECT_EQ(mal.put(link, naming.dump(), {"If-None-Match: *"}).status, 403);
    EXPECT_EQ(bo.put(link, naming.dump(), {"If-None-Match: *"}).status, 200);

    // One of the stranger's own under that id is no link of the player, and the player's write says so.
    const std::string taken = RECORDS + "GamePlayerEntity/g1-2";
    EXPECT_EQ(mal.put(taken, Json{{"id", "g1-2"}, {"gameID", "g1"}, {"playerID", "mal"}}.dump()).status, 200);
    const HttpAnswer refused =
        cy.put(taken, Json{{"id", "g1-2"}, {"gameID", "g1"}, {"playerID", "cy"}}.dump());
    EXPECT_EQ(refused.status, 403);
    EXPECT_THAT(refused.body, HasSubstr("names another player"));
}

TEST_F(Forgery, ADatabaseOfTheFirstVersionIsIndexedAgainAndItsInvitationsAnswerToTheirGuest)
{
    ann.put(GAME, gameBody());
    ann.put(RECORDS + "InviteEntity/i", Json{{"id", "i"}, {"gameID", "g1"}, {"invitedID", "bo"}}.dump());
    std::vector<std::string> tokens(20);
    for (std::size_t number = 0; number < tokens.size(); ++number)
        tokens[number] = std::to_string(number);
    server.stop();
    // As the first version stored them: keys as the writer said, tokens without limit, and no creators.
    editDatabase(R"(
        ALTER TABLE records DROP COLUMN creator;
        UPDATE records SET key0 = 'bo|0|forged', key1 = 'elsewhere' WHERE type = 'InviteEntity';
        UPDATE records SET key0 = 'broken' WHERE type = 'GameEntity';
        PRAGMA user_version = 1;
    )");
    {
        server::Database database(server.database(), server::Database::Access::ReadWrite);
        database.run("INSERT INTO records (type, id, revision, key0, body) VALUES (?, ?, 1, ?, ?)",
                     std::string_view("PlayerEntity"), std::string_view("bo"), std::string_view("gold_2|0"),
                     Json{{"id", "bo"}, {"APNSTokenIDs", tokens}, {"twoPlayer", "gold_2|0"}}.dump());
        database.run("INSERT INTO records (type, id, revision, key0, body) VALUES (?, ?, 1, ?, ?)",
                     std::string_view("GamePlayerEntity"), std::string_view("l"), std::string_view("bo"),
                     std::string_view(R"({"id":"l","gameID":"","playerID":"bo"})"));
    }
    server.start();

    EXPECT_THAT(idsOf("InviteEntity", "invitedIDAndStatus", "bo|0"), ElementsAre("i"));
    EXPECT_THAT(idsOf("InviteEntity", "gameID", "g1"), ElementsAre("i"));
    EXPECT_THAT(idsOf("GameEntity", "statusAndRankedAndRandom", "0|false|false"), ElementsAre("g1"));
    EXPECT_THAT(idsOf("PlayerEntity", "twoPlayer", "|-1"), ElementsAre("bo"));
    EXPECT_TRUE(idsOf("GamePlayerEntity", "playerID", "bo").empty()) << "no copy of the game could read it";
    const Json bo = Json::parse(ann.get(RECORDS + "PlayerEntity/bo").body);
    EXPECT_EQ(bo["APNSTokenIDs"], Json(std::vector<std::string>(tokens.end() - 10, tokens.end())));

    // Nobody knows who wrote the invitation any more: it answers to its guest alone.
    const Json closed{{"id", "i"}, {"gameID", "g1"}, {"invitedID", "bo"}, {"status", 2}};
    EXPECT_EQ(ann.put(RECORDS + "InviteEntity/i", closed.dump()).status, 403);
    EXPECT_EQ(this->bo.put(RECORDS + "InviteEntity/i", closed.dump()).status, 200);
}

}  // namespace
}  // namespace zorvanek::test
