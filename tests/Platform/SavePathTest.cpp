// What stands at the save's path: a link to a file elsewhere, or one that cannot be looked up.
#include "Platform/SaveCopyProcess.h"
#include "Platform/SaveStore.h"
#include "Support/TempDir.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace zorvanek {
namespace {

namespace fs = std::filesystem;
using test::SaveCopyProcess;

std::string contentsOf(const fs::path& file)
{
    std::ostringstream text;
    // A file that can't be opened gives an empty string, not an error.
    text << std::ifstream(file).rdbuf();
    return text.str();
}

TEST(SavePath, ASaveThatCannotBeLookedUpIsNotTakenForNoSave)
{
    const test::TempDir dir;
    const fs::path save = dir / SaveStore::FILE_NAME;
    const fs::path errors = dir / "errors";
    {
        // The inner scope closes this store, and so writes the save, before the copy starts.
        SaveStore store(dir.path());
        store.set("AppOpens", 3);
        store.set("campaign", std::string("level 2"));
    }
    // Started while the save is still readable, so it holds "level 2" from here on.
    SaveCopyProcess copy(dir.path(), errors);
    // A link to itself: any look-up of the path fails with too many levels of links, as it would with a disk
    // error or a folder that may not be searched.
    fs::rename(save, dir / "away");
    // The relative target is resolved in the link's own folder, which makes the link point to
    // itself.
    fs::create_symlink(save.filename(), save);
    copy.set("MusicVolume", "0.25");
    // The volume set above must outlast this failure, as the flush further down is expected to
    // save it.
    EXPECT_FALSE(copy.flush());
    EXPECT_THAT(contentsOf(errors),
                testing::HasSubstr(std::make_error_code(std::errc::too_many_symbolic_link_levels).message()));
    EXPECT_TRUE(fs::is_symlink(save)) << "replaced";

    // Only the link is removed; the real save then returns to its path for both copies to use.
    fs::remove(save);
    fs::rename(dir / "away", save);
    {
        SaveCopyProcess other(dir.path());
        other.set("campaign", "\"level 4\"");
        // Ending this copy writes "level 4" while the first still holds "level 2". The first
        // copy's later flush must therefore add its own change without putting back the campaign
        // it read at the start.
        ASSERT_TRUE(other.end());
    }
    EXPECT_TRUE(copy.flush());
    ASSERT_TRUE(copy.end());
    const SaveStore saved(dir.path());
    EXPECT_EQ(saved.getReal("MusicVolume"), 0.25);
    EXPECT_EQ(saved.getInt("AppOpens"), 3);
    EXPECT_EQ(saved.getText("campaign"), "level 4");
}

TEST(SavePath, ASaveThatIsALinkIsWrittenWhereTheLinkLeads)
{
    const test::TempDir dir;
    const fs::path synced = dir / "synced";
    const fs::path save = dir / "game" / SaveStore::FILE_NAME;
    {
        SaveStore store(synced);
        store.set("AppOpens", 3);
    }
    fs::create_directories(save.parent_path());
    // The link's text is relative to the folder it stands in, so it leads up out of "game" and
    // into "synced".
    fs::create_symlink(fs::relative(synced / SaveStore::FILE_NAME, save.parent_path()), save);
    const fs::path link = fs::read_symlink(save);
    // Two rounds, so that the second opens a save already written through the link: it expects 4
    // and leaves 5.
    for (int start = 4; start <= 5; ++start) {
        SaveStore store(save.parent_path());
        EXPECT_EQ(store.getInt("AppOpens"), start - 1);
        store.set("AppOpens", start);
        EXPECT_TRUE(store.flush());
        ASSERT_TRUE(fs::is_symlink(save));
        EXPECT_EQ(fs::read_symlink(save), link);
        // Reading from the target's folder shows that the new value landed there and not in a file
        // beside the link.
        EXPECT_EQ(SaveStore(synced).getInt("AppOpens"), start);
    }
    // Readable and writable by the owner alone, even after being rewritten through the link.
    EXPECT_EQ(fs::status(synced / SaveStore::FILE_NAME).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST(SavePath, ADamagedSaveBehindALinkIsSetAsideWhereItIsAndTheLinkStays)
{
    const test::TempDir dir;
    const fs::path save = dir / "game" / SaveStore::FILE_NAME;
    fs::create_directories(dir / "synced");
    fs::create_directories(save.parent_path());
    // The closing brace is missing, so this doesn't parse as JSON.
    std::ofstream(dir / "synced/save.json") << R"({"AppOpens": 3)";
    fs::create_symlink("../synced/save.json", save);
    {
        SaveStore store(save.parent_path());
        store.set("AppOpens", 1);
        EXPECT_TRUE(store.flush());
    }
    ASSERT_TRUE(fs::is_symlink(save));
    EXPECT_EQ(fs::read_symlink(save), "../synced/save.json");
    // The damaged text is kept byte for byte next to the link's target, while a fresh save takes
    // the target's name.
    EXPECT_EQ(contentsOf(dir / "synced/save.json.damaged-1"), R"({"AppOpens": 3)");
    EXPECT_THAT(contentsOf(dir / "synced/save.json"), testing::HasSubstr(R"("AppOpens": 1)"));
}

}  // namespace
}  // namespace zorvanek
