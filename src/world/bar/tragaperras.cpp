#include "world/bar/tragaperras.h"

#include <cmath>

#include "frame/game.h"
#include "frame/sound.h"
#include "player/player.h"
#include "runtime/room.h"
#include "runtime/world.h"
#include "world/bar/art/bar_art.h"
#include "world/bar/bar.h"

namespace lira {

namespace {

namespace L = assets::bar_layout;

obj_tragaperras* maquina(rt::World& w) { return w.first<obj_tragaperras>(); }

// Done with the machine: her walk line back, the input free, her bag idle pose.
void dejar_la_maquina(rt::World& w) {
  GameState& st = game(w).st;
  st.accion = 1;
  st.conversacion = 0;
  st.linea = L::kLinea;
  if (obj_player* p = the_player(w)) p->mostrar_quieta();
}

// After her first look at the money and after every play: play (again) if she has the coins
// for it, or leave; and the way to stop.
void menu_de_la_maquina(obj_conversacion_base& line, const char* jugar, const char* parar) {
  rt::World& w = line.world();
  w.create(gs(line).dinero > 9 ? jugar : "obj_tragaperras_dia_3_A", line.x, line.y);
  w.create(parar, line.x, line.y);
}

}  // namespace

int tope_tragaperras(int dinero) {
  if (dinero <= 10) return 80;
  if (dinero <= 50) return 70;
  if (dinero <= 100) return 60;
  if (dinero <= 200) return 50;
  if (dinero <= 500) return 30;
  return 10;
}

// --- the machine -------------------------------------------------------------------------------

void obj_tragaperras::on_create() {
  set_pose(*this, spr_tragaperras, kTragaperrasFrame);
  create_npc(*this, spr_tragaperras, "derecha", "nombre_tragaperras");
  image_index = kTragaperrasFrame;
  vel_animacion = 0;  // dark until someone plays
  alarm[0] = -1;
  depth = 300;
}

void obj_tragaperras::on_step() {
  GameState& st = gs(*this);
  depth = 300;
  face_right(*this);  // a machine does not turn to face anyone
  direccion = "derecha";
  image_speed = vel_animacion * st.vel_obj;
  // The walk line was lowered for the walk to it: back to the room's once she is neither on the
  // way nor playing.
  if (!linea_puesta_) return;
  rt::World& w = world();
  const obj_player* p = the_player(w);
  const bool de_camino = p && p->encola == "tragaperras" && p->moviendose == 1;
  const bool jugando = w.exists<obj_dialogo_tragaperras>() || w.exists<obj_dialogo_opciones_base>() ||
                       w.exists<obj_partida_tragaperras>();
  if (de_camino || jugando || alarm[2] > 0) return;
  st.linea = L::kLinea;
  linea_puesta_ = false;
}

// The walk line is set before the approach searches, so that the walk to it can use it.
void obj_tragaperras::acercarse() {
  GameState& st = gs(*this);
  st.talk = 1;
  st.linea = kLineaMaquina;
  linea_puesta_ = true;
  empezar_dialogo(*this, "tragaperras", "obj_dialogo_tragaperras");
  face_right(*this);
}

void obj_tragaperras::on_left_down() {
  const GameState& st = gs(*this);
  if (!libre(st)) return;
  if (st.actividad == "hablar") empezar_descripcion(*this, "obj_player", "obj_dialogo_no");
  else if (st.actividad == "mirar") empezar_descripcion(*this, "obj_player", "obj_descripcion_tragaperras");
  else if (st.actividad == "coger") acercarse();
}

void obj_tragaperras::on_left_released() { usar_no(*this); }

void obj_tragaperras::on_alarm(int index) {
  if (index == 2 && libre(world())) acercarse();
}

// The result stays on its reels once its lights have played.
void obj_tragaperras::on_animation_end() {
  if (pose_is(*this, spr_tragaperras_ganar) || pose_is(*this, spr_tragaperras_perder)) {
    image_index = 0;
    vel_animacion = 0;
    image_speed = 0;
  }
}

// --- her lines at the machine ------------------------------------------------------------------

const ConversacionDef& obj_dialogo_tragaperras::def() const {
  static const ConversacionDef d = [] {
    ConversacionDef c;
    c.personaje = "obj_tragaperras";
    c.lineas = {{1, "tragaperras_1", "Lira"}, {5, "tragaperras_5", "Lira"}, {6, "tragaperras_6", "Lira"},
                {4, "tragaperras_4_B", "Lira"}, {8, "tragaperras_8_D", "Lira"}};
    auto jugar_o_no = [](const char* jugar, const char* parar) {
      return [jugar, parar](obj_conversacion_base& line, rt::Entity*) { menu_de_la_maquina(line, jugar, parar); };
    };
    auto dejar = [](obj_conversacion_base& line, rt::Entity*) { dejar_la_maquina(line.world()); };
    c.cierres = {
        propio(1, jugar_o_no("obj_tragaperras_dia_2_A", "obj_tragaperras_dia_4_B")),
        propio(5, jugar_o_no("obj_tragaperras_dia_7_C", "obj_tragaperras_dia_8_D")),
        propio(6, jugar_o_no("obj_tragaperras_dia_7_C", "obj_tragaperras_dia_8_D")),
        fin(4, spr_tragaperras_quieta, dejar),
        fin(8, spr_tragaperras_quieta, dejar),
    };
    return c;
  }();
  return d;
}

// She stands at it, still; it blinks at half the usual rate.
void obj_dialogo_tragaperras::extras() {
  if (obj_player* p = the_player(world())) {
    set_pose(*p, spr_bar_lira_maquina, 0);
    p->vel_animacion = 0;
  }
  pose_personaje(spr_tragaperras_quieta, gs(*this).velocidad_animaciones / 2);
}

// --- one play ----------------------------------------------------------------------------------

void obj_partida_tragaperras::on_create() {
  if (obj_tragaperras* m = maquina(world())) set_pose(*m, spr_tragaperras_encendida, 0);
  arm(*this, 0, 180);
}

void obj_partida_tragaperras::on_step() {
  GameState& st = gs(*this);
  st.conversacion = 1;  // nothing else happens while the reels turn
  st.accion = 0;
  // The coin goes in once; then she watches.
  if (obj_player* p = the_player(world()); p && pose_is(*p, spr_bar_lira_maquina_echar) &&
                                           p->image_index >= p->image_number() - 1) {
    set_pose(*p, spr_bar_lira_maquina, 0);
    p->vel_animacion = 0;
  }
}

void obj_partida_tragaperras::on_alarm(int index) {
  rt::World& w = world();
  GameState& st = gs(*this);
  obj_tragaperras* m = maquina(w);
  if (index == 0) {
    const int tirada = w.rng().irandom(tope_tragaperras(st.dinero));
    if (tirada > 50) {
      fx(w, snd_premio);
      if (m) set_pose(*m, spr_tragaperras_ganar, 0);
      st.dinero += 20;
      arm(*this, 1, 60);
    } else {
      if (m) set_pose(*m, spr_tragaperras_perder, 0);
      st.dinero -= 10;
      arm(*this, 2, 60);
    }
  } else if (index == 1 || index == 2) {
    st.talk = index == 1 ? 5 : 6;
    rt::Entity* line = w.create("obj_dialogo_tragaperras", m ? m->x : x, m ? m->y : y);
    if (auto* l = dynamic_cast<obj_dialogo_base*>(line); l && m) l->jefe = m->id();
    w.destroy(*this);
  }
}

// --- the options -------------------------------------------------------------------------------

void OpcionJugar::elegir() {
  rt::World& w = world();
  obj_tragaperras* m = maquina(w);
  w.create<obj_partida_tragaperras>(m ? m->x : x, m ? m->y : y);
  if (obj_player* p = the_player(w)) {
    set_pose(*p, spr_bar_lira_maquina_echar, 0);
    p->vel_animacion = gs(*this).velocidad_animaciones;
  }
  fx(w, snd_moneda);
  quitar_opciones(w);
  if (m) m->vel_animacion = 0.4;
}

void obj_tragaperras_dia_3_A::elegir() {
  rt::World& w = world();
  quitar_opciones(w);
  dejar_la_maquina(w);
}

// The play options and "not enough" go on with no line of their own.
LIRA_OPCION(obj_tragaperras_dia_2_A, opcion("tragaperras_2_A", 1))
LIRA_OPCION(obj_tragaperras_dia_7_C, opcion("tragaperras_7_C", 1))
LIRA_OPCION(obj_tragaperras_dia_3_A, opcion("tragaperras_3_A", 1))
LIRA_OPCION(obj_tragaperras_dia_4_B, opcion("tragaperras_4_B", 2, 4, "obj_dialogo_tragaperras", "obj_tragaperras"))
LIRA_OPCION(obj_tragaperras_dia_8_D, opcion("tragaperras_8_D", 2, 8, "obj_dialogo_tragaperras", "obj_tragaperras"))

// --- install -----------------------------------------------------------------------------------

void install_tragaperras(rt::World& world, Game& game) {
  world.add_kind<obj_tragaperras>();
  world.add_kind<obj_dialogo_tragaperras>();
  world.add_kind<obj_partida_tragaperras>();
  world.add_kind<obj_tragaperras_dia_2_A>();
  world.add_kind<obj_tragaperras_dia_7_C>();
  world.add_kind<obj_tragaperras_dia_3_A>();
  world.add_kind<obj_tragaperras_dia_4_B>();
  world.add_kind<obj_tragaperras_dia_8_D>();
  world.add_kind<obj_descripcion_tragaperras>();
  for (const char* s : {spr_tragaperras, spr_tragaperras_quieta, spr_tragaperras_encendida, spr_tragaperras_ganar,
                        spr_tragaperras_perder})
    game.required_sprites.push_back(s);
  for (const char* s : {snd_moneda, snd_premio}) game.required_sounds.push_back(s);
  game.room("bar").placements.push_back(rt::place<obj_tragaperras>(L::kMaquinaX, L::kMaquinaY));
}

}  // namespace lira
