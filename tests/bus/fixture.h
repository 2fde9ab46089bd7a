// A headless game on the bus line: into a stop street or the ride room as the game enters
// them, and the ways a player goes through them (a verb on an entity, clicking lines away,
// picking an option).
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "conversation/dialogo.h"
#include "conversation/opciones.h"
#include "frame/game.h"
#include "player/player.h"
#include "support/jugada.h"
#include "world/bus/autobus.h"
#include "world/bus/parada.h"
#include "world/bus/paradas.h"

namespace lira::test {

class Bus : public Jugada {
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

  // Beside the sign of the street, the camera on her.
  void junto_al_cartel() {
    rt::Entity& c = uno("obj_cartel_bus");
    p().x = c.x + 30;
    p().y = 144;
    h->frames(60);
  }
  obj_dialogo_base* linea() { return h->first<obj_dialogo_base>(); }
  std::string texto(Table t, const std::string& key) { return catalogue(h->game()).text(t, key, h->st()); }

  // Clicks through the lines until a menu is up, nothing is left on screen or `hasta` holds;
  // returns the text of every line shown, in order.
  std::vector<std::string> avanzar(const std::function<bool()>& hasta = nullptr) {
    std::vector<std::string> vistos;
    leer([&](obj_dialogo_base& l) { vistos.push_back(l.bla); }, hasta);
    return vistos;
  }
  // Frames until the driver's announcement is up; -1 if it does not come within max.
  int hasta_anuncio(int max = 2000) {
    for (int i = 0; i <= max; ++i) {
      if (h->first("obj_dialogo_bus")) return i;
      h->tick();
    }
    return -1;
  }
};

}  // namespace lira::test
