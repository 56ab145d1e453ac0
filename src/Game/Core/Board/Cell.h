#pragma once

#include "Engine/Scene/Ref.h"
#include "Game/Core/Board/CellArt.h"
#include "Game/Utils/Widget.h"

namespace zorvanek {

class Clip;
class Image;

/// The picture of one square, centred on its origin. It knows no rules: its BoardView tells it what to show.
class Cell : public Widget {
public:
    enum class Fade { No, Yes };

    /// `reach` is the side of the square within which the cell takes touches.
    explicit Cell(double reach);

    /// What the cell last came to rest on.
    Square square() const { return _square; }

    /// Comes to rest: ends any clip or tween without its callback, and shows the still picture or, where the
    /// square is empty, the grid or the capture marking.
    void reset(Square square, bool capturePoint, Fade fade);

    /// Plays a clip in place of the still picture, and stays on its last frame.
    void playClip(const CellClip& clip, double framerate, Action done);
    /// Plays a clip over whatever is showing.
    void addBridge(const CellClip& clip, double framerate, Action done);
    void addRipple(double framerate, double scale);
    /// Grows the still picture from nothing.
    void grow(Seconds duration, Action done);
    /// Shrinks it away, and the grid appears beneath it.
    void shrink(Seconds duration, Action done);

    /// A pulsing highlight, which lasts until it is removed or the cell is reset.
    void createWhiteFlash();
    void removeWhiteFlash() { _whiteFlash.dispose(); }

protected:
    std::optional<Rect> contentRect() const override { return Rect::centeredOn({}, {_reach, _reach}); }

private:
    Clip& addClip(const CellClip& clip, double framerate);
    void addGrid(bool capturePoint, Fade fade);
    void fadeGrid(double alpha, Fade fade);

    double _reach;
    Square _square;
    Node& _pictures;
    Image& _grid;
    Image& _still;
    Ref<Node> _display;
    Ref<Node> _bridge;
    Ref<Node> _whiteFlash;
    Handle _gridFade;
    Handle _stillTween;
};

}  // namespace zorvanek
