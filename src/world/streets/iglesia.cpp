// The spawner of the ordinary streets and the church door it opens in the target street.
#include <string>

#include "frame/game.h"
#include "frame/target_street.h"
#include "player/player.h"
#include "world/streets/streets.h"

namespace lira {

namespace {

constexpr const char* kChurchDoorKinds[] = {"obj_puerta_iglesia_1", "obj_puerta_iglesia_2", "obj_puerta_iglesia_3"};

// A house door like any other until it is opened: invisible, off, and the standard door verbs.
void crear_puerta_iglesia(obj_puerta_base& door, const std::string& clave) {
  create_puerta(door, "nombre_puerta_iglesia");
  door.sprite_index = door.world().assets().find_sprite(spr_zona_puerta_calle);
  door.image_alpha = 0;
  door.patron = {.clave_hablar = "obj_player",
                 .dialogo = "obj_dialogo_no",
                 .hablar_camina = false,
                 .descripcion = "obj_descripcion_iglesia",
                 .clave_coger = clave,
                 .coger = "obj_entrar_iglesia"};
  door.world().deactivate(door);
}

}  // namespace

const char* church_door_kind(int side) { return side >= 0 && side < 3 ? kChurchDoorKinds[side] : ""; }

void obj_puerta_iglesia_1::on_create() { crear_puerta_iglesia(*this, "entrar_iglesia_1"); }
void obj_puerta_iglesia_2::on_create() { crear_puerta_iglesia(*this, "entrar_iglesia_2"); }
void obj_puerta_iglesia_3::on_create() { crear_puerta_iglesia(*this, "entrar_iglesia_3"); }

void obj_creacion_npcs::on_create() {
  // Plain frames, not paced.
  alarm[0] = 5;
  alarm[1] = 10;
}

void obj_creacion_npcs::on_alarm(int index) {
  if (index == 0) sorteo_paseantes(*this);
  else if (index == 1) abrir_puerta_iglesia(world());
}

void abrir_puerta_iglesia(rt::World& w) {
  const GameState& st = game(w).st;
  if (st.borrachos != 1 || st.carcel != 1 || st.operacion != 1 || w.room_number() != st.street) return;
  const int side = side_index(st.pista_3_calle);
  if (side < 0) return;
  const rt::Kind* k = w.kinds().find(church_door_kind(side));
  if (!k) return;
  for (rt::Entity* door : w.inactive(*k)) w.activate(*door);
}

}  // namespace lira
