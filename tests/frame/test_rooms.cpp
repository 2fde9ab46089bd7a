// The 32 rooms: numbers, sizes, walk lines and what their layouts hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/fades.h"
#include "frame/posicionamiento.h"
#include "frame/rooms.h"
#include "frame/target_street.h"
#include "support/harness.h"
#include "support/stand_ins.h"

namespace lira {
namespace {

using test::Harness;

TEST(Rooms, EveryRoomInOrderWithItsWalkLineFadeInAndPlayer) {
  Harness h;
  h.start();
  ASSERT_EQ(h.world().room_count(), 32);
  for (int n = 0; n < 32; ++n) {
    const std::string name(room_name(n));
    const rt::RoomDef* def = h.world().find_room(name);
    ASSERT_NE(def, nullptr) << name;
    EXPECT_EQ(def->number, n) << name;
    EXPECT_GE(def->width, 284) << name;
    EXPECT_EQ(def->height, 160) << name;
    // Every spot a street places her on lies inside it, clear of its far end.
    for (const PlacementRow& row : placement_rows())
      if (row.door == name) {
        EXPECT_GT(def->width, row.x + 20) << name << " <- " << row.door_anterior;
      }
    if (name == "nivel_logo") continue;

    h.st().linea = -5;
    h.enter(name, "????");
    ASSERT_EQ(h.world().room_name(), name);
    const RoomInfo* info = room_info(name);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(h.st().linea, info->linea.value_or(-5)) << name;
    EXPECT_EQ(h.count<obj_fundido_negro_entrar>(), 1) << name;
    EXPECT_EQ(h.count("obj_player"), 1) << name;
    EXPECT_GE(h.count("obj_obstaculo_caja"), 1) << name;  // painted rooms may hold more
    EXPECT_EQ(h.count("obj_camara"), 1) << name;
  }
  EXPECT_GE(h.world().find_room("casa_lira")->width, 600);
  EXPECT_GT(h.world().find_room("hospital")->width, 740);
}

TEST(Rooms, BusFareAndRideFlagOnEnteringTheBus) {
  Harness h;
  h.enter("calle_3", "calle_2");
  h.st().dinero = 4;
  ASSERT_TRUE(h.change_room("lv_autobus", "calle_3"));
  EXPECT_EQ(h.st().bajar_bus, 1);
  // The fare may take the money below 0; the player raises it back on her next frame.
  h.tick();
  EXPECT_EQ(h.st().dinero, 0);
}

TEST(Rooms, AClickOnTheWallWalksAlongTheWalkLine) {
  Harness h;
  h.enter("bar", "????");
  h.frames(110);  // the fade-in is gone and input is free
  rt::Entity* p = h.first("obj_player");
  ASSERT_NE(p, nullptr);
  const double x0 = p->x;
  h.point(x0 - 60, 40);  // on the wall
  h.hold(3);
  h.frames(200);
  EXPECT_EQ(p->y, 146);
  EXPECT_LT(p->x, x0 - 30);
}

// The entities a room's creation code makes, in the order it makes them; kinds that a later
// location brings are stood in for until it does.
TEST(Rooms, CreationCodeMakesTheRoomsOwnEntitiesInOrder) {
  const std::vector<std::string> decor = {"obj_calle_1_luces", "obj_calle_1_luces_2", "obj_calle_1_farolas",
                                          "obj_calle_1_senales"};
  struct Case {
    std::string room;
    std::vector<std::string> in_order;  // each exactly once, created in this order
    bool spawner;                       // obj_creacion_npcs
  };
  std::vector<Case> cases = {
      {"lv_autobus", {"obj_creacion_npcs_bus"}, false},
      {"calle_lira", {"obj_calle_lira_luces", "obj_calle_lira_luces_2", "obj_calle_lira_farolas", "obj_player"}, false},
      {"calle_comisaria", {"obj_calle_comisaria_luces", "obj_calle_comisaria_luces_2", "obj_calle_comisaria_farolas"}, false},
      {"calle_hospital", {"obj_calle_hospital_luces", "obj_calle_hospital_farolas"}, false},
      {"bar", {}, false},
      {"casa_lira", {}, false},
  };
  for (int n = 1; n <= 15; ++n) cases.push_back({"calle_" + std::to_string(n), decor, true});

  test::StandIns stand_ins;
  Harness::Options o;
  o.setup = [&](rt::World& w, Game&) {
    for (const Case& c : cases)
      for (const auto& k : c.in_order) stand_ins.add(w, {k.c_str()});
    stand_ins.add(w, {"obj_creacion_npcs"});
  };
  Harness h(o);
  const std::vector<std::string> every = {"obj_creacion_npcs_bus", "obj_creacion_npcs", "obj_calle_1_senales",
                                          "obj_calle_lira_luces_2", "obj_calle_comisaria_farolas",
                                          "obj_calle_hospital_farolas"};
  for (const Case& c : cases) {
    h.enter(c.room, "????");
    ASSERT_EQ(h.world().room_name(), c.room);
    rt::EntityId last = 0;
    for (const auto& k : c.in_order) {
      auto made = h.all(k);
      ASSERT_EQ(made.size(), 1u) << c.room << " " << k;
      EXPECT_GT(made[0]->id(), last) << c.room << " " << k << " out of order";
      last = made[0]->id();
    }
    if (c.room != "lv_autobus") {
      EXPECT_EQ(h.count("obj_creacion_npcs") > 0, c.spawner) << c.room;
    }
    for (const auto& k : every) {
      if (std::find(c.in_order.begin(), c.in_order.end(), k) == c.in_order.end() && k != "obj_creacion_npcs") {
        EXPECT_EQ(h.count(k), 0) << c.room << " " << k;
      }
    }
  }
}

}  // namespace
}  // namespace lira
