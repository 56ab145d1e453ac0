#pragma once

#include "System/Descriptor.h"

#include <chrono>
#include <filesystem>

namespace zorvanek {

/// The turn of one copy of the game at its save: held from the moment it is taken until it goes.
///
/// Each try is one that does not block, so a lock that another process keeps (a copy stopped in a debugger, a
/// hung network folder) costs a save no more than the patience that it is given.
class SaveLock {
public:
    enum class Outcome {
        HELD,
        /// Another process kept it for all of the patience.
        BUSY,
        /// Neither the lock file nor its folder can be opened, or the file system offers no locks: then no
        /// other process can hold this lock either.
        UNAVAILABLE,
    };

    SaveLock(const std::filesystem::path& lockFile, std::chrono::milliseconds patience);

    Outcome outcome() const { return _outcome; }

private:
    Descriptor _file;
    Outcome _outcome = Outcome::UNAVAILABLE;
};

}  // namespace zorvanek
