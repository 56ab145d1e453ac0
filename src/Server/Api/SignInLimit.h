#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace zorvanek::server {

/// How many sign-ins that make a new player or fail one party may have: a burst, then a steady rate. The
/// players of a household or a school sign in with ids that they have, and make a new one now and then;
/// a flood of new ids or of guessed secrets from one address reaches the limit at once.
class SignInLimit {
public:
    using Clock = std::chrono::steady_clock;

    /// Draws one from the party's allowance, or says how long until there is one again.
    std::optional<std::chrono::seconds> draw(const std::string& party, Clock::time_point now);

private:
    using Debts = std::multimap<Clock::time_point, std::string>;

    /// Forgets the party whose debt ends first, which loses the least of what this knows.
    void letOffFirst();

    std::mutex _mutex;
    /// By the moment when each party's allowance is whole again; a party that is not here has all of it.
    Debts _debts;
    std::unordered_map<std::string, Debts::iterator> _parties;
};

}  // namespace zorvanek::server
