#pragma once

#include "Drawing/Bitmap.h"

#include <filesystem>

namespace zorvanek::art {

/// Writes the bitmap with straight alpha.
void writePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace zorvanek::art
