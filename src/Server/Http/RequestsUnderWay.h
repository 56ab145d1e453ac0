#pragma once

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
    using Counts = std::unordered_map<std::string, unsigned>;

    /// Counts one more for `name`, under the lock, unless it has the most.
    bool enter(Counts& counts, const std::string& name);
    void leave(Counts& counts, const std::string& name);

    unsigned _most;
    std::mutex _mutex;
    Counts _byClient;
    Counts _byPlayer;
};

}  // namespace zorvanek::server
