#pragma once

#include "Game/Core/Local/GameManager.h"
#include "Game/Core/MatchView.h"
#include "Game/GameTest.h"
#include "Support/Boards.h"
#include "drive/MatchPlay.h"

namespace zorvanek::test {

/// A local match in the real application, played through touches.
class LocalMatchTest : public GameTest {
protected:
    static MatchConfig configOf(const MapLayout& layout,
                                const std::vector<Seat>& seats = {{Team::Green}, {Team::Red}})
    {
        MatchConfig config{.seats = seats, .layout = layout, .mapName = "Petri Dish"};
        for (int seat = 0; seat < std::ssize(seats); ++seat)
            config.corners.push_back(static_cast<Corner>(seat));
        return config;
    }

    /// The game must have been launched.
    GameManager& start(const MatchConfig& config) { return drive::startMatch(game(), config); }
    GameManager& start(const Picture& picture) { return start(configOf(layoutOf(picture))); }

    MatchView& view() { return drive::openMatch(game()); }
    const Match& match() { return view().match(); }
    void play(CellType type, int location) { drive::play(game(), {type, location}); }
    void tapCell(int location) { game().tap(view().stagePositionOf(location)); }

    /// What the cells themselves rest on, as opposed to what the rules say.
    Board shownBoard()
    {
        BoardView& board = view().board();
        Board shown = board.board();
        for (int location = 0; location < shown.size(); ++location)
            shown[location] = board.cell(location).square();
        return shown;
    }
};

}  // namespace zorvanek::test
