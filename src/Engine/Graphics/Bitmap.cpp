#include "Engine/Graphics/Bitmap.h"

#include "Engine/Graphics/Sdl.h"

#include <SDL_image.h>

namespace zorvanek {
namespace {

constexpr SDL_PixelFormatEnum FORMAT = SDL_PIXELFORMAT_ARGB8888;

Bitmap readPng(SDL_RWops* source, const std::string& whatFailed)
{
    // SDL_image would set itself up on first use, but that first use can be on several threads at once.
    [[maybe_unused]] static const int formats = IMG_Init(IMG_INIT_PNG);

    const auto decoded = sdlOwn(source ? IMG_Load_RW(source, 1) : nullptr, whatFailed);
    const auto straight = sdlOwn(SDL_ConvertSurfaceFormat(decoded.get(), FORMAT, 0), whatFailed);
    Bitmap bitmap(straight->w, straight->h);
    SDL_PremultiplyAlpha(straight->w, straight->h, FORMAT, straight->pixels, straight->pitch, FORMAT,
                         bitmap.data(), bitmap.bytesPerRow());
    return bitmap;
}

}  // namespace

Bitmap::Bitmap(int width, int height)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height)
{}

Bitmap Bitmap::load(const std::string& file)
{
    return readPng(SDL_RWFromFile(file.c_str(), "rb"), "cannot read the picture " + file);
}

Bitmap Bitmap::decode(std::span<const char> fileContent)
{
    return readPng(SDL_RWFromConstMem(fileContent.data(), static_cast<int>(fileContent.size())),
                   "cannot decode a built-in picture");
}

void Bitmap::savePng(const std::string& file) const
{
    // Saved without alpha: premultiplied pixels are already the picture as seen over black.
    const auto surface =
        sdlOwn(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(data()), _width, _height, 32,
                                                  bytesPerRow(), SDL_PIXELFORMAT_XRGB8888),
               "cannot write " + file);
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw sdlError("cannot write " + file);
}

}  // namespace zorvanek
