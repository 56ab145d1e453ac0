#pragma once

#include "Game/Campaign/DifficultyMarks.h"

namespace zorvanek {

/// A sub-level in the level window: a numbered cell around the origin, with its marks.
class SubLevel : public Widget {
public:
    SubLevel(int levelNumber, const Marks& marks)
    {
        const Point size = addImage({}, "Cell_Small").size();
        add<DifficultyMarks>(marks, DifficultyMarks::Arrangement::Rim);
        addText({}, size, std::to_string(levelNumber + 1), dekar(70));
    }
};

}  // namespace zorvanek
