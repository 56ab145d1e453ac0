/*
 * Starts a match from the main menu and plays moves in it by tapping what a player would tap. Both
 * work through the driver's waits, so every step first lets the screen reach the state that the
 * next one needs. `play()` lets any earlier move end, waits for the selector and the square to be
 * free, taps them, and waits again for the move to end.
 */
#include "drive/MatchPlay.h"

#include "Game/Core/Hints/Tutorial.h"
#include "Game/Core/HowToPlay/InGameTutorial.h"
#include "Game/Core/Local/GameManager.h"
#include "Game/Core/MatchView.h"
#include "Game/Core/Overlays/TipWindow.h"
#include "Game/Main.h"
#include "drive/Driver.h"

namespace zorvanek::drive {
namespace {

/// A Virus that winds through a large board takes minutes to show.
constexpr int LONGEST_MOVE_IN_FRAMES = 6000;

/// Whether an overlay of that type would take a tap there.
template <typename Overlay>
bool covers(Driver& driver, Point position)
{
    // The driver is asked first, since `find()` launches the application if need be and the
    // current stage is read after it. An overlay that lies beneath something else at this point
    // does not count as covering it.
    const Overlay* overlay = driver.find<Overlay>();
    const Node* hit = Stage::current().root().hitTest(position);
    return overlay && hit && overlay->contains(*hit);
}

}  // namespace

GameManager& startMatch(Driver& driver, const MatchConfig& config)
{
    if (driver.find<MatchView>())
        throw std::runtime_error("a match is already open");
    driver.wait("Single Player");
    const Ref<MainMenu> menu = *driver.find<MainMenu>();
    driver.runUntil([&] { return menu->alive(); }, "the main menu");
    if (driver.shows("Ok")) {
        driver.tap("Ok");
        driver.waitUntilGone("Ok");
    }
    // The match is made before the menu starts to fade. No frame runs before the search below, so
    // the manager has to be on the stage when this call returns.
    driver.game().main().initGameManager(config);
    menu->startFadeOut();

    GameManager& match = *driver.find<GameManager>();
    driver.runUntil([&] { return match.started(); }, "the title banner to go");
    // How to Play does not open for every match, so its absence is no error.
    if (driver.find<InGameTutorial>()) {
        driver.tap("Zorvanek_BTN_X");
        driver.runUntil([&] { return !driver.find<InGameTutorial>(); }, "How to Play to close");
    }
    return match;
}

MatchView& openMatch(Driver& driver)
{
    if (auto* view = driver.find<MatchView>())
        return *view;
    throw std::runtime_error("no match is open");
}

void play(Driver& driver, Move move)
{
    const Ref<MatchView> view = openMatch(driver);
    // The bounds are tested first, because only a location on the board may be looked up in it.
    if (!view->match().board().contains(move.location) ||
        view->match().board()[move.location].state == CellState::Void)
        throw std::invalid_argument("there is no such square");
    const auto settle = [&] {
        // An empty view counts as idle, so the wait also ends once there is no view left to ask.
        const auto idle = [&] { return !view || !view->moveUnderway(); };
        driver.runUntil(idle, "the move to end", LONGEST_MOVE_IN_FRAMES);
    };

    // The current player is read below, so a move still under way has to end first.
    settle();
    const Point square = view->stagePositionOf(move.location);
    // Looked up afresh at each use, for whoever is the current player at that moment.
    const auto selector = [&]() -> CellSelector& {
        return view->seats().player(view->match().currentPlayerNum()).selector(move.type);
    };
    // A tip, a reminder or an achievement card may lie over the square for a few seconds, and a tip over the
    // button too.
    const auto uncovered = [&] {
        // The button only has to be free of a tip. The square has to be hit itself, or lie under
        // the hint banner, which a tap below removes; anything else over it is waited out.
        return !covers<TipWindow>(driver, selector().displayPosition()) &&
               (Stage::current().root().hitTest(square) == &view->board().cell(move.location) ||
                covers<Tutorial>(driver, square));
    };
    driver.runUntil(uncovered, "the square to take a tap");
    const Point button = selector().displayPosition();
    // Both points are checked in turn, as the banner may lie over either. If the first tap removes
    // it, the second check finds nothing to tap.
    for (const Point needed : {button, square}) {
        if (covers<Tutorial>(driver, needed))  // the hint banner stays until it is tapped
            driver.tap(needed);
    }
    driver.tap(button);
    // The game did not take the selection, so the move is refused and the square is left untapped.
    if (view->seats().selectedType() != move.type)
        return;
    driver.tap(square);
    if (driver.shows("Confirm")) {
        driver.tap("Confirm");
        driver.waitUntilGone("Confirm");
    }
    settle();
}

}  // namespace zorvanek::drive
