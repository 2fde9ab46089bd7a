// The hotspots: while Space or the middle button is held, every interactable in view shows its
// name where its hover label would stand, none over another; none while the input is not free.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <tuple>

#include "conversation/fixture.h"
#include "frame/target_street.h"
#include "player/control_ui.h"
#include "player/nombres_visibles.h"
#include "support/harness.h"

namespace lira {
namespace {

// Checks which names nombres_visibles reports, and where it puts their boxes, as keys, the middle
// button and the game state change. The fixture fills a room with five objects, and each test then
// sets the input, runs frames and asks again. Two views of the result are used: vistos reads the
// query itself, while dibujados counts the text calls the renderer recorded. Input events need a
// frame before the query is checked.
struct Nombres : test::Sala {
  std::map<std::string, rt::EntityId> cosas;
  // Uno and Dos share x 150 and Tres stands only 25 to their right with a long name, so labels
  // left at their usual places would collide and the layout has to move some.
  Nombres() {
    // Two on one spot, one beside them, one beyond the view, one not drawn (an invisible
    // hotspot, as the home's bus stop is: its name shows under the pointer, so under Space).
    for (const auto& [nombre, x, alfa] : {std::tuple{"Uno", 150.0, 1.0}, {"Dos", 150.0, 1.0},
                                         {"Tres con un nombre largo", 175.0, 1.0}, {"Lejos", 600.0, 1.0},
                                         {"Escondida", 60.0, 0.0}}) {
      auto* c = static_cast<test::obj_cosa*>(w().create("obj_cosa", x, 100));
      c->nombre = nombre;
      c->image_alpha = alfa;
      cosas[nombre] = c->id();
    }
    // A hovered object is left out of the list, so the pointer must start away from all five.
    h.point(20, 20);  // over nothing
    h.frames(2);
  }
  std::vector<std::string> vistos() {
    std::vector<std::string> out;
    for (const NombreVisible& n : nombres_visibles(w())) out.push_back(n.nombre);
    // Sorted so that tests compare which names show, whatever order the layout returns; expected
    // lists must be sorted too.
    std::sort(out.begin(), out.end());
    return out;
  }
  int dibujados(const std::string& nombre) {
    return static_cast<int>(std::count_if(calls().begin(), calls().end(), [&](const auto& c) {
      return c.type == rt::RecordingRenderer::Call::text && c.what.find(nombre) != std::string::npos;
    }));
  }
};

bool se_solapan(const rt::Box& a, const rt::Box& b) {
  // Strict comparisons let boxes touch: one ending at 10 and another starting at 10 do not
  // overlap.
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST(Nombres, HoldingSpaceShowsEveryNameInViewApartAndLettingGoHidesThem) {
  Nombres t;
  EXPECT_TRUE(t.vistos().empty());
  t.w().input().key_pressed_event(rt::Key::space);
  t.h.tick();
  const std::vector<std::string> esperados = {"Dos", "Escondida", "Tres con un nombre largo", "Uno"};
  EXPECT_EQ(t.vistos(), esperados);
  EXPECT_GT(t.dibujados("Uno"), 0);
  const auto ns = nombres_visibles(t.w());
  const rt::View& v = t.w().view();
  for (std::size_t i = 0; i < ns.size(); ++i) {
    EXPECT_GE(ns[i].caja.left, v.x);
    EXPECT_LE(ns[i].caja.right, v.x + v.w);
    EXPECT_GE(ns[i].caja.top, v.y);
    EXPECT_LE(ns[i].caja.bottom, v.y + v.h);
    for (std::size_t j = i + 1; j < ns.size(); ++j)
      EXPECT_FALSE(se_solapan(ns[i].caja, ns[j].caja)) << ns[i].nombre << " / " << ns[j].nombre;
  }
  t.h.frames(30);  // held: they stay
  EXPECT_EQ(t.vistos().size(), 4u);
  t.w().input().key_released_event(rt::Key::space);
  t.h.tick();
  EXPECT_TRUE(t.vistos().empty());
  EXPECT_EQ(t.dibujados("Uno"), 0);

  t.w().input().middle_button(true);
  t.h.tick();
  EXPECT_EQ(t.vistos(), esperados);
  t.w().input().middle_button(false);
  t.h.tick();
  EXPECT_TRUE(t.vistos().empty());
}

TEST(Nombres, NoNamesWhileALineAMenuOrALockHoldsTheInput) {
  Nombres t;
  t.w().input().key_pressed_event(rt::Key::space);
  t.h.tick();
  // Without this, the empty results expected below could pass with no names ever shown.
  ASSERT_FALSE(t.vistos().empty());
  const std::pair<const char*, std::function<void(GameState&)>> casos[] = {
      {"a line", [](GameState& st) { st.conversacion = 1; }},
      {"a scene", [](GameState& st) { st.accion = 0; }},
      {"an item in hand", [](GameState& st) { st.accion = 2; }},
  };
  for (const auto& [que, poner] : casos) {
    SCOPED_TRACE(que);
    GameState antes = t.st();
    // No frame runs between this change and the query, so the answer must follow the current
    // state.
    poner(t.st());
    EXPECT_TRUE(t.vistos().empty());
    // Restoring the whole state keeps one case from hiding the names for the next.
    t.st() = antes;
  }
  // A real line this time, not a field set by hand.
  t.w().create<test::obj_linea_prueba>(0, 0);
  t.h.frames(3);
  EXPECT_TRUE(t.vistos().empty());
}

TEST(Nombres, TheHoveredOneKeepsItsOwnLabelAndTheOthersMakeRoom) {
  Nombres t;
  t.h.point(150, 95);  // over Uno and Dos; the one drawn on top is hovered
  t.h.frames(2);
  ASSERT_EQ(t.st().seleccionado, 1);
  t.w().input().key_pressed_event(rt::Key::space);
  t.h.tick();
  const auto* senalado = dynamic_cast<Interactable*>(t.w().get(t.st().nombre_cabeza));
  ASSERT_NE(senalado, nullptr);
  const auto vistos = t.vistos();
  EXPECT_EQ(std::count(vistos.begin(), vistos.end(), senalado->nombre), 0);
  EXPECT_EQ(vistos.size(), 3u);
  const rt::Font& f = *t.w().assets().find_font("fuente_1");
  rt::Box suya;
  lugar_de_etiqueta(t.w(), *senalado, t.st().modificador_x, t.st().modificador_y, f, &suya);
  for (const NombreVisible& n : nombres_visibles(t.w())) EXPECT_FALSE(se_solapan(n.caja, suya)) << n.nombre;
}

// The names Space would show now were nothing hovered (the hovered one's own label takes its place).
std::set<rt::EntityId> bajo_espacio(rt::World& w, GameState& st) {
  const int seleccionado = st.seleccionado;
  st.seleccionado = 0;
  std::set<rt::EntityId> ids;
  for (const NombreVisible& n : nombres_visibles(w)) ids.insert(n.id);
  st.seleccionado = seleccionado;
  return ids;
}

// Whatever name the pointer shows, in any room and on any part of it, Space shows too; and what
// Space shows the pointer names somewhere. With Space held, the pointer goes over each thing
// with a name in view, a frame a step, until it names it.
TEST(Nombres, InEveryRoomSpaceShowsJustWhatThePointerNames) {
  // Where she comes from, for the rooms that place her by it.
  const std::map<std::string, std::string> desde = {{"calle_lira", "puerta_lira"}, {"hospital", "calle_hospital"}};
  constexpr double kPaso = 3;
  int salas = 0, nombres = 0;
  for (std::size_t n = 1; n < kRoomNames.size(); ++n) {
    const std::string sala(kRoomNames[n]);
    SCOPED_TRACE(sala);
    test::Harness h;
    h.start();
    GameState& st = h.st();
    st.trama = 3;
    st.bolso = 1;
    st.operacion = st.carcel = st.borrachos = 1;  // the church door open in the target street
    st.bolsillos = {"item_foto_hijo", "item_llaves_casa"};
    const auto d = desde.find(sala);
    h.enter(sala, d == desde.end() ? "????" : d->second, sala == "trepanaciones" ? "operacion" : "");
    // Rooms that open with a scene are walked once it has given the input back.
    if (!h.until([&] { return st.accion == 1 && st.conversacion == 0 && h.count<obj_fundido_negro_entrar>() == 0; }, 900))
      continue;
    ++salas;
    rt::World& w = h.world();
    w.input().key_pressed_event(rt::Key::space);
    w.view().follow = 0;  // the view stays where each sweep puts it
    for (double vx = 0;; vx += w.view().w) {
      rt::View& v = w.view();
      v.x = std::min(vx, std::max(0.0, w.room_width() - v.w));
      const rt::Box vista{v.x, v.y, v.x + v.w, v.y + v.h};
      std::vector<rt::EntityId> cosas;
      for (rt::Entity* e : w.all(rt::Entity::kind_info()))
        if (auto* i = dynamic_cast<Interactable*>(e); i && !i->nombre.empty() && i->bbox().intersects(vista))
          cosas.push_back(i->id());
      for (const rt::EntityId id : cosas) {
        const auto* cosa = dynamic_cast<Interactable*>(w.get(id));
        if (!cosa) continue;
        const std::string nombre = cosa->nombre;
        const rt::Box b = cosa->bbox();
        bool nombrada = false, siempre_con_espacio = true;
        for (double y = std::max(b.top, vista.top) + 1; y < std::min(b.bottom, vista.bottom) && !nombrada; y += kPaso)
          for (double x = std::max(b.left, vista.left) + 1; x < std::min(b.right, vista.right) && !nombrada; x += kPaso) {
            h.point(x, y);
            h.tick();
            if (!w.get(id)) break;
            const std::set<rt::EntityId> ahora = bajo_espacio(w, st);
            if (st.seleccionado == 1 && st.conversacion == 0 && st.accion == 1)
              if (auto* e = dynamic_cast<Interactable*>(w.get(st.nombre_cabeza)); e && !e->nombre.empty()) {
                EXPECT_TRUE(ahora.count(e->id())) << e->nombre << " shows under the pointer, not under Space";
                nombrada = nombrada || e->id() == id;
              }
            siempre_con_espacio = siempre_con_espacio && ahora.count(id);
          }
        EXPECT_TRUE(nombrada || !siempre_con_espacio) << nombre << " shows under Space, never under the pointer";
        nombres += nombrada;
      }
      if (vx + v.w >= w.room_width()) break;
    }
  }
  // All but the rooms held by their scenes, and a name for nearly every person, thing and door.
  EXPECT_GE(salas, 25);
  EXPECT_GE(nombres, 70);
}

}  // namespace
}  // namespace lira
