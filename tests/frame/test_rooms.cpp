// The 32 rooms: numbers, sizes, walk lines and what their layouts hold.
#include <gtest/gtest.h>

#include "frame/fades.h"
#include "frame/rooms.h"
#include "frame/target_street.h"
#include "support/harness.h"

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
    if (name.rfind("calle_", 0) == 0) {
      EXPECT_GT(def->width, 850 + 20) << name;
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
  cambiar_sala(h.world(), "lv_autobus", "calle_3");
  h.until([&] { return h.world().room_name() == "lv_autobus"; }, 60);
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

}  // namespace
}  // namespace lira
