#include "LogWatch.h"

#include <chrono>

namespace zorvanek::load {

/// Shorter than the log takes to grow by a megabyte.
constexpr std::chrono::milliseconds PERIOD{5};

LogWatch::LogWatch(const std::filesystem::path& database)
    : _log(database.string() + "-wal"), _thread([this](const std::stop_token& stop) {
          while (!stop.stop_requested()) {
              std::error_code missing;
              const std::uintmax_t size = std::filesystem::file_size(_log, missing);
              if (!missing && size > _peak)
                  _peak = size;
              std::this_thread::sleep_for(PERIOD);
          }
      })
{}

}  // namespace zorvanek::load
