#pragma once

#include "Game/Utils/KX_UI.h"

namespace zorvanek {

class GameActions;
class MapManager;
class ScrollContainer;

/// The Profile tab: the player's record at the left, and at the right the invitations and games that wait for
/// the player. It shows them as they were when it was built.
class ProfileScreen : public KX_UI {
public:
    ProfileScreen(GameActions& hub, const MapManager& maps);

    /// Congratulates the player if the league is news.
    void checkForLeague();
    bool sliding() const;

private:
    void addHeading(std::string text);

    Ref<ScrollContainer> _slider;
};

}  // namespace zorvanek
