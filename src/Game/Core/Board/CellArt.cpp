/*
 * Turns squares, teams and sides into the names of pictures and clips, with a rotation in radians
 * where a clip has a direction. It loads nothing and keeps no state, so the names built here have
 * to match the textures exactly.
 */
#include "Game/Core/Board/CellArt.h"

#include <fmt/core.h>

#include <numbers>

namespace zorvanek {
namespace {

int stageOf(Square square)
{
    return static_cast<int>(levelOf(square.state));
}

/// Clips that show a direction are drawn pointing to the right.
double turnTowards(Side side)
{
    // Relies on the sides being numbered clockwise: each step past Right adds a quarter turn.
    return (static_cast<int>(side) - static_cast<int>(Side::Right)) * std::numbers::pi / 2;
}

/// Division clips fan out clockwise, so they are turned to the side where the fan begins.
Side firstClockwise(Sides sides)
{
    // Looks for a side whose predecessor is missing. For Top and Right, Right is passed over
    // because Top is there, and Top is found after the missing Left. With all four sides there is
    // no gap, and Right means no turn.
    Side previous = Side::Top;
    for (const Side side : {Side::Right, Side::Bottom, Side::Left, Side::Top}) {
        if (sides.has(side) && !sides.has(previous))
            return side;
        previous = side;
    }
    return Side::Right;
}

}  // namespace

std::string stillPicture(Square square)
{
    return fmt::format("{}_Stage0{}", teamName(square.owner), stageOf(square));
}

std::string stockPicture(Team team, CellType type)
{
    if (type == CellType::Virus)
        return team == Team::Yellow ? "Yellow_virus" : fmt::format("{}_Virus", teamName(team));
    return stillPicture({static_cast<CellState>(static_cast<int>(type) + 1), team});
}

CellClip evolutionClip(Square evolved)
{
    const int stage = stageOf(evolved);
    return {fmt::format("{}_Evolution_{}To{}_", teamName(evolved.owner), stage - 1, stage)};
}

CellClip destructionClip(Square destroyed)
{
    return {fmt::format("{}_Destruction_Stage{}_", teamName(destroyed.owner), stageOf(destroyed))};
}

CellClip divisionClip(Square offspring, Sides sides)
{
    // Two opposite sides need a clip of their own, since their count of 2 is also that of two
    // adjacent ones.
    const bool across = sides == Sides{Side::Left, Side::Right} || sides == Sides{Side::Top, Side::Bottom};
    return {fmt::format("{}_Division{}{}_Stage{}_", teamName(offspring.owner), sides.count(),
                        across ? "_Across" : "", stageOf(offspring)),
            turnTowards(firstClockwise(sides))};
}

CellClip transferClip(Side direction)
{
    return {"EnergyTransfer_", turnTowards(direction)};
}

}  // namespace zorvanek
