/*
 * Lays out a header, a large badge, a congratulation and an OK button that fades the window out.
 * The caller decides through a flag whether the text speaks of a promotion or of joining.
 */
#include "Game/OnlinePlay/League/JoinedLeagueScreen.h"

#include "Game/GameRecords/PlayerEntity.h"
#include "Game/OnlinePlay/League/LeagueBadge.h"
#include "Game/Utils/KX_Button.h"

namespace zorvanek {

JoinedLeagueScreen::JoinedLeagueScreen(const PlayerEntity& player, bool promoted)
{
    // The title already ends in "League", as in "Joined Gold League!". It is empty for an unknown
    // key, so the player must have a league.
    const std::string league = leagueTitle(player.league2Player);
    createbackground(5, 6.5);
    createHeader("Joined " + league + '!');
    place<LeagueBadge>(stageCenter - tenths(0, 0.95), player.league2Player, player.ranks[GAME_TYPE_2_PLAYER],
                       2.3 * hTenPercent);
    const std::string opening =
        promoted ? "Congratulations you have been promoted to " : "Congratulations you have joined ";
    addText(stageCenter + tenths(0, 1.05), tenths(4.7, 1.6), opening + league + '!',
            dekar(42).with(Overflow::Shrink));
    onTap(place<KX_Button>({stageCenter.x, _background.bottom() - 0.75 * hTenPercent}, 1, 1, "OK", 36),
          [this] { startFadeOut(); });
}

}  // namespace zorvanek
