#pragma once

#include "Records/Shape.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

// The texts that the store indexes, taken from a record's own fields so that no writer can choose them.

namespace zorvanek::records {

/// What a query of `property` compares with: the text of a derived key of the shape, or else of the field
/// of that name. The record has passed its shape.
std::string keyText(const Shape& shape, std::string_view property, const nlohmann::json& record);

/// Writes every derived key of the shape into the record, in place of whatever it said. True where that
/// changed the record.
bool writeKeys(const Shape& shape, nlohmann::json& record);

}  // namespace zorvanek::records
