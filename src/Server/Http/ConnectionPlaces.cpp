#include "Server/Http/ConnectionPlaces.h"

#include <sys/socket.h>

namespace zorvanek::server {

ConnectionPlaces::ConnectionPlaces(unsigned places, unsigned sockets)
    : _places(places), _idle(std::make_unique<std::atomic<bool>[]>(sockets))
{}

void ConnectionPlaces::enter(int socket, std::string party)
{
    _idle[socket] = true;
    const std::lock_guard lock(_mutex);
    ++_heldByParty[party];
    _held.insert_or_assign(socket, std::move(party));
    if (_held.size() > _places)
        makeRoom();
}

void ConnectionPlaces::leave(int socket)
{
    const std::lock_guard lock(_mutex);
    const auto place = _held.find(socket);
    if (place == _held.end())
        return;
    release(place->second);
    _held.erase(place);
}

void ConnectionPlaces::makeRoom()
{
    auto chosen = _held.end();
    std::size_t most = 0;
    for (auto place = _held.begin(); place != _held.end(); ++place)
        if (const std::size_t held = _heldByParty.at(place->second); _idle[place->first] && held > most) {
            chosen = place;
            most = held;
        }
    if (chosen == _held.end())
        return;
    shutdown(chosen->first, SHUT_RDWR);
    release(chosen->second);
    _held.erase(chosen);
}

void ConnectionPlaces::release(const std::string& party)
{
    if (const auto held = _heldByParty.find(party); --held->second == 0)
        _heldByParty.erase(held);
}

}  // namespace zorvanek::server
