// The seven passers-by: their creation, idle cycles, talks and remarks, and their install.
#include <cmath>
#include <string>
#include <vector>

#include "conversation/opciones.h"
#include "frame/game.h"
#include "frame/rooms.h"
#include "frame/sound.h"
#include "player/player.h"
#include "player/walk_grid.h"
#include "runtime/room.h"
#include "world/streets/art/paseantes_layout.h"
#include "world/streets/paseantes.h"
#include "world/streets/streets.h"

namespace lira {

namespace {

// Pictures, by kind: the still pose, the talking pose and the action poses.
constexpr const char* spr_payaso_quieto = "spr_payaso_quieto";
constexpr const char* spr_payaso_hablar = "spr_payaso_hablar";
constexpr const char* spr_payaso_move = "spr_payaso_move";
constexpr const char* spr_gaspar_quieto = "spr_gaspar_quieto";
constexpr const char* spr_gaspar_hablar = "spr_gaspar_hablar";
constexpr const char* spr_gaspar_raro = "spr_gaspar_raro";
constexpr const char* spr_ejecutivo_quieto = "spr_ejecutivo_quieto";
constexpr const char* spr_ejecutivo_hablar = "spr_ejecutivo_hablar";
constexpr const char* spr_ejecutivo_telefono_1 = "spr_ejecutivo_telefono_1";
constexpr const char* spr_ejecutivo_telefono_2 = "spr_ejecutivo_telefono_2";
constexpr const char* spr_estudiante_quieto = "spr_estudiante_quieto";
constexpr const char* spr_estudiante_hablar = "spr_estudiante_hablar";
constexpr const char* spr_estudiante_queja = "spr_estudiante_queja";
constexpr const char* spr_predicador_quieto = "spr_predicador_quieto";
constexpr const char* spr_predicador_hablar = "spr_predicador_hablar";
constexpr const char* spr_santa_quieto = "spr_santa_quieto";
constexpr const char* spr_santa_hablar = "spr_santa_hablar";
constexpr const char* spr_santa_campana = "spr_santa_campana";
constexpr const char* spr_vieja_quieto = "spr_vieja_quieto";
constexpr const char* spr_vieja_hablar = "spr_vieja_hablar";
constexpr const char* spr_vieja_reirse = "spr_vieja_reirse";

constexpr const char* snd_moneda = "snd_moneda";

// One passer-by's talk: the passer-by, Lira, the passer-by, Lira; then the end pose.
struct Charla {
  const char* personaje;  // kind
  const char* prefijo;    // line keys prefijo_1 .. prefijo_4
  const char* habla;      // speaker key of the passer-by
  const char* hablando;   // talking pose
  const char* escuchando; // listening pose
  const char* al_final;   // end pose
};

// Turns one row of Charla into the whole definition: the keys, who holds which pose on each turn,
// and how each line closes. With prefijo "vieja" and habla "Anciana", the lines are vieja_1 and
// vieja_3 for Anciana, vieja_2 and vieja_4 for Lira.
ConversacionDef charla_def(const Charla& c) {
  ConversacionDef d;
  d.personaje = c.personaje;
  const std::string p = c.prefijo;
  d.lineas = {{1, p + "_1", c.habla}, {2, p + "_2", "Lira"}, {3, p + "_3", c.habla}, {4, p + "_4", "Lira"}};
  // On the passer-by's turns Lira stands still and he or she takes the talking pose; on Lira's
  // turns she talks and the passer-by takes the listening pose.
  d.hablantes = {{c.habla, PosePlayer::quieta, c.hablando, 1}, {"Lira", PosePlayer::hablar, c.escuchando, 1}};
  for (int t = 1; t < 4; ++t) d.cierres.push_back({t, Cierre::siguiente, t + 1, {}, nullptr, ""});
  d.cierres.push_back({4, Cierre::fin, 0, {}, nullptr, c.al_final});
  return d;
}

}  // namespace

// --- what the seven share ---------------------------------------------------------------------

bool linea_en_pantalla(rt::World& w) {
  // Looks for a conversation of any kind in the world, not one with a given passer-by, so all of
  // them hold their idle cycle while she talks to somebody else. Choices count too, since no line
  // may be up while she picks one.
  return w.exists<obj_dialogo_base>() || w.exists<obj_dialogo_opciones_base>();
}

// Called by each of the seven from on_create. The kinds of talk and remark are put together from
// `clave`: "payaso" gives obj_dialogo_payaso and obj_descripcion_payaso. A new key therefore needs
// classes with exactly those names, registered in install_paseantes.
void obj_paseante_base::crear(const std::string& quieto, const std::string& nombre, const std::string& clave) {
  rt::World& w = world();
  set_pose(*this, quieto, 0);
  create_npc(*this, quieto, w.rng().irandom(1) == 0 ? "derecha" : "izquierda", nombre);
  patron = {.clave_hablar = clave,
            .dialogo = "obj_dialogo_" + clave,
            .descripcion = "obj_descripcion_" + clave,
            .clave_coger = clave,
            .coger = "obj_coger_no_A"};
  // In the bus the aisle is narrow: there nobody stands in her way.
  if (w.room_name() == "lv_autobus") return;
  // The box is made where the passer-by stands and is not moved here afterwards. It keeps its
  // owner's id, not a pointer, and a failed creation just leaves the passer-by without a box.
  if (rt::Entity* caja = w.create("obj_npc_colision", x, y)) {
    static_cast<obj_npc_colision*>(caja)->jefe = id();
    caja->sprite_index = w.assets().find_sprite(spr_zona_paseante);
  }
}

// Timer 0 drives the idle cycle; other timers go straight to the base.
void obj_paseante_base::on_alarm(int index) {
  if (index == 0 && linea_en_pantalla(world())) {
    // The timer has already run out, so it must be armed again or the idle cycle would end with
    // this talk. It asks again every 30 until no line is up, then takes the idle action.
    arm(*this, 0, 30);
    return;
  }
  if (index == 0) accion_reposo();
  else obj_npc_base::on_alarm(index);
}

void obj_paseante_base::on_end_step() {
  // `direccion` decides on every step, so a mirroring set elsewhere is overwritten here; to turn a
  // passer-by, change the field. Any value other than "izquierda" faces right.
  if (direccion == "izquierda") face_left(*this);
  else face_right(*this);
}

// During a line the pose the line gave goes on looping.
void obj_paseante_base::on_animation_end() {
  if (!linea_en_pantalla(world())) fin_animacion();
}

// --- the seven ----------------------------------------------------------------------------------

void obj_payaso::on_create() {
  crear(spr_payaso_quieto, "nombre_payaso", "payaso");
  // The same picture is both action and end, and it is also the one his talk leaves him in.
  reposo = {.accion = spr_payaso_move, .fin = spr_payaso_move, .quieta = spr_payaso_quieto};
}

void obj_gaspar::on_create() {
  crear(spr_gaspar_quieto, "nombre_gaspar", "gaspar");
  // The one Reposo here whose action and end differ: the action uses the still picture and the end
  // names spr_gaspar_raro, which is also the end pose of his talk.
  reposo = {.accion = spr_gaspar_quieto, .fin = spr_gaspar_raro, .quieta = spr_gaspar_quieto};
}

// Sets no Reposo, because both hooks that would use it are overridden below.
void obj_ejecutivo::on_create() { crear(spr_ejecutivo_quieto, "nombre_ejecutivo", "ejecutivo"); }

void obj_ejecutivo::accion_reposo() {
  // Either call has an even chance. No timer is armed here: what comes next is decided in
  // fin_animacion, when the chosen animation ends.
  set_pose(*this, world().rng().irandom(1) == 0 ? spr_ejecutivo_telefono_1 : spr_ejecutivo_telefono_2, 0);
  animar(*this);
}

// The first call arms no timer, so he stays on it until something else, such as his talk, changes
// his pose. The second returns him to the still pose and to timer 0.
void obj_ejecutivo::fin_animacion() {
  if (pose_is(*this, spr_ejecutivo_telefono_1)) {
    // The call goes on: back to its second frame, the phone already at his ear.
    image_index = 1;
  } else if (pose_is(*this, spr_ejecutivo_telefono_2)) {
    set_pose(*this, spr_ejecutivo_quieto, 0);
    parar_animacion(*this);
    // Without this he would never pick up the phone again: the next call, long or short, is drawn
    // when this timer runs out.
    arm(*this, 0, 240);
  }
}

void obj_estudiante::on_create() {
  crear(spr_estudiante_quieto, "nombre_estudiante", "estudiante");
  reposo = {.accion = spr_estudiante_queja, .fin = spr_estudiante_queja, .quieta = spr_estudiante_quieto};
}

// No action of his own: timer 0 only sets his still pose going (the sign sways).
void obj_predicador::on_create() { crear(spr_predicador_quieto, "nombre_predicador", "predicador"); }

void obj_predicador::on_draw() {
  namespace PL = assets::paseantes_layout;
  // He is drawn first so that the placard lies over him.
  draw_self();
  const bool hablando = pose_is(*this, spr_predicador_hablar);
  // The pole's tip is known for the talking and still poses alone; in any other pose, or while he
  // is hidden, there is no placard.
  if (!visible || (!hablando && !pose_is(*this, spr_predicador_quieto))) return;
  const int n = hablando ? PL::kFramesHablar : PL::kFramesQuieto;
  // The remainder keeps the frame within the pose's own count, even when image_index has run past
  // the last one.
  const PL::Punto t = PL::punta_palo(hablando, int(image_index) % n);
  // Only the offset is mirrored, the scale stays 1. With him at x 100 and y 130, a tip of (4.6,
  // -30.2) rounds to (5, -30): the placard goes to (105, 100) facing right and to (95, 100) facing
  // left.
  const double lado = facing_left(*this) ? -1 : 1;
  world().draw().sprite(PL::kCartel, 0, x + lado * std::lround(t.x), y + std::lround(t.y), 1, 1, 0, image_blend,
                        image_alpha);
}

void obj_santa::on_create() {
  crear(spr_santa_quieto, "nombre_santa", "santa");
  // One picture for action and end, as with the clown and the student.
  reposo = {.accion = spr_santa_campana, .fin = spr_santa_campana, .quieta = spr_santa_quieto};
}

void obj_vieja::on_create() {
  crear(spr_vieja_quieto, "nombre_vieja", "vieja");
  reposo = {.accion = spr_vieja_reirse, .fin = spr_vieja_reirse, .quieta = spr_vieja_quieto};
}

// --- their talks --------------------------------------------------------------------------------

const ConversacionDef& obj_dialogo_payaso::def() const {
  // Built on the first call and kept for the whole run, so the returned reference stays valid and
  // every talk of this kind shares it. The values follow the order of Charla's fields; all are
  // strings, so a swapped pair would still compile.
  static const ConversacionDef d =
      charla_def({"obj_payaso", "payaso", "Payaso", spr_payaso_hablar, spr_payaso_move, spr_payaso_move});
  return d;
}
const ConversacionDef& obj_dialogo_gaspar::def() const {
  static const ConversacionDef d =
      charla_def({"obj_gaspar", "gaspar", "Gaspar", spr_gaspar_hablar, spr_gaspar_raro, spr_gaspar_raro});
  return d;
}
const ConversacionDef& obj_dialogo_ejecutivo::def() const {
  // He listens with the long call's pose and ends on the short one. When that animation finishes,
  // fin_animacion puts him back in the still pose and arms timer 0, so a talk also brings him out
  // of the endless call.
  static const ConversacionDef d = charla_def({"obj_ejecutivo", "ejecutivo", "Ejecutivo", spr_ejecutivo_hablar,
                                               spr_ejecutivo_telefono_1, spr_ejecutivo_telefono_2});
  return d;
}
const ConversacionDef& obj_dialogo_estudiante::def() const {
  static const ConversacionDef d = charla_def({"obj_estudiante", "estudiante", "Estudiante", spr_estudiante_hablar,
                                               spr_estudiante_queja, spr_estudiante_quieto});
  return d;
}
const ConversacionDef& obj_dialogo_predicador::def() const {
  // Only the talking and still poses are used, the two for which on_draw knows the pole's tip, so
  // the placard stays up through the whole talk.
  static const ConversacionDef d = charla_def({"obj_predicador", "predicador", "Predicador", spr_predicador_hablar,
                                               spr_predicador_quieto, spr_predicador_quieto});
  return d;
}
const ConversacionDef& obj_dialogo_santa::def() const {
  static const ConversacionDef d =
      charla_def({"obj_santa", "santa", "Santa", spr_santa_hablar, spr_santa_campana, spr_santa_campana});
  return d;
}
const ConversacionDef& obj_dialogo_vieja::def() const {
  static const ConversacionDef d =
      charla_def({"obj_vieja", "vieja", "Anciana", spr_vieja_hablar, spr_vieja_reirse, spr_vieja_quieto});
  return d;
}

// The macro declares extras in each talk class, so each needs a body even with nothing to add.
void obj_dialogo_payaso::extras() {}
void obj_dialogo_gaspar::extras() {}
void obj_dialogo_ejecutivo::extras() {}
void obj_dialogo_estudiante::extras() {}
void obj_dialogo_predicador::extras() {}
void obj_dialogo_santa::extras() {}

// Her thanks have been chosen by now (for the gift, while she has nothing): then the money.
void obj_dialogo_vieja::extras() {
  GameState& st = gs(*this);
  if (st.talk != 4 || st.dinero != 0) return;
  st.dinero += kRegaloVieja;
  fx(world(), snd_moneda);
}

// --- install --------------------------------------------------------------------------------------

void install_paseantes(rt::World& world, Game& game) {
  world.add_kind<obj_creacion_npcs_bus>();
  world.add_kind<obj_creacion_npc_casa_lira>();
  world.add_kind<obj_paseante_base>();
  world.add_kind<obj_payaso>();
  world.add_kind<obj_gaspar>();
  world.add_kind<obj_ejecutivo>();
  world.add_kind<obj_estudiante>();
  world.add_kind<obj_predicador>();
  world.add_kind<obj_santa>();
  world.add_kind<obj_vieja>();
  // crear asks for the talks and remarks by name, so they have to be registered under the names it
  // builds.
  world.add_kind<obj_dialogo_payaso>();
  world.add_kind<obj_dialogo_gaspar>();
  world.add_kind<obj_dialogo_ejecutivo>();
  world.add_kind<obj_dialogo_estudiante>();
  world.add_kind<obj_dialogo_predicador>();
  world.add_kind<obj_dialogo_santa>();
  world.add_kind<obj_dialogo_vieja>();
  world.add_kind<obj_descripcion_payaso>();
  world.add_kind<obj_descripcion_gaspar>();
  world.add_kind<obj_descripcion_ejecutivo>();
  world.add_kind<obj_descripcion_estudiante>();
  world.add_kind<obj_descripcion_predicador>();
  world.add_kind<obj_descripcion_santa>();
  world.add_kind<obj_descripcion_vieja>();

  // Added only if the name is still free. The origin is (7, 5) in a box of 14 by 6, so its bottom
  // row lies on the passer-by's own y.
  if (!world.assets().find_sprite(spr_zona_paseante))
    world.assets().add_sprite(rt::Sprite::rectangle(spr_zona_paseante, kZonaPaseanteW, kZonaPaseanteH, rt::c_black,
                                                    255, kZonaPaseanteW / 2, kZonaPaseanteH - 1));

  // Every pose named at the top, and the preacher's placard; a new pose belongs in this list too.
  for (const char* s :
       {spr_payaso_quieto, spr_payaso_hablar, spr_payaso_move, spr_gaspar_quieto, spr_gaspar_hablar, spr_gaspar_raro,
        spr_ejecutivo_quieto, spr_ejecutivo_hablar, spr_ejecutivo_telefono_1, spr_ejecutivo_telefono_2,
        spr_estudiante_quieto, spr_estudiante_hablar, spr_estudiante_queja, spr_predicador_quieto,
        spr_predicador_hablar, assets::paseantes_layout::kCartel, spr_santa_quieto, spr_santa_hablar, spr_santa_campana, spr_vieja_quieto,
        spr_vieja_hablar, spr_vieja_reirse})
    game.required_sprites.push_back(s);
  game.required_sounds.push_back(snd_moneda);

  // The old woman's last two lines: her gift and the thanks for it while the purse is empty.
  auto sin_dinero = [](const GameState& s) { return s.dinero == 0; };
  // The same test as in obj_dialogo_vieja::extras, so words and money agree: at 0 she speaks the
  // sin_dinero lines and gives, at 5 the con_dinero lines and gives nothing.
  catalogue(game).choose(Table::lines, "vieja_3", sin_dinero, "vieja_3/sin_dinero", "vieja_3/con_dinero");
  catalogue(game).choose(Table::lines, "vieja_4", sin_dinero, "vieja_4/sin_dinero", "vieja_4/con_dinero");

  game.room("casa_lira").placements.push_back(rt::Placement{"obj_creacion_npc_casa_lira", kIntrusoX, kIntrusoY});

  // The spawners' people are decoded with the rooms they may appear in, so that nobody shows up
  // with a hitch.
  for (const RoomInfo& info : room_table())
    if (numbered_street(info.name)) use_picture_sets(game.room(std::string(info.name)), paseantes_calle());
  use_picture_sets(game.room("lv_autobus"), paseantes_autobus());
  // The vagabond is the one person the home's spawner can bring.
  use_picture_sets(game.room("casa_lira"), {"obj_vagabundo"});
}

}  // namespace lira
