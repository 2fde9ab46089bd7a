// Pictures by room: what each room shows is in memory when it is entered, and the rooms left
// behind take theirs with them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/rooms.h"
#include "frame/target_street.h"
#include "support/harness.h"
#include "world/streets/paseantes.h"

namespace lira {
namespace {

using test::Harness;

// Each room brings its own pictures and those of whoever it may create later (a passer-by, a
// robber, the bus), and lets the last room's go: nothing it shows is decoded on the spot, and
// what stays in memory is her, the interface and the one room.
TEST(RoomPictures, EachRoomDecodesWhatItShowsAndLetsTheLastOnesPicturesGo) {
  Harness h;
  h.start();
  rt::Assets& a = h.world().assets();
  std::size_t largest = 0;
  for (int n = 1; n < 32; ++n) {
    const std::string name(room_name(n));
    h.enter(name, "????");
    h.frames(200);
    // Whatever it may create later, created now: the kinds its spawner draws from, and those
    // named by its sets.
    std::vector<std::string> later = h.world().room()->picture_sets;
    if (numbered_street(name)) later.insert(later.end(), paseantes_calle().begin(), paseantes_calle().end());
    if (name == "lv_autobus") later.insert(later.end(), paseantes_autobus().begin(), paseantes_autobus().end());
    for (const auto& kind : later)
      if (h.world().kinds().find(kind)) {
        h.world().create(kind, h.world().view().x + 140, 140);
        h.frames(3);
      }
    EXPECT_EQ(a.loaded_on_demand(), std::vector<std::string>{}) << name;
    for (const char* own : {"spr_mujer_quieta_normal", "spr_raton_base"}) EXPECT_TRUE(a.sprite(own).in_memory()) << name;
    EXPECT_FALSE(a.sprite("spr_titulo").in_memory()) << name;
    if (name != "calle_6") {
      EXPECT_FALSE(a.sprite("calle_6").in_memory()) << name;
    }
    largest = std::max(largest, a.pixel_bytes());
  }
  // A street and her poses, not the whole city.
  EXPECT_LT(largest, std::size_t{16} << 20);
}

}  // namespace
}  // namespace lira
