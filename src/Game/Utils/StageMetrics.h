#pragma once

#include "Engine/Text/TextStyle.h"
#include "Game/Utils/DeviceProfile.h"

namespace zorvanek {

/// The measures that all layout is computed from, fixed at start. These are the statics of ZorvanekTest.
struct StageMetrics : DeviceNames {
    static inline int stageWidth = 0;
    static inline int stageHeight = 0;
    static inline Point stageCenter;
    /// The layout units: a tenth of the stage each way.
    static inline double wTenPercent = 0;
    static inline double hTenPercent = 0;
    /// Divides nominal sizes, and the pixels of every texture.
    static inline double scaleFactor = 1;
    /// 2 with the double-resolution textures, else 1.
    static inline int HD_Multiplyer = 1;
    static inline std::string_view device = ANDROID;
    static inline DeviceFamily deviceFamily = DeviceFamily::Android;
    static inline int sPixelsPerInch = 0;

    static constexpr std::string_view HEADING_FONT = "Questrial";
    static constexpr std::string_view BODY_FONT = "Dekar";

    static void setMetrics(const DeviceProfile& profile, int pixelsPerInch);

    static Point stageSize() { return {stageWidth, stageHeight}; }
    /// A position or a size given in tenths of the stage.
    static Point tenths(double x, double y) { return {x * wTenPercent, y * hTenPercent}; }
    /// A length given in pixels of the normal texture set, as it is on this stage.
    static double scaled(double nominal) { return HD_Multiplyer * nominal / scaleFactor; }

    /// White, centred text of a nominal size: for headings, and for body text and buttons.
    static TextStyle questrial(double nominalSize) { return {HEADING_FONT, scaled(nominalSize)}; }
    static TextStyle dekar(double nominalSize) { return {BODY_FONT, scaled(nominalSize)}; }
    /// For a player's name: every character shows, in smaller type where it is long, but never smaller
    /// than reads well on a phone.
    static TextStyle nameStyle(const TextStyle& style) { return style.whole(scaled(SMALLEST_NAME_SIZE)); }

    /// Nominal.
    static constexpr double SMALLEST_NAME_SIZE = 22;
};

}  // namespace zorvanek
