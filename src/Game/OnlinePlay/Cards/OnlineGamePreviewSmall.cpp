/*
 * Builds a title strip with one seat box below it for each of the first two players. The base
 * class keeps the game and the hub, and every tap is decided by the game's state: an invitation
 * opens a two-button menu, while any other state goes straight to the hub.
 */
#include "Game/OnlinePlay/Cards/OnlineGamePreviewSmall.h"

#include "Engine/Text/Utf8.h"
#include "Game/Maps/Map.h"
#include "Game/OnlinePlay/League/LeagueBadge.h"

namespace zorvanek {
namespace {

// In tenths of the stage.
constexpr double WIDTH = 4.25;
constexpr double HEIGHT = 2;
constexpr double TITLE_HEIGHT = 0.6;
constexpr double BOX_HEIGHT = 1.1;

constexpr double INNER_ALPHA = 0.9;

}  // namespace

OnlineGamePreviewSmall::OnlineGamePreviewSmall(GameActions& hub, GameSummary game)
    : GameCard(hub, std::move(game), tenths(WIDTH, HEIGHT))
{
    // The strip's centre comes to 0.1 + (0.6 - 2) / 2 = -0.6, so it covers -0.9 to -0.3. The boxes
    // cover -0.2 to 0.9, which leaves 0.1 at both edges and between them.
    const Point title = tenths(0, 0.1 + (TITLE_HEIGHT - HEIGHT) / 2);
    addPanel(title, tenths(0.975 * WIDTH, TITLE_HEIGHT), INNER_ALPHA);
    addText(title, tenths(0.95 * WIDTH, TITLE_HEIGHT), (_game.ranked ? "Ranked - " : "") + _game.map->name,
            questrial(36).with(Overflow::OneLine));

    // The game must have at least one player. With only one, the right half stays empty.
    addSeatBox(_game.players.front(), tenths(-0.247 * WIDTH, 0.35));
    if (_game.players.size() > 1)
        addSeatBox(_game.players[1], tenths(0.247 * WIDTH, 0.35));
}

void OnlineGamePreviewSmall::addSeatBox(const GameSummary::Player& player, Point center)
{
    const Rect box = addPanel(center, tenths(0.48 * WIDTH, BOX_HEIGHT), INNER_ALPHA).bounds();
    addFrame(center, box.size(), teamColor(player.team));

    const double iconRoom = 0.55 * wTenPercent;
    place<LeagueBadge>({box.x + iconRoom / 2, center.y}, player.league, player.rank,
                       0.8 * std::min(iconRoom, box.height));
    // The name starts where the icon's room ends and stops a tenth of that room short of the
    // frame.
    place<TextField>(box.origin() + Point(iconRoom, 0), box.size() - Point(1.1 * iconRoom, 0),
                     std::string(utf8::prefix(player.nickname, NICKNAME_MAX_LENGTH)),
                     nameStyle(questrial(22).with(HAlign::Left)));
}

void OnlineGamePreviewSmall::tapped()
{
    if (_game.state != GameSummary::State::Invitation)
        return _hub.enterGame(_game.id);
    Widget& menu = openMenu();
    const Point size(1.5, 0.75);
    addButton(menu, tenths(-0.75 * size.x, 0), size, "Accept", accepting());
    addButton(menu, tenths(0.75 * size.x, 0), size, "Reject", asking(&GameActions::rejectInvite));
}

}  // namespace zorvanek
