#include "world/police/comisaria.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "frame/camera.h"
#include "frame/fades.h"
#include "frame/game.h"
#include "frame/sound.h"
#include "inventory/inventario.h"
#include "player/player.h"
#include "runtime/room.h"
#include "runtime/world.h"
#include "world/police/art/police_art.h"
#include "world/police/police.h"
#include "world/police/police_common.h"

namespace lira {

namespace {

namespace L = assets::police_layout;
using namespace comisaria;

constexpr const char* spr_policia_quieta = "spr_policia_quieta";
constexpr const char* spr_policia_hablando = "spr_policia_hablando";
constexpr const char* spr_policia_documentos = "spr_policia_documentos";
constexpr const char* spr_policia_buscando = "spr_policia_buscando";
constexpr const char* spr_grandote_quieto = "spr_grandote_quieto";
constexpr const char* spr_grandote_escribir = "spr_grandote_escribir";
constexpr const char* spr_grandote_quieto_sin = "spr_grandote_quieto_sin";
constexpr const char* spr_grandote_escribir_sin = "spr_grandote_escribir_sin";
constexpr const char* spr_grandote_enfadado = "spr_grandote_enfadado";
constexpr const char* spr_grandote_muy_enfadado = "spr_grandote_muy_enfadado";
constexpr const char* spr_grandote_golpe = "spr_grandote_golpe";
constexpr const char* spr_grandote_sangre = "spr_grandote_sangre";
constexpr const char* spr_grandote_volver = "spr_grandote_volver";
constexpr const char* spr_comisario_andar = "spr_comisario_andar";
constexpr const char* spr_comisario_hablar = "spr_comisario_hablar";
constexpr const char* spr_comisaria_mostrador = "spr_comisaria_mostrador";
constexpr const char* spr_comisaria_oficina = "spr_comisaria_oficina";
constexpr const char* spr_mujer_sentada = "spr_mujer_sentada";
constexpr const char* spr_mujer_sentada_mirar = "spr_mujer_sentada_mirar";
constexpr const char* spr_mujer_andar_bolso = "spr_mujer_andar_bolso";
constexpr const char* spr_mujer_quieta_bolso = "spr_mujer_quieta_bolso";
constexpr const char* snd_golpe = "snd_desplome";  // the dull thud of the blow

obj_grandote* grandote(rt::World& w) { return w.first<obj_grandote>(); }

// Every option of the seat sequence.
void quitar_sentadas(rt::World& w) {
  for (const char* k : {"obj_sentada_0", "obj_sentada_1", "obj_sentada_2", "obj_sentada_3"})
    for (rt::Entity* e : w.all(k)) w.destroy(*e);
}

// The next option of the sequence with its stand-up option beside it.
void menu_sentada(rt::World& w, const char* siguiente) {
  w.create(siguiente, 0, 0);
  w.create("obj_sentada_0", 0, 0);
}

// Her slide along the row: seat to seat, or the short lurch toward him when the seat next to her
// is his own.
void deslizar(obj_player& p, const rt::Path& camino) {
  p.path_end();
  p.path_start(camino, p.velocidad, false);
}

// The blow: he strikes as she moves, she slides on and the player's own timers play her fall
// and her getting up, which frees the input.
void golpe(rt::World& w, obj_player& p, bool a_su_lado) {
  const rt::Path& camino = a_su_lado ? camino_golpe_boli() : camino_sentada_1();
  // He lunges to where her slide ends, his fist at her head.
  if (obj_grandote* g = grandote(w)) g->golpear(p.x + camino.points.back().x - camino.points.front().x + kAlcance);
  p.image_index = 0;
  deslizar(p, camino);
  arm(p, 10, 20);
  fx(w, snd_golpe);
  quitar_sentadas(w);
}

// A move to the next seat, or the blow when he is still very angry.
void mover(obj_dialogo_opciones_base& o, bool pose_sentada, const char* siguiente) {
  rt::World& w = o.world();
  obj_player* p = the_player(w);
  obj_grandote* g = grandote(w);
  if (!p) return;
  if (pose_sentada) set_pose(*p, spr_mujer_sentada);
  if (g && g->estado == kMuyEnfadado) {
    golpe(w, *p, false);
    return;
  }
  deslizar(*p, camino_sentada_1());
  quitar_sentadas(w);
  menu_sentada(w, siguiente);
}

rt::Path recta(double x0, double y0, double x1, double y1) {
  rt::Path p;
  p.add(x0, y0);
  p.add(x1, y1);
  return p;
}

}  // namespace

// --- the doors --------------------------------------------------------------------------------

void obj_puerta_comisaria::on_create() {
  create_puerta(*this, "nombre_comisaria");
  set_pose(*this, kSprPuertaCalle, 0);
  patron = {.clave_hablar = "obj_player", .dialogo = "obj_dialogo_no",
            .descripcion = "obj_descripcion_puerta_comisaria", .clave_coger = "puerta_comisaria",
            .coger = "obj_coger_comisaria"};
}

void obj_puerta_comisaria_dentro::on_create() {
  create_puerta(*this, "nombre_salir_comisaria");
  set_pose(*this, kSprPuertaDentro, 0);
  patron = {.clave_hablar = "obj_player", .dialogo = "obj_dialogo_no",
            .descripcion = "obj_descripcion_puerta_comisaria", .clave_coger = "puerta_comisaria_salir",
            .coger = "obj_coger_comisaria_salir"};
}

// --- the desk officer -------------------------------------------------------------------------

void obj_policia_1::on_create() {
  set_pose(*this, spr_policia_quieta, 0);
  create_npc(*this, spr_policia_quieta, "izquierda", "nombre_policia");
  patron = {.clave_hablar = "Policia_1", .dialogo = "obj_dialogo_policia_1",
            .descripcion = "obj_descripcion_policia_1", .clave_coger = "Policia_1",
            .coger = "obj_coger_no_A"};
  // Once the report is under way she has no more time for her.
  if (gs(*this).formulario != 0) set_pose(*this, spr_policia_buscando, 0);
}

void obj_policia_1::on_left_released() {
  GameState& st = gs(*this);
  if (st.accion != 2) return;
  // The filled form is taken from wherever she stands; only while the blank one is out.
  if (st.actividad_2 == "Formulario rellenado" && st.conversacion == 0 && st.formulario == 1) {
    st.formulario = 3;
    st.talk = 12;
    if (obj_player* p = the_player(world())) {
      if (x < p->x) face_left(*p); else face_right(*p);
    }
    crear_con_jefe(world(), "obj_dialogo_policia_1", x, y, id());
  } else {
    world().create("obj_usar_no", x, y);
  }
}

void obj_policia_1::on_end_step() { face_left(*this); }

void obj_policia_1::on_animation_end() {
  if (pose_is(*this, spr_policia_buscando)) image_index = 0;
}

namespace {

void policia_pose(obj_conversacion_base& line, const char* pose) {
  line.pose_personaje(pose, gs(line).velocidad_animaciones / 2);
}

const ConversacionDef& policia_def() {
  static const ConversacionDef d = [] {
    ConversacionDef c;
    c.personaje = "obj_policia_1";
    c.lineas = {
        {1, "policia_1", "policia"},    {2, "policia_2", "Lira"},      {3, "policia_3", "policia"},
        {4, "policia_4", "Lira"},       {5, "policia_5", "policia"},   {6, "policia_6", "Lira"},
        {7, "policia_7", "policia"},    {8, "policia_8", "Lira"},      {81, "policia_81", "policia"},
        {82, "policia_82", "Lira"},     {821, "policia_821", "policia"}, {83, "policia_83", "policia_2"},
        {9, "policia_9", "policia_2"},  {10, "policia_10", "Lira"},    {11, "policia_11", "policia"},
        {12, "policia_12", "policia_2"}, {13, "policia_13", "policia"}, {14, "policia_14", "Lira"},
        {15, "policia_15", "Lira"},
    };
    c.hablantes = {
        {"policia", PosePlayer::quieta, spr_policia_hablando, 0.5},
        {"policia_2", PosePlayer::quieta, spr_policia_documentos, 0.5},
        {"Lira", PosePlayer::hablar, spr_policia_quieta, 0.5},
    };
    for (auto [t, s] : {std::pair{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 81},
                        {82, 83}, {83, 9}, {9, 10}, {10, 11}})
      c.cierres.push_back(siguiente(t, s));
    // Without the photo she is sent away, and the next talk starts over.
    c.cierres.push_back(propio(81, [](obj_conversacion_base& line, rt::Entity*) {
      seguir(line, bolsillo_tiene(gs(line), "item_foto_hijo") ? 82 : 821);
    }));
    c.cierres.push_back(fin(821, "", [](obj_conversacion_base& line, rt::Entity*) { gs(line).talk = 1; }));
    // The blank form is hers; the photo stays with the report.
    c.cierres.push_back(fin(11, spr_policia_buscando, [](obj_conversacion_base& line, rt::Entity*) {
      GameState& st = gs(line);
      st.talk = 12;
      bolsillo_quitar(st, "item_foto_hijo");
    }));
    c.cierres.push_back(siguiente(12, 13, [](obj_conversacion_base& line, rt::Entity*) {
      policia_pose(line, spr_policia_documentos);
    }));
    c.cierres.push_back(siguiente(13, 14, [](obj_conversacion_base& line, rt::Entity*) {
      policia_pose(line, spr_policia_buscando);
    }));
    c.cierres.push_back(fin(14, spr_policia_buscando));
    c.cierres.push_back(fin(15, spr_policia_buscando));
    // Once she holds the form, and after the report, the officer has nothing more to say.
    c.inicio_forzado = [](const GameState& st, int talk) {
      return st.formulario == 1 || st.formulario == 4 ? 15 : talk;
    };
    return c;
  }();
  return d;
}

}  // namespace

const ConversacionDef& obj_dialogo_policia_1::def() const { return policia_def(); }

void obj_dialogo_policia_1::extras() {
  rt::World& w = world();
  GameState& st = gs(*this);
  if (st.talk == 11) {
    bolsillo_agregar(st, "item_formulario");
    st.formulario = 1;
  } else if (st.talk == 14) {
    st.formulario = 4;
    bolsillo_quitar(st, "item_formulario_rellenado");
    if (!w.exists<obj_comisario_1>()) w.create<obj_comisario_1>(kComisarioX, kComisarioY);
  }
}

// --- the big man ------------------------------------------------------------------------------

std::string obj_grandote::quieto() const {
  return gs(*this).grandote == 1 ? spr_grandote_quieto_sin : spr_grandote_quieto;
}

std::string obj_grandote::escribiendo() const {
  return gs(*this).grandote == 1 ? spr_grandote_escribir_sin : spr_grandote_escribir;
}

void obj_grandote::on_create() {
  set_pose(*this, quieto(), 0);
  create_npc(*this, quieto(), "izquierda", "nombre_maton");
  patron = {.clave_hablar = "Maton_1", .dialogo = "obj_dialogo_grandote",
            .descripcion = "obj_descripcion_grandote_1", .clave_coger = "Maton_1",
            .coger = "obj_coger_no_A"};
  estado = 0;
  // She finds him writing.
  set_pose(*this, escribiendo(), 0);
  animar(*this);
  arm(*this, 0, 240);
  alarm[5] = -1;
}

void obj_grandote::on_end_step() { face_left(*this); }

void obj_grandote::provocar() {
  estado = kMuyEnfadado;
  set_pose(*this, spr_grandote_muy_enfadado, 0);
  animar(*this);
  // His writing cycle waits for him to calm down; timer 10 takes it up again. (A cycle timer
  // left pending here used to find him in the wrong pose and stop the cycle for good.)
  alarm[0] = alarm[5] = -1;
  arm(*this, 10, 300);
}

void obj_grandote::golpear(double hasta) {
  estado = kGolpeado;
  set_pose(*this, spr_grandote_golpe, 0);
  // Up out of the chair, a lunge and the blow, quicker than any of his other moves.
  vel_animacion = 3 * gs(*this).velocidad_animaciones;
  animar(*this);
  alarm[10] = -1;  // the blow is the end of that anger: no calming down half-way through it
  path_start(recta(x, y, std::min(x, hasta), y), kLanzada * gs(*this).vel_obj, true);
  // Timer 0 takes him back to his seat and his cycle; it would arm timer 5 itself.
  arm(*this, 0, 180);
  alarm[5] = -1;
}

void obj_grandote::on_path_end() {
  // Back at his chair after the blow: he sits down to his form again.
  if (!pose_is(*this, spr_grandote_volver)) return;
  vel_animacion = gs(*this).velocidad_animaciones;
  set_pose(*this, quieto(), 0);
  animar(*this);
  arm(*this, 5, 240);
}

void obj_grandote::on_alarm(int index) {
  switch (index) {
    case 0:  // back to his idle pose, and a pause before he writes again
      if (estado == kMuyEnfadado) return;
      if (std::fabs(x - L::kGrandoteX) > 0.5) {
        // Still standing over her after the blow: back to his chair first.
        set_pose(*this, spr_grandote_volver, 0);
        vel_animacion = 2 * gs(*this).velocidad_animaciones;
        animar(*this);
        path_start(recta(x, y, L::kGrandoteX, L::kGrandoteY), gs(*this).vel_obj, true);
        return;
      }
      vel_animacion = gs(*this).velocidad_animaciones;
      set_pose(*this, quieto(), 0);
      animar(*this);
      arm(*this, 5, 240);
      break;
    case 5:  // writing
      if (estado == kMuyEnfadado) return;
      set_pose(*this, escribiendo(), 0);
      animar(*this);
      arm(*this, 0, 240);
      break;
    case 10:  // calmed down: he grumbles a while, then goes back to his form
      estado = kCalmado;
      set_pose(*this, spr_grandote_enfadado, 0);
      animar(*this);
      arm(*this, 0, 120);
      break;
    default:
      obj_npc_base::on_alarm(index);
      break;
  }
}

void obj_grandote::on_animation_end() {
  if (pose_is(*this, spr_grandote_sangre)) {
    set_pose(*this, spr_grandote_escribir_sin, 0);
  } else if (pose_is(*this, spr_grandote_golpe)) {
    // The fist stays up, glaring, until his timer 0.
    image_index = image_number() - 1;
    parar_animacion(*this);
  }
}

const ConversacionDef& obj_dialogo_grandote::def() const {
  static const ConversacionDef d = [] {
    ConversacionDef c;
    c.personaje = "obj_grandote";
    c.lineas = {{1, "maton_1", "Maton"}};
    c.hablantes = {{"Maton", PosePlayer::quieta, spr_grandote_muy_enfadado, 1}};
    // His mood is not changed by a growl; he glares until his next timer.
    c.cierres = {fin(1, spr_grandote_muy_enfadado)};
    return c;
  }();
  return d;
}

// --- the free seat and the seat sequence ------------------------------------------------------

void obj_asiento::on_create() {
  set_pose(*this, kSprAsiento, 0);
  create_npc(*this, kSprAsiento, "derecha", "nombre_silla");
  patron = {.dialogo = "obj_dialogo_no", .hablar_camina = false, .descripcion = "obj_descripcion_asiento"};
  // Taken away with his pen.
  if (gs(*this).grandote == 1) world().destroy(*this);
}

void obj_asiento::tomar() {
  rt::World& w = world();
  GameState& st = gs(*this);
  const bool antes = w.exists<obj_dialogo_opciones_base>();
  // With the blank form she can edge toward his pen; otherwise she can only get up again.
  empezar_coger(*this, "asiento", st.formulario == 1 ? "obj_sentada_1" : "obj_sentada_0");
  if (antes || !w.exists<obj_dialogo_opciones_base>()) return;
  if (w.exists<obj_sentada_1>()) {
    w.create("obj_sentada_0", x, y);
  } else if (obj_grandote* g = grandote(w)) {
    g->provocar();  // sitting down beside him is enough
  }
  if (obj_player* p = the_player(w)) {
    p->path_end();
    p->moviendose = 0;
    p->x = L::kSentadaX;
    p->y = L::kSentadaY;
    face_right(*p);
    set_pose(*p, spr_mujer_sentada_mirar, 0);
    p->vel_animacion = st.velocidad_animaciones;
  }
}

void obj_asiento::on_left_down() {
  const GameState& st = gs(*this);
  if (libre(st) && st.actividad == "coger") {
    tomar();
    return;
  }
  obj_npc_base::on_left_down();
}

void obj_asiento::on_alarm(int index) {
  if (index == 2) {
    if (libre(world())) tomar();
    return;
  }
  obj_npc_base::on_alarm(index);
}

LIRA_OPCION(obj_sentada_0, [] {
  OpcionDef o = opcion("sentada_0", 1);
  o.slot_regla = [](const GameState& st) { return st.formulario == 1 ? 2 : 1; };
  return o;
}())
LIRA_OPCION(obj_sentada_1, opcion("sentada_1", 1))
LIRA_OPCION(obj_sentada_2, opcion("sentada_2", 1))
LIRA_OPCION(obj_sentada_3, opcion("sentada_3", 1))

void obj_sentada_0::elegir() {
  rt::World& w = world();
  GameState& st = gs(*this);
  if (obj_player* p = the_player(w)) {
    // Up from the seat she is on: a slide to the next one under way ends where she stands.
    parar_en_el_sitio(*p);
    set_pose(*p, spr_mujer_quieta_bolso);
    p->vel_animacion = st.velocidad_animaciones;
  }
  st.conversacion = 0;
  st.accion = 1;
  quitar_sentadas(w);
}

// Each move option, as it comes up, makes him very angry again.
void obj_sentada_1::on_create() {
  SentadaBase::on_create();
  if (obj_grandote* g = grandote(world())) g->provocar();
}
void obj_sentada_2::on_create() {
  SentadaBase::on_create();
  if (obj_grandote* g = grandote(world())) g->provocar();
}
void obj_sentada_3::on_create() {
  SentadaBase::on_create();
  if (obj_grandote* g = grandote(world())) g->provocar();
}

// Ten frames after the option comes up she looks at his pen again.
void obj_sentada_2::alarma_0() {
  if (obj_player* p = the_player(world())) set_pose(*p, spr_mujer_sentada_mirar);
}
void obj_sentada_3::alarma_0() {
  if (obj_player* p = the_player(world())) set_pose(*p, spr_mujer_sentada_mirar);
}

void obj_sentada_1::elegir() { mover(*this, true, "obj_sentada_2"); }
void obj_sentada_2::elegir() { mover(*this, false, "obj_sentada_3"); }

void obj_sentada_3::elegir() {
  rt::World& w = world();
  GameState& st = gs(*this);
  obj_player* p = the_player(w);
  obj_grandote* g = grandote(w);
  if (!p) return;
  if (g && g->estado == kMuyEnfadado) {
    golpe(w, *p, true);
    return;
  }
  st.grandote = 1;
  if (g) {
    set_pose(*g, spr_grandote_sangre, 0);
    animar(*g);
    // He stares at his hand, then goes back to his cycle without the pen.
    g->alarm[5] = -1;
    arm(*g, 0, 240);
  }
  // Up and away past him with the pen; the end of the walk opens the pen remark.
  set_pose(*p, spr_mujer_andar_bolso);
  p->vel_animacion = st.velocidad_animaciones;
  face_right(*p);
  p->camino = 2;
  p->path_end();
  p->path_start(camino_boli(), p->velocidad, false);
  p->moviendose = 1;
  quitar_sentadas(w);
}

void obj_boli_cogido::on_create() {
  obj_descripcion_base::on_create();
  for (rt::Entity* e : world().all("obj_asiento")) world().destroy(*e);
}

// --- the inspector walking in -----------------------------------------------------------------

void obj_comisario_1::on_create() {
  set_pose(*this, spr_comisario_andar, 0);
  create_npc(*this, spr_comisario_andar, "izquierda", "nombre_comisario");
  // A stride that keeps up with his double pace.
  vel_animacion = 2 * gs(*this).velocidad_animaciones;
  animar(*this);
  alarm[0] = -1;
  path_start(camino_comisario_1(), velocidad * gs(*this).vel_obj, true);
}

void obj_comisario_1::on_step() {
  obj_npc_base::on_step();
  path_speed = velocidad * gs(*this).vel_obj;
}

void obj_comisario_1::on_path_end() {
  // He stops, ready to speak.
  set_pose(*this, spr_comisario_hablar, 0);
  parar_animacion(*this);
  arm(*this, 1, 30);
}

void obj_comisario_1::on_animation_end() {
  // Walking, he keeps his walk; only a pose played standing gives way to his talking pose.
  if (!path_active && !pose_is(*this, spr_comisario_hablar)) set_pose(*this, spr_comisario_hablar, 0);
}

void obj_comisario_1::on_alarm(int index) {
  if (index != 1) return;
  GameState& st = gs(*this);
  // She may be seated or reading a remark, or the room still opening: he waits for her.
  if (!libre(world())) {
    arm(*this, 1, 120);
    return;
  }
  st.talk = 1;
  crear_con_jefe(world(), "obj_dialogo_comisario_1", x, y, id());
}

const ConversacionDef& obj_dialogo_comisario_1::def() const {
  static const ConversacionDef d = [] {
    ConversacionDef c;
    c.personaje = "obj_comisario_1";
    c.lineas = {{1, "comisario_0", "Comisario"}};
    c.hablantes = {{"Comisario", PosePlayer::quieta, spr_comisario_hablar, 1}};
    // Into the interrogation room. The input stays locked through the fade: nothing she could
    // start now should race it to the black.
    c.cierres = {propio(1, [](obj_conversacion_base& line, rt::Entity*) {
      player_pose_quieta(line.world(), false);
      cambiar_sala(line.world(), "sala_interrogatorios", "comisaria");
    })};
    return c;
  }();
  return d;
}

void obj_dialogo_comisario_1::extras() {
  rt::World& w = world();
  const rt::Entity* el = personaje();
  for (obj_camara* c : w.all<obj_camara>()) c->activo = el ? el->id() : c->activo;
}

// --- décor ------------------------------------------------------------------------------------

void obj_comisaria_mostrador::on_create() {
  set_pose(*this, spr_comisaria_mostrador, 0);
  image_speed = 0;
  depth = 160 - y;
}

void obj_comisaria_oficina::on_create() {
  set_pose(*this, spr_comisaria_oficina, 0);
  image_speed = 0;
  image_alpha = 0;
  depth = 160 - y;
}

void obj_comisaria_oficina::on_step() {
  // Open while he steps out of it.
  const rt::Entity* c = world().first<obj_comisario_1>();
  image_alpha = c && std::fabs(c->x - x) < 24 && c->path_active ? 1 : 0;
}

// --- the room ---------------------------------------------------------------------------------

void install_comisaria(rt::World& world, Game& game) {
  world.add_kind<obj_puerta_comisaria>();
  world.add_kind<obj_puerta_comisaria_dentro>();
  world.add_kind<obj_coger_comisaria>();
  world.add_kind<obj_coger_comisaria_salir>();
  world.add_kind<obj_descripcion_puerta_comisaria>();
  world.add_kind<obj_policia_1>();
  world.add_kind<obj_descripcion_policia_1>();
  world.add_kind<obj_dialogo_policia_1>();
  world.add_kind<obj_grandote>();
  world.add_kind<obj_descripcion_grandote_1>();
  world.add_kind<obj_dialogo_grandote>();
  world.add_kind<obj_asiento>();
  world.add_kind<obj_descripcion_asiento>();
  world.add_kind<obj_sentada_0>();
  world.add_kind<obj_sentada_1>();
  world.add_kind<obj_sentada_2>();
  world.add_kind<obj_sentada_3>();
  world.add_kind<obj_boli_cogido>();
  world.add_kind<obj_comisario_1>();
  world.add_kind<obj_dialogo_comisario_1>();
  world.add_kind<obj_comisaria_mostrador>();
  world.add_kind<obj_comisaria_oficina>();

  hotspot(world, kSprPuertaCalle, kPuertaCalleW, kPuertaCalleH, kPuertaCalleW / 2);
  hotspot(world, kSprPuertaDentro, L::kSalidaW, L::kSalidaH, L::kSalidaW / 2);
  // The free chair, from 6 px behind her seat spot's origin to the front of its seat.
  hotspot(world, kSprAsiento, 20, 26, 6);

  for (const char* s : {"comisaria", spr_policia_quieta, spr_policia_hablando, spr_policia_documentos,
                        spr_policia_buscando, spr_grandote_quieto, spr_grandote_escribir,
                        spr_grandote_quieto_sin, spr_grandote_escribir_sin, spr_grandote_enfadado,
                        spr_grandote_muy_enfadado, spr_grandote_golpe, spr_grandote_sangre, spr_grandote_volver,
                        spr_comisario_andar, spr_comisario_hablar, spr_comisaria_mostrador,
                        spr_comisaria_oficina})
    game.required_sprites.push_back(s);

  // Side effects of the lobby's keys.
  rt::World* w = &world;
  GameState* st = &game.st;
  Catalogue& cat = game.catalogue;
  // The street door opens only before the cell; afterwards the reply is her refusal.
  cat.choose(Table::replies, "entrar_comisaria", [](const GameState& s) { return s.carcel == 0; },
             "entrar_comisaria/libre", "entrar_comisaria/carcel");
  cat.on_text(Table::replies, "entrar_comisaria/libre", [w, st] {
    st->door = "comisaria";
    st->door_anterior = "calle_comisaria";
    for (rt::Entity* d : w->all("obj_puerta_comisaria")) d->alarm[5] = 1;
  });
  cat.on_text(Table::replies, "salir_comisaria", [w, st] {
    st->door = "calle_comisaria";
    st->door_anterior = "comisaria";
    for (rt::Entity* d : w->all("obj_puerta_comisaria_dentro")) d->alarm[5] = 1;
  });
  cat.choose(Table::lines, "policia_82",
             [](const GameState& s) { return bolsillo_tiene(s, "item_foto_hijo"); }, "policia_82/con_foto",
             "policia_82/sin_foto");
  // The big man writes with his pen until she has taken it.
  cat.choose(Table::remarks, "maton_des", [](const GameState& s) { return s.grandote == 0; }, "maton_des/con_boli",
             "maton_des/sin_boli");
  cat.on_text(Table::remarks, "boli_cogido", [w, st] {
    if (obj_player* p = the_player(*w)) p->vel_animacion = st->velocidad_animaciones;
    bolsillo_quitar(*st, "item_formulario");
    bolsillo_agregar(*st, "item_formulario_rellenado");
  });

  // The station door on the front the city paints in calle_comisaria.
  game.room("calle_comisaria").placements.push_back(rt::place<obj_puerta_comisaria>(kPuertaCalleX, kPuertaCalleY));

  rt::RoomDef& r = game.room("comisaria");
  r.background.sprite = "comisaria";
  r.background.draw = nullptr;
  // Walls: the back wall down to where the floor starts and the left end of the room.
  r.placements.push_back(caja(0, 0, L::kComisariaWidth, L::kComisariaWall + 4));
  r.placements.push_back(caja(0, 0, 14, 160));
  r.placements.push_back(caja(L::kComisariaWidth - 10, 0, L::kComisariaWidth, 160));
  // The counter and the big man on his chair: she walks around them.
  r.placements.push_back(caja(L::kMostradorL - 4, L::kMostradorTop - 4, L::kMostradorR + 4, L::kMostradorBottom + 2));
  r.placements.push_back(caja(L::kGrandoteX - 13, L::kComisariaWall, L::kGrandoteX + 13, L::kGrandoteY + 5));
  // The things, in the order they are drawn on equal depth.
  r.placements.push_back(rt::place<obj_puerta_comisaria_dentro>(L::kSalidaX, L::kSalidaY));
  r.placements.push_back(rt::place<obj_comisaria_oficina>(L::kOficinaX, L::kOficinaY));
  r.placements.push_back(rt::place<obj_policia_1>(L::kPoliciaX, L::kPoliciaY));
  r.placements.push_back(rt::place<obj_comisaria_mostrador>((L::kMostradorL + L::kMostradorR) / 2.0, L::kMostradorBottom));
  r.placements.push_back(rt::place<obj_grandote>(L::kGrandoteX, L::kGrandoteY));
  r.placements.push_back(rt::place<obj_asiento>(L::kAsientoX, L::kSentadaY));
  // An inspector sent for and not yet met comes again: leaving the lobby while he walked in
  // would otherwise lose him, and with him the rest of the game.
  auto base = r.creation_code;
  r.creation_code = [base](rt::World& world) {
    if (base) base(world);
    const GameState& s = lira::game(world).st;
    if (s.formulario == 4 && s.carcel == 0 && !world.exists<obj_comisario_1>())
      world.create<obj_comisario_1>(kComisarioX, kComisarioY);
  };
}

}  // namespace lira
