#pragma once

#include "Support/ApiClient.h"
#include "Support/ServerProcess.h"
#include "Traffic.h"

#include <atomic>
#include <vector>

namespace zorvanek::load {

/// A server of its own, filled with player records in divisions of fifty, and traffic to send to it.
class Population {
public:
    static constexpr std::size_t RECORD_BYTES = 4096;
    static constexpr int DIVISION_SIZE = 50;

    explicit Population(int players);

    /// Each of these spreads its requests over all the records. Loads go to `port`, which may be another
    /// server's that reads the same file.
    Seconds load(int port, int connections, int requests);
    Seconds save(int connections, int requests, Waits* waits = nullptr);
    Seconds queryDivisions(int requests);

    /// Differs all along from one version to the next, so that every page of it has to be written.
    std::string record(int player, int version) const;

    /// The same for the same number, and far from its neighbours'.
    int scatteredPlayer(int number) const;

    int port() const { return _server.port(); }
    std::filesystem::path database() const { return _server.database(); }
    double peakMemoryMiB() const;

private:
    int nextNumber() { return _numbers++; }
    int divisionOf(int player) const { return player % (_players / DIVISION_SIZE); }
    std::string composeSave(int player, int number) const { return composeSave(_client, player, number); }
    std::string composeSave(const test::ApiClient& writer, int player, int number) const;

    int _players;
    test::ServerProcess _server;
    test::ApiClient _client;
    /// The players who create the records, each of them fewer than its quota holds.
    std::vector<test::ApiClient> _creators;
    std::atomic<int> _numbers = 0;
};

}  // namespace zorvanek::load
