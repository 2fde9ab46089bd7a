// A game with the bag taken, entered into a room, and the clicks of a player: the verb on an
// entity, the lines clicked through, an option picked, the menu read as kind -> slot.
#pragma once
#include <gtest/gtest.h>

#include <map>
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

class ShopsTest : public Jugada {
 public:
  // Lines are clicked only while they take clicks (see pulsar_linea).
  ShopsTest() {
    lectura.max = 6000;
    lectura.pulsar = [this] { return pulsar_linea(); };
    espera_opcion = 200;
  }
  void SetUp() override {
    h = std::make_unique<Harness>();
    h->start();
    h->tick();
  }

  // Into a room as after a room change, past the fade-in, with the bag and the given money.
  void entrar(const std::string& room, const std::string& desde = "????", int dinero = 100,
              std::vector<std::string> bolsillos = {}) {
    GameState& st = h->st();
    st.trama = 2;
    st.bolso = 1;
    st.dinero = dinero;
    st.bolsillos = std::move(bolsillos);
    h->enter(room, desde);
    h->frames(110);
  }
  // Whoever the street's own draw brought in goes: the tests put in the one they look at.
  void calle_vacia() {
    for (const char* k : {"obj_paseante_base", "obj_vagabundo", "obj_mercadonegro"})
      for (rt::Entity* e : h->all(k)) h->world().destroy(e);
    h->tick();
  }

  // A click on the line up, unless it is already closing: the release of a click given while
  // it fades could land on the menu that its close puts up.
  bool pulsar_linea() {
    auto* l = h->first<obj_dialogo_base>();
    if (!l || l->unavez == 3) return false;
    h->point_view(142, 4);
    h->click();
    return true;
  }
  // Clicks through the current line only: returns once a line of another `talk`, a menu or
  // nothing is up.
  void cerrar_linea(int max = 600) {
    const int talk = st().talk;
    const rt::Entity* l = h->first("obj_dialogo_base");
    const rt::EntityId id = l ? l->id() : 0;
    for (int i = 0; i < max; ++i) {
      const rt::Entity* now = h->first("obj_dialogo_base");
      if (!now || now->id() != id || st().talk != talk || hay_opciones()) return;
      if (i % 2 != 0 || !pulsar_linea()) h->tick();
    }
  }
  // The options on screen, kind -> slot.
  std::map<std::string, int> menu() {
    std::map<std::string, int> m;
    for (auto* o : h->world().all<obj_dialogo_opciones_base>()) m[std::string(o->kind().name)] = o->slot;
    return m;
  }
  // A talk opened with the verb on the character, through its lines up to the menu.
  std::vector<int> hablar_hasta_menu(const std::string& kind) {
    usar("hablar", kind);
    h->until([&] { return hay_linea(); }, 3000);
    return avanzar();
  }
};

}  // namespace lira::test
