#pragma once

#include "Records/Shapes.h"

#include <array>
#include <optional>
#include <string_view>

namespace zorvanek::server {

/// What a signed-in player may do to a type's records, besides reading them.
enum class Rights { Everything, ChangeExisting, None };

/// All that the server knows about one of the game's record classes.
struct RecordType {
    static constexpr std::size_t MAX_QUERIED = 2;

    std::string_view name;
    Rights rights;
    /// The properties that have an index. A property's place here is its column in the database.
    std::array<std::string_view, MAX_QUERIED> queried;

    std::optional<std::size_t> indexOf(std::string_view property) const;
};

inline constexpr RecordType LEAGUE_TYPE{zorvanek::records::LEAGUE_ENTITY, Rights::ChangeExisting};
inline constexpr RecordType RELAY_TYPE{zorvanek::records::SERVER_ENTITY, Rights::None};

/// Null for a name that the game does not use.
const RecordType* findRecordType(std::string_view name);

}  // namespace zorvanek::server
