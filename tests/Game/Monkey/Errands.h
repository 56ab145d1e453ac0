#pragma once

#include <span>
#include <string>
#include <vector>

namespace zorvanek::test {

class Monkey;

/// A way from the main menu to places that chance alone would seldom find.
struct Errand {
    enum class Devices { All, Android, IOS };

    const char* name;
    void (*run)(Monkey&);
    /// The classes of the screens that it leads to.
    std::vector<std::string> screens;
    Devices devices = Devices::All;
};

/// Between them they lead to every screen.
std::span<const Errand> errands();

}  // namespace zorvanek::test
