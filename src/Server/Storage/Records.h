#pragma once

#include "Server/Storage/Database.h"
#include "Server/Storage/RecordType.h"

#include <limits>
#include <vector>

namespace zorvanek::server::records {

struct Address {
    const RecordType* type;
    std::string id;
};

struct Revision {
    std::int64_t created;  ///< tells a record from an earlier one with the same id
    std::int64_t number;

    /// As an HTTP entity tag, quotes included.
    std::string tag() const;
};

/// The values of a record's queried properties, in its type's order.
using Keys = std::array<std::optional<std::string>, RecordType::MAX_QUERIED>;

/// A record as it is written: the client's JSON, and its keys.
struct Content {
    std::string body;
    Keys keys;
};

/// What a replacement needs to know of the record that it replaces.
struct Stored {
    Revision revision;
    Keys keys;
};

struct Loaded {
    Revision revision;
    std::string body;
};

std::optional<Loaded> load(Database& database, const Address& address);
std::optional<Revision> revision(Database& database, const Address& address);
std::optional<Stored> stored(Database& database, const Address& address);
Revision create(Database& database, const Address& address, const Content& content);
/// Leaves the index of a key that keeps its value alone.
Revision replace(Database& database, const Stored& current, const Content& content);
void remove(Database& database, const Address& address);

/// The records whose queried property number `index` equals `value`, created before `before`.
struct Query {
    const RecordType* type;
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

Page find(Database& database, const Query& query);

}  // namespace zorvanek::server::records
