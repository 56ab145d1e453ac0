#pragma once

#include <cstdint>
#include <vector>

namespace zorvanek::art {

struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Rows of premultiplied 0xAARRGGBB pixels, the layout that cairo draws into.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int columns, int rows) : width(columns), height(rows), pixels(columns * rows) {}

    std::uint32_t& at(int x, int y) { return pixels[y * width + x]; }
    std::uint32_t at(int x, int y) const { return pixels[y * width + x]; }

    /// Half the width and height, each pixel the mean of four.
    Bitmap halved() const;
    /// The box around everything that shows, with a clear pixel of margin where there is room.
    PixelBox visibleBox() const;

    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

}  // namespace zorvanek::art
