/*
 * Reads, writes and words a single limit, with the save as its storage; a read goes through the
 * same clamping as stored.
 */
#include "Game/Core/MatchLimits.h"

#include "Platform/SaveStore.h"

#include <fmt/core.h>

#include <algorithm>

namespace zorvanek {

std::optional<int> MatchLimit::stored(const SaveStore& save) const
{
    const std::optional<int> value = save.getInt(key);
    if (!value)
        return std::nullopt;
    // With GAME_LENGTH, a stored 0 becomes 10 and a stored 500 becomes 100, which counts as no
    // limit.
    return std::clamp(*value, minimum, unlimited);
}

int MatchLimit::read(const SaveStore& save) const
{
    return stored(save).value_or(unlimited);
}

void MatchLimit::write(SaveStore& save, int value) const
{
    save.set(key, std::int64_t{value});
    save.flush();
}

std::string MatchLimit::text(int value, std::string_view unlimitedText) const
{
    return value == unlimited ? std::string(unlimitedText) : fmt::format("{} {}", value, unit);
}

}  // namespace zorvanek
