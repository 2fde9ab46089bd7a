/*
 * Steers the camera entity toward its target, reading the target's position again each step and
 * choosing a stepped speed by distance.
 */
#include "frame/camera.h"

#include "runtime/world.h"

namespace lira {

double camera_speed(double d) {
  if (d > 80) return 4;
  if (d > 30) return 3;
  if (d > 15) return 2;
  if (d > 5) return 1;
  return 0;
}

void obj_camara::on_create() {
  auto players = world().all("obj_player");
  activo = players.empty() ? 0 : players.front()->id();
  world().view().follow = id();
  visible = false;
}

void obj_camara::on_step() {
  rt::Entity* target = activo ? world().get(activo) : nullptr;
  if (!target) {
    speed = 0;
    return;
  }
  const double d = rt::point_distance(x, y, target->x, target->y);
  const double s = camera_speed(d);
  // Within 5 pixels the speed is 0 and the old heading is kept.
  direction = s > 0 ? rt::point_direction(x, y, target->x, target->y) : direction;
  speed = s;
}

}  // namespace lira
