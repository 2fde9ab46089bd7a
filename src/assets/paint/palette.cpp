/*
 * Finds a place's colours by comparing its name with each row of a fixed table. The table is
 * static, so the returned reference stays valid after the call. An unknown name gets the first
 * row.
 */
#include "assets/paint/palette.h"

#include <array>
#include <utility>

namespace lira::assets {

const NightPalette& night_palette(std::string_view place) {
    using namespace colors;
    // Rows fill NightPalette in the order of its members, so reordering those fields would
    // silently swap colours.
    static const std::array<std::pair<std::string_view, NightPalette>, 7> kPlaces = {{
        {"calle", {kNight1, kNight3, rgb(16, 14, 40), rgb(46, 40, 82), rgb(96, 72, 96), kSodium, kNeon, kOutline}},
        {"casa", {kNight2, kNight3, rgb(30, 22, 44), rgb(70, 56, 88), rgb(140, 104, 92), kSodium, rgb(120, 160, 190), kOutline}},
        {"comisaria", {kNight1, kNight2, rgb(22, 28, 44), rgb(70, 82, 100), rgb(150, 166, 180), kColdWhite, rgb(60, 90, 150), kOutline}},
        {"hospital", {kNight1, kNight2, rgb(26, 34, 46), rgb(120, 140, 150), rgb(200, 214, 220), kColdWhite, rgb(70, 150, 140), kOutline}},
        {"bar", {kNight1, kNight3, rgb(30, 14, 30), rgb(84, 40, 54), rgb(150, 84, 64), kSodiumDeep, kNeonDeep, kOutline}},
        {"tienda", {kNight1, kNight3, rgb(22, 22, 36), rgb(74, 66, 84), rgb(170, 150, 110), kSodium, rgb(90, 150, 90), kOutline}},
        {"iglesia", {kNight1, kNight4, rgb(20, 14, 34), rgb(66, 50, 90), rgb(150, 120, 140), rgb(250, 214, 140), rgb(120, 40, 90), kOutline}},
    }};
    for (const auto& [name, pal] : kPlaces)
        if (name == place) return pal;
    // This fallback depends on "calle" staying the first row.
    return kPlaces[0].second;
}

}  // namespace lira::assets
