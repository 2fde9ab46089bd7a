// A headless game in the hospital's rooms, entered as the game enters them; the moves of a
// player through them are the shared ones (support/jugada.h).
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "conversation/dialogo.h"
#include "conversation/opciones.h"
#include "frame/game.h"
#include "player/player.h"
#include "support/jugada.h"

namespace lira::test {

class Hospital : public Jugada {
 protected:
  void SetUp() override { nueva(); }

  void nueva() {
    h = std::make_unique<Harness>();
    h->start();
    h->tick();
    h->st().trama = 2;
    h->st().bolso = 1;
  }
  // Into a room as the game enters it; past the fade-in.
  void entrar(const std::string& room, const std::string& desde, const std::string& door = "") {
    h->enter(room, desde, door);
    h->frames(100);
  }

  // Talking to the receptionist from wherever she stands, until his first line is up.
  void hablar_con_recepcionista() {
    usar("hablar", "obj_recepcionista");
    ASSERT_TRUE(h->until([&] { return h->first("obj_dialogo_recepcionista") != nullptr; }, 1500));
  }
};

}  // namespace lira::test
