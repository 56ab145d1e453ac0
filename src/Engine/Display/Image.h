#pragma once

#include "Engine/Graphics/Texture.h"
#include "Engine/Scene/Node.h"

namespace zorvanek {

/// A texture at its own size, with its top left corner at the origin.
class Image : public Node {
public:
    explicit Image(Texture texture = {}) : _texture(std::move(texture)) {}

    const Texture& texture() const { return _texture; }
    void setTexture(Texture texture) { _texture = std::move(texture); }

protected:
    std::optional<Rect> contentRect() const override { return Rect(Point(), _texture.size()); }
    void drawContent(DrawList& list, const DrawState& state) const override;

private:
    Texture _texture;
};

}  // namespace zorvanek
