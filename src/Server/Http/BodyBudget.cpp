#include "Server/Http/BodyBudget.h"

#include <utility>

namespace zorvanek::server {

/// More than the record of a long game on the largest board.
constexpr std::size_t UNCOUNTED_BYTES = 16 * 1024;
/// More than the largest answer that a query can have.
constexpr std::size_t TOTAL_BYTES = 32 * 1024 * 1024;

bool BodyBudget::Share::resize(std::size_t bytes)
{
    if (_counted > 0)
        _budget._held -= std::exchange(_counted, 0);
    if (bytes <= UNCOUNTED_BYTES)
        return true;

    std::size_t held = _budget._held;
    while (held + bytes <= TOTAL_BYTES) {
        if (_budget._held.compare_exchange_weak(held, held + bytes)) {
            _counted = bytes;
            return true;
        }
    }
    return false;
}

}  // namespace zorvanek::server
