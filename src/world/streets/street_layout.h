// Where things stand in the eighteen street rooms: shared by the rooms (passages, spawn points,
// hotspots) and by the painter (what must be left clear for them), so that the two never drift
// apart. The church doors' places are in the street table of frame/target_street.h.
#pragma once
#include <array>
#include <string_view>

namespace lira::streets {

inline constexpr int kHeight = 160;
// The pavement: house fronts end at y 122, she walks between y 124 and 154.
inline constexpr int kFrontBottom = 122;
inline constexpr int kBandTop = 124, kBandBottom = 154;
inline constexpr int kKerbY = 152;  // top of the kerb stone; the road below it

// Passage hotspots: a strip at each end of a street, origin at its top-left corner. Tall enough
// that the hover label (160 below the origin, less the strip's height) lands just above her
// head, and low enough that she is within 100 px of its origin where she arrives.
inline constexpr int kPassageW = 40, kPassageTop = 90, kPassageH = 170;
// The home street's way on: from the opening of the side street at its right end to the end.
inline constexpr int kCalleLiraPassageX = 872;

// Doors that other places stand in the streets (hotspot 24 x 40, origin at the bottom centre of
// the threshold), painted as clear doors on their façades.
inline constexpr int kDoorW = 24, kDoorH = 40;
inline constexpr int kPoliceDoorX = 340;    // calle_comisaria
inline constexpr int kHospitalDoorX = 274;  // calle_hospital
inline constexpr int kBarDoorX = 480;       // calle_8
inline constexpr int kShopDoorX = 480;      // calle_12
// What the bar's neon and the shop's fascia read.
inline constexpr std::string_view kBarName = "LA PENUMBRA";
inline constexpr std::string_view kShopName = "ULTRAMARINOS ROSA";

// Foot of a bus-stop sign: on the pavement by the kerb, as in the home street.
inline constexpr int kBusSignY = 149;
// Passers-by appear standing here: more than a hold-up's 60 px from every spot she arrives on,
// the layout spot x 480 included (where any entry without a placement row leaves her).
inline constexpr int kSpawnY = 140;

struct StreetPlan {
  std::string_view room;
  int width;
  std::string_view back;     // street of the left end's passage ("" for none)
  std::string_view forward;  // street of the right end's passage
  int bus_sign_x;            // 0: no bus stop
  std::array<int, 3> spawn_x;
  int spawn_count;
};

// In the order of the chain.
inline constexpr std::array<StreetPlan, 18> kStreets = {{
    {"calle_lira", 960, "", "calle_1", 0, {}, 0},
    {"calle_1", 960, "calle_lira", "calle_2", 0, {330, 600, 740}, 3},
    {"calle_2", 960, "calle_1", "calle_3", 0, {180, 390, 600}, 3},
    {"calle_3", 960, "calle_2", "calle_4", 456, {320, 600, 740}, 3},
    {"calle_4", 960, "calle_3", "calle_comisaria", 0, {200, 560, 650}, 3},
    {"calle_comisaria", 500, "calle_4", "calle_5", 112, {}, 0},
    {"calle_5", 960, "calle_comisaria", "calle_6", 0, {330, 600, 0}, 2},
    {"calle_6", 960, "calle_5", "calle_7", 646, {160, 380, 580}, 3},
    {"calle_7", 960, "calle_6", "calle_8", 0, {300, 560, 780}, 3},
    {"calle_8", 960, "calle_7", "calle_9", 0, {160, 340, 620}, 3},
    {"calle_9", 960, "calle_8", "calle_10", 596, {320, 550, 700}, 3},
    {"calle_10", 960, "calle_9", "calle_11", 0, {260, 380, 640}, 3},
    {"calle_11", 960, "calle_10", "calle_12", 0, {200, 400, 700}, 3},
    {"calle_12", 960, "calle_11", "calle_13", 0, {320, 620, 760}, 3},
    {"calle_13", 960, "calle_12", "calle_14", 596, {160, 320, 700}, 3},
    {"calle_14", 960, "calle_13", "calle_hospital", 0, {350, 650, 0}, 2},
    {"calle_hospital", 480, "calle_14", "calle_15", 112, {}, 0},
    {"calle_15", 960, "calle_hospital", "", 876, {340, 590, 780}, 3},
}};

constexpr const StreetPlan* street_plan(std::string_view room) {
  for (const StreetPlan& s : kStreets)
    if (s.room == room) return &s;
  return nullptr;
}

// Left edge of the strip of the forward passage.
constexpr int forward_passage_x(const StreetPlan& s) {
  return s.room == "calle_lira" ? kCalleLiraPassageX : s.width - kPassageW;
}

}  // namespace lira::streets
