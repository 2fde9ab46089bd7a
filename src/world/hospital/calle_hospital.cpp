/*
 * Puts the hospital's door into the street room and decides what taking it does. The key
 * entrar_hospital resolves to an open or a closed reply by the value of operacion, tested when the
 * reply is chosen. The open reply's effect records the destination and origin, then starts alarm 5
 * on the door. Timer 10 of the same door repeats the siren.
 */
#include "world/hospital/calle_hospital.h"

#include "frame/fades.h"
#include "frame/game.h"
#include "frame/sound.h"
#include "player/player.h"
#include "runtime/room.h"
#include "runtime/world.h"
#include "world/hospital/hospital.h"

namespace lira {

void obj_puerta_hospital::on_create() {
  create_puerta(*this, "nombre_hospital");
  set_pose(*this, spr_zona_puerta_hospital, 0);
  patron = {.clave_hablar = "obj_player", .dialogo = "obj_dialogo_no",
            .descripcion = "obj_descripcion_puerta_hospital", .clave_coger = "entrar_hospital",
            .coger = "obj_coger_hospital"};
  arm(*this, 10, 120);
}

void obj_puerta_hospital::on_alarm(int index) {
  // Other timers, among them the alarm 5 started by the open reply, belong to the base door.
  if (index != 10) {
    obj_puerta_base::on_alarm(index);
    return;
  }
  sonando_fx(*this, snd_sirena);
  arm(*this, 10, 600);
}

// Keep this the exact opposite of the condition given to cat.choose below, or her pose will not
// match the reply.
bool obj_coger_hospital::pose_hablar() const { return gs(*this).operacion != 0; }

void install_calle_hospital(rt::World& world, Game& game) {
  world.add_kind<obj_puerta_hospital>();
  world.add_kind<obj_coger_hospital>();
  world.add_kind<obj_descripcion_puerta_hospital>();

  // A sprite already loaded under this name is kept.
  if (!world.assets().find_sprite(spr_zona_puerta_hospital))
    world.assets().add_sprite(rt::Sprite::rectangle(spr_zona_puerta_hospital, kPuertaHospitalW,
                                                    kPuertaHospitalH, rt::c_black, 255,
                                                    kPuertaHospitalW / 2, kPuertaHospitalH));
  game.required_sounds.push_back(snd_sirena);

  // The door opens only until the operation; afterwards the reply is her refusal.
  Catalogue& cat = catalogue(game);
  cat.choose(Table::replies, "entrar_hospital", [](const GameState& st) { return st.operacion == 0; },
             "entrar_hospital/abierta", "entrar_hospital/cerrada");
  // The effect runs after this function has returned, so it holds a pointer by value; the world
  // must outlive the catalogue entry.
  rt::World* w = &world;
  cat.on_text(Table::replies, "entrar_hospital/abierta", [w] {
    GameState& st = lira::game(*w).st;
    st.door = "hospital";
    st.door_anterior = "calle_hospital";
    for (rt::Entity* d : w->all("obj_puerta_hospital")) d->alarm[5] = 1;
  });

  // The street itself belongs to the city; the hospital only puts its door on the façade.
  game.room("calle_hospital").placements.push_back(
      rt::Placement{"obj_puerta_hospital", kPuertaHospitalX, kPuertaHospitalY});
}

}  // namespace lira
