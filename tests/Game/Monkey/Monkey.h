#pragma once

#include "Game/Monkey/Outside.h"
#include "Game/Monkey/Watch.h"
#include "drive/Driver.h"

#include <deque>
#include <map>

namespace zorvanek::test {

/// An errand cannot go on, because the game is not where it was expected to be. That is no fault.
struct Sidetracked {};

/// A seeded player without a plan, under a Watch. Monkey.cpp holds its steps, Mischief.cpp its whims.
class Monkey {
public:
    /// `device` is completed with a data folder, the server and the seed.
    Monkey(drive::Options device, unsigned seed);

    drive::Driver& game() { return *_game; }
    Outside& outside() { return _outside; }
    Chance& chance() { return _chance; }
    const Watch& watch() const { return _watch; }
    long framesRun() const { return _framesRun; }

    /// Writes a line of the diary, whose end is in the report.
    void note(std::string line);
    /// The open screens and the latest steps.
    std::string report();

    // Steps with a purpose. Those that wait throw Sidetracked in the end.

    /// Ends the application and prepares another on the same save.
    void restart();
    /// Likewise, with an empty save and another identity.
    void becomeSomebodyElse();
    void frames(int count);
    void waitFor(const std::string& type, int limit = PATIENCE_IN_FRAMES);
    /// Taps these texts or pictures, one after the other.
    void tap(std::initializer_list<std::string_view> names);
    /// Taps something inside a node of this class.
    void tapInside(const std::string& type);
    /// Taps out a legal move, if a match is open.
    void playMove();
    bool isOpen(const std::string& type);
    /// Finds its way to the bare main menu by touches alone, or throws std::runtime_error.
    void goHome();

    // Mischief

    /// While it is set, the steps above are mixed with whims.
    void setDistracted(bool distracted) { _distracted = distracted; }
    void romp(int whims);

private:
    static constexpr int PATIENCE_IN_FRAMES = 150;

    struct Target {
        std::string name;
        Point point;
    };
    using Filter = std::function<bool(const drive::Sighting&)>;

    Stage& stage() { return _game->game().stage(); }
    void quit();
    void launch();
    void frame();
    bool atHome();

    /// Something that a touch would reach. The less it has been tried on its screen, the likelier it is.
    std::optional<Target> chooseTarget(const Filter& wanted = {});
    void tapWhenThere(const Filter& wanted);
    void tap(const Target& target);

    void whim();
    Target anywhere();
    Target anyControl();
    void tapTogether(const Target& first, const Target& second);
    void hold();
    void drag();
    void pinch();
    void turnWheel();
    void type();
    void minimise();
    void idle();
    void slowDownNetwork();
    void stirOutside();
    void letGo();

    Chance _chance;
    Outside _outside{_chance};
    TempDir _folder;
    drive::Options _device;
    std::unique_ptr<drive::Driver> _game;
    Watch _watch;

    int _players = 0;
    long _framesRun = 0;
    std::deque<std::string> _diary;
    std::map<std::string, int> _timesTried;
    bool _distracted = false;
    /// For so many frames, no answer of the server arrives.
    int _lag = 0;
    /// Where a finger rests while the others go on.
    std::optional<Point> _held;
};

}  // namespace zorvanek::test
