/*
 * Fills the shared data of a texture handle: sizes in stage units, by dividing pixels by the
 * scale, and the sampled part as fractions of its page.
 */
#include "Engine/Graphics/Texture.h"

#include "Engine/Graphics/TexturePage.h"

namespace zorvanek {

Texture::Texture(Bitmap bitmap, double scale, std::string name)
{
    // Leaves the handle equal to the default one.
    if (bitmap.empty())
        return;
    auto page = std::make_shared<TexturePage>(std::move(bitmap));
    const Point size = page->size();
    *this = Texture(std::move(page), {.region = {Point(), size}, .frame = size}, scale, std::move(name));
}

Texture::Texture(std::shared_ptr<TexturePage> page, const Placement& placement, double scale,
                 std::string name)
{
    const Rect& region = placement.region;
    // Read before the page is moved away below. On a page 256 wide, a region starting at 64 gets a
    // uv.x of 0.25.
    const Point pageSize = page->size();
    _data = std::make_shared<Data>(Data{
        .page = std::move(page),
        .size = placement.frame / scale,
        .area = {placement.offset / scale, region.size() / scale},
        .uv = {region.x / pageSize.x, region.y / pageSize.y, region.width / pageSize.x,
               region.height / pageSize.y},
        .name = std::move(name),
    });
}

}  // namespace zorvanek
