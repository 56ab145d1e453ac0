/*
 * Marks one size button as chosen and reports each tap. The mark moves before the signal goes out;
 * the starting mark on the small size is set without a signal and matches the size the maps page
 * opens with.
 */
#include "Game/Setup/SizePicker.h"

#include "Game/Maps/Map.h"
#include "Game/Setup/SetupStyle.h"

namespace zorvanek {
namespace {

constexpr double BUTTON_WIDTH = 2;
constexpr double PITCH = 2.2;

}  // namespace

SizePicker::SizePicker()
{
    for (const MapSize size : MAP_SIZES) {
        const int index = static_cast<int>(size);
        // The centres fall at -2.2, 0 and 2.2, which leaves 0.2 between buttons 2 wide.
        auto& button = place<KX_Button>(tenths(PITCH * (index - 1), 0), BUTTON_WIDTH, setup::buttonHeight(),
                                        "View " + sizeName(size) + " Maps", 24);
        button.setToggle(true);
        onTap(button, [this, size] {
            whichPicker(size);
            picked.emit(size);
        });
        _buttons.at(index) = button;
    }
    _frame = add<KX_Selector>(BUTTON_WIDTH, setup::buttonHeight());
    whichPicker(MapSize::Small);
}

void SizePicker::whichPicker(MapSize size)
{
    const KX_Button& chosen = *_buttons.at(static_cast<int>(size));
    for (const Ref<KX_Button>& button : _buttons)
        button->setDown(button.get() == &chosen);
    _frame->setPosition(chosen.position());
}

}  // namespace zorvanek
