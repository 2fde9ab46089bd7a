// A headless game in the hospital's rooms, and the ways a player goes through them: a verb on
// an entity, clicking lines away, picking options.
#pragma once
#include <gtest/gtest.h>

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

namespace lira::test {

class Hospital : public ::testing::Test {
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

  obj_player& p() { return *h->first<obj_player>(); }
  rt::Entity& uno(const std::string& kind) {
    rt::Entity* e = h->first(kind);
    if (!e) throw std::runtime_error("no " + kind);
    return *e;
  }
  void apuntar(const rt::Entity& e) {
    h->point((e.bbox_left() + e.bbox_right()) / 2, (e.bbox_top() + e.bbox_bottom()) / 2);
  }
  // The verb, then a short hold on the entity (released long before she arrives).
  void usar(const std::string& verbo, const std::string& kind) {
    h->st().actividad = verbo;
    apuntar(uno(kind));
    h->hold(2);
  }
  bool libre() { return h->st().conversacion == 0 && h->st().accion == 1; }
  bool hay_opciones() { return h->count<obj_dialogo_opciones_base>() > 0; }
  bool hay_linea() { return h->count<obj_dialogo_base>() > 0; }

  // Clicks through the lines until a menu is up, nothing is left on screen or `hasta` holds;
  // returns the `talk` of every line shown, in order.
  std::vector<int> avanzar(const std::function<bool()>& hasta = nullptr, int max = 8000) {
    std::vector<int> vistos;
    std::set<rt::EntityId> ids;
    for (int i = 0; i < max; ++i) {
      auto lines = h->world().all("obj_dialogo_base");
      for (rt::Entity* l : lines)
        if (ids.insert(l->id()).second) vistos.push_back(h->st().talk);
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
  // Talking to the receptionist from wherever she stands, until his first line is up.
  void hablar_con_recepcionista() {
    usar("hablar", "obj_recepcionista");
    ASSERT_TRUE(h->until([&] { return h->first("obj_dialogo_recepcionista") != nullptr; }, 1500));
  }
  bool en_sala(const std::string& room, int max = 3000) {
    return h->until([&] { return h->world().room_name() == room; }, max);
  }

  std::unique_ptr<Harness> h;
};

}  // namespace lira::test
