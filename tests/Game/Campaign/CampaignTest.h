#pragma once

#include "Game/Campaign/CampaignProgress.h"
#include "Game/Core/LocalMatchTest.h"

namespace zorvanek::test {

/// The campaign in the real application.
class CampaignTest : public LocalMatchTest {
protected:
    /// The first map of each of these levels won at Easy.
    static CampaignProgress withWins(std::initializer_list<int> levels);

    /// Starts the game, with animations off, and opens the map. Without `progress` the save stays as it is.
    void openCampaign(const std::optional<CampaignProgress>& progress, drive::Options options = {});
    /// From the map until the title banner has gone.
    void startLevel(int level, std::optional<int> subLevel = {});
    /// Runs until the player is to move or the match has ended.
    void awaitTurn();
    /// Plays what the computer would at its best, and awaits the next turn.
    void playWell();
    /// Retries after each defeat. Every attempt begins with `opening`.
    void playToVictory(const Action& opening = [] {});

    CampaignProgress savedProgress();
    bool earned(Achievement achievement);

private:
    void awaitStart();
};

}  // namespace zorvanek::test
