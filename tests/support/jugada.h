// The moves a player makes in a started game, for the fixtures of the places: pointing at an
// entity, a verb on it, an item released over it, clicking the lines of a talk away and picking
// an option. A fixture derives from Jugada, makes its harness in `h` and says how its talks end
// (`lectura`) and how long an option may take to come up (`espera_opcion`).
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "conversation/dialogo.h"
#include "conversation/opciones.h"
#include "frame/game.h"
#include "player/player.h"
#include "player/walk_grid.h"
#include "support/harness.h"

namespace lira::test {

class Jugada : public ::testing::Test {
 public:
  std::unique_ptr<Harness> h;

  GameState& st() { return h->st(); }
  obj_player& p() { return *h->first<obj_player>(); }
  rt::Entity& uno(const std::string& kind) {
    rt::Entity* e = h->first(kind);
    if (!e) throw std::runtime_error("no " + kind);
    return *e;
  }
  template <class T> T& uno() {
    T* e = h->first<T>();
    if (!e) throw std::runtime_error("no entity of the kind");
    return *e;
  }
  std::string sala() { return h->world().room_name(); }
  bool en_sala(const std::string& room, int max = 3000) {
    return h->until([&] { return h->world().room_name() == room; }, max);
  }

  // The pointer on the middle of an entity's box.
  void apuntar(const rt::Entity& e) { h->point_at(e.bbox()); }
  // The verb, then a short hold on the entity (released long before she arrives).
  void usar(const std::string& verbo, const std::string& kind) {
    st().actividad = verbo;
    apuntar(uno(kind));
    h->hold(2);
  }
  // An item in hand, as taken from the panel, released over the entity.
  void soltar(const std::string& mano, const std::string& kind) {
    st().actividad_2 = mano;
    st().accion = 2;
    apuntar(uno(kind));
    h->press();
    h->release();
  }

  bool libre() { return st().conversacion == 0 && st().accion == 1; }
  // A free cell of the walk grid as it is rebuilt before every search.
  bool celda_libre(double x, double y) {
    recalcular_grid(h->world());
    return !h->game().grid.blocked_at(x, y);
  }
  // Frames until she stands still at the end of her walk; false after max.
  bool quieta(int max = 3000) {
    return h->until([&] { return p().moviendose == 0 && !p().path_active; }, max);
  }
  bool hay_opciones() { return h->count<obj_dialogo_opciones_base>() > 0; }
  bool hay_linea() { return h->count<obj_dialogo_base>() > 0; }

  // How a fixture's talks are clicked away.
  struct Lectura {
    int max = 8000;  // frames at the most
    // The talk is over once no line is left after one has been seen and this holds (unset: at
    // once).
    std::function<bool()> acabada;
    bool hasta_otra_sala = false;  // the talk is also over when the room changes
    std::function<void()> antes;   // run before every frame (the pointer somewhere, say)
    // A click on the line up; false when none was given (unset: a click where the pointer is).
    std::function<bool()> pulsar;
  };
  Lectura lectura;

  // Clicks through the lines, a click every other frame while one is up, until a menu is up,
  // the talk is over (see Lectura) or `hasta` holds; `ver` sees every line on the frame it
  // comes up.
  void leer(const std::function<void(obj_dialogo_base&)>& ver, const std::function<bool()>& hasta = nullptr) {
    std::set<rt::EntityId> ids;
    const std::string sala_inicial = sala();
    for (int i = 0; i < lectura.max; ++i) {
      const auto lines = h->world().all<obj_dialogo_base>();
      for (obj_dialogo_base* l : lines)
        if (ids.insert(l->id()).second) ver(*l);
      if (hasta && hasta()) break;
      if (hay_opciones() || (lectura.hasta_otra_sala && sala() != sala_inicial)) break;
      if (lines.empty() && !ids.empty() && (!lectura.acabada || lectura.acabada())) break;
      if (lectura.antes) lectura.antes();
      const bool pulsada = !lines.empty() && i % 2 == 0 && (lectura.pulsar ? lectura.pulsar() : (h->click(), true));
      if (!pulsada) h->tick();
    }
  }
  // The same; gives the `talk` of every line shown, in order.
  std::vector<int> avanzar(const std::function<bool()>& hasta = nullptr) {
    std::vector<int> vistos;
    leer([&](obj_dialogo_base&) { vistos.push_back(st().talk); }, hasta);
    return vistos;
  }

  // Frames an option may take to come up.
  int espera_opcion = 300;
  // Waits for the option of `kind`, lets it take clicks and clicks it as a player would; false
  // when it does not come up.
  bool pulsar_opcion(const std::string& kind) {
    if (!h->until([&] { return h->first(kind) != nullptr; }, espera_opcion)) return false;
    h->frames(12);
    apuntar(uno(kind));
    h->click();
    return true;
  }
  // The same, and the menu is gone.
  void elegir(const std::string& kind) {
    ASSERT_TRUE(pulsar_opcion(kind)) << kind;
    ASSERT_FALSE(hay_opciones()) << "after " << kind;
  }

  // She stands `lado` px left of `e` (not left of `desde_x`), the camera follows her for
  // `espera` frames, and the pointer goes onto `e`: it is hovered, and `arriba` is where the
  // pointer controller draws the top of its name.
  void nombre_de(rt::Entity& e, double lado, double desde_x, int espera, double& arriba) {
    p().x = std::max(desde_x, e.x - lado);
    h->frames(espera);
    apuntar(e);
    h->frames(2);
    ASSERT_EQ(st().nombre_cabeza, static_cast<int>(e.id()));
    const double alto = e.sprite_index ? e.sprite_index->height * std::fabs(e.image_yscale) : 0;
    arriba = e.y - alto + st().modificador_y;
  }
};

}  // namespace lira::test
