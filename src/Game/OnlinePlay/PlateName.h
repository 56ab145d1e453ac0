#pragma once

#include "Engine/Text/Utf8.h"

#include <string>

namespace zorvanek {

/// A nickname as a name plate shows it: the longer, the smaller, and cut where it gets too long.
struct PlateName {
    static constexpr std::size_t MAX_LENGTH = 20;

    explicit PlateName(std::string_view nickname) : text(utf8::prefix(nickname, MAX_LENGTH)) {}

    /// Nominal.
    double fontSize() const
    {
        const std::size_t length = utf8::length(text);
        if (length <= 10)
            return 48;
        return length <= 15 ? 38 : 30;
    }

    std::string text;
};

}  // namespace zorvanek
