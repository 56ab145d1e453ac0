/*
 * Keeps a running total of the counted body bytes and a sum for each address and signed-in player,
 * and makes room under the limit by hanging up on the heaviest parties. A share's bytes count once
 * in the total but in full against both of its parties. `hold` resizes a share, `seal` shields it
 * from being taken back, and its destructor returns what is left. The sums change only under the
 * budget's mutex, which the private methods of the budget expect to be held already.
 */
#include "Server/Http/BodyBudget.h"

#include "Server/Support/Limits.h"

#include <sys/socket.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace zorvanek::server {

BodyBudget::Share::Share(BodyBudget& budget, const std::string& address, int socket)
    : _budget(budget),
      _address{Party::Kind::Address, address},
      _player{Party::Kind::Player, {}},
      _socket(socket)
{}

BodyBudget::Share::~Share()
{
    if (_counted == 0)
        return;
    const std::lock_guard lock(_budget._mutex);
    _budget.count(*this, 0);
}

void BodyBudget::Share::claim(const std::string& player)
{
    if (_counted == 0) {
        _player.name = player;
        return;
    }
    const std::lock_guard lock(_budget._mutex);
    // `remove` finds the sum by name, so the bytes have to leave the old name before it changes.
    // Where the share was taken back during the wait for the lock, `_counted` is zero and both
    // calls do nothing.
    _budget.remove(_player, _counted);
    _player.name = player;
    _budget.add(_player, _counted);
}

bool BodyBudget::Share::hold(std::size_t bytes)
{
    const std::size_t counted = counts(bytes) ? bytes : 0;
    if (counted == 0 && _counted == 0)
        return !_revoked;
    const std::lock_guard lock(_budget._mutex);
    if (_revoked)
        return false;
    _sealed = false;
    if (counted > _counted) {
        // Only the growth has to fit; the share keeps what it holds until the growth does.
        const std::size_t growth = counted - _counted;
        // Each round takes back one share and may lower this one's own sums, so `heldBy` is asked
        // afresh. Only parties above both of those sums give way, so the share never revokes
        // itself.
        while (_budget._held + growth > limits::BUFFERED_BYTES)
            if (!_budget.revokeFor(_budget.heldBy(*this)))
                return false;
    }
    _budget.count(*this, counted);
    return true;
}

bool BodyBudget::Share::seal()
{
    if (_counted == 0)
        return !_revoked;
    const std::lock_guard lock(_budget._mutex);
    _sealed = !_revoked;
    return _sealed;
}

bool BodyBudget::counts(std::size_t bytes)
{
    return bytes > limits::UNCOUNTED_BODY_BYTES;
}

std::size_t BodyBudget::PartyHash::operator()(const Party& party) const
{
    return std::hash<std::string>()(party.name) ^ static_cast<std::size_t>(party.kind);
}

void BodyBudget::add(const Party& party, std::size_t bytes)
{
    if (bytes > 0 && !party.name.empty())
        _byParty[party] += bytes;
}

void BodyBudget::remove(const Party& party, std::size_t bytes)
{
    if (bytes == 0 || party.name.empty())
        return;
    // The entry exists because the same bytes were added under this name before.
    const auto held = _byParty.find(party);
    held->second -= bytes;
    if (held->second == 0)
        _byParty.erase(held);
}

void BodyBudget::count(Share& share, std::size_t bytes)
{
    const std::size_t before = share._counted;
    for (const Party* party : {&share._address, &share._player}) {
        remove(*party, before);
        add(*party, bytes);
    }
    _held = _held - before + bytes;
    share._counted = bytes;
    if (bytes > 0)
        _holding.insert(&share);
    else
        _holding.erase(&share);
}

std::size_t BodyBudget::heldBy(const Share& share) const
{
    std::size_t held = 0;
    for (const Party* party : {&share._address, &share._player})
        if (const auto found = _byParty.find(*party); found != _byParty.end())
            held = std::max(held, found->second);
    return held;
}

bool BodyBudget::revokeFor(std::size_t asking)
{
    std::vector<Holdings::const_pointer> parties;
    for (const auto& holding : _byParty)
        if (holding.second > asking)
            parties.push_back(&holding);
    std::ranges::sort(parties, std::greater{}, &Holdings::value_type::second);
    for (const auto* party : parties) {
        Share* largest = nullptr;
        for (Share* share : _holding)
            if (!share->_sealed && (share->_address == party->first || share->_player == party->first) &&
                (!largest || share->_counted > largest->_counted))
                largest = share;
        if (!largest)
            continue;
        // Its own thread sees the hang-up, fails the exchange and closes the connection.
        shutdown(largest->_socket, SHUT_RDWR);
        // Set before the count drops to zero: the owner reads both without the lock, and on seeing
        // zero it must also see the revocation.
        largest->_revoked = true;
        count(*largest, 0);
        // `count` may have erased entries that `parties` points to, so the search cannot go on.
        return true;
    }
    return false;
}

}  // namespace zorvanek::server
