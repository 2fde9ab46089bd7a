/*
 * Runs a loop on alarm 9 that turns the measured frame rate into the shared speed factors and the
 * next target rate, then rearms itself.
 */
#include "frame/pacing.h"

#include "frame/game.h"
#include "runtime/world.h"

namespace lira {

double medir_rendimiento(GameState& st, int frames_last_second) {
  // At 25 frames tempo is 30 / 60 = 0.5, vel_obj 2 and the target 30; from 55 frames up, tempo is
  // 1. The floor of 0.25 keeps vel_obj at 4 or less and the target at 15 or more.
  st.tempo = (frames_last_second + 5) / 60.0;
  if (st.tempo > 1) st.tempo = 1;
  if (st.tempo <= 0.25) st.tempo = 0.25;
  double target = 60 * st.tempo;
  st.vel_obj = 1 / st.tempo;
  st.vel_alarm = st.tempo;
  if (target > 60) target = 60;
  return target;
}

void obj_rendimiento::on_create() {
  persistent = true;
  visible = false;
  GameState& st = gs(*this);
  st.tempo = 1;
  st.vel_obj = 1;
  st.vel_alarm = 1;
}

void obj_rendimiento::on_room_start() {
  world().set_target_fps(60);
  alarm[9] = 60;  // a bare count: the measurement is once a second whatever the rate
  if (world().room_name() != "nivel_logo") world().create("obj_control_ui", 0, 0);
}

void obj_rendimiento::on_alarm(int index) {
  if (index != 9) return;
  world().set_target_fps(medir_rendimiento(gs(*this), world().fps()));
  alarm[9] = 60;
}

}  // namespace lira
