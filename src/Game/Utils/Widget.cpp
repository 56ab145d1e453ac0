/*
 * Makes the common parts of a screen. Each method adds a child to this node, centres it and
 * returns a reference to it, so that the caller can go on adjusting it.
 */
#include "Game/Utils/Widget.h"

#include "Engine/Scene/Stage.h"

namespace zorvanek {
namespace {

template <class T>
T& centered(T& node, Point center)
{
    node.centerAt(center);
    return node;
}

}  // namespace

Quad& Widget::addBackdrop(Point center, double alpha)
{
    Stage::current().interruptTouches();
    return centered(add<Quad>(stageSize(), BLACK, alpha), center);
}

NineSlice& Widget::addPanel(Point center, Point size, double alpha, Color tint)
{
    return centered(add<NineSlice>(texture("scale9_White"), size, tint, alpha), center);
}

NineSlice& Widget::addWindowPanel(Point center, Point size)
{
    // PANEL_COLOR at half alpha over the backdrop, worked out as one solid colour. Over a
    // background of 0x000033, blue is the mean of 69 and 51 * 0.25, about 41 or 0x29.
    constexpr Color HALF_PANEL_COLOR_OVER_BACKDROP = 0x111229;
    return addPanel(center, size, 1, HALF_PANEL_COLOR_OVER_BACKDROP);
}

TextField& Widget::addText(Point center, Point size, std::string text, const TextStyle& style)
{
    return centered(add<TextField>(size, std::move(text), style), center);
}

Image& Widget::addImage(Point center, std::string_view textureName)
{
    return centered(add<Image>(texture(textureName)), center);
}

}  // namespace zorvanek
