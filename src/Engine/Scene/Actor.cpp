/*
 * Turns waits, animations and touch or wheel listeners into callbacks owned by this actor. Timed
 * ones go to the current stage's scheduler, so a stage must exist, and listeners go to the target
 * node's signals. Both check the actor's lifetime before each call.
 */
#include "Engine/Scene/Actor.h"

#include "Engine/Scene/Stage.h"

#include <cmath>

namespace zorvanek {
namespace {

// At least 1, so that the division in animate is valid even for a duration of 0. With 30 frames a
// second, 0.5 gives 15 and 0.51 gives 16.
int framesIn(Seconds duration)
{
    // The margin keeps a whole number of frames from being rounded up by the error in 1/30.
    constexpr double MARGIN = 1e-6;
    return std::max(1, static_cast<int>(std::ceil(duration / FRAME_TIME - MARGIN)));
}

}  // namespace

Handle Actor::after(Seconds delay, Action action)
{
    return animate(delay, {}, std::move(action));
}

Handle Actor::animate(Seconds duration, std::function<void(double)> step, Action done)
{
    return Stage::current().scheduler().add(*this,
                                            [frame = 0, frames = framesIn(duration), life = lifetime(),
                                             step = std::move(step), done = std::move(done)]() mutable {
                                                // Counting before the call makes the shares run from
                                                // 1/frames to exactly 1; with 4 frames they are
                                                // 0.25, 0.5, 0.75 and 1.
                                                ++frame;
                                                if (step)
                                                    step(static_cast<double>(frame) / frames);
                                                // The step may have ended the owner's life, and then
                                                // the final action must not run.
                                                if (frame == frames && done && life.alive())
                                                    done();
                                                return frame < frames;
                                            });
}

Handle Actor::everyFrame(Action action)
{
    return Stage::current().scheduler().add(*this, [action = std::move(action)] {
        action();
        return true;
    });
}

Handle Actor::onTouch(Node& target, std::function<void(const Touch&)> listener)
{
    // The listener belongs to this actor, not to the target, so it stops when either of them is
    // disposed.
    return target._touched.connect(*this, std::move(listener));
}

Handle Actor::onPress(Node& target, Action action)
{
    return onTouch(target, [action = std::move(action)](const Touch& touch) {
        if (touch.phase == TouchPhase::Began)
            action();
    });
}

Handle Actor::onTap(Node& target, Action action)
{
    return onTouch(target, [action = std::move(action)](const Touch& touch) {
        if (touch.endsTap())
            action();
    });
}

Handle Actor::onWheel(Node& target, std::function<void(Wheel&)> listener)
{
    return target._wheeled.connect(*this, std::move(listener));
}

}  // namespace zorvanek
