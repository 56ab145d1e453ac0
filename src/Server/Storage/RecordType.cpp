/*
 * Looks up the fixed table of record types by name, and the index columns of a type's properties.
 */
#include "Server/Storage/RecordType.h"

#include <algorithm>

namespace zorvanek::server {

// The order of the names in braces picks key column 0 or 1, so swapping two of them changes which
// column a query reads.
constexpr auto RECORD_TYPES = std::to_array<RecordType>({
    {zorvanek::records::GAME_ENTITY, Rights::Everything, {"statusAndRankedAndRandom", "statusAndRanked"}},
    {zorvanek::records::GAME_PLAYER_ENTITY, Rights::Everything, {"playerID", "gameIDAndPlayerID"}},
    {zorvanek::records::INVITE_ENTITY, Rights::Everything, {"invitedIDAndStatus", "gameID"}},
    {zorvanek::records::JOIN_RANDOM_GAME_ENTITY, Rights::Everything, {"gameID"}},
    {zorvanek::records::JOIN_RANKED_GAME_ENTITY, Rights::Everything, {"gameID"}},
    {zorvanek::records::PLAYER_ENTITY, Rights::Everything, {"twoPlayer"}},
    LEAGUE_TYPE,
    RELAY_TYPE,
});

std::optional<std::size_t> RecordType::indexOf(std::string_view property) const
{
    const auto* found = std::ranges::find(queried, property);
    // A type with fewer than two queried properties leaves empty names in the array, which an
    // empty `property` would otherwise match.
    if (property.empty() || found == queried.end())
        return std::nullopt;
    return found - queried.begin();
}

const RecordType* findRecordType(std::string_view name)
{
    // The table holds copies of `LEAGUE_TYPE` and `RELAY_TYPE`, so a result never has the address
    // of either constant.
    const auto* found = std::ranges::find(RECORD_TYPES, name, &RecordType::name);
    return found == RECORD_TYPES.end() ? nullptr : found;
}

}  // namespace zorvanek::server
