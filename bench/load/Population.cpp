/*
 * Fills a server with player records of equal size and then puts loads on it: reads, saves and
 * queries by division. Each load wraps a function that composes one request in a Traffic and
 * returns the time that sending takes. Numbers from nextNumber choose the players and mark the
 * saves, and the records are written so that the division queries find them.
 */
#include "Population.h"

#include "Server/Support/Limits.h"

#include <fmt/core.h>

#include <fstream>

namespace zorvanek::load {
namespace {

constexpr int SEEDING_CONNECTIONS = 128;
constexpr std::int64_t LARGE_PRIME = 2'654'435'761;

std::string addressOf(int player)
{
    return fmt::format("/v1/records/PlayerEntity/player-{}", player);
}

}  // namespace

Population::Population(int players) : _players(players), _client(_server.port(), "load-test")
{
    // Half of a quota each, which leaves room for what a record takes beside its body.
    constexpr std::int64_t RECORDS_PER_CREATOR = server::limits::PLAYER_QUOTA_BYTES / (2 * RECORD_BYTES);
    // Rounds up: with 100 records per creator, 250 players get three creators. Taking the player
    // modulo that count below deals the records out evenly, so none exceeds its share.
    for (std::int64_t created = 0; created < players; created += RECORDS_PER_CREATOR)
        _creators.emplace_back(_server.port(), fmt::format("load-test-creator-{}", _creators.size()));
    Traffic{SEEDING_CONNECTIONS, players,
            [this](int player) {
                return composeSave(_creators[static_cast<std::size_t>(player) % _creators.size()], player,
                                   nextNumber());
            }}
        .send(port());
}

// The one load that takes a port, so that the same reads can be sent to another server for
// comparison.
Seconds Population::load(int port, int connections, int requests)
{
    const auto compose = [this](int) {
        return _client.compose("GET", addressOf(scatteredPlayer(nextNumber())));
    };
    return Traffic{connections, requests, compose, RECORD_BYTES}.send(port);
}

Seconds Population::save(int connections, int requests, Waits* waits)
{
    const auto compose = [this](int) {
        // One number picks the player, fills the notes and becomes the idempotency key, so it is
        // drawn once per request.
        const int number = nextNumber();
        return composeSave(scatteredPlayer(number), number);
    };
    return Traffic{connections, requests, compose, 0, waits}.send(port());
}

Seconds Population::queryDivisions(int requests)
{
    const auto compose = [this](int) {
        // %7C is the encoded bar of "bronze_2|4", the form in which record writes twoPlayer.
        return _client.compose("GET",
                               fmt::format("/v1/records/PlayerEntity?property=twoPlayer&equals=bronze_2%7C{}",
                                           divisionOf(scatteredPlayer(nextNumber()))));
    };
    return Traffic{1, requests, compose, DIVISION_SIZE * RECORD_BYTES}.send(port());
}

std::string Population::record(int player, int version) const
{
    // Each filler ends in a comma, so the list is closed with an empty string to stay valid JSON.
    const std::string_view end = "\"\"]}";
    const std::string filler = fmt::format(R"("{:032}",)", version);
    // With the keys that its fields give, so that the server stores it as it stands.
    std::string body =
        fmt::format(R"({{"id":"player-{0}","league2Player":"bronze_2","division2Player":{1},)"
                    R"("twoPlayer":"bronze_2|{1}","threePlayer":"|-1","fourPlayer":"|-1","notes":[)",
                    player, divisionOf(player));
    while (body.size() + filler.size() + end.size() <= RECORD_BYTES)
        body += filler;
    body += end;
    // Pads the last 0 to 34 bytes, too few for another 35-byte filler, with spaces, which JSON
    // allows at the end. RECORD_BYTES must have room for the fields and the end, since a longer
    // body would be cut here.
    body.resize(RECORD_BYTES, ' ');
    return body;
}

int Population::scatteredPlayer(int number) const
{
    // Consecutive numbers land far apart, yet any run as long as the population meets each player
    // once, as the prime shares no factor with the count. With 1000 players, 1, 2 and 3 give 761,
    // 522 and 283. The product is 64 bits wide, enough for any int; the population must not be
    // empty.
    return static_cast<int>(number * LARGE_PRIME % _players);
}

double Population::peakMemoryMiB() const
{
    std::ifstream status(fmt::format("/proc/{}/status", _server.pid()));
    // Linux reports the peak resident memory as "VmHWM:" followed by a number in kB, so 51200
    // gives 50. A process that has gone leads to the exception.
    for (std::string word; status >> word;)
        if (double kiB = 0; word == "VmHWM:" && status >> kiB)
            return kiB / 1024;
    throw std::runtime_error("cannot read the server's memory use");
}

std::string Population::composeSave(const test::ApiClient& writer, int player, int number) const
{
    return writer.compose("PUT", addressOf(player), record(player, number),
                          {fmt::format("Idempotency-Key: {}", number)});
}

}  // namespace zorvanek::load
