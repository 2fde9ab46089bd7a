// The streets' pictures: the church doors on real house doors, doors and bus-stop spots left
// clear, each layer sized as its street, and no two streets alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "frame/posicionamiento.h"
#include "frame/target_street.h"
#include "support/harness.h"
#include "world/streets/art/streets_art.h"
#include "world/streets/street_layout.h"

namespace lira::test {
namespace {

namespace S = streets;
using assets::Canvas;
using assets::PaintedStreet;

const std::map<std::string, PaintedStreet>& painted() {
  static const std::map<std::string, PaintedStreet> all = [] {
    std::map<std::string, PaintedStreet> m;
    for (std::string_view room : assets::painted_street_rooms()) m.emplace(std::string(room), assets::paint_street(room));
    return m;
  }();
  return all;
}

// Whether any pixel of the layer in the rectangle is not fully clear.
bool covered(const Canvas& layer, int x0, int y0, int x1, int y1) {
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (layer.at(x, y).a > 0) return true;
  return false;
}

TEST(StreetArt, EveryChurchDoorStandsOnAHouseDoorAmongOthersLikeIt) {
  for (const TargetStreetRow& row : target_street_rows()) {
    const PaintedStreet& p = painted().at(std::string(row.room));
    SCOPED_TRACE(p.room);
    int church = 0;
    for (int x : row.door_x) {
      if (x == 0) continue;
      ++church;
      EXPECT_NE(std::find(p.house_doors.begin(), p.house_doors.end(), x), p.house_doors.end()) << "no house door at " << x;
    }
    // More house doors than church doors, so that none stands out by being the only one.
    EXPECT_GE(static_cast<int>(p.house_doors.size()), church + 2);
  }
}

TEST(StreetArt, ThePlacesDoorsArePaintedWhereTheyStandTheirHotspots) {
  const std::map<std::string, std::vector<int>> places = {
      {"calle_comisaria", {S::kPoliceDoorX}}, {"calle_hospital", {S::kHospitalDoorX}},
      {"calle_8", {S::kBarDoorX}}, {"calle_12", {S::kShopDoorX}}};
  for (const auto& [room, _] : painted()) {
    const auto it = places.find(room);
    EXPECT_EQ(painted().at(room).place_doors, it == places.end() ? std::vector<int>{} : it->second) << room;
  }
}

TEST(StreetArt, NothingStandsBeforeADoorOrWhereTheBusStopSignGoes) {
  for (const auto& [room, p] : painted()) {
    SCOPED_TRACE(room);
    std::vector<int> doors = p.house_doors;
    doors.insert(doors.end(), p.place_doors.begin(), p.place_doors.end());
    for (int x : doors) {
      EXPECT_FALSE(covered(p.farolas, x - S::kDoorW / 2, S::kFrontBottom - S::kDoorH, x + S::kDoorW / 2, S::kFrontBottom))
          << "a lamp before the door at " << x;
      for (const auto& [a, b] : p.furniture) EXPECT_FALSE(a < x + 10 && b > x - 10) << "something before the door at " << x;
    }
    const S::StreetPlan* plan = S::street_plan(room);
    ASSERT_NE(plan, nullptr);
    if (plan->bus_sign_x == 0) continue;
    const int sx = plan->bus_sign_x;
    // The sign is about 21 px wide and 65 tall; it wants a clear stretch of pavement and wall.
    EXPECT_FALSE(covered(p.farolas, sx - 14, S::kBusSignY - 70, sx + 15, S::kHeight)) << "a lamp at the bus stop";
    for (int x : doors) EXPECT_GE(std::abs(x - sx), 16 + S::kDoorW / 2) << "a door behind the bus stop sign";
    for (const auto& [a, b] : p.furniture) EXPECT_FALSE(a < sx + 14 && b > sx - 14) << "something at the bus stop";
    for (const auto& l : p.lamps) EXPECT_GE(std::abs(l.x - sx), 16) << "a lamp at the bus stop";
  }
}

// Every word painted on a front reads whole: no lamp post stands over it, and nothing painted
// on the front after it (a drainpipe, a poster) covers its letters.
TEST(StreetArt, EveryWordOnTheFrontsReadsWhole) {
  int words = 0;
  for (const auto& [room, p] : painted()) {
    for (const auto& l : p.lettering) {
      ++words;
      EXPECT_FALSE(covered(p.farolas, l.x0, l.y0, l.x1, l.y1)) << room << ": a lamp post over \"" << l.text << "\"";
      if (l.pixels == 0) continue;
      int shown = 0;
      for (int y = l.y0; y < l.y1; ++y)
        for (int x = l.x0; x < l.x1; ++x) {
          const auto q = p.background.at(x, y);
          shown += std::abs(q.r - l.col.r) + std::abs(q.g - l.col.g) + std::abs(q.b - l.col.b) <= 48;
        }
      EXPECT_GE(shown, l.pixels) << room << ": something painted over \"" << l.text << "\"";
    }
  }
  EXPECT_GE(words, 20);  // the shop signs and name plates are all recorded
}

// The lamp posts are drawn in front of everyone: no arrival (off the bus, through a passage, out
// of a door) puts her behind one.
TEST(StreetArt, NoArrivalPutsHerBehindALampPost) {
  for (const PlacementRow& row : placement_rows()) {
    const auto it = painted().find(std::string(row.door));
    if (it == painted().end()) continue;
    for (const auto& l : it->second.lamps)
      EXPECT_GE(std::abs(row.x - l.x), 8) << row.door << " from " << row.door_anterior << ": behind the lamp at " << l.x;
  }
}

TEST(StreetArt, EveryLayerIsAsWideAsItsStreetAndTheGameFindsEveryPicture) {
  std::set<std::string> names;
  for (const std::string& n : assets::street_sprite_names()) names.insert(n);
  for (const auto& [room, p] : painted()) {
    const int w = S::street_plan(room)->width;
    EXPECT_EQ(p.background.width(), w) << room;
    EXPECT_EQ(p.background.height(), S::kHeight) << room;
    for (const Canvas* layer : {&p.luces, &p.farolas}) EXPECT_EQ(layer->width(), w) << room;
    if (room != "calle_hospital") {
      EXPECT_EQ(p.luces_2.width(), w) << room;
    }
    // A night street is painted over its whole height: nothing left clear in the background.
    EXPECT_FALSE([&] {
      for (int y = 0; y < S::kHeight; ++y)
        for (int x = 0; x < w; ++x)
          if (p.background.at(x, y).a != 255) return true;
      return false;
    }()) << room;
  }
  Harness h;
  for (const std::string& s : h.game().required_sprites) {
    const bool street = s.rfind("calle_", 0) == 0 || s.rfind("spr_calle_", 0) == 0;
    if (street && s.find("lira") == std::string::npos) {
      EXPECT_TRUE(names.contains(s)) << s;
    }
  }
}

TEST(StreetArt, NoTwoStreetsLookAlike) {
  // Share of pixels that differ clearly between two backgrounds, over their common width: the
  // sky alike, the houses not.
  auto differ = [](const Canvas& a, const Canvas& b) {
    const int w = std::min(a.width(), b.width());
    long n = 0, d = 0;
    for (int y = 0; y < S::kHeight; ++y)
      for (int x = 0; x < w; ++x, ++n) {
        const auto p = a.at(x, y), q = b.at(x, y);
        if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 36) ++d;
      }
    return double(d) / double(n);
  };
  for (auto i = painted().begin(); i != painted().end(); ++i)
    for (auto j = std::next(i); j != painted().end(); ++j)
      EXPECT_GT(differ(i->second.background, j->second.background), 0.4) << i->first << " and " << j->first;
}

}  // namespace
}  // namespace lira::test
