// Frame pacing: measures the reached frame rate once a second and publishes the speed and
// timer factors; creates the pointer controller at every room start but the logo room's.
#pragma once
#include "frame/game_state.h"
#include "runtime/entity.h"

namespace lira {

struct obj_rendimiento : rt::Entity {
  RT_KIND(obj_rendimiento, rt::Entity)
  void on_create() override;      // persistent; tempo, vel_obj, vel_alarm = 1
  void on_room_start() override;  // target 60, timer 9 for 60 frames, "obj_control_ui"
  void on_alarm(int index) override;
  void on_draw() override {}
};

// One measurement: sets tempo, vel_obj and vel_alarm from the frames completed during the last
// second and returns the new target frame rate.
double medir_rendimiento(GameState& st, int frames_last_second);

}  // namespace lira
