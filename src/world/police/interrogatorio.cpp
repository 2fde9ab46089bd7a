#include "world/police/interrogatorio.h"

#include "frame/fades.h"
#include "frame/game.h"
#include "player/player.h"
#include "runtime/room.h"
#include "runtime/world.h"
#include "world/police/art/police_art.h"
#include "world/police/police.h"
#include "world/police/police_common.h"

namespace lira {

namespace {

namespace L = assets::police_layout;

constexpr const char* spr_comisario_andar = "spr_comisario_andar";
constexpr const char* spr_comisario_pared_1 = "spr_comisario_pared_1";
constexpr const char* spr_comisario_pared_2 = "spr_comisario_pared_2";
constexpr const char* spr_comisario_mesa_1 = "spr_comisario_mesa_1";
constexpr const char* spr_comisario_mesa_2 = "spr_comisario_mesa_2";
constexpr const char* spr_sentada_int = "spr_sentada_int";
constexpr const char* spr_sentada_hablar = "spr_sentada_hablar";
constexpr const char* spr_sentada_asustada = "spr_sentada_asustada";
constexpr const char* spr_sentada_acoso = "spr_sentada_acoso";

// Her seated pose for a speaker, from its first frame when it changes.
void pose_lira(rt::World& w, const char* pose, double vel) {
  obj_player* p = the_player(w);
  if (!p) return;
  // Resetting the pose on each call would hold her at frame 0, so only a change of pose restarts
  // it; the speed below is refreshed every time.
  if (!pose_is(*p, pose)) set_pose(*p, pose, 0);
  p->vel_animacion = vel;
}

// The walk from the mirror to the table, once, at his own pace.
void caminar_a_la_mesa(rt::World& w) {
  for (obj_comisario_2* c : w.all<obj_comisario_2>()) {
    set_pose(*c, spr_comisario_andar, 0);
    animar(*c);
    // This speed holds only for the start; on_step recomputes it from the same two factors while
    // he walks.
    c->path_start(camino_interrogatorio(), c->velocidad * game(w).st.vel_obj, true);
  }
}

// Lines 25 and 26 close: down to the cell, for good or until the lawyer comes. The input stays
// locked through the fade; the cell locks it again.
void a_la_celda(obj_conversacion_base& line, double trama) {
  // Set before the room change, so the value is already in place when the cell is entered.
  GameState& st = gs(line);
  st.trama = trama;
  cambiar_sala(line.world(), "celda", "sala_interrogatorios");
}

// Built once, on the first call, and kept for the whole run, so the returned reference stays
// valid.
const ConversacionDef& interrogatorio_def() {
  static const ConversacionDef d = [] {
    ConversacionDef c;
    c.personaje = "obj_comisario_2";
    // Each row is a number, a text key and a speaker tag. Numbers are labels, not positions: 111
    // plays between 11 and 12. The tags are matched again in hablantes and in extras(), so a
    // renamed tag must change in all three.
    c.lineas = {
        {1, "comisario_1", "comisario_pared"},     {2, "comisario_2", "Lira"},
        {3, "comisario_3", "comisario_pared"},     {4, "comisario_4", "Lira"},
        {5, "comisario_5", "comisario_pared"},     {6, "comisario_6", "Lira"},
        {7, "comisario_7", "comisario_pared"},     {8, "comisario_8", "Lira"},
        {9, "comisario_9", "comisario_anda"},      {10, "comisario_10", "comisario"},
        {11, "comisario_11", "comisario"},         {111, "comisario_11_B", "comisario"},
        {12, "comisario_12", "Lira_mesa"},         {13, "comisario_13", "comisario"},
        {14, "comisario_14_A", "Lira_mesa"},       {15, "comisario_15_B", "Lira_mesa"},
        {16, "comisario_16_A_1", "comisario"},     {17, "comisario_17_B_1", "comisario_mesa_1"},
        {18, "comisario_18", "comisario"},         {19, "comisario_19_C", "Lira_mesa"},
        {20, "comisario_20_D", "Lira_mesa"},       {21, "comisario_21_C_1", "comisario_mesa_1"},
        {22, "comisario_22", "Lira_mesa"},         {23, "comisario_23", "comisario"},
        {24, "comisario_24", "Lira_mesa"},         {25, "comisario_25", "Lira_acosada"},
        {26, "comisario_26_D_1", "Lira_acosada"},
    };
    // His poses; hers are set in extras().
    c.hablantes = {
        {"Lira", PosePlayer::igual, spr_comisario_pared_1, 1},
        {"Lira_mesa", PosePlayer::igual, spr_comisario_mesa_2, 0},
        {"comisario_pared", PosePlayer::igual, spr_comisario_pared_2, 1},
        {"comisario_anda", PosePlayer::igual, "", 1},
        {"comisario", PosePlayer::igual, spr_comisario_mesa_2, 1},
        {"comisario_mesa_1", PosePlayer::igual, spr_comisario_mesa_1, 1},
        {"Lira_acosada", PosePlayer::igual, "", 1},
    };
    for (auto [t, s] : {std::pair{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 9}, {9, 10},
                        {10, 11}, {11, 111}, {111, 12}, {12, 13}, {14, 16}, {15, 17}, {16, 18}, {17, 18},
                        {19, 21}, {20, 26}, {21, 22}, {22, 23}, {23, 24}, {24, 25}})
      c.cierres.push_back(siguiente(t, s));
    // Silence or a protest changes only his next line; both lead to the second choice.
    c.cierres.push_back(menu(13, {"obj_dialogo_comisario_14_A", "obj_dialogo_comisario_15_B"}));
    // This choice decides the ending: 19 runs on through 21 to 25 and leaves trama at -1, while 20
    // goes straight to 26 and leaves it at 4.
    c.cierres.push_back(menu(18, {"obj_dialogo_comisario_19_C", "obj_dialogo_comisario_20_D"}));
    // The text handler for comisario_25 has already set -1 by now; a_la_celda sets the same value
    // again and changes room.
    c.cierres.push_back(propio(25, [](obj_conversacion_base& l, rt::Entity*) { a_la_celda(l, -1); }));
    c.cierres.push_back(propio(26, [](obj_conversacion_base& l, rt::Entity*) { a_la_celda(l, 4); }));
    return c;
  }();
  return d;
}

// talk is the number of her answer in interrogatorio_def, so option 14 carries on from row 14 and
// its successor.
OpcionDef opcion_comisario(const char* clave, int slot, int talk) {
  return opcion(clave, slot, talk, "obj_dialogo_comisario_2", "obj_comisario_2");
}

}  // namespace

// --- the inspector --------------------------------------------------------------------------

void obj_comisario_2::on_create() {
  set_pose(*this, spr_comisario_pared_1, 0);
  create_npc(*this, spr_comisario_pared_1, "izquierda", "nombre_comisario");
  animar(*this);  // he leans by the mirror, watching her
  bloquear(world());
  // Alarm 0 opens the conversation, after this pause with the input locked.
  arm(*this, 0, 180);
}

void obj_comisario_2::on_step() {
  obj_npc_base::on_step();
  // Recomputed every step, so a change in vel_obj during the walk takes effect at once.
  path_speed = velocidad * gs(*this).vel_obj;
}

void obj_comisario_2::on_end_step() { face_left(*this); }

void obj_comisario_2::on_alarm(int index) {
  if (index != 0) return;
  // The dialogue must find talk at 1 when it is created, so that it opens on the first row.
  gs(*this).talk = 1;
  crear_con_jefe(world(), "obj_dialogo_comisario_2", x, y, id());
}

void obj_comisario_2::on_path_end() {
  set_pose(*this, spr_comisario_mesa_2, 0);
  animar(*this);
}

// --- the interrogation ------------------------------------------------------------------------

const ConversacionDef& obj_dialogo_comisario_2::def() const { return interrogatorio_def(); }

void obj_dialogo_comisario_2::extras() {
  rt::World& w = world();
  const double v = gs(*this).velocidad_animaciones;
  // Her pose follows the speaker tag, and tags not named here leave her listening in
  // spr_sentada_int. The frightened pose runs at an eighth of the speed: 0.125 when v is 1.
  if (habla == "Lira" || habla == "Lira_mesa") pose_lira(w, spr_sentada_hablar, v);
  else if (habla == "comisario_mesa_1") pose_lira(w, spr_sentada_asustada, v / 8);
  else if (habla == "Lira_acosada") pose_lira(w, spr_sentada_acoso, v);
  else pose_lira(w, spr_sentada_int, v);

  rt::Entity* c = personaje();
  // Her pose is set before this check, so she still reacts when there is no inspector.
  if (!c) return;
  c->image_alpha = habla == "Lira_acosada" ? 0 : 1;
  if (c->path_active) {
    // Still on his way to the table: he walks on, whoever speaks.
    set_pose(*c, spr_comisario_andar);
    if (auto* i = dynamic_cast<Interactable*>(c)) i->vel_animacion = v;
  } else if (habla == "Lira_mesa") {
    // Once he is at the table he stays on his first frame while she speaks.
    c->image_index = 0;
  }
}

// The menu() calls ask for these by name, as strings, so a renamed option must be changed there
// too.
LIRA_OPCION(obj_dialogo_comisario_14_A, opcion_comisario("comisario_14_A", 1, 14))
LIRA_OPCION(obj_dialogo_comisario_15_B, opcion_comisario("comisario_15_B", 2, 15))
LIRA_OPCION(obj_dialogo_comisario_19_C, opcion_comisario("comisario_19_C", 1, 19))
LIRA_OPCION(obj_dialogo_comisario_20_D, opcion_comisario("comisario_20_D", 2, 20))

// --- the room ---------------------------------------------------------------------------------

void install_interrogatorio(rt::World& world, Game& game) {
  world.add_kind<obj_comisario_2>();
  world.add_kind<obj_dialogo_comisario_2>();
  world.add_kind<obj_dialogo_comisario_14_A>();
  world.add_kind<obj_dialogo_comisario_15_B>();
  world.add_kind<obj_dialogo_comisario_19_C>();
  world.add_kind<obj_dialogo_comisario_20_D>();

  for (const char* s : {"sala_interrogatorios", spr_comisario_andar, spr_comisario_pared_1,
                        spr_comisario_pared_2, spr_comisario_mesa_1, spr_comisario_mesa_2})
    game.required_sprites.push_back(s);

  // The handlers below run long after this function returns, so they hold pointers to the world
  // and the game state, which must outlive them.
  rt::World* w = &world;
  GameState* st = &game.st;
  Catalogue& cat = game.catalogue;
  // The walk hangs on the text key, not the line number, so renaming comisario_9 in the table
  // would leave him at the mirror.
  cat.on_text(Table::lines, "comisario_9", [w] { caminar_a_la_mesa(*w); });
  // Set as the line is set up, before she has read it.
  cat.on_text(Table::lines, "comisario_25", [st] { st->trama = -1; });

  rt::RoomDef& r = game.room("sala_interrogatorios");
  r.background.sprite = "sala_interrogatorios";
  r.background.draw = nullptr;
  r.placements.push_back(caja(0, 0, L::kSalaWidth, L::kSalaWall + 4));
  // The table's obstacle stops 4 short of kSalaSentadaY, which leaves that row outside the box.
  r.placements.push_back(caja(L::kMesaL, L::kMesaTop - 2, L::kMesaR, L::kSalaSentadaY - 4));
  // camino_interrogatorio is drawn in room coordinates from the mirror, so moving him here means
  // redrawing that path as well.
  r.placements.push_back(rt::place<obj_comisario_2>(L::kParedX, L::kParedY));
}

}  // namespace lira
