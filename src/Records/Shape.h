#pragma once

#include <array>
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
    Id,         ///< a text that names a record or a player (`isId`); a record without it is refused
    IdOrEmpty,  ///< an id, or "" where the game names none (a league key before the first league)
    Anything,   ///< any JSON value at all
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
    /// The most entries that a list may have; 0 for no limit.
    std::size_t mostEntries = 0;
    std::int64_t least = -LARGEST_NUMBER;
    std::int64_t most = LARGEST_NUMBER;
    /// What a missing whole number reads as. A missing flag reads as false, and a missing text as "".
    std::int64_t absent = 0;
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

/// One of the texts that a derived key joins: a field's value, or its default where the record lacks it. A
/// flag reads as true or false, a whole number in decimal and a text as it stands, but for the escape that
/// goes before each separator or escape in it (`escapedPart`).
struct KeyPart {
    std::string_view field;
};

/// A query key that is no field of its own: the texts of some fields joined by "|", such as "0|false|true";
/// game "a|b" of player "c" joins to "a\|b|c". The store derives it from the record, whatever the record
/// says of it.
struct DerivedKey {
    std::string_view name;
    std::span<const KeyPart> parts;
};

/// Who may write a type's records. The server checks what it can without the rules of the game; the
/// rest is for the players' copies, which any player may write as they like.
enum class Writers {
    Anyone,          ///< any signed-in player: opponents book each other's results
    NamedPlayer,     ///< only the player whom its `playerID` names, old and new
    InviterOrGuest,  ///< created by anyone, who is kept as its inviter; changed by the inviter or `invitedID`
    Seated,    ///< a player seated in it, one who takes a free seat, and the narrow rejection of a guest
    Provided,  ///< the server creates them; players change them but create or delete none
    Server,    ///< only the server writes them
};

struct Shape {
    /// At most this many properties of a type have an index.
    static constexpr std::size_t MOST_QUERIED = 2;

    std::string_view type;
    /// Besides "id", a text that every record has.
    std::span<const Field> fields;
    std::span<const Rule> rules = {};
    std::span<const DerivedKey> keys = {};
    /// The fields or derived keys that have an index, in the order of their columns in the server's database.
    /// An empty name stands for none.
    std::array<std::string_view, MOST_QUERIED> queried = {};
    Writers writers = Writers::Anyone;
};

}  // namespace zorvanek::records
