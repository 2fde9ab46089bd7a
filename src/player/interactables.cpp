#include "player/interactables.h"

#include <cmath>
#include <vector>

#include "conversation/dialogo.h"
#include "conversation/remarks.h"
#include "frame/fades.h"
#include "frame/game.h"
#include "player/control_ui.h"
#include "player/player.h"
#include "player/walk_grid.h"

namespace lira {

bool libre(const GameState& st) { return st.conversacion == 0 && st.accion == 1; }

void parar_en_el_sitio(obj_player& p) {
  const rt::Grid& grid = game(p).grid;
  if (p.path_active && grid.blocked_at(p.x, p.y)) {
    // Mid-step between two cells: on to the first free point ahead.
    const std::vector<rt::Point>& pts = p.path.points;
    double along = 0;
    for (std::size_t i = 1; i < pts.size(); ++i) {
      along += rt::point_distance(pts[i - 1].x, pts[i - 1].y, pts[i].x, pts[i].y);
      if (along > p.path_distance && !grid.blocked_at(pts[i].x, pts[i].y)) {
        p.x = pts[i].x;
        p.y = pts[i].y;
        break;
      }
    }
  }
  p.path_end();
  p.moviendose = 0;
  p.encola = "yo";
}

void tomar_pantalla(rt::World& w) {
  obj_player* p = the_player(w);
  if (!p || p->moviendose != 1) return;
  parar_en_el_sitio(*p);
  p->mostrar_quieta();
  p->vel_animacion = 0;
  p->image_speed = 0;
}

bool pantalla_ocupada(rt::World& w) {
  const GameState& st = game(w).st;
  return st.accion != 1 || w.exists<obj_dialogo_base>() || w.exists("obj_dialogo_opciones_base") ||
         w.exists<obj_fundido_negro_salir>() || w.exists<obj_fundido_negro_entrar>() || muerte_en_curso(w);
}

bool libre(rt::World& w) { return libre(game(w).st) && !pantalla_ocupada(w); }

void bloquear(rt::World& w) {
  tomar_pantalla(w);
  GameState& st = game(w).st;
  st.accion = 0;
  st.conversacion = 1;
}

void usar_no(rt::Entity& e) {
  if (gs(e).accion == 2) e.world().create("obj_usar_no", e.x, e.y);
}

namespace {

bool en_su_sitio(const obj_player& p) { return p.x == p.mouse_xx && p.y == p.mouse_yy; }

// How far from the caller's own approach point she may stand and still be served at once.
constexpr double kEnElSitio = 3;

// She opens the caller at once only where an approach walk of hers ended and only if that spot
// is the caller's own approach point: standing beside one thing does not reach another.
bool en_el_sitio_de(const obj_player& p, double punto_x) {
  return en_su_sitio(p) && std::fabs(p.x - punto_x) <= kEnElSitio;
}

void mirar_hacia(obj_player& p, double tx) {
  if (tx < p.x) face_left(p); else face_right(p);
}

// Steps 3.2 to 3.4 of the talk approach: the walk to (mouse_xx, target_y) recording
// `recorded_y` as the target, else to the walk line at the same x, recording the walk line.
void caminar_al_objetivo(obj_player& p, const std::string& key, double target_y, double recorded_y) {
  GameState& st = gs(p);
  rt::World& w = p.world();
  p.encola = key;
  recalcular_grid(w);
  p.mouse_yy = static_cast<int>(std::lround(recorded_y));
  if (buscar_camino(p, p.mouse_xx, target_y, p.velocidad)) {
    p.moviendose = 1;
  } else {
    p.mouse_yy = st.linea;
    if (buscar_camino(p, p.mouse_xx, p.mouse_yy, p.velocidad)) {
      p.moviendose = 1;
    } else {
      p.vel_animacion = 0;
      p.image_speed = 0;
      p.mostrar_quieta();
    }
  }
  if (p.moviendose == 1) {
    if (w.mouse_x() >= p.x) face_right(p); else face_left(p);
    set_pose(p, p.base_andar);
    p.vel_animacion = st.velocidad_animaciones;
  }
}

// At the pointer's height: the recorded target is where the path ends.
void caminar_a_la_altura_del_puntero(obj_player& p, const std::string& key) {
  const double y = std::lround(p.world().mouse_y());
  caminar_al_objetivo(p, key, y, y);
}

// The start of every approach: nothing while the input is taken; a walking caller stops.
// Returns the player, or nullptr when the approach does nothing.
obj_player* empezar(rt::Entity& caller) {
  obj_player* p = the_player(caller.world());
  if (!p || !libre(caller.world())) return nullptr;
  caller.path_end();
  return p;
}

// Opening a remark or a take reply: the entity, the lock, and she turns to the caller.
void abrir_mirando(rt::Entity& caller, obj_player& p, const std::string& kind) {
  crear_con_jefe(caller.world(), kind, caller.x, caller.y, caller.id());
  gs(p).conversacion = 1;
  mirar_hacia(p, caller.x);
}

// Opening at arrival: the entity, the lock, and the two facing each other.
void abrir_frente_a_frente(rt::Entity& caller, obj_player& p, const std::string& kind) {
  GameState& st = gs(p);
  crear_con_jefe(caller.world(), kind, caller.x, caller.y, caller.id());
  st.conversacion = 1;
  auto* inter = dynamic_cast<Interactable*>(&caller);
  if (caller.x < p.x) {
    face_left(p);
    if (inter) inter->direccion = "derecha";
    if (st.vivo == 1) face_right(caller);
  } else {
    face_right(p);
    if (inter) inter->direccion = "izquierda";
    if (st.vivo == 1) face_left(caller);
  }
}

// --- the arrival dispatch as data ---

enum class Anim { parada, estandar };

struct FilaTimer {
  const char* key;
  const char* kind;
};

// Verb "hablar": timer 1 of every entity of the kind on the next frame, encola = "yo".
constexpr FilaTimer kHablarParada[] = {
    {"bebe", "obj_bebe"},
    {"foto_hijo", "obj_foto_hijo"},
    {"abrir_puerta_casa_lira", "obj_puerta_casa_lira"},
    {"bolso", "obj_bolso"},
    {"mendigo", "obj_mendigo"},
    {"Teodor", "obj_teodor"},
    {"Policia_1", "obj_policia_1"},
    {"Maton_1", "obj_grandote"},
    {"vagabundo", "obj_vagabundo"},
    {"ejecutivo", "obj_ejecutivo"},
    {"estudiante", "obj_estudiante"},
    {"santa", "obj_santa"},
    {"gaspar", "obj_gaspar"},
    {"vieja", "obj_vieja"},
    {"predicador", "obj_predicador"},
    // The clown too: without his row a walk released on the way opened nothing.
    {"payaso", "obj_payaso"},
    {"camarero", "obj_camarero"},
    {"borracho", "obj_borracho"},
};
constexpr FilaTimer kHablarAnimada[] = {
    {"recepcionista", "obj_recepcionista"},
    {"segurata", "obj_segurata"},
};

// Verb "hablar", the conversation opened directly, its owner the character's kind.
struct FilaDirecta {
  const char* key;
  const char* conversation;
  const char* owner;
};
constexpr FilaDirecta kHablarDirecta[] = {
    {"tendero", "obj_dialogo_tendero", "obj_tendero"},
    {"mercadonegro", "obj_dialogo_mercadonegro", "obj_mercadonegro"},
    {"cura", "obj_dialogo_cura", "obj_cura"},
};

// Verb "coger": timer 2 (or `timer`) of every entity of the kind, encola = "yo"; the player
// animates at the standard speed unless `parada`. A row with `pose` shows it at `pose_speed`
// and arms the timer for `paced` x vel_alarm frames instead of the next frame.
struct FilaCoger {
  const char* key;
  const char* kind;
  int timer = 2;
  bool parada = false;
  const char* pose = nullptr;
  double pose_speed = 0;
  double paced = 0;
  bool pose_desde_0 = false;
  bool guarda_encola = false;
};
const FilaCoger kCoger[] = {
    {"bebe", "obj_bebe", 2, true},
    {"foto_hijo", "obj_foto_hijo"},
    {"foto_no_tengo_bolso", "obj_foto_hijo"},
    {"llaves_casa", "obj_llaves"},
    {"llaves_no_tengo_bolso", "obj_llaves"},
    {"bolso", "obj_bolso"},
    {"mendigo", "obj_mendigo"},
    {"entrar_casa_lira", "obj_puerta_lira_fuera"},
    {"cerrar_casa_lira", "obj_puerta_lira_fuera", 3},
    {"Teodor", "obj_teodor"},
    {"puerta_comisaria", "obj_puerta_comisaria"},
    {"puerta_comisaria_salir", "obj_puerta_comisaria_dentro"},
    {"asiento", "obj_asiento"},
    {"entrar_hospital", "obj_puerta_hospital"},
    {"salir_hospital", "obj_puerta_hospital_dentro"},
    {"entrar_bar", "obj_puerta_bar_fuera"},
    {"salir_bar", "obj_puerta_bar_dentro"},
    {"tragaperras", "obj_tragaperras"},
    {"silla_bar", "obj_silla_bar_usar"},
    {"entrar_tienda", "obj_puerta_tienda_fuera"},
    {"salir_tienda", "obj_puerta_tienda_dentro"},
    {"entrar_iglesia_1", "obj_puerta_iglesia_1"},
    {"entrar_iglesia_2", "obj_puerta_iglesia_2"},
    {"entrar_iglesia_3", "obj_puerta_iglesia_3"},
    // The passers-by answer "coger" on arrival with the take refusal, as they answer "hablar".
    {"payaso", "obj_payaso"},
    {"gaspar", "obj_gaspar"},
    {"ejecutivo", "obj_ejecutivo"},
    {"estudiante", "obj_estudiante"},
    {"predicador", "obj_predicador"},
    {"santa", "obj_santa"},
    {"vieja", "obj_vieja"},
    // So does everyone else she can walk up to: the bar, the shop, the black market, the
    // church, the police station's officer and big man, the hospital's receptionist and guard,
    // and the vagabond.
    {"camarero", "obj_camarero"},
    {"borracho", "obj_borracho"},
    {"tendero", "obj_tendero"},
    {"mercadonegro", "obj_mercadonegro"},
    {"cura", "obj_cura"},
    {"Policia_1", "obj_policia_1"},
    {"Maton_1", "obj_grandote"},
    {"recepcionista_1", "obj_recepcionista"},
    {"segurata", "obj_segurata"},
    {"vagabundo", "obj_vagabundo"},
    // The fridge pose starts at its first frame, as the door's does: its first frames are the
    // reach for the handle.
    {"nevera", "obj_nevera", 2, false, "spr_abrir_nevera", 0.1, 14, true},
    {"cabina", "obj_cabina", 2, false, "spr_mujer_hablar_cabina", 0.1, 14},
    {"abrir_puerta_casa_lira", "obj_puerta_casa_lira", 0, false, "spr_abrir_puerta", 0.4, 14, true, true},
};

// Matched by kind name along the parents, so every entity whose kind or parent kind carries the
// row's name is armed, whichever registration made it.
bool es_de(const rt::Entity& e, const char* kind) {
  for (const rt::Kind* k = &e.kind(); k; k = k->parent)
    if (k->name == kind) return true;
  return false;
}

void armar_todos(rt::World& w, const char* kind, int timer, int frames) {
  for (rt::Entity* e : w.everything())
    if (e->alive() && e->active() && es_de(*e, kind)) e->alarm[timer] = frames;
}

}  // namespace

rt::Entity* crear_con_jefe(rt::World& w, const std::string& kind, double x, double y, rt::EntityId owner) {
  rt::Entity* e = w.create(kind, x, y);
  if (!e || !e->alive() || owner == 0) return e;
  if (auto* line = dynamic_cast<obj_dialogo_base*>(e)) line->jefe = owner;
  else if (auto* remark = dynamic_cast<obj_comentario_base*>(e)) remark->jefe = owner;
  return e;
}

// --- creation routines ---

void parar_animacion(Interactable& e) {
  e.image_speed = 0;
  e.parada = true;
  e.parada_en = e.sprite_index;
}

void animar(Interactable& e) {
  e.parada = false;
  e.image_speed = e.vel_animacion * gs(e).vel_obj;
}

void create_npc(Interactable& e, const std::string& pose, const std::string& direccion,
                const std::string& nombre) {
  parar_animacion(e);
  // The kind may still choose its picture after this routine: it stops on the one it shows.
  e.parada_en = nullptr;
  arm(e, 0, 120);
  e.base_actual = pose;
  e.direccion = direccion;
  e.nombre = nombre;
  if (direccion == "izquierda") face_left(e);
  e.vel_animacion = gs(e).velocidad_animaciones;
}

void create_item(Interactable& e, const std::string& pose, const std::string& nombre) {
  e.image_speed = 0;
  arm(e, 0, 120);
  e.base_actual = pose;
  e.nombre = nombre;
  e.direccion = "derecha";
  e.vel_animacion = gs(e).velocidad_animaciones;
}

void create_puerta(Interactable& e, const std::string& nombre) {
  e.image_speed = 0;
  e.nombre = nombre;
}

// --- archetype handlers ---

std::string Interactable::nombre_visible() const { return nombre.empty() ? "" : texto_interfaz(world(), nombre); }

bool Interactable::puede_seleccionarse() const {
  const GameState& st = gs(*this);
  if (st.conversacion != 0) return false;
  return !hover().solo_con_accion || st.accion == 1;
}

void Interactable::seleccionar() {
  GameState& st = gs(*this);
  const Hover h = hover();
  st.vivo = h.vivo;
  st.nombre_cabeza = static_cast<int>(id());
  st.seleccionado = 1;
  st.modificador_x = h.modificador_x;
  st.modificador_y = h.modificador_y;
  if (h.cambia_cursor) poner_cursor(world(), cursor_de_verbo(st.actividad));
}

void Interactable::on_mouse_enter() {
  if (puede_seleccionarse()) seleccionar();
}

// Leaving or going away clears the hover only when it is this one's (or nobody's): another
// interactable under the pointer keeps its name and cursor.
void Interactable::soltar_si_mio() {
  const GameState& st = gs(*this);
  if (st.seleccionado == 0 || st.nombre_cabeza == static_cast<int>(id())) soltar_hover(world());
}

void Interactable::on_mouse_leave() { soltar_si_mio(); }

void Interactable::on_destroy() { soltar_si_mio(); }

void Interactable::on_right_released() {
  // Over an open panel the right click closes it (the pointer controller), nothing more.
  if (panel_abierto(world())) return;
  avanzar_verbo(world());
  poner_cursor(world(), cursor_de_verbo(gs(*this).actividad));
}

void Interactable::on_left_down() {
  GameState& st = gs(*this);
  if (!patron.activo() || !libre(st)) return;
  if (st.actividad == "hablar") {
    if (patron.dialogo.empty()) return;
    if (patron.hablar_camina) {
      if (is_a<obj_npc_base>()) st.talk = 1;
      empezar_dialogo(*this, patron.clave_hablar, patron.dialogo);
    } else {
      empezar_descripcion(*this, "obj_player", patron.dialogo);
    }
  } else if (st.actividad == "mirar") {
    if (!patron.descripcion.empty()) empezar_descripcion(*this, "obj_player", patron.descripcion);
  } else if (st.actividad == "coger") {
    if (!patron.coger.empty()) empezar_coger(*this, patron.clave_coger, patron.coger);
  }
}

void Interactable::on_left_released() {
  if (patron.activo() && patron.usar_no) lira::usar_no(*this);
}

void Interactable::on_alarm(int index) {
  GameState& st = gs(*this);
  // An arrival writes only what it opens: with the screen held by someone else, `talk` is
  // theirs.
  if (!libre(world())) return;
  if (index == 1 && !patron.dialogo.empty() && patron.hablar_camina) {
    if (is_a<obj_npc_base>()) st.talk = 1;
    empezar_dialogo(*this, patron.clave_hablar, patron.dialogo);
  } else if (index == 2 && !patron.coger.empty()) {
    empezar_coger(*this, patron.clave_coger, patron.coger);
  }
}

namespace {
struct HoverDeKind {
  const char* kind;
  Hover hover;
};
const HoverDeKind kHoverDeKind[] = {
    {"obj_grandote", {1, -5, 5}},
    {"obj_cartel_bus", {0, 20, 10}},
    {"obj_parada_de_bus", {0, 20, 10}},
    {"obj_cabina", {0, 20, 10}},
    {"obj_asiento", {0, 10, 20}},
    {"obj_nevera", {0, 10, 70}},
    {"obj_puerta_comisaria", {0, 22, 80}},
    {"obj_puerta_comisaria_dentro", {0, 22, 80}},
    {"obj_puerta_hospital", {0, 22, 80}},
    {"obj_puerta_hospital_dentro", {0, 22, 80}},
    {"obj_puerta_lira_fuera", {0, 22, 80}},
    {"obj_puerta_bar_dentro", {0, 22, 80}},
    {"obj_puerta_bar_fuera", {0, 22, 20}},
    {"obj_puerta_tienda_fuera", {0, 22, 20}},
    {"obj_puerta_iglesia_1", {0, 22, 20}},
    {"obj_puerta_iglesia_2", {0, 22, 20}},
    {"obj_puerta_iglesia_3", {0, 22, 20}},
    {"obj_puerta_tienda_dentro", {0, -8, 80}},
};
}  // namespace

namespace {
// The interactable drawn on top under the pointer, or nullptr.
Interactable* bajo_el_puntero(rt::World& w) {
  const double mx = w.mouse_x(), my = w.mouse_y();
  Interactable* arriba = nullptr;
  for (const rt::Kind* k : {&obj_npc_base::kind_info(), &obj_objeto_base::kind_info(), &obj_puerta_base::kind_info()})
    if (auto* e = dynamic_cast<Interactable*>(w.entity_at(mx, my, *k)))
      if (!arriba || e->depth < arriba->depth) arriba = e;
  return arriba;
}
}  // namespace

void refrescar_hover(rt::World& w) {
  GameState& st = game(w).st;
  if (st.seleccionado == 1) {
    const rt::Entity* actual = w.get(static_cast<rt::EntityId>(st.nombre_cabeza));
    if (actual && actual->alive() && actual->active() && actual->contains_point(w.mouse_x(), w.mouse_y()))
      return;
    soltar_hover(w);  // gone, put to sleep or no longer under the pointer
  }
  Interactable* bajo = bajo_el_puntero(w);
  if (bajo && bajo->puede_seleccionarse()) {
    bajo->seleccionar();
  } else if (!bajo && !cursor_es_base(w)) {
    // A verb cursor over nothing would keep her from walking.
    poner_cursor(w, "spr_raton_base");
  }
}

const Hover* hover_de_kind(const std::string& kind_name) {
  for (const HoverDeKind& h : kHoverDeKind)
    if (kind_name == h.kind) return &h.hover;
  return nullptr;
}

Hover obj_npc_base::hover() const {
  const Hover* h = hover_de_kind(kind().name);
  return h ? *h : Hover{1, 0, -5, false, true};
}

Hover obj_objeto_base::hover() const {
  const Hover* h = hover_de_kind(kind().name);
  return h ? *h : Hover{0, 0, -5, false, true};
}

Hover obj_puerta_base::hover() const {
  const Hover* h = hover_de_kind(kind().name);
  return h ? *h : Hover{0, 30, 120, true, true};
}

void obj_npc_base::on_step() {
  const GameState& st = gs(*this);
  depth = 160 - y;
  if (parada) {
    if (!parada_en) parada_en = sprite_index;
    // A conversation sets the poses and speeds of its character; a new picture is meant to play.
    if (st.conversacion != 0 || sprite_index != parada_en) parada = false;
  }
  image_speed = parada ? 0 : vel_animacion * st.vel_obj;
}

void obj_npc_base::on_alarm(int index) {
  if (index != 0) {
    Interactable::on_alarm(index);
    return;
  }
  if (!reposo.accion.empty()) set_pose(*this, reposo.accion, 0);
  animar(*this);
}

void obj_npc_base::on_animation_end() {
  if (reposo.fin.empty() || !pose_is(*this, reposo.fin.c_str())) return;
  set_pose(*this, reposo.quieta.empty() ? reposo.fin : reposo.quieta, 0);
  parar_animacion(*this);
  arm(*this, 0, reposo.pausa);
}

void obj_objeto_base::on_step() { depth = 160 - y; }

void obj_puerta_base::on_alarm(int index) {
  if (index == 0 || index == 5) world().create("obj_fundido_negro_salir", x, y);
  else Interactable::on_alarm(index);
}

// --- approach routines ---

void empezar_dialogo(rt::Entity& caller, const std::string& key, const std::string& kind) {
  obj_player* p = empezar(caller);
  if (!p) return;
  const int lado = pose_is(caller, "spr_vagabundo_quieto") ? 45 : 30;
  const double punto_x = std::lround(caller.x > p->x ? caller.x - lado : caller.x + lado);
  if (en_el_sitio_de(*p, punto_x) && rt::point_distance(caller.x, caller.y, p->x, p->y) < 80) {
    abrir_frente_a_frente(caller, *p, kind);
    return;
  }
  p->mouse_xx = static_cast<int>(punto_x);
  caminar_a_la_altura_del_puntero(*p, key);
}

void empezar_descripcion(rt::Entity& caller, const std::string& /*key*/, const std::string& kind) {
  if (obj_player* p = empezar(caller)) abrir_mirando(caller, *p, kind);
}

void empezar_coger(rt::Entity& caller, const std::string& key, const std::string& kind) {
  obj_player* p = empezar(caller);
  if (!p) return;
  double tx = caller.x > p->x ? caller.x - 20 : caller.x + 20;
  if (key == "bolso") tx = caller.x - 40;
  else if (key == "llaves_casa" || key == "llaves_no_tengo_bolso") tx = caller.x - 60;
  else if (key == "puerta_comisaria_salir") tx = caller.x + 60;
  else if (key == "asiento") tx = caller.x + 10;
  else if (key == "cabina") tx = caller.x + kCabinaLado;
  tx = std::lround(tx);
  if (en_el_sitio_de(*p, tx)) {
    abrir_mirando(caller, *p, kind);
    return;
  }
  p->mouse_xx = static_cast<int>(tx);
  caminar_a_la_altura_del_puntero(*p, key);
}

void empezar_abrir_nevera(rt::Entity& caller, const std::string& key, const std::string& kind) {
  obj_player* p = empezar(caller);
  if (!p) return;
  if (en_el_sitio_de(*p, 131)) {
    abrir_frente_a_frente(caller, *p, kind);
    return;
  }
  // The walk goes to (131, 118) but records the pointer's y as the target: the at-target test
  // then normally fails and the fridge's own take timer completes the approach.
  p->mouse_xx = 131;
  caminar_al_objetivo(*p, key, 118, caller.world().mouse_y());
}

// --- arrival ---

void accion_player(obj_player& p) {
  rt::World& w = p.world();
  GameState& st = gs(p);
  const double estandar = st.velocidad_animaciones;
  p.moviendose = 0;
  p.mostrar_quieta();
  p.vel_animacion = 0;
  p.image_speed = 0;

  const std::string& verbo = st.actividad;
  if (verbo == "hablar") {
    for (const FilaTimer& f : kHablarParada)
      if (p.encola == f.key) {
        armar_todos(w, f.kind, 1, 1);
        p.encola = "yo";
        break;
      }
    for (const FilaTimer& f : kHablarAnimada)
      if (p.encola == f.key) {
        armar_todos(w, f.kind, 1, 1);
        p.encola = "yo";
        p.vel_animacion = estandar;
        break;
      }
    for (const FilaDirecta& f : kHablarDirecta)
      if (p.encola == f.key) {
        rt::Entity* e = w.create(f.conversation, p.x, p.y);
        if (auto* line = dynamic_cast<obj_dialogo_base*>(e)) line->jefe = Jefe::of_kind(f.owner);
        p.vel_animacion = estandar;
        break;
      }
  } else if (verbo == "mirar") {
    p.vel_animacion = 0.1;
  } else if (verbo == "coger") {
    for (const FilaCoger& f : kCoger)
      if (p.encola == f.key) {
        const int frames = f.paced > 0 ? paced_frames(st, f.paced) : 1;
        armar_todos(w, f.kind, f.timer, frames);
        if (!f.guarda_encola) p.encola = "yo";
        p.vel_animacion = f.parada ? 0 : estandar;
        if (f.pose) {
          set_pose(p, f.pose, f.pose_desde_0 ? 0 : -1);
          p.vel_animacion = f.pose_speed;
        }
        break;
      }
  }
  p.image_speed = p.vel_animacion * st.vel_obj;

  if (p.encola == "caerse") {
    st.talk = 14;
    w.create("obj_dialogo_nevera", p.x, p.y);
  }
}

}  // namespace lira
