#include "world/bus/parada.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "conversation/dialogo.h"
#include "conversation/opciones.h"
#include "frame/fades.h"
#include "frame/game.h"
#include "frame/rooms.h"
#include "frame/sound.h"
#include "player/player.h"
#include "runtime/room.h"
#include "runtime/world.h"
#include "world/bus/bus.h"
#include "world/bus/paradas.h"

namespace lira {

namespace {

constexpr int kFare = 10;  // the sign calls the bus only with more than the fare minus one

void quieta(rt::World& w) {
  if (obj_player* p = the_player(w)) p->mostrar_quieta();
}

// Paced speed along a path: s pixels per frame at 60 frames per second.
double paso(const rt::Entity& e, double s) { return s * gs(e).vel_obj; }

// The bus's wheels turn with its speed.
void ruedas(rt::Entity& bus, double velocidad) {
  bus.image_speed = 0.1 * gs(bus).vel_obj * std::clamp(velocidad / 8.0, 0.25, 2.0);
}

// Plays the idle frames of the standing bus over and over once its doors are open.
void bucle_quieto(rt::Entity& bus) {
  if (pose_is(bus, spr_bus_quieto)) bus.image_index = kPuertasAbiertas;
}

}  // namespace

// --- the sign ---------------------------------------------------------------------------------

void obj_cartel_bus::on_create() {
  set_pose(*this, spr_cartel_bus, 0);
  create_item(*this, spr_cartel_bus, "nombre_parada");
}

void obj_cartel_bus::on_left_down() {
  GameState& st = gs(*this);
  if (!libre(st) || !sin_dialogo(world())) return;
  // Every verb answers at once: she reads the sign from where she stands.
  if (st.actividad == "mirar") {
    if (st.dinero >= kFare) {
      empezar_descripcion(*this, "obj_player", "obj_descripcion_bus");
      arm(*this, 9, 60);
    } else {
      empezar_descripcion(*this, "obj_player", "obj_descripcion_bus_2");
    }
  } else if (st.actividad == "hablar") {
    empezar_descripcion(*this, "obj_player", "obj_dialogo_no");
  } else if (st.actividad == "coger") {
    empezar_descripcion(*this, "obj_player", "obj_coger_no_A");
  }
}

void obj_cartel_bus::on_left_released() { usar_no(*this); }

void obj_cartel_bus::on_alarm(int index) {
  if (index != 9) {
    obj_objeto_base::on_alarm(index);
    return;
  }
  rt::World& w = world();
  if (w.exists<obj_buss_entrar>()) return;  // one bus at a time
  if (w.exists<obj_buss_salir>()) {
    arm(*this, 9, 30);  // the last one is still pulling out: the next comes once it has gone
    return;
  }
  // It drives in only onto a free screen: a line, a menu, a hold-up, a scene or a death up
  // keeps it waiting.
  if (pantalla_ocupada(w)) {
    arm(*this, 9, 30);
    return;
  }
  quieta(w);
  w.create<obj_buss_entrar>(w.room_width() + kBusLlegaMas, kBusY);
}

// --- the bus that comes -----------------------------------------------------------------------

void obj_buss_entrar::on_create() {
  rt::World& w = world();
  bloquear(world());
  set_pose(*this, spr_bus_run, 0);
  depth = kBusDepth;
  obj_player* p = the_player(w);
  if (!p) aviso("obj_buss_entrar: no player to stop for; it stops in the middle of the view");
  const double destino_x = p ? p->x : w.view().x + w.view().w / 2;
  recorrido = std::fabs(x - destino_x);
  rt::Path camino;
  camino.add(x, y);
  camino.add(destino_x, y);
  path_start(camino, 0, true);  // its step sets the speed
  fx(*this, snd_bus_parada);
}

void obj_buss_entrar::on_step() {
  GameState& st = gs(*this);
  // Nothing under it may give the input back while it takes her in.
  bloquear(world());
  if (path_active) {
    // Braking evenly all the way in, it stops kFrenada frames after it appears, when the brakes
    // are heard to stop it: the distance it has come by a time t is d (2 - t / T) t / T.
    auto hecho = [&](double tt) {
      const double u = std::min(1.0, tt / kFrenada);
      return recorrido * (2 - u) * u;
    };
    const double dt = st.vel_obj;
    // Aiming at where it should be, not by steps, so nothing adds up to a shortfall.
    const double v = std::min(hecho(t + dt) - path_distance, kBusVelocidad * dt);
    path_speed = std::max(v, 0.01);
    ruedas(*this, v / dt);
    t += dt;
  } else {
    image_speed = 0.1 * st.vel_obj;
  }
}

void obj_buss_entrar::on_path_end() {
  if (!pose_is(*this, spr_bus_run)) return;
  set_pose(*this, spr_bus_quieto, 0);
  image_speed = 0.1 * gs(*this).vel_obj;
  arm(*this, 9, 60);
  path_end();
}

void obj_buss_entrar::on_animation_end() { bucle_quieto(*this); }

void obj_buss_entrar::on_alarm(int index) {
  if (index != 9) return;
  rt::World& w = world();
  GameState& st = gs(*this);
  quieta(w);
  const std::string calle = w.room_name();
  if (const Parada* p = parada_de_calle(calle)) {
    st.parada = siguiente_posicion(p->posicion);
  } else {
    aviso("obj_buss_entrar: " + calle + " is not a stop of the line; the ride goes on from stop " +
          std::to_string(st.parada));
  }
  cambiar_sala(w, "lv_autobus", calle);
}

// --- the bus that leaves ----------------------------------------------------------------------

void obj_buss_salir::on_create() {
  // She has just stepped down: the doors are still open.
  set_pose(*this, spr_bus_quieto, kPuertasAbiertas);
  image_speed = 0.1 * gs(*this).vel_obj;
  depth = kBusDepth;
  arm(*this, 1, kSalidaEspera);
  arm(*this, 2, kSalidaSonido);
}

void obj_buss_salir::on_step() {
  const GameState& st = gs(*this);
  if (path_active) {
    velocidad = std::min(kBusVelocidad, velocidad + 0.3 * st.vel_obj);
    path_speed = paso(*this, velocidad);
    ruedas(*this, velocidad);
  } else if (cerrando) {
    // The doors close with the sigh of air, frame by frame back to the shut one.
    image_speed = 0;
    image_index = std::max(0.0, std::min(image_index, kPuertasAbiertas - 1.0) - 0.11 * st.vel_obj);
  } else {
    image_speed = 0.1 * st.vel_obj;
  }
}

void obj_buss_salir::on_animation_end() { bucle_quieto(*this); }

void obj_buss_salir::on_alarm(int index) {
  if (index == 2) {
    fx(*this, snd_bus_salida);
    cerrando = true;
  } else if (index == 1) {
    // From where the bus itself stands: she may have walked off meanwhile.
    rt::Path camino;
    camino.add(x, y);
    camino.add(kBusSeVaX, y);
    set_pose(*this, spr_bus_run, 0);
    velocidad = 0.5;
    path_start(camino, paso(*this, velocidad), true);
  }
}

void obj_buss_salir::on_path_end() { world().destroy(*this); }

// --- the stop streets -------------------------------------------------------------------------

void install_paradas(rt::World& world, Game& game) {
  world.add_kind<obj_cartel_bus>();
  world.add_kind<obj_descripcion_bus>();
  world.add_kind<obj_descripcion_bus_2>();
  world.add_kind<obj_buss_entrar>();
  world.add_kind<obj_buss_salir>();
  for (const char* s : {spr_cartel_bus, spr_bus_run, spr_bus_quieto}) game.required_sprites.push_back(s);
  for (const char* s : {snd_bus_parada, snd_bus_salida}) game.required_sounds.push_back(s);

  for (const Parada& p : kParadas) {
    // The bus she calls comes to the stop.
    use_picture_sets(game.room(p.calle), {"obj_buss_entrar"});
    if (p.cartel_x >= 0) {
      game.room(p.calle).placements.push_back(rt::Placement{"obj_cartel_bus", double(p.cartel_x), double(kCartelY)});
      use_picture_sets(game.room(p.calle), {"obj_cartel_bus"});
    }
  }
}

}  // namespace lira
