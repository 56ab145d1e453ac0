/*
 * Adds an earned card to the screen, which must be open, and starts it.
 */
#include "Game/UI/Achievements/AchievementHost.h"

#include "Game/UI/Achievements/AchievementPopUp.h"

namespace zorvanek {

void AchievementHost::addAchievementPopUp(Achievement achievement) const
{
    _screen->add<AchievementPopUp>(achievement, true).start();
}

}  // namespace zorvanek
