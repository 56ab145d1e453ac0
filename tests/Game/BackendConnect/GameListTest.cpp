/*
 * Checks the hub's list of games and invitations: what a client gathers from the stored records,
 * and how creating, joining, accepting, rejecting, surrendering and removing change them. A
 * player's games are found through GamePlayerEntity links, each naming a game and a player, and
 * invitations through InviteEntity records, so a seat in a game without a link does not show in
 * the hub. Clients report to the test through short texts such as "games", "invites" or "launch"
 * with an id, which heard hands over once. Injected faults and records written by hand stand for
 * lost connections, stale screens and other players' odd data. A second client joined under the
 * same name shows what the server holds, apart from what the first one remembers.
 */
#include "Game/BackendConnect/OnlineWorld.h"
#include "Game/BackendConnect/Playable.h"

namespace zorvanek::test {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

// Gives each test two joined clients and ways to write games, links and invitations past the
// normal flow.
class OnlineGameList : public OnlineWorld {
protected:
    /// Ann invites Bo, whose hub then shows the invitation.
    std::string inviteBo()
    {
        // Bo is named as invited but has no seat yet. His client has to gather after Ann's has
        // settled, or the invitation would not be there to find.
        ann->addGame(2, {"bo"}, 7, false, false);
        ann.settle();
        bo.gather();
        bo.heard();
        return ann->currentGame().id;
    }

    // Stores a game for two with only Ann seated, and the link that lets her hub find it. The link
    // shares the game's id, so calling this again with the same id replaces both records.
    void listForAnn(const std::string& id, GameStatus status, bool ranked = false)
    {
        GameEntity game{.id = id, .numOfPlayers = 2, .status = status, .ranked = ranked};
        game.addPlayer("ann", "ann");
        store(game);
        store(GamePlayerEntity{id, id, "ann"});
    }

    // Looks at the first invitation that is found for the game, and throws if there is none.
    InviteStatus inviteStatus(const std::string& gameID)
    {
        return storedWith<InviteEntity>("gameID", gameID).at(0).status;
    }

    /// A way around the game for one of its players, to write records by hand.
    ApiClient writerAs(const std::string& name)
    {
        ApiClient writer(server.port());
        EXPECT_EQ(writer.signIn(name, "the secret of " + name).status, 200);
        return writer;
    }

    static std::vector<std::string> idsOf(const std::vector<GameEntity>& games)
    {
        std::vector<std::string> ids;
        for (const GameEntity& game : games)
            ids.push_back(game.id);
        return ids;
    }

