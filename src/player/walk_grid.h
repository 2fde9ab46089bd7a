// The walk grid of a room (Game::grid) and what blocks it.
//
// Obstacles are placed in room layouts by kind name:
//   "obj_obstaculo"       shaped obstacle: blocks the cells its precise mask touches on a rebuild
//   "obj_obstaculo_caja"  box obstacle: blocks its bounding box
//   "obj_npc_colision"    a box that sticks to its owner `jefe` (an entity id), moved in its
//                         draw phase; blocks its bounding box on a rebuild
// All three draw nothing. Without a picture of their own they use "spr_obstaculo", a 16 x 16
// box with its origin at the top-left corner, sized by the placement's scale.
#pragma once
#include <optional>

#include "runtime/entity.h"
#include "runtime/world.h"

namespace lira {

struct obj_obstaculo : rt::Entity {
  RT_KIND(obj_obstaculo, rt::Entity)
  void on_create() override;
  void on_draw() override {}
};

struct obj_obstaculo_caja : rt::Entity {
  RT_KIND(obj_obstaculo_caja, rt::Entity)
  void on_create() override;
  void on_draw() override {}
};

struct obj_npc_colision : rt::Entity {
  RT_KIND(obj_npc_colision, rt::Entity)
  rt::EntityId jefe = 0;  // the owner it follows; 0 = none
  void on_create() override;
  void on_draw() override;  // moves onto its owner, draws nothing
};

inline constexpr const char* spr_obstaculo = "spr_obstaculo";

// The build at room start: a fresh grid for the room, box and shaped obstacles marked by their
// bounding boxes.
void construir_grid(rt::World& w);
// The rebuild before every search: shaped obstacles by their shapes, box obstacles and
// collision boxes by their bounding boxes.
void recalcular_grid(rt::World& w);

// Searches the grid as it is (no rebuild) from the walker to (tx, ty) and starts the path at
// `speed` in absolute coordinates, stopping at its end. False when there is no path.
bool buscar_camino(rt::Entity& walker, double tx, double ty, double speed);

// The walk to a target: rebuild, search to (tx, ty), else to (tx, linea). Returns the target y
// that was reached by a path, or nothing when neither search found one (the walker keeps
// whatever it was doing; the caller shows the idle pose).
std::optional<double> caminar_a(rt::Entity& walker, double tx, double ty, double speed);

}  // namespace lira
