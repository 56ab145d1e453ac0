/*
 * Turns a screen resolution into a layout profile, and profile names into device families. A
 * resolution first gets a profile worked out from its size alone, and then the first matching row
 * of a table of known screens overrides parts of it. Names go through a second table, and those
 * not in it throw.
 */
#include "Game/Utils/DeviceProfile.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>

namespace zorvanek {
namespace {

using enum DeviceFamily;
using Names = DeviceNames;

// Both ends belong to the range.
struct Range {
    int low;
    int high;

    constexpr bool holds(int value) const { return value >= low && value <= high; }
};

constexpr Range exactly(int value)
{
    return {value, value};
}

struct Screen {
    Range longSide;
    Range shortSide;
    double scaleFactor;
    int hdMultiplyer;
    std::string_view device;
};

/// In place of a scale factor: the one that unlisted screens get.
constexpr double BY_WIDTH = 0;
// Replaces the row's 1.25 when the height given is the larger side: 540x960 gets 1.2, 960x540
// keeps 1.25.
constexpr double RAZR_UPRIGHT_SCALE = 1.2;

/// The first that matches wins.
constexpr std::array SCREENS{
    Screen{exactly(1280), exactly(768), 1, 1, Names::GOOGLE_NEXUS_4},
    Screen{exactly(800), exactly(480), 1.35, 1, Names::LG_OPTIMUS},
    Screen{exactly(1280), exactly(720), 1, 1, Names::MOTOROLA_MOTO_X},
    Screen{exactly(960), exactly(540), 1.25, 1, Names::MOTOROLA_DROID_RAZR},
    Screen{{890, 900}, exactly(540), BY_WIDTH, 1, Names::MOTOROLA_DROID_M},
    Screen{exactly(1242), exactly(682), 1, 1, Names::ANDROID},
    Screen{{1840, 1920}, {1000, 1080}, 1.45, 2, Names::ANDROID},
    Screen{{1840, 1920}, {1120, 1200}, 1.3, 2, Names::ANDROID},
    Screen{exactly(2560), exactly(1600), 1, 2, Names::ANDROID},
    Screen{exactly(1920), {1100, 1200}, 1.3, 2, Names::ANDROID},
    Screen{{1750, 1920}, exactly(1080), 1.4, 2, Names::NEXUS_5},
};

struct Device {
    std::string_view name;
    DeviceFamily family;
};

constexpr std::array DEVICES{
    Device{Names::GOOGLE_NEXUS_4, Android},
    Device{Names::LG_OPTIMUS, Android},
    Device{Names::MOTOROLA_MOTO_X, Android},
    Device{Names::MOTOROLA_DROID_RAZR, Android},
    Device{Names::MOTOROLA_DROID_M, Android},
    Device{Names::NEXUS_5, Android},
    Device{Names::ANDROID, Android},
    Device{Names::iPAD_2, IOS},
    Device{Names::iPAD_HD, IOS},
    Device{Names::iPHONE_4, IOS},
    Device{Names::iPHONE_5, IOS},
    Device{Names::KINDLE_FIRE, Kindle},
    Device{Names::KINDLE_FIRE_HD, Kindle},
    Device{Names::KINDLE_FIRE_HDX, Kindle},
    Device{Names::KINDLE_FIRE_HDX_8inch, Kindle},
    Device{Names::NOOK_HD, Nook},
    Device{Names::NOOK_HD_PLUS, Nook},
    Device{Names::PC, Desktop},
};

// Case counts: "Android" is found, "ANDROID" throws.
const Device& deviceNamed(std::string_view name)
{
    const auto* found = std::ranges::find(DEVICES, name, &Device::name);
    if (found == DEVICES.end())
        throw std::invalid_argument(fmt::format("unknown profile \"{}\"", name));
    return *found;
}

// A screen that does not fit unscaled is scaled up to the design width, never down: 854x480 gets
// 1024 / 854, about 1.2, and 1366x768, which counts as HD, gets 2048 / 1366, about 1.5. For
// 2732x2048 the quotient is 0.75, and the lower bound makes it 1.
DeviceProfile unlisted(int longSide, int shortSide)
{
    const bool hd = longSide > 1280;
    const bool fitsUnscaled =
        hd ? longSide >= 1800 && shortSide <= 1600 : longSide >= 1024 && shortSide <= 800;
    const double designWidth = hd ? 2048 : 1024;
    return {{longSide, shortSide}, fitsUnscaled ? 1 : std::max(1.0, designWidth / longSide), hd ? 2 : 1};
}

}  // namespace

DeviceProfile DeviceProfile::forResolution(int x, int y)
{
    const auto [shortSide, longSide] = std::minmax(x, y);
    DeviceProfile profile = unlisted(longSide, shortSide);
    // Rows overlap, so their order counts: 1920x1080 stops at the 1.45 row, and only long sides of
    // 1750 to 1839 get as far as the last one.
    for (const Screen& screen : SCREENS) {
        if (!screen.longSide.holds(longSide) || !screen.shortSide.holds(shortSide))
            continue;
        profile.hdMultiplyer = screen.hdMultiplyer;
        profile.device = screen.device;
        // A row with BY_WIDTH keeps the scale from unlisted(): 896x540 stays at 1024 / 896, about
        // 1.14.
        if (screen.device == Names::MOTOROLA_DROID_RAZR && y > x)
            profile.scaleFactor = RAZR_UPRIGHT_SCALE;
        else if (screen.scaleFactor != BY_WIDTH)
            profile.scaleFactor = screen.scaleFactor;
        break;
    }
    return profile;
}

DeviceProfile DeviceProfile::forResolution(std::string_view text)
{
    constexpr Range SIDES{240, 8192};
    const auto side = [&](std::string_view digits) {
        int value = 0;
        // Empty text and numbers too large for an int both leave `value` at 0, which the range
        // then rejects.
        if (std::from_chars(digits.begin(), digits.end(), value).ptr != digits.end() || !SIDES.holds(value))
            throw std::invalid_argument(
                fmt::format("the resolution \"{}\" is not WIDTHxHEIGHT with sides of {} to {}", text,
                            SIDES.low, SIDES.high));
        return value;
    };
    // Without an "x" the position becomes the text's length, so the height is empty and fails in
    // side(), instead of substr() throwing std::out_of_range.
    const std::size_t cross = std::min(text.find('x'), text.size());
    const int x = side(text.substr(0, cross));
    return forResolution(x, side(text.substr(std::min(cross + 1, text.size()))));
}

DeviceProfile DeviceProfile::named(std::string_view name) const
{
    // Takes the name from the table, not from the argument, whose characters may not outlive the
    // profile.
    return {stageSize, scaleFactor, hdMultiplyer, deviceNamed(name).name};
}

DeviceFamily DeviceProfile::family() const
{
    return deviceNamed(device).family;
}

}  // namespace zorvanek
