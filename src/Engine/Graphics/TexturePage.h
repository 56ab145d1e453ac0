#pragma once

#include "Engine/Geometry.h"
#include "Engine/Graphics/Bitmap.h"

#include <memory>

struct SDL_Texture;

namespace zorvanek {

/// The pixels behind one or more textures. They move to the GPU when first drawn, so a run that draws
/// nothing needs no GPU.
class TexturePage {
public:
    explicit TexturePage(Bitmap bitmap);
    TexturePage(const TexturePage&) = delete;
    TexturePage& operator=(const TexturePage&) = delete;
    ~TexturePage();

    Point size() const { return _size; }

    /// Bytes held by all pages that exist.
    static std::size_t totalBytes();

private:
    friend class Renderer;

    std::size_t bytes() const;

    Point _size;
    Bitmap _bitmap;
    std::shared_ptr<SDL_Texture> _uploaded;
};

}  // namespace zorvanek
