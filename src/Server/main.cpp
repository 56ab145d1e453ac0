/*
 * Reads the options from the command line and the environment, sets up memory, signals and file
 * permissions for the whole process, and runs the server until SIGTERM or SIGINT arrives. The main
 * thread only waits for the signal; leaving `serveUntilStopped` then destroys the server and after
 * it the client watch. An exception on the way is logged and becomes a failing exit code.
 */
#include "Server/Http/ClientAddress.h"
#include "Server/Server.h"
#include "Server/Support/ClientWatch.h"
#include "Server/Support/Limits.h"
#include "Server/Support/Log.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <malloc.h>
#include <sys/stat.h>

#include <csignal>
#include <optional>

namespace {

using namespace zorvanek::server;

constexpr int MAX_CLIENT_TIMEOUT_SECONDS = 3600;

// CLI11 takes an empty string as valid and anything else as the error to show.
std::string checkUrl(const std::string& url)
{
    return url.starts_with("http://") || url.starts_with("https://") ? "" : "expected http:// or https://";
}

std::string checkAddress(const std::string& text)
{
    return readAddress(text) ? "" : "expected an IPv4 or IPv6 address";
}

struct Lifetime {
    std::filesystem::path clientsLock;  ///< empty: until stopped
};

// Binds the options to fields of `options` and `lifetime`, which parsing fills, so both must
// outlive `app`. The defaults shown in the help are the values that the fields hold now.
void declareOptions(CLI::App& app, Options& options, Lifetime& lifetime)
{
    app.set_version_flag("--version", zorvanek::settings::VERSION);
    app.add_option("--listen", options.listen, "HOST:PORT to listen on; port 0 takes a free one")
        ->envname("ZORVANEK_LISTEN")
        ->capture_default_str();
    app.add_option("--database", options.database, "The database file, created if need be")
        ->envname("ZORVANEK_DATABASE")
        ->capture_default_str();
    app.add_option("--public-url", options.publicUrl,
                   "Where players reach the server, if not where it listens")
        ->envname("ZORVANEK_PUBLIC_URL")
        ->check(checkUrl);
    app.add_option("--game-id", options.game.id, "The game id that clients must present")
        ->envname("ZORVANEK_GAME_ID");
    app.add_option("--game-key", options.game.key, "The game key that clients must present")
        ->envname("ZORVANEK_GAME_KEY");
    // Goes through a function because the field is a duration and the option a whole number of
    // seconds, so its default is given as text by hand.
    app.add_option_function<int>(
           "--client-timeout",
           [&options](int seconds) { options.clientTimeout = std::chrono::seconds(seconds); },
           "Seconds before a slow or idle client is cut off")
        ->envname("ZORVANEK_CLIENT_TIMEOUT")
        ->check(CLI::Range(1, MAX_CLIENT_TIMEOUT_SECONDS))
        ->default_str(std::to_string(options.clientTimeout.count()));
    app.add_option(
           "--connections-per-address", options.connectionsPerAddress,
           "Connections that one client may hold at once: an IPv4 address, an IPv6 /64, or the address "
           "that a trusted proxy forwards")
        ->envname("ZORVANEK_CONNECTIONS_PER_ADDRESS")
        ->check(CLI::Range(1U, limits::CONNECTION_SLOTS))
        ->capture_default_str();
    // Split at the commas first, so each address is checked by itself.
    app.add_option("--trusted-proxies", options.trustedProxies,
                   "Addresses of proxies in front, whose X-Forwarded-For names the client; comma-separated")
        ->envname("ZORVANEK_TRUSTED_PROXIES")
        ->delimiter(',')
        ->check(checkAddress)
        ->type_name("ADDRESS,...");
    app.add_option("--clients-lock", lifetime.clientsLock,
                   "Stop once no process holds a lock on this file, as copies of the game do")
        ->envname("ZORVANEK_CLIENTS_LOCK")
        ->type_name("FILE");
}

/// By default a query's few hundred kilobytes go back to the system each time, and fetching them again
/// takes longer than the query.
void keepSpareMemory()
{
    // Blocks smaller than this come from the heap instead of a mapping of their own, and the heap
    // keeps up to this much free at its end before giving any back.
    constexpr int SPARE_BYTES = 2 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, SPARE_BYTES);
    mallopt(M_TRIM_THRESHOLD, SPARE_BYTES);
}

void serveUntilStopped(const Options& options, const Lifetime& lifetime)
{
    // Blocked before any thread starts, so that all of them leave these signals to `sigwait`.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // A closed pipe or a file at its size limit fails one write; it does not end the server.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    // Takes all rights of group and others from files created from here on, so it comes before the
    // server opens its database: a file asked for with mode 0666 gets 0600.
    umask(S_IRWXG | S_IRWXO);

    // Before the server, so that its lock is kept until the server has gone.
    std::optional<ClientWatch> clients;
    // The watch may send its SIGTERM while the server is still starting. As the signal is blocked,
    // it stays pending until `sigwait` takes it.
    if (!lifetime.clientsLock.empty())
        clients.emplace(lifetime.clientsLock);
    const Server server(options);
    fmt::print("Listening on {}\n", server.url());
    // Into a pipe or a file, standard output is buffered, and whoever waits for this line would
    // not see it while the server runs.
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv)
{
    Options options;
    Lifetime lifetime;
    CLI::App app("The record store and push relay for Zorvanek's online games", "zorvanek-server");
    declareOptions(app, options, lifetime);
    // Returns from `main` by itself after `--help`, `--version` or an option that fails its check.
    CLI11_PARSE(app, argc, argv);

    keepSpareMemory();
    try {
        serveUntilStopped(options, lifetime);
        // Reached when the server has been destroyed, so success also means that its shutdown is
        // over.
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        logError(error.what());
        return EXIT_FAILURE;
    }
}
