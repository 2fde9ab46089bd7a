/*
 * Implements the base entity's motion, path start, collision shape and default drawing. The box
 * and the point test use the same sprite origin and scales, so they must change together. Drawing
 * goes through the world, so an entity needs one before it is drawn.
 */
#include "runtime/entity.h"

#include <algorithm>
#include <cmath>

#include "runtime/world.h"

namespace rt {

void Entity::set_hvspeed(double h, double v) {
  speed = std::hypot(h, v);
  // At speed 0 the old direction is kept, since a zero vector has none.
  if (speed > 0) direction = point_direction(0, 0, h, v);
}

void Entity::move_towards_point(double tx, double ty, double spd) {
  direction = point_direction(x, y, tx, ty);
  speed = spd;
}

double Entity::path_position() const {
  double len = path.length();
  return len > 0 ? std::clamp(path_distance / len, 0.0, 1.0) : (path_active ? 0.0 : 1.0);
}

void Entity::path_start(const Path& p, double spd, bool absolute, PathEnd end) {
  path = p;
  path_speed = spd;
  path_absolute = absolute;
  path_end_action = end;
  path_distance = 0;
  path_active = !path.points.empty();
  if (!path_active) return;
  if (!absolute) {
    // Taken before x and y are set below; the shift changes only the entity's own copy of the
    // path.
    const double dx = x - path.points.front().x, dy = y - path.points.front().y;
    for (auto& pt : path.points) { pt.x += dx; pt.y += dy; }
  }
  x = path.points.front().x;
  y = path.points.front().y;
}

void Entity::path_end() { path_active = false; }

Box Entity::bbox() const {
  const Sprite* s = collision_sprite();
  if (!s || s->bbox_right < s->bbox_left) return {x, y, x, y};
  double x1 = x + (s->bbox_left - s->xorigin) * image_xscale;
  // The sprite's right edge is inclusive, hence the + 1: at x 100 with origin 8, columns 0 to 15
  // span 92 to 108.
  double x2 = x + (s->bbox_right + 1 - s->xorigin) * image_xscale;
  double y1 = y + (s->bbox_top - s->yorigin) * image_yscale;
  double y2 = y + (s->bbox_bottom + 1 - s->yorigin) * image_yscale;
  // A negative scale swaps the edges, so they are sorted.
  return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

bool Entity::contains_point(double px, double py) const {
  const Sprite* s = collision_sprite();
  if (!s || !bbox().contains(px, py)) return false;
  if (!s->precise) return true;
  if (image_xscale == 0 || image_yscale == 0) return false;
  // Undoes the scaling done in bbox to find the sprite pixel under the point.
  int u = static_cast<int>(std::floor((px - x) / image_xscale + s->xorigin));
  int v = static_cast<int>(std::floor((py - y) / image_yscale + s->yorigin));
  return s->solid_at(s->frame_for(image_index), u, v);
}

void Entity::on_draw() { draw_self(); }

void Entity::draw_self() const { world_->draw().self(*this); }

}  // namespace rt
