// The campaign's progress, an XML document inside the save.

#include "Game/Campaign/CampaignProgress.h"
#include "Fuzz.h"

#include <algorithm>

namespace zorvanek {
namespace {

constexpr std::array DIFFICULTIES{Difficulty::Easy, Difficulty::Medium, Difficulty::Hard};

// Asks only whether each mark is there, so Easy with Hard equals Hard with Easy, and a repeated
// mark changes nothing.
bool sameMarks(const Marks& one, const Marks& other)
{
    return std::ranges::all_of(DIFFICULTIES, [&](Difficulty difficulty) {
        return hasMark(one, difficulty) == hasMark(other, difficulty);
    });
}

/// What the screens show: which levels are open and won, and with which marks. Marks have no order there.
bool sameStanding(const CampaignProgress& one, const CampaignProgress& other)
{
    // Goes by the campaign's own levels, so a level number that only the document knows is not
    // compared.
    for (const LevelInfo& level : campaignLevels()) {
        const int number = level.levelNumber;
        if (one.isOpen(number) != other.isOpen(number) ||
            one.isCompleted(number) != other.isCompleted(number) ||
            one.lastSubLevelWon(number) != other.lastSubLevelWon(number) ||
            !sameMarks(one.marks(number), other.marks(number)))
            return false;
        // A level without sublevels is still asked about sublevel 0.
        for (int subLevel = 0; subLevel < std::max(1, level.numOfSublevels()); ++subLevel) {
            if (one.isUnlocked(number, subLevel) != other.isUnlocked(number, subLevel) ||
                !sameMarks(one.marks(number, subLevel), other.marks(number, subLevel)))
                return false;
        }
    }
    return true;
}

}  // namespace
}  // namespace zorvanek

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace zorvanek;
    // The input can be any bytes, so it is not itself the measure. What the first read made of it
    // is: written out and read again, that must give the same standing, even if the first read
    // dropped part of the input.
    const CampaignProgress progress = CampaignProgress::fromDocument(std::string(fuzz::textOf(data, size)));
    fuzz::require(sameStanding(CampaignProgress::fromDocument(progress.document()), progress),
                  "progress reads back as saved");
    return 0;
}
