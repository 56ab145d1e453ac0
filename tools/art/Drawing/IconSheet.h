#pragma once

#include "Drawing/Canvas.h"

#include <filesystem>
#include <string>

namespace zorvanek::art {

/// An SVG file whose elements are icons, all drawn around the origin. Safe to share between threads.
class IconSheet {
public:
    explicit IconSheet(std::filesystem::path file) : _file(std::move(file)) {}

    /// Paints the silhouette of the element with that id.
    void draw(Canvas& canvas, const std::string& id, const Paint& paint) const;

private:
    std::filesystem::path _file;
};

}  // namespace zorvanek::art
