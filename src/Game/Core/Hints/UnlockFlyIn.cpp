/*
 * Fades a large picture in over a dimmed stage, then shrinks it towards a target point and reports
 * its landing through a callback.
 */
#include "Game/Core/Hints/UnlockFlyIn.h"

namespace zorvanek {
namespace {

constexpr double DIM_ALPHA = 0.65;
constexpr double LANDED_SCALE = 0.3;
constexpr Seconds APPEAR_TIME{1};
constexpr Seconds SHOW_TIME{2};
constexpr Seconds TUTORIAL_UNLOCK_MOVE_TIME{2};

}  // namespace

UnlockFlyIn::UnlockFlyIn(std::string_view bigPicture, Point target, Action landed)
{
    Quad& backdrop = addBackdrop(stageCenter, DIM_ALPHA);
    Image& picture = addImage(tenths(5, 4.5), bigPicture);
    picture.setAlpha(0);
    picture.tween(APPEAR_TIME, {.alpha = 1});

    // The delay starts together with the fade, so the picture stands fully visible for one second,
    // and landed is called about four seconds after construction: 2 of waiting and 2 of flight.
    after(SHOW_TIME, [this, &backdrop, &picture, target, landed = std::move(landed)] {
        backdrop.tween(TUTORIAL_UNLOCK_MOVE_TIME, {.alpha = 0});
        picture.tween(TUTORIAL_UNLOCK_MOVE_TIME,
                      {.x = target.x, .y = target.y, .scale = LANDED_SCALE, .ease = Ease::InOut},
                      [this, landed] {
                          dispose();
                          landed();
                      });
    });
}

}  // namespace zorvanek
