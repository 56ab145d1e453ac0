/*
 * Checks that the clip and rotation chosen for a dividing B cell bud towards the requested sides,
 * by turning each clip's unrotated sides and comparing the outcome for all fifteen non-empty side
 * sets.
 */
#include "Game/Core/Board/CellArt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace zorvanek::test {
namespace {

using enum Side;

TEST(CellArt, ADivisionIsTurnedSoThatItBudsTowardsExactlyItsSides)
{
    const std::map<std::string, std::vector<Side>> unturned{
        {"Red_Division1_Stage2_", {Right}},
        {"Red_Division2_Stage2_", {Right, Bottom}},
        {"Red_Division2_Across_Stage2_", {Right, Left}},
        {"Red_Division3_Stage2_", {Right, Bottom, Left}},
        {"Red_Division4_Stage2_", {Top, Right, Bottom, Left}}};
    for (unsigned bits = 1; bits < 16; ++bits) {
        Sides sides;
        for (const Side side : SIDES) {
            if ((bits >> static_cast<unsigned>(side) & 1U) != 0)
                sides.add(side);
        }
        const CellClip clip = divisionClip({CellState::B, Team::Red}, sides);
        const long quarterTurns = std::lround(clip.rotation / (std::numbers::pi / 2));
        Sides buds;
        // The + 4 keeps the index from going negative for turns down to -4: index 0 turned by -1
        // gives 3. An unlisted prefix makes at() throw.
        for (const Side side : unturned.at(clip.prefix))
            buds.add(SIDES[(static_cast<int>(side) + quarterTurns + 4) % 4]);
        EXPECT_EQ(buds, sides) << clip.prefix;
    }
}

}  // namespace
}  // namespace zorvanek::test
