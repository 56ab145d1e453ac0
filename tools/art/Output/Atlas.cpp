/*
 * Packs a set of bitmaps into one sheet, then saves it as a PNG with an XML list of where each
 * picture lies. The boxes to keep are worked out first, then placed, then copied and described in
 * one loop. Textures, boxes and places are tied together by index alone, so their order must stay
 * the same throughout.
 */
#include "Output/Atlas.h"

#include "Output/Png.h"

#include <pugixml.hpp>
#include <stb_rect_pack.h>

#include <algorithm>
#include <cmath>

namespace zorvanek::art {

namespace {

constexpr int LARGEST_SIDE = 2048;
/// Around every texture, filled with its own edge: stretching it never shows a seam or a neighbour.
constexpr int PADDING = 2;

struct Layout {
    std::vector<stbrp_rect> places;
    int width = 0;
    int height = 0;
};

/// Finds places in a roughly square sheet; the layout has no height if they do not fit.
Layout pack(const std::vector<PixelBox>& boxes)
{
    Layout layout;
    int area = 0;
    for (const PixelBox& box : boxes) {
        layout.places.push_back({.w = box.width + 2 * PADDING, .h = box.height + 2 * PADDING});
        area += layout.places.back().w * layout.places.back().h;
        layout.width = std::max(layout.width, layout.places.back().w);
    }
    // 15% wider than a square of the summed area, padding included: an area of 10000 gives 115. A
    // box wider than that sets the width instead.
    layout.width = std::clamp(static_cast<int>(std::sqrt(area) * 1.15), layout.width, LARGEST_SIDE);

    stbrp_context packer;
    // As many nodes as the sheet is wide, so that stb_rect_pack need not round widths up. They
    // must live until packing is done.
    std::vector<stbrp_node> nodes(layout.width);
    stbrp_init_target(&packer, layout.width, LARGEST_SIDE, nodes.data(), layout.width);
    // Zero means that at least one box found no place; the height then stays 0, which writeAtlas
    // turns into an exception.
    if (stbrp_pack_rects(&packer, layout.places.data(), std::ssize(layout.places)) != 0) {
        for (const stbrp_rect& place : layout.places)
            layout.height = std::max(layout.height, place.y + place.h);
    }
    return layout;
}

void copyExtruded(const Bitmap& source, const PixelBox& kept, Bitmap& sheet, const stbrp_rect& place)
{
    for (int y = 0; y < place.h; ++y) {
        for (int x = 0; x < place.w; ++x) {
            // With a kept width of 10, place.w is 14: columns 0 to 2 read source column 0, and
            // columns 11 to 13 read column 9.
            sheet.at(place.x + x, place.y + y) =
                source.at(kept.x + std::clamp(x - PADDING, 0, kept.width - 1),
                          kept.y + std::clamp(y - PADDING, 0, kept.height - 1));
        }
    }
}

void describe(pugi::xml_node entry, const Texture& texture, const PixelBox& kept, const stbrp_rect& place)
{
    entry.append_attribute("name") = texture.name.c_str();
    // The position skips the padding, so it is that of the real picture.
    entry.append_attribute("x") = place.x + PADDING;
    entry.append_attribute("y") = place.y + PADDING;
    entry.append_attribute("width") = kept.width;
    entry.append_attribute("height") = kept.height;
    if (texture.trimmed) {
        // Lets a reader put the kept part back where it stood in the full frame.
        entry.append_attribute("offsetX") = kept.x;
        entry.append_attribute("offsetY") = kept.y;
        entry.append_attribute("frameWidth") = texture.bitmap.width;
        entry.append_attribute("frameHeight") = texture.bitmap.height;
    }
}

}  // namespace

void writeAtlas(std::span<const Texture> textures, const std::filesystem::path& stem)
{
    std::vector<PixelBox> kept;
    for (const auto& [name, bitmap, trimmed] : textures)
        kept.push_back(trimmed ? bitmap.visibleBox() : PixelBox{0, 0, bitmap.width, bitmap.height});
    const Layout layout = pack(kept);
    if (layout.height == 0)
        throw std::runtime_error("too many pictures for " + stem.string());

    Bitmap sheet(layout.width, layout.height);
    pugi::xml_document description;
    pugi::xml_node atlas = description.append_child("atlas");
    for (std::size_t i = 0; i < textures.size(); ++i) {
        copyExtruded(textures[i].bitmap, kept[i], sheet, layout.places[i]);
        describe(atlas.append_child("texture"), textures[i], kept[i], layout.places[i]);
    }

    writePng(sheet, stem.string() + ".png");
    const std::string descriptionFile = stem.string() + ".xml";
    if (!description.save_file(descriptionFile.c_str(), "  "))
        throw std::runtime_error("cannot write " + descriptionFile);
}

}  // namespace zorvanek::art
