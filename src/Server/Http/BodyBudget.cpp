#include "Server/Http/BodyBudget.h"

#include <utility>

namespace zorvanek::server {

/// More than the record of a long game on the largest board.
constexpr std::size_t UNCOUNTED_BYTES = 16 * 1024;
/// More than the largest answer that a query can have.
constexpr std::size_t TOTAL_BYTES = 32 * 1024 * 1024;
/// What the unfinished uploads from one address may hold together: enough for a few large saves at once,
/// and it takes eight addresses to fill the budget.
constexpr std::size_t UPLOADS_PER_ADDRESS_BYTES = TOTAL_BYTES / 8;

bool BodyBudget::hold(Share& share, std::size_t bytes, bool upload)
{
    giveBack(share);
    if (bytes <= UNCOUNTED_BYTES)
        return true;

    const std::lock_guard lock(_mutex);
    if (_held + bytes > TOTAL_BYTES)
        return false;
    if (upload) {
        std::size_t& fromAddress = _uploadsByAddress[share._address];
        if (fromAddress + bytes > UPLOADS_PER_ADDRESS_BYTES) {
            if (fromAddress == 0)
                _uploadsByAddress.erase(share._address);
            return false;
        }
        fromAddress += bytes;
    }
    _held += bytes;
    share._counted = bytes;
    share._upload = upload;
    return true;
}

void BodyBudget::giveBack(Share& share)
{
    if (share._counted == 0)
        return;

    const std::lock_guard lock(_mutex);
    const std::size_t bytes = std::exchange(share._counted, 0);
    _held -= bytes;
    if (std::exchange(share._upload, false)) {
        const auto fromAddress = _uploadsByAddress.find(share._address);
        fromAddress->second -= bytes;
        if (fromAddress->second == 0)
            _uploadsByAddress.erase(fromAddress);
    }
}

}  // namespace zorvanek::server
