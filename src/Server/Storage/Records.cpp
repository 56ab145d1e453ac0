/*
 * Reads and writes the rows of `records`, and keeps the holders' counts in step with them. A save
 * takes what `stored` tells of the current row and passes it to `replace`, while a new record goes
 * through `create`; both size the record with `storedBytes` and book the change with `addHeld`.
 * These functions open no transaction, so the caller has to wrap the row and its count in one. The
 * reading side, `load` and `find`, learns lengths first and calls `room` before it fetches large
 * bodies or a page.
 */
#include "Server/Storage/Records.h"

#include "Server/Storage/Quota.h"
#include "Server/Support/Limits.h"

#include <fmt/compile.h>

#include <algorithm>

namespace zorvanek::server::storage {

// Bodies are stored as BLOBs, whose length SQLite reads from the row's header, without the pages that hold
// the rest of a large one: so the room for a body is known, and claimed, before it is read.

constexpr std::array<Sql, Shape::MOST_QUERIED> FIND_BY_KEY = {
    "SELECT created, body FROM records WHERE type = ? AND key0 = ? AND created < ? ORDER BY created DESC "
    "LIMIT ?",
    "SELECT created, body FROM records WHERE type = ? AND key1 = ? AND created < ? ORDER BY created DESC "
    "LIMIT ?",
};
// Each entry has the same conditions, order and limit as its counterpart in `FIND_BY_KEY`. Change
// them together, or the room claimed would be for other rows than those read.
constexpr std::array<Sql, Shape::MOST_QUERIED> MEASURE_BY_KEY = {
    "SELECT length(body) FROM records WHERE type = ? AND key0 = ? AND created < ? ORDER BY created DESC "
    "LIMIT ?",
    "SELECT length(body) FROM records WHERE type = ? AND key1 = ? AND created < ? ORDER BY created DESC "
    "LIMIT ?",
};

/// By the keys that change: the first, the second, both or neither.
constexpr std::array<Sql, 4> REPLACE = {
    "UPDATE records SET revision = ?1, body = CAST(?2 AS BLOB), holder = ?3, stored_bytes = ?4 WHERE created "
    "= ?5",
    "UPDATE records SET revision = ?1, body = CAST(?2 AS BLOB), holder = ?3, stored_bytes = ?4, key0 = ?6 "
    "WHERE created = ?5",
    "UPDATE records SET revision = ?1, body = CAST(?2 AS BLOB), holder = ?3, stored_bytes = ?4, key1 = ?6 "
    "WHERE created = ?5",
    "UPDATE records SET revision = ?1, body = CAST(?2 AS BLOB), holder = ?3, stored_bytes = ?4, key0 = ?6, "
    "key1 = ?7 WHERE created = ?5",
};

namespace {

/// The largest body that is read along with its row, before any room is claimed: one that the budget
/// leaves out. Without a claim to make, any body is.
std::int64_t readAlong(const Room& room)
{
    return room ? std::int64_t{limits::UNCOUNTED_BODY_BYTES} : std::numeric_limits<std::int64_t>::max();
}

/// The bytes of the page as a JSON array: its bodies, a comma between each two, and the brackets.
std::size_t measure(Database& database, const Query& query)
{
    // Starts with one bracket and adds one byte per body, for its comma or the closing bracket:
    // bodies of 10 and 20 bytes give 1 + 11 + 21 = 33. Without rows the sum stays at 1, so the
    // result is raised to 2 for "[]".
    std::size_t bytes = 1;
    for (Rows rows = database.query(MEASURE_BY_KEY.at(query.index), query.type->type, query.value,
                                    query.before, query.limit);
         rows.next();)
        bytes += static_cast<std::size_t>(rows.integer(0)) + 1;
    return std::max<std::size_t>(bytes, 2);
}

}  // namespace

std::optional<std::string> optionalText(const Rows& rows, int column)
{
    return rows.isNull(column) ? std::nullopt : std::optional(rows.text(column));
}

std::optional<std::size_t> columnOf(const Shape& type, std::string_view property)
{
    const auto* found = std::ranges::find(type.queried, property);
    // An empty name has no column, even where `queried` has an empty place that it would match.
    if (property.empty() || found == type.queried.end())
        return std::nullopt;
    return found - type.queried.begin();
}

std::string Revision::tag() const
{
    // Every answer with a record carries one, so its format is compiled rather than read each time.
    return fmt::format(FMT_COMPILE(R"("{}-{}")"), created, number);
}

// Takes one query for a small body and two for a large one. If `room` throws, the large body has
// not been read.
std::optional<Loaded> load(Database& database, const Address& address, const Room& room)
{
    // A small body comes with the row; a larger one only once its room is claimed.
    auto loaded = database.firstRow(
        "SELECT created, revision, length(body), CASE WHEN length(body) <= ? THEN body END FROM records "
        "WHERE type = ? AND id = ?",
        [](const Rows& rows) {
            // The body column is never null in the table, so a null here means that the CASE held
            // back a body over the limit. Its length then goes along as the second of the pair,
            // and tells the code below that a read is still due.
            return std::pair(Loaded{{rows.integer(0), rows.integer(1)}, optionalText(rows, 3).value_or("")},
                             rows.isNull(3) ? std::optional(rows.integer(2)) : std::nullopt);
        },
        readAlong(room), address.type->type, address.id);
    if (!loaded)
        return std::nullopt;
    if (const auto unread = loaded->second) {
        room(static_cast<std::size_t>(*unread));
        // Dereferenced without a test, so the row found above must still be there: both reads
        // belong in one transaction.
        loaded->first.body = *database.firstRow(
            "SELECT body FROM records WHERE created = ?", [](const Rows& rows) { return rows.text(0); },
            loaded->first.revision.created);
    }
    return std::move(loaded->first);
}

// Leaves the body out, so checking rights, revision and quota before a save costs no read of it.
std::optional<Stored> stored(Database& database, const Address& address)
{
    return database.firstRow(
        "SELECT created, revision, key0, key1, creator, holder, stored_bytes FROM records "
        "WHERE type = ? AND id = ?",
        [](const Rows& rows) {
            // The columns fill the members by position, so the SELECT list and the order of the
            // fields in `Stored` have to change together.
            return Stored{{rows.integer(0), rows.integer(1)},
                          {optionalText(rows, 2), optionalText(rows, 3)},
                          optionalText(rows, 4),
                          optionalText(rows, 5),
                          rows.integer(6)};
        },
        address.type->type, address.id);
}

// The creator is also the first holder, which is why ?6 is bound to both columns. A second record
// with the same type and id breaks the table's UNIQUE rule, so this is for addresses that have no
// record yet.
Revision create(Database& database, const Address& address, const Content& content,
                const std::optional<std::string>& creator)
{
    const std::int64_t bytes = storedBytes(address.type->type, address.id, content);
    database.run("INSERT INTO records (type, id, revision, key0, key1, body, creator, holder, stored_bytes) "
                 "VALUES (?1, ?2, 1, ?3, ?4, CAST(?5 AS BLOB), ?6, ?6, ?7)",
                 address.type->type, address.id, content.keys[0], content.keys[1], content.body, creator,
                 bytes);
    // `created` is the table's INTEGER PRIMARY KEY, so the row id of the insert is its value.
    const Revision revision{database.lastInsertedRow(), 1};
    addHeld(database, creator, bytes);
    return revision;
}

bool existsBy(Database& database, const Shape& type, const Keys& keys, std::string_view creator)
{
    // SQL's `=` is never true for null, so a key without a value finds no record, not even one
    // that lacks the same key.
    Rows rows = database.query("SELECT 1 FROM records WHERE type = ? AND key0 = ? AND key1 = ? "
                               "AND creator = ? LIMIT 1",
                               type.type, keys[0], keys[1], creator);
    return rows.next();
}

// The UPDATE looks for `created` alone and does not compare revision numbers. `current` must
// therefore come from `stored` in the same transaction, or a save in between would be overwritten
// and the counts would drift.
Revision replace(Database& database, const Address& address, const Stored& current, const Content& content,
                 const std::optional<std::string>& writer)
{
    const Revision next{current.revision.created, current.revision.number + 1};
    const std::int64_t bytes = storedBytes(address.type->type, address.id, content);
    // A save of equal or smaller size, or one without a writer, leaves the holder as it was.
    const std::optional<std::string>& holder = bytes > current.bytes && writer ? writer : current.holder;
    const bool first = content.keys[0] != current.keys[0];
    const bool second = content.keys[1] != current.keys[1];
    // Gives 0 for neither key, 1 for the first, 2 for the second and 3 for both, which is the
    // order of the statements in `REPLACE`.
    const Sql sql = REPLACE.at((first ? 1 : 0) + (second ? 2 : 0));
    // The number of values has to fit the chosen statement: ?6 is the one key that changed, or the
    // first of two, and only the statement for both has a ?7.
    if (first && second)
        database.run(sql, next.number, content.body, holder, bytes, next.created, content.keys[0],
                     content.keys[1]);
    else if (first || second)
        database.run(sql, next.number, content.body, holder, bytes, next.created,
                     content.keys[first ? 0 : 1]);
    else
        database.run(sql, next.number, content.body, holder, bytes, next.created);
    // If A holds 500 bytes and B saves 600, A's count falls by 500 and B's rises by 600. If B
    // saves 400 instead, A stays the holder and its count falls by 100.
    if (holder == current.holder) {
        addHeld(database, holder, bytes - current.bytes);
    } else {
        addHeld(database, current.holder, -current.bytes);
        addHeld(database, holder, bytes);
    }
    return next;
}

void remove(Database& database, const Address& address)
{
    // RETURNING hands back the holder and bytes of the very row deleted, so no earlier read is
    // needed. Where there is no such record, no count changes.
    const auto removed = database.firstRow(
        "DELETE FROM records WHERE type = ? AND id = ? RETURNING holder, stored_bytes",
        [](const Rows& rows) { return std::pair(optionalText(rows, 0), rows.integer(1)); },
        address.type->type, address.id);
    if (removed)
        addHeld(database, removed->first, -removed->second);
}

Page find(Database& database, const Query& query, const Room& room)
{
    if (room)
        room(measure(database, query));
    Page page;
    for (Rows rows = database.query(FIND_BY_KEY.at(query.index), query.type->type, query.value, query.before,
                                    query.limit);
         rows.next();) {
        // Rows come newest first, so the last one assigned is the oldest of the page. With records
        // created at 9, 7 and 4 and a limit of 2, `last` is 7, and passing that as `before` gives
        // 4 next. An empty page leaves it at 0.
        page.last = rows.integer(0);
        page.bodies.push_back(rows.text(1));
    }
    return page;
}

}  // namespace zorvanek::server::storage
