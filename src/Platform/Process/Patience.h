#pragma once

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <stop_token>
#include <utility>

namespace zorvanek {

/// Thrown where a wait is called off: the game is ending.
struct CalledOff : std::runtime_error {
    CalledOff() : std::runtime_error("called off") {}
};

/// How long the search for the local server may still wait, whatever it waits for, and whether it has
/// been called off.
class Patience {
public:
    using Clock = std::chrono::steady_clock;

    Patience(std::chrono::seconds limit, std::stop_token stop)
        : _limit(limit), _deadline(Clock::now() + limit), _stop(std::move(stop))
    {}

    /// Throws CalledOff if it has been.
    bool over() const
    {
        if (_stop.stop_requested())
            throw CalledOff();
        return Clock::now() >= _deadline;
    }

    /// The next wait: short, so that being called off is noticed at once, and within the time left.
    std::chrono::milliseconds step() const
    {
        constexpr std::chrono::milliseconds STEP{50};
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(_deadline - Clock::now());
        return std::clamp(left, std::chrono::milliseconds(0), STEP);
    }

    std::chrono::seconds::rep limitInSeconds() const { return _limit.count(); }
    Clock::duration left() const { return std::max(Clock::duration(), _deadline - Clock::now()); }

private:
    std::chrono::seconds _limit;
    Clock::time_point _deadline;
    std::stop_token _stop;
};

}  // namespace zorvanek
