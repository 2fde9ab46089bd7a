/*
 * Plays the hospital lobby as a chain of talks, walks and timers, each link starting the next. A
 * closing line of the receptionist's talk hides Lira and creates a figure that walks for her; the
 * figure's arrival brings on the doctor or opens the guard's talk, and the talks that follow end
 * in a change of room. The shared number `talk` picks the line a conversation opens on, so it is
 * written before the conversation is created. `linea` holds the line for her approach and goes
 * back to kLineaHospital after use. install_recepcion registers the kinds and furnishes the room.
 */
#include "world/hospital/recepcion.h"

#include <cmath>

#include "frame/camera.h"
#include "frame/fades.h"
#include "frame/game.h"
#include "player/player.h"
#include "player/walk_grid.h"
#include "runtime/room.h"
#include "runtime/world.h"
#include "world/hospital/art/hospital_art.h"
#include "world/hospital/calle_hospital.h"
#include "world/hospital/hospital.h"

namespace lira {

namespace {

namespace L = assets::hospital_layout;

constexpr const char* spr_mujer_andar_bolso = "spr_mujer_andar_bolso";
constexpr const char* spr_mujer_sentada = "spr_mujer_sentada";
constexpr const char* spr_mujer_quieta_bolso = "spr_mujer_quieta_bolso";
constexpr const char* spr_mujer_hablar_bolso = "spr_mujer_hablar_bolso";

void mirar_a(rt::Entity& e, bool izquierda) {
  if (izquierda) face_left(e); else face_right(e);
}

// The camera is given the entity's id, not a pointer to it.
void camara_a(rt::World& w, const rt::Entity& e) {
  for (obj_camara* c : w.all<obj_camara>()) c->activo = e.id();
}

// Lira stays where she is, unseen, while a figure walks for her; the input stays locked until
// the room changes.
void esconder_a_lira(rt::World& w, const char* figura) {
  // The lock comes before the check for her, so it holds even when there is no player to hide.
  bloquear(w);
  obj_player* p = the_player(w);
  if (!p) return;
  // Her own walk is ended first, so she stays on the spot where the figure is created. She is made
  // transparent, not destroyed: the_player still finds her.
  p->path_end();
  p->moviendose = 0;
  p->mostrar_quieta();
  p->vel_animacion = 0;
  p->image_speed = 0;
  p->image_alpha = 0;
  rt::Entity* f = w.create(figura, p->x, p->y);
  // Only a left facing is handed over; otherwise the figure keeps the facing it chose for itself.
  if (f && facing_left(*p)) face_left(*f);
}

Interactable* recepcionista(rt::World& w) {
  // The search is by kind, so the downcast to a base of obj_recepcionista holds. A null result
  // stays null through the cast, and the caller has to check for it.
  return static_cast<Interactable*>(w.first(obj_recepcionista::kind_info()));
}
obj_segurata* segurata(rt::World& w) { return w.first<obj_segurata>(); }

// The verbs of the lobby's people. "hablar" searches her approach on `linea`: for good when
// `sigue`, else only while the path is searched (then the room's line again).
struct Verbos {
  const char* descripcion;
  const char* clave_hablar;
  const char* dialogo;
  int linea;
  // True leaves `linea` in force after the click; something later must then put the room's line
  // back, as obj_dialogo_recepcionista::extras does.
  bool sigue;
  const char* clave_coger;
};
// One click, answered by the activity in force: look, talk or take. Under any other activity, or
// while the game is not free, nothing happens here.
void verbos(rt::Entity& e, const Verbos& v) {
  GameState& st = gs(e);
  if (!libre(st)) return;
  if (st.actividad == "mirar") {
    empezar_descripcion(e, "obj_player", v.descripcion);
  } else if (st.actividad == "hablar") {
    // 1 is the opening line in the tables of the receptionist and the guard. Both values have to
    // be set before empezar_dialogo, which searches her approach.
    st.talk = 1;
    st.linea = v.linea;
    empezar_dialogo(e, v.clave_hablar, v.dialogo);
    if (!v.sigue) st.linea = kLineaHospital;
  } else if (st.actividad == "coger") {
    empezar_coger(e, v.clave_coger, "obj_coger_no_A");
  }
}

// Timer 2, armed by her arrival under "coger": the take refusal, now that she stands beside him.
void coger_al_llegar(rt::Entity& e, const char* clave) {
  // The game may have been locked since the timer was armed, so this is asked again on arrival.
  if (libre(e.world())) empezar_coger(e, clave, "obj_coger_no_A");
}

// Timer 1, armed by her arrival: the talk again, now that she stands beside him.
void hablar_al_llegar(rt::Entity& e, const char* clave, const char* dialogo, int linea, bool sigue) {
  GameState& st = gs(e);
  if (!libre(e.world())) return;  // `talk` is written only for the talk it opens
  st.talk = 1;
  // The line is set afresh because verbos may already have put the room's line back. For the guard
  // it is kLineaSegurata at the click, kLineaHospital while she walks, kLineaSegurata here and
  // kLineaHospital after the call.
  st.linea = linea;
  empezar_dialogo(e, clave, dialogo);
  if (!sigue) st.linea = kLineaHospital;
}

}  // namespace

rt::Path camino_policia() {
  rt::Path p;
  // The first point is the post where install_recepcion places him, so the walk begins where he
  // stands. The second is counted from the post and moves with it; the last is a fixed spot of its
  // own.
  p.add(L::kSegurataX, L::kSegurataY);
  p.add(L::kSegurataX + 30, L::kSegurataY + 6);
  p.add(L::kSegurataStopX, L::kSegurataStopY);
  return p;
}

rt::Path camino_doctor() {
  rt::Path p;
  // The same point at which obj_clon_lira_hospital creates him.
  p.add(L::kDoctorEntraX, L::kDoctorEntraY);
  p.add(380, 147);  // out of the corridor, in front of the counter
  p.add(240, 144);
  // The last leg runs 18 to the left and 6 up, so he comes in already heading the way on_path_end
  // turns him.
  p.add(L::kDoctorEsperaX + 18, L::kDoctorEsperaY + 6);
  p.add(L::kDoctorEsperaX, L::kDoctorEsperaY);
  return p;
}

// --- the exit door --------------------------------------------------------------------------

void obj_puerta_hospital_dentro::on_create() {
  create_puerta(*this, "nombre_salir_hospital");
  set_pose(*this, spr_zona_puerta_hospital, 0);
  // The zone's picture is stretched to the size of the exit. The cast keeps the fraction: an exit
  // 30 wide over a picture 20 wide would give 1.5, not 1.
  image_xscale = double(L::kSalidaW) / kPuertaHospitalW;
  image_yscale = double(L::kSalidaH) / kPuertaHospitalH;
  // Leaving is the door's "coger": the key "salir_hospital" is also the one whose effect
  // install_recepcion registers, and that effect sets off the change of room. The two strings must
  // stay equal.
  patron = {.clave_hablar = "obj_player", .dialogo = "obj_dialogo_no",
            .descripcion = "obj_descripcion_puerta_hospital", .clave_coger = "salir_hospital",
            .coger = "obj_puerta_hospital_salir"};
}

void obj_hospital_mostrador::on_create() {
  set_pose(*this, spr_hospital_mostrador, 0);
  image_speed = 0;
  // The figures use the same rule, 160 minus y, so a greater y means a smaller depth and a place
  // further in front. With the front edge at 100 the counter gets 60, and someone at y 110 gets 50
  // and is drawn over it.
  depth = 160 - L::kMostradorFront;  // over him (behind it), under anyone in front of it
}

// --- the receptionist -------------------------------------------------------------------------

void obj_recepcionista::on_create() {
  set_pose(*this, spr_recepcionista_moco, 0);
  create_npc(*this, spr_recepcionista_moco, "izquierda", "nombre_recepcionista");
  // He picks his nose, stops on his first frame, and again after a long while.
  reposo = {.fin = spr_recepcionista_moco, .pausa = 360};
}

void obj_recepcionista::on_left_down() {
  // `sigue` is true here: her approach keeps the receptionist's line until his conversation opens
  // and its extras restore the room's line.
  verbos(*this, {"obj_descripcion_recepcionista", "recepcionista", "obj_dialogo_recepcionista", kLineaRecepcion, true,
                 "recepcionista_1"});
}

void obj_recepcionista::on_left_released() { usar_no(*this); }

void obj_recepcionista::on_alarm(int index) {
  if (index == 2) coger_al_llegar(*this, "recepcionista_1");
  // Timers 1 and 2 belong to her arrival and are kept from the base class; the others, with the
  // idle timer 0 among them, are passed on to it.
  if (index != 1) {
    if (index != 2) obj_npc_base::on_alarm(index);
    return;
  }
  hablar_al_llegar(*this, "recepcionista_1", "obj_dialogo_recepcionista", kLineaRecepcion, true);
}

namespace {

// Closing line 11, 14 or 19: she goes to sit and wait.
void a_esperar(obj_conversacion_base& line, rt::Entity*) {
  rt::World& w = line.world();
  if (obj_player* p = the_player(w)) p->mostrar_quieta();
  // He goes back to his resting picture here, since a closing of our own does not name one as fin
  // does for the guard.
  line.pose_personaje(spr_recepcionista_moco, gs(line).velocidad_animaciones);
  esconder_a_lira(w, "obj_clon_lira_hospital");
}

// Closing line 22: she turns to leave and the guard goes after her.
void a_la_salida(obj_conversacion_base& line, rt::Entity*) {
  rt::World& w = line.world();
  if (obj_player* p = the_player(w)) p->mostrar_quieta();
  line.pose_personaje(spr_recepcionista_moco, gs(line).velocidad_animaciones);
  esconder_a_lira(w, "obj_clon_lira_hospital_2");
  // Figure and guard set out together, but it is the figure's arrival, not his, that opens the
  // guard's talk.
  if (obj_segurata* s = segurata(w)) s->interceptar();
}

// Closing line 23: an urgent patient for the theatre.
void al_quirofano(obj_conversacion_base& line, rt::Entity*) {
  GameState& st = gs(line);
  // The state is written before the room change is asked for, with the line back at the room's
  // value.
  st.linea = kLineaHospital;
  st.operacion = 0;
  cambiar_sala(line.world(), "operacion", "hospital");
}

const ConversacionDef& recepcion_def() {
  // Built once, on the first call; later calls return the same object, so the reference stays
  // good.
  static const ConversacionDef d = [] {
    ConversacionDef c;
    c.personaje = "obj_recepcionista";
    // Number, text key, speaker. The speaker must be one of the names in `hablantes` below.
    // Numbers may have gaps: there is no 16, and 15 leads to 17.
    c.lineas = {
        {1, "recepcionista_1", "recepcionista"},       {2, "recepcionista_2", "Lira"},
        {3, "recepcionista_3", "recepcionista"},       {4, "recepcionista_4", "Lira"},
        {5, "recepcionista_5", "recepcionista"},       {6, "recepcionista_6", "recepcionista"},
        {7, "recepcionista_7", "recepcionista"},       {8, "recepcionista_8", "Lira"},
        {9, "recepcionista_9", "recepcionista"},       {10, "recepcionista_10_A", "Lira"},
        {11, "recepcionista_11_B", "Lira"},            {12, "recepcionista_12_A_1", "recepcionista"},
        {13, "recepcionista_13_A_2", "recepcionista"}, {14, "recepcionista_14_D", "Lira"},
        {15, "recepcionista_15_E", "Lira"},            {17, "recepcionista_17_E_1", "recepcionista_2"},
        {18, "recepcionista_18_E_2", "recepcionista_2"}, {19, "recepcionista_19_G", "Lira"},
        {20, "recepcionista_20_H", "Lira"},            {21, "recepcionista_21_H_1", "recepcionista"},
        {22, "recepcionista_22_H_2", "recepcionista"}, {23, "recepcionista_23", "recepcionista_3"},
    };
    c.hablantes = {
        {"Lira", PosePlayer::hablar, spr_recepcionista_moco, 1},
        {"recepcionista", PosePlayer::quieta, spr_recepcionista_hablar, 1},
        {"recepcionista_2", PosePlayer::quieta, spr_recepcionista_disculpa, 1},
        {"recepcionista_3", PosePlayer::quieta, spr_recepcionista_disculpa, 1},
    };
    // Each line here gets one closing. Agreeing at 11, 14 or 19 sends her to the seats; refusing
    // runs 10, 12, 13, then 15, 17, 18, then 20, 21, 22, and ends with the guard.
    seguidas(c, 1, 9);
    c.cierres.push_back(menu(9, {"obj_dia_rece_10_A", "obj_dia_rece_11_B"}));
    c.cierres.push_back(siguiente(10, 12));
    c.cierres.push_back(propio(11, a_esperar));
    c.cierres.push_back(siguiente(12, 13));
    c.cierres.push_back(menu(13, {"obj_dia_rece_14_D", "obj_dia_rece_15_E"}));
    c.cierres.push_back(propio(14, a_esperar));
    c.cierres.push_back(siguiente(15, 17));
    c.cierres.push_back(siguiente(17, 18));
    c.cierres.push_back(menu(18, {"obj_dia_rece_19_G", "obj_dia_rece_20_H"}));
    c.cierres.push_back(propio(19, a_esperar));
    seguidas(c, 20, 22);
    c.cierres.push_back(propio(22, a_la_salida));
    // No closing leads from 22 to 23. The guard's conversation opens 23 by setting `talk`, so this
    // line must stay in the table although nothing above points to it.
    c.cierres.push_back(propio(23, al_quirofano));
    return c;
  }();
  return d;
}

OpcionDef opcion_rece(const char* clave, int slot, int talk) {
  return opcion(clave, slot, talk, "obj_dialogo_recepcionista", "obj_recepcionista");
}

}  // namespace

const ConversacionDef& obj_dialogo_recepcionista::def() const { return recepcion_def(); }

// Ends the hold that `sigue` put on her approach line, whichever line is being said.
void obj_dialogo_recepcionista::extras() {
  GameState& st = gs(*this);
  st.linea = kLineaHospital;
  // While he calls the theatre the guard holds her, still.
  if (habla == "recepcionista_3")
    if (obj_segurata* s = segurata(world())) {
      // Frame 12 with the animation speed at 0: without the zero the picture would run on through
      // its closing loop.
      set_pose(*s, spr_poli_parar, kPoliSujeta);
      s->vel_animacion = 0;
    }
}

LIRA_OPCION(obj_dia_rece_10_A, opcion_rece("recepcionista_10_A", 1, 10))
LIRA_OPCION(obj_dia_rece_11_B, opcion_rece("recepcionista_11_B", 2, 11))
LIRA_OPCION(obj_dia_rece_14_D, opcion_rece("recepcionista_14_D", 1, 14))
LIRA_OPCION(obj_dia_rece_15_E, opcion_rece("recepcionista_15_E", 2, 15))
LIRA_OPCION(obj_dia_rece_19_G, opcion_rece("recepcionista_19_G", 1, 19))
LIRA_OPCION(obj_dia_rece_20_H, opcion_rece("recepcionista_20_H", 2, 20))

// --- the guard --------------------------------------------------------------------------------

void obj_segurata::on_create() {
  set_pose(*this, spr_poli_quieto, 0);
  create_npc(*this, spr_poli_quieto, "izquierda", "nombre_segurata");
  // He shifts his weight now and then and stands still between.
  reposo = {.fin = spr_poli_quieto};
}

void obj_segurata::on_left_down() {
  // He stands against the wall: her approach is searched on the line along it.
  verbos(*this, {"obj_descripcion_segurata", "segurata", "obj_dialogo_segurata", kLineaSegurata, false, "segurata"});
}

void obj_segurata::on_left_released() { usar_no(*this); }

void obj_segurata::on_alarm(int index) {
  if (index == 2) coger_al_llegar(*this, "segurata");
  if (index != 1) {
    if (index != 2) obj_npc_base::on_alarm(index);
    return;
  }
  hablar_al_llegar(*this, "segurata", "obj_dialogo_segurata", kLineaSegurata, false);
}

void obj_segurata::interceptar() {
  alarm[0] = -1;  // no idle movement on the way
  set_pose(*this, spr_poli_andar, 0);
  face_right(*this);
  // on_create set "izquierda", so the stored direction is changed along with the mirrored picture.
  direccion = "derecha";
  vel_animacion = gs(*this).velocidad_animaciones;
  animar(*this);
  path_start(camino_policia(), 1, true);
}

void obj_segurata::on_path_end() {
  // The stopping picture plays from its first frame; on_animation_end then keeps it going for as
  // long as he stands there.
  set_pose(*this, spr_poli_parar, 0);
  vel_animacion = gs(*this).velocidad_animaciones;
  animar(*this);
}

void obj_segurata::on_animation_end() {
  if (pose_is(*this, spr_poli_parar)) {
    // With 10 frames it goes back to 10 - 6 = 4 and repeats 4 to 9. A picture of fewer than six
    // frames would give a negative start, so the floor is 0. Returning here keeps the base class's
    // resting routine from taking over the pose.
    image_index = std::max(0, image_number() - kPoliBucle);
    return;
  }
  obj_npc_base::on_animation_end();
}

namespace {

// Line 2 closes: the receptionist calls the theatre while the guard holds her.
void llama_al_quirofano(obj_conversacion_base& line, rt::Entity*) {
  rt::World& w = line.world();
  gs(line).talk = 23;
  if (Interactable* r = recepcionista(w)) crear_con_jefe(w, "obj_dialogo_recepcionista", r->x, r->y, r->id());
}

const ConversacionDef& segurata_def() {
  static const ConversacionDef d = [] {
    ConversacionDef c;
    c.personaje = "obj_segurata";
    c.lineas = {{1, "segurata_1", "segurata"}, {2, "segurata_2", "segurata"}};
    c.hablantes = {{"segurata", PosePlayer::quieta, spr_poli_hablar, 1}};
    c.cierres = {fin(1, spr_poli_quieto), propio(2, llama_al_quirofano)};
    return c;
  }();
  return d;
}

}  // namespace

const ConversacionDef& obj_dialogo_segurata::def() const { return segurata_def(); }

// --- the figures of Lira ----------------------------------------------------------------------

bool FiguraLira::hacia_la_izquierda() const { return destino().x < x; }

void FiguraLira::on_create() {
  rt::World& w = world();
  camara_a(w, *this);
  set_pose(*this, spr_mujer_andar_bolso, 0);
  mirar_a(*this, hacia_la_izquierda());
  // Must be 1 before the search: llegar does nothing at 0, so the fallback below would otherwise
  // be ignored.
  ruta = 1;
  const rt::Point to = destino();
  // The grid is worked out anew before the search, so the path fits the obstacles as they are now.
  recalcular_grid(w);
  if (!buscar_camino(*this, to.x, to.y, 1)) {
    // No way there on the grid: she is there at once, so the scene still goes on.
    x = to.x;
    y = to.y;
    llegar();
  }
}

void FiguraLira::on_step() {
  // Worked out again at each step, since y changes along the path and decides what she passes in
  // front of.
  depth = 160 - y;
  path_speed = 1;  // her own pace, not the game's
  // At 0 after arrival, so the picture set by al_llegar is not animated.
  image_speed = ruta == 1 ? gs(*this).velocidad_animaciones * gs(*this).vel_obj : 0;
}

void FiguraLira::on_path_end() { llegar(); }

void FiguraLira::llegar() {
  // Lets al_llegar run once per walk. A second arrival would arm the doctor's timer again or open
  // the guard's talk twice.
  if (ruta == 0) return;
  ruta = 0;
  image_speed = 0;
  al_llegar();
}

rt::Point obj_clon_lira_hospital::destino() const { return {double(L::kEsperaX), double(L::kEsperaY)}; }

void obj_clon_lira_hospital::al_llegar() {
  set_pose(*this, spr_mujer_sentada, 0);
  // Leaves her seated for a while; the timer, not the arrival itself, brings the doctor.
  arm(*this, 1, 180);
}

void obj_clon_lira_hospital::on_alarm(int index) {
  if (index == 1) world().create("obj_doctor_1", L::kDoctorEntraX, L::kDoctorEntraY);
}

rt::Point obj_clon_lira_hospital_2::destino() const { return {double(L::kEscoltaX), double(L::kEscoltaY)}; }

void obj_clon_lira_hospital_2::al_llegar() {
  set_pose(*this, spr_mujer_quieta_bolso, 0);
  rt::World& w = world();
  gs(*this).talk = 2;
  if (obj_segurata* s = segurata(w)) crear_con_jefe(w, "obj_dialogo_segurata", s->x, s->y, s->id());
}

// --- the doctor who fetches her --------------------------------------------------------------

void obj_doctor_1::on_create() {
  set_pose(*this, spr_doctor_caminar, 0);
  create_npc(*this, spr_doctor_caminar, "izquierda", "nombre_doctor");
  // The idle timer is stopped, as it is for the guard, so no resting movement breaks into the
  // walk.
  alarm[0] = -1;
  animar(*this);
  path_start(camino_doctor(), gs(*this).vel_obj, true);
}

void obj_doctor_1::on_step() {
  obj_npc_base::on_step();
  // Read again at each step, so a change of the game's speed in mid-walk takes effect at once. The
  // check leaves the speed alone when he has no path.
  if (path_active) path_speed = gs(*this).vel_obj;
}

void obj_doctor_1::on_path_end() {
  set_pose(*this, spr_doctor_hablar, 0);
  face_left(*this);
  // The talk is opened from the timer and not from inside the path's end event.
  alarm[1] = 1;
}

void obj_doctor_1::on_alarm(int index) {
  // Other timers are dropped and not passed to the base class, so no resting pose replaces the
  // talking one.
  if (index != 1) return;
  GameState& st = gs(*this);
  // His table holds a single line, number 1, while `talk` may still carry a number from the
  // receptionist's talk.
  st.talk = 1;
  bloquear(world());
  crear_con_jefe(world(), "obj_dialogo_doctor_1", x, y, id());
}

namespace {

// His line closes: to his consulting room. The input stays locked into the fade-out: she is
// still hidden, and a click would walk her unseen.
void a_la_consulta(obj_conversacion_base& line, rt::Entity*) {
  cambiar_sala(line.world(), "consulta", "hospital");
}

const ConversacionDef& doctor_1_def() {
  static const ConversacionDef d = [] {
    ConversacionDef c;
    c.personaje = "obj_doctor_1";
    c.lineas = {{1, "doctor_0", "Doctor"}};
    c.hablantes = {{"Doctor", PosePlayer::igual, spr_doctor_hablar, 1}};
    c.cierres = {propio(1, a_la_consulta)};
    return c;
  }();
  return d;
}

}  // namespace

const ConversacionDef& obj_dialogo_doctor_1::def() const { return doctor_1_def(); }

void obj_dialogo_doctor_1::extras() {
  // The view passes from the seated figure to him while he speaks, if he is still there.
  if (rt::Entity* doc = personaje()) camara_a(world(), *doc);
}

// --- the farewell after the operation --------------------------------------------------------

void obj_doctor_4::on_create() {
  set_pose(*this, spr_doctor_quieto, 0);
  create_npc(*this, spr_doctor_quieto, "izquierda", "nombre_doctor");
  alarm[0] = -1;
  // The farewell starts by itself when timer 1 runs out; the lock keeps clicks from opening
  // anything before that.
  bloquear(world());
  arm(*this, 1, 120);
}

void obj_doctor_4::on_left_down() {
  verbos(*this, {"obj_descripcion_doctor", "doctor_4", "obj_dialogo_doctor_4", kLineaSegurata, false, "doctor"});
}

void obj_doctor_4::on_left_released() { usar_no(*this); }

void obj_doctor_4::on_alarm(int index) {
  if (index != 1) return;
  // The first number in doctor_4_def. It has to match the table, where the lines begin at 33.
  gs(*this).talk = 33;
  crear_con_jefe(world(), "obj_dialogo_doctor_4", x, y, id());
}

namespace {

// The last line closes: out to the street. The input stays locked into the fade-out, as after
// the consulting room's last lines: she still stands beside him, and a talk opened now would
// find no line to say.
void a_la_calle(obj_conversacion_base& line, rt::Entity*) {
  line.pose_personaje(spr_doctor_quieto, gs(line).velocidad_animaciones);
  cambiar_sala(line.world(), "calle_hospital", "hospital");
}

const ConversacionDef& doctor_4_def() {
  static const ConversacionDef d = [] {
    ConversacionDef c;
    c.personaje = "obj_doctor_4";
    c.lineas = {{33, "doctor_33", "doctor"}, {34, "doctor_34", "Lira"}, {35, "doctor_35", "doctor"},
                {36, "doctor_36", "Lira"},   {37, "doctor_37", "doctor"}};
    c.hablantes = {{"Lira", PosePlayer::igual, spr_doctor_quieto, 1},
                   {"doctor", PosePlayer::igual, spr_doctor_hablar, 1}};
    // 33 runs on to 34 and so forth up to 37, which takes its own closing below.
    seguidas(c, 33, 37);
    c.cierres.push_back(propio(37, a_la_calle));
    return c;
  }();
  return d;
}

}  // namespace

const ConversacionDef& obj_dialogo_doctor_4::def() const { return doctor_4_def(); }

// Her picture is set here for each speaker, because both entries in `hablantes` use
// PosePlayer::igual. She talks at half the usual animation speed and stands still while he speaks.
void obj_dialogo_doctor_4::extras() {
  obj_player* p = the_player(world());
  if (!p) return;
  const double v = gs(*this).velocidad_animaciones;
  if (habla == "Lira") {
    set_pose(*p, spr_mujer_hablar_bolso);
    p->vel_animacion = v / 2;
  } else {
    set_pose(*p, spr_mujer_quieta_bolso);
    p->vel_animacion = 0;
  }
}

// --- install ------------------------------------------------------------------------------------

void install_recepcion(rt::World& world, Game& game) {
  // The scenes create most of these by name, so a kind has to be registered before its name can be
  // used. FiguraLira has pure virtual methods and is left out; its two children stand for it.
  world.add_kind<obj_puerta_hospital_dentro>();
  world.add_kind<obj_puerta_hospital_salir>();
  world.add_kind<obj_hospital_mostrador>();
  world.add_kind<obj_recepcionista>();
  world.add_kind<obj_dialogo_recepcionista>();
  world.add_kind<obj_dia_rece_10_A>();
  world.add_kind<obj_dia_rece_11_B>();
  world.add_kind<obj_dia_rece_14_D>();
  world.add_kind<obj_dia_rece_15_E>();
  world.add_kind<obj_dia_rece_19_G>();
  world.add_kind<obj_dia_rece_20_H>();
  world.add_kind<obj_segurata>();
  world.add_kind<obj_dialogo_segurata>();
  world.add_kind<obj_clon_lira_hospital>();
  world.add_kind<obj_clon_lira_hospital_2>();
  world.add_kind<obj_doctor_1>();
  world.add_kind<obj_dialogo_doctor_1>();
  world.add_kind<obj_doctor_4>();
  world.add_kind<obj_dialogo_doctor_4>();
  world.add_kind<obj_descripcion_recepcionista>();
  world.add_kind<obj_descripcion_segurata>();
  world.add_kind<obj_descripcion_doctor>();

  for (const char* s : {"hospital", spr_hospital_mostrador, spr_recepcionista_moco, spr_recepcionista_hablar,
                        spr_recepcionista_disculpa, spr_poli_andar, spr_poli_parar, spr_poli_hablar,
                        spr_poli_quieto, spr_doctor_caminar, spr_doctor_hablar, spr_doctor_quieto})
    game.required_sprites.push_back(s);

  // The effect runs long after this function has returned, so it captures a copy of the pointer,
  // not the local variable. The world has to outlive the catalogue that keeps the effect.
  rt::World* w = &world;
  game.catalogue.on_text(Table::replies, "salir_hospital", [w] {
    GameState& st = lira::game(*w).st;
    // Destination and origin are stored before the door's timer is set. The door has no on_alarm
    // of its own, so timer 5 is answered by its base class.
    st.door = "calle_hospital";
    st.door_anterior = "hospital";
    for (rt::Entity* d : w->all("obj_puerta_hospital_dentro")) d->alarm[5] = 1;
  });

  // The room is filled in place and the placements are appended, so running this twice would put
  // two of everything in the lobby.
  rt::RoomDef& r = game.room("hospital");
  r.background.sprite = "hospital";
  r.background.draw = nullptr;
  // Turns the edges of a box into a position and a scale in units of 16. The desk, from 0 to 34,
  // gets a horizontal scale of 34 / 16 = 2.125.
  auto caja = [](double left, double top, double right, double bottom) {
    return rt::Placement{"obj_obstaculo_caja", left, top, (right - left) / 16.0, (bottom - top) / 16.0, nullptr};
  };
  // The back wall, the counter, and the monitors' desk in the corner.
  r.placements.push_back(caja(0, 0, L::kLobbyWidth, L::kLobbyWall + 2));
  // It starts at kLobbyWall while the wall's box reaches 2 further down, so the two overlap and
  // leave no gap between them.
  r.placements.push_back(caja(L::kMostradorL + 2, L::kLobbyWall, L::kMostradorR, L::kMostradorFront));
  r.placements.push_back(caja(0, L::kLobbyWall, 34, 121));
  r.placements.push_back(rt::Placement{"obj_puerta_hospital_dentro", L::kSalidaX, L::kSalidaY});
  r.placements.push_back(rt::Placement{"obj_segurata", L::kSegurataX, L::kSegurataY});
  r.placements.push_back(rt::Placement{"obj_recepcionista", L::kRecepcionistaX, L::kRecepcionistaY});
  // Placed by the middle of the counter and its front edge, the same edge that gives its depth in
  // on_create.
  r.placements.push_back(rt::Placement{"obj_hospital_mostrador", (L::kMostradorL + L::kMostradorR) / 2.0,
                                       double(L::kMostradorFront)});
}

}  // namespace lira
