// The church door of the target street: where the doors stand, when the right one opens, its
// verbs; and the spawn points the passers-by will use.
#include <cmath>
#include <string>
#include <vector>

#include "conversation/remarks.h"
#include "frame/target_street.h"
#include "streets/fixture.h"

namespace lira::test {
namespace {

namespace S = streets;

class Church : public City {
 protected:
  // The target street drawn as `room` with the door on `side`, and the three flags as given.
  void target(const std::string& room, const std::string& side, int borrachos = 1, int carcel = 1, int operacion = 1) {
    GameState& st = h->st();
    st.street = room_number(room);
    st.pista_3_calle = side;
    st.borrachos = borrachos;
    st.carcel = carcel;
    st.operacion = operacion;
  }
  std::vector<rt::Entity*> doors(int side, bool active) {
    const rt::Kind* k = h->world().kinds().find(church_door_kind(side));
    return active ? h->world().all(*k) : h->world().inactive(*k);
  }
  int open_doors() {
    int n = 0;
    for (int side = 0; side < 3; ++side) n += static_cast<int>(doors(side, true).size());
    return n;
  }
};

TEST_F(Church, EveryOrdinaryStreetHoldsAClosedDoorOnEachSideItsRowAllows) {
  for (const TargetStreetRow& row : target_street_rows()) {
    const std::string room(row.room);
    entrar(room, "????");
    for (int side = 0; side < 3; ++side) {
      const auto closed = doors(side, false);
      EXPECT_TRUE(doors(side, true).empty()) << room;
      if (row.door_x[side] == 0) {
        EXPECT_TRUE(closed.empty()) << room << " " << kSides[side];
        continue;
      }
      ASSERT_EQ(closed.size(), 1u) << room << " " << kSides[side];
      EXPECT_EQ(closed[0]->x, row.door_x[side]);
      EXPECT_EQ(closed[0]->y, kChurchDoorY);
      EXPECT_EQ(closed[0]->image_alpha, 0);
    }
  }
}

TEST_F(Church, OnlyTheTargetStreetWithAllThreeFlagsOpensTheDoorOfTheThirdClue) {
  struct Case {
    const char* room;
    int borrachos, carcel, operacion;
    bool opens;
  };
  const Case cases[] = {
      {"calle_6", 1, 1, 1, true},  {"calle_6", 0, 1, 1, false}, {"calle_6", 1, 0, 1, false},
      {"calle_6", 1, 1, 0, false}, {"calle_5", 1, 1, 1, false},  // another street
  };
  for (const Case& c : cases) {
    for (int side = 0; side < 3; ++side) {
      SCOPED_TRACE(std::string(c.room) + " " + std::string(kSides[side]) + " " + std::to_string(c.borrachos) +
                   std::to_string(c.carcel) + std::to_string(c.operacion));
      target("calle_6", std::string(kSides[side]), c.borrachos, c.carcel, c.operacion);
      h->enter(c.room, "????");
      // Ten plain frames after the spawner's creation, at the end of the entering frame.
      h->frames(9);
      EXPECT_EQ(open_doors(), 0);
      h->tick();
      if (!c.opens) {
        h->frames(100);
        EXPECT_EQ(open_doors(), 0);
        continue;
      }
      ASSERT_EQ(open_doors(), 1);
      ASSERT_EQ(doors(side, true).size(), 1u);
      // It stays open for the visit; the next visit starts closed again.
      h->frames(200);
      EXPECT_EQ(doors(side, true).size(), 1u);
      h->st().borrachos = 0;
      ASSERT_TRUE(h->change_room("calle_6", "calle_5"));
      h->frames(30);
      EXPECT_EQ(open_doors(), 0);
    }
  }
}

TEST_F(Church, TheLastFlagOpensTheDoorOnTheNextEntryNotBefore) {
  target("calle_9", "derecha", 1, 1, 0);
  entrar("calle_9", "calle_8");
  obj_puerta_base* closed = static_cast<obj_puerta_base*>(doors(2, false).at(0));
  // She stands beside it and points at it: nothing answers.
  p().x = closed->x - 30;
  apuntar(*closed);
  h->frames(3);
  EXPECT_EQ(h->st().seleccionado, 0);
  h->st().operacion = 1;
  h->frames(30);
  EXPECT_EQ(open_doors(), 0);
  ASSERT_TRUE(h->change_room("calle_9", "calle_10"));
  h->frames(100);
  ASSERT_EQ(doors(2, true).size(), 1u);
  rt::Entity* door = doors(2, true)[0];
  p().x = door->x - 30;
  apuntar(*door);
  h->frames(3);
  EXPECT_EQ(h->st().seleccionado, 1);
  auto* named = dynamic_cast<Interactable*>(h->world().get(h->st().nombre_cabeza));
  ASSERT_NE(named, nullptr);
  EXPECT_EQ(named->nombre_visible(), "Puerta");
  EXPECT_EQ(h->st().modificador_x, 22);
  EXPECT_EQ(h->st().modificador_y, 20);
}

TEST_F(Church, LookingSmellsTheChapelTalkingIsRefusedTakingGoesIntoTheChurch) {
  target("calle_13", "izquierda");
  entrar("calle_13", "calle_12");
  ASSERT_EQ(doors(0, true).size(), 1u);
  rt::Entity& door = *doors(0, true)[0];
  p().x = door.x + 60;
  h->frames(2);
  struct Case {
    const char* verbo;
    const char* remark;
    const char* key;
  };
  for (const Case c : {Case{"mirar", "obj_descripcion_iglesia", "iglesia"}, Case{"hablar", "obj_dialogo_no", "hablar_con_cosas"}}) {
    SCOPED_TRACE(c.verbo);
    h->st().actividad = c.verbo;
    apuntar(door);
    h->hold(2);
    auto* r = dynamic_cast<obj_comentario_base*>(h->first(c.remark));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->blabla, catalogue(h->game()).look_up(Table::remarks, c.key, h->st()));
    EXPECT_EQ(h->world().room_name(), "calle_13");
    h->until([&] { return libre(); }, 400);
  }
  EXPECT_FALSE(catalogue(h->game()).look_up(Table::remarks, "iglesia", h->st()).empty());
  // Taking walks her to the door; the blank reply goes in.
  h->st().actividad = "coger";
  apuntar(door);
  h->hold(2);
  ASSERT_TRUE(h->until([&] { return h->world().room_name() == "iglesia"; }, 600));
  EXPECT_EQ(h->st().door, "iglesia");
  EXPECT_EQ(h->st().door_anterior, "????");
}

TEST_F(Church, SpawnPointsStandOnTheWalkBandAwayFromEveryArrival) {
  for (const S::StreetPlan& s : S::kStreets) {
    const std::string room(s.room);
    entrar(room, "????");
    const auto points = h->all("obj_spawn_npc");
    const bool ordinary = street_row(room) != nullptr;
    if (!ordinary) {
      EXPECT_TRUE(points.empty()) << room;
      continue;
    }
    ASSERT_FALSE(points.empty()) << room;
    // Where she may appear in this street: by the passages, off the bus, out of a place's door.
    std::vector<double> arrivals;
    for (const PlacementRow& r : placement_rows())
      if (r.door == room) arrivals.push_back(r.x);
    if (room == "calle_8") arrivals.push_back(S::kBarDoorX);
    if (room == "calle_12") arrivals.push_back(S::kShopDoorX);
    ASSERT_GE(arrivals.size(), 2u) << room;
    const TargetStreetRow* row = street_row(room);
    for (rt::Entity* pt : points) {
      for (double a : arrivals) EXPECT_GE(std::abs(pt->x - a), 60) << room << " point at " << pt->x;
      // Not in front of a church door, where a passer-by would take its clicks.
      for (int x : row->door_x) {
        if (x > 0) {
          EXPECT_GE(std::abs(pt->x - x), 30) << room << " point at " << pt->x;
        }
      }
      EXPECT_GE(pt->y, S::kBandTop);
      EXPECT_LE(pt->y, S::kBandBottom);
      EXPECT_FALSE(h->game().grid.blocked_at(pt->x, pt->y)) << room << " point at " << pt->x;
    }
  }
}

TEST_F(Church, EverySpotAStreetPlacesHerOnIsAFreeCell) {
  // The layout's own spot (a door key with no row), then every row.
  for (const S::StreetPlan& s : S::kStreets) {
    entrar(std::string(s.room), "????");
    EXPECT_FALSE(h->game().grid.blocked_at(p().x, p().y)) << s.room;
  }
  for (const PlacementRow& r : placement_rows()) {
    const std::string room(r.door);
    if (room.rfind("calle_", 0) != 0) continue;
    entrar(room, std::string(r.door_anterior));
    EXPECT_FALSE(h->game().grid.blocked_at(r.x, r.y)) << room << " <- " << r.door_anterior;
    EXPECT_FALSE(h->game().grid.blocked_at(p().x, p().y)) << room << " <- " << r.door_anterior;
  }
}

}  // namespace
}  // namespace lira::test
