#pragma once

#include "Engine/Graphics/DrawList.h"
#include "Support/TempDir.h"
#include "drive/Driver.h"

#include <benchmark/benchmark.h>

namespace zorvanek::bench {

/// The real application with an empty save, and the two ways in which its frames are measured.
class RunningGame : private test::TempDir, public drive::Driver {
public:
    explicit RunningGame(drive::Options options = {}) : Driver(inFolder(std::move(options), path())) {}

    /// As a player who has been here before.
    void reachMenu()
    {
        save().set("sOnlineNickname", "Bench");
        save().set("hasPlayedZorvanekBefore", true);
        wait("Title_Symbol");
        waitUntilGone("Welcome Back");
    }

    /// A frame's work before rasterising: the step and the draw list.
    void frameBeforeRasterising()
    {
        frames(1);
        game().stage().draw(_drawList);
    }

    /// The same and the rasterising. Reading the picture back makes sure that it has been finished, and
    /// adds a little that a window does not pay.
    void wholeFrame()
    {
        frames(1);
        benchmark::DoNotOptimize(screenshot());
    }

    void measureFrames(benchmark::State& state)
    {
        for ([[maybe_unused]] auto iteration : state)
            frameBeforeRasterising();
        state.counters["draw_calls"] = static_cast<double>(_drawList.batches().size());
    }

    void measureWholeFrames(benchmark::State& state)
    {
        wholeFrame();  // uploads the textures and compiles the shaders
        for ([[maybe_unused]] auto iteration : state)
            wholeFrame();
    }

private:
    static drive::Options inFolder(drive::Options options, std::string folder)
    {
        options.dataDir = std::move(folder);
        return options;
    }

    DrawList _drawList;
};

}  // namespace zorvanek::bench
