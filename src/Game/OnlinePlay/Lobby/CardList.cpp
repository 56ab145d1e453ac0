/*
 * Builds a horizontal row with the offers first and the games after them, then fades it in. Each
 * game card signals before its menu opens, and the list answers by closing the menu of the card
 * chosen before. Offers have no menu and run their action at once.
 */
#include "Game/OnlinePlay/Lobby/CardList.h"

#include "Engine/Controls/ScrollContainer.h"
#include "Game/OnlinePlay/Cards/OnlineGamePreview.h"
#include "Game/Setup/SetupStyle.h"
#include "Game/Utils/KX_Button.h"

namespace zorvanek {
namespace {

// In tenths of the stage.
constexpr double WIDTH = OnlineGamePreview::WIDTH;
constexpr double GAP = 0.5;

}  // namespace

CardList::CardList(GameActions& hub, const std::vector<Offer>& offers, const std::vector<GameSummary>& games)
    : _hub(hub)
{
    // A row that is too short to scroll stands in the middle.
    const double length = static_cast<double>(offers.size() + games.size()) * (WIDTH + GAP) - GAP;
    // One card is 4 long and gets margins of (10 - 4) / 2 = 3. Three cards are 3 * 4.5 - 0.5 = 13
    // long, which makes the formula negative, so GAP applies.
    const double margin = std::max(GAP, (10 - length) / 2) * wTenPercent;
    _row = add<ScrollContainer>(
        tenths(10, setup::contentBottom()),
        ListLayout{.axis = Axis::Horizontal, .gap = GAP * wTenPercent, .before = margin, .after = margin});

    for (const Offer& offer : offers)
        addOffer(offer);
    for (const GameSummary& game : games) {
        auto& card = _row->addItem<OnlineGamePreview>(hub, game);
        card.selected.connect(*this, [this, &card] { revertOtherMapPreviewsToUnselected(card); });
    }
    setAlpha(0);
    startfadeIn();
}

bool CardList::sliding() const
{
    return _row->sliding();
}

void CardList::addOffer(const Offer& offer)
{
    auto& card = _row->addItem<KX_Button>(WIDTH, OnlineGamePreview::HEIGHT, "", 0);
    Image& picture = card.Widget::addImage(tenths(0, -0.85), offer.picture);
    picture.setScale(std::min(1.0, 3 * hTenPercent / picture.height()));
    card.addText(tenths(0, 1.1), tenths(WIDTH - 0.2, 0.75), offer.subtitle,
                 questrial(36).with(Overflow::OneLine));
    card.addText(tenths(0, 1.9), tenths(WIDTH - 0.2, 1), offer.title, questrial(48).with(Overflow::OneLine));
    // The action is copied, because the offers are only borrowed. A tap during a slide is ignored.
    onTap(card, [this, action = offer.action] {
        if (!_hub.sliding())
            action();
    });
}

// The signal comes before the new menu opens, so tapping the same card again closes only its old
// menu.
void CardList::revertOtherMapPreviewsToUnselected(OnlineGamePreview& selected)
{
    if (_selected)
        _selected->revertToUnselected();
    _selected = selected;
}

}  // namespace zorvanek
