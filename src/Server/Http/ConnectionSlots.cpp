/*
 * Tracks connections by socket and threads each one into one of two linked queues of its client,
 * idle or under way, so that a change of mark only relinks pointers. `enter` and `busy` may refuse
 * at the client's limit, and `enter` evicts once the table outgrows the slots. The links point
 * straight into `_held` and `_clients`, which works because an `unordered_map` keeps its elements
 * in place when it grows. An entry therefore has to be unlinked before it is erased or
 * overwritten, and all of this happens under `_mutex`.
 */
#include "Server/Http/ConnectionSlots.h"

#include "Server/Http/Message.h"

#include <fmt/core.h>

#include <sys/socket.h>

#include <algorithm>

namespace zorvanek::server {
namespace {

/// What a connection evicted while its body comes is told. It is written on the socket by whichever thread
/// evicts it, since its own thread is waiting for the body; nothing else has been sent on it since the head.
const std::string& timeoutAnswer()
{
    static const std::string answer = [] {
        const Response response =
            errorResponse(Status::RequestTimeout, "the server needed the connection for another client");
        // The head is written out by hand because this answer goes straight to the socket;
        // Content-Length is the body's size in bytes.
        return fmt::format("HTTP/1.1 408 Request Timeout\r\nContent-Type: application/json\r\n"
                           "Content-Length: {}\r\nConnection: close\r\n\r\n{}",
                           response.body.size(), response.body);
    }();
    return answer;
}

}  // namespace

ConnectionSlots::ConnectionSlots(unsigned slots, unsigned perClient) : _slots(slots), _perClient(perClient)
{
    timeoutAnswer();  // made now, so that no eviction has to allocate it
}

bool ConnectionSlots::enter(int socket, const std::string& client, bool unnamed)
{
    const std::lock_guard lock(_mutex);
    if (!unnamed)
        if (const auto found = _clients.find(client);
            found != _clients.end() && found->second.held >= _perClient)
            return false;
    // Where the HTTP library dropped a connection without a word, its socket's number may come again before
    // the server has noticed.
    const auto [entry, added] = _held.try_emplace(socket);
    Connection& connection = entry->second;
    // The stale entry may still be linked to neighbours, so it is unlinked before the assignment
    // below clears its pointers.
    if (!added)
        remove(connection);
    connection = {.socket = socket};
    add(connection, client);
    // The newcomer is counted before room is made, so its own client may be the one that holds the
    // most and gives up an older connection.
    if (_held.size() > _slots)
        makeRoom(socket);
    return true;
}

void ConnectionSlots::leave(int socket)
{
    const std::lock_guard lock(_mutex);
    const auto found = _held.find(socket);
    if (found == _held.end())
        return;
    remove(found->second);
    _held.erase(found);
}

bool ConnectionSlots::busy(int socket, const std::string& client, bool bodyComing)
{
    const std::lock_guard lock(_mutex);
    Connection* connection = find(socket);
    if (!connection)
        return false;
    // A connection that stays with its client skips the limit, as it is already counted there.
    if (connection->client->name != client) {
        if (const auto other = _clients.find(client);
            other != _clients.end() && other->second.held >= _perClient)
            return false;
        remove(*connection);
        add(*connection, client);
    }
    // Without a body the state goes straight to Answering, so an eviction from then on hangs up
    // without sending a 408.
    mark(*connection, bodyComing ? State::Receiving : State::Answering);
    return true;
}

bool ConnectionSlots::answering(int socket)
{
    const std::lock_guard lock(_mutex);
    Connection* connection = find(socket);
    if (connection)
        mark(*connection, State::Answering);
    return connection;
}

void ConnectionSlots::idle(int socket)
{
    const std::lock_guard lock(_mutex);
    if (Connection* connection = find(socket))
        mark(*connection, State::Idle);
}

void ConnectionSlots::makeRoom(int newcomer)
{
    std::size_t most = 0;
    for (const auto& [name, client] : _clients)
        most = std::max(most, client.held);
    const Connection* idle = nullptr;
    const Connection* underWay = nullptr;
    // Either pointer may be null: a missing candidate never wins, and any candidate beats none.
    // Moments are unique, so there are no ties.
    const auto older = [](const Connection* one, const Connection* other) {
        return one && (!other || one->since < other->since);
    };
    for (const auto& [name, client] : _clients) {
        if (client.held != most)
            continue;
        if (const Connection* found = client.idle.oldestBut(newcomer); older(found, idle))
            idle = found;
        if (const Connection* found = client.underWay.oldestBut(newcomer); older(found, underWay))
            underWay = found;
    }
    if (const Connection* chosen = idle ? idle : underWay) {
        const auto victim = _held.find(chosen->socket);
        // The order matters: `evict` reads the state and the socket, `remove` unlinks the entry
        // from its neighbours, and only then may its memory go.
        evict(victim->second);
        remove(victim->second);
        _held.erase(victim);
    }
}

void ConnectionSlots::evict(const Connection& connection)
{
    // The send does not wait, since the lock is held and a client that reads nothing would stall
    // every other connection; MSG_NOSIGNAL keeps a closed peer from raising SIGPIPE.
    if (connection.state == State::Receiving)
        ::send(connection.socket, timeoutAnswer().data(), timeoutAnswer().size(),
               MSG_DONTWAIT | MSG_NOSIGNAL);
    shutdown(connection.socket, SHUT_RDWR);
}

void ConnectionSlots::add(Connection& connection, const std::string& client)
{
    // `[]` makes the client on its first connection, and `held` at 0 tells that its name has yet
    // to be set.
    Client& holder = _clients[client];
    if (holder.held++ == 0)
        holder.name = client;
    connection.client = &holder;
    connection.since = ++_now;
    holder.queueOf(connection).append(connection);
}

void ConnectionSlots::remove(Connection& connection)
{
    Client& holder = *connection.client;
    holder.queueOf(connection).unlink(connection);
    connection.client = nullptr;
    // `holder` dangles after this erase, so nothing may use it further down.
    if (--holder.held == 0)
        _clients.erase(_clients.find(holder.name));  // not by the name, which goes with it
}

void ConnectionSlots::mark(Connection& connection, State state)
{
    // A request under way keeps the moment of its head for as long as it is answered.
    if ((connection.state == State::Idle) == (state == State::Idle)) {
        // Receiving to Answering stays in the same queue and keeps its moment, so a request that
        // began at 5 still counts as older than one that began at 7.
        connection.state = state;
        return;
    }
    Client& holder = *connection.client;
    // `queueOf` goes by the current state, so the connection leaves its old queue before the state
    // changes and joins the new one after.
    holder.queueOf(connection).unlink(connection);
    connection.state = state;
    connection.since = ++_now;
    holder.queueOf(connection).append(connection);
}

ConnectionSlots::Connection* ConnectionSlots::find(int socket)
{
    const auto found = _held.find(socket);
    return found == _held.end() ? nullptr : &found->second;
}

void ConnectionSlots::Queue::append(Connection& connection)
{
    // `since` has just been given the highest moment so far, so adding at the newest end keeps the
    // queue sorted. In an empty queue the connection becomes both ends.
    connection.older = newest;
    connection.newer = nullptr;
    (newest ? newest->newer : oldest) = &connection;
    newest = &connection;
}

void ConnectionSlots::Queue::unlink(Connection& connection)
{
    (connection.older ? connection.older->newer : oldest) = connection.newer;
    (connection.newer ? connection.newer->older : newest) = connection.older;
    // Cleared links leave no pointer to former neighbours, which may be erased before this
    // connection is queued again.
    connection.older = connection.newer = nullptr;
}

ConnectionSlots::Connection* ConnectionSlots::Queue::oldestBut(int newcomer) const
{
    // The newcomer is in one queue at most and once, so if it is first, the next one is the
    // answer, or null where it is alone.
    return oldest && oldest->socket == newcomer ? oldest->newer : oldest;
}

ConnectionSlots::Queue& ConnectionSlots::Client::queueOf(const Connection& connection)
{
    return connection.state == State::Idle ? idle : underWay;
}

}  // namespace zorvanek::server
