/*
 * Runs the nave scene around the priest. Outside a talk he alternates between standing still and
 * crossing himself, alarm 0 starting the gesture and the end of its animation arming the alarm
 * again. Talk 1 to 10 then sets his poses line by line, and its last line changes the room. The
 * installer registers both kinds, lists the sprites and fences the aisle.
 */
#include "world/church/iglesia.h"

#include "frame/fades.h"
#include "frame/game.h"
#include "player/player.h"
#include "runtime/room.h"
#include "runtime/world.h"
#include "world/church/art/church_art.h"
#include "world/church/church.h"

namespace lira {

namespace {

namespace L = assets::church_layout;
using namespace church;

constexpr const char* kFondo = "iglesia";
constexpr const char* spr_iglesia_luces = "spr_iglesia_luces";
constexpr double kMitad = 0.5;        // the priest moves at half the standard rate
constexpr double kEntreCruces = 420;  // his rest between two signs of the cross

// Both tests count: a remark can be on screen while no talk number is set.
bool sin_escena(rt::World& w) { return game(w).st.conversacion == 0 && !hay_texto(w); }

}  // namespace

// --- the priest --------------------------------------------------------------------------------

void obj_cura::on_create() {
  set_pose(*this, spr_cura_quieto, 0);
  create_npc(*this, spr_cura_quieto, "izquierda", "nombre_cura");
  vel_animacion = kMitad * gs(*this).velocidad_animaciones;
  patron = {.clave_hablar = "cura", .dialogo = "obj_dialogo_cura", .descripcion = "obj_descripcion_cura",
            .clave_coger = "cura", .coger = "obj_coger_no_A"};
}

void obj_cura::on_alarm(int index) {
  if (index != 0) {
    obj_npc_base::on_alarm(index);
    return;
  }
  // While she talks to him his poses are the conversation's.
  if (!sin_escena(world())) {
    // Tries again in 120 instead of giving up, so the idle cycle is still alive once the talk is
    // over.
    arm(*this, 0, 120);
    return;
  }
  set_pose(*this, spr_cura_santiguar, 0);
  animar(*this);
}

void obj_cura::on_animation_end() {
  if (pose_is(*this, spr_cura_santiguar)) {
    set_pose(*this, spr_cura_quieto, 0);
    // During a talk only the pose changes; stopping him or arming the alarm here would cut into
    // poses the conversation sets.
    if (sin_escena(world())) {
      parar_animacion(*this);
      arm(*this, 0, kEntreCruces);
    }
  } else if (pose_is(*this, spr_cura_hablar)) {
    // The second talking pose has no branch here, so it stays until something else sets another.
    set_pose(*this, spr_cura_hablar_2, 0);
  }
}

// --- his welcome ------------------------------------------------------------------------------

const ConversacionDef& obj_dialogo_cura::def() const {
  // Built on the first call and kept, so the returned reference stays valid.
  static const ConversacionDef d = [] {
    ConversacionDef c;
    c.personaje = "obj_cura";
    c.lineas = {
        {1, "iglesia_1", "cura_3"}, {2, "iglesia_2", "cura_2"}, {3, "iglesia_3", "cura"},
        {4, "iglesia_4", "Lira"},   {5, "iglesia_5", "cura_2"}, {6, "iglesia_6", "cura"},
        {7, "iglesia_7", "cura"},   {8, "iglesia_8", "Lira"},   {9, "iglesia_9", "cura"},
        {10, "iglesia_10", "cura"},
    };
    // While he speaks she listens, still; while she speaks he stands still.
    c.hablantes = {
        {"cura_3", PosePlayer::quieta, spr_cura_santiguar, kMitad},
        {"cura_2", PosePlayer::quieta, spr_cura_hablar, kMitad},
        {"cura", PosePlayer::quieta, spr_cura_hablar_2, kMitad},
        {"Lira", PosePlayer::hablar, spr_cura_quieto, kMitad},
    };
    for (int t = 1; t < 10; ++t) c.cierres.push_back(siguiente(t, t + 1));
    // Off to the confessional; the input stays with the scene.
    c.cierres.push_back(a_sala(10, "confesionario", "iglesia"));
    return c;
  }();
  return d;
}

// --- the room ---------------------------------------------------------------------------------

void install_iglesia(rt::World& world, Game& game) {
  world.add_kind<obj_cura>();
  world.add_kind<obj_dialogo_cura>();

  for (const char* s : {kFondo, spr_iglesia_luces, spr_cura_quieto, spr_cura_santiguar, spr_cura_hablar,
                        spr_cura_hablar_2})
    game.required_sprites.push_back(s);

  rt::RoomDef& r = game.room("iglesia");
  r.background.sprite = kFondo;
  r.background.draw = nullptr;
  // Takes edges and turns them into a scale, 16 units to 1: a box from 0 to 40 gets 2.5.
  auto caja = [](double left, double top, double right, double bottom) {
    return rt::Placement{"obj_obstaculo_caja", left, top, (right - left) / 16.0, (bottom - top) / 16.0, nullptr};
  };
  // She walks up the aisle between the pews; the chancel behind the priest is his.
  r.placements.push_back(caja(0, L::kIglesiaPared, L::kIglesiaWidth, L::kPasilloArriba));
  r.placements.push_back(caja(0, L::kPasilloAbajo, L::kIglesiaWidth, L::kHeight));
  // Closes the aisle from 8 short of the priest to the right edge, so she can walk up to him but
  // not past.
  r.placements.push_back(caja(L::kCuraX - 8, L::kPasilloArriba, L::kIglesiaWidth, L::kPasilloAbajo));
  r.placements.push_back(velas(spr_iglesia_luces));
  r.placements.push_back(rt::place<obj_cura>(L::kCuraX, L::kCuraY));
}

}  // namespace lira
