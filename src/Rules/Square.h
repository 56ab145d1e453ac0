#pragma once

#include "Rules/Team.h"

#include <array>
#include <cstdint>

namespace zorvanek {

// The enums carry the stored numbers, so records and layouts need no translation.

/// What a seat can play.
enum class CellType : int { A = 0, B = 1, C = 2, Virus = 3 };

inline constexpr std::array CELL_TYPES{CellType::A, CellType::B, CellType::C, CellType::Virus};

/// What a square can hold.
enum class CellState : std::uint8_t {
    Empty = 0,
    A = 1,
    B = 2,
    C = 3,
    Wall = 4,
    NeutralA = 5,
    NeutralB = 6,
    NeutralWall = 9,
    Void = 10,
};

/// The state without regard to ownership: a neutral A-Cell is at level A, and so on.
constexpr CellState levelOf(CellState state)
{
    switch (state) {
    case CellState::NeutralA:
        return CellState::A;
    case CellState::NeutralB:
        return CellState::B;
    case CellState::NeutralWall:
        return CellState::Wall;
    default:
        return state;
    }
}

constexpr bool isOwned(CellState state)
{
    return state >= CellState::A && state <= CellState::Wall;
}

/// One square of a board. It has an owner exactly when its state `isOwned`.
struct Square {
    CellState state = CellState::Empty;
    Team owner = Team::None;

    bool operator==(const Square&) const = default;
};

}  // namespace zorvanek
