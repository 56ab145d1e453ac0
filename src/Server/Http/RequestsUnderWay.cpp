#include "Server/Http/RequestsUnderWay.h"

namespace zorvanek::server {

RequestsUnderWay::Place::Place(RequestsUnderWay& requests, const std::string& client)
    : _requests(requests), _client(client), _taken(requests.enter(requests._byClient, client))
{}

RequestsUnderWay::Place::~Place()
{
    if (!_player.empty())
        _requests.leave(_requests._byPlayer, _player);
    if (_taken)
        _requests.leave(_requests._byClient, _client);
}

bool RequestsUnderWay::Place::claim(const std::string& player)
{
    if (!_player.empty() || player.empty())
        return true;
    if (!_requests.enter(_requests._byPlayer, player))
        return false;
    _player = player;
    return true;
}

bool RequestsUnderWay::enter(Counts& counts, const std::string& name)
{
    const std::lock_guard lock(_mutex);
    unsigned& count = counts[name];
    if (count == _most)
        return false;
    ++count;
    return true;
}

void RequestsUnderWay::leave(Counts& counts, const std::string& name)
{
    const std::lock_guard lock(_mutex);
    const auto found = counts.find(name);
    if (--found->second == 0)
        counts.erase(found);
}

}  // namespace zorvanek::server
