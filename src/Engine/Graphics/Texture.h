#pragma once

#include "Engine/Geometry.h"

#include <memory>
#include <string>

namespace zorvanek {

class Bitmap;
class TexturePage;

/// A picture ready for drawing: a shared handle, cheap to copy. The default one shows nothing.
class Texture {
public:
    /// Where a picture lies on its page, in pixels.
    struct Placement {
        Rect region;   ///< the pixels that were kept
        Point offset;  ///< of those pixels within the untrimmed frame
        Point frame;   ///< the untrimmed size
    };

    Texture() = default;
    /// A whole bitmap, of which `scale` pixels make one stage unit.
    explicit Texture(Bitmap bitmap, double scale = 1, std::string name = {});
    Texture(std::shared_ptr<TexturePage> page, const Placement& placement, double scale, std::string name);

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const Texture&) const = default;

    /// Untrimmed, in stage units.
    Point size() const { return _data ? _data->size : Point(); }
    double width() const { return size().x; }
    double height() const { return size().y; }
    std::string_view name() const { return _data ? std::string_view(_data->name) : std::string_view(); }

    // For drawing; the texture must not be the default one.
    TexturePage& page() const { return *_data->page; }
    /// The part of size() that has pixels.
    const Rect& area() const { return _data->area; }
    /// The same part as fractions of the page.
    const Rect& uv() const { return _data->uv; }

private:
    struct Data {
        std::shared_ptr<TexturePage> page;
        Point size;
        Rect area;
        Rect uv;
        std::string name;
    };

    std::shared_ptr<const Data> _data;
};

}  // namespace zorvanek
