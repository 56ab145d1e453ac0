#include "Server/Http/ConnectionPlaces.h"

#include <sys/socket.h>

namespace zorvanek::server {

void ConnectionPlaces::enter(int socket, std::string party)
{
    const std::lock_guard lock(_mutex);
    ++_heldByParty[party];
    _held.insert_or_assign(socket, Place{.party = std::move(party)});
    if (_held.size() > _places)
        makeRoom();
}

void ConnectionPlaces::leave(int socket)
{
    const std::lock_guard lock(_mutex);
    const auto place = _held.find(socket);
    if (place == _held.end())
        return;
    release(place->second.party);
    _held.erase(place);
}

void ConnectionPlaces::mark(int socket, bool idle)
{
    const std::lock_guard lock(_mutex);
    if (const auto place = _held.find(socket); place != _held.end())
        place->second.idle = idle;
}

void ConnectionPlaces::makeRoom()
{
    auto chosen = _held.end();
    std::size_t most = 0;
    for (auto place = _held.begin(); place != _held.end(); ++place)
        if (const std::size_t held = _heldByParty.at(place->second.party);
            place->second.idle && held > most) {
            chosen = place;
            most = held;
        }
    if (chosen == _held.end())
        return;
    shutdown(chosen->first, SHUT_RDWR);
    release(chosen->second.party);
    _held.erase(chosen);
}

void ConnectionPlaces::release(const std::string& party)
{
    if (const auto held = _heldByParty.find(party); --held->second == 0)
        _heldByParty.erase(held);
}

}  // namespace zorvanek::server
