/*
 * Keeps a running total of the pixel bytes of the pages alive, added on construction and taken off
 * on destruction.
 */
#include "Engine/Graphics/TexturePage.h"

namespace zorvanek {
namespace {

std::size_t bytesInUse = 0;

}  // namespace

TexturePage::TexturePage(Bitmap bitmap) : _size(bitmap.width(), bitmap.height()), _bitmap(std::move(bitmap))
{
    bytesInUse += bytes();
}

TexturePage::~TexturePage()
{
    bytesInUse -= bytes();
}

std::size_t TexturePage::totalBytes()
{
    return bytesInUse;
}

std::size_t TexturePage::bytes() const
{
    // Counted from the size, since the bitmap is emptied on upload and the destructor must
    // subtract what was added.
    return static_cast<std::size_t>(_size.x * _size.y) * sizeof(std::uint32_t);
}

}  // namespace zorvanek
