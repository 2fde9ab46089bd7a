#include "world/home/casa_lira.h"

#include <cmath>

#include "frame/camera.h"
#include "frame/fades.h"
#include "frame/game.h"
#include "frame/sound.h"
#include "inventory/inventario.h"
#include "player/player.h"
#include "player/walk_grid.h"
#include "world/home/art/home_art.h"
#include "world/home/home.h"

namespace lira {

static_assert(casa::kParedAbajo == assets::home_layout::kCasaWallBottom, "the walk grid follows the painted wall");

namespace {

constexpr const char* snd_bebe = "snd_bebe";
constexpr const char* snd_nevera_fin = "snd_nevera_fin";
constexpr const char* snd_puerta_casa = "snd_puerta_casa";
constexpr const char* spr_nevera = "spr_nevera";

// Stages are written from the same literals they are compared with.
bool etapa(double trama, double value) { return std::fabs(trama - value) < 1e-6; }

void activar(rt::World& w, const char* kind) {
  if (const rt::Kind* k = w.kinds().find(kind)) w.activate_all(*k);
}

void quitar_todos(rt::World& w, const char* kind) {
  for (rt::Entity* e : w.all(kind)) w.destroy(*e);
}

// Things that appear only after the kitchen talk, or that were left behind on an earlier visit.
void activa_si_quedo(rt::Entity& cosa, int cogida) {
  const GameState& st = gs(cosa);
  if (st.trama >= 2 && cogida == 1) cosa.world().destroy(cosa);
  else if (st.trama < 2) cosa.world().deactivate(cosa);
}

}  // namespace

// --- the baby --------------------------------------------------------------------------------

void obj_bebe::on_create() {
  set_pose(*this, "spr_bebe", 0);
  create_npc(*this, "spr_bebe", "izquierda", "nombre_bebe");
  // Still until his timer 0; a pause on his first frame between two movements.
  reposo = {.fin = "spr_bebe"};
  patron = {.clave_hablar = "bebe", .dialogo = "obj_dialogo_bebe", .descripcion = "obj_descripcion_bebe",
            .clave_coger = "bebe", .coger = "obj_coger_bebe", .usar_no = false};
  // Gone once the fridge scene is over (or the second trigger crossed).
  if (gs(*this).trama >= 0.6) world().destroy(*this);
}

void obj_bebe::on_left_down() {
  const GameState& st = gs(*this);
  if (libre(st) && st.actividad == "hablar") sonando_fx(*this, snd_bebe);
  obj_npc_base::on_left_down();
}

void obj_bebe::on_alarm(int index) {
  if (index == 1) sonando_fx(*this, snd_bebe);
  obj_npc_base::on_alarm(index);
}

// --- the fridge ------------------------------------------------------------------------------

void obj_nevera::on_create() {
  set_pose(*this, spr_nevera, 0);
  create_item(*this, spr_nevera, "nombre_nevera");
  patron = {.dialogo = "obj_dialogo_no", .hablar_camina = false, .descripcion = "obj_descripcion_nevera"};
}

void obj_nevera::on_left_down() {
  const GameState& st = gs(*this);
  if (!libre(st)) return;
  if (st.actividad == "coger") {
    // Always the walk to the spot, even when she still stands where her last approach ended:
    // the scene itself starts from the fridge's timer 2 on arrival.
    if (obj_player* p = the_player(world())) p->mouse_yy = -1;
    empezar_abrir_nevera(*this, "nevera", "obj_dialogo_nevera");
    return;
  }
  obj_objeto_base::on_left_down();
}

void obj_nevera::on_alarm(int index) {
  if (index != 2) {
    obj_objeto_base::on_alarm(index);
    return;
  }
  GameState& st = gs(*this);
  obj_player* p = the_player(world());
  if (!p || !libre(world())) return;
  // The kitchen talk plays once, and only before the bag: after it the story has moved on.
  if (st.nevera == 0 && st.bolso == 0) {
    p->path_end();
    p->moviendose = 0;
    p->x = casa::kNeveraSpotX;
    p->y = casa::kNeveraSpotY;
    p->mouse_xx = static_cast<int>(casa::kNeveraSpotX);
    p->mouse_yy = static_cast<int>(casa::kNeveraSpotY);
    st.talk = 1;
    st.trama = 0.5;
    // She stands on the fridge's own spot now: the fridge's approach opens the talk at once.
    empezar_abrir_nevera(*this, "nevera", "obj_dialogo_nevera");
  } else {
    empezar_descripcion(*this, "obj_player", "obj_coger_nevera_no");
  }
}

void obj_nevera::on_step() {
  obj_objeto_base::on_step();
  // Its door opens with her hand (the fridge-opening pose past its first frames) and stays open
  // while the talk lasts.
  const obj_player* p = the_player(world());
  const bool abierta = p && pose_is(*p, "spr_abrir_nevera") && p->image_index >= 3 &&
                       std::fabs(p->x - casa::kNeveraSpotX) < 30;
  image_index = abierta && image_number() > 1 ? 1 : 0;
}

// --- the bag, the keys, the photo ------------------------------------------------------------

void obj_bolso::on_create() {
  set_pose(*this, "spr_bolso", 0);
  create_item(*this, "spr_bolso", "nombre_bolso");
  patron = {.clave_hablar = "bolso", .dialogo = "obj_dialogo_no", .descripcion = "obj_descripcion_bolso",
            .clave_coger = "bolso", .coger = "obj_coger_bolso", .usar_no = false};
  if (gs(*this).bolso == 1) world().destroy(*this);
  else world().deactivate(*this);
}

// The take reply of the keys and the photo: their own with the bag, the no-bag one without.
void CosaDelBolso::segun_bolso() {
  const Claves c = claves();
  const bool bolso = gs(*this).bolso == 1;
  patron.clave_coger = bolso ? c.clave : c.clave_sin_bolso;
  patron.coger = bolso ? c.respuesta : "obj_coger_no_tengo_bolso";
}

void CosaDelBolso::on_left_down() {
  segun_bolso();
  obj_objeto_base::on_left_down();
}

void CosaDelBolso::on_alarm(int index) {
  segun_bolso();
  obj_objeto_base::on_alarm(index);
}

void obj_llaves::on_create() {
  set_pose(*this, "spr_llaves_casa", 0);
  create_item(*this, "spr_llaves_casa", "nombre_llaves");
  patron = {.clave_hablar = "llaves_casa", .dialogo = "obj_dialogo_no", .descripcion = "obj_descripcion_llaves"};
  segun_bolso();
  activa_si_quedo(*this, gs(*this).llaves);
}

void obj_foto_hijo::on_create() {
  set_pose(*this, "spr_foto_hijo_marco", 0);
  create_item(*this, "spr_foto_hijo_marco", "nombre_foto_hijo");
  patron = {.clave_hablar = "foto_hijo", .dialogo = "obj_dialogo_foto_hijo",
            .descripcion = "obj_descripcion_foto_hijo"};
  segun_bolso();
  activa_si_quedo(*this, gs(*this).foto_hijo);
}

void obj_coger_bolso::al_cerrar() { gs(*this).accion = 1; }

// --- the front door --------------------------------------------------------------------------

void obj_puerta_casa_lira::on_create() {
  sprite_index = world().assets().find_sprite(casa::kSprPuerta);
  create_puerta(*this, "nombre_puerta_calle");
  patron = {.dialogo = "obj_dialogo_no", .hablar_camina = false,
            .descripcion = "obj_descripcion_puerta_casa_lira"};
  // Before the street it is the first trigger that opens the way out.
  if (gs(*this).trama < 2) world().deactivate(*this);
}

void obj_puerta_casa_lira::on_left_down() {
  GameState& st = gs(*this);
  if (!libre(st)) return;
  if (st.actividad != "coger") {
    obj_puerta_base::on_left_down();
    return;
  }
  if (st.trama < 1.5 || st.bolso != 1) {
    empezar_descripcion(*this, "obj_player", "obj_no_2_puerta_casa_lira");
    return;
  }
  obj_player* p = the_player(world());
  if (!p) return;
  rt::World& w = world();
  recalcular_grid(w);
  p->mouse_xx = static_cast<int>(casa::kPuertaSpotX) - 1;
  p->mouse_yy = static_cast<int>(casa::kPuertaSpotY);
  if (buscar_camino(*p, casa::kPuertaSpotX, casa::kPuertaSpotY, p->velocidad)) {
    p->encola = "abrir_puerta_casa_lira";
    p->moviendose = 1;
    if (w.mouse_x() >= p->x) face_right(*p); else face_left(*p);
    set_pose(*p, p->base_andar);
    p->vel_animacion = st.velocidad_animaciones;
  } else {
    p->vel_animacion = 0;
    p->image_speed = 0;
    p->mostrar_quieta();
  }
}

void obj_puerta_casa_lira::on_alarm(int index) {
  if (index != 0) {
    obj_puerta_base::on_alarm(index);
    return;
  }
  GameState& st = gs(*this);
  st.puerta_lira = 0;  // she leaves the house unlocked
  cambiar_sala(world(), "calle_lira", "puerta_lira");
  // Heard while the screen darkens: the street's music, started with the next room, stops
  // every other sound, so a door heard only at the room's end would never be heard.
  fx(*this, snd_puerta_casa);
}

void obj_puerta_casa_lira::on_room_end() { sonando_fx(*this, snd_puerta_casa); }

// --- the trigger zones -----------------------------------------------------------------------

namespace {
void zona(rt::Entity& e) {
  e.sprite_index = e.world().assets().find_sprite(spr_obstaculo);
  e.image_speed = 0;
  e.react_to<obj_player>();
}
}  // namespace

void obj_cambio_trama_1::on_create() { zona(*this); }

void obj_cambio_trama_1::on_overlap(rt::Entity& other) {
  GameState& st = gs(*this);
  if (!etapa(st.trama, 0)) return;
  st.trama = 0.3;
  auto& p = static_cast<obj_player&>(other);
  p.poses_normales();
  set_pose(p, "spr_mujer_andar_normal");
  sonando_fx(*this, snd_bebe);
  activar(world(), "obj_puerta_casa_lira");
}

void obj_cambio_trama_2::on_create() { zona(*this); }

void obj_cambio_trama_2::on_overlap(rt::Entity& /*other*/) {
  GameState& st = gs(*this);
  if (!etapa(st.trama, 0.3)) return;
  st.trama = 0.6;
  quitar_todos(world(), "obj_bebe");
  for (const char* k : {"obj_llaves", "obj_bolso", "obj_foto_hijo"}) activar(world(), k);
}

// --- the baby's line -------------------------------------------------------------------------

const ConversacionDef& obj_dialogo_bebe::def() const {
  static const ConversacionDef d = [] {
    ConversacionDef c;
    c.personaje = "obj_bebe";
    c.lineas = {{1, "bebe", "Lira"}};
    c.hablantes = {{"Lira", PosePlayer::hablar, "spr_bebe", 1}};
    c.cierres = {{1, Cierre::fin, 0, {}, nullptr, ""}};
    return c;
  }();
  return d;
}

// --- the kitchen talk ------------------------------------------------------------------------

namespace {

obj_player* jugadora(obj_conversacion_base& line) { return the_player(line.world()); }

// Line 13 closes: she takes the milk and walks into the room calling him. The input stays locked.
void nevera_13(obj_conversacion_base& line, rt::Entity*) {
  rt::World& w = line.world();
  GameState& st = gs(line);
  st.talk = 14;
  stop_todos(w);
  w.destroy(line);
  if (const rt::Kind* k = w.kinds().find("obj_nevera")) w.deactivate_all(*k);
  st.trama = 0.6;
  if (obj_player* p = jugadora(line)) {
    p->vel_animacion = 0.1;
    // Two frames, not one: her own step must first swap in the milk poses (it then arms the
    // timer for the next frame itself); a timer that fired first would start the walk in the
    // pose she had before.
    p->alarm[0] = 2;
  }
  fx(w, snd_nevera_fin);
}

// Line 14 closes: she falls, the camera leaves her, the last cry comes.
void nevera_14(obj_conversacion_base& line, rt::Entity*) {
  rt::World& w = line.world();
  GameState& st = gs(line);
  st.nevera = 1;
  st.talk = 15;
  w.create(line.kind(), line.x, line.y);
  if (obj_player* p = jugadora(line)) {
    set_pose(*p, "spr_mujer_leche_desplomandose");
    arm(*p, 1, 60);
  }
  // The camera leaves her for the bag that has appeared on its chair, so she lies at the edge
  // of the picture with her things beside her; the blackout brings it back. (The front door,
  // when the bag is not there.)
  rt::Entity* mira = w.first(obj_bolso::kind_info());
  if (!mira) mira = w.first(obj_puerta_casa_lira::kind_info());
  for (obj_camara* c : w.all<obj_camara>()) c->activo = mira ? mira->id() : 0;
  st.trama = 0.7;
  w.destroy(line);
}

// Line 15 closes: black, then she gets up alone.
void nevera_15(obj_conversacion_base& line, rt::Entity*) {
  rt::World& w = line.world();
  gs(line).trama = 0.8;
  w.destroy(line);
  w.create<obj_fundido_negro_salir_simple>(0, 0);
  bso(w, bso_casa);
}

}  // namespace

const ConversacionDef& obj_dialogo_nevera::def() const {
  static const ConversacionDef d = [] {
    ConversacionDef c;
    c.personaje = "obj_nevera";
    // The son is never seen and she keeps the fridge pose: no speaker table.
    c.lineas = {
        {1, "nevera_001", "chico"}, {2, "nevera_002", "Lira"},  {3, "nevera_003", "chico"},
        {4, "nevera_004", "Lira"},  {5, "nevera_005", "Lira"},  {6, "nevera_006", "Lira"},
        {7, "nevera_007", "chico"}, {8, "nevera_008", "Lira"},  {9, "nevera_009", "Lira"},
        {10, "nevera_010", "Lira"}, {11, "nevera_011", "chico"}, {12, "nevera_012", "Lira"},
        {13, "nevera_013", "Lira"}, {14, "nevera_014", "Lira"}, {15, "nevera_015", "Lira"},
    };
    c.cierres = {
        siguiente(1, 2),
        siguiente(2, 3),
        menu(3, {"obj_dialogo_nevera_opcion_1_1", "obj_dialogo_nevera_opcion_1_2", "obj_dialogo_nevera_opcion_1_3"}),
        siguiente(4, 7),
        siguiente(5, 7),
        siguiente(6, 7),
        menu(7, {"obj_dialogo_nevera_opcion_2_1", "obj_dialogo_nevera_opcion_2_2", "obj_dialogo_nevera_opcion_2_3"}),
        siguiente(8, 11),
        siguiente(9, 11),
        siguiente(10, 11),
        siguiente(11, 12),
        siguiente(12, 13),
        propio(13, nevera_13),
        propio(14, nevera_14),
        propio(15, nevera_15),
    };
    return c;
  }();
  return d;
}

void obj_dialogo_nevera::pulsar() {
  const GameState& st = gs(*this);
  if (st.nevera != 0) return;
  if (unavez == 2) {
    unavez = 3;
  } else if (st.trama < 0.7 && unavez == 1 && cant_2 != 0) {
    cant_2 = 0;
    unavez = 2;
  }
}

void obj_dialogo_nevera::on_alarm(int index) {
  if (index == 1) {
    unavez = 3;
    return;
  }
  obj_conversacion_base::on_alarm(index);
}

void obj_dialogo_nevera::extras() {
  if (gs(*this).talk != 15) return;
  arm(*this, 1, 300);
  if (obj_player* p = the_player(world())) p->vel_animacion = 0.15;
}

namespace {
OpcionDef opcion_nevera(const char* clave, int slot, int talk) {
  return opcion(clave, slot, talk, "obj_dialogo_nevera", "obj_nevera");
}
}  // namespace

// Menu 1: three answers to his question; menu 2: three ways to draw him out.
LIRA_OPCION(obj_dialogo_nevera_opcion_1_1, opcion_nevera("nevera_1_1", 1, 4))
LIRA_OPCION(obj_dialogo_nevera_opcion_1_2, opcion_nevera("nevera_1_2", 2, 5))
LIRA_OPCION(obj_dialogo_nevera_opcion_1_3, opcion_nevera("nevera_1_3", 3, 6))
LIRA_OPCION(obj_dialogo_nevera_opcion_2_1, opcion_nevera("nevera_2_1", 1, 10))
LIRA_OPCION(obj_dialogo_nevera_opcion_2_2, opcion_nevera("nevera_2_2", 2, 9))
LIRA_OPCION(obj_dialogo_nevera_opcion_2_3, opcion_nevera("nevera_2_3", 3, 8))

// --- the room and its install ----------------------------------------------------------------

namespace {

// Side effects of the home's texts, run when their text is set.
void efectos(rt::World& world, Game& game) {
  Catalogue& cat = game.catalogue;
  rt::World* w = &world;
  GameState* st = &game.st;
  cat.on_text(Table::lines, "nevera_001", [w] {
    if (obj_player* p = the_player(*w)) {
      set_pose(*p, "spr_abrir_nevera");
      face_right(*p);
    }
  });
  cat.on_text(Table::lines, "nevera_014", [w] {
    if (obj_player* p = the_player(*w)) {
      set_pose(*p, "spr_mujer_leche_desplomandose", 0);
      p->vel_animacion = 0.1;
    }
  });
  cat.on_text(Table::replies, "bolso_coger", [w, st] {
    st->bolso = 1;
    if (obj_player* p = the_player(*w)) {
      set_pose(*p, "spr_mujer_hablar_bolso");
      w->create("obj_inventario", p->x, p->y);
      p->poses_bolso();
    }
    st->trama = 1.5;
    quitar_todos(*w, "obj_bolso");
  });
  cat.on_text(Table::replies, "foto_hijo_coger", [w, st] {
    bolsillo_agregar(*st, "item_foto_hijo");
    st->foto_hijo = 1;
    quitar_todos(*w, "obj_foto_hijo");
  });
  cat.on_text(Table::replies, "llaves_casa", [w, st] {
    bolsillo_agregar(*st, "item_llaves_casa");
    st->llaves = 1;
    quitar_todos(*w, "obj_llaves");
  });
}

// The fridge stays in the picture while it takes no clicks (after the kitchen talk).
void dibujar_nevera_dormida(rt::World& w, rt::Draw& d) {
  if (w.exists(obj_nevera::kind_info())) return;
  const auto dormidas = w.inactive(obj_nevera::kind_info());
  if (dormidas.empty()) return;
  const rt::Entity& n = *dormidas.front();
  if (n.sprite_index) d.sprite(*n.sprite_index, 0, n.x, n.y, n.image_xscale, n.image_yscale, 0, rt::c_white, 1);
}

rt::Placement caja(double left, double top, double width, double height, const char* kind) {
  return rt::Placement{kind, left, top, width / 16.0, height / 16.0, nullptr};
}

}  // namespace

void install_casa_lira(rt::World& world, Game& game) {
  world.add_kind<obj_bebe>();
  world.add_kind<obj_nevera>();
  world.add_kind<obj_bolso>();
  world.add_kind<obj_llaves>();
  world.add_kind<obj_foto_hijo>();
  world.add_kind<obj_puerta_casa_lira>();
  world.add_kind<obj_cambio_trama_1>();
  world.add_kind<obj_cambio_trama_2>();
  world.add_kind<obj_dialogo_bebe>();
  world.add_kind<obj_dialogo_nevera>();
  world.add_kind<obj_dialogo_nevera_opcion_1_1>();
  world.add_kind<obj_dialogo_nevera_opcion_1_2>();
  world.add_kind<obj_dialogo_nevera_opcion_1_3>();
  world.add_kind<obj_dialogo_nevera_opcion_2_1>();
  world.add_kind<obj_dialogo_nevera_opcion_2_2>();
  world.add_kind<obj_dialogo_nevera_opcion_2_3>();
  world.add_kind<obj_descripcion_bebe>();
  world.add_kind<obj_coger_bebe>();
  world.add_kind<obj_descripcion_nevera>();
  world.add_kind<obj_coger_nevera_no>();
  world.add_kind<obj_descripcion_bolso>();
  world.add_kind<obj_coger_bolso>();
  world.add_kind<obj_descripcion_foto_hijo>();
  world.add_kind<obj_dialogo_foto_hijo>();
  world.add_kind<obj_coger_foto_hijo>();
  world.add_kind<obj_descripcion_llaves>();
  world.add_kind<obj_coger_llaves>();
  world.add_kind<obj_descripcion_puerta_casa_lira>();
  world.add_kind<obj_no_2_puerta_casa_lira>();

  // The front door is an invisible hotspot over the painted door: a box made here.
  if (!world.assets().find_sprite(casa::kSprPuerta))
    world.assets().add_sprite(rt::Sprite::rectangle(casa::kSprPuerta, assets::home_layout::kPuertaCasaW,
                                                    assets::home_layout::kPuertaCasaH, rt::c_black, 255,
                                                    assets::home_layout::kPuertaCasaW / 2,
                                                    assets::home_layout::kPuertaCasaH));

  for (const char* s : {"casa_lira", "spr_bebe", spr_nevera, "spr_bolso", "spr_llaves_casa", "spr_foto_hijo_marco"})
    game.required_sprites.push_back(s);
  for (const char* s : {snd_bebe, snd_nevera_fin, snd_puerta_casa, bso_casa}) game.required_sounds.push_back(s);

  efectos(world, game);

  rt::RoomDef& r = game.room("casa_lira");
  r.background.sprite = "casa_lira";
  r.background.draw = dibujar_nevera_dormida;
  // After the frame's fade-in, player and wall box: the back wall down to where the floor
  // starts, the things in the order they are drawn on equal depth, the door, the triggers.
  r.placements.push_back(caja(0, 0, r.width, casa::kParedAbajo, "obj_obstaculo_caja"));
  // The foot of the fridge stands on the floor, just behind the spot where she opens it.
  r.placements.push_back(caja(120, casa::kParedAbajo, 48, 6, "obj_obstaculo_caja"));
  // Where the painting puts the cot, the fridge's corner, the chair, the hook, the table and
  // the door.
  namespace art = assets::home_layout;
  r.placements.push_back(rt::place<obj_bebe>(art::kBebeX, art::kBebeY));
  r.placements.push_back(rt::place<obj_nevera>(art::kNeveraX, art::kNeveraY));
  r.placements.push_back(rt::place<obj_bolso>(art::kBolsoX, art::kBolsoY));
  r.placements.push_back(rt::place<obj_llaves>(art::kLlavesX, art::kLlavesY));
  r.placements.push_back(rt::place<obj_foto_hijo>(art::kFotoX, art::kFotoY));
  r.placements.push_back(rt::place<obj_puerta_casa_lira>(art::kPuertaCasaX, art::kPuertaCasaY));
  const double suelo = casa::kParedAbajo, alto = r.height - casa::kParedAbajo;
  r.placements.push_back(caja(casa::kTrigger1IzqX, suelo, casa::kTrigger1Ancho, alto, "obj_cambio_trama_1"));
  r.placements.push_back(caja(casa::kTrigger1DerX, suelo, casa::kTrigger1Ancho, alto, "obj_cambio_trama_1"));
  r.placements.push_back(caja(casa::kTrigger2X, suelo, casa::kTrigger2Ancho, alto, "obj_cambio_trama_2"));
}

}  // namespace lira
