/*
 * Builds a ring of tinted pieces for one team and shows a charge on it by brightness and white
 * pulses. The constructor stores a picture and a flash for each piece, in ring order. Changing the
 * state walks the same order, so a piece's index is also its place in the charge.
 */
#include "Game/Core/Seats/CountDownIndicator.h"

#include "Engine/Display/Image.h"
#include "Game/Utils/KX_Selector.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace zorvanek {
namespace {

constexpr std::array<Color, TEAMS.size()> PIECE_TINTS{0x419685, 0x8F4957, 0x5A69CE, 0xE0AF38};
constexpr double OFF = 0.5;
constexpr Seconds PULSE_INTERVAL{0.4};
constexpr double DEGREE = std::numbers::pi / 180;

struct RingShape {
    int pieces;
    std::string_view texture;
    /// In widths of a piece.
    double radius;
    /// Of the first piece, in degrees clockwise from the right.
    double angle;
    double turn;
};

constexpr std::array RING_SHAPES{RingShape{4, "PieceOfFourWhite", std::numbers::sqrt2 / 1.8, -45, 0},
                                 RingShape{8, "PieceOfEightWhite", 1.4, 0, 67},
                                 RingShape{10, "PieceOfTenWhite", 1.5, 0, 74}};

}  // namespace

CountDownIndicator::CountDownIndicator(Team team, int pieces)
{
    const auto* shape = std::ranges::find(RING_SHAPES, pieces, &RingShape::pieces);
    if (shape == RING_SHAPES.end())
        throw std::invalid_argument("there is no charge ring of that many pieces");
    const Texture& piece = texture(shape->texture);

    for (int index = 0; index < pieces; ++index) {
        // With 4 pieces the steps are 0, 90, 180 and 270 degrees, which puts them at -45, 45, 135
        // and 225.
        const double step = 360.0 * index / pieces;
        const double angle = (shape->angle + step) * DEGREE;
        // The slot carries position and rotation, so that picture and flash stay aligned.
        Node& slot = add();
        slot.setPosition(Point(std::cos(angle), std::sin(angle)) * shape->radius * piece.width());
        slot.setRotation((shape->turn + step) * DEGREE);

        Image& picture = slot.add<Image>(piece);
        picture.centerAt();
        picture.setTint(PIECE_TINTS.at(static_cast<int>(team)));
        picture.setAlpha(OFF);
        _pieces.push_back({&picture, &slot.add<KX_Selector>(piece, Pulse{0.95, 1s, 1})});
    }
}

void CountDownIndicator::changeState(int charge)
{
    // Pulses still pending from an earlier charge would otherwise run into the new ones. A charge
    // of 3 flashes its pieces after 0, 0.4 and 0.8 seconds; 0 dims the whole ring.
    _pulses.cancelCallbacks();
    for (int index = 0; index < std::ssize(_pieces); ++index) {
        const Piece& piece = _pieces[index];
        piece.picture->setAlpha(index < charge ? 1 : OFF);
        if (index < charge)
            _pulses.after(index * PULSE_INTERVAL, [flash = piece.flash] { flash->startFlash(); });
    }
}

}  // namespace zorvanek
