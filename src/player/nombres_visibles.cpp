#include "player/nombres_visibles.h"

#include <algorithm>
#include <cmath>

#include "conversation/dialogo.h"
#include "conversation/remarks.h"
#include "frame/game.h"
#include "frame/text.h"
#include "player/control_ui.h"
#include "player/interactables.h"

namespace lira {

namespace {

// Over the room, the verb button and the inventory, under the fades and the cursor.
constexpr double kProfundidad = -950000;
constexpr double kHueco = 2;  // room pixels between two names

bool se_tocan(const rt::Box& a, const rt::Box& b) {
  return a.left < b.right + kHueco && b.left < a.right + kHueco && a.top < b.bottom + kHueco && b.top < a.bottom + kHueco;
}

bool libre_de(const rt::Box& c, const std::vector<rt::Box>& ocupadas) {
  return std::none_of(ocupadas.begin(), ocupadas.end(), [&](const rt::Box& o) { return se_tocan(c, o); });
}

rt::Box movida(const rt::Box& b, double top) { return {b.left, top, b.right, top + (b.bottom - b.top)}; }

// The nearest height at which the box touches none of the others, inside the view; where there
// is none it stays where it wanted to be.
rt::Box sin_solapar(const rt::Box& quiere, const std::vector<rt::Box>& ocupadas, const rt::View& v) {
  if (libre_de(quiere, ocupadas)) return quiere;
  const double alto = quiere.bottom - quiere.top;
  std::vector<double> alturas;
  for (const rt::Box& o : ocupadas) {
    alturas.push_back(o.top - alto - kHueco - 0.01);
    alturas.push_back(o.bottom + kHueco + 0.01);
  }
  std::sort(alturas.begin(), alturas.end(),
            [&](double a, double b) { return std::fabs(a - quiere.top) < std::fabs(b - quiere.top); });
  for (const double top : alturas) {
    const rt::Box c = movida(quiere, top);
    if (c.top >= v.y && c.bottom <= v.y + v.h && libre_de(c, ocupadas)) return c;
  }
  return quiere;
}

}  // namespace

void obj_nombres_visibles::on_create() {
  persistent = true;
  depth = kProfundidad;
}

bool nombres_a_la_vista(rt::World& w) {
  const rt::Input& in = w.input();
  if (!in.key_down(rt::Key::space) && !in.middle_down()) return false;
  const GameState& st = game(w).st;
  return w.exists(obj_control_ui::kind_info()) && st.accion == 1 && st.conversacion == 0 && !hay_opciones(w) &&
         !w.exists(obj_dialogo_base::kind_info()) && !w.exists(obj_descripcion_base::kind_info()) &&
         !w.exists(obj_coger_base::kind_info());
}

std::vector<NombreVisible> nombres_visibles(rt::World& w) {
  std::vector<NombreVisible> out;
  const rt::Font* f = w.assets().find_font(kFont);
  if (!f || !nombres_a_la_vista(w)) return out;
  const GameState& st = game(w).st;
  const rt::View& v = w.view();
  const rt::Box vista{v.x, v.y, v.x + v.w, v.y + v.h};

  std::vector<rt::Box> ocupadas;
  // The hovered one's own label is drawn by the pointer controller: its place is taken.
  const auto* senalado = st.seleccionado == 1 ? dynamic_cast<const Interactable*>(w.get(st.nombre_cabeza)) : nullptr;
  if (senalado && !senalado->nombre.empty()) {
    rt::Box c;
    lugar_de_etiqueta(w, *senalado, st.modificador_x, st.modificador_y, *f, &c);
    ocupadas.push_back(c);
  }

  struct Candidato {
    const Interactable* e;
    rt::Box caja;
  };
  std::vector<Candidato> candidatos;
  for (rt::Entity* e : w.all(rt::Entity::kind_info())) {
    const auto* i = dynamic_cast<const Interactable*>(e);
    if (!i || i == senalado || i->nombre.empty()) continue;
    if (!i->bbox().intersects(vista) || !i->puede_seleccionarse()) continue;
    const Hover h = i->hover();
    rt::Box c;
    lugar_de_etiqueta(w, *i, h.modificador_x, h.modificador_y, *f, &c);
    candidatos.push_back({i, c});
  }
  // From left to right, then top to bottom, so that a room always reads the same way.
  std::stable_sort(candidatos.begin(), candidatos.end(), [](const Candidato& a, const Candidato& b) {
    return a.caja.left != b.caja.left ? a.caja.left < b.caja.left : a.caja.top < b.caja.top;
  });
  for (const Candidato& c : candidatos) {
    const rt::Box caja = sin_solapar(c.caja, ocupadas, v);
    ocupadas.push_back(caja);
    out.push_back({c.e->id(), c.e->nombre_visible(), caja});
  }
  return out;
}

void obj_nombres_visibles::on_draw() {
  rt::World& w = world();
  const rt::Font* f = w.assets().find_font(kFont);
  if (!f) return;
  for (const NombreVisible& n : nombres_visibles(w)) dibujar_etiqueta(w, *f, n.caja.centre_x(), n.caja.top, n.nombre);
}

}  // namespace lira
