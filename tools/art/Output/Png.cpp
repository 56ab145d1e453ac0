/*
 * Turns premultiplied ARGB pixels into straight RGBA bytes and saves them through libpng's
 * simplified interface. Colour and alpha may come from different pixels: a clear pixel borrows a
 * neighbour's colour but keeps its own alpha of 0.
 */
#include "Output/Png.h"

#include <png.h>

#include <algorithm>
#include <array>

namespace zorvanek::art {

namespace {

/// A clear pixel takes the colour of its most opaque neighbour, so that filtering draws no dark fringe.
std::uint32_t colourSource(const Bitmap& bitmap, int x, int y)
{
    if (bitmap.at(x, y) != 0)
        return bitmap.at(x, y);
    // Alpha is the top byte, so the largest packed value is also the most opaque. At the border
    // the clamped coordinates read the pixel itself, which is 0 here and cannot win.
    return std::max({bitmap.at(std::max(x - 1, 0), y), bitmap.at(std::min(x + 1, bitmap.width - 1), y),
                     bitmap.at(x, std::max(y - 1, 0)), bitmap.at(x, std::min(y + 1, bitmap.height - 1))});
}

std::array<png_byte, 4> straightPixel(const Bitmap& bitmap, int x, int y)
{
    const std::uint32_t source = colourSource(bitmap, x, y);
    const std::uint32_t alpha = source >> 24;
    // Avoids dividing by zero where the neighbours are clear too.
    if (alpha == 0)
        return {};
    const auto channel = [&](int shift) {
        // Undoes the premultiplication, rounding to nearest: a channel of 64 at alpha 128 gives
        // (16320 + 64) / 128 = 128.
        return static_cast<png_byte>(std::min(((source >> shift & 0xFF) * 255 + alpha / 2) / alpha, 255U));
    };
    return {channel(16), channel(8), channel(0), static_cast<png_byte>(bitmap.at(x, y) >> 24)};
}

}  // namespace

void writePng(const Bitmap& bitmap, const std::filesystem::path& file)
{
    std::vector<std::array<png_byte, 4>> pixels(bitmap.pixels.size());
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x)
            pixels[y * bitmap.width + x] = straightPixel(bitmap, x, y);
    }

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = bitmap.width;
    image.height = bitmap.height;
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;  // unfiltered rows are also the quickest to load
    // A row stride of 0 tells libpng that the rows are tightly packed.
    if (png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr) == 0)
        throw std::runtime_error("cannot write " + file.string() + ": " + image.message);
}

}  // namespace zorvanek::art
