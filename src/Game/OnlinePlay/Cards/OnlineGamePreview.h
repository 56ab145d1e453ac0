#pragma once

#include "Game/OnlinePlay/Cards/GameCard.h"

namespace zorvanek {

/// The large card of a game or an invitation: its state, its map and its players. A tap opens a menu of two
/// actions.
class OnlineGamePreview : public GameCard {
public:
    /// In tenths of the stage.
    static constexpr double WIDTH = 4;
    static constexpr double HEIGHT = 6;

    OnlineGamePreview(GameActions& hub, GameSummary game);

    /// Closes the menu, and any question with it.
    void revertToUnselected() { _menu.dispose(); }

    /// The menu is about to open.
    Signal<> selected;

private:
    void createPreview();
    void addPlayer(const GameSummary::Player& player, Point leftEnd);
    void tapped() override;
    /// The action that asks the player before it asks the hub.
    Action confirming(const char* question, Request request);
};

}  // namespace zorvanek
