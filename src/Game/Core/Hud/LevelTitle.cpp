/*
 * Runs the banner in stages: `enter` works frame by frame until the band is centred and has its
 * full height, `showTitle` adds the text and two rules, and after a pause `leave` fades everything
 * frame by frame.
 */
#include "Game/Core/Hud/LevelTitle.h"

#include "Engine/Display/Quad.h"
#include "Engine/Text/TextField.h"

#include <algorithm>

namespace zorvanek {
namespace {

/// Nominal pixels a frame.
constexpr double MOVE_SPEED = 10;
constexpr double SHOWN_ALPHA = 0.75;
constexpr Seconds TITLE_FADE_TIME{1};
constexpr Seconds TITLE_TIME{2};
constexpr Color RULE_COLOR = 0x8C96E8;

}  // namespace

LevelTitle::LevelTitle(std::string title, Action removed)
    : _title(std::move(title)), _removed(std::move(removed)), _band(add<Quad>(tenths(10, 0.2), BLACK))
{
    add<Box>(stageSize());
    _band.centerAt(tenths(2, 5));
    setAlpha(0);
    _entering = onFrame([this] { enter(); });
}

void LevelTitle::enter()
{
    if (alpha() < SHOWN_ALPHA)
        setAlpha(alpha() + FADE_SPEED);

    const double step = scaled(MOVE_SPEED);
    const double fullHeight = tenths(0, 2).y;
    if (_band.x() < stageCenter.x) {
        _band.setX(std::min(_band.x() + step, stageCenter.x));
    } else if (_band.boxSize().y < fullHeight) {
        _band.setHeight(std::min(_band.boxSize().y + step, fullHeight));
        // Centred again after each change of height, so that the band grows evenly up and down.
        _band.centerAt(stageCenter);
    } else {
        // Without this the next frame would add the title again.
        _entering.cancel();
        showTitle();
    }
}

void LevelTitle::showTitle()
{
    TextField& text = addText(stageCenter, _band.boxSize(), _title, dekar(50).with(Overflow::OneLine));
    text.setAlpha(0);
    text.tween(TITLE_FADE_TIME, {.alpha = 1});
    // Two rules open from the middle, and set the black band off from the dark board.
    for (const double y : {_band.bounds().y, _band.bounds().bottom()}) {
        Quad& rule = add<Quad>(Point(stageSize().x, scaled(2)), RULE_COLOR);
        rule.centerAt({stageCenter.x, y});
        rule.setScale(0);
        rule.tween(TITLE_FADE_TIME, {.scale = 1, .ease = Ease::Out});
    }
    // The pause starts together with the text's fade, so the title stands at full strength for
    // about 1 of the 2 seconds.
    after(TITLE_TIME, [this] { onFrame([this] { leave(); }); });
}

void LevelTitle::leave()
{
    setAlpha(alpha() - FADE_SPEED);
    if (alpha() > 0)
        return;
    dispose();
    _removed();
}

}  // namespace zorvanek
