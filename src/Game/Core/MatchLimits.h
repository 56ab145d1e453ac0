#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorvanek {

class SaveStore;

/// A limit on matches. It lives in the save, so a match gets whatever any screen stored last.
struct MatchLimit {
    std::string_view key;
    int minimum;
    /// The top of the range, which stands for no limit.
    int unlimited;
    int step;
    std::string_view unit;

    /// What is stored, brought into range: a damaged save must not end every match at once.
    std::optional<int> stored(const SaveStore& save) const;
    /// `unlimited` where nothing is stored.
    int read(const SaveStore& save) const;
    /// Flushes.
    void write(SaveStore& save, int value) const;
    /// Such as "20 Rounds".
    std::string text(int value, std::string_view unlimitedText = "Unlimited") const;
};

inline constexpr MatchLimit GAME_LENGTH{"GameLength", 10, 100, 10, "Rounds"};
inline constexpr MatchLimit TURN_LENGTH{"TurnLength", 10, 30, 5, "Sec's"};

}  // namespace zorvanek
