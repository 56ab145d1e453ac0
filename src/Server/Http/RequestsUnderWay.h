#pragma once

#include <array>
#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

namespace zorvanek::server {

/// Bounds the requests that one client, and one player, has under way at once, so that nobody on many
/// connections, from however many addresses, holds more than a share of the threads that serve everybody.
/// A request is counted against its player only once it names one.
class RequestsUnderWay {
public:
    /// `most` under way at once, for each client and each player.
    explicit RequestsUnderWay(unsigned most) : _most(most) {}

    /// One request's place, until it ends.
    class Place {
    public:
        /// Taken only where the client has fewer than the most under way.
        Place(RequestsUnderWay& requests, const std::string& client);
        Place(const Place&) = delete;
        Place& operator=(const Place&) = delete;
        ~Place();

        bool taken() const { return _taken; }

        /// Counts the request against the player as well, unless it does already. False where the player
        /// has the most under way.
        bool claim(const std::string& player);

    private:
        RequestsUnderWay& _requests;
        std::string _client;
        std::string _player;  // empty until claimed
        bool _taken;
    };

private:
    /// Every request takes a lock as it begins and as it ends, so the counts are kept apart by name under
    /// locks of their own, which the threads seldom wait for.
    static constexpr std::size_t SHARDS = 64;

    enum class Kind : bool { Client, Player };
    using Counts = std::unordered_map<std::string, unsigned>;
    struct Shard {
        std::mutex mutex;
        std::array<Counts, 2> counts;  // by kind
    };

    /// Counts one more for `name`, unless it has the most.
    bool enter(Kind kind, const std::string& name);
    void leave(Kind kind, const std::string& name);
    Shard& shardOf(const std::string& name);

    unsigned _most;
    std::array<Shard, SHARDS> _shards;
};

}  // namespace zorvanek::server
