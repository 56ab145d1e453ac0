/*
 * Saves a new map after a second SaveStore has filled the first slot behind the open editor's
 * back, and expects it in the second slot.
 */
#include "Game/Editor/EditorTest.h"
#include "Game/Maps/UserMaps.h"
#include "Platform/SaveStore.h"

namespace zorvanek::test {
namespace {

using testing::Optional;
using testing::StartsWith;

struct NewMapSlot : EditorTest {};

TEST_F(NewMapSlot, TakesASlotThatNoOtherCopyHasFilled)
{
    openEditor();
    const MapSize size = layout().size();
    const std::filesystem::path folder = game().save().file().parent_path();
    {
        // Another copy saves a new map of its own while this one's editor is open.
        SaveStore other(folder);
        // The editor's own store was opened before this, so only the file can tell it that slot 1
        // is taken.
        other.set(userMapKey(size, 1), userMapValue("Theirs", MapLayout(size)));
    }
    tapSquare(1, 2);
    game().tap("Save");
    game().type("Mine");
    game().tap("Ok");
    game().frames(20);
    EXPECT_TRUE(game().shows("Your map has been saved"));

    // A newly opened store shows what reached the file.
    const SaveStore later(folder);
    EXPECT_THAT(later.getText(userMapKey(size, 1)), Optional(StartsWith("Theirs:")));
    EXPECT_THAT(later.getText(userMapKey(size, 2)), Optional(StartsWith("Mine:")));
}

}  // namespace
}  // namespace zorvanek::test
