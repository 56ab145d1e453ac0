/*
 * Checks a pie chart at three levels: the list of percentages, the angles of a single wedge, and
 * the picture that the wedges make on the stage. The list and wedge tests build their objects
 * directly, while the picture test launches a game and samples pixels from its screenshot.
 * Refusals come in two forms, and the tests keep them apart: a bad percentage is dropped in
 * silence, while an unknown slice, an excessive angle or an impossible balance throws.
 */
#include "Game/PieChart/PieChart.h"

#include "Game/GameTest.h"
#include "Game/PieChart/CakeSlice.h"

#include <cmath>
#include <numbers>

namespace zorvanek::test {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

std::vector<double> percentagesOf(const PieChartInfo& info)
{
    std::vector<double> percentages;
    for (const PieChartSliceInfo& slice : info.slices())
        percentages.push_back(slice.percentage());
    return percentages;
}

PieChartInfo listOf(std::initializer_list<std::pair<double, bool>> percentagesAndLocks)
{
    PieChartInfo info;
    for (const auto& [percentage, locked] : percentagesAndLocks)
        info.addSlice(PieChartSliceInfo("", percentage, locked));
    return info;
}

// The matcher calls the lambda it is given and compares the whole message, not a part of it.
auto failsWith(const char* text)
{
    return ThrowsMessage<std::logic_error>(StrEq(text));
}

TEST(PieChartInfo, LabelsAndIdsStayUnique)
{
    PieChartInfo info = listOf({{10, false}, {20, false}, {30, true}});
    EXPECT_EQ(info.getSliceByLabel("++").id, 3U);
    info.removeSliceById(2);
    info.removeSliceByLabel("missing");
    // Id 2 is not handed out again after its removal, but the label "+" that went with it is free
    // for the new slice.
    EXPECT_EQ(info.addSlice(PieChartSliceInfo("", 5)), 4U);
    EXPECT_EQ(info.getSliceById(4).label, "+");
    EXPECT_THAT([&] { info.getSliceById(2); }, failsWith("Slice id 2 not found"));
    EXPECT_THAT([&] { info.getSliceByLabel("x"); }, failsWith("Slice label x not found"));

    // Values above 100, below zero or not a number change nothing and throw nothing, so slice 1
    // still has its 10 at the end.
    for (const double refused : {120.0, -5.0, std::nan("")})
        info.setSlicePercentageById(1, refused);
    // Slice 3 is locked, so it stays at 30.
    info.setSlicePercentageById(3, 50);
    info.setSlicePercentageByLabel("+", 6);
    EXPECT_THAT(percentagesOf(info), ElementsAre(10, 30, 6));
}

TEST(PieChartInfo, BalancingSharesTheGapAmongTheUnlockedSlices)
{
    const auto balanced = [](PieChartInfo info) {
        info.validateSlicesSum();
        return percentagesOf(info);
    };
    // The sum is 120, so the gap of -20 is split into -10 for each of the two unlocked slices.
    EXPECT_THAT(balanced(listOf({{50, false}, {70, false}})), ElementsAre(40, 60));
    EXPECT_THAT(balanced(listOf({{30, true}, {30, false}})), ElementsAre(30, 70));
    // An equal share of -10 would take the 2 to -8, so that slice stays as it is, and the 58 still
    // gives up no more than its own 10.
    EXPECT_THAT(balanced(listOf({{2, false}, {58, false}, {60, true}})), ElementsAre(2, 48, 60));
    EXPECT_THAT(balanced(listOf({{50, true}, {50, true}})), ElementsAre(50, 50));
    EXPECT_THAT(([&] {
                    balanced(listOf({{45, true}, {45, true}}));
                }),
                failsWith("The sum of the slices is not 100 and all Pie Chart slices are locked."));
}

TEST(CakeSlice, AnglesLoseTheirSignAndEndAtAFullTurn)
{
    CakeSlice wedge;
    wedge.setArc(-90);
    EXPECT_EQ(wedge.arc(), 90);
    EXPECT_THAT([&] { wedge.setStartAngle(400); }, failsWith("Start angle cant be more than 360"));
}

class PieChartPicture : public GameTest {};

TEST_F(PieChartPicture, WedgesRunAnticlockwiseAndTheRestIsToppedOff)
{
    launch().frames(1);
    Node& root = game().game().stage().root();
    auto& chart = root.add<PieChart>();
    chart.addSlice("", 40, {0xFF0000});
    chart.addSlice("", 0, {0xFFFFFF});
    chart.addSlice("", 35, {0x00FF00});
    chart.draw();
    chart.moveChart();

    const Bitmap picture = game().screenshot();
    // 40% is 144 degrees and 35% is 126, so the colours change at 0, 144 and 270. The samples lie
    // 3 degrees inside those edges, and the empty slice between the two colours takes no room.
    for (const auto& [degrees, color] : std::map<int, Color>{
             {3, 0xFF0000}, {141, 0xFF0000}, {147, 0x00FF00}, {267, 0x00FF00}, {273, 0x33}, {357, 0x33}}) {
        const double angle = degrees * std::numbers::pi / 180;
        // Rows of the picture count downwards, so the sine is negated to go anticlockwise.
        const Point at = chart.position() + Point(std::cos(angle), -std::sin(angle)) * 95;
        EXPECT_EQ(picture.at(static_cast<int>(at.x), static_cast<int>(at.y)) & WHITE, color) << degrees;
    }

    const auto draw = [&](std::initializer_list<double> percentages) {
        auto& another = root.add<PieChart>();
        for (const double percentage : percentages)
            another.addSlice("", percentage);
        another.draw();
    };
    EXPECT_NO_THROW(draw({1, 76, 23, 0})) << "these angles add up to a hair over 360";
    // 60% and 50% make 216 + 180 = 396 degrees.
    EXPECT_THAT(([&] { draw({60, 50}); }), failsWith("Sweep angle cant be more than 360"));
}

}  // namespace
}  // namespace zorvanek::test
