#pragma once

#include "Support/TempDir.h"

#include <fstream>
#include <sstream>
#include <thread>

namespace zorvanek::test {

/// While it lives, the only program on the PATH is one of this name, which reports its arguments.
class StandInProgram {
public:
    explicit StandInProgram(const std::string& name)
    {
        std::ofstream(_folder / name) << "#!/bin/sh\nprintf '%s\\n' \"$*\" >> " << _log;
        std::filesystem::permissions(_folder / name, std::filesystem::perms::owner_all);
        setenv("PATH", _folder.path().c_str(), 1);
    }
    ~StandInProgram() { setenv("PATH", _path.c_str(), 1); }

    /// Waits, a minute at most, until it has been run, and gives the arguments of each run on one line.
    std::string calls() const
    {
        std::ostringstream calls;
        for (int wait = 0; wait < 6000 && calls.str().empty(); ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            calls.clear();
            calls << std::ifstream(_log).rdbuf();
        }
        return calls.str();
    }

private:
    TempDir _folder;
    std::filesystem::path _log = _folder / "calls";
    std::string _path = std::getenv("PATH");
};

}  // namespace zorvanek::test
