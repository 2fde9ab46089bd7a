// Where the player stands after a room change.
#include <gtest/gtest.h>

#include "frame/camera.h"
#include "frame/fades.h"
#include "frame/posicionamiento.h"
#include "frame/rooms.h"
#include "support/harness.h"
#include "support/stand_ins.h"

namespace lira {
namespace {

using test::Harness;

// A stand-in that runs the placement the way the player does at the end of its creation.
struct test_walker : rt::Entity {
  RT_KIND(test_walker, rt::Entity)
  void on_draw() override {}
};

// One row of the table: door is the room being entered and from the room just left, the pair that
// the test writes into st.door and st.door_anterior. Facing::unchanged means that image_xscale
// must keep whatever value it had before the call.
struct Expect { const char* door; const char* from; double x, y; Facing facing; };

// The whole table, written out again here so that a typo in either copy shows.
const Expect kTable[] = {
    {"calle_comisaria", "lv_autobus", 80, 144, Facing::unchanged},
    {"calle_comisaria", "comisaria", 340, 141, Facing::left},
    {"calle_comisaria", "calle_4", 80, 144, Facing::unchanged},
    {"calle_comisaria", "calle_5", 410, 144, Facing::left},
    {"calle_1", "calle_lira", 80, 144, Facing::unchanged},
    {"calle_1", "calle_2", 850, 144, Facing::left},
    {"calle_2", "calle_1", 80, 144, Facing::unchanged},
    {"calle_2", "calle_3", 850, 144, Facing::left},
    {"calle_3", "lv_autobus", 480, 144, Facing::right},
    {"calle_3", "calle_2", 80, 144, Facing::unchanged},
    {"calle_3", "calle_4", 850, 144, Facing::left},
    {"calle_4", "calle_3", 80, 144, Facing::unchanged},
    {"calle_4", "calle_comisaria", 850, 144, Facing::left},
    {"calle_5", "calle_comisaria", 80, 144, Facing::unchanged},
    {"calle_5", "calle_6", 850, 144, Facing::left},
    {"calle_6", "lv_autobus", 670, 144, Facing::right},
    {"calle_6", "calle_5", 80, 144, Facing::unchanged},
    {"calle_6", "calle_7", 850, 144, Facing::left},
    {"calle_7", "calle_6", 80, 144, Facing::unchanged},
    {"calle_7", "calle_8", 850, 144, Facing::left},
    {"calle_8", "calle_7", 80, 144, Facing::unchanged},
    {"calle_8", "calle_9", 850, 144, Facing::left},
    {"calle_9", "lv_autobus", 620, 144, Facing::right},
    {"calle_9", "calle_8", 80, 144, Facing::unchanged},
    {"calle_9", "calle_10", 850, 144, Facing::left},
    {"calle_10", "calle_9", 80, 144, Facing::unchanged},
    {"calle_10", "calle_11", 850, 144, Facing::left},
    {"calle_11", "calle_10", 80, 144, Facing::unchanged},
    {"calle_11", "calle_12", 850, 144, Facing::left},
    {"calle_12", "calle_11", 80, 144, Facing::unchanged},
    {"calle_12", "calle_13", 850, 144, Facing::left},
    {"calle_12", "tienda", 480, 144, Facing::left},
    {"calle_13", "lv_autobus", 620, 144, Facing::right},
    {"calle_13", "calle_12", 80, 144, Facing::unchanged},
    {"calle_13", "calle_14", 850, 144, Facing::left},
    {"calle_14", "calle_13", 80, 144, Facing::unchanged},
    {"calle_14", "calle_hospital", 850, 144, Facing::left},
    {"calle_hospital", "lv_autobus", 80, 144, Facing::right},
    {"calle_hospital", "hospital", 274, 144, Facing::left},
    {"calle_hospital", "calle_14", 80, 144, Facing::unchanged},
    {"calle_hospital", "calle_15", 400, 144, Facing::left},
    {"calle_15", "lv_autobus", 850, 144, Facing::left},
    {"calle_15", "calle_hospital", 80, 144, Facing::unchanged},
    {"hospital", "operacion", 700, 146, Facing::right},
};

// Registers test_walker through the setup callback, so that the tests can create it by type. Each
// call builds a separate harness, so nothing carries over from one test to another.
Harness walker_harness() {
  Harness::Options o;
  o.setup = [](rt::World& w, Game&) { w.add_kind<test_walker>(); };
  return Harness(o);
}

TEST(Placement, EveryRowPlacesAndFacesThePlayer) {
  // The loop below walks only kTable, so a row that exists just in placement_rows() would go
  // unnoticed without this count.
  ASSERT_EQ(placement_rows().size(), std::size(kTable));
  // Both starting directions are needed to tell "faces right" from "unchanged". A row such as
  // calle_1 from calle_lira must leave 1 as 1 and -1 as -1; with a start of 1 alone, a row that
  // wrongly forced 1 would still pass.
  for (double start_scale : {1.0, -1.0}) {
    SCOPED_TRACE(start_scale);
    Harness h = walker_harness();
    h.enter("calle_7", "calle_6");  // any room: the rows read only the keys
    for (const Expect& e : kTable) {
      h.st().door = e.door;
      h.st().door_anterior = e.from;
      // The start (1, 2) is no row's target, so a placement that does nothing fails both position
      // checks.
      auto* p = h.world().create<test_walker>(1, 2);  // a new one for each row, as after a door
      p->image_xscale = start_scale;
      posicionamiento(*p);
      EXPECT_EQ(p->x, e.x) << e.door << " <- " << e.from;
      EXPECT_EQ(p->y, e.y) << e.door << " <- " << e.from;
      // Left is -1 and right is 1 whatever the start, and unchanged falls back to the start. With
      // start_scale -1, calle_6 from lv_autobus wants 1, while calle_7 from calle_6 wants -1.
      const double want = e.facing == Facing::left ? -1 : e.facing == Facing::right ? 1 : start_scale;
      EXPECT_EQ(p->image_xscale, want) << e.door << " <- " << e.from;
      h.world().destroy(*p);
    }
  }
}

TEST(Placement, NoMatchingRowKeepsTheLayoutPositionButStreetsStillCentreTheCamera) {
  // None of these pairs has a row in kTable, so the walker must stay at (333, 140). The camera
  // still goes to her for calle_8 and calle_hospital, but not for bar, nor for calle_lira although
  // its name also begins with "calle_".
  struct Case { const char* door; const char* from; bool camera_jumps; };
  for (Case c : {Case{"calle_8", "bar", true},
                 Case{"calle_hospital", "????", true}, Case{"bar", "calle_8", false},
                 Case{"calle_lira", "lv_autobus", false}}) {
    Harness h = walker_harness();
    h.enter("calle_7", "calle_6");
    // Starts well away from (333, 140), so finding it there after the call means that it was
    // moved.
    auto* cam = h.world().create<obj_camara>(5, 5);
    h.st().door = c.door;
    h.st().door_anterior = c.from;
    auto* p = h.world().create<test_walker>(333, 140);
    posicionamiento(*p);
    EXPECT_EQ(p->x, 333) << c.door;
    EXPECT_EQ(p->y, 140) << c.door;
    EXPECT_EQ(cam->x == 333 && cam->y == 140, c.camera_jumps) << c.door;
  }
}

TEST(Placement, RulesByDoorAlone) {
  Harness h = walker_harness();
  h.enter("calle_7", "calle_6");
  GameState& st = h.st();
  auto place = [&](const char* door) {
    st.door = door;
    st.door_anterior = "????";
    st.accion = 1;
    st.conversacion = 0;
    auto* p = h.world().create<test_walker>(100, 140);
    // Starts her facing opposite to what the tienda, confesionario and despacho checks expect. The
    // std::string makes this a comparison of text, where two plain char pointers would compare
    // addresses.
    p->image_xscale = door == std::string("tienda") ? 1 : -1;
    posicionamiento(*p);
    return p;
  };
  EXPECT_EQ(place("operacion")->image_alpha, 0);
  EXPECT_EQ(place("tienda")->image_xscale, -1);
  for (const char* door : {"confesionario", "despacho"}) {
    auto* p = place(door);
    EXPECT_EQ(p->image_xscale, 1) << door;
    EXPECT_EQ(st.accion, 0) << door;
    EXPECT_EQ(st.conversacion, 1) << door;
  }
  // The counterpart of the operacion check: a door without that rule leaves the walker visible.
  EXPECT_EQ(place("bar")->image_alpha, 1);
}

TEST(Placement, BusDepartureFiresOnceInTheFirstRoomAfterTheRide) {
  Harness h = walker_harness();
  h.enter("lv_autobus", "calle_lira");
  EXPECT_EQ(h.st().bajar_bus, 1);  // the bus room's creation code
  EXPECT_EQ(h.st().dinero, 90);    // the fare

  // Still in the bus: nothing happens.
  auto* p = h.world().create<test_walker>(100, 118);
  posicionamiento(*p);
  EXPECT_EQ(h.st().bajar_bus, 1);

  h.enter("calle_6", "lv_autobus");
  // Raised again after entering, because the flag must be up when posicionamiento runs below,
  // whatever entering the room did to it.
  h.st().bajar_bus = 1;
  h.st().door = "calle_6";
  h.st().door_anterior = "lv_autobus";
  p = h.world().create<test_walker>(100, 144);
  posicionamiento(*p);
  EXPECT_EQ(h.st().bajar_bus, 0);  // obj_buss_salir would be created at (670, 90)
}

// The real player, through real room changes.
TEST(Placement, ThePlayerIsPlacedByTheDoorJustUsed) {
  Harness h;
  h.enter("calle_2", "calle_1");
  ASSERT_TRUE(h.change_room("calle_1", "calle_2"));
  rt::Entity* p = h.first("obj_player");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->x, 850);
  EXPECT_EQ(p->y, 144);
  // Only the sign is checked, so the real player's scale need not be exactly 1 or -1.
  EXPECT_LT(p->image_xscale, 0);
  auto* cam = h.first<obj_camara>();
  ASSERT_NE(cam, nullptr);
  EXPECT_EQ(cam->x, 850);
  // The view follows the camera entity, not the player, so the camera has to be put on her as
  // well.
  EXPECT_EQ(h.world().view().follow, cam->id());
}

TEST(Placement, CalleLiraCreatesThePlayerByTheDoorLeft) {
  // These positions are not in kTable, which has no calle_lira rows. The count of exactly one
  // player also shows that the room does not end up with a second one beside the one placed by the
  // door.
  struct Case { const char* from; double x; bool left; };
  for (Case c : {Case{"lv_autobus", 680, true}, Case{"puerta_lira", 192, false},
                 Case{"calle_1", 730, true}}) {
    Harness h;
    h.enter("calle_lira", c.from);
    auto players = h.all("obj_player");
    ASSERT_EQ(players.size(), 1u) << c.from;
    EXPECT_EQ(players[0]->x, c.x) << c.from;
    EXPECT_EQ(players[0]->y, 144) << c.from;
    EXPECT_EQ(players[0]->image_xscale < 0, c.left) << c.from;
    EXPECT_EQ(h.st().linea, 144);
  }
}

TEST(Placement, EndingRoomsStayLockedAfterTheRoomStart) {
  for (const char* room : {"confesionario", "despacho"}) {
    Harness h;
    h.enter(room, "iglesia");
    h.frames(2);
    // The placement itself leaves accion at 0 and conversacion at 1, as RulesByDoorAlone checks.
    // Two frames later conversacion has dropped to 0, and accion must not have been freed along
    // with it.
    EXPECT_EQ(h.st().accion, 0) << room;
    EXPECT_EQ(h.st().conversacion, 0) << room;  // the pointer controller cleared it
  }
}

// Through real room changes: the first room after the ride shows the departing bus once, at
// the player's x; the rooms after it do not.
TEST(Placement, TheDepartingBusAppearsOnceAtThePlayersXAfterTheRide) {
  struct Case { const char* stop; double x; };
  // An x of -1 marks a stop without a fixed position; there the bus is compared only with wherever
  // the player stands.
  for (Case c : {Case{"calle_9", 620}, Case{"calle_lira", 680}, Case{"calle_8", -1}}) {
    // Declared before the harness, whose setup callback fills it by reference, so that it is
    // destroyed after the harness.
    test::StandIns stand_ins;
    Harness::Options o;
    o.setup = [&](rt::World& w, Game&) { stand_ins.add(w, {"obj_buss_salir"}); };
    Harness h(o);
    h.enter("calle_3", "calle_2");
    ASSERT_TRUE(h.change_room("lv_autobus", "calle_3"));
    EXPECT_EQ(h.count("obj_buss_salir"), 0) << "in the bus";
    ASSERT_TRUE(h.change_room(c.stop, "lv_autobus"));
    auto buses = h.all("obj_buss_salir");
    ASSERT_EQ(buses.size(), 1u) << c.stop;
    rt::Entity* p = h.first("obj_player");
    ASSERT_NE(p, nullptr);
    if (c.x >= 0) {
      EXPECT_EQ(p->x, c.x) << c.stop;  // a stop's row; calle_8 has none and keeps the layout spot
    }
    EXPECT_EQ(buses[0]->x, p->x) << c.stop;
    EXPECT_EQ(buses[0]->y, 90) << c.stop;
    EXPECT_EQ(h.st().bajar_bus, 0);

    // A second change of room shows that the cleared flag holds: no new bus is made.
    ASSERT_TRUE(h.change_room("calle_1", c.stop));
    EXPECT_EQ(h.count("obj_buss_salir"), 0) << "after " << c.stop;
  }
}

TEST(Placement, BackFromTheOperationTheDoctorWaitsBesideHerAndTheCameraIsOnHer) {
  test::StandIns stand_ins;
  Harness::Options o;
  o.setup = [&](rt::World& w, Game&) { stand_ins.add(w, {"obj_doctor_4"}); };
  Harness h(o);
  h.enter("trepanaciones", "hospital", "operacion");
  ASSERT_TRUE(h.change_room("hospital", "operacion"));
  rt::Entity* p = h.first("obj_player");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->x, 700);
  EXPECT_EQ(p->y, 146);
  EXPECT_GT(p->image_xscale, 0);
  auto doctors = h.all("obj_doctor_4");
  ASSERT_EQ(doctors.size(), 1u);
  // 40 to the right of the player at 700, who faces right and so looks towards him.
  EXPECT_EQ(doctors[0]->x, 740);
  EXPECT_EQ(doctors[0]->y, 146);
  auto* cam = h.first<obj_camara>();
  ASSERT_NE(cam, nullptr);
  EXPECT_EQ(cam->x, 700);
  EXPECT_EQ(cam->y, 146);

  // Any other way into the hospital brings no doctor.
  ASSERT_TRUE(h.change_room("hospital", "calle_hospital"));
  EXPECT_EQ(h.count("obj_doctor_4"), 0);
}

}  // namespace
}  // namespace lira
