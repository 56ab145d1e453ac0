/*
 * Checks how a layout is written as comma-separated codes, how the lenient `parse` and the exact
 * `parseStrict` read it back, and how squares of one kind are grouped.
 */
#include "Rules/MapLayout.h"
#include "Support/Boards.h"

#include <gtest/gtest.h>

namespace zorvanek::test {
namespace {

TEST(MapLayout, TextRunsColumnByColumnAndReadsBack)
{
    for (const MapSize size : MAP_SIZES) {
        MapLayout layout(size);
        // Index rows + 2 is column 1, row 2. The first column is all ring, "4," on each row, so
        // the second begins at character 2 * rows with ring, empty, Red's C-Cell (11), empty.
        layout.set(layout.rows() + 2, teamCode(Team::Red, CellState::C));
        const std::string text = layout.text();

        EXPECT_EQ(text.substr(2 * layout.rows(), 9), "4,0,11,0,");
        EXPECT_EQ(MapLayout::parseStrict(text, size), layout);
        const Board board = MapLayout::parse(text, size).board();
        EXPECT_EQ(board[board.locationAt(1, 2)], (Square{CellState::C, Team::Red}));
    }
}

TEST(MapLayout, UnreadableAndMissingCodesAreEmptySquares)
{
    // Only the first and the eighth code are readable, which leaves 222 of the 224 squares empty.
    // A bad code still takes up its place, so 22 lands at index 7.
    const MapLayout layout = MapLayout::parse("20,23,-1,x,,3x,99999999999999999999,22", MapSize::Small);

    ASSERT_EQ(layout.codes().size(), 224U);
    EXPECT_EQ(layout[0], teamCode(Team::Yellow, CellState::Wall));
    EXPECT_EQ(layout[7], MapCode::ErosionCell);
    EXPECT_EQ(std::ranges::count(layout.codes(), MapCode::Empty), 222);
}

TEST(MapLayout, StrictReadingRefusesAnythingButAWholeRingedLayout)
{
    const std::string whole = MapLayout(MapSize::Small).text();
    const std::size_t inner = whole.find('0');
    for (const std::string& text :
         {std::string(), whole.substr(2), whole.substr(0, whole.size() - 1), whole + "4,",
          "0" + whole.substr(1), std::string(whole).replace(inner, 1, "4"),
          std::string(whole).replace(inner, 1, "23"), std::string(whole).replace(inner, 1, " 0"),
          MapLayout(MapSize::Medium).text()})
        EXPECT_FALSE(MapLayout::parseStrict(text, MapSize::Small)) << text;
}

TEST(MapLayout, GroupsJoinAtEdgesButNotAtCorners)
{
    // (1,1) and (2,2) touch only at a corner.
    const std::vector<SquareSet> groups = layoutOf({"o..", "oo.", "..o"}).groupsOf(MapCode::CapturePoint);

    EXPECT_EQ(groups, (std::vector{SquareSet().set(at(0, 0)).set(at(0, 1)).set(at(1, 1)),
                                   SquareSet().set(at(2, 2))}));
}

}  // namespace
}  // namespace zorvanek::test
