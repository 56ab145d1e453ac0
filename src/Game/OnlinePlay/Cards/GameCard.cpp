/*
 * Holds the tap handling and menu plumbing of the game cards. A tap reaches tapped() only while no
 * menu is open and the list is still; a derived card then opens a cover and fills it with buttons
 * whose actions go to the hub.
 */
#include "Game/OnlinePlay/Cards/GameCard.h"

#include "Game/Utils/KX_Button.h"

namespace zorvanek {

GameCard::GameCard(GameActions& hub, GameSummary game, Point size)
    : _hub(hub), _game(std::move(game)), _size(size)
{
    addPanel({}, size, PANEL_ALPHA, BLACK);
    addFrame({}, size, PANEL_COLOR);
    onTap(*this, [this] {
        if (!_menu && !_hub.sliding())
            tapped();
    });
    // The hub tells every card of a failure, so each one compares the id with its own.
    _hub.acceptFailed.connect(*this, [this](const std::string& gameID) {
        if (_menu && gameID == _game.id)
            _menu->setTouchable(true);
    });
    // Closing the menu lets the card be tapped and the removal tried again.
    _hub.removalFailed.connect(*this, [this](const std::string& gameID) {
        if (gameID == _game.id)
            _menu.dispose();
    });
}

void GameCard::addFrame(Point center, Point size, Color color)
{
    add<NineSlice>(texture("scale9_outline"), size, color).centerAt(center);
}

Widget& GameCard::openMenu()
{
    _menu = addCover(*this, BACKDROP_ALPHA);
    return *_menu;
}

Widget& GameCard::addCover(Node& parent, double alpha) const
{
    auto& cover = parent.add<Widget>();
    cover.addPanel({}, _size, alpha, BLACK);
    return cover;
}

void GameCard::addButton(Widget& cover, Point center, Point size, std::string caption, Action action)
{
    onTap(cover.place<KX_Button>(center, size.x, size.y, std::move(caption), 36),
          [this, action = std::move(action)] {
              // Checked at the tap, since the list may start to move while the menu is open.
              if (!_hub.sliding())
                  action();
          });
}

Action GameCard::asking(Request request)
{
    return [this, request] { (_hub.*request)(_game.id); };
}

Action GameCard::accepting()
{
    return [this] {
        // Switched off before the request, so a failure reported at once can still switch it on
        // again.
        _menu->setTouchable(false);
        _hub.acceptInvite(_game.id);
    };
}

}  // namespace zorvanek
