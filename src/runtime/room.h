// Declarative room definitions.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "runtime/kind.h"
#include "runtime/types.h"

namespace rt {

class Draw;
class Entity;
class World;

struct Background {
  std::string sprite;  // drawn at (0, 0) frame 0; empty: none
  Color color = c_black;  // the clear colour under everything
  bool tile_x = false;    // repeat horizontally
  double hspeed = 0;      // scroll, pixels per frame (with tile_x), at entry: World::set_background_hspeed
  std::function<void(World&, Draw&)> draw;  // drawn after the sprite, before the entities
};

struct Placement {
  std::string kind;                                   // kind name (registered on the world)
  double x = 0, y = 0;
  double xscale = 1, yscale = 1;                      // set before the creation handler
  std::function<void(Entity&)> init = nullptr;        // per-placement fields, right after creation
};

// A typed placement: rt::place<obj_puerta>(100, 140, [](obj_puerta& p) { p.destino = "bar"; })
template <class T>
Placement place(double x, double y, std::function<void(T&)> init = nullptr, double xscale = 1,
                double yscale = 1) {
  Placement p{T::kind_info().name, x, y, xscale, yscale, nullptr};
  if (init) p.init = [init](Entity& e) { init(static_cast<T&>(e)); };
  return p;
}

struct RoomDef {
  std::string name;
  int width = 284, height = 160;
  int view_width = 284, view_height = 160;
  Background background;
  std::vector<Placement> placements;           // created in this order
  std::function<void(World&)> creation_code;   // after the layout, before room-start handlers
  // The picture sets of the asset manifest the room uses, its own and those of the kinds it may
  // create later: decoded as it is entered, every other set's pictures let go (Assets::use_sets).
  std::vector<std::string> picture_sets;
  int number = -1;                             // set by World::add_room: registration order
};

}  // namespace rt
