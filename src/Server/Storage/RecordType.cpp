#include "Server/Storage/RecordType.h"

#include <algorithm>

namespace zorvanek::server {

constexpr auto RECORD_TYPES = std::to_array<RecordType>({
    {"GameEntity", Rights::Everything, {"statusAndRankedAndRandom", "statusAndRanked"}},
    {"GamePlayerEntity", Rights::Everything, {"playerID", "gameIDAndPlayerID"}},
    {"InviteEntity", Rights::Everything, {"invitedIDAndStatus", "gameID"}},
    {"JoinRandomGameEntity", Rights::Everything, {"gameID"}},
    {"JoinRankedGameEntity", Rights::Everything, {"gameID"}},
    {"PlayerEntity", Rights::Everything, {"twoPlayer"}},
    LEAGUE_TYPE,
    RELAY_TYPE,
});

std::optional<std::size_t> RecordType::indexOf(std::string_view property) const
{
    const auto* found = std::ranges::find(queried, property);
    if (property.empty() || found == queried.end())
        return std::nullopt;
    return found - queried.begin();
}

const RecordType* findRecordType(std::string_view name)
{
    const auto* found = std::ranges::find(RECORD_TYPES, name, &RecordType::name);
    return found == RECORD_TYPES.end() ? nullptr : found;
}

}  // namespace zorvanek::server
