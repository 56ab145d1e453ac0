#pragma once

#include "Game/OnlinePlay/Cards/GameCard.h"

namespace zorvanek {

/// The profile's compact card. A tap opens its game, or offers to accept or reject its invitation.
class OnlineGamePreviewSmall : public GameCard {
public:
    static constexpr std::size_t NICKNAME_MAX_LENGTH = 16;

    OnlineGamePreviewSmall(GameActions& hub, GameSummary game);

private:
    void addSeatBox(const GameSummary::Player& player, Point center);
    void tapped() override;
};

}  // namespace zorvanek
