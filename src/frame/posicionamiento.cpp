/*
 * Places the player on entering a room: the current and previous door keys pick a row of a fixed
 * table, then rules that look at the current door alone adjust camera, facing, pose and
 * visibility. The camera jumps and the departing bus copy her position, so they must come after
 * the table has moved her. With no matching row she stays where she was created, and the later
 * rules still run.
 */
#include "frame/posicionamiento.h"

#include <array>
#include <cmath>

#include "frame/camera.h"
#include "frame/game.h"
#include "frame/pose.h"

namespace lira {

namespace {

using F = Facing;

// Columns are door, previous door, x, y and facing: entering calle_2 from calle_3 gives x 850,
// facing left. Keep the array size equal to the rows written; a larger size adds rows with empty
// keys, which match when both door keys are empty and send her to 0, 0.
constexpr std::array<PlacementRow, 44> kRows = {{
    {"calle_comisaria", "lv_autobus", 80, 144, F::unchanged},
    {"calle_comisaria", "comisaria", 340, 141, F::left},
    {"calle_comisaria", "calle_4", 80, 144, F::unchanged},
    {"calle_comisaria", "calle_5", 410, 144, F::left},
    {"calle_1", "calle_lira", 80, 144, F::unchanged},
    {"calle_1", "calle_2", 850, 144, F::left},
    {"calle_2", "calle_1", 80, 144, F::unchanged},
    {"calle_2", "calle_3", 850, 144, F::left},
    {"calle_3", "lv_autobus", 480, 144, F::right},
    {"calle_3", "calle_2", 80, 144, F::unchanged},
    {"calle_3", "calle_4", 850, 144, F::left},
    {"calle_4", "calle_3", 80, 144, F::unchanged},
    {"calle_4", "calle_comisaria", 850, 144, F::left},
    {"calle_5", "calle_comisaria", 80, 144, F::unchanged},
    {"calle_5", "calle_6", 850, 144, F::left},
    {"calle_6", "lv_autobus", 670, 144, F::right},
    {"calle_6", "calle_5", 80, 144, F::unchanged},
    {"calle_6", "calle_7", 850, 144, F::left},
    {"calle_7", "calle_6", 80, 144, F::unchanged},
    {"calle_7", "calle_8", 850, 144, F::left},
    {"calle_8", "calle_7", 80, 144, F::unchanged},
    {"calle_8", "calle_9", 850, 144, F::left},
    {"calle_9", "lv_autobus", 620, 144, F::right},
    {"calle_9", "calle_8", 80, 144, F::unchanged},
    {"calle_9", "calle_10", 850, 144, F::left},
    {"calle_10", "calle_9", 80, 144, F::unchanged},
    {"calle_10", "calle_11", 850, 144, F::left},
    {"calle_11", "calle_10", 80, 144, F::unchanged},
    {"calle_11", "calle_12", 850, 144, F::left},
    {"calle_12", "calle_11", 80, 144, F::unchanged},
    {"calle_12", "calle_13", 850, 144, F::left},
    {"calle_12", "tienda", 480, 144, F::left},
    {"calle_13", "lv_autobus", 620, 144, F::right},
    {"calle_13", "calle_12", 80, 144, F::unchanged},
    {"calle_13", "calle_14", 850, 144, F::left},
    {"calle_14", "calle_13", 80, 144, F::unchanged},
    {"calle_14", "calle_hospital", 850, 144, F::left},
    {"calle_hospital", "lv_autobus", 80, 144, F::right},
    {"calle_hospital", "hospital", 274, 144, F::left},
    {"calle_hospital", "calle_14", 80, 144, F::unchanged},
    {"calle_hospital", "calle_15", 400, 144, F::left},
    {"calle_15", "lv_autobus", 850, 144, F::left},
    {"calle_15", "calle_hospital", 80, 144, F::unchanged},
    {"hospital", "operacion", 700, 146, F::right},
}};

constexpr std::array<PlacementRow, 3> kCalleLiraRows = {{
    {"calle_lira", "lv_autobus", 680, 144, F::left},
    {"calle_lira", "puerta_lira", 192, 144, F::right},
    {"calle_lira", "calle_1", 730, 144, F::left},
}};

bool is_street_key(std::string_view door) {
  // calle_lira is not one: its creation code places the player itself.
  return door.substr(0, 6) == "calle_" && door != "calle_lira";
}

}  // namespace

std::span<const PlacementRow> placement_rows() { return kRows; }
std::span<const PlacementRow> calle_lira_rows() { return kCalleLiraRows; }

// Taking the absolute value first keeps the size and makes repeated calls harmless: a scale of 2
// becomes -2 for left and stays -2 if asked again.
void set_facing(rt::Entity& player, Facing f) {
  if (f == Facing::left) player.image_xscale = -std::abs(player.image_xscale);
  if (f == Facing::right) player.image_xscale = std::abs(player.image_xscale);
}

void camera_jump_to(rt::Entity& target) {
  for (obj_camara* c : target.world().all<obj_camara>()) {
    c->x = target.x;
    c->y = target.y;
  }
}

void posicionamiento(rt::Entity& player) {
  GameState& st = gs(player);
  rt::World& w = player.world();

  for (const auto& r : kRows) {
    if (r.door == st.door && r.door_anterior == st.door_anterior) {
      player.x = r.x;
      player.y = r.y;
      set_facing(player, r.facing);
      break;
    }
  }
  // The doctor appears 40 pixels to the right of her row's x of 700, on the side she has just been
  // turned to.
  if (st.door == "hospital" && st.door_anterior == "operacion") {
    camera_jump_to(player);
    w.create("obj_doctor_4", 740, 146);
  }

  if (is_street_key(st.door)) camera_jump_to(player);
  if (st.door == "operacion") player.image_alpha = 0;
  // The table has no row for this door, so only her facing changes.
  if (st.door == "tienda") set_facing(player, Facing::left);
  if (st.door == "confesionario" || st.door == "despacho") {
    set_facing(player, Facing::right);
    set_pose(player, st.door == "confesionario" ? "spr_final_quieta" : "spr_final_ojos", 0);
    st.conversacion = 1;
    st.accion = 0;
  }

  // The bus leaves the first room after the ride, always a street with a stop; lv_autobus sets
  // bajar_bus after this runs. A room reached any other way (a jump from a script) only drops it.
  if (st.bajar_bus == 1 && w.room_name() != "lv_autobus") {
    // Cleared before the room check so that the bus can leave once per ride; inside lv_autobus the
    // flag is kept for the next room.
    st.bajar_bus = 0;
    // Uses her x after placement: arriving in calle_3 from the bus puts it at 480, 90.
    if (w.room_name().rfind("calle_", 0) == 0) w.create("obj_buss_salir", player.x, 90);
  }
}

}  // namespace lira
