#pragma once

#include "Engine/Geometry.h"

#include <string_view>

namespace zorvanek {

/// The names of the device profiles. A screen resolution only ever selects one of the Android family.
struct DeviceNames {
    static constexpr std::string_view GOOGLE_NEXUS_4 = "GOOGLE_NEXUS_4";
    static constexpr std::string_view LG_OPTIMUS = "LG_OPTIMUS";
    static constexpr std::string_view MOTOROLA_MOTO_X = "MOTOROLA_MOTO_X";
    static constexpr std::string_view MOTOROLA_DROID_RAZR = "MOTOROLA_DROID_RAZR";
    static constexpr std::string_view MOTOROLA_DROID_M = "MOTOROLA_DROID_M";
    static constexpr std::string_view NEXUS_5 = "NEXUS_5";
    static constexpr std::string_view ANDROID = "Android";
    static constexpr std::string_view iPAD_2 = "iPad_2";
    static constexpr std::string_view iPAD_HD = "iPad_HD";
    static constexpr std::string_view iPHONE_4 = "iPhone_4";
    static constexpr std::string_view iPHONE_5 = "iPhone_5";
    static constexpr std::string_view KINDLE_FIRE = "KINDLE_Fire";
    static constexpr std::string_view KINDLE_FIRE_HD = "KINDLE_Fire_HD";
    static constexpr std::string_view KINDLE_FIRE_HDX = "KINDLE_Fire_HDX";
    static constexpr std::string_view KINDLE_FIRE_HDX_8inch = "KINDLE_FIRE_HDX_8inch";
    static constexpr std::string_view NOOK_HD = "NOOK_HD";
    static constexpr std::string_view NOOK_HD_PLUS = "NOOK_HD+";
    static constexpr std::string_view PC = "PC";
};

enum class DeviceFamily { Android, IOS, Kindle, Nook, Desktop };

/// How the game is laid out on one kind of screen.
struct DeviceProfile {
    Point stageSize;  ///< always landscape
    double scaleFactor = 1;
    int hdMultiplyer = 1;
    std::string_view device = DeviceNames::ANDROID;

    static DeviceProfile forResolution(int x, int y);
    /// For "WIDTHxHEIGHT"; throws std::invalid_argument for anything else.
    static DeviceProfile forResolution(std::string_view text);

    /// The same layout under another profile's name; throws std::invalid_argument for an unknown one.
    DeviceProfile named(std::string_view name) const;
    DeviceFamily family() const;
};

}  // namespace zorvanek
