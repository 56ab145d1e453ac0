/*
 * Stacks a seat's buttons in a column that starts at an anchor near its corner and runs downwards
 * by a fixed step. The constructor and the enlarging both go through revertSelectors, which
 * computes the plain layout.
 */
#include "Game/Core/Seats/Player.h"

namespace zorvanek {
namespace {

constexpr double ENLARGED_SCALE = 1.3;
/// How far enlarged buttons move apart, counted from the corner, and towards the board.
constexpr std::array ENLARGED_SPREAD{0, 10, 25, 30};
constexpr double ENLARGED_INSET = 10;

bool isLeft(Corner corner)
{
    return corner == Corner::TopLeft || corner == Corner::BottomLeft;
}

bool isTop(Corner corner)
{
    return corner == Corner::TopLeft || corner == Corner::TopRight;
}

Point anchorOf(Corner corner)
{
    const double top = MainStatics::isPhone() ? 1.35 : 1.5;
    return StageMetrics::tenths(isLeft(corner) ? 0.8 : 9.2, isTop(corner) ? top : 5.5);
}

}  // namespace

Player::Player(Team team, Corner corner, const Stocks& stocks, const PlayerStyle& style)
    : _corner(corner), _startingPoint(anchorOf(corner)), _step(static_cast<int>(tenths(0, style.spacing).y))
{
    for (const CellType type : CELL_TYPES)
        _selectors[static_cast<int>(type)] = &add<CellSelector>(type, team, stocks[type], style.endlessFlash);
    revertSelectors();
}

void Player::increaseSelectorSizes()
{
    // Starts from the plain layout, so that repeated calls do not add up their shifts.
    revertSelectors();
    for (std::size_t index = 0; index < _selectors.size(); ++index) {
        // In a top corner the buttons move down by 0, 10, 25 and 30; in a bottom corner the same
        // values are read backwards, so the first moves up by 30 and the last stays.
        const Point shift(isLeft(_corner) ? ENLARGED_INSET : -ENLARGED_INSET,
                          isTop(_corner) ? ENLARGED_SPREAD[index] : -ENLARGED_SPREAD.rbegin()[index]);
        _selectors[index]->setScale(ENLARGED_SCALE);
        _selectors[index]->setPosition(_selectors[index]->position() + shift / scaleFactor);
    }
}

void Player::revertSelectors()
{
    for (std::size_t index = 0; index < _selectors.size(); ++index) {
        _selectors[index]->setScale(1);
        _selectors[index]->setPosition(_startingPoint + Point(0, index * _step));
    }
}

}  // namespace zorvanek
