#pragma once

#include "Game/Campaign/CampaignProgress.h"
#include "Game/Utils/Widget.h"

namespace zorvanek {

/// Three pips around the origin, for Easy, Medium and Hard. Each is blank until its difficulty is won.
class DifficultyMarks : public Widget {
public:
    enum class Arrangement {
        Row,
        /// Along the lower rim of a level's cell, whose centre is the origin.
        Rim
    };

    DifficultyMarks(const Marks& marks, Arrangement arrangement);
};

}  // namespace zorvanek
