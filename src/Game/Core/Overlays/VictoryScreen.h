#pragma once

#include "Game/Core/Overlays/ResultScreen.h"
#include "Game/UI/Achievements/AchievementHost.h"
#include "Rules/Match.h"

#include <optional>

namespace zorvanek {

/// Who has won a match, and how.
struct Verdict {
    /// None for a tie.
    Team winner = Team::None;
    /// Only a human's domination is celebrated.
    bool domination = false;

    static Verdict of(const MatchResult& result, const std::vector<Seat>& seats);
};

/// Celebrates a win or a tie, reports its achievement, and shows achievement cards while it is open.
class VictoryScreen : public ResultScreen {
public:
    /// With `nextLevel` it offers a campaign's next level too; that runs once the overlay has gone. With a
    /// `host` it shows cards from its first moment; without, its owner registers it once it is built.
    VictoryScreen(Verdict verdict, Action viewStats, Action nextLevel = {},
                  std::optional<AchievementHost::Kind> host = AchievementHost::Kind::VictoryScreen);

private:
    void death() override;

    Action _afterFade;
};

}  // namespace zorvanek
