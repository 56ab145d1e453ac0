#pragma once

#include "Game/Core/HowToPlay/TeachingBoard.h"

namespace zorvanek {

/// The practice's seven by seven squares inside a void ring. A cell takes touches only where a step says so,
/// and all begin hidden.
class PracticeBoard : public TeachingBoard {
public:
    static constexpr int SIDE = 9;
    static constexpr int CENTER = SIDE * SIDE / 2;

    PracticeBoard();

    /// Empties the board but for the centre and its four neighbours.
    void clear(Square center = {}, Square neighbours = {});

    /// Shows the cells up to `reach` steps from the centre, the furthest dimly. Only the centre takes
    /// touches.
    void showCenter(int reach);
    void showAll();
    void hideAll();

private:
    void fade(int location, double alpha, bool touchable);

    std::array<Handle, std::size_t{SIDE} * SIDE> _fades;
};

}  // namespace zorvanek
