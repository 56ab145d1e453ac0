#pragma once

#include "Support/TempDir.h"
#include "drive/Driver.h"

#include <gmock/gmock.h>

namespace zorvanek::test {

/// A test of the real application, with a data folder of its own that outlives restarts.
class GameTest : public testing::Test {
protected:
    static constexpr const char* PHONE = "800x480";
    static constexpr const char* TABLET = "1280x720";
    static constexpr const char* HD = "1920x1080";

    /// Ends the running game, if there is one, and prepares another. It starts with its first frame, so
    /// the save can still be set.
    drive::Driver& launch(drive::Options options = {});

    /// Runs the launched game until its main menu takes taps. A save without a nickname is given one.
    drive::Driver& reachMenu();
    drive::Driver& launchToMenu(drive::Options options = {});

    drive::Driver& game() { return *_game; }

private:
    TempDir _folder;
    std::unique_ptr<drive::Driver> _game;
};

}  // namespace zorvanek::test
