#pragma once

#include <functional>
#include <optional>
#include <string>

namespace zorvanek::test {

/// A record's new body, or nothing where the racer gives up.
using RaceMove = std::function<std::optional<std::string>(const std::string& body, const std::string& racer)>;

/// Lets many players at once change the record at `target` as the game does: load, apply `move`, save if
/// the revision is unchanged, else start again. All of them have loaded it before the first one saves.
/// Returns how many were told that their change is stored.
int race(int port, const std::string& target, int racers, const RaceMove& move);

}  // namespace zorvanek::test
