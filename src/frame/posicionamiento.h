// Where the player stands after a room change, by the door keys just used.
#pragma once
#include <span>
#include <string_view>

#include "runtime/entity.h"

namespace lira {

enum class Facing { unchanged, left, right };

struct PlacementRow {
  std::string_view door;
  std::string_view door_anterior;
  double x, y;
  Facing facing;
};

// Rows tried by posicionamiento (first match wins).
std::span<const PlacementRow> placement_rows();
// Rows used by calle_lira's creation code, which creates the player itself.
std::span<const PlacementRow> calle_lira_rows();

// Mirrors the player for left (negative x scale), unmirrors for right.
void set_facing(rt::Entity& player, Facing f);
// Run by the player at the end of its creation: places it by (door, door_anterior), applies
// the rules by door alone (camera jump in the streets, poses and locks of the ending rooms),
// then the bus departure hook.
void posicionamiento(rt::Entity& player);
// The camera of the room (if any) jumps onto the entity.
void camera_jump_to(rt::Entity& target);

}  // namespace lira
