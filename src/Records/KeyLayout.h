#pragma once

#include "Records/Shapes.h"

#include <string>

// Where a store files the keys of each record: the properties that a type queries, in the order of their
// columns, and how the text of each derived key is joined. Keys filed by another layout answer no query, so
// a store that finds its records filed otherwise derives their keys again.

namespace zorvanek::records {

/// A text that holds every rule of the layout of `shapes`, so that two layouts that file any record apart
/// tell different texts.
std::string keyLayout(std::span<const Shape> shapes = allShapes());

}  // namespace zorvanek::records
