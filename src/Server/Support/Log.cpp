/*
 * Writes lines to standard error under one mutex, and counts the errors held back until the next
 * line of either kind reports them.
 */
#include "Server/Support/Log.h"

#include <chrono>
#include <cstdio>
#include <mutex>
#include <optional>

namespace zorvanek::server {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto LINE_EVERY = std::chrono::seconds(1);

std::mutex mutex;
std::optional<Clock::time_point> lastLine;
long heldBack = 0;

// The caller must hold `mutex`. After a line at 0 s, errors at 0.2 s and 0.7 s are held back, and
// one at 1.1 s adds "and 2 more".
void write(const char* message)
{
    if (heldBack > 0)
        std::fprintf(stderr, "zorvanek-server: %s (and %ld more since the last line)\n", message, heldBack);
    else
        std::fprintf(stderr, "zorvanek-server: %s\n", message);
    heldBack = 0;
    lastLine = Clock::now();
}

}  // namespace

void logError(const char* message)
{
    const std::lock_guard lock(mutex);
    if (lastLine && Clock::now() - *lastLine < LINE_EVERY)
        ++heldBack;
    else
        write(message);
}

void logAlways(const char* message)
{
    const std::lock_guard lock(mutex);
    write(message);
}

}  // namespace zorvanek::server
