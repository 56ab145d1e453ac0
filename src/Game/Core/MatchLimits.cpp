#include "Game/Core/MatchLimits.h"

#include "Platform/SaveStore.h"

#include <fmt/core.h>

namespace zorvanek {

int MatchLimit::read(const SaveStore& save) const
{
    return save.getInt(key).value_or(unlimited);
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
