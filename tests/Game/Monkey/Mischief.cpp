/*
 * Plays one random act after another on the running game, drawn by weight in whim(). Gestures
 * reach the stage as touches, wheel turns or keys, while the other acts change the application's
 * activity, the delay of answers or the world behind the server. Time passes through frames(), so
 * the Watch looks on in between, except in minimise(). A resting finger (_held) and a slow network
 * (_lag) outlast the act that began them and go on through later whims.
 */
#include "Game/Monkey/Monkey.h"

#include "Game/BackendConnect/EntityManager.h"
#include "Game/Monkey/HostileNames.h"
#include "Game/Utils/MainStatics.h"

#include <fmt/core.h>

namespace zorvanek::test {
namespace {

constexpr int FIRST_FINGER = 0;
constexpr int SECOND_FINGER = 1;
// Apart from the numbers that taps, drags and pinches use, so this finger can stay down while they
// go on.
constexpr int RESTING_FINGER = 2;
/// Online screens poll and refresh a little sooner than this.
constexpr int LONG_WAIT_IN_FRAMES = 640;

constexpr std::array KEYS{Key::Backspace, Key::Delete, Key::Left,  Key::Right,
                          Key::Home,      Key::End,    Key::Enter, Key::SelectAll};

}  // namespace

void Monkey::romp(int whims)
{
    for (int each = 0; each < whims; ++each) {
        whim();
        // Three times in four the next whim follows within two frames, so it often lands while the
        // last one is still taking effect.
        frames(_chance.oneIn(4) ? _chance.below(25) : _chance.below(3));
    }
}

void Monkey::whim()
{
    struct Whim {
        int weight;
        std::function<void()> action;
    };
    // Looked up anew for each whim, because the last one may have opened or closed a screen.
    const bool online = isOpen("OnlinePlay") || isOpen("OnlineGameManager");
    const std::vector<Whim> whims{
        {30, [this] { tap(anyControl()); }},
        {6, [this] { tap(anywhere()); }},
        {14,
         [this] {
             const Target first = anyControl();
             tapTogether(first, _chance.oneIn(3) ? first : anyControl());
         }},
        {6, [this] { hold(); }},
        {10, [this] { drag(); }},
        {4, [this] { pinch(); }},
        {3, [this] { turnWheel(); }},
        {stage().focus() ? 60 : 1, [this] { type(); }},
        {isOpen("MatchView") ? 40 : 0, [this] { playMove(); }},
        {1, [this] { minimise(); }},
        {online ? 3 : 1, [this] { idle(); }},
        {online ? 5 : 1, [this] { slowDownNetwork(); }},
        {online ? 8 : 1, [this] { stirOutside(); }},
    };
    int total = 0;
    for (const Whim& each : whims)
        total += each.weight;
    // The roll is used up weight by weight, and the whim that takes it below zero is chosen. With
    // a roll of 40, the first two leave 10 and then 4, and the 14 of the double tap ends it. The
    // roll must be less than the total, or find_if would return the end. A weight of 0 can never
    // be the one that goes below zero.
    int roll = _chance.below(total);
    std::ranges::find_if(whims, [&](const Whim& each) { return (roll -= each.weight) < 0; })->action();
}

// Hands

Monkey::Target Monkey::anywhere()
{
    // A window's margins report touches beyond the stage.
    const Point point = _chance.within(Rect::centeredOn(stage().size() / 2, stage().size() * 1.05));
    return {fmt::format("{:.0f},{:.0f}", point.x, point.y), point};
}

Monkey::Target Monkey::anyControl()
{
    // With nothing to reach, as may happen during a change of screens, a bare point stands in, so
    // callers need no case for it.
    const std::optional<Target> control = chooseTarget();
    return control ? *control : anywhere();
}

void Monkey::tapTogether(const Target& first, const Target& second)
{
    note(fmt::format("tap {} and {}", first.name, second.name));
    stage().touch(FIRST_FINGER, TouchPhase::Began, first.point);
    stage().touch(SECOND_FINGER, TouchPhase::Began, second.point);
    // May be no frame at all, so that both touches begin within the same one. The first finger
    // always lifts before the second.
    frames(_chance.below(2));
    stage().touch(FIRST_FINGER, TouchPhase::Ended, first.point);
    frames(_chance.oneIn(2) ? 0 : _chance.below(25));
    stage().touch(SECOND_FINGER, TouchPhase::Ended, second.point);
    frames(1);
}

void Monkey::hold()
{
    // Works as a switch: one call puts the finger down, the next lifts it. The point is kept
    // because the end of the touch has to be reported where it began.
    if (_held)
        return letGo();
    const Target target = anyControl();
    note("hold " + target.name);
    _held = target.point;
    stage().touch(RESTING_FINGER, TouchPhase::Began, target.point);
}

void Monkey::letGo()
{
    // Clears _held as it reads it, so a second call does nothing. goHome() relies on that and
    // calls this whether or not a finger rests.
    if (const std::optional<Point> held = std::exchange(_held, {})) {
        note("let go");
        stage().touch(RESTING_FINGER, TouchPhase::Ended, *held);
        frames(1);
    }
}

void Monkey::drag()
{
    const Target from = _chance.oneIn(3) ? anywhere() : anyControl();
    const Target to = anywhere();
    note(fmt::format("drag {} to {}", from.name, to.name));
    stage().touch(FIRST_FINGER, TouchPhase::Began, from.point);
    for (int step = 1, steps = 1 + _chance.below(8); step <= steps; ++step) {
        frames(1);
        // Multiplies before it divides, so the fraction is not lost to whole numbers: with 4
        // steps, the first goes a quarter of the way and the last ends exactly on the target.
        stage().touch(FIRST_FINGER, TouchPhase::Moved, from.point + (to.point - from.point) * step / steps);
    }
    stage().touch(FIRST_FINGER, TouchPhase::Ended, to.point);
}

void Monkey::pinch()
{
    const Point middle = _chance.within(Rect::centeredOn(stage().size() / 2, stage().size() / 2));
    const Point reach = _chance.within(Rect::centeredOn({}, stage().size() / 3));
    const bool apart = _chance.oneIn(2);
    note(apart ? "spread two fingers" : "pinch");
    constexpr int STEPS = 4;
    for (int step = 0; step <= STEPS; ++step) {
        const TouchPhase phase = step == 0      ? TouchPhase::Began
                                 : step < STEPS ? TouchPhase::Moved
                                                : TouchPhase::Ended;
        // The fingers lie on opposite sides of the middle. Spreading takes them from 0 to 4
        // quarters of the reach, pinching from 4 down to 0. Both begin at step 0 and end at step
        // 4.
        const Point offset = reach * (apart ? step : STEPS - step) / STEPS;
        stage().touch(FIRST_FINGER, phase, middle - offset);
        stage().touch(SECOND_FINGER, phase, middle + offset);
        frames(1);
    }
}

void Monkey::turnWheel()
{
    const Target target = _chance.oneIn(2) ? anywhere() : anyControl();
    note("turn the wheel over " + target.name);
    // One turn in eight is a million times as strong, to try scrolling far beyond any list.
    stage().wheel(target.point, _chance.within(Rect::centeredOn({}, {8, 8})) * (_chance.oneIn(8) ? 1e6 : 1));
}

void Monkey::type()
{
    note("type");
    if (_chance.oneIn(2))
        stage().pressKey(Key::SelectAll);
    stage().enterText(hostileName(_chance));
    for (int keys = _chance.below(4); keys > 0; --keys)
        stage().pressKey(_chance.among(KEYS));
    // Checked at once, because the text just entered could be gone again before the next regular
    // check of the drawing.
    _watch.checkDrawing();
}

// Circumstances

void Monkey::minimise()
{
    note("minimise");
    // The frames below go straight to the driver, past the countdown in frame(), so the lag ends
    // here. Nor do they count in _framesRun or set off its checks.
    _lag = 0;
    // The end of this touch is lost.
    if (_chance.oneIn(2))
        stage().touch(FIRST_FINGER, TouchPhase::Began, anyControl().point);
    _game->game().setActive(false);
    _game->frames(_chance.below(LONG_WAIT_IN_FRAMES));
    _game->game().setActive(true);
}

void Monkey::idle()
{
    // Either the full 640 frames, one time in three, or fewer than 80.
    const int count = _chance.oneIn(3) ? LONG_WAIT_IN_FRAMES : _chance.below(LONG_WAIT_IN_FRAMES / 8);
    note(fmt::format("wait {} frames", count));
    frames(count);
}

void Monkey::slowDownNetwork()
{
    // Replaces what is left of an earlier lag instead of adding to it. The countdown happens in
    // frame().
    _lag = _chance.oneIn(6) ? LONG_WAIT_IN_FRAMES : _chance.below(LONG_WAIT_IN_FRAMES / 8);
    note(fmt::format("no answers for {} frames", _lag));
}

void Monkey::stirOutside()
{
    // May be null, so the second branch takes that case before the later ones use it. With the
    // server up and a current game, the chances are 1/5 for the server to go, 2/5 for an answer,
    // 1/5 for seeking, 1/10 for an invitation and 1/20 each for the last two. Without a current
    // game, the invitation takes the share of those two as well.
    const EntityManager* online = MainStatics::entityManager;
    if (!_outside.serverUp() || _chance.oneIn(5)) {
        note(_outside.serverUp() ? "the server goes" : "the server comes back");
        _outside.setServerUp(!_outside.serverUp());
    } else if (!online || _chance.oneIn(2)) {
        note("the opponent answers");
        _outside.answer();
    } else if (_chance.oneIn(2)) {
        note("the opponent seeks a game");
        _outside.seekGame(_chance.oneIn(2));
    } else if (_chance.oneIn(2) || online->currentGame().id.empty()) {
        note("the opponent invites");
        _outside.invite(online->identity().id);
    } else if (_chance.oneIn(2)) {
        note("the opponent surrenders");
        _outside.surrender(online->currentGame().id);
    } else {
        note("the game goes on elsewhere");
        _outside.playOn(online->currentGame().id, _chance.below(3));
    }
}

}  // namespace zorvanek::test
