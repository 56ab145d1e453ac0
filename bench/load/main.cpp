/*
 * Fills a server with records, puts it through one measurement after another and prints a line for
 * each figure. Loads are judged against a bare server and saves against plain SQLite, as ratios of
 * times taken in alternating rounds, so that the goals do not depend on how fast the machine is.
 * Waits, log size and memory have fixed limits instead. The measurements share one population and
 * one Report, and a single missed goal there turns the exit code into a failure.
 */
#include "BareServer.h"
#include "LogWatch.h"
#include "Population.h"
#include "Server/Storage/Database.h"
#include "Support/Race.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <sys/resource.h>

#include <cmath>

namespace {

using namespace zorvanek;
using namespace zorvanek::load;

// Also the least that --records accepts, so the full population is never smaller than the one its
// queries are compared with.
constexpr int FEW_RECORDS = 1000;
constexpr int RACERS = 20;
/// What is compared takes turns this often, so that a busy moment of the machine hits both sides.
constexpr int ROUNDS = 10;
constexpr int SAVES_PER_ROUND = 300;
/// For the figures that the folding of the server's log sways: it goes on after a round ends, and the log
/// starts again from the top only a few times a second.
constexpr int LONG_ROUND_SAVES = 5000;
constexpr int QUERIES_PER_ROUND = 200;
constexpr int FEW_LOADERS = 50;
/// Grouped as the server groups the saves of this many connections.
constexpr int GROUP = RACERS;
constexpr int WAITING_SAVERS = 10;
constexpr double WAIT_SHARE = 0.99;
constexpr double LOG_LIMIT_MIB = 64;
constexpr int HELD_READ_ROUNDS = 3;
constexpr double HELD_READ_SHARE = 0.5;

// The values here are the defaults of the command line, and its help shows them.
struct Settings {
    int records = 100'000;
    int connections = 1000;
    int loads = 300'000;
    int writeSeconds = 20;
    // Each held-read round saves for this long three times over, so three rounds of 2 seconds take
    // about 18 seconds.
    int heldReadSeconds = 2;
};

class Report {
public:
    // A figure without a goal leaves `met` at true and so cannot fail the run. Flushing shows each
    // line as soon as it is measured, even when the output goes to a pipe.
    void add(std::string_view figure, const std::string& value, std::string_view goal = "", bool met = true)
    {
        fmt::print("{:<36}{:<30}{}{}\n", figure, value, goal, met ? "" : "  MISSED");
        std::fflush(stdout);
        _allMet = _allMet && met;
    }

    bool allMet() const { return _allMet; }

private:
    bool _allMet = true;
};

/// The yardstick for saves: the same records, replaced by key in a table as large as the server's, with
/// the same durability (a log, synced before each commit returns, that SQLite folds into the file as it
/// grows). Appending to an empty table is shown beside it, as the cheapest a save could be.
class BareSqlite {
public:
    enum class Kind { Replace, Append };

    // `records` has to match the size of the population, since both sides are meant to replace
    // rows in tables of the same size. The population is held by reference and must outlive this
    // object.
    BareSqlite(const Population& population, int records) : _population(population)
    {
        _database.runScript(
            "PRAGMA journal_mode = WAL; CREATE TABLE records (id TEXT PRIMARY KEY, body TEXT);"
            "CREATE TABLE appended (body)");
        // Filling the table is not timed, so it need not wait for the disk. The setting is changed
        // outside the transaction, as SQLite does not let it change within one.
        _database.runScript("PRAGMA synchronous = OFF");
        _database.transact([&] {
            for (int player = 0; player < records; ++player)
                _database.run("INSERT INTO records VALUES (?, ?)", idOf(player),
                              population.record(player, 0));
        });
        // Folds the rows just stored into the file and empties the log, so that the first timed
        // commit does not pay for them. From here on each commit waits for its sync.
        _database.runScript("PRAGMA wal_checkpoint(TRUNCATE); PRAGMA synchronous = FULL");
    }

    // Writes `count` rows, `group` to a transaction, the last taking what is left: 300 rows in
    // twenties make 15 commits, and in ones 300. `group` must be above zero, or the loop would not
    // advance.
    Seconds commit(Kind kind, int count, int group)
    {
        return timeOf([&] {
            for (int first = 0; first < count; first += group)
                _database.transact([&] {
                    // The number runs on from call to call and across both kinds, so a later round
                    // does not write the bodies of an earlier one again.
                    for (int row = first; row < std::min(first + group, count); ++row)
                        write(kind, _written++);
                });
        });
    }

private:
    static std::string idOf(int player) { return fmt::format("player-{}", player); }

