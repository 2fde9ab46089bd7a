// The police station's tests: a started game put in one of the station's rooms with the story
// state a scene needs, and the player's moves (verbs on entities, clicks through lines, choices,
// an item released over someone) as the harness plays them.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "conversation/dialogo.h"
#include "conversation/opciones.h"
#include "conversation/remarks.h"
#include "frame/game.h"
#include "player/player.h"
#include "support/jugada.h"

namespace lira::test {

class Comisaria : public Jugada {
 protected:
  // Lines are clicked up in the sky, away from any option; a talk also ends with the room.
  Comisaria() {
    lectura.hasta_otra_sala = true;
    lectura.antes = [this] { h->point_view(142, 20); };
    espera_opcion = 400;
  }
  void SetUp() override { nuevo(); }

  // A fresh game, at the plot stage of the city, with the bag.
  void nuevo() {
    h = std::make_unique<Harness>();
    h->start();
    h->st().trama = 3;
    h->st().bolso = 1;
  }

  // Into a room of the station (by its door key), past the fade-in.
  void entrar(const std::string& room, const std::string& desde = "calle_comisaria") {
    h->enter(room, desde);
    h->frames(100);
  }

  bool tiene(const std::string& item) {
    for (const auto& i : h->st().bolsillos)
      if (i == item) return true;
    return false;
  }

  // Clicks through the lines until the line of `talk` is up.
  bool hasta_linea(int talk, int max = 4000) {
    for (int i = 0; i < max; ++i) {
      if (h->st().talk == talk && hay_linea()) return true;
      h->point_view(142, 20);
      if (hay_linea() && i % 2 == 0) h->click(); else h->tick();
    }
    return false;
  }
  // Waits for the option of `kind` and clicks it as a player would; it is gone (another menu
  // may follow at once).
  void elegir(const std::string& kind) {
    ASSERT_TRUE(pulsar_opcion(kind)) << kind;
    ASSERT_EQ(h->first(kind), nullptr) << "still up: " << kind;
  }
};

}  // namespace lira::test
