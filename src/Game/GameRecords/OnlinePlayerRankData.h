#pragma once

#include <string>

namespace zorvanek {

/// One seat's result at the end of an online game. Exactly one of win, lose and tie is set.
struct OnlinePlayerRankData {
    std::string id;
    std::string nickname;
    int numCellsCreated = 0;
    int numCellsDestroyed = 0;
    double percentBoardOwned = 0;
    bool win = false;
    bool lose = false;
    bool tie = false;
};

}  // namespace zorvanek
