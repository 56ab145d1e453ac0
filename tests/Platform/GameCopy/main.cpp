// Joins the server on this machine as a copy of the game does: searches for it while it runs, prints the
// address that it got (an empty line for offline) once the search is over, and ends as soon as its standard
// input closes, the search called off where it is still under way.
#include "Platform/Process/LocalServerSearch.h"
#include "Platform/Process/Spawn.h"

#include <fmt/core.h>

#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

int main(int argc, char** argv)
{
    using namespace zorvanek;
    constexpr int USAGE_ERROR = 2;
    /// As often as the game looks for the search's answer.
    constexpr int FRAME_IN_MILLISECONDS = 33;
    if (argc < 3 || argc > 5) {
        fmt::print(stderr, "usage: zorvanek-game-copy URL FOLDER [SERVER [PATIENCE]]\n");
        return USAGE_ERROR;
    }
    const std::span arguments(argv, argc);
    const std::string server = argc >= 4 ? arguments[3] : "";
    const LocalServerSearch search(
        {.url = arguments[1],
         .folder = arguments[2],
         .program = server.empty() ? programFolder() / "zorvanek-server" : std::filesystem::path(server),
         .patience = argc == 5 ? std::chrono::seconds(std::stoi(arguments[4])) : LocalServer::PATIENCE});
    bool told = false;
    for (;;) {
        if (const auto url = search.url(); url && !told) {
            fmt::print("{}\n", *url);
            std::fflush(stdout);
            told = true;
        }
        pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
        if (poll(&input, 1, FRAME_IN_MILLISECONDS) != 1)
            continue;
        std::array<char, 256> bytes{};
        const ssize_t got = read(STDIN_FILENO, bytes.data(), bytes.size());
        if (got == 0 || (got < 0 && errno != EINTR))
            return EXIT_SUCCESS;
    }
}
