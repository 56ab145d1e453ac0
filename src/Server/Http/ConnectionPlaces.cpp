/*
 * Holds a table of connections by socket and, for each client, two maps sorted by mark, one of
 * idle connections and one of requests under way. A connection comes in through `enter`, moves
 * between the maps through `busy` and `idle`, and goes out through `leave` or an eviction. The
 * calls that touch these tables hold `_mutex` throughout, and the private helpers rely on that and
 * take no lock. An eviction erases the entry at once, so a later `busy` or `answering` for that
 * socket finds none and returns false.
 */
#include "Server/Http/ConnectionPlaces.h"

#include "Server/Http/Message.h"

#include <fmt/core.h>

#include <sys/socket.h>

#include <algorithm>
#include <optional>

namespace zorvanek::server {
namespace {

/// What a connection evicted while its body comes is told. It is written on the socket by whichever thread
/// evicts it, since its own thread is waiting for the body; nothing else has been sent on it since the head.
const std::string& timeoutAnswer()
{
    static const std::string answer = [] {
        const Response response =
            errorResponse(Status::RequestTimeout, "the server needed the connection for another client");
        return fmt::format("HTTP/1.1 408 Request Timeout\r\nContent-Type: application/json\r\n"
                           "Content-Length: {}\r\nConnection: close\r\n\r\n{}",
                           response.body.size(), response.body);
    }();
    return answer;
}

/// The oldest of `connections` but `newcomer`, if any.
std::optional<std::pair<std::uint64_t, int>> oldest(const std::map<std::uint64_t, int>& connections,
                                                    int newcomer)
{
    // The map is sorted by moment and the newcomer is in it once at most, so this ends by the
    // second entry.
    for (const auto& [since, socket] : connections)
        if (socket != newcomer)
            return std::pair{since, socket};
    return std::nullopt;
}

}  // namespace

ConnectionPlaces::ConnectionPlaces(unsigned slots, unsigned perClient) : _slots(slots), _perClient(perClient)
{
    timeoutAnswer();  // made now, so that no eviction has to allocate it
}

bool ConnectionPlaces::enter(int socket, const std::string& client, bool unnamed)
{
    const std::lock_guard lock(_mutex);
    // Nothing has been added yet, so a refusal leaves the tables as they were. With `_perClient`
    // 2, a client's third connection finds `held` at 2 and is refused.
    if (!unnamed)
        if (const auto found = _clients.find(client);
            found != _clients.end() && found->second.held >= _perClient)
            return false;
    // Where the HTTP library dropped a connection without a word, its socket's number may come again before
    // the server has noticed.
    const auto [entry, added] = _held.try_emplace(socket);
    Connection& connection = entry->second;
    // The old entry has to be taken out before it is overwritten, since `remove` finds its place
    // by the old client, state and moment.
    if (!added)
        remove(connection);
    connection = {.client = client, .state = State::Idle, .since = 0};
    add(socket, connection);
    if (_held.size() > _slots)
        makeRoom(socket);
    return true;
}

void ConnectionPlaces::leave(int socket)
{
    const std::lock_guard lock(_mutex);
    const auto found = _held.find(socket);
    if (found == _held.end())
        return;
    remove(found->second);
    _held.erase(found);
}

bool ConnectionPlaces::busy(int socket, const std::string& client)
{
    const std::lock_guard lock(_mutex);
    const auto found = _held.find(socket);
    if (found == _held.end())
        return false;
    Connection& connection = found->second;
    if (connection.client != client) {
        // The limit is checked before the move, so a connection refused here still counts for its
        // former client until `leave`.
        if (const auto other = _clients.find(client);
            other != _clients.end() && other->second.held >= _perClient)
            return false;
        remove(connection);
        connection.client = client;
        add(socket, connection);
    }
    mark(socket, connection, State::Receiving);
    return true;
}

bool ConnectionPlaces::answering(int socket)
{
    const std::lock_guard lock(_mutex);
    const auto found = _held.find(socket);
    if (found == _held.end())
        return false;
    // Once the state is Answering, an eviction writes no 408, which would otherwise land in the
    // middle of the answer.
    mark(socket, found->second, State::Answering);
    return true;
}

void ConnectionPlaces::idle(int socket)
{
    const std::lock_guard lock(_mutex);
    if (const auto found = _held.find(socket); found != _held.end())
        mark(socket, found->second, State::Idle);
}

void ConnectionPlaces::makeRoom(int newcomer)
{
    // With 3 slots, A holding 2 and B 1, a connection from C makes 4 entries; `most` is 2, so only
    // A's connections are looked at.
    std::size_t most = 0;
    for (const auto& [name, client] : _clients)
        most = std::max(most, client.held);
    std::optional<std::pair<Moment, int>> idle;
    std::optional<std::pair<Moment, int>> underWay;
    for (const auto& [name, client] : _clients) {
        if (client.held != most)
            continue;
        if (const auto found = oldest(client.idle, newcomer); found && (!idle || *found < *idle))
            idle = found;
        if (const auto found = oldest(client.underWay, newcomer); found && (!underWay || *found < *underWay))
            underWay = found;
    }
    if (const auto chosen = idle ? idle : underWay) {
        const auto victim = _held.find(chosen->second);
        evict(victim->first, victim->second);
        remove(victim->second);
        _held.erase(victim);
    }
}

void ConnectionPlaces::evict(int socket, Connection& connection)
{
    if (connection.state == State::Receiving)
        send(socket, timeoutAnswer().data(), timeoutAnswer().size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    // The socket is shut down but not closed, so its number cannot go to another connection while
    // its own thread still uses it.
    shutdown(socket, SHUT_RDWR);
}

void ConnectionPlaces::add(int socket, Connection& connection)
{
    ++_clients[connection.client].held;
    list(socket, connection);
}

void ConnectionPlaces::remove(const Connection& connection)
{
    unlist(connection);
    // A client goes with its last connection, so `_clients` has no entry with `held` at 0, and
    // `unlist` has to come first.
    if (const auto found = _clients.find(connection.client); --found->second.held == 0)
        _clients.erase(found);
}

void ConnectionPlaces::mark(int socket, Connection& connection, State state)
{
    // A request under way keeps the moment of its head for as long as it is answered.
    const bool moves = (connection.state == State::Idle) != (state == State::Idle);
    // `unlist` and `list` choose the map by the state, so one runs before the state changes and
    // the other after it.
    if (moves)
        unlist(connection);
    connection.state = state;
    if (moves)
        list(socket, connection);
}

void ConnectionPlaces::list(int socket, Connection& connection)
{
    Client& client = _clients.at(connection.client);
    // Each listing takes a new number, so no two connections share a key and `emplace` does not
    // meet a taken one.
    connection.since = ++_now;
    (connection.state == State::Idle ? client.idle : client.underWay).emplace(connection.since, socket);
}

void ConnectionPlaces::unlist(const Connection& connection)
{
    Client& client = _clients.at(connection.client);
    (connection.state == State::Idle ? client.idle : client.underWay).erase(connection.since);
}

}  // namespace zorvanek::server
