/*
 * Runs the consultation as a scene without walking: the doctor locks the input, seats the player,
 * and after a delay opens a conversation that ends in a room change. The conversation is one table
 * of numbered lines plus a closing rule for each number, which leads to another line, a menu or an
 * effect. Menu options carry the number of the line they lead to, so the table, the option
 * definitions and the registered kinds must agree. The last choice stores operacion, which the
 * operating theatre reads to pick its course.
 */
#include "world/hospital/consulta.h"

#include "frame/fades.h"
#include "frame/game.h"
#include "player/player.h"
#include "runtime/room.h"
#include "runtime/world.h"
#include "world/hospital/art/hospital_art.h"
#include "world/hospital/hospital.h"

namespace lira {

namespace {
namespace L = assets::hospital_layout;
}  // namespace

void obj_doctor_2::on_create() {
  set_pose(*this, spr_doctor_sentado, 0);
  // The standard speed from the start, so the first frames do not race.
  create_npc(*this, spr_doctor_sentado, "izquierda", "");
  bloquear(world());
  // Alarm 0 is set directly and fires almost at once, to seat her; alarm 1 goes through arm, which
  // scales its 120 by vel_alarm, and opens the conversation after she has begun to sit.
  alarm[0] = 1;
  arm(*this, 1, 120);
}

void obj_doctor_2::on_alarm(int index) {
  GameState& st = gs(*this);
  if (index == 0) {
    // The room start has given the pointer back its state: take the input again, and she sits.
    bloquear(world());
    if (obj_player* p = the_player(world())) {
      set_pose(*p, spr_lira_silla_h_sentandose, 0);
      p->vel_animacion = st.velocidad_animaciones;
    }
  } else if (index == 1) {
    // The conversation starts at number 1 of the table, so talk is set before the line object is
    // created.
    st.talk = 1;
    crear_con_jefe(world(), "obj_dialogo_doctor_2", x, y, id());
  }
}

namespace {

// The last line: to the theatre, consenting or not. The input stays locked into the fade-out.
EfectoCierre al_quirofano(int operacion) {
  // The value is captured by copy because the effect runs when the line closes, long after this
  // function has returned.
  return [operacion](obj_conversacion_base& line, rt::Entity*) {
    // Stored before leaving: the objects of the operating theatre choose their behaviour from it.
    gs(line).operacion = operacion;
    cambiar_sala(line.world(), "operacion", "hospital");
  };
}

const ConversacionDef& consulta_def() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid.
  static const ConversacionDef d = [] {
    ConversacionDef c;
    c.personaje = "obj_doctor_2";
    c.lineas = {
        {1, "doctor_1", "doctor_1"},        {2, "doctor_2", "doctor_1"},        {3, "doctor_3", "Lira"},
        {4, "doctor_4", "doctor"},          {5, "doctor_5", "Lira"},            {6, "doctor_6", "doctor"},
        {7, "doctor_7_A", "Lira"},          {8, "doctor_8_B", "Lira"},          {9, "doctor_9", "doctor"},
        {10, "doctor_10", "Lira"},          {11, "doctor_11", "doctor"},        {12, "doctor_12_E", "Lira"},
        {13, "doctor_13_F", "Lira"},        {14, "doctor_14_F_1", "doctor"},    {15, "doctor_15", "doctor"},
        {151, "doctor_15_B", "doctor"},     {16, "doctor_16_G", "Lira"},        {17, "doctor_17_H", "Lira"},
        {18, "doctor_18", "doctor"},        {19, "doctor_19_K", "Lira"},        {20, "doctor_20_L", "Lira"},
        {21, "doctor_21_K_1", "doctor"},    {22, "doctor_22_L_1", "doctor"},    {23, "doctor_23", "doctor"},
        {24, "doctor_24", "doctor"},        {25, "doctor_25", "Lira"},          {26, "doctor_26", "doctor"},
        {27, "doctor_27", "Lira"},          {28, "doctor_28", "doctor"},        {29, "doctor_29", "doctor"},
        {30, "doctor_30_R", "Lira"},        {31, "doctor_31_S", "Lira"},        {32, "doctor_32", "doctor"},
    };
    c.hablantes = {
        {"doctor_1", PosePlayer::igual, spr_doctor_sentado_hablar, 0.5},
        {"Lira", PosePlayer::igual, spr_doctor_sentado, 1},
        {"doctor", PosePlayer::igual, spr_doctor_sentado_hablar, 1},
    };
    // The end is exclusive: this gives 1 to 2 up to 5 to 6, and leaves 6 free for the menu's own
    // close.
    seguidas(c, 1, 6);
    c.cierres.push_back(menu(6, {"obj_doctor_opcion_7_A", "obj_doctor_opcion_8_B"}));
    c.cierres.push_back(siguiente(7, 9));
    c.cierres.push_back(siguiente(8, 9));
    seguidas(c, 9, 11);
    c.cierres.push_back(menu(11, {"obj_doctor_opcion_12_E", "obj_doctor_opcion_13_F"}));
    // The two answers differ in length: 12 goes straight to 15, while 13 passes through the
    // doctor's 14 first.
    c.cierres.push_back(siguiente(12, 15));
    seguidas(c, 13, 15);
    c.cierres.push_back(siguiente(15, 151));
    c.cierres.push_back(menu(151, {"obj_doctor_opcion_16_G", "obj_doctor_opcion_17_H"}));
    c.cierres.push_back(siguiente(16, 18));
    c.cierres.push_back(siguiente(17, 18));
    c.cierres.push_back(menu(18, {"obj_doctor_opcion_19_K", "obj_doctor_opcion_20_L"}));
    // Each answer gets its own reply before the branches meet again: 19, 21, 23 or 20, 22, 23.
    c.cierres.push_back(siguiente(19, 21));
    c.cierres.push_back(siguiente(20, 22));
    c.cierres.push_back(siguiente(21, 23));
    c.cierres.push_back(siguiente(22, 23));
    seguidas(c, 23, 29);
    c.cierres.push_back(menu(29, {"obj_doctor_opcion_30_R", "obj_doctor_opcion_31_S"}));
    // Consent closes at once with operacion 1. Refusal gets one more line, 32, and then leads to
    // the theatre too, with operacion 0.
    c.cierres.push_back(propio(30, al_quirofano(1)));
    c.cierres.push_back(siguiente(31, 32));
    c.cierres.push_back(propio(32, al_quirofano(0)));
    return c;
  }();
  return d;
}

OpcionDef opcion_doctor(const char* clave, int slot, int talk) {
  return opcion(clave, slot, talk, "obj_dialogo_doctor_2", "obj_doctor_2");
}

}  // namespace

