/*
 * Builds one page of tile counts, either those owned at the end or those created during the match.
 * The constructor first picks each seat's counts and share by kind, then hands the counts to the
 * rows of bars and the shares to the pie. All lists are indexed by seat and must be equally long.
 */
#include "Game/Core/PostGame/TallyPage.h"

#include "Game/Core/PostGame/PercentBar.h"
#include "Game/Core/PostGame/SharePie.h"

#include <fmt/core.h>

#include <algorithm>

namespace zorvanek {
namespace {

/// The columns are the four levels and then the total.
constexpr int TOTAL_COLUMN = 4;
constexpr double HEADS_Y = 4;

double columnX(int column)
{
    // The columns lie at 3.7, 5.0, 6.3, 7.6 and 8.9; the caption is centred on the middle one.
    return 3.7 + 1.3 * column;
}

int valueIn(int column, const TileCounts& counts)
{
    return column == TOTAL_COLUMN ? counts.total() : counts.byLevel.at(column);
}

}  // namespace

TallyPage::TallyPage(const MatchSummary& summary, Kind kind)
{
    // Summed over all seats beforehand, because each seat's share of the created tiles needs the
    // whole.
    int allCreated = 0;
    for (const Score& score : summary.scores)
        allCreated += score.created.total();

    const bool owned = kind == Kind::Owned;
    std::vector<TileCounts> counts;
    std::vector<double> shares;
    for (const Score& score : summary.scores) {
        counts.push_back(owned ? score.owned : score.created);
        // 30 of 120 created tiles make 25 percent. If none were created, the divisor of 1 gives
        // every seat 0.
        shares.push_back(owned ? score.playerPercent
                               : 100.0 * score.created.total() / std::max(1, allCreated));
    }

    addHeads(owned ? "Total number of each tile at end of game"
                   : "Total number of each tile created over the course of the game");
    addRows(summary.seats, counts);
    add<SharePie>(summary.seats, shares);
}

void TallyPage::addHeads(std::string caption)
{
    addText(tenths(columnX(2), HEADS_Y - 0.75), tenths(6.5, 0.6), std::move(caption),
            dekar(22).with(Overflow::Shrink));
    for (int column = 0; column < TOTAL_COLUMN; ++column)
        addImage(tenths(columnX(column), HEADS_Y), fmt::format("Grey_Stage{:02}", column + 1));
    addText(tenths(columnX(TOTAL_COLUMN), HEADS_Y), tenths(1.2, 0.7), "Total", dekar(32));
}

void TallyPage::addRows(const std::vector<Seat>& seats, const std::vector<TileCounts>& counts)
{
    // One or two seats keep the full pitch of 1.3; three get 1.2 and four 0.9, so the rows never
    // take more than 3.6 in height.
    const double pitch = std::min(1.3, 3.6 / static_cast<double>(seats.size()));
    const auto rowY = [pitch](int seat) { return HEADS_Y + 0.5 + pitch * (seat + 0.5); };

    // A team's B-Cell has a mark of its own, for players who confuse the colours.
    for (int seat = 0; seat < std::ssize(seats); ++seat)
        addImage(tenths(2.87, rowY(seat)), fmt::format("{}_Stage02", teamName(seats[seat].team)));

    for (int column = 0; column <= TOTAL_COLUMN; ++column) {
        // Bars are measured against their own column only, so its largest value must be known
        // before the first bar is placed.
        int highest = 0;
        for (const TileCounts& row : counts)
            highest = std::max(highest, valueIn(column, row));
        for (int seat = 0; seat < std::ssize(seats); ++seat)
            place<PercentBar>(tenths(columnX(column), rowY(seat)), teamColor(seats[seat].team),
                              valueIn(column, counts[seat]), highest);
    }
}

}  // namespace zorvanek
