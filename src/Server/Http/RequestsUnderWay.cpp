/*
 * Counts requests per client and per player. A `Place` enters its client when it is built, its
 * player on a successful `claim`, and leaves in its destructor whatever it entered.
 */
#include "Server/Http/RequestsUnderWay.h"

#include <functional>

namespace zorvanek::server {

RequestsUnderWay::Place::Place(RequestsUnderWay& requests, const std::string& client)
    : _requests(requests), _client(client), _taken(requests.enter(Kind::Client, client))
{}

RequestsUnderWay::Place::~Place()
{
    if (!_player.empty())
        _requests.leave(Kind::Player, _player);
    if (_taken)
        _requests.leave(Kind::Client, _client);
}

bool RequestsUnderWay::Place::claim(const std::string& player)
{
    // One request counts against one player at most: a later claim changes nothing, whatever name
    // it brings.
    if (!_player.empty() || player.empty())
        return true;
    if (!_requests.enter(Kind::Player, player))
        return false;
    // Kept only after `enter` succeeded, because the destructor takes a name here as a count to
    // give back.
    _player = player;
    return true;
}

bool RequestsUnderWay::enter(Kind kind, const std::string& name)
{
    Shard& shard = shardOf(name);
    const std::lock_guard lock(shard.mutex);
    unsigned& count = shard.counts.at(static_cast<std::size_t>(kind))[name];
    // With a most of 2, the third request finds 2 and is refused uncounted, so it must not call
    // `leave`.
    if (count == _most)
        return false;
    ++count;
    return true;
}

void RequestsUnderWay::leave(Kind kind, const std::string& name)
{
    Shard& shard = shardOf(name);
    const std::lock_guard lock(shard.mutex);
    Counts& counts = shard.counts.at(static_cast<std::size_t>(kind));
    const auto found = counts.find(name);
    // Needs an earlier successful `enter` for the name. Dropping zero counts keeps the map from
    // growing with every name ever seen.
    if (--found->second == 0)
        counts.erase(found);
}

RequestsUnderWay::Shard& RequestsUnderWay::shardOf(const std::string& name)
{
    return _shards.at(std::hash<std::string>()(name) % SHARDS);
}

}  // namespace zorvanek::server
