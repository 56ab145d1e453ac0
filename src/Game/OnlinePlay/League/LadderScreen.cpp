/*
 * Shows a ladder as a fixed line of headings above a scrolling list of rows, divided by band
 * headers. The headings and the rows use the same column table, so they line up as long as both
 * start at the same left edge. fillList() walks the ladder in the order given and does not sort
 * it, so the caller must pass it best first. All texts are made in the constructor, and later
 * changes to the records do not show.
 */
#include "Game/OnlinePlay/League/LadderScreen.h"

#include "Engine/Controls/ScrollContainer.h"
#include "Game/GameRecords/PlayerEntity.h"
#include "Game/OnlinePlay/League/LeagueBadge.h"
#include "Game/Utils/CloseButton.h"
#include "Rules/Team.h"

#include <numbers>

namespace zorvanek {
namespace {

// In tenths of the stage.
constexpr double WIDTH = 8;
constexpr double HEIGHT = 8;
constexpr double HEADINGS_HEIGHT = 0.6;
constexpr double LIST_HEIGHT = 5;
constexpr double BAND_HEIGHT = 0.75;
constexpr double ROW_HEIGHT = 0.5;
constexpr double BADGE_COLUMN = 0.5;

constexpr Color EVEN_ROW_COLOR = 0x00001A;
constexpr Color OWN_ROW_COLOR = 0x4D4D75;

// Measured in tenths of the stage from the line's left edge. The flag marks the column that holds
// nicknames and needs their text style.
struct Column {
    double left;
    double width;
    HAlign align;
    bool names = false;
};

// The last column ends at 7.05 + 0.85 = 7.9, just inside the width of 8. The space before 0.55 is
// left for the arrow or the badge.
constexpr std::array COLUMNS{Column{0.55, 1, HAlign::Left}, Column{1.7, 3.6, HAlign::Left, true},
                             Column{5.35, 0.85, HAlign::Center}, Column{6.2, 0.85, HAlign::Center},
                             Column{7.05, 0.85, HAlign::Center}};

/// One text for each column, from its top left corner.
class TableLine : public Widget {
public:
    TableLine(std::array<std::string, COLUMNS.size()> texts, double height)
    {
        for (std::size_t i = 0; i < COLUMNS.size(); ++i) {
            const Column& column = COLUMNS.at(i);
            const TextStyle style = dekar(24).with(column.align);
            place<TextField>(tenths(column.left, 0), tenths(column.width, height), std::move(texts.at(i)),
                             column.names ? nameStyle(style) : style.with(Overflow::OneLine));
        }
    }
};

// Opens a band with "Top" and its last place. The badge takes a rank counted from 0, so the band
// that ends at place 10 passes 9, the last rank that still gets its badge.
class LadderHeader : public Widget {
public:
    LadderHeader(const LadderBand& band, const std::string& league)
    {
        const Rect area = add<Quad>(tenths(WIDTH, BAND_HEIGHT), BLACK, BACKDROP_ALPHA).bounds();
        addText(area.center(), area.size(), "Top " + std::to_string(band.lastPlace),
                questrial(32).with(Overflow::OneLine));
        // Without a known league the badge would be the plain player icon, so it is left out.
        if (!leagueTitle(league).empty())
            place<LeagueBadge>(tenths(BADGE_COLUMN, BAND_HEIGHT / 2), league, band.lastPlace - 1,
                               0.9 * area.height);
    }
};

class LadderDisplay : public Widget {
public:
    LadderDisplay(const PlayerEntity& member, bool own)
    {
        // Ranks count from 0 and places from 1, hence the + 1 in the first column.
        const int rank = member.ranks[GAME_TYPE_2_PLAYER];
        const Color stripe = rank % 2 == 0 ? EVEN_ROW_COLOR : PANEL_COLOR;
        add<Quad>(tenths(WIDTH, ROW_HEIGHT), own ? OWN_ROW_COLOR : stripe);
        add<TableLine>(std::array{std::to_string(rank + 1), member.nickname, std::to_string(member.rating()),
                                  std::to_string(member.wins[GAME_TYPE_2_PLAYER]),
                                  std::to_string(member.losses[GAME_TYPE_2_PLAYER])},
                       ROW_HEIGHT);
        // NOT_FOUND means that there is no earlier rank to compare with. A smaller rank is better:
        // going from 7 to 3 gives an upward arrow, and an unchanged rank gives none.
        const int lastRank = member.lastRanks[GAME_TYPE_2_PLAYER];
        if (lastRank != NOT_FOUND && lastRank != rank)
            addArrow(/*up=*/rank < lastRank);
    }

private:
    void addArrow(bool up)
    {
        Image& arrow = addImage(tenths(0.28, ROW_HEIGHT / 2), "Zorvanek_BTN_Back");
        // A picture that is too tall shrinks to nine tenths of the row, and a small one is not
        // enlarged.
        arrow.setScale(std::min(1.0, 0.9 * ROW_HEIGHT * hTenPercent / arrow.height()));
        // One picture serves both directions, turned a quarter either way.
        arrow.setRotation((up ? 0.5 : -0.5) * std::numbers::pi);
        arrow.setTint(teamColor(up ? Team::Green : Team::Red));
    }
};

void fillList(ScrollContainer& list, const std::string& league, const std::vector<PlayerEntity>& ladder,
              const std::string& nickname)
{
    list.addItem<LadderHeader>(LADDER_BANDS.front(), league);
    int position = 0;
    for (const PlayerEntity& member : ladder) {
        ++position;
        const int rank = member.ranks[GAME_TYPE_2_PLAYER];
        // Drops entries without a valid rank in the division, which runs from 0 to DIVISION_MAX -
        // 1.
        if (rank < 0 || rank >= DIVISION_MAX)
            continue;
        list.addItem<LadderDisplay>(member, member.nickname == nickname);
        // The next band's header follows the last row of the band before: "Top 25" comes after the
        // 10th entry and "Top 50" after the 25th. The last band has no successor, so nothing
        // follows the 50th.
        for (std::size_t band = 1; band < LADDER_BANDS.size(); ++band) {
            if (position == LADDER_BANDS.at(band - 1).lastPlace)
                list.addItem<LadderHeader>(LADDER_BANDS.at(band), league);
        }
    }
}

}  // namespace

LadderScreen::LadderScreen(const PlayerEntity& player, const std::vector<PlayerEntity>& ladder,
                           const std::string& nickname)
{
    const std::string title = leagueTitle(player.league2Player);
    createbackground(WIDTH, HEIGHT);
    // A player without a known league still gets a window, with a general title and no badge.
    createHeader(title.empty() ? "Ladder" : title);
    if (!title.empty())
        place<LeagueBadge>({_header.x + BADGE_COLUMN * wTenPercent, _header.center().y}, player.league2Player,
                           player.ranks[GAME_TYPE_2_PLAYER], 0.9 * _header.height);
    onTap(add<CloseButton>(_background), [this] { startFadeOut(); });

    const Point top(_header.x, _header.bottom());
    place<TableLine>(top, std::array<std::string, COLUMNS.size()>{"Rank", "Name", "Points", "Wins", "Losses"},
                     HEADINGS_HEIGHT);
    fillList(
        place<ScrollContainer>(top + tenths(0, HEADINGS_HEIGHT), tenths(WIDTH, LIST_HEIGHT), ListLayout{}),
        player.league2Player, ladder, nickname);
}

}  // namespace zorvanek
