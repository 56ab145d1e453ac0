// Joins the server on this machine as a copy of the game does: prints the address that it got (an empty line
// for offline) and holds its place until its standard input closes.
#include "Platform/Process/LocalServer.h"
#include "Platform/Process/Spawn.h"

#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <span>
#include <string>

int main(int argc, char** argv)
{
    using namespace zorvanek;
    constexpr int USAGE_ERROR = 2;
    if (argc < 3 || argc > 5) {
        fmt::print(stderr, "usage: zorvanek-game-copy URL FOLDER [SERVER [PATIENCE]]\n");
        return USAGE_ERROR;
    }
    const std::span arguments(argv, argc);
    const std::string server = argc >= 4 ? arguments[3] : "";
    const LocalServer found(
        {.url = arguments[1],
         .folder = arguments[2],
         .program = server.empty() ? programFolder() / "zorvanek-server" : std::filesystem::path(server),
         .patience = argc == 5 ? std::chrono::seconds(std::stoi(arguments[4])) : LocalServer::PATIENCE});
    fmt::print("{}\n", found.url());
    std::fflush(stdout);
    for (std::string line; std::getline(std::cin, line);) {
    }
    return EXIT_SUCCESS;
}
