/*
 * Keeps waiting messages in two tables, `mailboxes` for the owners and `messages` for the texts,
 * joined by a digest of the device token. Writes also trim what exceeds the limits. `claim`, `add`
 * and `takeAll` each run several statements and begin no transaction, so each is one unit only
 * within the caller's.
 */
#include "Server/Storage/Mailbox.h"

#include "Server/Storage/Secrets.h"
#include "Server/Support/Limits.h"

namespace zorvanek::server::storage {

Mailbox::Mailbox(Database& database, std::string_view deviceToken)
    : _database(database), _deviceHash(digest({deviceToken}))
{}

std::optional<std::string> Mailbox::owner() const
{
    Rows rows = _database.query("SELECT owner FROM mailboxes WHERE device_hash = ?", _deviceHash);
    return rows.next() ? std::optional(rows.text(0)) : std::nullopt;
}

bool Mailbox::isEmpty() const
{
    return !_database.query("SELECT 1 FROM messages WHERE device_hash = ?", _deviceHash).next();
}

void Mailbox::claim(std::string_view player)
{
    // A player's mailboxes are numbered in order of claiming: after 3 and 4 comes 5, and the first
    // gets 1.
    _database.run("INSERT OR IGNORE INTO mailboxes (device_hash, owner, number) VALUES (?1, ?2, "
                  "(SELECT coalesce(max(number), 0) + 1 FROM mailboxes WHERE owner = ?2))",
                  _deviceHash, player);
    // The index by owner keeps both to the player's own few mailboxes. Those of a server that numbered none
    // are older than any numbered one.
    _database.run(
        "DELETE FROM messages WHERE device_hash IN (SELECT device_hash FROM mailboxes WHERE owner = "
        "?1 AND device_hash NOT IN (SELECT device_hash FROM mailboxes WHERE owner = ?1 "
        "ORDER BY number DESC LIMIT ?2))",
        player, limits::MAILBOXES_PER_PLAYER);
    // Comes after the messages, which are found through the rows that this deletes.
    _database.run("DELETE FROM mailboxes WHERE owner = ?1 AND device_hash NOT IN (SELECT device_hash FROM "
                  "mailboxes WHERE owner = ?1 ORDER BY number DESC LIMIT ?2)",
                  player, limits::MAILBOXES_PER_PLAYER);
}

void Mailbox::add(std::string_view message, std::string_view sender)
{
    // With a limit of 3 and messages 1 to 4 from one sender, OFFSET 3 finds number 1, and it goes
    // with any older. With no more than 3 the subquery gives NULL, and nothing is deleted.
    _database.run("INSERT INTO messages (device_hash, message, sender) VALUES (?, ?, ?)", _deviceHash,
                  message, sender);
    // The index by sender keeps this to the message that the new one pushed out.
    _database.run("DELETE FROM messages WHERE sender = ?1 AND number <= (SELECT number FROM messages "
                  "WHERE sender = ?1 ORDER BY number DESC LIMIT 1 OFFSET ?2)",
                  sender, limits::MESSAGES_PER_SENDER);
    // LIMIT -1 is no limit: SQLite takes an OFFSET only after a LIMIT.
    _database.run(
        "DELETE FROM messages WHERE number IN "
        "(SELECT number FROM messages WHERE device_hash = ? ORDER BY number DESC LIMIT -1 OFFSET ?)",
        _deviceHash, limits::MAILBOX_MESSAGES);
}

std::vector<std::string> Mailbox::takeAll()
{
    constexpr Sql WAITING = "SELECT message FROM messages WHERE device_hash = ? ORDER BY number";
    std::vector<std::string> messages;
    // `rows` ends with the loop, so the reading is over before the messages are deleted.
    for (Rows rows = _database.query(WAITING, _deviceHash); rows.next();)
        messages.push_back(rows.text(0));
    _database.run("DELETE FROM messages WHERE device_hash = ?", _deviceHash);
    return messages;
}

}  // namespace zorvanek::server::storage
