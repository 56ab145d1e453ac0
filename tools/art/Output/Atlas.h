#pragma once

#include "Drawing/Bitmap.h"

#include <filesystem>
#include <span>
#include <string>

namespace zorvanek::art {

struct Texture {
    std::string name;
    Bitmap bitmap;
    /// Whether the atlas leaves out the clear margin.
    bool trimmed = false;
};

/// Packs the textures into `<stem>.png` and describes them in `<stem>.xml`.
void writeAtlas(std::span<const Texture> textures, const std::filesystem::path& stem);

}  // namespace zorvanek::art
