#include "world/bar/bar.h"

#include <functional>
#include <string>
#include <vector>

#include "frame/game.h"
#include "frame/posicionamiento.h"
#include "frame/sound.h"
#include "player/player.h"
#include "runtime/room.h"
#include "runtime/world.h"
#include "world/bar/art/bar_art.h"

namespace lira {

namespace {

namespace L = assets::bar_layout;

constexpr const char* kFondo = "bar";
constexpr const char* snd_puerta = "snd_puerta_casa";  // a street door (the home has the same one)

double estandar(const rt::Entity& e) { return gs(e).velocidad_animaciones; }

rt::Entity* primero(rt::World& w, const char* kind) {
  auto all = w.all(kind);
  return all.empty() ? nullptr : all.front();
}
Interactable* camarero(rt::World& w) { return dynamic_cast<Interactable*>(primero(w, "obj_camarero")); }
Interactable* borracho(rt::World& w) { return dynamic_cast<Interactable*>(primero(w, "obj_borracho")); }
rt::Entity* taburete(rt::World& w) { return primero(w, "obj_silla_bar_usar"); }

// Shows `pose` on a character at `vel` picture frames per frame (before pacing): from its first
// frame when it is a new pose or when `desde_0`.
void poner(Interactable& e, const char* pose, double vel, bool desde_0 = false) {
  const bool nueva = !pose_is(e, pose);
  set_pose(e, pose, nueva || desde_0 ? 0 : -1);
  e.vel_animacion = vel;
  e.parada = false;
}

// The barman pours and puts glasses away from start to end: neither the next line's poses nor
// his idle cut into them, so every drink is served, drunk and cleared.
bool camarero_ocupado(const rt::Entity& c) {
  return pose_is(c, spr_camarero_poner_bebida) || pose_is(c, spr_camarero_guardar_vaso);
}
// Likewise her sitting down and her drinking.
bool lira_ocupada(const rt::Entity& p) { return pose_is(p, spr_bar_sentarse) || pose_is(p, spr_bar_beber); }

// The resting and talking poses on the stool, the ones a line may swap for each other.
bool pose_de_taburete(const rt::Entity& p) {
  return pose_is(p, spr_bar_quieta) || pose_is(p, spr_bar_hablar) || pose_is(p, spr_bar_quieta_vaso) ||
         pose_is(p, spr_bar_hablar_vaso);
}

// The barman pours a drink for her, from the first frame.
void servir(rt::World& w) {
  if (Interactable* c = camarero(w)) {
    face_left(*c);
    c->direccion = "izquierda";
    poner(*c, spr_camarero_poner_bebida, gs(*c).velocidad_animaciones, true);
    c->alarm[0] = -1;
  }
}

// She has put her glass down on the counter and he is taking it away: her hands are empty.
void vaso_dejado(rt::World& w) {
  Interactable* c = camarero(w);
  obj_player* p = the_player(w);
  if (c && p && pose_is(*c, spr_camarero_guardar_vaso) && p->base_actual == spr_bar_quieta_vaso)
    poses_taburete(w, false);
}

}  // namespace

void poses_taburete(rt::World& world, bool vaso) {
  if (obj_player* p = the_player(world)) {
    p->base_actual = vaso ? spr_bar_quieta_vaso : spr_bar_quieta;
    p->base_hablar = vaso ? spr_bar_hablar_vaso : spr_bar_hablar;
  }
}

bool sentada_en_la_barra(rt::World& world) {
  const obj_player* p = the_player(world);
  return p && (p->base_actual == spr_bar_quieta || p->base_actual == spr_bar_quieta_vaso);
}

// --- the doors ---------------------------------------------------------------------------------

void PuertaBar::on_create() {
  set_pose(*this, spr_zona_puerta_bar, 0);
  create_puerta(*this, nombre_puerta());
  patron = {.dialogo = "obj_dialogo_no", .hablar_camina = false, .descripcion = "obj_descripcion_bar",
            .clave_coger = clave(), .coger = respuesta()};
}

// --- the barman --------------------------------------------------------------------------------

void obj_camarero::on_create() {
  set_pose(*this, spr_camarero, 0);
  create_npc(*this, spr_camarero, "derecha", "nombre_camarero");
  patron = {.clave_hablar = "camarero", .dialogo = "obj_dialogo_camarero",
            .descripcion = "obj_descripcion_camarero", .clave_coger = "camarero", .coger = "obj_coger_no_A"};
}

void obj_camarero::on_step() {
  // Her drink over, she sends him for the glass: he starts from the first frame of it.
  if (pose_is(*this, spr_camarero_guardar_vaso) && sprite_index != antes_) image_index = 0;
  antes_ = sprite_index;
  obj_npc_base::on_step();
  vaso_dejado(world());
}

void obj_camarero::on_alarm(int index) {
  if (index != 0) {
    obj_npc_base::on_alarm(index);
    return;
  }
  if (camarero_ocupado(*this)) return;  // back to the knife when the drink is done
  set_pose(*this, spr_camarero_navaja, 0);
  animar(*this);
}

void obj_camarero::on_animation_end() {
  rt::World& w = world();
  if (pose_is(*this, spr_camarero_navaja)) {
    set_pose(*this, spr_camarero, 0);
    parar_animacion(*this);
    arm(*this, 0, 240);
  } else if (pose_is(*this, spr_camarero)) {
    // After a talk: the knife again, and a longer rest after it.
    set_pose(*this, spr_camarero_navaja, 0);
    animar(*this);
    arm(*this, 0, 360);
  } else if (pose_is(*this, spr_camarero_guardar_vaso)) {
    // Sent for the glass in this very frame, on the frame count of his last pose: it starts now.
    if (antes_ != sprite_index) {
      image_index = 0;
      return;
    }
    if (sentada_en_la_barra(w)) poses_taburete(w, false);
    set_pose(*this, spr_camarero, 0);
  } else if (pose_is(*this, spr_camarero_poner_bebida)) {
    // The drink is in front of her: she drinks it, if she is still on her stool.
    if (sentada_en_la_barra(w))
      if (obj_player* p = the_player(w)) {
        set_pose(*p, spr_bar_beber, 0);
        p->vel_animacion = estandar(*this);
        poses_taburete(w, true);
      }
    set_pose(*this, spr_camarero, 0);
  }
}

// --- the drunk ---------------------------------------------------------------------------------

void obj_borracho::on_create() {
  set_pose(*this, spr_borracho_quieto, 0);
  create_npc(*this, spr_borracho_quieto, "derecha", "nombre_borracho");
  patron = {.clave_hablar = "borracho", .dialogo = "obj_dialogo_borracho",
            .descripcion = "obj_descripcion_borracho", .clave_coger = "borracho", .coger = "obj_coger_no_A"};
}

// One step in front of the usual depth: in front of the stool beside him.
void obj_borracho::on_step() {
  obj_npc_base::on_step();
  depth = 159 - y;
}

// Whoever talks to him, he stays turned to the counter and the stool beside him.
void obj_borracho::on_end_step() {
  face_right(*this);
  direccion = "derecha";
}

void obj_borracho::on_alarm(int index) {
  if (index != 0) {
    obj_npc_base::on_alarm(index);
    return;
  }
  set_pose(*this, spr_borracho_quieto, pose_is(*this, spr_borracho_quieto) ? -1 : 0);
  animar(*this);
}

void obj_borracho::on_animation_end() {
  if (!pose_is(*this, spr_borracho_beber)) return;
  set_pose(*this, spr_borracho_quieto, 0);
  arm(*this, 0, 240);
}

// --- the stools --------------------------------------------------------------------------------

void obj_silla_bar_usar::on_create() {
  set_pose(*this, spr_silla_bar, 0);
  create_npc(*this, spr_silla_bar, "izquierda", "nombre_taburete");
  patron = {.dialogo = "obj_dialogo_no", .hablar_camina = false, .descripcion = "obj_descripcion_silla_bar"};
  alarm[0] = -1;  // a stool has no idle
  if (gs(*this).borrachos == 1) world().destroy(*this);
}

void obj_silla_bar_usar::on_step() {
  obj_npc_base::on_step();
  depth = 159 - y;
}

// Up onto the stool: the barman turns to her and the talk at the counter starts.
void obj_silla_bar_usar::sentarse() {
  rt::World& w = world();
  GameState& st = gs(*this);
  st.talk = 1;
  if (Interactable* c = camarero(w)) {
    face_left(*c);
    c->direccion = "izquierda";
  }
  empezar_coger(*this, "silla_bar", "obj_dialogo_bar");
  // Turned to the counter once she sits; on the way there she faces where she walks.
  if (w.exists<obj_dialogo_bar>())
    if (obj_player* p = the_player(w)) face_right(*p);
}

void obj_silla_bar_usar::on_left_down() {
  GameState& st = gs(*this);
  if (!libre(st) || st.actividad != "coger") {
    obj_npc_base::on_left_down();
    return;
  }
  if (st.borrachos == 1) empezar_descripcion(*this, "obj_player", "obj_silla_bar_no");
  else sentarse();
}

void obj_silla_bar_usar::on_alarm(int index) {
  if (index != 2) {
    if (index != 0) obj_npc_base::on_alarm(index);
    return;
  }
  if (!libre(world())) return;
  if (gs(*this).borrachos == 1) empezar_descripcion(*this, "obj_player", "obj_silla_bar_no");
  else sentarse();
}

void obj_silla_bar::on_create() {
  set_pose(*this, spr_silla_bar, 0);
  image_speed = 0;
}

void obj_silla_bar::on_step() { depth = 159 - y; }

void obj_barra_bar::on_create() {
  set_pose(*this, spr_bar_barra, 0);
  image_speed = 0;
  depth = 160 - L::kCamareroY - 1;  // just in front of the barman
}

// --- the barman's talk -------------------------------------------------------------------------

const ConversacionDef& obj_dialogo_camarero::def() const {
  static const ConversacionDef d = [] {
    ConversacionDef c;
    c.personaje = "obj_camarero";
    c.lineas = {{1, "camarero_1", "Barman"}, {2, "camarero_2", "Lira"},
                {3, "camarero_3", "Barman"}, {4, "camarero_4", "Lira"}};
    c.hablantes = {{"Lira", PosePlayer::hablar, spr_camarero, 1},
                   {"Barman", PosePlayer::quieta, spr_camarero_hablar, 1.4}};
    c.cierres = {siguiente(1, 2), siguiente(2, 3), siguiente(3, 4),
                 fin(4, spr_camarero_navaja, [](obj_conversacion_base& line, rt::Entity*) {
                   if (Interactable* b = camarero(line.world())) animar(*b);
                 })};
    return c;
  }();
  return d;
}

// --- the drunk's talk with the barman ----------------------------------------------------------

const ConversacionDef& obj_dialogo_borracho::def() const {
  static const ConversacionDef d = [] {
    ConversacionDef c;
    c.personaje = "obj_borracho";
    c.lineas = {{1, "borracho_1", "Borracho"}, {2, "borracho_2", "Barman"},
                {3, "borracho_3", "Borracho"}, {4, "borracho_4", "Barman"}};
    c.hablantes = {{"Borracho", PosePlayer::quieta, spr_borracho_hablar, 1},
                   {"Barman", PosePlayer::quieta, spr_borracho_beber, 1}};
    c.cierres = {siguiente(1, 2), siguiente(2, 3), siguiente(3, 4),
                 fin(4, spr_borracho_beber, [](obj_conversacion_base& line, rt::Entity*) {
                   // The barman has had his say: back to his own business.
                   if (Interactable* b = camarero(line.world()); b && !camarero_ocupado(*b))
                     poner(*b, spr_camarero, estandar(line));
                 })};
    return c;
  }();
  return d;
}

// The barman answers the drunk, and talks whenever the drunk does.
void obj_dialogo_borracho::extras() {
  if (Interactable* b = camarero(world()); b && !camarero_ocupado(*b))
    poner(*b, spr_camarero_hablar, estandar(*this));
}

// --- the talk on the stool ---------------------------------------------------------------------

namespace {

// The end of the talk: she gets down in front of the stool, where her walks start, and stands
// with her bag again.
void bajar_del_taburete(obj_conversacion_base& line, bool contado) {
  rt::World& w = line.world();
  GameState& st = gs(line);
  st.conversacion = 0;
  st.accion = 1;
  if (rt::Entity* t = taburete(w)) t->image_alpha = 1;
  if (obj_player* p = the_player(w)) {
    p->path_end();
    p->moviendose = 0;
    p->x = L::kBajarX;
    p->y = L::kBajarY;
    p->poses_bolso();
    p->mostrar_quieta();
    p->vel_animacion = 0;
    p->image_speed = 0;
  }
  // The drunk has had his say: a drink on it, and then his own idle again.
  if (Interactable* d = borracho(w); d && !pose_is(*d, spr_borracho_beber))
    poner(*d, spr_borracho_beber, st.velocidad_animaciones);
  if (contado) st.borrachos = 1;
  w.destroy(line);
}

const ConversacionDef& bar_def() {
  static const ConversacionDef d = [] {
    ConversacionDef c;
    c.personaje = "obj_silla_bar_usar";
    c.lineas = {
        {1, "bar_1", "Barman_0"},      {201, "bar_201", "Lira_0"},  {301, "bar_301", "Lira_0"},
        {401, "bar_401", "Lira_0"},    {5, "bar_5", "Borracho_servir_bebida"},
        {6, "bar_6", "Lira"},          {7, "bar_7", "Borracho"},    {8, "bar_8_D", "Lira"},
        {9, "bar_9_E", "Lira"},        {10, "bar_10_D", "Borracho_beber"},
        {11, "bar_11_E", "Borracho"},  {12, "bar_12", "Lira"},      {13, "bar_13", "Borracho"},
        {14, "bar_14_F", "Lira"},      {15, "bar_15_G", "Lira"},    {16, "bar_16_F", "Borracho"},
        {17, "bar_17_G", "Borracho"},  {18, "bar_18_A", "Lira"},    {180, "bar_18_B", "Lira"},
        {19, "bar_19", "Borracho"},    {20, "bar_20", "Borracho"},  {21, "bar_21", "Borracho"},
        {22, "bar_22", "Borracho"},    {23, "bar_23_H", "Lira"},    {24, "bar_24_I", "Lira"},
        {25, "bar_25_H", "Borracho"},  {26, "bar_26_I", "Borracho"}, {27, "bar_27_I", "Borracho"},
        {28, "bar_28", "Lira"},        {29, "bar_29", "Borracho"},  {30, "bar_30", "Borracho"},
    };
    const std::vector<std::string> otra_copa = {"obj_dia_bar_18_B", "obj_dia_bar_18_A"};
    c.cierres = {
        menu(1, {"obj_dia_bar_2_A", "obj_dia_bar_3_B", "obj_dia_bar_4_C"},
             [](obj_conversacion_base& line, rt::Entity*) { poses_taburete(line.world(), false); }),
        siguiente(201, 5), siguiente(301, 5), siguiente(401, 5),
        // The first drink, on the house: he turns to her and pours it.
        siguiente(5, 6, [](obj_conversacion_base& line, rt::Entity*) {
          if (Interactable* b = camarero(line.world())) {
            face_left(*b);
            b->direccion = "izquierda";
            if (!pose_is(*b, spr_camarero_poner_bebida)) poner(*b, spr_camarero_poner_bebida, estandar(line));
          }
        }),
        siguiente(6, 7),
        menu(7, {"obj_dia_bar_8_D", "obj_dia_bar_9_E"}),
        siguiente(8, 10), siguiente(9, 11), siguiente(10, 12), siguiente(11, 12), siguiente(12, 13),
        menu(13, {"obj_dia_bar_14_F", "obj_dia_bar_15_G"}),
        siguiente(14, 16), siguiente(15, 17),
        siguiente(16, 12),  // arguing gets her nowhere: back to her question
        menu(17, otra_copa), menu(18, otra_copa),
        propio(180, [](obj_conversacion_base& line, rt::Entity*) { bajar_del_taburete(line, false); }),
        siguiente(19, 20), siguiente(20, 21), siguiente(21, 22),
        menu(22, {"obj_dia_bar_23_H", "obj_dia_bar_24_I"}),
        siguiente(23, 25), siguiente(24, 26), siguiente(25, 28), siguiente(26, 27), siguiente(27, 28),
        siguiente(28, 29), siguiente(29, 30),
        propio(30, [](obj_conversacion_base& line, rt::Entity*) { bajar_del_taburete(line, true); }),
    };
    return c;
  }();
  return d;
}

// What her pose should be during a line of this pose set: her talking pose, her idle pose, or
// nothing to keep (while she sits down).
enum class Quiere { hablar, quieta, nada };
Quiere quiere(const std::string& juego) {
  if (juego == "Lira_0" || juego == "Lira") return Quiere::hablar;
  if (juego == "Barman_0") return Quiere::nada;
  return Quiere::quieta;
}

}  // namespace

const ConversacionDef& obj_dialogo_bar::def() const { return bar_def(); }

void obj_dialogo_bar::on_create() {
  rt::World& w = world();
  GameState& st = gs(*this);
  rt::Entity* t = taburete(w);
  const double tx = t ? t->x : L::kTabureteX, ty = t ? t->y : L::kTabureteY;
  if (obj_player* p = the_player(w)) {
    p->path_end();
    p->moviendose = 0;
    p->x = tx + L::kSentadaDx;
    p->y = ty + L::kSentadaDy;
    face_right(*p);
  }
  if (t) t->image_alpha = 0;  // her pictures carry the stool while she sits on it
  bloquear(world());
  st.linea = L::kLinea;
  obj_conversacion_base::on_create();
}

// The pose sets: her, the barman, the drunk.
void obj_dialogo_bar::extras() {
  rt::World& w = world();
  const GameState& st = gs(*this);
  const double v = st.velocidad_animaciones;
  if (st.talk == 6) poses_taburete(w, true);  // the first drink is in front of her
  if (obj_player* p = the_player(w)) {
    if (habla == "Barman_0") {
      set_pose(*p, spr_bar_sentarse, 0);
    } else if (habla == "Borracho_beber") {
      if (!pose_is(*p, spr_bar_beber)) set_pose(*p, spr_bar_beber, 0);
    } else if (!lira_ocupada(*p)) {
      set_pose(*p, quiere(habla) == Quiere::hablar ? p->base_hablar : p->base_actual);
    }
    p->vel_animacion = v;
  }
  if (Interactable* b = camarero(w); b && !camarero_ocupado(*b)) {
    if (habla == "Barman_0") {
      poner(*b, spr_camarero_hablar, v);
      b->alarm[0] = -1;
    } else if (habla == "Borracho_servir_bebida" || habla == "Borracho_beber") {
      poner(*b, spr_camarero_poner_bebida, v, true);
      b->alarm[0] = -1;
    } else {
      poner(*b, habla == "Lira" ? spr_camarero_navaja : spr_camarero, v);
    }
  }
  if (Interactable* d = borracho(w)) {
    const bool habla_el = habla == "Borracho" || habla == "Borracho_servir_bebida";
    poner(*d, habla_el ? spr_borracho_hablar : spr_borracho_beber, v);
  }
}

// Keeps her pose in step with the line once a drink or the sitting down is over.
void obj_dialogo_bar::on_step() {
  obj_conversacion_base::on_step();
  if (!alive()) return;
  rt::World& w = world();
  vaso_dejado(w);
  obj_player* p = the_player(w);
  const Quiere q = quiere(habla);
  if (!p || q == Quiere::nada || !pose_de_taburete(*p)) return;
  const std::string& pose = q == Quiere::hablar ? p->base_hablar : p->base_actual;
  if (pose_of(*p) == pose) return;
  set_pose(*p, pose, 0);
  p->vel_animacion = gs(*this).velocidad_animaciones;
}

namespace {
OpcionDef opcion_bar(const char* clave, int slot, int talk, bool al_pulsar = false) {
  return opcion(clave, slot, talk, "obj_dialogo_bar", "obj_silla_bar_usar", al_pulsar);
}
}  // namespace

LIRA_OPCION(obj_dia_bar_2_A, opcion_bar("bar_2_A", 1, 201))
LIRA_OPCION(obj_dia_bar_3_B, opcion_bar("bar_3_B", 2, 301))
LIRA_OPCION(obj_dia_bar_4_C, opcion_bar("bar_4_C", 3, 401))
LIRA_OPCION(obj_dia_bar_8_D, opcion_bar("bar_8_D", 1, 8))
LIRA_OPCION(obj_dia_bar_9_E, opcion_bar("bar_9_E", 2, 9))
LIRA_OPCION(obj_dia_bar_14_F, opcion_bar("bar_14_F", 1, 14, true))
LIRA_OPCION(obj_dia_bar_15_G, opcion_bar("bar_15_G", 2, 15, true))
LIRA_OPCION(obj_dia_bar_18_B, opcion_bar("bar_18_B", 1, 180))
LIRA_OPCION(obj_dia_bar_18_A, opcion_bar("bar_18_A", 2, 18))
LIRA_OPCION(obj_dia_bar_23_H, opcion_bar("bar_23_H", 1, 23))
LIRA_OPCION(obj_dia_bar_24_I, opcion_bar("bar_24_I", 2, 24))

// Paid now; once the purse is empty the drunk starts talking. The barman pours it as the next
// line comes up.
void obj_dia_bar_18_A::elegir() {
  rt::World& w = world();
  GameState& st = gs(*this);
  st.dinero -= 10;
  // The pick's own talk value is the one for "money left"; the story follows the last coin.
  const int talk = st.dinero <= 0 ? 19 : def().talk;
  st.talk = talk;
  rt::Entity* next = w.create(def().siguiente, x, y);
  w.destroy(*this);
  if (auto* line = dynamic_cast<obj_dialogo_base*>(next)) line->jefe = Jefe::of_kind(def().jefe);
  quitar_opciones(w);
  servir(w);
}

// --- the room ----------------------------------------------------------------------------------

void install_bar(rt::World& world, Game& game) {
  world.add_kind<obj_puerta_bar_fuera>();
  world.add_kind<obj_puerta_bar_dentro>();
  world.add_kind<obj_camarero>();
  world.add_kind<obj_borracho>();
  world.add_kind<obj_silla_bar_usar>();
  world.add_kind<obj_silla_bar>();
  world.add_kind<obj_barra_bar>();
  world.add_kind<obj_dialogo_camarero>();
  world.add_kind<obj_dialogo_borracho>();
  world.add_kind<obj_dialogo_bar>();
  world.add_kind<obj_dia_bar_2_A>();
  world.add_kind<obj_dia_bar_3_B>();
  world.add_kind<obj_dia_bar_4_C>();
  world.add_kind<obj_dia_bar_8_D>();
  world.add_kind<obj_dia_bar_9_E>();
  world.add_kind<obj_dia_bar_14_F>();
  world.add_kind<obj_dia_bar_15_G>();
  world.add_kind<obj_dia_bar_18_A>();
  world.add_kind<obj_dia_bar_18_B>();
  world.add_kind<obj_dia_bar_23_H>();
  world.add_kind<obj_dia_bar_24_I>();
  world.add_kind<obj_descripcion_bar>();
  world.add_kind<obj_descripcion_silla_bar>();
  world.add_kind<obj_silla_bar_no>();
  world.add_kind<obj_descripcion_camarero>();
  world.add_kind<obj_descripcion_borracho>();
  world.add_kind<obj_entrar_bar>();
  world.add_kind<obj_salir_bar>();

  if (!world.assets().find_sprite(spr_zona_puerta_bar))
    world.assets().add_sprite(rt::Sprite::rectangle(spr_zona_puerta_bar, L::kPuertaW, L::kPuertaH, rt::c_black,
                                                    255, L::kPuertaW / 2, L::kPuertaH));
  for (const char* s : {kFondo, spr_bar_barra, spr_silla_bar, spr_camarero, spr_camarero_navaja, spr_camarero_hablar,
                        spr_camarero_poner_bebida, spr_camarero_guardar_vaso, spr_borracho_quieto,
                        spr_borracho_beber, spr_borracho_hablar})
    game.required_sprites.push_back(s);
  game.required_sounds.push_back(snd_puerta);

  // The two door replies change the room through their door's timer 5.
  rt::World* w = &world;
  Catalogue& cat = game.catalogue;
  auto puerta = [w](const char* door, const char* desde, const char* kind) {
    GameState& st = lira::game(*w).st;
    st.door = door;
    st.door_anterior = desde;
    for (rt::Entity* d : w->all(kind)) d->alarm[5] = 1;
    fx(*w, snd_puerta);
  };
  cat.on_text(Table::replies, "entrar_bar", [puerta] { puerta("bar", "calle_8", "obj_puerta_bar_fuera"); });
  cat.on_text(Table::replies, "salir_bar", [puerta] { puerta("calle_8", "bar", "obj_puerta_bar_dentro"); });
  cat.choose(Table::lines, "bar_1", [](const GameState& st) { return st.dinero > 0; }, "bar_1/con_dinero",
             "bar_1/sin_dinero");
  cat.choose(Table::lines, "bar_15_G", [](const GameState& st) { return st.dinero > 0; }, "bar_15_G/con_dinero",
             "bar_15_G/sin_dinero");
  // Her order grows looser as the money goes.
  cat.choose(Table::lines, "bar_18_A", [](const GameState& st) { return st.dinero > 50; }, "bar_18_A/entonada",
             "bar_18_A/borracha");

  // The door in calle_8, where the street paints the bar's front with its neon name.
  game.room("calle_8").placements.push_back(rt::place<obj_puerta_bar_fuera>(480, 122));

  rt::RoomDef& r = game.room("bar");
  // In from the street, she stands just inside its door (the layout keeps its spot for any
  // other way in).
  r.creation_code = [base = r.creation_code](rt::World& w) {
    if (base) base(w);
    obj_player* p = the_player(w);
    if (!p || lira::game(w).st.door_anterior != "calle_8") return;
    p->x = L::kEntradaX;
    p->y = L::kEntradaY;
    face_right(*p);
    camera_jump_to(*p);
  };
  r.background.sprite = kFondo;
  r.background.draw = nullptr;  // the painted bar replaces the frame's placeholder
  auto caja = [](double left, double top, double right, double bottom) {
    return rt::Placement{"obj_obstaculo_caja", left, top, (right - left) / 16.0, (bottom - top) / 16.0, nullptr};
  };
  // The floor: from the back wall to the front edge, closed on the right past the machine; the
  // counter, the feet of the stools and the drunk stand on it.
  r.placements.push_back(caja(0, 0, L::kWidth, L::kParedAbajo));
  r.placements.push_back(caja(0, 156, L::kWidth, L::kHeight));
  r.placements.push_back(caja(L::kParedDerecha, 0, L::kWidth, L::kHeight));
  // The counter, with the one cell she sits on left free: every spot the room puts her on,
  // her seat included, is a free cell of the grid.
  constexpr int kAsientoX = L::kTabureteX + L::kSentadaDx, kAsientoY = L::kTabureteY + L::kSentadaDy;
  constexpr int kCeldaX = kAsientoX / 4 * 4, kCeldaY = kAsientoY / 4 * 4;
  r.placements.push_back(caja(L::kBarraIzq, L::kParedAbajo, L::kBarraDer, kCeldaY));
  r.placements.push_back(caja(L::kBarraIzq, kCeldaY, kCeldaX, L::kBarraBase));
  r.placements.push_back(caja(kCeldaX + 4, kCeldaY, L::kBarraDer, L::kBarraBase));
  r.placements.push_back(caja(L::kMesaX - 26, L::kParedAbajo, L::kMesaX + 26, L::kMesaY + 2));
  for (int x : L::kTaburetesX) r.placements.push_back(caja(x - 6, L::kBarraBase - 2, x + 6, L::kTabureteY + 2));
  r.placements.push_back(caja(L::kTabureteX - 6, kCeldaY + 4, L::kTabureteX + 6, L::kTabureteY + 2));
  r.placements.push_back(caja(L::kBorrachoX - 8, L::kBarraBase - 2, L::kBorrachoX + 8, L::kBorrachoY + 4));
  r.placements.push_back(caja(L::kMaquinaX - 16, L::kParedAbajo - 4, L::kParedDerecha, L::kMaquinaY + 3));

  r.placements.push_back(rt::place<obj_puerta_bar_dentro>(L::kPuertaX, L::kPuertaY));
  r.placements.push_back(rt::place<obj_camarero>(L::kCamareroX, L::kCamareroY));
  r.placements.push_back(rt::place<obj_barra_bar>(L::kBarraIzq, L::kBarraBase));
  for (int x : L::kTaburetesX) r.placements.push_back(rt::place<obj_silla_bar>(x, L::kTabureteY));
  r.placements.push_back(rt::place<obj_silla_bar_usar>(L::kTabureteX, L::kTabureteY));
  r.placements.push_back(rt::place<obj_borracho>(L::kBorrachoX, L::kBorrachoY));

  install_tragaperras(world, game);
}

}  // namespace lira
