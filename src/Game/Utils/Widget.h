#pragma once

#include "Engine/Display/Image.h"
#include "Engine/Display/NineSlice.h"
#include "Engine/Display/Quad.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Text/TextField.h"
#include "Game/Utils/MainStatics.h"
#include "Game/Utils/StageMetrics.h"

namespace zorvanek {

/// A node of the game's interface: it has the stage metrics and Main's statics at hand, and lays out the
/// few things that every screen is made of. Each is placed by its centre, in this node's space.
class Widget : public Node, public StageMetrics, public MainStatics {
public:
    static constexpr Color PANEL_COLOR = 0x222245;
    static constexpr double PANEL_ALPHA = 0.5;
    static constexpr double BACKDROP_ALPHA = 0.75;

    /// Darkens the whole stage and keeps touches from what is behind. `center` is where the middle of the
    /// stage lies in this node's space.
    Quad& addBackdrop(Point center, double alpha = BACKDROP_ALPHA);
    NineSlice& addPanel(Point center, Point size, double alpha = PANEL_ALPHA, Color tint = PANEL_COLOR);
    /// A panel that hides what is behind it, so that no lettering shows through a window's own.
    NineSlice& addWindowPanel(Point center, Point size);
    TextField& addText(Point center, Point size, std::string text, const TextStyle& style);
    Image& addImage(Point center, std::string_view textureName);

    /// Makes a child that is laid out around its own origin, as buttons are, and puts it at `position`.
    template <class T, class... Arguments>
    T& place(Point position, Arguments&&... arguments)
    {
        T& child = add<T>(std::forward<Arguments>(arguments)...);
        child.setPosition(position);
        return child;
    }
};

}  // namespace zorvanek
