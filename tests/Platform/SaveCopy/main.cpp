// Opens the save in a folder as a copy of the game does, says "ready", and then obeys one command a line,
// answering each with one line:
//
//     set KEY VALUE   VALUE in JSON (a whole number, a real, a text or true/false)    -> ok
//     remove KEY                                                                      -> ok
//     get KEY         -> the value in JSON, or null
//     flush           -> saved, or failed
//
// Once its input closes, it ends as the game does: the store flushes as it goes.
#include "Platform/SaveStore.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <span>
#include <string>

namespace {

using nlohmann::json;
using zorvanek::SaveStore;

std::optional<SaveStore::Value> valueOf(const json& value)
{
    if (value.is_boolean())
        return value.get<bool>();
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    if (value.is_number())
        return value.get<double>();
    if (value.is_string())
        return value.get<std::string>();
    return std::nullopt;
}

std::string shown(const std::optional<SaveStore::Value>& value)
{
    if (!value)
        return "null";
    return std::visit([](const auto& held) { return json(held).dump(); }, *value);
}

std::string obey(SaveStore& store, const std::string& line)
{
    const std::size_t verbEnd = line.find(' ');
    const std::string verb = line.substr(0, verbEnd);
    const std::string rest = verbEnd == std::string::npos ? "" : line.substr(verbEnd + 1);
    const std::size_t keyEnd = rest.find(' ');
    const std::string key = rest.substr(0, keyEnd);
    if (verb == "flush")
        return store.flush() ? "saved" : "failed";
    if (verb == "get")
        return shown(store.get(key));
    if (verb == "remove") {
        store.remove(key);
        return "ok";
    }
    if (verb == "set" && keyEnd != std::string::npos) {
        const json parsed = json::parse(rest.substr(keyEnd + 1), nullptr, false);
        if (const auto value = valueOf(parsed)) {
            store.set(key, *value);
            return "ok";
        }
    }
    return "unknown: " + line;
}

}  // namespace

int main(int argc, char** argv)
{
    constexpr int USAGE_ERROR = 2;
    if (argc != 2) {
        fmt::print(stderr, "usage: zorvanek-save-copy FOLDER\n");
        return USAGE_ERROR;
    }
    SaveStore store(std::span(argv, argc)[1]);
    fmt::print("ready\n");
    std::fflush(stdout);
    for (std::string line; std::getline(std::cin, line);) {
        fmt::print("{}\n", obey(store, line));
        std::fflush(stdout);
    }
    return EXIT_SUCCESS;
}
