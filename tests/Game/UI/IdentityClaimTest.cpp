#include "Game/BackendConnect/EntityManager.h"
#include "Game/GameTest.h"
#include "Game/Main.h"
#include "Platform/SaveStore.h"
#include "Support/ServerProcess.h"

namespace zorvanek::test {
namespace {

/// Another copy of the game on the same save, which signs in first.
class IdentityClaim : public GameTest {
protected:
    ServerProcess server;
};

TEST_F(IdentityClaim, ACopyThatFindsAnotherCopysNewIdentitySignsInWithIt)
{
    launch({.resolution = PHONE, .backend = server.url(), .services = true}).wait("Please create a nickname");
    const std::filesystem::path folder = game().save().file().parent_path();
    {
        SaveStore other(folder);
        other.set("sOnlineNickname", "Aino");
        other.set("sOnlineID", "0123456789abcdef0123456789abcdef");
        other.set("sOnlineSecret", "fedcba9876543210fedcba9876543210");
    }
    game().type("Anja");
    game().tap("Ok");
    game().waitUntilGone("Welcome!");
    game().frames(3);

    ASSERT_TRUE(game().game().main().admitToOnlinePlay());
    EXPECT_EQ(Main::entityManager->identity().id, "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(Main::entityManager->identity().nickname, "Aino");
    const SaveStore later(folder);
    EXPECT_EQ(later.getText("sOnlineID"), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(later.getText("sOnlineSecret"), "fedcba9876543210fedcba9876543210");
    EXPECT_EQ(later.getText("sOnlineNickname"), "Aino");
}

}  // namespace
}  // namespace zorvanek::test
