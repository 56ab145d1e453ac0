/*
 * Builds the bar from a black band, a marker, a Back button and one button per name, laid out in
 * tenths of the stage. A tap only calls back or open; the marker stays where it is until mark is
 * called.
 */
#include "Game/Setup/TabBar.h"

#include "Game/Setup/SetupStyle.h"
#include "Game/Utils/KX_Button.h"

namespace zorvanek {
namespace {

/// In tenths of the stage.
double tabColumn(int tab)
{
    // Tabs 0, 1 and 2 stand at 2.5, 5 and 7.5, which leaves the left end to Back at 0.5.
    return 2.5 * (tab + 1);
}

}  // namespace

TabBar::TabBar(const Names& names, double fontSize, Action back, const std::function<void(int)>& open)
{
    const double top = setup::contentBottom();
    const double row = (top + 10) / 2;
    place<Quad>(tenths(0, top), tenths(10, 10 - top), BLACK, setup::BAND_ALPHA);
    _marker = addImage(tenths(0, top), "Indicator");
    _marker->setY(_marker->y() + _marker->height() / 2);

    onTap(place<KX_Button>(tenths(0.5, row), setup::iconButtonWidth(), setup::buttonHeight(),
                           "Zorvanek_BTN_Back", "Zorvanek_BTN_Back_Down"),
          std::move(back));
    for (int tab = 0; tab < std::ssize(names); ++tab) {
        onTap(
            place<KX_Button>(tenths(tabColumn(tab), row), 2, setup::buttonHeight(), names.at(tab), fontSize),
            [open, tab] { open(tab); });
    }
}

void TabBar::mark(int tab)
{
    _marker->setX(tabColumn(tab) * wTenPercent);
}

}  // namespace zorvanek
