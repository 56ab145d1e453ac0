#pragma once

#include <chrono>
#include <filesystem>
#include <mutex>
#include <optional>

namespace zorvanek::server::storage {

/// Tells whether the file system that holds the database has less than the disk reserve free, so that new
/// players and new records can be refused while the players already there go on. Says so in the log once
/// when the free space falls below the reserve, and once when it is back.
class DiskReserve {
public:
    using Clock = std::chrono::steady_clock;

    explicit DiskReserve(std::filesystem::path folder) : _folder(std::move(folder)) {}

    /// As the file system was when last looked at, which was at most the check interval ago.
    bool isLow(Clock::time_point now = Clock::now());

private:
    std::filesystem::path _folder;
    std::mutex _mutex;
    std::optional<Clock::time_point> _checked;
    bool _low = false;
};

}  // namespace zorvanek::server::storage
