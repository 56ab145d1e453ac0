#include "Server/Api/SignInLimit.h"

#include "Server/Support/Limits.h"

namespace zorvanek::server {

std::optional<std::chrono::seconds> SignInLimit::draw(const std::string& party, Clock::time_point now)
{
    const std::lock_guard lock(_mutex);
    while (!_debts.empty() && _debts.begin()->first <= now)
        letOffFirst();

    // Each sign-in moves the moment of a whole allowance on by one interval; the burst is how far ahead of
    // now that moment may be.
    const auto known = _parties.find(party);
    const Clock::time_point whole = known == _parties.end() ? now : known->second->first;
    const Clock::duration over = whole - now - (limits::SIGN_IN_BURST - 1) * limits::SIGN_IN_INTERVAL;
    if (over > Clock::duration::zero())
        return std::chrono::ceil<std::chrono::seconds>(over);

    if (known == _parties.end()) {
        if (_parties.size() >= limits::SIGN_IN_CLIENTS)
            letOffFirst();
        _parties.emplace(party, _debts.emplace(whole + limits::SIGN_IN_INTERVAL, party));
    } else {
        auto debt = _debts.extract(known->second);
        debt.key() = whole + limits::SIGN_IN_INTERVAL;
        known->second = _debts.insert(std::move(debt));
    }
    return std::nullopt;
}

void SignInLimit::letOffFirst()
{
    _parties.erase(_debts.begin()->second);
    _debts.erase(_debts.begin());
}

}  // namespace zorvanek::server
