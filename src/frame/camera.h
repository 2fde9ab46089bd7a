// The room's camera: eases toward its target with a stepped speed; the view follows it.
#pragma once
#include "runtime/entity.h"

namespace lira {

struct obj_camara : rt::Entity {
  RT_KIND(obj_camara, rt::Entity)
  // Target entity; the player at creation (0 when there is none). Scenes set it to another
  // entity and back.
  rt::EntityId activo = 0;
  void on_create() override;  // takes the view and targets the first "obj_player"
  void on_step() override;
  void on_draw() override {}
};

// Pixels per frame for a distance d to the target (not scaled by vel_obj).
double camera_speed(double d);

}  // namespace lira
