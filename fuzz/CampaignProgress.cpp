// The campaign's progress, an XML document inside the save.

#include "Game/Campaign/CampaignProgress.h"
#include "Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace zorvanek;
    const CampaignProgress progress = CampaignProgress::fromDocument(std::string(fuzz::textOf(data, size)));
    for (const LevelInfo& level : campaignLevels()) {
        progress.isOpen(level.levelNumber);
        progress.lastSubLevelWon(level.levelNumber);
        for (int subLevel = 0; subLevel < std::max(1, level.numOfSublevels()); ++subLevel)
            progress.isUnlocked(level.levelNumber, subLevel);
    }
    fuzz::require(CampaignProgress::fromDocument(progress.document()) == progress,
                  "progress reads back as saved");
    return 0;
}
