/*
 * Checks which online identity wins when two copies of the game share one save folder. The second
 * copy is played by a SaveStore or a file lock that the test opens itself, while the real game
 * runs against a local server. Each test then compares the identity held by the entity manager
 * with the one planted on disk.
 */
#include "Game/BackendConnect/EntityManager.h"
#include "Game/GameTest.h"
#include "Game/Main.h"
#include "Platform/SaveStore.h"
#include "Support/ServerProcess.h"
#include "Support/TempDir.h"
#include "System/Descriptor.h"

#include <fcntl.h>
#include <sys/file.h>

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
        // Writes behind the running game's back while it waits for a nickname. The planted id and
        // secret must then beat the name typed below.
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
    // Read from disk again, to show that the game did not write its own identity over the planted
    // one.
    const SaveStore later(folder);
    EXPECT_EQ(later.getText("sOnlineID"), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(later.getText("sOnlineSecret"), "fedcba9876543210fedcba9876543210");
    EXPECT_EQ(later.getText("sOnlineNickname"), "Aino");
}

TEST_F(IdentityClaim, ALockHeldForEverKeepsNoReturningPlayerFromSigningIn)
{
    const TempDir dir;
    {
        // Finished before the lock is taken, because the lock file belongs to this same store.
        SaveStore before(dir.path());
        before.set("sOnlineNickname", "Aino");
        before.set("sOnlineID", "0123456789abcdef0123456789abcdef");
        before.set("sOnlineSecret", "fedcba9876543210fedcba9876543210");
    }
    // As a copy stopped in a debugger keeps it.
    const Descriptor lock(::open((dir / (std::string(SaveStore::FILE_NAME) + ".lock")).c_str(),
                                 O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    // A flock belongs to the open file description, so it shuts out the game's own descriptor even
    // within this process.
    ASSERT_EQ(::flock(lock.number(), LOCK_EX), 0);

    launch({.resolution = PHONE, .dataDir = dir.path(), .backend = server.url(), .services = true})
        .wait("Welcome Back");
    game().frames(100);

    ASSERT_TRUE(game().game().main().admitToOnlinePlay());
    EXPECT_EQ(Main::entityManager->identity().id, "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(Main::entityManager->identity().nickname, "Aino");
}

}  // namespace
}  // namespace zorvanek::test
