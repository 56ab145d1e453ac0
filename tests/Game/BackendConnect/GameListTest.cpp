#include "Game/BackendConnect/OnlineWorld.h"

namespace zorvanek::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

class OnlineGameList : public OnlineWorld {
protected:
    /// Ann invites Bo, whose hub then shows the invitation.
    std::string inviteBo()
    {
        ann->addGame(2, {"bo"}, 7, false, false);
        ann.settle();
        bo.gather();
        bo.heard();
        return ann->currentGame().id;
    }

    void listForAnn(const std::string& id, GameStatus status, bool ranked = false)
    {
        GameEntity game{.id = id, .numOfPlayers = 2, .status = status, .ranked = ranked};
        game.addPlayer("ann", "ann");
        store(game);
        store(GamePlayerEntity{id, id, "ann"});
    }

    InviteStatus inviteStatus(const std::string& gameID)
    {
        return storedWith<InviteEntity>("gameID", gameID).at(0).status;
    }

    OnlineClient& ann = join("ann");
    OnlineClient& bo = join("bo");
};

TEST_F(OnlineGameList, KeepsSoundGamesWithinTheLimitsByStatus)
{
    listForAnn("done", GAME_STATUS_COMPLETE);
    listForAnn("rejected", GAME_STATUS_REJECTED);
    for (const char* id : {"a", "b", "c", "d"})
        listForAnn(id, GAME_STATUS_BEGUN);
    listForAnn("r1", GAME_STATUS_WAITING, true);
    listForAnn("r2", GAME_STATUS_WAITING, true);
    listForAnn("malformed", GAME_STATUS_BEGUN);
    plant<GameEntity>("malformed", R"({"id":"malformed","turnLocations":[1]})");
    store(GamePlayerEntity{"absent", "absent", "ann"});

    ann.gather();
    ann.gather();
    EXPECT_THAT(ann.heard(), ElementsAre("games", "invites"));
    const auto has = [](GameStatus status) { return Field(&GameEntity::status, status); };
    EXPECT_THAT(ann->games(),
                ElementsAre(has(GAME_STATUS_WAITING), has(GAME_STATUS_BEGUN), has(GAME_STATUS_BEGUN),
                            has(GAME_STATUS_BEGUN), has(GAME_STATUS_COMPLETE)));
    EXPECT_EQ(ann->getTotalNumberIncompleteGames(), 3);
    EXPECT_EQ(ann->getTotalNumberIncompleteRankedGames(), 1);
    EXPECT_EQ(ann.link.count("GET /v1/records/InviteEntity"), 0) << "no custom slot is free";

    ann.gather();
    ann.closeScreens();
    EXPECT_THAT(ann.heard(), IsEmpty());
    EXPECT_THAT(ann->games(), IsEmpty());
}

TEST_F(OnlineGameList, WaitsForThePlayersRecord)
{
    OnlineClient cy(server.port(), {"cy", "Cy"});
    cy.gather();
    EXPECT_THAT(cy.heard(), ElementsAre("games", "invites"));
}

TEST_F(OnlineGameList, ShowsTheNewestInvitationsThatHaveAGame)
{
    listForAnn("mine", GAME_STATUS_BEGUN);
    listForAnn("yours", GAME_STATUS_BEGUN);
    // A missing game takes no slot, so the next invitation has it.
    for (const auto& [id, time] : {std::pair{"absent", 9s}, {"new", 8s}, {"old", 1s}}) {
        store(InviteEntity{id, id, "Bo", "ann", INVITE_STATUS_CREATED, Timestamp(time)});
        GameEntity game{.id = id, .numOfPlayers = 2};
        game.addPlayer("bo", "Bo");
        if (time < 9s)
            store(game);
    }
    ann.gather();
    EXPECT_THAT(ann.heard(), ElementsAre("games", "invites"));
    EXPECT_THAT(ann->invites(), ElementsAre(Field(&InviteEntity::gameID, "new")));
    EXPECT_THAT(ann->invitedGames(), ElementsAre(Field(&GameEntity::id, "new")));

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
    bo.link.inject({.request = LOAD_GAME, .meanwhile = [&] { ann.play(0, 37); }});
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
    EXPECT_TRUE(bo->isItMyTurn(id));
    EXPECT_TRUE(ann->hasPlayerTakenATurn(id));
}

TEST_F(OnlineGameList, AcceptingAgainAfterALostAnswerTakesOneSeat)
{
    const std::string id = inviteBo();
    bo.link.inject({SAVE_GAME, Loss::Answer, 2});
    bo->pushInviteGameToActiveList(id);
    EXPECT_THAT(bo.heard(), ElementsAre("connection lost"));
    EXPECT_EQ(storedWith<GamePlayerEntity>("playerID", "bo").size(), 1) << "the seat was taken after all";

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
    bo.gather();
    EXPECT_THAT(bo.heard(), ElementsAre("games", "invites"));
    EXPECT_THAT(bo->invites(), IsEmpty());
    EXPECT_EQ(stored<GameEntity>(id).status, GAME_STATUS_REJECTED);
}

TEST_F(OnlineGameList, StaleCardsActOnTheStoredStatus)
{
    const std::string id = inviteBo();
    OnlineClient& bosTablet = join("bo");
    bosTablet.gather();
    bosTablet.settle();
    bosTablet->pushInviteGameToActiveList(id);
    bosTablet.settle();

    bo->rejectInvite(id);
    bo.settle();
    EXPECT_EQ(stored<GameEntity>(id).status, GAME_STATUS_BEGUN);
    EXPECT_EQ(inviteStatus(id), INVITE_STATUS_ACCEPTED);

    bosTablet->surrenderGameByID(id);
    bosTablet.settle();
    ann->surrenderGameByID(id);
    ann->removeGame(id);
    ann.settle();
    EXPECT_EQ(stored<GameEntity>(id).status, GAME_STATUS_COMPLETE);
    EXPECT_THAT(stored<GameEntity>(id).surrenders, ElementsAre(false, true));
    EXPECT_EQ(storedWith<GamePlayerEntity>("playerID", "bo").size(), 1);
}

}  // namespace
}  // namespace zorvanek::test
