#pragma once

#include "Server/Storage/Database.h"
#include "Server/Storage/RecordType.h"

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

/// The bodies of the records whose queried property number `index` equals `value`, newest created first.
std::vector<std::string> find(Database& database, const RecordType& type, std::size_t index,
                              std::string_view value, std::int64_t limit);

}  // namespace zorvanek::server::records
