/*
 * Plays one fixed run of taps, pinches and a pan, in which each step starts from the state that
 * the last one left. The board must be zoomed out and its `ZoomWindow` present at the start. After
 * a press, a pinch or a pan, further presses change nothing until `rest` has let the grace run
 * out.
 */
#pragma once

#include "Game/Utils/ZoomWindow.h"
#include "drive/Driver.h"

#include <gtest/gtest.h>

namespace zorvanek::test {

/// Presses, pinches and pans a phone's board around `middle` in quick succession, and checks after each
/// step that the "Zoom" button's icon says what the board does.
inline void expectZoomIconFollowsTheBoard(drive::Driver& game, Point middle)
{
    const ZoomWindow& window = *game.find<ZoomWindow>();
    const auto expectIconTrue = [&](bool zoomed, std::string_view step) {
        EXPECT_EQ(window.isZoomed(), zoomed) << step;
        EXPECT_EQ(game.shows("ZoomOut_off"), zoomed) << step;
        EXPECT_EQ(game.shows("ZoomIn_Off"), !zoomed) << step;
    };
    // Only the second finger moves, so `pinch(30, 60)` widens the gap from 60 to 90 and `pinch(60,
    // 30)` closes it from 120 to 90.
    const auto pinch = [&](double from, double to) {
        game.touch(1, TouchPhase::Began, middle - Point(from, 0));
        game.touch(2, TouchPhase::Began, middle + Point(from, 0));
        game.touch(2, TouchPhase::Moved, middle + Point(to, 0));
        game.touch(1, TouchPhase::Ended, middle - Point(from, 0));
        game.touch(2, TouchPhase::Ended, middle + Point(to, 0));
        game.frames(1);
    };
    const auto rest = [&] { game.frames(ZoomWindow::ZOOM_PAN_DELAY_TIME); };

    game.tap("Zoom");
    game.tap("Zoom");
    expectIconTrue(true, "a second press within the grace");
    rest();
    game.tap("Zoom");
    expectIconTrue(false, "a press after the grace");
    rest();
    pinch(30, 60);
    expectIconTrue(true, "a spreading pinch");
    game.tap("Zoom");
    expectIconTrue(true, "a press just after the pinch");
    rest();
    game.drag(middle, middle + Point(40, 20));
    game.tap("Zoom");
    expectIconTrue(true, "a press just after a pan");
    rest();
    pinch(60, 30);
    expectIconTrue(false, "a closing pinch");
    // Were the first press to count, the second would fall into its grace and leave the board
    // zoomed.
    game.tap("Zoom");
    game.tap("Zoom");
    expectIconTrue(false, "two presses just after the pinch");
}

}  // namespace zorvanek::test