    // Both kinds compose the same sort of body inside the timed part, so they differ only in the
    // statement. Replace counts on the row being there: an UPDATE that matched nothing would be
    // far too cheap a yardstick.
    void write(Kind kind, int number)
    {
        const int player = _population.scatteredPlayer(number);
        const std::string body = _population.record(player, number);
        if (kind == Kind::Append)
            _database.run("INSERT INTO appended VALUES (?)", body);
        else
            _database.run("UPDATE records SET body = ? WHERE id = ?", body, idOf(player));
    }

    const Population& _population;
    int _written = 0;
    test::TempDir _folder;
    // Declared after the folder, which has to exist before the file is opened and to stay until it
    // is closed.
    server::storage::Database _database{_folder / "bare.db", server::storage::Database::Access::ReadWrite};
};

/// Rounded down, so that a share shown as meeting its goal does.
std::string shareText(double share)
{
    // A share of 0.899 shows as 0.89; rounded to the nearest it would read 0.90 and seem to meet a
    // goal of 0.9.
    return fmt::format("{:.2f}", std::floor(share * 100) / 100);
}

void measureLoads(Population& population, const Settings& settings, Report& report)
{
    const BareServer bare(population.database());
    // At least one, as --loads may be smaller than the number of rounds. What does not divide
    // evenly is dropped, and the rate counts only what was sent: 300,000 loads make 30,000 a
    // round.
    const int perRound = std::max(1, settings.loads / ROUNDS);
    for (const int connections : {FEW_LOADERS, settings.connections}) {
        Seconds bareTime{}, serverTime{};
        for (int round = 0; round < ROUNDS; ++round) {
            bareTime += population.load(bare.port(), connections, perRound);
            serverTime += population.load(population.port(), connections, perRound);
        }
        const auto rate = [&](Seconds time) { return ROUNDS * perRound / time.count(); };
        report.add(fmt::format("bare loads, {} connections", connections),
                   fmt::format("{:.0f}/s", rate(bareTime)));
        // Both sides send the same number of loads, so the ratio of times, bare over server, is
        // the server's share of the bare rate: 2 s against 2.5 s gives 0.80 and misses the goal.
        report.add(fmt::format("loads, {} connections", connections),
                   fmt::format("{:.0f}/s, {} of bare", rate(serverTime), shareText(bareTime / serverTime)),
                   "at least 0.9 of bare", bareTime / serverTime >= 0.9);
    }
}

void measureSaves(Population& population, const Settings& settings, Report& report)
{
    using Kind = BareSqlite::Kind;
    BareSqlite sqlite(population, settings.records);
    Seconds bareAlone{}, bareGrouped{}, bareAppended{}, alone{}, together{};
    for (int round = 0; round < ROUNDS; ++round) {
        bareAlone += sqlite.commit(Kind::Replace, SAVES_PER_ROUND, 1);
        alone += population.save(1, SAVES_PER_ROUND);
        bareAppended += sqlite.commit(Kind::Append, SAVES_PER_ROUND, GROUP);
        bareGrouped += sqlite.commit(Kind::Replace, LONG_ROUND_SAVES, GROUP);
        together += population.save(RACERS, LONG_ROUND_SAVES);
    }

    const auto rate = [](int perRound, Seconds time) {
        return fmt::format("{:.0f}/s", ROUNDS * perRound / time.count());
    };
    // `bare` must be the time for the same number of rows as `time`, or the quotient is no ratio
    // of rates. That is why the single saves and the grouped ones each have a yardstick of their
    // own length.
    const auto compared = [&](int perRound, Seconds time, Seconds bare) {
        return fmt::format("{}, {} of bare", rate(perRound, time), shareText(bare / time));
    };
    report.add("bare SQLite, one row a commit", rate(SAVES_PER_ROUND, bareAlone));
    report.add(fmt::format("bare SQLite, {} rows a commit", GROUP), rate(LONG_ROUND_SAVES, bareGrouped));
    report.add(fmt::format("bare SQLite appending, {} a commit", GROUP), rate(SAVES_PER_ROUND, bareAppended));
    report.add("durable saves, one at a time", compared(SAVES_PER_ROUND, alone, bareAlone));
    report.add(fmt::format("durable saves, {} connections", RACERS),
               compared(LONG_ROUND_SAVES, together, bareGrouped),
               fmt::format("at least 0.8 of bare in {}s", GROUP), bareGrouped / together >= 0.8);
}

// Pools the waits of all rounds before taking the percentile: ten rounds of 5000 saves give 50,000
// waits, of which 500 rank above the one reported.
void measureWaits(Population& population, Report& report)
{
    Waits waits;
    for (int round = 0; round < ROUNDS; ++round)
        population.save(WAITING_SAVERS, LONG_ROUND_SAVES, &waits);
    const double p99 = 1000 * waits.percentile(WAIT_SHARE).count();
    report.add(fmt::format("a save's p99, {} connections", WAITING_SAVERS), fmt::format("{:.2f} ms", p99),
               "under 5 ms", p99 < 5);
}

/// Saves without a pause for that long, and counts them.
int saveFor(Population& population, Seconds time, Waits* waits = nullptr)
{
    // The clock is looked at only between batches of 300, so the last batch runs past the end.
    // Callers therefore divide by the time they measured, not by the time they asked for.
    int saves = 0;
    for (const auto end = std::chrono::steady_clock::now() + time; std::chrono::steady_clock::now() < end;
         saves += SAVES_PER_ROUND)
        population.save(RACERS, SAVES_PER_ROUND, waits);
    return saves;
}

/// Saves without a pause, as long as asked, while the log is watched.
void writeOn(Population& population, const Settings& settings, const LogWatch& log, Report& report)
{
    Waits waits;
    int saves = 0;
    const Seconds time =
        timeOf([&] { saves = saveFor(population, std::chrono::seconds(settings.writeSeconds), &waits); });
    report.add(fmt::format("saves for {} s, {} connections", settings.writeSeconds, RACERS),
               fmt::format("{:.0f}/s, p99 {:.2f} ms", saves / time.count(),
                           1000 * waits.percentile(WAIT_SHARE).count()));
    // Read before measureHeldRead runs, because a held snapshot keeps SQLite from starting the log
    // again from the top, and the limit is meant for saves without one.
    const double peak = log.peakMiB();
    report.add("the log's peak size", fmt::format("{:.1f} MiB", peak), "under 64 MiB", peak < LOG_LIMIT_MIB);
}

/// Saves while another program reads one snapshot of the file all along, as a shell left in a transaction
/// does, against saves for as long without it, taking turns. Each read is followed by a time as long that
/// is not counted, in which the log that grew is folded.
void measureHeldRead(Population& population, const Settings& settings, const LogWatch& log, Report& report)
{
    const Seconds part = std::chrono::seconds(settings.heldReadSeconds);
    int held = 0, free = 0;
    Seconds heldTime{}, freeTime{};
    for (int round = 0; round < HELD_READ_ROUNDS; ++round) {
        freeTime += timeOf([&] { free += saveFor(population, part); });
        server::storage::Database shell(population.database(), server::storage::Database::Access::ReadOnly);
        // BEGIN alone takes no snapshot in SQLite; the first read does. Without the SELECT nothing
        // would be held, and both sides would measure the same thing.
        shell.runScript("BEGIN; SELECT count(*) FROM sqlite_schema");
        heldTime += timeOf([&] { held += saveFor(population, part); });
        // The snapshot has to end before the uncounted saves below, or they could not get the log
        // folded past it, and the next round's free part would start with the grown log.
        shell.runScript("COMMIT");
        saveFor(population, part);
    }
    const double heldRate = held / heldTime.count(), freeRate = free / freeTime.count();
    report.add("saves without a held read", fmt::format("{:.0f}/s", freeRate));
    report.add(fmt::format("saves beside a held read, {} conn.", RACERS),
               fmt::format("{:.0f}/s, {} of without", heldRate, shareText(heldRate / freeRate)),
               fmt::format("at least {} of without", HELD_READ_SHARE),
               heldRate >= HELD_READ_SHARE * freeRate);
    report.add("the log's peak beside the held read", fmt::format("{:.1f} MiB", log.peakMiB()));
}

void measureQueries(Population& population, Report& report)
{
    // A second server, with 1000 records in 20 divisions of fifty. A query asks for a division of
    // the same size on either server, so the difference in time comes from how many other records
    // there are.
    Population few(FEW_RECORDS);
    Seconds amongFew{}, amongAll{};
    for (int round = 0; round < ROUNDS; ++round) {
        amongFew += few.queryDivisions(QUERIES_PER_ROUND);
        amongAll += population.queryDivisions(QUERIES_PER_ROUND);
    }

    // The average over all rounds: 2000 queries in 4 s are 2.00 ms each.
    const auto each = [](Seconds time) {
        return fmt::format("{:.2f} ms", 1000 * time.count() / (ROUNDS * QUERIES_PER_ROUND));
    };
    report.add(fmt::format("query for 50 among {}", FEW_RECORDS), each(amongFew));
    report.add("query for 50 among all", fmt::format("{}, {:.2f} times", each(amongAll), amongAll / amongFew),
               "at most 2 times", amongAll / amongFew <= 2);
}

void runRaces(int port, Report& report)
{
    test::ApiClient host(port, "host");

    const std::string game = "/v1/records/GameEntity/raced";
    // `players` fills both the players and their nicknames, and `flags` both the end-game and the
    // surrender lists, so each list has one entry per seated player. Doubled braces come out as
    // single ones.
    const auto seated = [](const std::string& players, const std::string& colors, const std::string& flags) {
        return fmt::format(R"({{"id":"raced","numOfPlayers":2,"players":[{0}],"playerNicknames":[{0}],)"
                           R"("colors":[{1}],"seenEndGame":[{2}],"surrenders":[{2}],)"
                           R"("statusAndRankedAndRandom":"0|false|false","statusAndRanked":"0|false"}})",
                           players, colors, flags);
    };
    const std::string waiting = seated(R"("host")", "0", "false");
    host.put(game, waiting);
    const int joiners =
        test::race(port, game, RACERS, [&](const std::string& body, const std::string& racer) {
            // A racer offers its joined record only if the body it was given is still the waiting
            // one, byte for byte. A second joiner can thus get in only if the server accepts a
            // write based on an outdated read.
            const std::string joined = seated(fmt::format(R"("host","{}")", racer), "0,1", "false,false");
            return body == waiting ? std::optional(joined) : std::nullopt;
        });
    report.add(fmt::format("{} race for one seat", RACERS), fmt::format("{} joined", joiners), "exactly 1",
               joiners == 1);

    const std::string player = "/v1/records/PlayerEntity/raced";
    // Reads the number after the first colon, so customWins has to stay the first key:
    // {"customWins":7,"id":"raced"} gives 7, as stoi stops at the comma.
    const auto winsIn = [](const std::string& body) { return std::stoi(body.substr(body.find(':') + 1)); };
    host.put(player, R"({"customWins":0,"id":"raced"})");
    test::race(port, player, RACERS, [&](const std::string& body, const std::string&) {
        return fmt::format(R"({{"customWins":{},"id":"raced"}})", winsIn(body) + 1);
    });
    // The count starts at 0 and each racer adds one, so a final 18 out of 20 means that two wins
    // were overwritten.
    const int lost = RACERS - winsIn(host.get(player).body);
    report.add(fmt::format("{} race to add a win", RACERS), fmt::format("{} lost", lost), "none", lost == 0);
}

void allowManySockets()
{
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

bool run(const Settings& settings)
{
    // Comes before the population, since a process inherits the limit on open files when it is
    // started.
    allowManySockets();
    fmt::print("Storing {} records of {} bytes...\n", settings.records, Population::RECORD_BYTES);
    Population population(settings.records);

    Report report;
    measureLoads(population, settings, report);
    const LogWatch log(population.database());
    measureSaves(population, settings, report);
    measureWaits(population, report);
    writeOn(population, settings, log, report);
    measureHeldRead(population, settings, log, report);
    measureQueries(population, report);
    runRaces(population.port(), report);

    // Read last, so that the peak takes in the work of all the measurements above.
    const double memory = population.peakMemoryMiB();
    report.add("peak server memory", fmt::format("{:.0f} MiB", memory), "under 100 MiB", memory < 100);
    return report.allMet();
}

}  // namespace

int main(int argc, char** argv)
{
    Settings settings;
    CLI::App app("Starts a server of its own on loopback and measures it; fails if a goal is missed",
                 "zorvanek-load");
    // Has to come before the options, which copy these defaults as they are added.
    app.option_defaults()->always_capture_default();
    app.add_option("--records", settings.records, "Records to store")
        ->check(CLI::Range(FEW_RECORDS, 1'000'000));
    app.add_option("--connections", settings.connections, "Connections that load")
        ->check(CLI::Range(1, 4000));
    app.add_option("--loads", settings.loads, "Loads to time")->check(CLI::Range(1, 5'000'000));
    app.add_option("--write-seconds", settings.writeSeconds,
                   "How long to save without a pause; 600 for the soak")
        ->check(CLI::Range(1, 24 * 3600));
    app.add_option("--held-read-seconds", settings.heldReadSeconds,
                   "How long each of the reads held open lasts; the saves without one take as long")
        ->check(CLI::Range(1, 3600));
    // Returns from main by itself after --help or a value out of range, before a server is
    // started.
    CLI11_PARSE(app, argc, argv);

    try {
        // A missed goal and an exception give the same exit code; only the exception also prints
        // to stderr.
        return run(settings) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "zorvanek-load: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
