#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// What a stored record may hold, in terms of JSON. The game reads nothing that fails its shape, and the
// server stores nothing that fails it, so that no player can write a record that the others cannot read.

namespace zorvanek::records {

/// Far beyond any honest count or rating, and small enough that adding two cannot overflow.
inline constexpr std::int64_t LARGEST_NUMBER = 1'000'000'000;
/// Some thirty thousand years, in milliseconds.
inline constexpr double LARGEST_DATE = 1e15;

enum class Kind {
    Boolean,
    Integer,  ///< a whole number from `least` to `most`
    Number,   ///< any number up to LARGEST_NUMBER either way
    Date,     ///< milliseconds since 1970, up to LARGEST_DATE either way
    Text,
    Anything,  ///< any JSON value at all
};

/// One stored property. A property that is missing or null keeps the record's default, which is always
/// well formed.
struct Field {
    enum class Form { One, List };

    std::string_view name;
    Kind kind;
    Form form = Form::One;
    /// A list's fixed number of entries; 0 for any number.
    std::size_t entries = 0;
    std::int64_t least = -LARGEST_NUMBER;
    std::int64_t most = LARGEST_NUMBER;
};

/// A rule between two properties, blamed on the first. A missing or null property reads as 0 or as an empty
/// list, the default of every property that a rule reads.
struct Rule {
    enum class Test {
        InStep,   ///< both lists have as many entries
        Counted,  ///< the list has as many entries as the other says
        AtMost,   ///< the list has no more entries than the other says
        Seat,     ///< the number is below the other, or 0 where that is 0
    };

    std::string_view field;
    Test test;
    std::string_view other;
};

struct Shape {
    std::string_view type;
    /// Besides "id", a text that every record has.
    std::span<const Field> fields;
    std::span<const Rule> rules;
};

}  // namespace zorvanek::records
