/*
 * Draws one square from layers under a single node: the grid, the still picture above it, and
 * clips that come and go. reset() sets the square and brings all but a ripple to rest; the
 * animating methods leave _square as it is and report their end through a callback, after which
 * the owner is expected to call reset().
 */
#include "Game/Core/Board/Cell.h"

#include "Engine/Display/Clip.h"
#include "Game/Utils/KX_Selector.h"

namespace zorvanek {
namespace {

constexpr Seconds GRID_FADE_TIME{0.5};

}  // namespace

Cell::Cell(double reach)
    : _reach(reach), _pictures(add()), _grid(_pictures.add<Image>()), _still(_pictures.add<Image>())
{
    // Clips reach over the neighbours and must not take their taps.
    _pictures.setTouchable(false);
    _grid.setAlpha(0);
}

void Cell::reset(Square square, bool capturePoint, Fade fade)
{
    _square = square;
    _display.dispose();
    _bridge.dispose();
    // An unfinished grow or shrink would otherwise go on changing the scale and alpha that are set
    // below.
    _stillTween.cancel();
    removeWhiteFlash();

    const bool empty = square.state == CellState::Empty;
    const bool occupied = !empty && square.state != CellState::Void;
    _still.setVisible(occupied);
    if (occupied) {
        _still.setTexture(texture(stillPicture(square)));
        // Undoes what the tweens leave behind: after shrink() both scale and alpha are 0.
        _still.setScale(1);
        _still.setAlpha(1);
        _still.centerAt();
    }
    if (empty)
        addGrid(capturePoint, fade);
    else
        fadeGrid(0, fade);
}

void Cell::playClip(const CellClip& clip, double framerate, Action done)
{
    _display.dispose();
    _bridge.dispose();
    _still.setVisible(false);
    fadeGrid(0, Fade::Yes);
    Clip& display = addClip(clip, framerate);
    display.play(std::move(done));
    _display = display;
}

void Cell::addBridge(const CellClip& clip, double framerate, Action done)
{
    Clip& bridge = addClip(clip, framerate);
    bridge.play(std::move(done));
    _bridge = bridge;
}

void Cell::addRipple(double framerate, double scale)
{
    // No member keeps the ripple, so it plays on through a reset and removes itself at its end.
    Clip& ripple = addClip({"Ripple_"}, framerate);
    ripple.setScale(scale);
    ripple.play([&ripple] { ripple.dispose(); });
}

void Cell::grow(Seconds duration, Action done)
{
    // Does not make the picture visible, so a reset to an occupied square has to come first.
    _still.setScale(0);
    _still.setAlpha(0);
    _stillTween = _still.tween(duration, {.scale = 1, .alpha = 1, .ease = Ease::Out}, std::move(done));
}

void Cell::shrink(Seconds duration, Action done)
{
    // Brings up the plain grid; a capture marking appears with the reset that follows.
    addGrid(false, Fade::Yes);
    _stillTween = _still.tween(duration, {.scale = 0, .alpha = 0, .ease = Ease::InOut}, std::move(done));
}

void Cell::createWhiteFlash()
{
    // A second call while a highlight lasts changes nothing.
    if (!_whiteFlash)
        _whiteFlash = _pictures.add<KX_Selector>(
            texture(_square.state == CellState::Empty ? "Grid_White" : "White_Circle"), Pulse{0.8, 1s});
}

Clip& Cell::addClip(const CellClip& clip, double framerate)
{
    Clip& added = _pictures.add<Clip>(textures(clip.prefix), framerate);
    added.centerAt();
    added.setRotation(clip.rotation);
    return added;
}

void Cell::addGrid(bool capturePoint, Fade fade)
{
    _grid.setTexture(texture(capturePoint ? "Capture_Zone" : "Grid"));
    _grid.centerAt();
    fadeGrid(1, fade);
}

void Cell::fadeGrid(double alpha, Fade fade)
{
    // Ends the earlier fade, so that two tweens never pull the grid's alpha in different
    // directions.
    _gridFade.cancel();
    if (fade == Fade::No)
        _grid.setAlpha(alpha);
    else if (_grid.alpha() != alpha)
        _gridFade = _grid.tween(GRID_FADE_TIME, {.alpha = alpha});
}

}  // namespace zorvanek
