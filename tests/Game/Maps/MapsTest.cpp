/*
 * Pins the built-in maps to recorded figures and tests the readers of map text. DESIGNS is the
 * shared table: one test walks it in step with the map sizes, another finds its rows by map ID, so
 * the order of its rows matters. breaksOf and zoneSizes work out from a layout the figures that
 * the table records. The other tests feed layoutFromGrid and parseUserMap with good and damaged
 * text.
 */
#include "Game/Maps/MapGrid.h"
#include "Game/Maps/MapInfo.h"
#include "Game/Maps/MapManager.h"
#include "Game/Maps/UserMaps.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zorvanek {
namespace {

/// Pairs of squares that break the left-right mirror, the top-bottom mirror and the half turn.
using Breaks = std::array<int, 3>;
// Stands for a number above zero that is not written down; the test replaces a positive count by
// it before comparing.
constexpr int SOME = -1;
constexpr Breaks BOTH_MIRRORS{0, 0, 0};
constexpr Breaks HALF_TURN{SOME, SOME, 0};
constexpr Breaks NO_SYMMETRY{SOME, SOME, SOME};

// One row of expectations. The counts are indexed by the map codes 0 to 3.
struct Design {
    const char* name;
    /// Empty squares, neutral A-Cells, B-Cells and Walls.
    std::array<int, 4> counts;
    Breaks breaks;
    // Sizes of the zone groups, largest first, and empty for a map without zones. They fill what
    // the counts leave: in "Tighten Up" 88 + 16 + 4 + 8 is 116, and the zone of 52 brings it to
    // the 168 squares that "Rectangle" has.
    std::vector<int> zones;
};

// Ten rows for each size, in the order of MAP_SIZES and of the entries there. A row that is moved
// or inserted shifts the expectations of those after it.
const std::vector<Design> DESIGNS{
    {"Rectangle", {168, 0, 0, 0}, BOTH_MIRRORS},
    {"Cross", {120, 0, 0, 48}, BOTH_MIRRORS},
    {"Ranges", {142, 0, 0, 26}, {2, 0, 2}},
    {"Islands", {140, 0, 0, 28}, BOTH_MIRRORS},
    {"Grid", {80, 72, 8, 8}, NO_SYMMETRY},
    {"Diamond", {122, 36, 10, 0}, NO_SYMMETRY},
    {"Four Score", {84, 16, 0, 16}, BOTH_MIRRORS, {13, 13, 13, 13}},
    {"Tighten Up", {88, 16, 4, 8}, BOTH_MIRRORS, {52}},
    {"Divided", {110, 8, 6, 0}, HALF_TURN, {11, 11, 11, 11}},
    {"Thirds", {72, 0, 0, 0}, BOTH_MIRRORS, {48, 48}},
    {"Boxes", {216, 16, 16, 40}, BOTH_MIRRORS},
    {"Swirl", {232, 32, 4, 20}, HALF_TURN},
    {"Checkerboard", {176, 42, 42, 28}, HALF_TURN},
    {"Jigsaw", {196, 28, 30, 34}, HALF_TURN},
    {"Lips", {222, 24, 20, 22}, NO_SYMMETRY},
    {"Stitch", {132, 52, 44, 60}, NO_SYMMETRY},
    {"Hull", {168, 44, 16, 20}, BOTH_MIRRORS, {24, 4, 4, 4, 4}},
    {"Arithmatic", {168, 20, 8, 12}, BOTH_MIRRORS, {80}},
    {"Evolution", {40, 16, 8, 8}, BOTH_MIRRORS, {120, 72, 24}},
    {"Skirmish", {123, 44, 24, 8}, NO_SYMMETRY, {16, 16, 16, 16, 16, 9}},
    {"X", {272, 80, 52, 36}, BOTH_MIRRORS},
    {"Chaos", {366, 45, 16, 13}, NO_SYMMETRY},
    {"Dots", {350, 23, 42, 25}, NO_SYMMETRY},
    {"Squared", {340, 28, 36, 36}, {0, 4, 4}},
    {"Diagonal", {216, 111, 75, 38}, NO_SYMMETRY},
    {"Four Square", {360, 16, 16, 48}, {0, 4, 4}},
    {"Frames", {220, 40, 8, 20}, BOTH_MIRRORS, {80, 48, 24}},
    {"Opportunties", {256, 24, 12, 60}, {2, 2, 2}, {12, 12, 12, 12, 6, 6, 6, 6, 4, 4, 4, 4}},
    {"Deception", {238, 21, 28, 57}, NO_SYMMETRY, {14, 14, 14, 14, 13, 13, 11, 3}},
    {"Block", {204, 72, 8, 100}, BOTH_MIRRORS, {28, 28}},
};

Breaks breaksOf(const MapLayout& layout)
{
    const Board grid = layout.board();
    Breaks breaks{};
    for (int location = 0; location < grid.size(); ++location) {
        // Locations run down the columns. On a board of 16 columns by 14 rows, column 1, row 2 is
        // 16 and its left-right image is 14 * 14 + 2 = 198.
        const int across =
            grid.locationAt(grid.columns() - 1 - grid.columnOf(location), grid.rowOf(location));
        // Subtracting from the last location turns the board by half. Applied to the left-right
        // image this gives the top-bottom one: 223 - 198 = 25, which is column 1, row 11. The half
        // turn of 16 itself is 207. Counting only images beyond the location takes each pair once
        // and skips squares that are their own image.
        const std::array images{across, grid.size() - 1 - across, grid.size() - 1 - location};
        for (std::size_t i = 0; i < images.size(); ++i)
            breaks[i] += location < images[i] && layout[location] != layout[images[i]];
    }
    return breaks;
}

std::vector<int> zoneSizes(const MapLayout& layout, MapCode code)
{
    std::vector<int> sizes;
    for (const SquareSet& zone : layout.groupsOf(code))
        sizes.push_back(static_cast<int>(zone.count()));
    // Sorted downwards, because the table lists sizes in that order whatever order the groups are
    // found in.
    std::ranges::sort(sizes, std::greater());
    return sizes;
}

TEST(BuiltInMaps, HaveTheirCountsZonesAndSymmetry)
{
    auto design = DESIGNS.begin();
    for (const MapSize size : MAP_SIZES) {
        // An assertion rather than an expectation, since the loop below indexes ten entries and
        // advances the table with them.
        ASSERT_EQ(MapInfo::maps(size).size(), 10U);
        for (int entry = 0; entry < 10; ++entry, ++design) {
            const Map& map = MapInfo::maps(size)[entry];
            SCOPED_TRACE(design->name);
            EXPECT_EQ(map.name, design->name);
            // Writing a layout as text and reading it strictly must give the same layout back.
            EXPECT_EQ(MapLayout::parseStrict(map.layout.text(), size), map.layout);
            for (int code = 0; code < 4; ++code)
                EXPECT_EQ(std::ranges::count(map.layout.codes(), MapCode(code)), design->counts[code]);
            // The entry's place in its size decides the kind of zone: capture points before
            // FIRST_EROSION_ENTRY, erosion cells from there on.
            const MapCode zoneCode =
                entry < MapInfo::FIRST_EROSION_ENTRY ? MapCode::CapturePoint : MapCode::ErosionCell;
            EXPECT_EQ(zoneSizes(map.layout, zoneCode), design->zones);
            Breaks breaks = breaksOf(map.layout);
            for (std::size_t i = 0; i < breaks.size(); ++i) {
                // A zero is left as it is, so a map that has become symmetrical still fails where
                // the table says SOME.
                if (design->breaks[i] == SOME && breaks[i] > 0)
                    breaks[i] = SOME;
            }
            EXPECT_EQ(breaks, design->breaks);
        }
    }
}

// Stored online games replay on these layouts: if this fails, restore the map instead of the number.
TEST(MapManager, KeepsEveryIdOnItsLayout)
{
    constexpr std::array<std::uint32_t, 18> FINGERPRINTS{
        0x1410A200, 0x42E12700, 0x2A7D6A60, 0xE7448940, 0x3D6BEB00, 0xB3054144,
        0xD2753E80, 0x9E6FBA40, 0xAFE699E0, 0x2196FA20, 0xD38F9FD2, 0xC93BE980,
        0x2BEDE640, 0x250CCF18, 0xE22B206A, 0x29E8B544, 0x29CCFA7F, 0xCB495780};
    const MapManager manager;
    ASSERT_EQ(manager.maps().size(), FINGERPRINTS.size());
    for (int id = 0; id < std::ssize(FINGERPRINTS); ++id) {
        const Map& map = *manager.getMap(id);
        // Each code is added after multiplying by 31, so order counts: codes 4, 4, 0 give 4, 128,
        // 3968. Unsigned arithmetic wraps at 32 bits by definition, which keeps the result the
        // same on every platform.
        std::uint32_t fingerprint = 0;
        for (const MapCode code : map.layout.codes())
            fingerprint = fingerprint * 31 + static_cast<std::uint32_t>(code);
        EXPECT_EQ(fingerprint, FINGERPRINTS[id]) << map.name;
        EXPECT_EQ(map.id, id);
        // IDs cover the first six of the ten entries of each size. ID 8 gives 8 / 6 * 10 + 8 % 6 =
        // 12, which is "Checkerboard".
        EXPECT_EQ(map.name, DESIGNS[id / 6 * 10 + id % 6].name);
        EXPECT_EQ(map, manager.maps(map.size()).at(id % 6));
    }
    EXPECT_EQ(manager.getMap(-1), nullptr);
    EXPECT_EQ(manager.getMap(18), nullptr);
}

TEST(MapGrid, ReadsRowsIntoColumnsAndRefusesSlips)
{
    // Eleven plain rows, to which each case below adds its own top row to make twelve.
    std::string rest;
    for (int row = 1; row < 12; ++row)
        rest += "..............\n";

    // The spaces and the leading line break are skipped; what counts are the fourteen symbols, one
    // for each column inside the frame.
    const MapLayout layout = layoutFromGrid("\n . o O # + ~ A B C W 1 2 3 4\n" + rest);
    std::vector<int> topRow;
    // Row 1 is the first inside the frame, and the columns include the frame on both sides, hence
    // the code 4 at either end of the expected row.
    for (int column = 0; column < layout.columns(); ++column)
        topRow.push_back(static_cast<int>(layout[column * layout.rows() + 1]));
    EXPECT_EQ(topRow, (std::vector{4, 0, 1, 2, 3, 21, 22, 5, 6, 7, 8, 9, 10, 11, 12, 4}));

    // The slips are a missing row, a row one square short and an unknown symbol.
    for (const char* top : {"", ".............\n", ".............?\n"})
        EXPECT_THROW(layoutFromGrid(top + rest), std::invalid_argument) << top;
}

TEST(UserMaps, SurviveAnyNameAndRefuseDamage)
{
    EXPECT_EQ(userMapKey(MapSize::Medium, 5), "userMedium_05Map");

    const MapLayout& layout = MapInfo::named("Hull").layout;
    // A colon divides name from layout, and names may contain colons too. The last name even looks
    // like layout text, so the split has to be at the final colon.
    for (const std::string name : {"Your Map", "", "a:b:", "4,4:0,"}) {
        EXPECT_EQ(parseUserMap(userMapValue(name, layout), MapSize::Medium),
                  (Map{.name = name, .layout = layout, .userCreated = true}));
    }

    const std::string text = layout.text();
    // In turn: nothing at all, a layout without a name, one whose first square is cut off, one
    // whose frame is opened by a 0 in place of its first 4, a layout of another size, and one with
    // a square too many.
    for (const std::string& value : {std::string(), text, "cut:" + text.substr(2), "open:0" + text.substr(1),
                                     "small:" + MapLayout().text(), "long:" + text + "4,"})
        EXPECT_EQ(parseUserMap(value, MapSize::Medium), std::nullopt) << value.substr(0, 6);
}

}  // namespace
}  // namespace zorvanek
