/*
 * Draws a titled text card for one of two topics: a black panel, a heading near its top edge and
 * an explanation beneath. The parts are placed around the origin at full size, and the scale is
 * then applied to the finished card as a whole.
 */
#include "Game/Setup/TutorialPreview.h"

#include "Game/Maps/MapPreview.h"

namespace zorvanek {
namespace {

constexpr double WIDTH = 3;
constexpr double HEIGHT = MapPreview::HEIGHT;

constexpr const char* CAPTURE_TEXT =
    "Capture Zones are special locations on the board. Every ten rounds all active capture zones on the map "
    "are claimed. When claimed all cells within those zones are evolved to their highest state.\n\n"
    "Capture Zones can be claimed early by holding all points within a zone.";

constexpr const char* EROSION_TEXT =
    "Erosion Zones are hidden zones on the board. Every round a random zone will decay until it erodes away "
    "entirly, revealing new areas or pathways.\n\n"
    "A board with multiple erosion zones will select a new active zone after each decay.";

}  // namespace

TutorialPreview::TutorialPreview(Topic topic, double scale)
{
    // Any topic but CaptureZone gets the erosion title and text, so a third topic needs a case of
    // its own here.
    const bool capture = topic == Topic::CaptureZone;
    add<NineSlice>(texture("scale9_black"), tenths(WIDTH, HEIGHT), WHITE, PANEL_ALPHA).centerAt();
    addText(tenths(0, 0.6 - HEIGHT / 2), tenths(0.9 * WIDTH, 1), capture ? "Capture Zone" : "Erosion Zone",
            dekar(50).with(Overflow::Shrink));
    addText(tenths(0, 0.5), tenths(0.9 * WIDTH, 0.8 * HEIGHT), capture ? CAPTURE_TEXT : EROSION_TEXT,
            dekar(27).with(HAlign::Left).with(VAlign::Top).with(Overflow::Shrink));
    setScale(scale);
}

}  // namespace zorvanek
