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
    if (argc < 3 || argc > 4) {
        fmt::print(stderr, "usage: zorvanek-game-copy URL FOLDER [SERVER]\n");
        return USAGE_ERROR;
    }
    const std::span arguments(argv, argc);
    const LocalServer server({.url = arguments[1],
                              .folder = arguments[2],
                              .program = argc == 4 ? arguments[3] : programFolder() / "zorvanek-server"});
    fmt::print("{}\n", server.url());
    std::fflush(stdout);
    for (std::string line; std::getline(std::cin, line);) {
    }
    return EXIT_SUCCESS;
}
