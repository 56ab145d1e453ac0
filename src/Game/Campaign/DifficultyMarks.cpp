/*
 * Places three images in one pass and picks each picture from the marks handed in. The marks are
 * looked at only here, so a change in progress needs a new widget.
 */
#include "Game/Campaign/DifficultyMarks.h"

namespace zorvanek {
namespace {

constexpr std::string_view BLANK = "Zorvanek_DifficultyCell";

struct Pip {
    Difficulty difficulty;
    std::string_view earned;
    /// In widths of a pip.
    Point inRow;
    /// In widths of the cell.
    Point onRim;
};

// The rim points lie close to one circle: Easy and Hard are about 0.46 of a cell's width from the
// centre, Medium 0.45.
constexpr std::array PIPS{Pip{Difficulty::Easy, "Zorvanek_DifficultyCell_Easy", {-1.5, 0}, {-0.3, 0.35}},
                          Pip{Difficulty::Medium, "Zorvanek_DifficultyCell_Med", {0, 0}, {0, 0.45}},
                          Pip{Difficulty::Hard, "Zorvanek_DifficultyCell_Hard", {1.5, 0}, {0.3, 0.35}}};

}  // namespace

DifficultyMarks::DifficultyMarks(const Marks& marks, Arrangement arrangement)
{
    for (const Pip& pip : PIPS) {
        addImage(arrangement == Arrangement::Row ? pip.inRow * texture(BLANK).width()
                                                 : pip.onRim * texture("Cell_Small").width(),
                 hasMark(marks, pip.difficulty) ? pip.earned : BLANK);
    }
}

}  // namespace zorvanek
