/*
 * Shows the map and seats as they were when the page was built, and the match limits, which are
 * read from the save and can be refreshed while the page is open. The seats are fitted into a
 * fixed block of rows above the limits. Without a start action the button stays in place but has
 * no listener.
 */
#include "Game/Setup/SummaryPage.h"

#include "Game/Core/MatchLimits.h"
#include "Game/Maps/MapPreview.h"
#include "Game/Setup/SetupStyle.h"
#include "Game/Utils/KX_Button.h"
#include "Game/Utils/KX_Selector.h"

#include <algorithm>
#include <cmath>

namespace zorvanek {
namespace {

// In tenths of the stage.
constexpr double CARD_COLUMN = 3.8;
constexpr double TEXT_COLUMN = 7.05;
constexpr double TEXT_WIDTH = 2;
constexpr double LINE_HEIGHT = 0.5;
/// Where the players' rows begin, and how many there are: one for each of four seats.
constexpr double PLAYERS_TOP = 2.25;
// Four rows of 0.5 run from 2.25 to 4.25, clear of the heading centred on 4.7, whose line starts
// at 4.45.
constexpr int PLAYER_ROWS = 4;
constexpr double BUTTON_ROW = 7.3;

}  // namespace

SummaryPage::SummaryPage(const Map& map, const std::vector<SetupSeat>& seats, Action start)
{
    addPanel(tenths(5, 4.75), tenths(6.6, 6.6), PANEL_ALPHA, BLACK);
    place<MapPreview>(tenths(CARD_COLUMN, 4.15), map, 0.7);

    const TextStyle heading = dekar(36).colored(setup::HEADING_COLOR);
    const TextStyle value = dekar(24);
    addLine(1.95, "Players", heading);
    addSeats(seats, value);
    addLine(4.7, "Game Length", heading);
    _gameLength = addLine(5.2, "", value);
    addLine(5.8, "Turn Length", heading);
    _turnLength = addLine(6.3, "", value);
    updateGameOptionsText();

    const Point startPosition = tenths(CARD_COLUMN, BUTTON_ROW);
    // The action is tested here, before it is moved into the button's listener below.
    place<KX_Selector>(startPosition, 3.05, 1.08).setVisible(start != nullptr);
    auto& startButton = place<KX_Button>(startPosition, 3, 1, "START GAME", 34);
    if (start)
        onTap(startButton, std::move(start));
    else
        startButton.setAlpha(0.5);
}

void SummaryPage::addSeats(const std::vector<SetupSeat>& seats, const TextStyle& style)
{
    // Each seat stands on its slot's row, or below a longer name before it. A name takes the rows it
    // needs of its share of those left.
    const double rowHeight = tenths(0, LINE_HEIGHT).y;
    int row = 0;
    for (std::size_t seat = 0; seat < seats.size(); ++seat) {
        row = std::max(row, seats[seat].slot);
        // The seats must come in slot order. With slots 0 and 2 taken, the first may use 4 / 2 = 2
        // rows; even if its name fills both, the second starts on row 2, at 2.25 + 2 * 0.5 = 3.25,
        // with 2 rows of its own.
        const int rows = std::max(1, (PLAYER_ROWS - row) / static_cast<int>(seats.size() - seat));
        const double top = PLAYERS_TOP + row * LINE_HEIGHT;
        const Node& counter = place<PlayerIndicator>(
            tenths(TEXT_COLUMN + 0.15 * TEXT_WIDTH, top + LINE_HEIGHT / 2), seats[seat].team);
        TextField& label =
            addText(tenths(TEXT_COLUMN, top + rows * LINE_HEIGHT / 2), tenths(TEXT_WIDTH, rows * LINE_HEIGHT),
                    seats[seat].label, nameStyle(style).with(HAlign::Left).with(VAlign::Top));
        // The name ends where its counter begins. Narrowing can wrap it onto more lines, so its
        // height is measured only after this.
        label.setWidth(counter.bounds().x - label.bounds().x);
        // A name 1.2 rows high takes 2 rows if its share allows, and an empty one still takes 1.
        row += std::clamp(static_cast<int>(std::ceil(label.textBounds().height / rowHeight)), 1, rows);
    }
}

void SummaryPage::addOptionsButton(Action open)
{
    onTap(place<KX_Button>(tenths(TEXT_COLUMN, BUTTON_ROW), TEXT_WIDTH, 1, "Adv. Options", 24),
          std::move(open));
}

void SummaryPage::updateGameOptionsText()
{
    _gameLength->setText(GAME_LENGTH.text(GAME_LENGTH.read(*saveDataObject)));
    _turnLength->setText(TURN_LENGTH.text(TURN_LENGTH.read(*saveDataObject)));
}

TextField& SummaryPage::addLine(double row, std::string text, const TextStyle& style)
{
    return addText(tenths(TEXT_COLUMN, row), tenths(TEXT_WIDTH, LINE_HEIGHT), std::move(text),
                   style.with(HAlign::Left).with(Overflow::OneLine));
}

}  // namespace zorvanek
