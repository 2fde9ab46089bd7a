// The chain of streets: every passage walked both ways, by the held pointer and by contact, the
// pointer rule's distance, lock and delay, and the passages' hover labels.
#include <algorithm>
#include <string>
#include <vector>

#include "frame/fades.h"
#include "frame/rooms.h"
#include "player/control_ui.h"
#include "streets/fixture.h"

namespace lira::test {
namespace {

namespace S = streets;

// Holds the button over the passage until she is near enough for it to lock the input (she may
// walk there first), lets go, and waits for the next street.
bool cruzar_con_el_puntero(Harness& h, obj_pasar_calle& e, const std::string& voy) {
  // Over it, or at the edge of the view on its side while it is still out of sight: the pointer
  // stays where it is on the screen while she walks and the view follows her.
  const rt::View& v = h.world().view();
  h.point(std::clamp((e.bbox_left() + e.bbox_right()) / 2, v.x + 2, v.x + v.w - 3), 138);
  h.world().input().left_button(true);
  const bool locked = h.until([&] { return h.st().accion == 0; }, 400);
  h.world().input().left_button(false);
  return locked && h.until([&] { return h.world().room_name() == voy; }, 120);
}

bool cruzar_por_contacto(Harness& h, obj_pasar_calle& e, const std::string& voy) {
  obj_player* p = h.first<obj_player>();
  p->x = (e.bbox_left() + e.bbox_right()) / 2;
  p->y = 144;
  return h.until([&] { return h.world().room_name() == voy; }, 60);
}

void en_su_sitio(obj_player& p, const PlacementRow& row, const std::string& how) {
  EXPECT_EQ(p.x, row.x) << how;
  EXPECT_EQ(p.y, row.y) << how;
  // The rows that keep the layout's facing are the arrivals from the left: she faces right.
  EXPECT_EQ(facing_left(p), row.facing == Facing::left) << how;
}

class Chain : public City {
 protected:
  // Arrives in `room` through the passage of `from` and checks she is where the placement puts
  // her, facing into the street, and that she stays there: no passage touches her spot.
  void arrived(const std::string& room, const std::string& from, const std::string& how) {
    ASSERT_EQ(h->world().room_name(), room) << how;
    en_su_sitio(p(), llegada(room, from), how);
    h->frames(150);
    EXPECT_EQ(h->world().room_name(), room) << how << ": bounced on";
    EXPECT_EQ(h->count<obj_fundido_negro_salir>(), 0) << how;
  }
};

TEST_F(Chain, EveryPassageBothWaysByPointerAndByContact) {
  for (std::size_t i = 0; i + 1 < S::kStreets.size(); ++i) {
    const std::string a(S::kStreets[i].room), b(S::kStreets[i + 1].room);
    SCOPED_TRACE(a + " <-> " + b);
    // Forward by the pointer, back by contact...
    entrar(a, b);
    ASSERT_TRUE(cruzar_con_el_puntero(*h, paso(b), b));
    arrived(b, a, "forward, pointer");
    ASSERT_TRUE(cruzar_por_contacto(*h, paso(a), a));
    arrived(a, b, "back, contact");
    // ...then forward by contact and back by the pointer.
    ASSERT_TRUE(cruzar_por_contacto(*h, paso(b), b));
    arrived(b, a, "forward, contact");
    ASSERT_TRUE(cruzar_con_el_puntero(*h, paso(a), a));
    arrived(a, b, "back, pointer");
  }
}

TEST_F(Chain, OnlyTheEndsOfTheCityLackAPassage) {
  for (const S::StreetPlan& s : S::kStreets) {
    const std::string room(s.room);
    entrar(room, "????");
    std::vector<std::string> to;
    for (obj_pasar_calle* e : h->world().all<obj_pasar_calle>()) {
      EXPECT_EQ(e->desde, room);
      to.push_back(e->voy);
    }
    std::vector<std::string> want;
    if (!s.back.empty()) want.emplace_back(s.back);
    if (!s.forward.empty()) want.emplace_back(s.forward);
    std::sort(to.begin(), to.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(to, want) << room;
    // The layout spot a script's goto uses is clear of both passages.
    h->frames(60);
    EXPECT_EQ(h->world().room_name(), room);
  }
  entrar("calle_lira", "calle_1");
  EXPECT_EQ(h->count<obj_pasar_calle>(), 1);
  entrar("calle_15", "calle_hospital");
  EXPECT_EQ(h->count<obj_pasar_calle>(), 1);
}

TEST_F(Chain, ThePointerLocksAtOnceAndTheStreetChangesThirtyFramesLaterThroughTheFade) {
  entrar("calle_3", "calle_2");
  obj_pasar_calle& back = paso("calle_2");
  apuntar(back);
  h->world().input().left_button(true);
  h->tick();
  EXPECT_EQ(h->st().accion, 0);
  EXPECT_EQ(back.unavez, 1);
  h->world().input().left_button(false);
  int frames = 1;
  while (h->world().room_name() == "calle_3" && frames < 200) {
    EXPECT_EQ(h->st().accion, 0) << "frame " << frames;
    if (frames < 30) {
      EXPECT_EQ(h->count<obj_fundido_negro_salir>(), 0) << "frame " << frames;
    }
    h->tick();
    ++frames;
  }
  // 30 frames of timer, then the 36 of the fade.
  EXPECT_GE(frames, 30 + 36);
  EXPECT_LE(frames, 30 + 38);
  EXPECT_EQ(h->st().door_anterior, "calle_3");
}

TEST_F(Chain, TooFarOrWithSomethingOnScreenHoldingThePassageDoesNothing) {
  entrar("calle_9", "calle_8");
  obj_pasar_calle& back = paso("calle_8");
  // 100 px or more from its origin: she walks toward it instead.
  p().x = back.x + 100;
  p().y = back.y;
  apuntar(back);
  h->world().input().left_button(true);
  h->frames(2);
  EXPECT_EQ(h->st().accion, 1);
  EXPECT_EQ(back.unavez, 0);
  h->world().input().left_button(false);
  h->tick();

  // Near it, but a remark is up (it leaves accion alone), or a line locks the input.
  entrar("calle_9", "calle_8");
  for (const char* kind : {"obj_dialogo_no", "obj_dialogo_base"}) {
    SCOPED_TRACE(kind);
    obj_pasar_calle& e = paso("calle_8");
    rt::Entity* shown = h->world().create(kind, p().x, p().y);
    ASSERT_NE(shown, nullptr);
    h->st().conversacion = 1;
    if (std::string(kind) == "obj_dialogo_base") h->st().accion = 0;
    apuntar(e);
    h->world().input().left_button(true);
    h->tick();
    EXPECT_EQ(e.unavez, 0);
    h->world().input().left_button(false);
    h->world().destroy(*shown);
    h->st().conversacion = 0;
    h->st().accion = 1;
    h->frames(2);
  }
  h->frames(120);
  EXPECT_EQ(h->world().room_name(), "calle_9");
}

TEST_F(Chain, APassageNamesItsStreetAboveHerHeadAndKeepsThePlainArrow) {
  struct Case {
    const char* room;
    const char* from;
    const char* voy;
    const char* label;
    int posicion;
  };
  const Case cases[] = {
      {"calle_lira", "calle_1", "calle_1", "Ir a Calle Mr.Joaquín Lasarte", 0},
      {"calle_1", "calle_lira", "calle_lira", "Ir a Calle Olvido", 40},
      {"calle_4", "calle_comisaria", "calle_comisaria", "Ir a la Comisaría", 0},
      {"calle_5", "calle_comisaria", "calle_comisaria", "Ir a la Comisaría", 40},
      {"calle_14", "calle_hospital", "calle_hospital", "Ir al Hospital", 0},
      {"calle_13", "calle_12", "calle_12", "Ir a Calle Mrs.Amparo de Riofrío", 40},
      {"calle_hospital", "calle_15", "calle_15", "Ir a Calle Mr.Tomás Echagüe", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    entrar(c.room, c.from);
    obj_pasar_calle& e = paso(c.voy);
    apuntar(e);
    h->frames(2);
    const GameState& st = h->st();
    ASSERT_EQ(st.seleccionado, 1);
    EXPECT_EQ(st.nombre_cabeza, static_cast<int>(e.id()));
    EXPECT_EQ(st.vivo, 0);
    EXPECT_EQ(st.modificador_x, c.posicion);
    EXPECT_EQ(st.modificador_y, 160);
    EXPECT_EQ(e.nombre_visible(), c.label);
    EXPECT_EQ(e.raton_encima, 1);
    EXPECT_TRUE(cursor_es_base(h->world()));
    // The label as drawn (it may wrap): inside the view, between the roofs and her head.
    std::string drawn;
    for (const auto& call : h->renderer().calls)
      if (call.type == rt::RecordingRenderer::Call::text && call.color == rt::c_white &&
          call.what != std::to_string(h->st().dinero)) {
        drawn += (drawn.empty() ? "" : " ") + call.what;
        EXPECT_GE(call.y, 60);
        EXPECT_LE(call.y, 100);
        EXPECT_GE(call.x, h->world().view().x);
      }
    EXPECT_EQ(drawn, c.label);
    // A right click turns the verb once; leaving lets go of the label.
    const std::string verbo = st.actividad;
    h->rclick();
    EXPECT_EQ(st.actividad, siguiente_verbo(verbo));
    h->point(e.x < 100 ? 200 : e.x - 150, 138);
    h->frames(2);
    EXPECT_EQ(st.seleccionado, 0);
    EXPECT_EQ(e.raton_encima, 0);
  }
  // While something is on screen the passage does not take the label.
  entrar("calle_2", "calle_1");
  h->st().conversacion = 1;
  apuntar(paso("calle_1"));
  h->frames(2);
  EXPECT_EQ(h->st().seleccionado, 0);
}

TEST_F(Chain, StreetWidthsHoldEveryArrivalBesideItsPassage) {
  for (const S::StreetPlan& s : S::kStreets) {
    const RoomInfo* info = room_info(s.room);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->width, s.width) << s.room;
  }
  EXPECT_EQ(room_info("calle_comisaria")->width, 500);
  EXPECT_EQ(room_info("calle_hospital")->width, 480);
  // Coming back from the next street she stands within the pointer's reach of the passage she
  // came through (the home street places her by its bus stop instead).
  for (const S::StreetPlan& s : S::kStreets) {
    if (s.forward.empty() || s.room == "calle_lira") continue;
    const PlacementRow row = City::llegada(std::string(s.room), std::string(s.forward));
    EXPECT_LT(std::hypot(row.x - S::forward_passage_x(s), row.y - S::kPassageTop), 100) << s.room;
  }
}

}  // namespace
}  // namespace lira::test
