#include "Game/UI/Menu/Credits.h"

#include "Engine/Controls/ScrollContainer.h"
#include "Game/Utils/CloseButton.h"
#include "Platform/Services/DeviceServices.h"

#include <array>

namespace zorvanek {
namespace {

constexpr double PANEL_WIDTH = 5;
constexpr const char* TEAM = "The Zorvanek team";

struct Credit {
    double y;  ///< of the heading, in tenths of the stage below the opening line
    const char* heading;
    const char* lines;
};

constexpr auto CREDITS = std::to_array<Credit>({
    {1.2, "Created By", TEAM},
    {2.6, "Design/Code/Art Direction", TEAM},
    {4.0, "Code", "The Zorvanek contributors"},
    {5.4, "Art Direction/Business", TEAM},
    {6.8, "Social Media", "Everyone who tells a friend"},
    {8.2, "Art", "Drawn in code by the Zorvanek team"},
    {9.6, "Sound", "Composed and synthesised\nby the Zorvanek team"},
    {11.4, "Published By", TEAM},
    {12.8, "Special Thanks",
     "The authors of the free software below\nEveryone who tests and reports a bug\nYou, for playing"},
    {15.1, "Created With",
     "SDL, cairo, librsvg, libpng and stb\nLAME, mpg123, libcurl and libsodium\nSQLite and libmicrohttpd\n"
     "fmt, pugixml, nlohmann/json and CLI11\nThe Manrope, Roboto Condensed\nand Droid Sans Fallback fonts"},
    {18.8, "Development Time", "12 Months"},
});
constexpr double LOGOS_Y = 21;

/// Everything that scrolls, centred on x = 0.
class CreditsRoll : public Widget {
public:
    CreditsRoll()
    {
        const Point line = tenths(PANEL_WIDTH - 0.2, 1);
        addText({}, line, "Thank You for Playing!", questrial(50).with(Overflow::Shrink));
        for (const Credit& credit : CREDITS) {
            addText(tenths(0, credit.y), line, credit.heading, questrial(36).with(Overflow::Shrink));
            addText(tenths(0, credit.y + 0.84), line, credit.lines, dekar(24).with(VAlign::Top));
        }
        addImage(tenths(-1, LOGOS_Y), "Splash_KXG").setScale(0.5);
        addImage(tenths(1, LOGOS_Y), "Splash_Tavimor").setScale(0.5);
    }
};

}  // namespace

Credits::Credits()
{
    addBackdrop(stageCenter, 0.9);
    const Rect panel = addWindowPanel(stageCenter, tenths(PANEL_WIDTH, 7)).bounds();

    auto& close = add<CloseButton>(panel);
    onLiveTap(close, [this] { startFadeOut(); });

    const Point view(panel.width, close.bounds().y - panel.y - hTenPercent / 10);
    place<ScrollContainer>(panel.origin(), view, ListLayout{.before = hTenPercent, .after = hTenPercent / 4})
        .addItem<CreditsRoll>();

    services->analytics->logEvent("Credits");
}

}  // namespace zorvanek
