// The police station's tests: a started game put in one of the station's rooms with the story
// state a scene needs, and the player's moves (verbs on entities, clicks through lines, choices,
// an item released over someone) as the harness plays them.
#pragma once
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "conversation/dialogo.h"
#include "conversation/opciones.h"
#include "conversation/remarks.h"
#include "frame/game.h"
#include "player/player.h"
#include "support/harness.h"

namespace lira::test {

class Comisaria : public ::testing::Test {
 protected:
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
  void apuntar(const rt::Entity& e) {
    h->point((e.bbox_left() + e.bbox_right()) / 2, (e.bbox_top() + e.bbox_bottom()) / 2);
  }
  // The verb, then a short hold on the entity (released long before she arrives).
  void usar(const std::string& verbo, const std::string& kind) {
    h->st().actividad = verbo;
    apuntar(uno(kind));
    h->hold(2);
  }
  // An item in hand, as taken from the panel, released over the entity.
  void soltar(const std::string& mano, const std::string& kind) {
    h->st().actividad_2 = mano;
    h->st().accion = 2;
    apuntar(uno(kind));
    h->press();
    h->release();
  }
  bool libre() { return h->st().conversacion == 0 && h->st().accion == 1; }
  bool hay_opciones() { return h->count<obj_dialogo_opciones_base>() > 0; }
  bool hay_linea() { return h->count<obj_dialogo_base>() > 0; }
  bool tiene(const std::string& item) {
    for (const auto& i : h->st().bolsillos)
      if (i == item) return true;
    return false;
  }

  // Clicks through the lines, up in the sky away from any option, until a menu is up or the
  // talk is over (or the room changes); returns the `talk` of every line shown, in order.
  std::vector<int> avanzar(int max = 8000) {
    std::vector<int> vistos;
    std::set<rt::EntityId> ids;
    const std::string sala = h->world().room_name();
    for (int i = 0; i < max; ++i) {
      auto lines = h->world().all("obj_dialogo_base");
      for (rt::Entity* l : lines)
        if (ids.insert(l->id()).second) vistos.push_back(h->st().talk);
      if (hay_opciones() || h->world().room_name() != sala) break;
      if (lines.empty() && !vistos.empty()) break;
      h->point_view(142, 20);
      if (!lines.empty() && i % 2 == 0) h->click(); else h->tick();
    }
    return vistos;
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
  // Waits for the option of `kind` and clicks it as a player would.
  void elegir(const std::string& kind) {
    ASSERT_TRUE(h->until([&] { return h->first(kind) != nullptr; }, 400)) << kind;
    h->frames(12);
    apuntar(uno(kind));
    h->click();
    ASSERT_EQ(h->first(kind), nullptr) << "still up: " << kind;
  }
  std::string sala() { return h->world().room_name(); }

  std::unique_ptr<Harness> h;
};

}  // namespace lira::test
