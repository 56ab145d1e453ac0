#pragma once

#include "Game/Utils/KX_Button.h"
#include "Rules/Seat.h"

namespace zorvanek {

/// One slot of the local setup, around its origin: empty, or a human or computer seat of some colour.
class PlayerPicker : public Widget {
public:
    /// `nextUnusedColor` is asked when the slot becomes a seat.
    PlayerPicker(int slot, std::function<Team()> nextUnusedColor);

    int whatPlayer() const { return _slot; }
    /// Nothing while the slot is empty.
    const std::optional<Seat>& seat() const { return _seat; }
    /// "Player 1" or "AI 1", and so on.
    const std::string& name() const { return _name->text(); }

    Signal<> changed;

private:
    void addSwatches();
    void addButtons();
    /// Listens to a control that changes the seat.
    void onSeatTap(Node& control, std::function<void(Seat&)> change);
    void setSeat(std::optional<Seat> seat);

    int _slot;
    std::optional<Seat> _seat;
    Ref<KX_Button> _cover;
    Ref<Widget> _content;
    Ref<TextField> _name;
    Ref<KX_Button> _aiButton;
    std::array<Ref<Image>, TEAMS.size()> _swatches;
};

}  // namespace zorvanek
