/*
 * Shows one player's record on a fixed panel with two tab buttons, and swaps the contents between
 * custom and ranked figures. The parts common to both pages, which are the tabs, the panel and the
 * nemesis line, are made once in the constructor. Everything else hangs under _page, which
 * selectPage throws away and rebuilds through the add helpers, so those may only run once _page
 * has been set. The chosen page goes into the save and decides which one the next panel opens
 * with.
 */
#include "Game/OnlinePlay/Profile/StatisticsPanel.h"

#include "Game/OnlinePlay/League/LeagueBadge.h"
#include "Game/OnlinePlay/PlateName.h"
#include "Game/Utils/KX_Button.h"
#include "Platform/SaveStore.h"

namespace zorvanek {
namespace {

constexpr const char* PAGE_KEY = "lastProfilePage";

// In tenths of the stage.
constexpr double INNER_WIDTH = StatisticsPanel::WIDTH - 0.2;
// Rows are measured from the middle of the panel, negative upwards. With a HEIGHT of 7 the strip,
// centred at -2.6, reaches from -3.325 to -1.875.
constexpr double STRIP_ROW = -2.6;
constexpr double STRIP_HEIGHT = 1.45;
constexpr double RESULTS_ROW = -0.95;
constexpr double CELLS_ROW = 1.6;
constexpr double NEMESIS_ROW = 3.05;

const char* pageName(bool ranked)
{
    return ranked ? "Ranked" : "Custom";
}

TextStyle oneLine(const TextStyle& style)
{
    return style.with(Overflow::OneLine);
}

// A player without a league title sees the placement matches left, held at 0 or more. With a
// title, the stored rank counts from 0, so 0 reads "Rank: 1", and a negative rank leaves just the
// title.
std::string leagueLine(const PlayerEntity& player)
{
    const std::string league = leagueTitle(player.league2Player);
    if (league.empty()) {
        const int left = std::max(0, player.getNumberOfGamesUntilLeague(GAME_TYPE_2_PLAYER));
        return std::to_string(left) +
               (left == 1 ? " Placement Match Remaining" : " Placement Matches Remaining");
    }
    const int rank = player.ranks[GAME_TYPE_2_PLAYER];
    return rank < 0 ? league : league + " | Rank: " + std::to_string(rank + 1L);
}

}  // namespace

// The buttons are made in the initialiser list, before the body adds the panel, which is what puts
// them behind it. _page does not exist yet at that point, so addPageButton must not touch it; its
// tap handler runs later.
StatisticsPanel::StatisticsPanel(PlayerEntity player, std::string nickname)
    : _player(std::move(player)),
      _nickname(std::move(nickname)),
      _casualButton(addPageButton(false)),
      _rankedButton(addPageButton(true))
{
    addPanel({}, tenths(WIDTH, HEIGHT), 1);
    if (const std::string nemesis = _player.getNemesisNickname(); !nemesis.empty())
        addText(tenths(0, NEMESIS_ROW), tenths(4, 0.7), "Nemesis: " + nemesis, oneLine(dekar(36)));
    // Anything in the save other than the ranked page's name opens the custom page.
    selectPage(saveDataObject->getText(PAGE_KEY) == pageName(true));
}

// The centres come out at -1.35 for custom and 0.2 for ranked, both 0.29 above the panel's top
// edge at -3.5.
KX_Button& StatisticsPanel::addPageButton(bool ranked)
{
    // Like the tabs of a folder, they reach behind the panel.
    const Point center = tenths((ranked ? 2.45 : 0.9) - WIDTH / 2, -HEIGHT / 2 - 0.29);
    auto& button = place<KX_Button>(center, 1.5, 0.75, pageName(ranked), 30);
    button.setToggle(true);
    onTap(button, [this, ranked] { selectPage(ranked); });
    return button;
}

void StatisticsPanel::selectPage(bool ranked)
{
    // The button of the page that is not shown is the one set down. Both are set each time, so the
    // pair cannot disagree, whichever was tapped.
    _casualButton.setDown(ranked);
    _rankedButton.setDown(!ranked);
    // The constructor comes through here too, so opening a panel also writes the page name.
    saveDataObject->set(PAGE_KEY, pageName(ranked));
    saveDataObject->flush();

    // The old page goes first, with all its texts and pictures; otherwise the new figures would be
    // laid over the old ones.
    _page.dispose();
    _page = add<Widget>();
    addPlayerStrip(ranked);
    const PlayerEntity& player = _player;
    addResult(-1.2, ranked ? player.wins[GAME_TYPE_2_PLAYER] : player.customWins, "victories", true);
    addResult(0.4, ranked ? player.losses[GAME_TYPE_2_PLAYER] : player.customLosses, "losses", false);
    addResult(1.55, ranked ? player.ties[GAME_TYPE_2_PLAYER] : player.customTies, "ties", false);
    addCellCount(-1.1, ranked ? player.numCellsCreatedRanked : player.numCellsCreatedCustom, "cells created",
                 "Green_Stage01");
    addCellCount(1.1, ranked ? player.numCellsDestroyedRanked : player.numCellsDestroyedCustom,
                 "cells destroyed", "Green_Virus");
}

void StatisticsPanel::addPlayerStrip(bool ranked)
{
    const Rect strip =
        _page->addPanel(tenths(0, STRIP_ROW), tenths(INNER_WIDTH, STRIP_HEIGHT), PANEL_ALPHA, BLACK).bounds();
    // The badge sits in a square of 0.86 of the strip's height, centred half a height in from the
    // left, which leaves an equal margin on three sides.
    const double side = 0.86 * strip.height;
    const Point square(strip.x + strip.height / 2, strip.center().y);
    _page->addPanel(square, {side, side}, 1);
    _page->place<LeagueBadge>(square, ranked ? _player.league2Player : "", _player.ranks[GAME_TYPE_2_PLAYER],
                              0.92 * side);

    const PlateName name(_nickname);
    const TextStyle style = nameStyle(questrial(name.fontSize()));
    const Point left(strip.x + 1.05 * strip.height, strip.y);
    const double width = strip.right() - left.x - 0.05 * wTenPercent;
    if (!ranked) {
        _page->place<TextField>(left, Point(width, strip.height), name.text, style);
        return;
    }
    // The ranked page splits the strip: the name gets 0.64 of its height and the league line the
    // other 0.36. That line starts at 0.92 * 0.64, about 0.59, so the two boxes overlap slightly.
    const double nameHeight = 0.64 * strip.height;
    _page->place<TextField>(left, Point(width, nameHeight), name.text, style.with(HAlign::Left));
    _page->place<TextField>(left + Point(0, 0.92 * nameHeight), Point(width, strip.height - nameHeight),
                            leagueLine(_player), oneLine(questrial(24)).with(HAlign::Left));
}

void StatisticsPanel::addResult(double column, int count, const char* label, bool large)
{
    const double width = large ? 1.9 : 1.15;
    _page->addText(tenths(column, RESULTS_ROW + (large ? 0 : 0.1)), tenths(width, 1.4), std::to_string(count),
                   oneLine(dekar(large ? 80 : 60)));
    _page->addText(tenths(column, RESULTS_ROW + (large ? 0.95 : 1)), tenths(width, 0.9), label,
                   oneLine(questrial(large ? 48 : 36)));
}

void StatisticsPanel::addCellCount(double column, int count, const char* label, const char* picture)
{
    const Point size = tenths(2.1, 1.95);
    const Point number = tenths(column, CELLS_ROW - 0.25);
    _page->addPanel(tenths(column, CELLS_ROW), size, PANEL_ALPHA, BLACK);
    Image& watermark = _page->addImage(number, picture);
    // Dividing by the picture's own height makes each watermark 1.25 tenths of the stage high,
    // whatever its size. The number is added after it and so lies on top.
    watermark.setScale(1.25 * hTenPercent / watermark.height());
    watermark.setAlpha(0.4);
    _page->addText(number, tenths(2, 1), std::to_string(count), oneLine(dekar(45)));
    _page->addText(tenths(column, CELLS_ROW + 0.63), tenths(2, 0.55), label, oneLine(questrial(25)));
}

}  // namespace zorvanek
