/*
 * Builds the boxes and paths that the station's scenes are laid out with. Each path is made from
 * its points on the first call and then shared by reference, so later calls don't rebuild it.
 */
#include "world/police/police_common.h"

#include <initializer_list>

#include "runtime/sprite.h"
#include "world/police/art/police_art.h"

namespace lira {

namespace {

namespace L = assets::police_layout;

rt::Path por(std::initializer_list<rt::Point> puntos) {
  rt::Path p;
  for (const rt::Point& q : puntos) p.add(q.x, q.y);
  return p;
}

}  // namespace

void hotspot(rt::World& world, const std::string& name, int w, int h, int xorig) {
  // A name already present keeps its first size: a second call with another w or h changes
  // nothing.
  if (!world.assets().find_sprite(name))
    world.assets().add_sprite(rt::Sprite::rectangle(name, w, h, rt::c_black, 255, xorig, h));
}

rt::Placement caja(double left, double top, double right, double bottom) {
  // The scale counts in units of 16, so a box from 10 to 50 gets (50 - 10) / 16 = 2.5 across.
  return rt::Placement{"obj_obstaculo_caja", left, top, (right - left) / 16.0, (bottom - top) / 16.0, nullptr};
}

const rt::Path& camino_sentada_1() {
  static const rt::Path p = por({{0, 0}, {L::kPasoSilla, 0}});
  return p;
}

const rt::Path& camino_golpe_boli() {
  static const rt::Path p = por({{0, 0}, {5, 0}});
  return p;
}

// Up off the chair, down past his knees and on toward the counter.
const rt::Path& camino_boli() {
  static const rt::Path p = por({{0, 0}, {10, 8}, {20, 11}, {70, 11}});
  return p;
}

const rt::Path& camino_comisario_1() {
  static const rt::Path p = por({{400, 140}, {384, 145}, {300, 146}});
  return p;
}

const rt::Path& camino_interrogatorio() {
  static const rt::Path p = por({{L::kParedX, L::kParedY}, {L::kParedX - 16, L::kParedY + 8}, {L::kMesaX, L::kMesaY}});
  return p;
}

const rt::Path& camino_abogado_entrada() {
  static const rt::Path p = por({{L::kAbogadoDesdeX, L::kAbogadoY}, {L::kAbogadoX, L::kAbogadoY}});
  return p;
}

// The way in with its two points swapped, at the same height.
const rt::Path& camino_abogado_salida() {
  static const rt::Path p = por({{L::kAbogadoX, L::kAbogadoY}, {L::kAbogadoDesdeX, L::kAbogadoY}});
  return p;
}

}  // namespace lira
