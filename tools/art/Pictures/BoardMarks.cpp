/*
 * Draws the marks that lie on the board: tiles, zones, the selector, and the pieces and symbols of
 * the charge rings. The drawing functions work around the origin as the picture's centre, and the
 * two functions at the end register them in an album under fixed names. Nothing is drawn at that
 * point, so the lambdas copy what they need from local variables.
 */
#include "Pictures/Catalogue.h"

namespace zorvanek::art {

namespace {

constexpr Point TILE_HALF{20.5, 20.5};
constexpr double TILE_CORNER = 5;

constexpr Color GLASS = rgb(0x8CA8FF);
constexpr Color CAPTURE = rgb(0xC9A8FF);
constexpr Color EROSION = rgb(0xFF8A5C);

void drawTile(Canvas& canvas, const Color& face, const Color& edge, double edgeWidth)
{
    canvas.roundedBox({}, TILE_HALF, TILE_CORNER).fill(face);
    canvas.roundedBox({}, TILE_HALF, TILE_CORNER).stroke(edge, edgeWidth);
}

void drawGrid(Canvas& canvas)
{
    drawTile(canvas, GLASS.faded(0.13), GLASS.faded(0.3), 1);
    canvas.circle({}, 1.1).fill(GLASS.faded(0.4));
}

void drawCaptureZone(Canvas& canvas)
{
    drawTile(canvas, CAPTURE.faded(0.17), CAPTURE.faded(0.55), 1.2);
    canvas.halo({}, 18, CAPTURE.faded(0.3));
    canvas.around(4, [&] {
        // The arc covers 20 to 70 degrees, so the short line on the x axis, from 7.5 to 13.5,
        // crosses radius 10 outside it.
        canvas.arc({}, 10, degrees(20), degrees(70)).line({{7.5, 0}, {13.5, 0}}).stroke(CAPTURE, 1.8);
    });
    canvas.circle({}, 2.4).fill(WHITE.faded(0.9));
}

/// A tile that crumbles towards its bottom right.
void drawErosionZone(Canvas& canvas)
{
    drawTile(canvas, EROSION.faded(0.13), EROSION.faded(0.5), 1.2);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            // Runs from 0 at the top left to 1 at the bottom right. A crumb's half-side shrinks
            // with it from 3.7 to 1, and its opacity falls from 1 to 0.5.
            const double wear = (row + column) / 6.0;
            const double half = mix(3.7, 1, wear);
            // The top left crumb stays straight, as its wear is 0; the range of the turn widens
            // with wear.
            const double turn = wear * (scatter(row * 4 + column, 5) - 0.5) * 2;
            canvas.placed({Point{column - 1.5, row - 1.5} * 8.4, 1, turn}, [&] {
                canvas.roundedBox({}, {half, half}, half / 3).fill(EROSION.faded(1 - wear / 2));
            });
        }
    }
}

void drawSelector(Canvas& canvas)
{
    constexpr Point HALF{24.5, 24.5};
    canvas.roundedBox({}, HALF, 11).fill(ICE.pale.faded(0.1));
    // Half of the 2 wide stroke takes the frame out to 25.5. In a picture 60 wide that leaves 4.5,
    // the same figure as the glow.
    canvas.glowing(ICE.body, 4.5, [&] { canvas.roundedBox({}, HALF, 11).stroke(WHITE, 2); });
}

/// One segment of a charge ring. The game places pieces by their own width, so that is exact.
struct RingPiece {
    const char* name;
    Size size;
    int count;
    /// From the ring's centre to the picture's.
    Point offset;
    // In degrees. Negative angles point upwards, because y grows downwards.
    double middleAngle;
};

void drawRingPiece(Canvas& canvas, const RingPiece& piece)
{
    constexpr double INNER = 15.9;
    constexpr double OUTER = 19.9;
    constexpr double ROUNDING = 0.7;
    constexpr double HALF_GAP = 1.7 + ROUNDING;
    // Taking off a length divided by the radius keeps the gap equally wide along both arcs, where
    // a fixed angle would make it a wedge. With 4 pieces the half sweep is about 38.1 degrees
    // outside and 36.4 inside.
    const auto halfSweep = [&](double radius) { return TURN / 2 / piece.count - HALF_GAP / radius; };
    // The origin is the picture's centre, so the ring's centre lies at the reversed offset.
    const Point centre = piece.offset * -1;
    const double middle = degrees(piece.middleAngle);
    canvas.arc(centre, OUTER, middle - halfSweep(OUTER), middle + halfSweep(OUTER));
    // Runs back along the inner arc, so that both arcs form one closed outline. A plain cairo_arc
    // would add a full turn to reach the smaller angle and go the long way round.
    cairo_arc_negative(canvas.context(), centre.x, centre.y, INNER, middle + halfSweep(INNER),
                       middle - halfSweep(INNER));
    cairo_close_path(canvas.context());
    canvas.fill(WHITE, ROUNDING);
}

}  // namespace

void addBoardMarks(Album& album)
{
    album.add("Grid", SQUARE, drawGrid);
    // The faint outline would vanish in a preview, where the empty squares show the shape of the map.
    album.add("Grid_Small", {PITCH / 2, PITCH / 2}, [](Canvas& canvas) {
        canvas.roundedBox({}, {8.4, 8.4}, 2.2).fill(mix(GLASS, BLUE.body, 0.6).faded(0.21));
    });
    addWithMiniature(album, "Capture_Zone", drawCaptureZone);
    addWithMiniature(album, "Erosion_Zone", drawErosionZone);
    album.add("Grid_White", SQUARE, [](Canvas& canvas) { drawTile(canvas, WHITE.faded(0.18), WHITE, 2); });
    album.add("White_Circle", SQUARE, [](Canvas& canvas) {
        drawRoundMembrane(canvas, 18, {WHITE, WHITE, WHITE}, {.lamp = 0});
    });
    album.add("Selector", {60, 60}, drawSelector);
}

void addChargeRings(Album& album)
{
    // Each offset points along its piece's middle angle: equal x and -y lie at -45 degrees. Change
    // the two together, or the segment moves off its picture.
    const RingPiece pieces[] = {{"PieceOfFourWhite", {21, 21}, 4, {21 / 1.8, -21 / 1.8}, -45},
                                {"PieceOfEightWhite", {13, 13}, 8, polar(13 * 1.4, degrees(-67)), -67},
                                {"PieceOfTenWhite", {12, 12}, 10, polar(12 * 1.5, degrees(-74)), -74}};
    for (const RingPiece& piece : pieces)
        album.add(piece.name, piece.size, [=](Canvas& canvas) { drawRingPiece(canvas, piece); });

    const auto addSymbol = [&](const char* name, double corner) {
        album.add(name, {22, 22}, [=](Canvas& canvas) {
            canvas.roundedBox({}, {7.5, 7.5}, corner).stroke(WHITE.faded(0.85), 1.8);
            canvas.circle({}, 2.3).fill(WHITE.faded(0.85));
        });
    };
    // A corner as large as the half-side, 7.5, turns the box into a circle.
    addSymbol("CircleSymbol", 7.5);
    addSymbol("SquareSymbol", 3);
}

}  // namespace zorvanek::art
