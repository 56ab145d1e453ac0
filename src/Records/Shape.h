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

/// The values that rules between properties read. A missing or null property reads as 0 or as an empty
/// list, the default of every property that a rule reads.
class Values {
public:
    virtual ~Values() = default;
    virtual std::int64_t number(std::string_view field) const = 0;
    virtual std::size_t length(std::string_view field) const = 0;
};

/// A rule between properties, blamed on one of them.
struct Rule {
    std::string_view field;
    std::string_view problem;
    bool (*holds)(const Values&);
};

struct Shape {
    std::string_view type;
    /// Besides "id", a text that every record has.
    std::span<const Field> fields;
    std::span<const Rule> rules;
};

}  // namespace zorvanek::records