    OnlineClient& ann = join("ann");
    OnlineClient& bo = join("bo");
};

TEST_F(OnlineGameList, KeepsSoundGamesWithinTheLimitsByStatus)
{
    listForAnn("done", GAME_STATUS_COMPLETE);
    listForAnn("rejected", GAME_STATUS_REJECTED);
    // Four custom games are begun, one more than the limit of three, and two ranked ones wait
    // where one is allowed. One of each kind must therefore drop out.
    for (const char* id : {"a", "b", "c", "d"})
        listForAnn(id, GAME_STATUS_BEGUN);
    listForAnn("r1", GAME_STATUS_WAITING, true);
    listForAnn("r2", GAME_STATUS_WAITING, true);
    // The link to this game stays sound; only the game's body is replaced by one that cannot be
    // read.
    listForAnn("malformed", GAME_STATUS_BEGUN);
    plant<GameEntity>("malformed", R"({"id":"malformed","turnLocations":[1]})");
    store(GamePlayerEntity{"absent", "absent", "ann"});

    ann.gather();
    // A second gathering on top of the first must not repeat the messages.
    ann.gather();
    EXPECT_THAT(ann.heard(), ElementsAre("games", "invites"));
    const auto has = [](GameStatus status) { return Field(&GameEntity::status, status); };
    // Waiting games come first, then begun ones, then complete ones. The rejected, the malformed
    // and the absent game are left out, and the complete one does not count towards the limits.
    EXPECT_THAT(ann->games(),
                ElementsAre(has(GAME_STATUS_WAITING), has(GAME_STATUS_BEGUN), has(GAME_STATUS_BEGUN),
                            has(GAME_STATUS_BEGUN), has(GAME_STATUS_COMPLETE)));
    EXPECT_EQ(ann->getTotalNumberIncompleteGames(), 3);
    EXPECT_EQ(ann->getTotalNumberIncompleteRankedGames(), 1);
    EXPECT_EQ(ann.link.count("GET /v1/records/InviteEntity"), 0) << "no custom slot is free";

    ann.gather();
    // Closing the screens drops the gathering under way: no message follows and the list is empty.
    ann.closeScreens();
    EXPECT_THAT(ann.heard(), IsEmpty());
    EXPECT_THAT(ann->games(), IsEmpty());
}

TEST_F(OnlineGameList, WaitsForThePlayersRecord)
{
    // This client gathers right after it is made, without a settle, so its own player record has
    // not been loaded yet and the gathering has to wait for it.
    OnlineClient cy(server.port(), {"cy", "Cy"});
    cy.gather();
    EXPECT_THAT(cy.heard(), ElementsAre("games", "invites"));
}

TEST_F(OnlineGameList, ShowsTheNewestInvitationsThatHaveAGame)
{
    // Two of the three custom slots are taken, which leaves one for an invitation.
    listForAnn("mine", GAME_STATUS_BEGUN);
    listForAnn("yours", GAME_STATUS_BEGUN);
    // A missing game takes no slot, so the next invitation has it.
    for (const auto& [id, time] : {std::pair{"absent", 9s}, {"new", 8s}, {"old", 1s}}) {
        store(InviteEntity{id, id, "Bo", "ann", INVITE_STATUS_OPEN, Timestamp(time)});
        GameEntity game{.id = id, .numOfPlayers = 2};
        game.addPlayer("bo", "Bo");
        // The game "absent" is not stored, although its invitation is the newest. The slot passes
        // to "new", and "old" finds none left.
        if (time < 9s)
            store(game);
    }
    ann.gather();
    EXPECT_THAT(ann.heard(), ElementsAre("games", "invites"));
    EXPECT_THAT(ann->invites(), ElementsAre(Field(&InviteEntity::gameID, "new")));
    EXPECT_THAT(ann->invitedGames(), ElementsAre(Field(&GameEntity::id, "new")));

    // A failed query for invitations is reported by itself; the games are still announced.
    ann.link.inject({"GET /v1/records/InviteEntity", Loss::Request, FaultyLink::ALWAYS});
    ann.gather();
    EXPECT_THAT(ann.heard(), ElementsAre("games", "invites failed"));
}

TEST_F(OnlineGameList, AcceptingKeepsTheFirstMoveThatCrossesIt)
{
    const std::string id = inviteBo();
    EXPECT_THAT(bo.pushes(), ElementsAre("You're invited to a game with ann"));
    EXPECT_FALSE(bo->amIFirstPlayer(id));
    EXPECT_FALSE(bo->hasPlayerTakenATurn(id));

    ann.openMatch(id);
    // Ann's first move is stored while Bo's client is loading the game to take his seat. If his
    // save simply put back what he had loaded, the move at 37 would be gone.
    bo.link.inject({.request = LOAD_GAME, .meanwhile = [&] { ann.play(0, 37); }});
    // The save that seats Bo counts although its answer is lost, so trying again must not seat him
    // twice.
    bo.link.inject({SAVE_GAME, Loss::Answer});
    bo->pushInviteGameToActiveList(id);
    EXPECT_THAT(bo.heard(), ElementsAre("launch " + id));

    const auto game = stored<GameEntity>(id);
    EXPECT_THAT(game.players, ElementsAre("ann", "bo"));
    EXPECT_THAT(game.colors, ElementsAre(0, 1));
    EXPECT_THAT(game.playerScores, ElementsAre(1450, 1450));
    EXPECT_THAT(game.turnLocations, ElementsAre(37));
    EXPECT_EQ(game.status, GAME_STATUS_BEGUN);
    EXPECT_EQ(inviteStatus(id), INVITE_STATUS_ACCEPTED);
    EXPECT_EQ(bo->getCurrentMap(), 7);
    // Ann has made the one move so far, so the turn is Bo's.
    EXPECT_TRUE(bo->isItMyTurn(id));
    EXPECT_TRUE(ann->hasPlayerTakenATurn(id));
}

TEST_F(OnlineGameList, AcceptingAgainAfterALostAnswerTakesOneSeat)
{
    const std::string id = inviteBo();
    // One lost answer is overcome by trying again, but after two the client gives up and reports
    // the connection as lost.
    bo.link.inject({SAVE_GAME, Loss::Answer, 2});
    bo->pushInviteGameToActiveList(id);
    EXPECT_THAT(bo.heard(), ElementsAre("connection lost"));
    EXPECT_EQ(storedWith<GamePlayerEntity>("playerID", "bo").size(), 1) << "the seat was taken after all";

    // The second attempt meets a game in which Bo is already seated. It has to launch that game
    // without adding another seat or another link.
    bo->pushInviteGameToActiveList(id);
    EXPECT_THAT(bo.heard(), ElementsAre("launch " + id));
    EXPECT_THAT(stored<GameEntity>(id).players, ElementsAre("ann", "bo"));
    EXPECT_EQ(storedWith<GamePlayerEntity>("playerID", "bo").size(), 1);
}

TEST_F(OnlineGameList, ARemovedGameCannotBeJoined)
{
    const std::string id = inviteBo();
    ann.gather();
    ann.heard();
    // Ann removes the game while Bo's client is loading it. Both the game and the invitation are
    // rejected by then, so his save must not bring the game back.
    bo.link.inject({.request = LOAD_GAME, .meanwhile = [&] {
                        ann->removeGame(id);
                        EXPECT_THAT(ann.heard(), ElementsAre("list"));
                        EXPECT_EQ(inviteStatus(id), INVITE_STATUS_REJECTED);
                    }});
    bo->pushInviteGameToActiveList(id);
    EXPECT_THAT(bo.heard(), ElementsAre("invite gone"));
    EXPECT_EQ(stored<GameEntity>(id).status, GAME_STATUS_REJECTED);
    EXPECT_THAT(stored<GameEntity>(id).players, ElementsAre("ann"));
    EXPECT_THAT(storedWith<GamePlayerEntity>("playerID", "ann"), IsEmpty());
}

TEST_F(OnlineGameList, ARejectedInvitationIsGoneFromTheVeryNextGathering)
{
    const std::string id = inviteBo();
    bo->rejectInvite(id);
    // There is no settle between the two calls on purpose: the gathering must leave out an
    // invitation whose rejection may still be on its way.
    bo.gather();
    EXPECT_THAT(bo.heard(), ElementsAre("games", "invites"));
    EXPECT_THAT(bo->invites(), IsEmpty());
    EXPECT_EQ(stored<GameEntity>(id).status, GAME_STATUS_REJECTED);
}

TEST_F(OnlineGameList, StaleCardsActOnTheStoredStatus)
{
    const std::string id = inviteBo();
    // The tablet accepts while Bo's first client still shows the invitation as open.
    OnlineClient& bosTablet = join("bo");
    bosTablet.gather();
    bosTablet.settle();
    bosTablet->pushInviteGameToActiveList(id);
    bosTablet.settle();

    // This card is out of date. Rejecting by it must not undo the game that the tablet has begun.
    bo->rejectInvite(id);
    bo.settle();
    EXPECT_EQ(stored<GameEntity>(id).status, GAME_STATUS_BEGUN);
    EXPECT_EQ(inviteStatus(id), INVITE_STATUS_ACCEPTED);

    bosTablet->surrenderGameByID(id);
    bosTablet.settle();
    // Bo's surrender has ended the game already, so Ann's adds nothing and only the second seat is
    // marked. Removing the finished game takes away Ann's link and leaves Bo's.
    ann->surrenderGameByID(id);
    ann->removeGame(id);
    ann.settle();
    EXPECT_EQ(stored<GameEntity>(id).status, GAME_STATUS_COMPLETE);
    EXPECT_THAT(stored<GameEntity>(id).surrenders, ElementsAre(false, true));
    EXPECT_EQ(storedWith<GamePlayerEntity>("playerID", "bo").size(), 1);
}

TEST_F(OnlineGameList, AGameRewrittenForAWhileIsHiddenAndThenShowsAgain)
{
    const std::string begun = startGame(ann, bo);
    bo->addGame(2, {"ann"}, 7, false, false);
    bo.settle();
    const std::string invited = bo->currentGame().id;
    // Copies of both games from before any rewriting, used to put them back after each case.
    const std::vector sound{stored<GameEntity>(begun), stored<GameEntity>(invited)};
    // Bo is seated in both, so any server lets him rewrite them.
    ApiClient bosHand = writerAs("bo");
    const auto write = [&bosHand](const GameEntity& game) {
        EXPECT_EQ(bosHand.put(pathOf<GameEntity>(game.id), encodeRecord(game)).status, 200);
    };
    using Rewrite = std::function<void(GameEntity&)>;
    const std::vector<std::pair<const char*, Rewrite>> rewrites{
        {"a map that a newer version adds", [](GameEntity& game) { game.mapID = 18; }},
        {"rejected", [](GameEntity& game) { game.status = GAME_STATUS_REJECTED; }},
        {"without Ann's seat",
         [](GameEntity& game) { std::ranges::replace(game.players, std::string("ann"), std::string("cy")); }},
        {"too long to replay",
         [](GameEntity& game) {
             // Adds turns until the count has just passed MAX_ONLINE_TURNS.
             while (game.currentTurnNumber <= MAX_ONLINE_TURNS)
                 game.takeTurn(0, 0);
         }},
    };
    for (const auto& [what, rewrite] : rewrites) {
        SCOPED_TRACE(what);
        // The loop takes each game by value, so the rewriting does not touch the copies in sound.
        for (GameEntity game : sound) {
            rewrite(game);
            write(game);
        }
        ann.gather();
        EXPECT_THAT(ann.heard(), ElementsAre("games", "invites"));
        // The game is hidden but its link must stay: a client that tidied it away could not show
        // the game again below.
        EXPECT_THAT(idsOf(ann->games()), Not(Contains(begun)));

        for (const GameEntity& game : sound)
            write(game);
        ann.gather();
        ann.heard();
        EXPECT_THAT(idsOf(ann->games()), ElementsAre(begun));
        EXPECT_THAT(idsOf(ann->invitedGames()), ElementsAre(invited));
    }

    // Nor is a 404 that does not come from the server taken for a game that is gone.
    ann.link.inject({LOAD_GAME, Loss::NotFound, 2});
    ann.gather();
    EXPECT_THAT(ann.heard(), ElementsAre("games", "invites"));
    EXPECT_THAT(ann->games(), IsEmpty());
    ann.gather();
    ann.heard();
    EXPECT_THAT(idsOf(ann->games()), ElementsAre(begun));
    EXPECT_THAT(idsOf(ann->invitedGames()), ElementsAre(invited));
    // Ann's link is still there and the invitation still open, so nothing was deleted or rejected
    // because of the false answers.
    EXPECT_THAT(storedWith<GamePlayerEntity>("playerID", "ann"),
                ElementsAre(Field(&GamePlayerEntity::gameID, begun)));
    EXPECT_EQ(inviteStatus(invited), INVITE_STATUS_OPEN);
}

TEST_F(OnlineGameList, ReadsOnPastLinksAndInvitationsThatLeadNowhere)
{
    listForAnn("real", GAME_STATUS_BEGUN);
    GameEntity invited{.id = "invited", .numOfPlayers = 2};
    invited.addPlayer("cy", "Cy");
    store(invited);
    store(InviteEntity{"invite-real", "invited", "Cy", "ann", INVITE_STATUS_OPEN, Timestamp(1s)});
    // Newer, and more than a page of each: records that no game can be loaded by, which a server that took
    // the keys from the body stored as it was given them, and invitations keyed as open that are closed.
    const std::string openToAnn =
        queryValue(InviteEntity{.invitedID = "ann", .status = INVITE_STATUS_OPEN}, "invitedIDAndStatus");
    // Counting up to and including QUERY_LIMIT makes one record more than a page holds, so the
    // sound link and invitation can only be reached by reading a further page.
    for (int i = 0; i <= BackendClient::QUERY_LIMIT; ++i) {
        const std::string n = std::to_string(i);
        // Neither an empty id nor one of 300 characters can name a game to load.
        const std::string gameID = i % 2 == 0 ? "" : std::string(300, 'g');
        const GamePlayerEntity link{"bad-" + n, gameID, "ann"};
        plant(link, "ann", queryValue(link, "gameIDAndPlayerID"));
        // Even the first of these, at one minute, is newer than the sound invitation at one
        // second.
        const auto newer = Timestamp(std::chrono::minutes(i + 1));
        plant(InviteEntity{"bad-" + n, gameID, "Mallory", "ann", INVITE_STATUS_OPEN, newer}, openToAnn,
              gameID);
        plant(InviteEntity{"closed-" + n, "invited", "Mallory", "ann", INVITE_STATUS_REJECTED, newer},
              openToAnn, "invited");
    }
    ann.gather();
    EXPECT_THAT(ann.heard(), ElementsAre("games", "invites"));
    EXPECT_THAT(idsOf(ann->games()), ElementsAre("real"));
    EXPECT_THAT(ann->invites(), ElementsAre(Field(&InviteEntity::id, "invite-real")));
    // One load is for "real" and one for "invited".
    EXPECT_EQ(ann.link.count(LOAD_GAME), 2) << "no load is made that could only be refused";
}

TEST_F(OnlineGameList, RemovingAGameDeletesEveryLinkOfThePlayerToItAndSaysSoIfItCannot)
{
    listForAnn("over", GAME_STATUS_COMPLETE);
    // Ann now has two links to one game. If just one were deleted, the game would come back at the
    // next gathering.
    store(GamePlayerEntity{"over-copy", "over", "ann"});  // written by an older version
    const std::string annsLink =
        queryValue(GamePlayerEntity{.gameID = "over", .playerID = "ann"}, "gameIDAndPlayerID");
    // Mallory's link is filed under the key of Ann's links, so the search for hers returns it too.
    // The player named in the record has to decide what is deleted.
    plant(GamePlayerEntity{"forged", "over", "mallory"}, "mallory", annsLink);
    ann.gather();
    ann.heard();
    ann->removeGame("over");
    EXPECT_THAT(ann.heard(), ElementsAre("list"));
    EXPECT_THAT(storedWith<GamePlayerEntity>("gameIDAndPlayerID", annsLink),
                ElementsAre(Field(&GamePlayerEntity::id, "forged")))
        << "another player's link is not the player's to delete";
    // Removing a finished game takes it off Ann's list without changing its result to rejected.
    EXPECT_EQ(stored<GameEntity>("over").status, GAME_STATUS_COMPLETE);

    listForAnn("open", GAME_STATUS_BEGUN);
    // The link was not deleted, so the player is told, and the game can be removed by a second try
    // once the fault is used up.
    ann.link.inject({"DELETE /v1/records/GamePlayerEntity/", Loss::NotFound});
    ann->removeGame("open");
    EXPECT_THAT(ann.heard(), ElementsAre("not removed open"));
    ann->removeGame("open");
    EXPECT_THAT(ann.heard(), ElementsAre("list"));
    EXPECT_THAT(storedWith<GamePlayerEntity>("playerID", "ann"), IsEmpty());
}

TEST_F(OnlineGameList, RemovingAWaitingGameClosesEveryInvitationToItThatThePlayerMayClose)
{
    const std::string id = inviteBo();
    // Newer than Bo's, so that the server's answer lists them first. Mallory's invitation of Cy is not
    // Ann's to close, and the server's refusal must not keep the others open.
    ApiClient mallory = writerAs("mallory");
    // Mallory invites two players to a game that belongs to Ann, and the server accepts both
    // records.
    for (const char* invited : {"ann", "cy"}) {
        const InviteEntity invite{std::string("from-mallory-to-") + invited,
                                  id,
                                  "Mallory",
                                  invited,
                                  INVITE_STATUS_OPEN,
                                  Timestamp(1s)};
        ASSERT_EQ(mallory.put(pathOf<InviteEntity>(invite.id), encodeRecord(invite)).status, 200);
    }
    ann.gather();
    ann.heard();
    ann->removeGame(id);
    ann.settle();
    EXPECT_THAT(ann.heard(), ElementsAre("list"));
    EXPECT_EQ(stored<GameEntity>(id).status, GAME_STATUS_REJECTED);
    const auto invitationOf = [](const char* invited, InviteStatus status) {
        return AllOf(Field(&InviteEntity::invitedID, invited), Field(&InviteEntity::status, status));
    };
    // Ann may close the invitation she sent to Bo and the one addressed to herself. The one from
    // Mallory to Cy stays open, and its refusal must not end the work early.
    EXPECT_THAT(storedWith<InviteEntity>("gameID", id),
                UnorderedElementsAre(invitationOf("bo", INVITE_STATUS_REJECTED),
                                     invitationOf("ann", INVITE_STATUS_REJECTED),
                                     invitationOf("cy", INVITE_STATUS_OPEN)));
}

TEST_F(OnlineGameList, AJoinEndsWithALinkThatTheHubFindsEvenWhereAStrangerTookItsID)
{
    ann->addGame(2, {}, 3, false, true);
    ann.settle();
    const std::string id = ann->currentGame().id;
    // A waiting game is open to all, and the id of the joiner's link follows from the seat.
    const GamePlayerEntity taken{id + "-1", id, "mallory"};
    EXPECT_EQ(writerAs("mallory").put(pathOf<GamePlayerEntity>(taken.id), encodeRecord(taken)).status, 200);
    bo->findRandomGames();
    bo.settle();
    ASSERT_EQ(bo->currentGame().id, id);

    // A fresh client knows only what is stored, so finding the game here proves that Bo's link was
    // saved under some other id.
    OnlineClient& bosRestart = join("bo");
    bosRestart.gather();
    bosRestart.heard();
    EXPECT_THAT(idsOf(bosRestart->games()), ElementsAre(id));
    // Mallory's record is left as it was, not overwritten.
    EXPECT_EQ(stored<GamePlayerEntity>(taken.id).playerID, "mallory");
}

TEST_F(OnlineGameList, EveryWayIntoAGameEndsWithAMessageWhereItsLinkIsRefused)
{
    using Join = std::function<std::string(OnlineClient & host, OnlineClient & joiner)>;
    // Makes a way of joining in which the host opens a game to all and the joiner then searches
    // for it. One flag picks ranked or random play for both, so that the search matches the game.
    const auto searching = [](bool ranked) -> Join {
        return [ranked](OnlineClient& host, OnlineClient& joiner) {
            host->addGame(2, {}, 3, ranked, !ranked);
            host.settle();
            ranked ? joiner->findRankedGames() : joiner->findRandomGames();
            return host->currentGame().id;
        };
    };
    // Each way returns the id of the game that the joiner should end up in. Its name doubles as
    // the joiner's player id, so the cases do not share a player.
    const std::vector<std::pair<const char*, Join>> ways{
        {"creator",
         [](OnlineClient&, OnlineClient& joiner) {
             joiner->addGame(2, {}, 3, false, true);
             return joiner->currentGame().id;
         }},
        {"random", searching(false)},
        {"ranked", searching(true)},
        {"invited", [](OnlineClient& host, OnlineClient& joiner) {
             host->addGame(2, {joiner->identity().id}, 7, false, false);
             host.settle();
             joiner.gather();
             joiner.heard();
             joiner->pushInviteGameToActiveList(host->currentGame().id);
             return host->currentGame().id;
         }}};
    for (const auto& [way, joinGame] : ways) {
        SCOPED_TRACE(way);
        OnlineClient& host = join(std::string("host of ") + way);
        OnlineClient& joiner = join(way);
        // A proxy that answers every write of a link with a page of its own: a refusal, not a lost answer.
        joiner.link.inject({"PUT /v1/records/GamePlayerEntity/", Loss::NotFound, FaultyLink::ALWAYS});
        // The hub is gathered and its messages are read before the join, so what is heard
        // afterwards comes from the join.
        joiner.gather();
        joiner.heard();
        const std::string id = joinGame(host, joiner);
        EXPECT_THAT(joiner.heard(), Contains("not listed " + id));
        EXPECT_THAT(stored<GameEntity>(id).players, Contains(way)) << "seated all the same";
        // A refused link is tried once more under a different id, in case the first was taken, and
        // then given up.
        EXPECT_EQ(joiner.link.count("PUT /v1/records/GamePlayerEntity/"), 2)
            << "under its own id, then another";
    }
}

TEST_F(OnlineGameList, AJoinWhoseLinkIDIsTakenEndsWithALinkOrAMessage)
{
    // Two lost requests are a passing outage, after which the link must be made. A refusal leaves
    // open whose link holds the id, and the player must then be told that the game is not listed.
    const struct {
        const char* what;
        Loss loss;
        int times;
        bool listed;
    } cases[] = {
        {"out of reach for a while", Loss::Request, 2, true},
        {"refused", Loss::NotFound, 1, false},
    };
    for (const auto& [what, loss, times, listed] : cases) {
        SCOPED_TRACE(what);
        OnlineClient& host = join(std::string("host, ") + what);
        OnlineClient& joiner = join(what);
        host->addGame(2, {}, 3, false, true);
        host.settle();
        const std::string id = host->currentGame().id;
        const GamePlayerEntity taken{id + "-1", id, "mallory"};
        EXPECT_EQ(writerAs("mallory").put(pathOf<GamePlayerEntity>(taken.id), encodeRecord(taken)).status,
                  200);
        // The load that tells whether the taken id is the player's own link.
        joiner.link.inject({"GET /v1/records/GamePlayerEntity/" + taken.id + ' ', loss, times});
        joiner.gather();
        joiner.heard();
        joiner->findRandomGames();
        joiner.settle();
        // The client needs this time to try again after the lost requests.
        joiner.waitAWhile();
        // Faults left over would mean that the load was not made as often as the case expects, and
        // the checks below would prove nothing.
        ASSERT_EQ(joiner.link.faultsLeft(), 0);
        const Texts heard = joiner.heard();
        EXPECT_EQ(std::ranges::count(heard, "not listed " + id), listed ? 0 : 1);

        OnlineClient& restart = join(what);
        restart.gather();
        restart.heard();
        // The message and the list have to agree: a game is either listed after a restart or was
        // reported as not listed.
        EXPECT_EQ(std::ranges::count(idsOf(restart->games()), id), listed ? 1 : 0);
    }
}

TEST_F(OnlineGameList, LimitsBelowTheFirstOnesCountAsTheFirst)
{
    listForAnn("custom", GAME_STATUS_BEGUN);
    listForAnn("ranked", GAME_STATUS_BEGUN, /*ranked=*/true);
    GameEntity invited{.id = "invited", .numOfPlayers = 2};
    invited.addPlayer("cy", "Cy");
    store(invited);
    store(InviteEntity{"invite", "invited", "Cy", "ann", INVITE_STATUS_OPEN, Timestamp(1s)});
    // Limits of 0 taken at their word would hide both games and leave no slot for the invitation.
    edit<PlayerEntity>("ann", [](PlayerEntity& player) {
        player.customGames = 0;
        player.rankedGames = 0;
    });
    // This client joins after the edit, so it starts from the record with the limits of 0.
    OnlineClient& annsRestart = join("ann");
    annsRestart.gather();
    EXPECT_THAT(annsRestart.heard(), ElementsAre("games", "invites"));
    EXPECT_THAT(idsOf(annsRestart->games()), UnorderedElementsAre("custom", "ranked"));
    EXPECT_THAT(idsOf(annsRestart->invitedGames()), ElementsAre("invited"));
}

}  // namespace
}  // namespace zorvanek::test
