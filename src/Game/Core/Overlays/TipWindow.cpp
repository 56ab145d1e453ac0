/*
 * Words the reason for a refused placement and shows it on a small panel around the origin. A
 * Virus has sentences of its own, while the other types are compared with the target by level.
 */
#include "Game/Core/Overlays/TipWindow.h"

#include <fmt/core.h>

namespace zorvanek {
namespace {

constexpr Seconds SHOW_TIME = 3s;
constexpr Color TIP_COLOR = 0x00001A;
constexpr Color RIM_COLOR = 0x6A74C8;

std::string virusSentence(CellState target)
{
    // The order counts: a wall is named as such before its owner is looked at, and the last
    // sentence takes whatever is left.
    if (target == CellState::Empty)
        return "A Virus must be played on a cell";
    if (levelOf(target) == CellState::Wall)
        return "A Virus may not be played on Wall Cells";
    if (isOwned(target))
        return "A Virus may not be played on your own cells";
    return "A Virus may not be played on neutral cells";
}

}  // namespace

TipWindow::TipWindow(CellType played, CellState target) : PopUp(SHOW_TIME)
{
    const Point size = tenths(3, 2);
    // The panel is as dark as the background, and would have no edge without a rim.
    addPanel({}, size + Point(scaled(4), scaled(4)), 1, RIM_COLOR);
    addPanel({}, size, 1, TIP_COLOR);
    addText(tenths(0, -0.6), tenths(3, 0.5), "Quick Tip", dekar(32));
    addText(tenths(0, 0.3), tenths(2.7, 1.25), sentence(played, target), dekar(24).with(Overflow::Shrink));
}

std::string TipWindow::sentence(CellType played, CellState target)
{
    if (played == CellType::Virus)
        return virusSentence(target);

    constexpr std::array NAMES{"A-Cells", "B-Cells", "C-Cells", "Wall Cells"};
    const int playedLevel = static_cast<int>(played);
    const int targetLevel = static_cast<int>(levelOf(target)) - static_cast<int>(CellState::A);
    // A target of a lower level could be played on, so there is nothing to say. Leaving here also
    // keeps a negative level away from NAMES.
    if (target == CellState::Void || targetLevel < playedLevel)
        return {};
    if (targetLevel == 0)
        return "A-Cells may only be played on an empty space or your own-A Cells";
    // Level 1 on level 1 gives "B-Cells may not be played on enemy B-Cells"; on level 2 the word
    // "enemy" is left out.
    return fmt::format("{} may not be played on {}{}", NAMES.at(playedLevel),
                       targetLevel == playedLevel ? "enemy " : "", NAMES.at(targetLevel));
}

}  // namespace zorvanek
