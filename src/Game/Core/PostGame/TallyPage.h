#pragma once

#include "Game/Core/PostGame/MatchSummary.h"
#include "Game/Utils/Widget.h"

namespace zorvanek {

/// A page of the post-game screen that counts cells: a row of bars for each seat, beside a pie.
class TallyPage : public Widget {
public:
    enum class Kind {
        Owned,    ///< at the end of the match
        Created,  ///< in the course of it
    };

    TallyPage(const MatchSummary& summary, Kind kind);

private:
    void addHeads(std::string caption);
    void addRows(const std::vector<Seat>& seats, const std::vector<TileCounts>& counts);
};

}  // namespace zorvanek
