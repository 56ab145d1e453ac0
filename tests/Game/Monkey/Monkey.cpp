/*
 * Runs the application for the test and finds things in it to touch. launch() and quit() bracket
 * each life of the driver, and the diary, the frame count and the tally of tried controls carry
 * over from one to the next. Steps pass time through frame(), which also calls the Watch at
 * intervals. Touches aim at what chooseTarget() finds in the current sightings, and a step that
 * waits in vain throws Sidetracked. A broken expectation is thrown as std::runtime_error instead,
 * which ends the run.
 */
#include "Game/Monkey/Monkey.h"

#include "Game/Core/MatchView.h"
#include "Game/Editor/MapSlots.h"
#include "Game/Main.h"
#include "Game/UI/SignIn/SignIn.h"
#include "Support/Boards.h"

#include <fmt/core.h>

#include <cmath>

namespace zorvanek::test {
namespace {

constexpr std::size_t DIARY_LINES = 40;
constexpr int FRAMES_BETWEEN_TREE_CHECKS = 8;
// Shares no factor with the 8 above, so both checks fall on the same frame only once in 232.
constexpr int FRAMES_BETWEEN_DRAWINGS = 29;
constexpr int FRAMES_BETWEEN_LOOKS = 6;

// Compared with the whole name of a text or picture, so "OK" and "Ok" both have to be listed.
const std::set<std::string_view> WAYS_OUT{"OK",
                                          "Ok",
                                          "Yes",
                                          "Next",
                                          "Campaign",
                                          "View Stats",
                                          "Leave Game",
                                          "Back to Game List",
                                          "Zorvanek_BTN_X",
                                          "Zorvanek_BTN_Back"};
/// So many that chance alone gets through the practice tutorial, which has no other way out.
constexpr int MOST_TRIES_TO_LEAVE = 3000;

// Searches depth first and returns the first match. Hidden children are skipped with all that is
// below them, and so are children without children of their own, so a leaf below the root is never
// found.
const Node* findType(const Node& node, const std::string& type)
{
    if (typeNameOf(node) == type)
        return &node;
    for (const auto& child : node.children())
        if (child->visible() && !child->children().empty())
            if (const Node* found = findType(*child, type))
                return found;
    return nullptr;
}

/// Names a control by its class and its label, less any digits; empty for what hears no touch.
std::string kindOf(const drive::Sighting& sighting)
{
    // The text or picture seen is often not what listens, so this climbs to the nearest ancestor
    // that does.
    const Node* listener = sighting.node;
    while (listener && !listener->listensToTouch())
        listener = listener->parent();
    if (!listener || !listener->parent())
        return {};
    const std::string& type = typeNameOf(*listener);
    std::string kind = typeNameOf(*listener->parent()) + '/' + type;
    // Without digits, labels such as "Level 1" and "Level 12" fall into one kind, so a long row of
    // them does not crowd out other controls in chooseTarget().
    if (type.starts_with("KX_"))
        std::ranges::copy_if(sighting.name, std::back_inserter(kind),
                             [](char c) { return c < '0' || c > '9'; });
    return kind;
}

/// What a player has made or earned.
std::vector<std::string> keepsakesIn(SaveStore& save)
{
    // Lists everything in a fixed order, with "none" for a missing text, so restart() can compare
    // two lists directly.
    std::vector<std::string> kept;
    for (const char* key : {"sOnlineID", "sOnlineNickname", "CampaignSaveData"})
        kept.push_back(save.getText(key).value_or("none"));
    for (const MapSize size : MAP_SIZES) {
        for (const StoredMap& stored : MapSlots(save, size).list()) {
            if (!stored.map)
                throw std::runtime_error("a saved map is damaged");
            kept.push_back(stored.map->name + stored.map->layout.text());
        }
    }
    return kept;
}

}  // namespace

Monkey::Monkey(drive::Options device, unsigned seed) : _chance(seed), _device(std::move(device))
{
    // Has to come before the first launch, which becomeSomebodyElse() makes with these options.
    _device.backend = _outside.url();
    becomeSomebodyElse();
}

void Monkey::launch()
{
    // Drawn from the Monkey's own Chance, so its one seed also decides the seed of every launch.
    _device.seed = _chance();
    _game = std::make_unique<drive::Driver>(_device);
}

void Monkey::quit()
{
    // The driver must be gone before the nodes are counted. Lag and resting finger belong to the
    // launch that ends and must not reach into the next. Without a game, as on the call from the
    // constructor, this only resets and counts.
    _game.reset();
    _watch.forgetLaunch();
    _lag = 0;
    _held.reset();
    if (Node::liveCount() != 0)
        throw std::runtime_error("nodes have outlived the application");
}

void Monkey::restart()
{
    note("restart");
    // Read before quit(), since the save is reached through the driver that quit() destroys.
    const std::vector<std::string> before = keepsakesIn(_game->save());
    quit();
    launch();
    if (keepsakesIn(_game->save()) != before)
        throw std::runtime_error("the save has not come back as it was left");
}

void Monkey::becomeSomebodyElse()
{
    _device.player = fmt::format("player {}", ++_players);
    // The number in the name rises with each player, so each gets a folder of its own below
    // _folder, and with it an empty save.
    _device.dataDir = _folder / _device.player;
    note("become " + _device.player);
    quit();
    launch();
}

void Monkey::note(std::string line)
{
    static const bool aloud = std::getenv("MONKEY_DIARY") != nullptr;
    _diary.push_back(fmt::format("  {}: {}\n", _framesRun, line));
    if (aloud)
        std::fputs(_diary.back().c_str(), stderr);
    // Dropped only after the new line is in, so the diary never holds more than 40 and back()
    // above is valid.
    if (_diary.size() > DIARY_LINES)
        _diary.pop_front();
}

std::string Monkey::report()
{
    // There may be no game if a launch has failed, and stage() would then go through a null
    // pointer.
    std::string text = "open:\n" + (_game ? Watch::describe(stage().root()) : "") + "latest steps:\n";
    for (const std::string& line : _diary)
        text += line;
    return text;
}

// Time

void Monkey::frames(int count)
{
    for (int each = 0; each < count; ++each)
        frame();
}

void Monkey::frame()
{
    Main& main = _game->game().main();
    // During a lag the driver's own frame is left out, and only the sign-in and the stage move on.
    // The game stays alive on the screen while the server's answers wait.
    if (_lag > 0) {
        --_lag;
        main.signIn().update(std::chrono::round<std::chrono::milliseconds>(FRAME_TIME));
        stage().step();
    } else {
        _game->frames(1);
    }
    ++_framesRun;
    _watch.checkTopLevel(main);
    if (_framesRun % FRAMES_BETWEEN_TREE_CHECKS == 0)
        _watch.checkTree(main);
    if (_framesRun % FRAMES_BETWEEN_DRAWINGS == 0)
        _watch.checkDrawing();
}

bool Monkey::isOpen(const std::string& type)
{
    return findType(stage().root(), type) != nullptr;
}

void Monkey::waitFor(const std::string& type, int limit)
{
    // Looks before it waits, so an open screen costs no frame. With a limit of 150, it runs 26
    // rounds of 6 frames and gives up at 156.
    for (int waited = 0; !isOpen(type); waited += FRAMES_BETWEEN_LOOKS) {
        if (waited > limit)
            throw Sidetracked();
        frames(FRAMES_BETWEEN_LOOKS);
    }
    _watch.checkTree(_game->game().main());
}

// Touches

std::optional<Monkey::Target> Monkey::chooseTarget(const Filter& wanted)
{
    _watch.checkTree(_game->game().main());
    std::map<std::string, std::vector<drive::Sighting>> kinds;
    for (const drive::Sighting& sighting : drive::sightings())
        if (!wanted || wanted(sighting))
            kinds[kindOf(sighting)].push_back(sighting);
    // A filter keeps its matches even when kindOf() finds no listener for them; a free choice
    // drops them.
    if (!wanted)
        kinds.erase("");

    // Sorting by these keys draws without replacement, each kind with a weight of 1 / (1 + times tried).
    std::multimap<double, const std::string*> order;
    // The smallest key comes first. A share of 0.5 gives 0.69 to a kind never tried, but 2.77 to
    // one tried three times. The map holds pointers to the keys of kinds, so no kind may be erased
    // after this.
    for (const auto& [kind, members] : kinds)
        order.emplace(-std::log(_chance.share()) * (1 + _timesTried[kind]), &kind);
    for (const auto& [key, kind] : order) {
        constexpr std::size_t SAMPLES = 4;
        std::vector<drive::Sighting>& members = kinds[*kind];
        std::ranges::shuffle(members, _chance);
        // Tests at most four members of a kind before going on to the next, so one call can miss a
        // reachable match in a large kind. Callers that wait look again.
        for (const drive::Sighting& sighting : std::span(members).first(std::min(SAMPLES, members.size()))) {
            if (const std::optional<Point> point = drive::reachablePoint(sighting)) {
                ++_timesTried[*kind];
                return Target{fmt::format("{:.30} of {}", sighting.name, kind->substr(0, kind->find('/'))),
                              *point};
            }
        }
    }
    return std::nullopt;
}

void Monkey::tap(const Target& target)
{
    note("tap " + target.name);
    stage().touch(0, TouchPhase::Began, target.point);
    frames(_chance.below(2));
    stage().touch(0, TouchPhase::Ended, target.point);
    frames(1);
}

void Monkey::tapWhenThere(const Filter& wanted)
{
    // The whim may leave the screen on which the control was expected. The wait below then runs
    // out and throws Sidetracked.
    if (_distracted && _chance.oneIn(8))
        whim();
    const Filter ready = [&](const drive::Sighting& each) { return !each.fading && wanted(each); };
    for (int waited = 0; waited < PATIENCE_IN_FRAMES; waited += FRAMES_BETWEEN_LOOKS) {
        if (const std::optional<Target> target = chooseTarget(ready))
            return _distracted && _chance.oneIn(8) ? tapTogether(*target, anyControl()) : tap(*target);
        // From the look at frame 42 on, each failed look also turns the wheel over the middle of
        // the stage.
        if (waited > PATIENCE_IN_FRAMES / 4)
            stage().wheel(stage().size() / 2, {1, 1});  // it may be further along a list
        frames(FRAMES_BETWEEN_LOOKS);
    }
    throw Sidetracked();
}

void Monkey::tap(std::initializer_list<std::string_view> names)
{
    for (const std::string_view name : names)
        tapWhenThere([name](const drive::Sighting& each) { return each.name == name; });
}

void Monkey::tapInside(const std::string& type)
{
    tapWhenThere([&](const drive::Sighting& each) {
        // Climbs from the sighting to the root, so the node itself or any ancestor of this class
        // will do.
        const Node* node = each.node;
        while (node && typeNameOf(*node) != type)
            node = node->parent();
        return node != nullptr;
    });
}

void Monkey::playMove()
{
    constexpr int LONGEST_WAIT = 60;
    const Ref<MatchView> view = isOpen("MatchView") ? *_game->find<MatchView>() : Ref<MatchView>();
    // Waits for a move under way, but no longer than 60 frames, so a whim cannot hang here.
    for (int waited = 0; view && view->moveUnderway() && waited < LONGEST_WAIT; ++waited)
        frame();
    const auto isEmpty = [](Square square) { return square.state == CellState::Empty; };
    // Without an open match or an empty square, one frame still passes and nothing is touched.
    if (!view || std::ranges::none_of(view->match().board(), isEmpty))
        return frame();

    const Move move = randomMove(_chance, view->match());
    // Read before the selector is tapped, because that tap runs frames in which the view may
    // change.
    const Point square = view->stagePositionOf(move.location);
    tap({"a selector",
         view->seats().player(view->match().currentPlayerNum()).selector(move.type).displayPosition()});
    tap({fmt::format("square {}", move.location), square});
    if (isOpen("MoveChooser"))
        if (const auto confirm = chooseTarget([](const auto& each) { return each.name == "Confirm"; }))
            tap(*confirm);
}

// The way home

bool Monkey::atHome()
{
    return Watch::describe(_game->game().main(), "") == "MainMenu\n" && _game->find<MainMenu>()->alive();
}

void Monkey::goHome()
{
    note("go home");
    // A resting finger or withheld answers could keep a screen from closing, so both end first.
    letGo();
    _lag = 0;
    const Filter leadsOut = [](const drive::Sighting& each) { return WAYS_OUT.contains(each.name); };
    for (int tries = 0; !atHome(); ++tries) {
        if (tries == MOST_TRIES_TO_LEAVE)
            throw std::runtime_error("no touch leads back to the main menu");
        // One try in eight ignores the ways out. Away from the main menu it takes any control
        // instead, which can get past a screen whose listed exits lead nowhere.
        std::optional<Target> target = _chance.oneIn(8) ? std::nullopt : chooseTarget(leadsOut);
        if (!target && !isOpen("MainMenu"))
            target = chooseTarget();
        else if (!target && isOpen("Credits"))
            target = anywhere();
        if (target)
            tap(*target);
        frames(FRAMES_BETWEEN_LOOKS + _chance.below(FRAMES_BETWEEN_LOOKS));
    }

    if (_game->shows("Local Play"))
        tap(*chooseTarget([](const auto& each) { return each.name == "Multiplayer"; }));
    // An answer that was still on its way may have opened something.
    frames(1);
    // Asked again, because that frame may have opened something. In that case the check is left
    // out and nothing fails.
    if (atHome())
        _watch.checkNothingIsLeft();
}

}  // namespace zorvanek::test
