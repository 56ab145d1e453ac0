#pragma once

#include "Game/OnlinePlay/Cards/GameActions.h"
#include "Game/OnlinePlay/Cards/GameSummary.h"
#include "Game/Utils/Widget.h"

namespace zorvanek {

/// What the large and the small card share: a dark panel around the origin, and buttons on a cover over it.
class GameCard : public Widget {
protected:
    using Request = void (GameActions::*)(const std::string& gameID);

    GameCard(GameActions& hub, GameSummary game, Point size);

    /// The card was tapped while no menu was open.
    virtual void tapped() = 0;

    void addFrame(Point center, Point size, Color color);
    /// Dims the card for the buttons of a menu.
    Widget& openMenu();
    /// A layer that hides the card by `alpha` and keeps touches from what is under it.
    Widget& addCover(Node& parent, double alpha) const;
    /// `size` is in tenths of the stage.
    void addButton(Widget& cover, Point center, Point size, std::string caption, Action action);
    /// The action that puts this to the hub for the card's game.
    Action asking(Request request);
    /// The action that accepts the card's invitation. The menu rests until the acceptance fails.
    Action accepting();

    GameActions& _hub;
    const GameSummary _game;
    Ref<Widget> _menu;

private:
    Point _size;
};

}  // namespace zorvanek
