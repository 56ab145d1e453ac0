#pragma once

#include "Records/Shape.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace zorvanek::records {

/// Why a record fails its shape: the property to blame, and what it must be.
struct Fault {
    std::string_view field;  ///< empty where the record as a whole is wrong
    std::string problem;

    /// For instance "divisionTotals must be a list".
    std::string text() const;
};

/// Nothing for a record of the type that the game can read. Properties that the shape does not know are let
/// through, and so are numbers of a sensible size that the game will show or skip as nonsense.
std::optional<Fault> findFault(const Shape& shape, std::string_view document);
std::optional<Fault> findFault(const Shape& shape, const nlohmann::json& record);

/// Where a list that may hold only so many entries holds more, as a store that did not check may have kept
/// it, the record with the newest of them alone, the last; else nothing. A reader takes that in place of
/// refusing the record, so that a player whose own record was flooded is not locked out by it.
std::optional<nlohmann::json> withNewestEntries(const Shape& shape, const nlohmann::json& record);

/// A whole number of a sensible size, as a property of Kind::Integer may hold.
bool isWholeNumber(const nlohmann::json& value);

/// The shape's field of that name, or null.
const Field* findField(const Shape& shape, std::string_view name);

/// The whole number that a field of Kind::Integer holds in the record, or the field's default where the
/// record holds none: as one that failed its shape may, or one that is no object at all.
std::int64_t wholeNumberIn(const Field& field, const nlohmann::json& record);

}  // namespace zorvanek::records
