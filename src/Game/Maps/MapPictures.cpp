/*
 * Gives three codes fixed texture names and builds the others from the owner's team name and the
 * level, with an ending such as "_Stage02".
 */
#include "Game/Maps/MapPictures.h"

#include <fmt/core.h>

namespace zorvanek {

std::string pictureName(MapCode code)
{
    switch (code) {
    case MapCode::Empty:
        return "Grid";
    case MapCode::CapturePoint:
        return "Capture_Zone";
    case MapCode::ErosionCell:
        return "Erosion_Zone";
    default:
        const Square square = squareOf(code);
        return fmt::format("{}_Stage0{}", teamName(square.owner), static_cast<int>(levelOf(square.state)));
    }
}

}  // namespace zorvanek