const ConversacionDef& obj_dialogo_doctor_2::def() const { return consulta_def(); }

// Her seated poses are her own pictures, not the pose set's.
void obj_dialogo_doctor_2::extras() {
  obj_player* p = the_player(world());
  if (!p) return;
  if (habla == "Lira") {
    set_pose(*p, spr_lira_silla_h_hablar);
    p->vel_animacion = gs(*this).velocidad_animaciones;
  } else if (habla == "doctor") {
    // Speed 0 holds her still while he speaks; her own next line sets the speed again.
    set_pose(*p, spr_lira_silla_h_quieta);
    p->vel_animacion = 0;
  }
}

// Each name here is also written as a string in a menu of consulta_def and registered in
// install_consulta; renaming one means changing all three.
LIRA_OPCION(obj_doctor_opcion_7_A, opcion_doctor("doctor_7_A", 1, 7))
LIRA_OPCION(obj_doctor_opcion_8_B, opcion_doctor("doctor_8_B", 2, 8))
LIRA_OPCION(obj_doctor_opcion_12_E, opcion_doctor("doctor_12_E", 1, 12))
LIRA_OPCION(obj_doctor_opcion_13_F, opcion_doctor("doctor_13_F", 2, 13))
LIRA_OPCION(obj_doctor_opcion_16_G, opcion_doctor("doctor_16_G", 1, 16))
LIRA_OPCION(obj_doctor_opcion_17_H, opcion_doctor("doctor_17_H", 2, 17))
LIRA_OPCION(obj_doctor_opcion_19_K, opcion_doctor("doctor_19_K", 1, 19))
LIRA_OPCION(obj_doctor_opcion_20_L, opcion_doctor("doctor_20_L", 2, 20))
LIRA_OPCION(obj_doctor_opcion_30_R, opcion_doctor("doctor_30_R", 1, 30))
LIRA_OPCION(obj_doctor_opcion_31_S, opcion_doctor("doctor_31_S", 2, 31))

void install_consulta(rt::World& world, Game& game) {
  // Menus, placements and the conversation's creation refer to these kinds by name, so each must
  // be registered.
  world.add_kind<obj_doctor_2>();
  world.add_kind<obj_dialogo_doctor_2>();
  world.add_kind<obj_doctor_opcion_7_A>();
  world.add_kind<obj_doctor_opcion_8_B>();
  world.add_kind<obj_doctor_opcion_12_E>();
  world.add_kind<obj_doctor_opcion_13_F>();
  world.add_kind<obj_doctor_opcion_16_G>();
  world.add_kind<obj_doctor_opcion_17_H>();
  world.add_kind<obj_doctor_opcion_19_K>();
  world.add_kind<obj_doctor_opcion_20_L>();
  world.add_kind<obj_doctor_opcion_30_R>();
  world.add_kind<obj_doctor_opcion_31_S>();
  for (const char* s : {"consulta", spr_doctor_sentado, spr_doctor_sentado_hablar}) game.required_sprites.push_back(s);

  rt::RoomDef& r = game.room("consulta");
  r.background.sprite = "consulta";
  r.background.draw = nullptr;
  // An obstacle along the top wall. Dividing by 16.0 and not 16 keeps the fraction even when a
  // layout constant is an integer.
  r.placements.push_back(rt::Placement{"obj_obstaculo_caja", 0, 0, L::kConsultaWidth / 16.0,
                                       (L::kConsultaWall + 2) / 16.0, nullptr});
  r.placements.push_back(rt::Placement{"obj_doctor_2", L::kDoctorSentadoX, L::kDoctorSentadoY});
}

}  // namespace lira
