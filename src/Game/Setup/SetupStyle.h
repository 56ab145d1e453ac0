#pragma once

#include "Game/Utils/MainStatics.h"
#include "Game/Utils/StageMetrics.h"

/// What the parts of the setup screens share. Lengths are in tenths of the stage.
namespace zorvanek::setup {

constexpr Color HEADING_COLOR = 0xAAAAAA;
constexpr double BAND_ALPHA = 0.5;

constexpr int SLOT_COUNT = 4;
constexpr double SLOT_SIZE = 3;
constexpr Color SLOT_COLOR = 0x00001A;

constexpr double CONTENT_TOP = 1;
/// The row of Previous, the size picker and Next.
constexpr double BUTTON_ROW = 1.85;

inline double contentBottom()
{
    return MainStatics::isPhone() ? 8.2 : 8.5;
}

inline double buttonHeight()
{
    return MainStatics::isPhone() ? 1 : 0.75;
}

/// The width of a button that holds one icon.
inline double iconButtonWidth()
{
    return MainStatics::isPhone() ? 0.75 : 0.5;
}

/// Each slot stands in the corner that its seat will have in the match. In stage pixels.
inline Point slotPosition(int slot)
{
    return StageMetrics::tenths(slot == 1 || slot == 2 ? 6.6 : 3.4, slot < 2 ? 3.15 : 6.35);
}

}  // namespace zorvanek::setup
