#pragma once

#include "Records/Shape.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

// The texts that the store indexes, taken from a record's own fields so that no writer can choose them.

namespace zorvanek::records {

/// Joins the parts of a derived key: "0|false|true".
inline constexpr char KEY_SEPARATOR = '|';
/// Comes before a separator or an escape that a part itself holds.
inline constexpr char KEY_ESCAPE = '\\';

/// A part of a derived key as the joined text holds it, so that no two lists of parts join to one text:
/// game "a|b" of player "c" is "a\|b|c", and game "a" of player "b|c" is "a|b\|c".
std::string escapedPart(std::string_view text);

/// The text of a field that the record lacks, where a key takes it.
std::string absentText(const Field& field);

/// What a query of `property` compares with: the text of a derived key of the shape, or else of the field
/// of that name. The record has passed its shape. Throws std::invalid_argument for a property that the shape
/// does not query, which no server could answer.
std::string keyText(const Shape& shape, std::string_view property, const nlohmann::json& record);

/// Writes every derived key of the shape into the record, in place of whatever it said. True where that
/// changed the record.
bool writeKeys(const Shape& shape, nlohmann::json& record);

}  // namespace zorvanek::records
