/*
 * Builds the home street and runs what can be done in it: entering the house or closing its door
 * with the keys, answering the booth, talking to the beggar and taking the bus. install_calle_lira
 * registers kinds, assets, text callbacks and placements; from then on, clicks and alarms on the
 * placed entities open remarks, replies or conversations by kind name. Progress lives in the
 * shared GameState: `talk` picks the line a conversation opens at, so it is set before the
 * conversation starts, while `cabina` and `mendigo` turn 1 at a conversation's end and change what
 * the next click does. Room changes come from catalogue callbacks or the close of a remark, not
 * from the click handlers themselves.
 */
#include "world/home/calle_lira.h"

#include <functional>
#include <string>
#include <vector>

#include "frame/fades.h"
#include "frame/game.h"
#include "frame/sound.h"
#include "player/player.h"
#include "runtime/room.h"
#include "runtime/world.h"
#include "world/home/art/home_art.h"
#include "world/home/home.h"

namespace lira {

namespace {

namespace L = assets::home_layout;

constexpr const char* spr_cabina = "spr_cabina";
constexpr const char* spr_calle_lira_telefono = "spr_calle_lira_telefono";
constexpr const char* spr_mendigo_bebiendo = "spr_mendigo_bebiendo";
constexpr const char* spr_mendigo_hablando = "spr_mendigo_hablando";
constexpr const char* spr_mujer_hablar_cabina = "spr_mujer_hablar_cabina";
// The street's painted background and its lamp layers.
constexpr const char* kFondo = "calle_lira";
constexpr const char* spr_calle_lira_luces = "spr_calle_lira_luces";
constexpr const char* spr_calle_lira_luces_2 = "spr_calle_lira_luces_2";
constexpr const char* spr_calle_lira_farolas = "spr_calle_lira_farolas";

// With the origin at the bottom centre, (12, 56), the box reaches 12 pixels to each side of the
// placed point and 56 above it.
constexpr int kZonaParadaW = 24, kZonaParadaH = 56;

// The beggar's talk starts over until he has said it all once.
int talk_mendigo(const GameState& st) { return st.mendigo == 1 ? 19 : 1; }

}  // namespace

// --- décor ------------------------------------------------------------------------------------

void obj_calle_lira_luces::on_create() { set_pose(*this, spr_calle_lira_luces, 0); image_speed = 0; }

void obj_calle_lira_luces_2::on_create() {
  set_pose(*this, spr_calle_lira_luces_2, 0);
  image_speed = 0;
  // Smaller depths are nearer, as the handset's formula below shows. 160 is what 160 - y gives at
  // y = 0, so whatever takes its depth that way from a positive y is drawn over this layer.
  depth = 160;
}

void obj_calle_lira_farolas::on_create() { set_pose(*this, spr_calle_lira_farolas, 0); image_speed = 0; }

void obj_calle_lira_telefono::on_create() {
  set_pose(*this, spr_calle_lira_telefono, 0);
  image_speed = 0;
  // Taken from the booth's y and not from the handset's own, so moving kTelefonoY alone does not
  // change which of the two is in front.
  depth = 160 - L::kCabinaY - 1;  // just in front of the booth
}

// --- the house door ---------------------------------------------------------------------------

void obj_puerta_lira_fuera::on_create() {
  create_puerta(*this, "nombre_casa_lira");
  set_pose(*this, spr_zona_puerta_lira, 0);
}

// The verb in `actividad` picks the reaction, and a click under a verb not listed does nothing.
// Entering is only started here: the reply's key, "entrar_casa_lira", has a callback in
// install_calle_lira that changes the room.
void obj_puerta_lira_fuera::on_left_down() {
  GameState& st = gs(*this);
  if (!libre(st)) return;
  if (st.actividad == "mirar") empezar_descripcion(*this, "obj_player", "obj_descripcion_casa_lira");
  else if (st.actividad == "hablar") empezar_descripcion(*this, "obj_player", "obj_dialogo_no");
  else if (st.actividad == "coger") empezar_coger(*this, "entrar_casa_lira", "obj_entrar_casa_lira");
}

// An item used on the door arrives here, with `accion` at 2 and the item's name in `actividad_2`.
// Only the keys, with no conversation open, work; anything else gets the refusal.
void obj_puerta_lira_fuera::on_left_released() {
  GameState& st = gs(*this);
  if (st.accion != 2) return;
  if (st.actividad_2 == "llaves" && st.conversacion == 0) {
    // Created directly: it takes no lock and the game goes on under it.
    world().create("obj_cerrar_casa_lira", x, y);
    fx(*this, snd_llave);
  } else {
    world().create("obj_usar_no", x, y);
  }
}

// Alarm 2 enters the house without looking at the verb, and drops the request if the game is not
// free when it fires. The remaining alarms must go on to the base door.
void obj_puerta_lira_fuera::on_alarm(int index) {
  if (index == 2) {
    if (libre(world())) empezar_coger(*this, "entrar_casa_lira", "obj_entrar_casa_lira");
  } else {
    obj_puerta_base::on_alarm(index);
  }
}

// Records where she is going and where she comes from. The pair matches the two names the
// "entrar_casa_lira" callback hands to cambiar_sala, so change them together.
void obj_entrar_casa_lira::antes() {
  GameState& st = gs(*this);
  st.door = "casa_lira";
  st.door_anterior = "calle_lira";
}

// --- the telephone booth ----------------------------------------------------------------------

void obj_cabina::on_create() {
  set_pose(*this, spr_cabina, 0);
  create_item(*this, spr_cabina, "nombre_cabina");
  alarm[3] = 30;  // the ring starts a moment after she steps out
}

// The ring follows her distance on every step: full gain at 0 pixels, (400 - 100) / 400 = 0.75 at
// 100, and 0 at 400. Without a player there is no distance to measure, so the volume is left as it
// was.
void obj_cabina::on_step() {
  obj_objeto_base::on_step();
  if (the_player(world())) volumen(*this, snd_telefono, ganancia_timbre(distancia_al_player(*this)));
}

void obj_cabina::on_left_down() {
  GameState& st = gs(*this);
  if (!libre(st) || !sin_dialogo(world())) return;
  if (st.actividad == "mirar") {
    empezar_descripcion(*this, "obj_player", "obj_descripcion_cabina");
  } else if (st.actividad == "hablar") {
    empezar_descripcion(*this, "obj_player", "obj_dialogo_no");
  } else if (st.actividad == "coger") {
    if (st.cabina == 0) {
      // The ring stops at the click, before she gets there.
      stop_sonido(*this, snd_telefono);
      st.talk = 1;  // she may already stand at the phone, and then the call opens at once
      empezar_coger(*this, "cabina", "obj_dialogo_cabina");
    } else {
      empezar_descripcion(*this, "obj_player", "obj_descripcion_cabina_no");
    }
  }
}

void obj_cabina::on_left_released() { usar_no(*this); }

// The ring belongs to this street: it would otherwise loop on, silent, in every room after it.
void obj_cabina::on_room_end() { stop_sonido(*this, snd_telefono); }

// Alarm 3 starts the ring and alarm 2 opens the call without a click. on_create sets alarm 3 on
// every visit, so the test that keeps an answered phone quiet has to be made here, when it fires.
void obj_cabina::on_alarm(int index) {
  GameState& st = gs(*this);
  if (index == 3) {
    if (st.cabina == 0) bso(*this, snd_telefono);
  } else if (index == 2) {
    if (!libre(world())) return;  // `talk` is written only for the call it opens
    st.talk = 1;
    if (st.cabina == 0) {
      empezar_coger(*this, "cabina", "obj_dialogo_cabina");
      stop_sonido(*this, snd_telefono);
    } else {
      empezar_descripcion(*this, "obj_player", "obj_descripcion_cabina_no");
    }
  }
}

namespace {

// The script of the call, built on first use and then shared by reference, so nothing that varies
// with the game state may be baked into it. `lineas` gives each numbered line its text key and
// speaker; `cierres` says what follows when that line closes.
const ConversacionDef& cabina_def() {
  static const ConversacionDef d = [] {
    ConversacionDef c;
    c.personaje = "obj_cabina";
    c.bloquea_accion = false;  // the first press takes it
    c.lineas = {
        {1, "cabina_1", "Voz"},           {2, "cabina_2", "Lira"},      {3, "cabina_3", "Voz"},
        {4, "cabina_4", "Lira"},          {5, "cabina_5", "Voz"},       {6, "cabina_6", "Policia"},
        {7, "cabina_7", "Lira"},          {8, "cabina_8", "Policia"},   {9, "cabina_9_A_1", "Lira"},
        {10, "cabina_10_A_2", "Lira"},    {11, "cabina_11", "Policia"}, {12, "cabina_12", "Lira"},
        {13, "cabina_13", "Policia"},     {14, "cabina_14", "Lira"},    {15, "cabina_15", "Policia"},
    };
    // Lines that simply run on to the next number. 8 is left out because it opens the menu, 9
    // because t + 1 would lead it into 10, the other answer, and 10 is joined to 11 below. One
    // full path is 1 to 8, then 9, then 11 to 15.
    for (int t : {1, 2, 3, 4, 5, 6, 7, 11, 12, 13, 14}) c.cierres.push_back(siguiente(t, t + 1));
    c.cierres.push_back(menu(8, {"obj_dialogo_cabina_9_A_1", "obj_dialogo_cabina_10_A_2"}));
    // Both accounts of when she last saw him lead on to the same answer.
    c.cierres.push_back(siguiente(9, 11));
    c.cierres.push_back(siguiente(10, 11));
    c.cierres.push_back(fin(15, "", [](obj_conversacion_base& line, rt::Entity*) { gs(line).cabina = 1; }));
    return c;
  }();
  return d;
}

}  // namespace

const ConversacionDef& obj_dialogo_cabina::def() const { return cabina_def(); }

void obj_dialogo_cabina::extras() {
  rt::World& w = world();
  GameState& st = gs(*this);
  // Falls back to the booth as the owner when the conversation was opened without one.
  if (jefe.empty()) jefe = Jefe::of_kind("obj_cabina");
  if (obj_player* p = the_player(w)) {
    // Only her own lines move the talking animation, at 2.5 times the player's animation setting.
    // Any other speaker leaves her held on frame 11 of the same sprite.
    if (habla == "Lira") {
      set_pose(*p, spr_mujer_hablar_cabina);
      p->vel_animacion = 2.5 * st.velocidad_animaciones;
    } else {
      // The voice and the police: she listens, the receiver at her ear.
      set_pose(*p, spr_mujer_hablar_cabina, 11);
      // Both speeds are cleared, so that neither the value left by her last line nor the running
      // image speed moves her off frame 11.
      p->vel_animacion = 0;
      p->image_speed = 0;
    }
  }
  // Her pose already has the receiver in it, so the one on the booth must go or two would be seen.
  // This is done even when there is no player.
  for (rt::Entity* t : w.all("obj_calle_lira_telefono")) t->image_alpha = 0;
}

LIRA_OPCION(obj_dialogo_cabina_9_A_1, opcion("cabina_9_A_1", 1, 9, "obj_dialogo_cabina", "obj_cabina"))
LIRA_OPCION(obj_dialogo_cabina_10_A_2, opcion("cabina_10_A_2", 2, 10, "obj_dialogo_cabina", "obj_cabina"))

// --- the beggar -------------------------------------------------------------------------------

void obj_mendigo::on_create() {
  set_pose(*this, spr_mendigo_bebiendo, 0);
  create_npc(*this, spr_mendigo_bebiendo, "izquierda", "nombre_mendigo");
  // Still until his first drink (timer 0), and a rest between two drinks.
  reposo = {.fin = spr_mendigo_bebiendo};
  // Starts the volume updates; the alarm sets itself again each time it fires.
  alarm[4] = 10;
}

void obj_mendigo::on_left_down() {
  GameState& st = gs(*this);
  if (!libre(st) || !sin_dialogo(world())) return;
  if (st.actividad == "mirar") {
    empezar_descripcion(*this, "obj_player", "obj_descripcion_mendigo_001");
  } else if (st.actividad == "hablar") {
    st.talk = talk_mendigo(st);
    empezar_dialogo(*this, "mendigo", "obj_dialogo_mendigo");
  } else if (st.actividad == "coger") {
    empezar_coger(*this, "mendigo", "obj_coger_no_A");
  }
}

void obj_mendigo::on_left_released() { usar_no(*this); }

// 0 is the drink, 1 and 2 do the same as the talk and take verbs without a click, and 4 keeps the
// volume up to date. Only 0 reaches the base class; other indexes are ignored.
void obj_mendigo::on_alarm(int index) {
  GameState& st = gs(*this);
  switch (index) {
    case 0:  // a drink
      obj_npc_base::on_alarm(index);
      sonando_fx(*this, snd_mendigo);
      break;
    case 1:
      if (libre(world())) {  // `talk` is written only for the talk it opens
        st.talk = talk_mendigo(st);
        empezar_dialogo(*this, "mendigo", "obj_dialogo_mendigo");
      }
      break;
    case 2:
      if (libre(st)) empezar_coger(*this, "mendigo", "obj_coger_no_A");
      break;
    case 4:
      // Follows her distance like the booth's ring but over half the range: 50 pixels give (200 -
      // 50) / 200 = 0.75, and 200 give 0. It is refreshed every 10 steps, so the gain can lag a
      // little behind her.
      volumen(*this, snd_mendigo, ganancia_mendigo(distancia_al_player(*this)));
      alarm[4] = 10;
      break;
    default:
      break;
  }
}

namespace {

// Handed to the three menus below, so that he goes back to his bottle instead of staying in the
// talking pose while she chooses.
void mendigo_bebe(obj_conversacion_base& line, rt::Entity*) {
  line.pose_personaje(spr_mendigo_bebiendo, gs(line).velocidad_animaciones);
}

// His talk, built once and shared like the booth's. The numbers are labels, not an order: the path
// is set by `cierres` alone. Choosing the first option at each menu runs 1, 2, 3, 5, 6, 8, 9, 11,
// 12, 121, 10, 13 and on to 18.
const ConversacionDef& mendigo_def() {
  static const ConversacionDef d = [] {
    ConversacionDef c;
    c.personaje = "obj_mendigo";
    c.lineas = {
        {1, "mendigo_001", "Lira"},       {2, "mendigo_002", "Mendigo"},
        {3, "mendigo_003_B", "Lira"},     {4, "mendigo_003_A", "Lira"},
        {5, "mendigo_004", "Mendigo"},    {6, "mendigo_005_B", "Lira"},
        {7, "mendigo_005_A", "Lira"},     {8, "mendigo_006", "Mendigo"},
        {9, "mendigo_007_B", "Lira"},     {11, "mendigo_007_B_1", "Mendigo"},
        {12, "mendigo_007_B_2", "Mendigo"}, {121, "mendigo_007_B_3", "Mendigo"},
        {10, "mendigo_007_A", "Lira"},    {13, "mendigo_007_A_1", "Mendigo"},
        {14, "mendigo_007_A_2", "Mendigo"}, {15, "mendigo_008", "Lira"},
        {16, "mendigo_009", "Mendigo"},   {17, "mendigo_010", "Lira"},
        {18, "mendigo_011", "Mendigo"},   {19, "mendigo_19", "Mendigo"},
    };
    // Pairs each speaker with a pose for both of them: while she talks he drinks, and while he
    // talks she stands still and he uses the talking sprite.
    c.hablantes = {
        {"Lira", PosePlayer::hablar, spr_mendigo_bebiendo, 1},
        {"Mendigo", PosePlayer::quieta, spr_mendigo_hablando, 1},
    };
    c.cierres = {
        siguiente(1, 2),
        menu(2, {"obj_dialogo_mendigo_opcion_1_1", "obj_dialogo_mendigo_opcion_1_2"}, mendigo_bebe),
        siguiente(3, 5),
        siguiente(4, 5),
        menu(5, {"obj_dialogo_mendigo_opcion_2_1", "obj_dialogo_mendigo_opcion_2_2"}, mendigo_bebe),
        siguiente(6, 8),
        siguiente(7, 8),
        menu(8, {"obj_dialogo_mendigo_opcion_3_1", "obj_dialogo_mendigo_opcion_3_2"}, mendigo_bebe),
        // His past takes three more lines, then joins the other choice's line.
        siguiente(9, 11),
        siguiente(11, 12),
        siguiente(12, 121),
        siguiente(121, 10),
        siguiente(10, 13),
    };
    // Links 13 to 14 and so on up to 17 to 18. The loop stops short of 18, which ends the talk and
    // must have no next line.
    for (int t = 13; t < 18; ++t) c.cierres.push_back(siguiente(t, t + 1));
    auto acabado = [](obj_conversacion_base& line, rt::Entity*) { gs(line).mendigo = 1; };
    c.cierres.push_back(fin(18, spr_mendigo_bebiendo, acabado));
    c.cierres.push_back(fin(19, spr_mendigo_bebiendo, acabado));
    return c;
  }();
  return d;
}

// Fills in the conversation and character shared by his six options, leaving the key, the slot and
// the line to jump to.
OpcionDef opcion_mendigo(const char* clave, int slot, int talk) {
  return opcion(clave, slot, talk, "obj_dialogo_mendigo", "obj_mendigo");
}

}  // namespace

const ConversacionDef& obj_dialogo_mendigo::def() const { return mendigo_def(); }

// His sound belongs to the drinking pose, which he holds during her lines, so it is asked for then
// and not while he speaks.
void obj_dialogo_mendigo::extras() {
  if (habla == "Lira") sonando_fx(*this, snd_mendigo);
}

LIRA_OPCION(obj_dialogo_mendigo_opcion_1_1, opcion_mendigo("mendigo_1_1", 1, 3))
LIRA_OPCION(obj_dialogo_mendigo_opcion_1_2, opcion_mendigo("mendigo_1_2", 2, 4))
LIRA_OPCION(obj_dialogo_mendigo_opcion_2_1, opcion_mendigo("mendigo_2_1", 1, 6))
LIRA_OPCION(obj_dialogo_mendigo_opcion_2_2, opcion_mendigo("mendigo_2_2", 2, 7))
LIRA_OPCION(obj_dialogo_mendigo_opcion_3_1, opcion_mendigo("mendigo_3_1", 1, 9))
LIRA_OPCION(obj_dialogo_mendigo_opcion_3_2, opcion_mendigo("mendigo_3_2", 2, 10))

// --- the home bus stop ------------------------------------------------------------------------

void obj_parada_de_bus::on_create() {
  set_pose(*this, spr_zona_parada, 0);
  create_item(*this, spr_zona_parada, "nombre_parada_casa");
  // The box is there for the mouse only; the class also has an empty on_draw.
  image_alpha = 0;
}

// Looking is the verb that leads to the bus: closing the "parada" remark changes the room in
// al_cerrar. The other two only get a refusal.
void obj_parada_de_bus::on_left_down() {
  GameState& st = gs(*this);
  if (!libre(st) || !sin_dialogo(world())) return;
  // Every verb answers at once: she does not walk to the stop.
  if (st.actividad == "mirar") empezar_descripcion(*this, "obj_player", "obj_descripcion_parada");
  else if (st.actividad == "hablar") empezar_descripcion(*this, "obj_player", "obj_dialogo_no");
  else if (st.actividad == "coger") empezar_descripcion(*this, "obj_player", "obj_coger_no_A");
}

void obj_parada_de_bus::on_left_released() { usar_no(*this); }

void obj_descripcion_parada::al_cerrar() {
  // The bus is just arriving: she gets on. The fare is taken on board.
  cambiar_sala(world(), "lv_autobus", "calle_lira");
  // Still uses this remark after cambiar_sala has been called, so it relies on the room change not
  // destroying it on the spot. Moving this line first would remove that dependence.
  gs(*this).parada = 0;
}

// --- the room ---------------------------------------------------------------------------------

void install_calle_lira(rt::World& world, Game& game) {
  // Placements, menus and create calls name kinds by string, so a class added to this street needs
  // its own line here as well as its definition.
  world.add_kind<obj_calle_lira_luces>();
  world.add_kind<obj_calle_lira_luces_2>();
  world.add_kind<obj_calle_lira_farolas>();
  world.add_kind<obj_calle_lira_telefono>();
  world.add_kind<obj_puerta_lira_fuera>();
  world.add_kind<obj_cabina>();
  world.add_kind<obj_dialogo_cabina>();
  world.add_kind<obj_dialogo_cabina_9_A_1>();
  world.add_kind<obj_dialogo_cabina_10_A_2>();
  world.add_kind<obj_mendigo>();
  world.add_kind<obj_dialogo_mendigo>();
  world.add_kind<obj_dialogo_mendigo_opcion_1_1>();
  world.add_kind<obj_dialogo_mendigo_opcion_1_2>();
  world.add_kind<obj_dialogo_mendigo_opcion_2_1>();
  world.add_kind<obj_dialogo_mendigo_opcion_2_2>();
  world.add_kind<obj_dialogo_mendigo_opcion_3_1>();
  world.add_kind<obj_dialogo_mendigo_opcion_3_2>();
  world.add_kind<obj_parada_de_bus>();
  world.add_kind<obj_descripcion_casa_lira>();
  world.add_kind<obj_entrar_casa_lira>();
  world.add_kind<obj_cerrar_casa_lira>();
  world.add_kind<obj_descripcion_cabina>();
  world.add_kind<obj_descripcion_cabina_no>();
  world.add_kind<obj_descripcion_mendigo_001>();
  world.add_kind<obj_descripcion_parada>();

  // Hotspot boxes, origin at the bottom centre.
  if (!world.assets().find_sprite(spr_zona_puerta_lira))
    world.assets().add_sprite(rt::Sprite::rectangle(spr_zona_puerta_lira, L::kPuertaLiraW,
                                                    L::kPuertaLiraH, rt::c_black, 255,
                                                    L::kPuertaLiraW / 2, L::kPuertaLiraH));
  // Added only when no sprite of that name exists yet, so one already among the assets is kept,
  // and a second install does not add the box again.
  if (!world.assets().find_sprite(spr_zona_parada))
    world.assets().add_sprite(rt::Sprite::rectangle(spr_zona_parada, kZonaParadaW, kZonaParadaH,
                                                    rt::c_black, 255, kZonaParadaW / 2, kZonaParadaH));

  for (const char* s : {kFondo, spr_calle_lira_luces, spr_calle_lira_luces_2, spr_calle_lira_farolas,
                        spr_cabina, spr_calle_lira_telefono, spr_mendigo_bebiendo, spr_mendigo_hablando})
    game.required_sprites.push_back(s);
  for (const char* s : {snd_telefono, snd_mendigo, snd_llave}) game.required_sounds.push_back(s);

  // Side effects of the street's keys.
  rt::World* w = &world;
  // The callbacks below keep the world's address, so the world must live for as long as they can
  // be called. They look up the player and the state when they run, not now.
  Catalogue& cat = game.catalogue;
  // Puts her at the phone as the first line of the call comes up; after that,
  // obj_dialogo_cabina::extras keeps her pose in step with the speaker.
  cat.on_text(Table::lines, "cabina_1", [w] {
    if (obj_player* p = the_player(*w)) set_pose(*p, spr_mujer_hablar_cabina);
  });
  cat.on_text(Table::replies, "entrar_casa_lira", [w] { cambiar_sala(*w, "casa_lira", "calle_lira"); });
  // The lira:: is needed: inside this function a plain `game` means the parameter and hides the
  // function of that name.
  cat.on_text(Table::replies, "cerrar_casa_lira", [w] { lira::game(*w).st.puerta_lira = 1; });

  rt::RoomDef& r = game.room("calle_lira");
  r.background.sprite = kFondo;
  r.background.draw = nullptr;  // the painted street replaces the frame's placeholder

  // Turns a rectangle given by its edges into a position and a scale, where scale 1 stands for 16
  // pixels. A box from y 100 to 124 is 24 high and gets 24 / 16 = 1.5.
  auto caja = [](double left, double top, double right, double bottom) {
    return rt::Placement{"obj_obstaculo_caja", left, top, (right - left) / 16.0,
                         (bottom - top) / 16.0, nullptr};
  };
  // The pavement is a band in front of the houses; clicks above it or on the road fall back to
  // the walk line.
  r.placements.push_back(caja(0, 100, L::kCalleWidth, 124));
  // Together with the box above, this leaves a walking band 30 pixels deep, from y 124 to 154. The
  // beggar's box takes its upper 22 pixels, down to 146, so 8 remain for passing in front of him;
  // a taller box would narrow that gap.
  r.placements.push_back(caja(0, 154, L::kCalleWidth, 160));
  // The beggar sits on the pavement: she walks around him.
  r.placements.push_back(caja(L::kMendigoX - 12, 124, L::kMendigoX + 12, 146));

  // These points are sprite origins: for the door and the bus stop that is the bottom centre of
  // the box, so y is its lower edge.
  r.placements.push_back(rt::Placement{"obj_puerta_lira_fuera", L::kPuertaLiraX, L::kPuertaLiraY});
  r.placements.push_back(rt::Placement{"obj_cabina", L::kCabinaX, L::kCabinaY});
  // A separate entity from the booth, so that the call can hide the handset and leave the booth in
  // view.
  r.placements.push_back(rt::Placement{"obj_calle_lira_telefono", L::kTelefonoX, L::kTelefonoY});
  r.placements.push_back(rt::Placement{"obj_mendigo", L::kMendigoX, L::kMendigoY});
  r.placements.push_back(rt::Placement{"obj_parada_de_bus", L::kParadaX, L::kParadaY});
}

}  // namespace lira
