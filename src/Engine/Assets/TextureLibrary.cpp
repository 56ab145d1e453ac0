/*
 * Keeps textures from single pictures and from atlas pages in one vector sorted by name, and finds
 * them by binary search. Both ways of adding end in sortByName, on which both lookups rely. Adding
 * can move the elements, so a reference or span from a lookup holds only until the next addition.
 */
#include "Engine/Assets/TextureLibrary.h"

#include "Engine/Graphics/TexturePage.h"

#include <pugixml.hpp>

#include <algorithm>

namespace zorvanek {

void TextureLibrary::addPicture(std::string name, Bitmap picture)
{
    _textures.emplace_back(std::move(picture), _scale, std::move(name));
    sortByName();
}

void TextureLibrary::addAtlas(const std::string& atlasName, Bitmap page, std::span<const char> description)
{
    const auto damaged = [&] {
        return std::runtime_error("the description of the atlas " + atlasName + " is damaged");
    };
    pugi::xml_document document;
    if (!document.load_buffer(description.data(), description.size()) || !document.child("atlas"))
        throw damaged();

    const auto shared = std::make_shared<TexturePage>(std::move(page));
    for (const pugi::xml_node entry : document.child("atlas").children("texture")) {
        const auto number = [&](const char* name, double fallback = 0) {
            return entry.attribute(name).as_double(fallback);
        };
        const Rect region{number("x"), number("y"), number("width"), number("height")};
        // An entry must lie wholly on the page, so clipping may not change it. On a page 256 wide,
        // x 250 with width 10 would be clipped to 6, and is refused.
        if (region.intersected({Point(), shared->size()}) != region)
            throw damaged();
        // Without the optional attributes the offset is 0 and the frame is as large as the region.
        const Texture::Placement placement{
            .region = region,
            .offset = {number("offsetX"), number("offsetY")},
            .frame = {number("frameWidth", region.width), number("frameHeight", region.height)}};
        _textures.emplace_back(shared, placement, _scale, entry.attribute("name").value());
    }
    sortByName();
}

const Texture& TextureLibrary::texture(std::string_view name) const
{
    const auto found = std::ranges::lower_bound(_textures, name, {}, &Texture::name);
    if (found == _textures.end() || found->name() != name)
        throw std::runtime_error("unknown texture \"" + std::string(name) + '"');
    return *found;
}

std::span<const Texture> TextureLibrary::textures(std::string_view prefix) const
{
    // Cutting names to the prefix's length keeps their order, so the matches stand side by side:
    // "run" finds "run1" and "runner", but not "ru".
    const auto found = std::ranges::equal_range(_textures, prefix, {}, [&](const Texture& texture) {
        return texture.name().substr(0, prefix.size());
    });
    if (found.empty())
        throw std::runtime_error("no texture's name begins with \"" + std::string(prefix) + '"');
    return {found.begin(), found.end()};
}

void TextureLibrary::sortByName()
{
    std::ranges::sort(_textures, {}, &Texture::name);
}

}  // namespace zorvanek
