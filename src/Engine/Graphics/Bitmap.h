#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zorvanek {

/// A picture in main memory. Pixels are 0xAARRGGBB with premultiplied alpha, row after row.
class Bitmap {
public:
    Bitmap() = default;
    /// Transparent all over.
    Bitmap(int width, int height);

    /// These three throw std::runtime_error on failure.
    static Bitmap load(const std::string& file);
    static Bitmap decode(std::span<const char> fileContent);
    void savePng(const std::string& file) const;

    int width() const { return _width; }
    int height() const { return _height; }
    int bytesPerRow() const { return _width * static_cast<int>(sizeof(std::uint32_t)); }
    bool empty() const { return _pixels.empty(); }

    std::uint32_t* data() { return _pixels.data(); }
    const std::uint32_t* data() const { return _pixels.data(); }
    std::uint32_t& at(int x, int y) { return _pixels[y * _width + x]; }
    std::uint32_t at(int x, int y) const { return _pixels[y * _width + x]; }

private:
    int _width = 0;
    int _height = 0;
    std::vector<std::uint32_t> _pixels;
};

}  // namespace zorvanek
