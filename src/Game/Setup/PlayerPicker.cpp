/*
 * Keeps one optional seat and shows it either as a cover button or as a name, colour swatches and
 * two buttons. Every change of the seat goes through setSeat(), which stores it, brings the
 * controls into line and then emits the signal.
 */
#include "Game/Setup/PlayerPicker.h"

#include "Game/Setup/PlayerIndicator.h"
#include "Game/Setup/SetupStyle.h"

namespace zorvanek {
namespace {

constexpr double SWATCH_SCALE = 1.35;
constexpr double UNCHOSEN_ALPHA = 0.4;

}  // namespace

PlayerPicker::PlayerPicker(int slot, std::function<Team()> nextUnusedColor) : _slot(slot)
{
    addPanel({}, tenths(setup::SLOT_SIZE, setup::SLOT_SIZE), PANEL_ALPHA, setup::SLOT_COLOR);
    _content = add<Widget>();
    _name = _content->addText(tenths(0, -1.05), tenths(setup::SLOT_SIZE, 0.5), "", dekar(25));
    addSwatches();
    addButtons();

    _cover = add<KX_Button>(2.8, 2.8, "Add Player " + std::to_string(slot + 1), 28);
    onTap(*_cover, [this, nextUnusedColor = std::move(nextUnusedColor)] {
        // A second tap on the cover must not replace a seat that is already set up. The colour is
        // asked for while the slot still counts as empty.
        if (!_seat)
            setSeat(Seat{nextUnusedColor()});
    });
    // Hides the content from the start; no listener can be connected yet.
    setSeat(std::nullopt);
}

void PlayerPicker::addSwatches()
{
    for (const Team team : TEAMS) {
        const int index = static_cast<int>(team);
        Image& swatch = _content->addImage({}, PlayerIndicator::pictureName(team));
        swatch.setScale(SWATCH_SCALE);
        // Indexes 0 to 3 give -1.5, -0.5, 0.5 and 1.5 steps of 1.05 widths, a row centred on the
        // slot.
        swatch.setPosition({(index - 1.5) * 1.05 * swatch.width(), -0.35 * hTenPercent});
        onSeatTap(swatch, [team](Seat& seat) { seat.team = team; });
        _swatches.at(index) = swatch;
    }
}

void PlayerPicker::addButtons()
{
    const Point size = isPhone() ? Point(1.2, 1) : Point(1.5, 0.45);
    const Point middle = tenths(0, 0.75);
    // Half the distance between the two buttons. On a phone they stand side by side, 0.72 each way
    // for a width of 1.2; otherwise they are stacked, 0.27 each way for a height of 0.45.
    const Point offset = (isPhone() ? tenths(size.x, 0) : tenths(0, size.y)) * 0.6;
    _aiButton = _content->place<KX_Button>(middle - offset, size.x, size.y, "", 18);
    onSeatTap(*_aiButton, [](Seat& seat) { seat.computer = !seat.computer; });
    onTap(_content->place<KX_Button>(middle + offset, size.x, size.y, "Remove Player", 18),
          [this] { setSeat(std::nullopt); });
}

void PlayerPicker::onSeatTap(Node& control, std::function<void(Seat&)> change)
{
    onTap(control, [this, change = std::move(change)] {
        // Another finger may have removed the seat meanwhile.
        if (std::optional<Seat> seat = _seat) {
            change(*seat);
            setSeat(seat);
        }
    });
}

void PlayerPicker::setSeat(std::optional<Seat> seat)
{
    _seat = seat;
    _cover->setVisible(!seat);
    _content->setVisible(seat.has_value());
    if (seat) {
        _name->setText((seat->computer ? "AI " : "Player ") + std::to_string(_slot + 1));
        _aiButton->changeText(seat->computer ? "Remove AI" : "Add AI");
        for (const Team team : TEAMS)
            _swatches.at(static_cast<int>(team))->setAlpha(team == seat->team ? 1 : UNCHOSEN_ALPHA);
    }
    // Comes last, so that listeners read the new seat and name.
    changed.emit();
}

}  // namespace zorvanek
