#include "Game/UI/Achievements/AchievementScreen.h"

#include "Engine/Controls/ScrollContainer.h"
#include "Game/UI/Achievements/AchievementPopUp.h"
#include "Game/UI/Achievements/Achievements.h"
#include "Game/Utils/CloseButton.h"

namespace zorvanek {

AchievementScreen::AchievementScreen()
{
    createbackground(8, 8);
    createHeader("Achievements");

    const double gap = hTenPercent / 4;
    auto& list = place<ScrollContainer>({_background.x, _header.bottom()}, tenths(8, 7),
                                        ListLayout{.gap = gap, .before = hTenPercent, .after = gap});
    for (int number = 0; number < ACHIEVEMENT_COUNT; ++number) {
        const auto achievement = static_cast<Achievement>(number);
        list.addItem<AchievementPopUp>(achievement, achievements->isComplete(achievement));
    }

    onTap(add<CloseButton>(_background), [this] { startFadeOut(); });
}

}  // namespace zorvanek
