/*
 * Builds the whole tab in the constructor from what entityManager holds at that moment: a
 * statistics panel on the left and a scrolling list of headings and game cards on the right. The
 * list has to be placed before the first heading, because headings and cards are both added
 * through _slider. checkForLeague works apart from this and asks entityManager again on each call.
 */
#include "Game/OnlinePlay/Profile/ProfileScreen.h"

#include "Engine/Controls/ScrollContainer.h"
#include "Game/BackendConnect/EntityManager.h"
#include "Game/OnlinePlay/Cards/OnlineGamePreviewSmall.h"
#include "Game/OnlinePlay/League/JoinedLeagueScreen.h"
#include "Game/OnlinePlay/League/LeagueBadge.h"
#include "Game/OnlinePlay/Profile/StatisticsPanel.h"

#include <algorithm>

namespace zorvanek {

ProfileScreen::ProfileScreen(GameActions& hub, const MapManager& maps)
{
    // A current player entity must exist by now; the panel takes its own copy.
    const EntityManager& online = *entityManager;
    place<StatisticsPanel>(tenths(2.5, 4.5), *online.currentPlayerEntity(), online.identity().nickname);

    const Rect panel =
        addPanel(tenths(7.5, 4.5), tenths(StatisticsPanel::WIDTH, StatisticsPanel::HEIGHT)).bounds();
    // The same inset shortens the viewport at both ends and pads the list inside it.
    const Point inset = tenths(0, 0.1);
    _slider =
        place<ScrollContainer>(panel.origin() + inset, panel.size() - inset * 2,
                               ListLayout{.gap = 0.15 * hTenPercent, .before = inset.y, .after = inset.y});

    const std::vector<GameSummary> invitations = summariseInvitations(online, maps);
    if (!invitations.empty())
        addHeading("Invites");
    for (const GameSummary& invitation : invitations)
        _slider->addItem<OnlineGamePreviewSmall>(hub, invitation);

    addHeading("Your Turn");
    std::vector<GameSummary> games = summariseGames(online, maps);
    // False sorts before true, so unranked games come first, and the stable sort keeps the given
    // order within each group.
    std::ranges::stable_sort(games, {}, &GameSummary::ranked);
    for (const GameSummary& game : games) {
        if (game.state == GameSummary::State::YourTurn)
            _slider->addItem<OnlineGamePreviewSmall>(hub, game);
    }
}

void ProfileScreen::addHeading(std::string text)
{
    _slider->addItem<TextField>(tenths(4, 0.75), std::move(text), questrial(48).with(Overflow::OneLine));
}

void ProfileScreen::checkForLeague()
{
    // The check runs before the player is read, so the new screen shows the record as it stands
    // afterwards. A league without a title adds no screen.
    const LeagueNews news = entityManager->checkForLeague();
    const PlayerEntity& player = *entityManager->currentPlayerEntity();
    if (news != LeagueNews::None && !leagueTitle(player.league2Player).empty())
        add<JoinedLeagueScreen>(player, news == LeagueNews::Promotion);
}

bool ProfileScreen::sliding() const
{
    return _slider->sliding();
}

}  // namespace zorvanek
