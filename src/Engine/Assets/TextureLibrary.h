#pragma once

#include "Engine/Graphics/Texture.h"

#include <span>
#include <vector>

namespace zorvanek {

/// Textures by name. An unknown name or a bad description throws a std::runtime_error that names it.
class TextureLibrary {
public:
    /// `scale` pixels of every picture make one stage unit.
    explicit TextureLibrary(double scale) : _scale(scale) {}

    void addPicture(std::string name, Bitmap picture);
    /// Adds the pictures that an XML description finds on `page`:
    /// <atlas><texture name x y width height [offsetX offsetY frameWidth frameHeight]/>...</atlas>
    void addAtlas(const std::string& atlasName, Bitmap page, std::span<const char> description);

    const Texture& texture(std::string_view name) const;
    /// All whose names begin with `prefix`, in name order; there must be at least one.
    std::span<const Texture> textures(std::string_view prefix) const;

private:
    void sortByName();

    double _scale;
    std::vector<Texture> _textures;
};

}  // namespace zorvanek
