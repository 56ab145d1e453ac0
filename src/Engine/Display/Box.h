#pragma once

#include "Engine/Scene/Node.h"

namespace zorvanek {

/// A node with a rectangle of its own, from its origin to boxSize(), which resizes instead of scaling.
/// By itself it draws nothing, so it also serves as an invisible area that takes touches.
class Box : public Node {
public:
    explicit Box(Point size) : _size(size) {}

    Point boxSize() const { return _size; }
    void setWidth(double width) override { resize({width, _size.y}); }
    void setHeight(double height) override { resize({_size.x, height}); }

protected:
    std::optional<Rect> contentRect() const override { return Rect(Point(), _size); }
    virtual void resized() {}

private:
    void resize(Point size)
    {
        size = {std::max(0.0, size.x), std::max(0.0, size.y)};
        if (std::exchange(_size, size) != size)
            resized();
    }

    Point _size;
};

}  // namespace zorvanek
