#pragma once

#include <atomic>
#include <filesystem>
#include <thread>

namespace zorvanek::load {

/// Keeps an eye on the size of a database's write-ahead log for as long as it lives.
class LogWatch {
public:
    explicit LogWatch(const std::filesystem::path& database);

    /// The largest size seen so far.
    double peakMiB() const { return static_cast<double>(_peak.load()) / (1024 * 1024); }

private:
    std::filesystem::path _log;
    std::atomic<std::uintmax_t> _peak = 0;
    std::jthread _thread;
};

}  // namespace zorvanek::load
