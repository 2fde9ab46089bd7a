/*
 * Plays a scripted conversation between two rooms. The booth waits on an alarm, sets the shared
 * talk number to 11 and creates the dialogue, which then works from two tables: the lines to show
 * and how each one closes. Closings carry talk forward, fork at the two menus and end by changing
 * room, while a third table turns the current speaker into a pose. The kinds must be registered
 * before the room runs, because the dialogue and the answers are referred to by name.
 */
#include "world/church/confesionario.h"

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

constexpr const char* kFondo = "confesionario";
constexpr const char* spr_confesionario = "spr_confesionario";
constexpr const char* spr_confesionario_luces = "spr_confesionario_luces";

}  // namespace

// --- the booth --------------------------------------------------------------------------------

void obj_confesionario::on_create() {
  set_pose(*this, spr_confesionario, 0);
  image_speed = 0.08;  // the candle inside flickers through the lattice
  // Depth falls as y grows: at y 100 it is 60, at y 120 it is 40.
  depth = 160 - y;
  arm(*this, 0, 240);
  preparar_escena(world(), spr_final_quieta);
}

void obj_confesionario::on_alarm(int index) {
  if (index != 0) return;
  rt::World& w = world();
  // Nothing is laid over anything else on screen: the confession waits its turn.
  if (hay_texto(w)) {
    // Set directly to 1, so the check repeats on the next tick instead of after another full wait.
    // Talk stays untouched until the text is gone.
    alarm[0] = 1;
    return;
  }
  // The first row of the dialogue's table is 11, so talk is set before the dialogue is created.
  gs(*this).talk = 11;
  crear_con_jefe(w, "obj_dialogo_cura_2", x, y, id());
}

// --- the confession ---------------------------------------------------------------------------

const ConversacionDef& obj_dialogo_cura_2::def() const {
  // Built on the first call and shared by every instance afterwards, which keeps the returned
  // reference valid.
  static const ConversacionDef d = [] {
    ConversacionDef c;
    c.personaje = "obj_confesionario";
    c.lineas = {
        {11, "iglesia_11", "quieta"},     {12, "iglesia_12", "Lira"},        {13, "iglesia_13", "quieta"},
        {14, "iglesia_14", "Lira"},       {15, "iglesia_15", "quieta"},      {16, "iglesia_16_J", "Lira"},
        {17, "iglesia_17_K", "Lira"},     {18, "iglesia_18_J", "quieta"},    {19, "iglesia_19_J_1", "Lira"},
        {20, "iglesia_20_J_2", "Lira"},   {21, "iglesia_21_K", "quieta"},    {22, "iglesia_22_L", "Lira"},
        {23, "iglesia_23_M", "Lira"},     {24, "iglesia_24", "mala"},        {25, "iglesia_25", "Lira"},
        {26, "iglesia_26", "quieta"},     {27, "iglesia_27", "ojos"},        {28, "iglesia_28", "ojos"},
        {29, "iglesia_29", "ojos"},       {30, "iglesia_30", "ojos"},
    };
    // Every talk number in lineas has one closing here. A yes at 15 runs 16, 18, 19, 20, 21; a no
    // runs 17, 21. The second fork is even: 22 or 23, then 24.
    c.cierres = {
        siguiente(11, 12), siguiente(12, 13), siguiente(13, 14), siguiente(14, 15),
        // Yes sits in slot 2, no in slot 1.
        menu(15, {"obj_dia_cura_16_J", "obj_dia_cura_17_K"}),
        // Yes to the first question: three lines more before the paths meet at 21.
        siguiente(16, 18), siguiente(17, 21), siguiente(18, 19), siguiente(19, 20), siguiente(20, 21),
        menu(21, {"obj_dia_cura_22_L", "obj_dia_cura_23_M"}),
        siguiente(22, 24), siguiente(23, 24),
        siguiente(24, 25), siguiente(25, 26), siguiente(26, 27), siguiente(27, 28), siguiente(28, 29),
        siguiente(29, 30),
        // Three: she opens her eyes somewhere else.
        a_sala(30, "despacho", "confesionario"),
    };
    return c;
  }();
  return d;
}

void obj_dialogo_cura_2::extras() {
  // The keys are the third field of lineas, and all four words used there have a row.
  static const std::vector<PoseHablante> kPoses = {
      {"quieta", spr_final_quieta, 0},
      {"Lira", spr_final_hablar, 1},
      {"mala", spr_final_triste, 0.5},  // her face sinks into her hands, slowly, and stays there
      {"ojos", spr_final_ojos, 0},
  };
  pose_de(world(), habla, kPoses);
}

namespace {
// Fixes the dialogue and the character, so each answer gives just its text key, slot and talk
// number.
OpcionDef confesion(const char* clave, int slot, int talk) {
  return opcion(clave, slot, talk, "obj_dialogo_cura_2", "obj_confesionario");
}
}  // namespace

// Each answer carries the key and number of the line it leads to: slot 2 at the first question
// gives 16 and "iglesia_16_J", so she then says what was picked.
LIRA_OPCION(obj_dia_cura_17_K, confesion("iglesia_17_K", 1, 17))
LIRA_OPCION(obj_dia_cura_16_J, confesion("iglesia_16_J", 2, 16))
LIRA_OPCION(obj_dia_cura_23_M, confesion("iglesia_23_M", 1, 23))
LIRA_OPCION(obj_dia_cura_22_L, confesion("iglesia_22_L", 2, 22))

// --- the room ---------------------------------------------------------------------------------

void install_confesionario(rt::World& world, Game& game) {
  world.add_kind<obj_confesionario>();
  world.add_kind<obj_dialogo_cura_2>();
  world.add_kind<obj_dia_cura_16_J>();
  world.add_kind<obj_dia_cura_17_K>();
  world.add_kind<obj_dia_cura_22_L>();
  world.add_kind<obj_dia_cura_23_M>();

  for (const char* s : {kFondo, spr_confesionario, spr_confesionario_luces}) game.required_sprites.push_back(s);

  rt::RoomDef& r = game.room("confesionario");
  r.background.sprite = kFondo;
  r.background.draw = nullptr;
  // Placing the booth is what sets the scene going, since its on_create arms the alarm.
  r.placements.push_back(velas(spr_confesionario_luces));
  r.placements.push_back(rt::place<obj_confesionario>(L::kCabinaX, L::kCabinaY));
}

}  // namespace lira
