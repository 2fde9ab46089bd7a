/*
 * Swaps an entity's picture by name and reads the name back; an unknown picture still lets the
 * requested frame apply.
 */
#include "frame/pose.h"

#include "runtime/world.h"

namespace lira {

void set_pose(rt::Entity& e, const std::string& name, double from_frame) {
  if (const rt::Sprite* s = e.world().assets().find_sprite(name)) e.sprite_index = s;
  if (from_frame >= 0) e.image_index = from_frame;
}

std::string pose_of(const rt::Entity& e) { return e.sprite_index ? e.sprite_index->name : std::string(); }

}  // namespace lira
