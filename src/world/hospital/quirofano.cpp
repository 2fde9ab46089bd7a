/*
 * Plays the operation and then sends the player on, by one of two courses chosen from operacion.
 * At 1, alarm 0 of the scene opens the doctor's line, whose close starts the operation and alarm
 * 5, and the next room is reached through hospital. Otherwise the doctor is transparent, alarm 0
 * starts the operation itself, and alarm 5 leads to muerte. The input is locked from the doctor's
 * creation, and nothing here releases it.
 */
#include "world/hospital/quirofano.h"

#include <algorithm>

#include "frame/fades.h"
#include "frame/game.h"
#include "frame/sound.h"
#include "player/player.h"
#include "runtime/room.h"
#include "runtime/world.h"
#include "world/hospital/art/hospital_art.h"
#include "world/hospital/hospital.h"
#include "world/hospital/recepcion.h"

namespace lira {

namespace {
namespace L = assets::hospital_layout;
}  // namespace

void obj_lobotomia::on_create() {
  set_pose(*this, spr_lobotomia_0, 0);
  // The further down the scene stands, the smaller its depth: y 100 gives 60.
  depth = 160 - y;
  // She is hidden, not removed, so the_player still finds her.
  if (obj_player* p = the_player(world())) p->image_alpha = 0;
  arm(*this, 0, 180);
}

// Recomputed every step, so a change of vel_obj takes effect at once.
void obj_lobotomia::on_step() { image_speed = 0.2 * gs(*this).vel_obj; }

void obj_lobotomia::operar() {
  set_pose(*this, spr_lobotomia_1, 0);
  fx(*this, snd_operacion);
}

void obj_lobotomia::on_alarm(int index) {
  GameState& st = gs(*this);
  if (index == 0) {
    if (st.operacion == 1) {
      // His line: he is its owner, so it poses him.
      if (rt::Entity* doc = world().first(obj_doctor_3::kind_info()))
        crear_con_jefe(world(), "obj_dialogo_doctor_3", doc->x, doc->y, doc->id());
    } else {
      // Without the doctor no line will start the operation, so it begins here and lasts 180
      // instead of 240.
      operar();
      arm(*this, 5, 180);
    }
  } else if (index == 5) {
    if (st.operacion == 1) cambiar_sala(world(), "hospital", "operacion");
    else cambiar_sala(world(), "muerte", "operacion");
  }
}

void obj_lobotomia::on_animation_end() {
  // The animation plays through once and then repeats only its last kLobotomiaBucle images. With
  // 20 images and a loop of 6, it would resume at 14; max keeps a shorter sprite from a negative
  // index.
  if (pose_is(*this, spr_lobotomia_1)) image_index = std::max(0, image_number() - kLobotomiaBucle);
}

void obj_doctor_3::on_create() {
  set_pose(*this, spr_doctor_quieto, 0);
  create_npc(*this, spr_doctor_quieto, "derecha", "nombre_doctor");
  // Comes after create_npc, so it overrides anything that call left in alarm 0.
  alarm[0] = -1;
  animar(*this);
  bloquear(world());
  // He is created in both courses; transparency alone marks his absence, and on_mouse_enter tests
  // it.
  image_alpha = gs(*this).operacion == 1 ? 1 : 0;
}

// Absent, he has no name to show either.
void obj_doctor_3::on_mouse_enter() {
  if (image_alpha > 0) obj_npc_base::on_mouse_enter();
}

namespace {

// His line closes: the operation, for 240 x vel_alarm frames.
void operar_con_el(obj_conversacion_base& line, rt::Entity*) {
  rt::World& w = line.world();
  line.pose_personaje(spr_doctor_quieto, gs(line).velocidad_animaciones);
  // The scene's alarm 5 is armed only here in this course, so without this the room would never
  // change.
  if (auto* escena = w.first<obj_lobotomia>()) {
    escena->operar();
    arm(*escena, 5, 240);
  }
}

const ConversacionDef& doctor_3_def() {
  static const ConversacionDef d = [] {
    ConversacionDef c;
    c.personaje = "obj_doctor_3";
    c.lineas = {{1, "operacion_1", "doctor"}};
    c.hablantes = {{"doctor", PosePlayer::igual, spr_doctor_hablar, 1}};
    // propio removes the line once operar_con_el returns, so the effect may still use it.
    c.cierres = {propio(1, operar_con_el)};
    return c;
  }();
  return d;
}

}  // namespace

const ConversacionDef& obj_dialogo_doctor_3::def() const { return doctor_3_def(); }

void install_quirofano(rt::World& world, Game& game) {
  world.add_kind<obj_lobotomia>();
  world.add_kind<obj_doctor_3>();
  world.add_kind<obj_dialogo_doctor_3>();
  for (const char* s : {"trepanaciones", spr_lobotomia_0, spr_lobotomia_1}) game.required_sprites.push_back(s);
  game.required_sounds.push_back(snd_operacion);

  rt::RoomDef& r = game.room("trepanaciones");
  r.background.sprite = "trepanaciones";
  r.background.draw = nullptr;
  r.placements.push_back(rt::Placement{"obj_lobotomia", L::kEscenaX, L::kEscenaY});
  r.placements.push_back(rt::Placement{"obj_doctor_3", L::kDoctor3X, L::kDoctor3Y});
}

}  // namespace lira
