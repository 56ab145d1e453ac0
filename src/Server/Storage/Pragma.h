#pragma once

#include "Server/Storage/Database.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// Settings of SQLite whose values are constants of the source, so that the number is written once.

namespace zorvanek::server::storage {

/// A text of the source, as a template argument.
template <std::size_t Size>
struct Literal {
    consteval Literal(const char (&literal)[Size]) { std::copy_n(literal, Size, text); }

    char text[Size];
};

template <Literal Name, std::int64_t Value>
class PragmaText {
    static_assert(Value >= 0);

    static constexpr std::string_view START = "PRAGMA ";
    static constexpr std::string_view EQUALS = " = ";
    static constexpr std::string_view NAME{Name.text, sizeof(Name.text) - 1};  // without its 0

    static constexpr std::size_t digits()
    {
        std::size_t count = 1;
        for (std::int64_t rest = Value; rest >= 10; rest /= 10)
            ++count;
        return count;
    }

    static constexpr auto build()
    {
        std::array<char, START.size() + NAME.size() + EQUALS.size() + digits() + 1> text{};  // ends in its 0
        auto out = std::ranges::copy(START, text.begin()).out;
        out = std::ranges::copy(NAME, out).out;
        out = std::ranges::copy(EQUALS, out).out;
        std::int64_t rest = Value;
        for (auto digit = out + digits(); digit-- != out; rest /= 10)
            *digit = static_cast<char>('0' + rest % 10);
        return text;
    }

public:
    static constexpr auto TEXT = build();
};

/// "PRAGMA name = value".
template <Literal Name, std::int64_t Value>
inline constexpr Sql PRAGMA_SETTING{PragmaText<Name, Value>::TEXT.data()};

}  // namespace zorvanek::server::storage
