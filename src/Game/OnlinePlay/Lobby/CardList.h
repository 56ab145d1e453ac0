#pragma once

#include "Game/OnlinePlay/Cards/GameActions.h"
#include "Game/OnlinePlay/Cards/GameSummary.h"
#include "Game/Utils/fSprite.h"

namespace zorvanek {

class OnlineGamePreview;
class ScrollContainer;

/// A card at the head of a list, which is one large button.
struct Offer {
    static Offer newGame(std::string title, Action action)
    {
        return {"NewGame", "Start a Game", std::move(title), std::move(action)};
    }

    std::string picture;
    std::string subtitle;
    std::string title;
    Action action;
};

/// The scrolling row of the Custom or the Ranked tab. One game card at a time has its menu open.
class CardList : public fSprite {
public:
    CardList(GameActions& hub, const std::vector<Offer>& offers, const std::vector<GameSummary>& games);

    bool sliding() const;

private:
    void addOffer(const Offer& offer);
    void revertOtherMapPreviewsToUnselected(OnlineGamePreview& selected);

    GameActions& _hub;
    Ref<ScrollContainer> _row;
    Ref<OnlineGamePreview> _selected;
};

}  // namespace zorvanek
