/*
 * Lays out the large card, with a status line, the map's name, the map and the players from top to
 * bottom, and runs its menu. A tap opens two buttons that depend on the game's state. Leaving a
 * game asks for confirmation on a second cover, while the other choices go straight to the hub.
 */
#include "Game/OnlinePlay/Cards/OnlineGamePreview.h"

#include "Game/Maps/Map.h"
#include "Game/Maps/MapThumbnail.h"
#include "Game/Setup/PlayerIndicator.h"
#include "Game/Setup/SetupStyle.h"

namespace zorvanek {
namespace {

using State = GameSummary::State;

// Indexed by GameSummary::State, so both must keep the same order.
constexpr std::array STATUS_LINES{"- Invitation -", "- Your Turn -", "- Their Turn -", "- Game Over -",
                                  "- Invite Rejected -"};

// In tenths of the stage.
constexpr double MARGIN = 0.15;
constexpr double HEADER_HEIGHT = 0.7;
constexpr double NAME_HEIGHT = 0.7;
/// Room for three lines of a name in its smallest type, which hold twenty of the widest letters.
constexpr double PLAYER_HEIGHT = 1.15;

}  // namespace

OnlineGamePreview::OnlineGamePreview(GameActions& hub, GameSummary game)
    : GameCard(hub, std::move(game), tenths(WIDTH, HEIGHT))
{
    const Point header = tenths(0, (HEADER_HEIGHT - HEIGHT) / 2);
    addPanel(header, tenths(WIDTH, HEADER_HEIGHT), 1);
    addText(header, tenths(WIDTH - 2 * MARGIN, HEADER_HEIGHT), STATUS_LINES.at(static_cast<int>(_game.state)),
            questrial(36).with(Overflow::OneLine));
    createPreview();
}

void OnlineGamePreview::createPreview()
{
    const double nameTop = HEADER_HEIGHT - HEIGHT / 2;
    addText(tenths(0, nameTop + NAME_HEIGHT / 2), tenths(WIDTH - 2 * MARGIN, NAME_HEIGHT), _game.map->name,
            questrial(30).with(Overflow::OneLine));

    // The players stand two to a row, and the map has what room they leave.
    const int seats = static_cast<int>(_game.players.size());
    // Rounds up: three players need two rows.
    const int rows = (seats + 1) / 2;
    // Measured from the bottom edge upwards. Two rows take 2.3 and end a margin above the edge,
    // and more rows make the map smaller.
    const double playersTop = HEIGHT / 2 - MARGIN - rows * PLAYER_HEIGHT;
    const double mapTop = nameTop + NAME_HEIGHT;
    place<MapThumbnail>(tenths(MARGIN - WIDTH / 2, mapTop),
                        tenths(WIDTH - 2 * MARGIN, playersTop - MARGIN - mapTop), _game.map->layout);
    for (int seat = 0; seat < seats; ++seat) {
        const int row = seat / 2;
        // Even seats start at the left margin and odd ones half a margin right of the centre,
        // which leaves one margin between the two columns.
        addPlayer(_game.players[seat], tenths(seat % 2 == 0 ? MARGIN - WIDTH / 2 : MARGIN / 2,
                                              playersTop + (row + 0.5) * PLAYER_HEIGHT));
    }
}

void OnlineGamePreview::addPlayer(const GameSummary::Player& player, Point leftEnd)
{
    Image& icon = addImage(leftEnd, PlayerIndicator::pictureName(player.team));
    icon.setScale(0.9);
    // Moves the icon right by half its width, so that its left edge stands at the given point. The
    // name gets the rest of the column.
    icon.setX(leftEnd.x + icon.width() / 2);
    const Point size = tenths(WIDTH / 2 - 1.5 * MARGIN, PLAYER_HEIGHT) - Point(icon.width(), 0);
    addText(leftEnd + Point(icon.width() + size.x / 2, 0), size, player.nickname,
            nameStyle(questrial(22).with(HAlign::Left)));
}

void OnlineGamePreview::tapped()
{
    selected.emit();
    // Keeps the list from being rebuilt under the open menu.
    _hub.removeRefreshers();

    Widget& menu = openMenu();
    const Point size(2.5, setup::buttonHeight());
    // The centres lie 1.5 button heights apart, which leaves half a height between the buttons.
    const Point step = tenths(0, 0.75 * size.y);
    // Answering an invitation needs no confirmation, and there is no game to enter or leave yet.
    if (_game.state == State::Invitation) {
        addButton(menu, -step, size, "Accept Invite", accepting());
        addButton(menu, step, size, "Reject Invite", asking(&GameActions::rejectInvite));
        return;
    }
    addButton(menu, -step, size, _game.state == State::GameOver ? "View Results" : "Enter Game",
              asking(&GameActions::enterGame));
    // Forfeiting and removing are separate requests to the hub, and only the first warns of a
    // loss.
    if (_game.underWay)
        addButton(menu, step, size, "Forfeit Game",
                  confirming("Are you sure?\nThis will count as a loss.", &GameActions::forfeitGame));
    else
        addButton(menu, step, size, "Remove Game", confirming("Are you sure?", &GameActions::removeGame));
}

Action OnlineGamePreview::confirming(const char* question, Request request)
{
    return [this, question, request] {
        // The question covers the menu completely but belongs to it, so closing the menu after a
        // failed removal takes the question away too.
        Widget& cover = addCover(*_menu, 1);
        cover.addText(tenths(0, -1.2), tenths(WIDTH - 2 * MARGIN, 1.8), question,
                      dekar(36).with(Overflow::Shrink));
        // Both answers share a parent, so one call can switch them off together.
        auto& answers = cover.add<Widget>();
        const Point size(2, setup::buttonHeight());
        addButton(answers, tenths(0, 0.4), size, "Yes", [this, &answers, request] {
            // Comes before the request, so a second tap can neither send it twice nor take it back
            // with "No".
            answers.setTouchable(false);
            asking(request)();
        });
        // Removes only the question; the menu under it is usable again.
        addButton(answers, tenths(0, 0.4 + 1.4 * size.y), size, "No", [&cover] { cover.dispose(); });
    };
}

}  // namespace zorvanek
