#pragma once

#include "Records/Shapes.h"
#include "Server/Storage/Database.h"

#include <array>
#include <functional>
#include <limits>
#include <vector>

namespace zorvanek::server::storage {

using Shape = records::Shape;

/// The text in the column, or nothing where it holds null.
std::optional<std::string> optionalText(const Rows& rows, int column);

/// The column of a queried property's index, or nothing where it has none.
std::optional<std::size_t> columnOf(const Shape& type, std::string_view property);

struct Address {
    const Shape* type;
    std::string id;
};

struct Revision {
    std::int64_t created;  ///< tells a record from an earlier one with the same id
    std::int64_t number;

    /// As an HTTP entity tag, quotes included.
    std::string tag() const;
};

/// The values of a record's queried properties, in its type's order.
using Keys = std::array<std::optional<std::string>, Shape::MOST_QUERIED>;

/// A record as it is written: its JSON, and its keys.
struct Content {
    std::string body;
    Keys keys;
};

/// What a replacement needs to know of the record that it replaces, and the rights of its writers.
struct Stored {
    Revision revision;
    Keys keys;
    /// The player who created it, where the server knows one: an invitation's inviter.
    std::optional<std::string> creator;
    /// The player whose quota its bytes count against, and those bytes (see Quota.h).
    std::optional<std::string> holder;
    std::int64_t bytes = 0;
};

struct Loaded {
    Revision revision;
    std::string body;
};

/// Claims room for bodies of this many bytes in all, before they are read, or throws.
using Room = std::function<void(std::size_t bytes)>;

/// Claims the room of a body larger than the budget leaves out, where `room` is given, before reading it.
std::optional<Loaded> load(Database& database, const Address& address, const Room& room = {});
std::optional<Stored> stored(Database& database, const Address& address);
/// `creator` is the signed-in player, or nothing for a record that the server writes. Each of these keeps
/// the count of stored bytes of the record's holder.
Revision create(Database& database, const Address& address, const Content& content,
                const std::optional<std::string>& creator);
/// Leaves the index of a key that keeps its value alone. `writer` becomes the holder where the record grows.
Revision replace(Database& database, const Address& address, const Stored& current, const Content& content,
                 const std::optional<std::string>& writer);
void remove(Database& database, const Address& address);

/// Whether a record of the type has both keys and was created by `creator`.
bool existsBy(Database& database, const Shape& type, const Keys& keys, std::string_view creator);

/// The records whose queried property number `index` equals `value`, created before `before`.
struct Query {
    const Shape* type;
    std::size_t index;
    std::string value;
    std::int64_t limit;
    std::int64_t before = std::numeric_limits<std::int64_t>::max();
};

struct Page {
    /// Newest created first, which is a stable order: `created` is never reused.
    std::vector<std::string> bodies;
    /// When the last of them was created, which is where the next page begins.
    std::int64_t last = 0;
};

/// Claims the room of the page as a JSON array before reading any of it.
Page find(Database& database, const Query& query, const Room& room);

}  // namespace zorvanek::server::storage
