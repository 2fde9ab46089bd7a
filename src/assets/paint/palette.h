#pragma once
// Colours of the night city. Each place has a short palette shared by its characters, so a
// room reads as one picture; the neon of the signs is the same everywhere.
#include <string_view>

#include "assets/paint/canvas.h"

namespace lira::assets {

struct NightPalette {
    Rgba sky_top, sky_bottom;   // deep blue to violet
    Rgba shadow, wall, wall_lit;
    Rgba lamp;                  // sodium light (or the cold white of hospital and police)
    Rgba accent;
    Rgba outline;
};

namespace colors {
inline constexpr Rgba kOutline = rgb(18, 12, 28);
inline constexpr Rgba kNeonDeep = rgb(200, 63, 77);
inline constexpr Rgba kNeon = rgb(255, 77, 96);
inline constexpr Rgba kNeonGlow = rgb(255, 161, 177);
inline constexpr Rgba kSodium = rgb(255, 196, 92);
inline constexpr Rgba kSodiumDeep = rgb(214, 138, 48);
inline constexpr Rgba kColdWhite = rgb(226, 238, 246);
inline constexpr Rgba kNight1 = rgb(10, 10, 32);
inline constexpr Rgba kNight2 = rgb(24, 20, 60);
inline constexpr Rgba kNight3 = rgb(52, 36, 92);
inline constexpr Rgba kNight4 = rgb(84, 58, 124);
inline constexpr Rgba kWhite = rgb(255, 255, 255);
inline constexpr Rgba kBlack = rgb(0, 0, 0);
}  // namespace colors

// "casa", "calle", "comisaria", "hospital", "bar", "tienda", "iglesia"; unknown names get "calle".
const NightPalette& night_palette(std::string_view place);

}  // namespace lira::assets
