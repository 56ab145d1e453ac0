/*
 * Turns a match result into a verdict and celebrates it: the verdict picks the title and the
 * achievements to report. The next level is only remembered when its button is pressed; death()
 * runs it after the base class has done its own part.
 */
#include "Game/Core/Overlays/VictoryScreen.h"

#include "Game/Sound/SoundController.h"
#include "Game/UI/Achievements/Achievements.h"
#include "Game/Utils/KX_Button.h"

namespace zorvanek {
namespace {

const char* titleOf(Verdict verdict)
{
    if (verdict.domination)
        return "DOMINATION VICTORY";
    return verdict.winner == Team::None ? "TIE" : "VICTORY";
}

}  // namespace

Verdict Verdict::of(const MatchResult& result, const std::vector<Seat>& seats)
{
    // The last winner's seat speaks for the result, so `winners` must not be empty. With one
    // winner it names the team; with two or more the team becomes None, which reads as a tie.
    const Seat& last = seats.at(result.winners.back());
    return {result.winners.size() == 1 ? last.team : Team::None, result.domination && !last.computer};
}

VictoryScreen::VictoryScreen(Verdict verdict, Action viewStats, Action nextLevel,
                             std::optional<AchievementHost::Kind> host)
    : ResultScreen(verdict.winner, titleOf(verdict), std::move(viewStats))
{
    if (nextLevel) {
        // Side by side, because an achievement card would cover a second row.
        const Point apart = tenths(1.1, 0);
        _viewStats->setPosition(rowCenter(0) - apart);
        addButton("Next Level", [this, nextLevel = std::move(nextLevel)] {
            _afterFade = nextLevel;
        }).setPosition(rowCenter(0) + apart);
    }

    if (host)
        achievements->registerHost(*host, *this);
    if (verdict.winner == Team::None)
        achievements->updateAchievementProgress(Achievement::TIE_GAME);
    if (verdict.domination) {
        _title->setY(_title->y() - hTenPercent / 2);
        achievements->updateAchievementProgress(Achievement::DOMINATION_GAME);
    }
    sSoundController->playWinSound();
}

void VictoryScreen::death()
{
    ResultScreen::death();
    // Empty unless "Next Level" was pressed.
    if (_afterFade)
        _afterFade();
}

}  // namespace zorvanek
