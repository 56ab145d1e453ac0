/*
 * Keeps the tally of opponents in three parallel lists, where one index stands for one opponent.
 */
#include "Game/GameRecords/Rivals.h"

#include "Game/GameRecords/Counter.h"

#include <algorithm>

namespace zorvanek {

void Rivals::add(const std::string& id, const std::string& nickname)
{
    if (id.empty() || nickname.empty())
        return;
    if (const auto known = std::ranges::find(ids, id); known != ids.end()) {
        // Only the count changes; the stored nickname stays.
        addCapped(counts[known - ids.begin()], 1);
        return;
    }
    ids.push_back(id);
    nicknames.push_back(nickname);
    counts.push_back(1);
}

Rivals::Entry Rivals::top(int minimum) const
{
    Entry best;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // With counts 2, 5, 5 and a minimum of 3, index 1 is taken and then replaced by index 2.
        // Blank ids are skipped because lists read from a stored record do not pass through add.
        if (!ids[i].empty() && counts[i] >= std::max(minimum, best.count))
            best = {ids[i], nicknames[i], counts[i]};
    }
    return best;
}

int Rivals::countOf(const std::string& id) const
{
    const auto last = std::find(ids.rbegin(), ids.rend(), id);
    // Turns the reverse position into an index: a match at the end of three ids gives 3 - 0 - 1 =
    // 2.
    return id.empty() || last == ids.rend() ? 0 : counts[ids.rend() - last - 1];
}

}  // namespace zorvanek
