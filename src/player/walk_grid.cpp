/*
 * Turns the room's obstacles into blocked cells of one shared grid and starts walkers along paths
 * found on it. A walk goes through caminar_a, which rebuilds the marks and then tries up to two
 * searches; buscar_camino alone searches whatever marks the last build left.
 */
#include "player/walk_grid.h"

#include "frame/game.h"

namespace lira {

namespace {

void default_box(rt::Entity& e) {
  if (!e.sprite_index) e.sprite_index = e.world().assets().find_sprite(spr_obstaculo);
  e.image_speed = 0;
}

// A grid that does not fit the room (none built yet, or the previous room's) is made anew.
rt::Grid& grid_for_room(rt::World& w) {
  rt::Grid& g = game(w).grid;
  const int cols = w.room_width() / rt::Grid::cell, rows = w.room_height() / rt::Grid::cell;
  // Only the dimensions are compared, so a grid of equal size is kept with its old marks until a
  // caller clears it.
  if (g.columns() != cols || g.rows() != rows) g = rt::Grid(w.room_width(), w.room_height());
  return g;
}

}  // namespace

void obj_obstaculo::on_create() { default_box(*this); }
void obj_obstaculo_caja::on_create() { default_box(*this); }
void obj_npc_colision::on_create() { default_box(*this); }

void obj_npc_colision::on_draw() {
  if (rt::Entity* owner = world().get(jefe)) {
    x = owner->x;
    y = owner->y;
  }
}

void construir_grid(rt::World& w) {
  rt::Grid& g = game(w).grid;
  g = rt::Grid(w.room_width(), w.room_height());
  for (rt::Entity* e : w.all<obj_obstaculo_caja>()) g.mark_box(*e);
  for (rt::Entity* e : w.all<obj_obstaculo>()) g.mark_box(*e);
}

void recalcular_grid(rt::World& w) {
  rt::Grid& g = grid_for_room(w);
  g.clear();
  for (rt::Entity* e : w.all<obj_obstaculo>()) g.mark_mask(*e);
  for (rt::Entity* e : w.all<obj_obstaculo_caja>()) g.mark_box(*e);
  for (rt::Entity* e : w.all<obj_npc_colision>()) g.mark_box(*e);
}

bool buscar_camino(rt::Entity& walker, double tx, double ty, double speed) {
  rt::Path p;
  if (!grid_for_room(walker.world()).find_path({walker.x, walker.y}, {tx, ty}, true, p)) return false;
  // The old path ends only after the search has succeeded, so a failed search leaves a walk in
  // progress untouched.
  walker.path_end();
  walker.path_start(p, speed, true, rt::PathEnd::stop);
  return true;
}

std::optional<double> caminar_a(rt::Entity& walker, double tx, double ty, double speed) {
  recalcular_grid(walker.world());
  if (buscar_camino(walker, tx, ty, speed)) return ty;
  // The second try keeps the target x and swaps in the room's linea as y, on the grid just
  // rebuilt.
  const double linea = gs(walker).linea;
  if (buscar_camino(walker, tx, linea, speed)) return linea;
  return std::nullopt;
}

}  // namespace lira
