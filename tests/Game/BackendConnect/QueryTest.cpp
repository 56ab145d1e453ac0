#include "Game/BackendConnect/OnlineWorld.h"

namespace zorvanek::test {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

using OnlineQueries = OnlineWorld;

// Each query that the game makes asks the real server for what it derives from the fields of the records
// looked for, whatever separators and escapes the ids hold: the player's invitations, the player's links to a
// game, the waiting games of each kind and the members of a division.
TEST_F(OnlineQueries, FindTheRecordsByTheKeysThatTheServerDerivesFromTheirFields)
{
    for (const std::string who : {"ann", "a|n", "a\\", "a\\|n|", "|\\"}) {
        SCOPED_TRACE(who);
        OnlineClient& player = join(who);
        // The game ids and the league hold the same letters as the player's id.
        const std::string invited = "invited " + who;
        GameEntity invitation{.id = invited, .numOfPlayers = 2};
        invitation.addPlayer("cy", "Cy");
        store(invitation);
        store(InviteEntity{"invite " + who, invited, "Cy", who, INVITE_STATUS_OPEN, Timestamp(1s)});

        const std::string over = "over " + who;
        GameEntity finished{.id = over, .numOfPlayers = 2, .status = GAME_STATUS_COMPLETE};
        finished.addPlayer(who, who);
        store(finished);
        store(GamePlayerEntity{"link " + who, over, who});

        player.gather();
        EXPECT_THAT(player.heard(), ElementsAre("games", "invites"));
        EXPECT_THAT(player->invites(), ElementsAre(Field(&InviteEntity::id, "invite " + who)));
        player->removeGame(over);
        EXPECT_THAT(player.heard(), ElementsAre("list"));
        EXPECT_THAT(storedWith<GamePlayerEntity>("playerID", who), IsEmpty());

        OnlineClient& host = join("host " + who);
        startGame(host, player);
        startGame(host, player, /*ranked=*/true);

        edit<PlayerEntity>(who, [&](PlayerEntity& record) {
            record.league2Player = "league " + who;
            record.division2Player = 1;
        });
        player->refreshPlayerEntity();
        player.settle();
        player->generateCurrentLadder();
        player.settle();
        EXPECT_THAT(player->currentLadder(), Contains(Field(&PlayerEntity::id, who)));
    }
}

}  // namespace
}  // namespace zorvanek::test
