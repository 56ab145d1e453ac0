#pragma once

#include <string>
#include <vector>

namespace zorvanek {

/// How often one kind of custom-game result was had against each opponent, as three parallel lists.
struct Rivals {
    struct Entry {
        std::string id;
        std::string nickname;
        int count = 0;
    };

    std::vector<std::string> ids;
    /// As they were at the first such result.
    std::vector<std::string> nicknames;
    std::vector<int> counts;

    /// Counts one more game. An opponent without an id or a nickname is not counted.
    void add(const std::string& id, const std::string& nickname);
    /// The opponent with the highest count of at least `minimum`, the later among equals; else a blank entry.
    Entry top(int minimum) const;
    int countOf(const std::string& id) const;
};

}  // namespace zorvanek
