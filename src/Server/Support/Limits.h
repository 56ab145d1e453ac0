#pragma once

// What any client may take of the server, in one place: the code, the tests and the hosting guide take
// their figures from here.

#include <chrono>
#include <cstddef>
#include <cstdint>

namespace zorvanek::server::limits {

constexpr std::size_t KIB = 1024;
constexpr std::size_t MIB = 1024 * KIB;

// Connections.

/// Connection slots, from all clients together, where the system gives the server enough descriptors.
constexpr unsigned CONNECTION_SLOTS = 4096;
/// Connections taken beyond the slots, so that a newcomer gets in while an eviction frees a slot for it.
constexpr unsigned SPARE_SLOTS = 64;
/// The per-client limit on connections at once, unless the host sets another. A client is an IPv4
/// address, an IPv6 /64, or behind a trusted proxy the address that it forwards.
constexpr unsigned CONNECTIONS_PER_CLIENT = 64;

// Time-outs.

/// The idle timeout for answering and between requests, unless the host sets another.
constexpr std::chrono::seconds IDLE_TIMEOUT{15};
/// How long a new connection may take to send its first request's head, and any request its body, unless
/// the idle timeout is shorter. A head is a few hundred bytes, which the slowest phone sends in well under
/// a second, and a game's record is a few kilobytes.
constexpr std::chrono::seconds HEAD_AND_BODY_TIMEOUT{5};

// Requests.

/// The longest head that the server reads. A head is a few hundred bytes.
constexpr std::size_t HEAD_BYTES = 16 * KIB;
/// The most arguments of a query that the server reads; its queries have a handful.
constexpr std::size_t QUERY_ARGUMENTS = 64;
/// A record, or the form of a push.
constexpr std::size_t PLAYER_BODY_BYTES = 256 * KIB;
/// Anybody may send this much, signed in or not: a sign-in is four names of 256 bytes at most.
constexpr std::size_t ANONYMOUS_BODY_BYTES = 4 * KIB;
/// How deep a body's JSON may nest.
constexpr int JSON_DEPTH = 32;
/// The longest id, secret, token or key that a client may choose.
constexpr std::size_t NAME_BYTES = 256;
/// Records in one answer to a query.
constexpr std::int64_t PAGE_RECORDS = 50;

// Memory.

/// Uploads and answers up to this size are not counted, so that games go on while somebody floods the
/// server with large ones: more than the record of a long game on the largest board.
constexpr std::size_t UNCOUNTED_BODY_BYTES = 16 * KIB;
/// What all counted uploads and unread answers may hold together: more than the largest answer that a
/// query can have.
constexpr std::size_t BUFFERED_BYTES = 32 * MIB;

// Requests under way.

/// A client's requests under way at once, from when the request is whole until its answer has left, and a
/// player's that claim room for a large answer, per thread that serves HTTP; a save that waits for its
/// commit holds no thread, and does not count. The game has one or two under way, and a few players behind
/// one address several, so a client may keep every thread busy four times over, while one on many
/// connections holds no more than that share of them. Those beyond it get 503 before they are handled,
/// rather than wait: a waiting request would go on holding its connection slot and what it had sent, and
/// its client would not learn to slow down.
constexpr unsigned REQUESTS_UNDER_WAY_PER_THREAD = 4;
/// How long a client is asked to wait where the server had no room for its request.
constexpr std::chrono::seconds BUSY_RETRY_AFTER{1};

// Sign-ins.

/// The rate limit on sign-ins that make a new player or fail, for one client: a burst, then one an interval.
constexpr int SIGN_IN_BURST = 30;
constexpr std::chrono::seconds SIGN_IN_INTERVAL{1};
/// Clients whose sign-ins the rate limit remembers at once.
constexpr std::size_t SIGN_IN_CLIENTS = 10'000;
/// A player's sessions: a sign-in ends the oldest beyond them.
constexpr std::int64_t SESSIONS_PER_PLAYER = 10;
constexpr std::chrono::seconds SESSION_LIFETIME = std::chrono::days(30);

// Stored data.

/// The newest push messages that a device's mailbox keeps.
constexpr std::int64_t MAILBOX_MESSAGES = 50;
/// How long the answer to a save with an idempotency key is remembered.
constexpr std::chrono::seconds IDEMPOTENCY_KEY_LIFETIME = std::chrono::days(7);
/// The answers that a player's saves with an idempotency key keep: a new one drops the oldest beyond them. A
/// copy of the game has one write under way at a time and sends it again only until it gets an answer, so it
/// needs the receipt of its last save alone; this holds those of a hundred copies, and a player's receipts
/// take some tens of kilobytes, where without a bound a flood of saves that do not grow kept one each.
constexpr std::int64_t RECEIPTS_PER_PLAYER = 100;
/// The mailboxes that a player owns: claiming one more drops its oldest, with the messages that wait in it.
/// A player record lists the newest 10 push tokens, and pushes go to those alone, so this is twice the
/// devices that anybody's pushes can reach. Dropping rather than refusing keeps push working on a new device
/// however many a player went through; a device whose mailbox went claims it again at its next poll.
constexpr std::int64_t MAILBOXES_PER_PLAYER = 20;
/// The messages of one sender that wait in any mailboxes: a new one drops the sender's oldest beyond them.
/// Anybody signed in may push to any device, since the game tells its opponents of each turn, so without it
/// one player could fill every mailbox of the server. The game sends a message for each of an opponent's
/// devices, at most 10, so this holds a message for every device of a hundred opponents who are away; its
/// messages of 4 KiB at most take under 5 MiB of the file.
constexpr std::int64_t MESSAGES_PER_SENDER = 1000;

// Quota and disk reserve.

/// The quota of stored bytes of one player's records; past it a new record, or a larger one, gets 507. A game
/// of 200 turns on the largest board is 3.6 KB as the game writes it, its link 254 bytes and an invitation
/// 275; counted as the file holds them (Quota.h), a long match takes about 5.3 KiB of its player's quota, so
/// the quota holds some 24,000 long matches: ten a day for six and a half years. It is also what one player's
/// flood of new records adds to the file at most, which leaves room for the log within 256 MiB.
constexpr std::int64_t PLAYER_QUOTA_BYTES = 128 * static_cast<std::int64_t>(MIB);
/// What a record costs beside the bytes of its type, id, keys and body: its row's header, its index entries
/// and the room that the pages of the table and the indexes leave free. 200,000 records of 50 bytes with ids
/// of 8 take 222 bytes each in the file, where their bodies, and their types, ids and keys twice, come to
/// 107.
constexpr std::int64_t RECORD_OVERHEAD_BYTES = 128;
/// While the database's file system has less than this free, new players and new records get 507, so that
/// what is left goes to the players already there: their log takes up to 64 MiB before it is folded into
/// the file, and the rest lets 10,000 games under way each grow by 16 KiB, more than the record of a long
/// game on the largest board.
constexpr std::uint64_t DISK_RESERVE_BYTES = 256 * static_cast<std::uint64_t>(MIB);
/// How often the server looks at the free space, at most. A look is a system call on the thread that writes
/// every save: 2 µs on a local disk, a round trip on a network one, and a disk fills far slower than saves
/// come.
constexpr std::chrono::seconds DISK_RESERVE_CHECK_INTERVAL{1};

}  // namespace zorvanek::server::limits
