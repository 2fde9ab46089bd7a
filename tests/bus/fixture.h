// A headless game on the bus line: into a stop street or the ride room as the game enters
// them, and the ways a player goes through them (a verb on an entity, clicking lines away,
// picking an option).
#pragma once
#include <gtest/gtest.h>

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
#include "support/harness.h"
#include "world/bus/autobus.h"
#include "world/bus/parada.h"
#include "world/bus/paradas.h"

namespace lira::test {

class Bus : public ::testing::Test {
 public:
  void SetUp() override { nueva(); }

  void nueva(Harness::Options o = {}) {
    h = std::make_unique<Harness>(std::move(o));
    h->start();
    h->tick();
    h->st().trama = 2;
    h->st().bolso = 1;
  }
  // Into a room as the game enters it; past the fade-in when asked.
  void entrar(const std::string& room, const std::string& desde, bool esperar = true) {
    h->enter(room, desde);
    if (esperar) h->frames(100);
  }
  // Aboard, the ride's next stop stored, as after boarding at that stop's street.
  void subir(int parada, bool esperar = true) {
    h->st().parada = parada;
    entrar("lv_autobus", "calle_3", esperar);
  }

  obj_player& p() { return *h->first<obj_player>(); }
  rt::Entity& uno(const std::string& kind) {
    rt::Entity* e = h->first(kind);
    if (!e) throw std::runtime_error("no " + kind);
    return *e;
  }
  void apuntar(const rt::Entity& e) {
    h->point((e.bbox_left() + e.bbox_right()) / 2, (e.bbox_top() + e.bbox_bottom()) / 2);
  }
  // The verb, then a short hold on the entity (released long before she would arrive).
  void usar(const std::string& verbo, const std::string& kind) {
    h->st().actividad = verbo;
    apuntar(uno(kind));
    h->hold(2);
  }
  // Beside the sign of the street, the camera on her.
  void junto_al_cartel() {
    rt::Entity& c = uno("obj_cartel_bus");
    p().x = c.x + 30;
    p().y = 144;
    h->frames(60);
  }
  bool libre() { return h->st().conversacion == 0 && h->st().accion == 1; }
  bool hay_opciones() { return h->count<obj_dialogo_opciones_base>() > 0; }
  bool hay_linea() { return h->count<obj_dialogo_base>() > 0; }
  obj_dialogo_base* linea() { return h->first<obj_dialogo_base>(); }
  std::string texto(Table t, const std::string& key) { return h->game().catalogue.text(t, key, h->st()); }

  // Clicks through the lines until a menu is up, nothing is left on screen or `hasta` holds;
  // returns the text of every line shown, in order.
  std::vector<std::string> avanzar(const std::function<bool()>& hasta = nullptr, int max = 8000) {
    std::vector<std::string> vistos;
    std::set<rt::EntityId> ids;
    for (int i = 0; i < max; ++i) {
      auto lines = h->world().all<obj_dialogo_base>();
      for (obj_dialogo_base* l : lines)
        if (ids.insert(l->id()).second) vistos.push_back(l->bla);
      if (hasta && hasta()) break;
      if (hay_opciones() || (lines.empty() && !vistos.empty())) break;
      if (!lines.empty() && i % 2 == 0) h->click(); else h->tick();
    }
    return vistos;
  }
  // Clicks the option of `kind` as a player would.
  void elegir(const std::string& kind) {
    ASSERT_TRUE(h->until([&] { return h->first(kind) != nullptr; }, 300)) << kind;
    h->frames(12);
    apuntar(uno(kind));
    h->click();
    ASSERT_FALSE(hay_opciones()) << "after " << kind;
  }
  // Frames until the driver's announcement is up; -1 if it does not come within max.
  int hasta_anuncio(int max = 2000) {
    for (int i = 0; i <= max; ++i) {
      if (h->first("obj_dialogo_bus")) return i;
      h->tick();
    }
    return -1;
  }
  bool en_sala(const std::string& room, int max = 3000) {
    return h->until([&] { return h->world().room_name() == room; }, max);
  }

  std::unique_ptr<Harness> h;
};

}  // namespace lira::test
