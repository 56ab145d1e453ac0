/*
 * Shows a percentage and a random tip while the queued assets load. Each progress report from the
 * asset manager rewrites the percentage, and the report of a full ratio starts the short wait
 * before the screen goes.
 */
#include "Game/UI/StartUp/LoadingScreen.h"

#include "Engine/Assets/AssetManager.h"
#include "Engine/Random.h"

#include <array>
#include <cmath>

namespace zorvanek {
namespace {

constexpr std::array TIPS{
    "Did You know that you can alter the animations speeds? Check it out in the options menu.",
    "Would you rather play without any animations? You’re in luck, check out the options menu to turn them "
    "off.",
    "Do you like the Infection mode? Play it with your friends in the Adv. Options menu on the summary "
    "screen.",
    "Ever want to build your own levels? There’s an editor for that. Select it off the main menu to start "
    "making your own right now.",
    "Are you hard core? Want to play without the Undo Button? If so, you can turn it off in the in-game "
    "options menu.",
    "Ever say to yourself, “If only I hadn’t made that move…” Well, at the end of any game you can not only "
    "watch the replay, but change it!",
    "Did you know: You can practice against the AI outside the campaign? Tap on multiplayer & select Local "
    "to start a skirmish match.",
};

/// Long enough for "100%" to be seen.
constexpr Seconds LINGER = 0.15s;

}  // namespace

LoadingScreen::LoadingScreen(Action done)
{
    auto& loader = place<Loader>(stageCenter, "0%", 38);
    // The bound is the last index, 6 for these seven tips; at() would throw beyond it.
    addText(tenths(5, 8), tenths(6, 2), TIPS.at(gameRandom().roundedUpTo(TIPS.size() - 1)), questrial(24));

    assets->loadQueue(*this, [this, &loader, done = std::move(done)](double ratio) {
        loader.updateText(std::to_string(std::lround(ratio * 100)) + "%");
        // The exit hangs on the ratio, not on the text: 0.996 already rounds to "100%" while
        // something is still loading.
        if (ratio == 1)
            after(LINGER, [this, done] {
                dispose();
                done();
            });
    });
}

}  // namespace zorvanek
