// The bar entered from calle_8 with her bag, as a player gets there, and the moves a player
// makes in it: a verb on something, clicks through the lines, a choice.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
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
#include "world/bar/art/bar_art.h"
#include "world/bar/bar.h"
#include "world/bar/tragaperras.h"

namespace lira::test {

namespace BL = assets::bar_layout;

class EnElBar : public ::testing::Test {
 protected:
  void SetUp() override { abrir(100); }

  // A fresh game in the bar with this much money.
  void abrir(int dinero) {
    h = std::make_unique<Harness>();
    h->start();
    h->st().trama = 2;
    h->st().bolso = 1;
    h->st().dinero = dinero;
    h->st().pista_2_calle = "P";
    entrar();
  }
  void entrar() {
    h->enter("bar", "calle_8");
    h->frames(100);  // past the fade-in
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
  std::string texto() {
    auto* l = h->first<obj_dialogo_base>();
    return l ? l->bla : std::string();
  }

  // Clicks through the lines until a menu is up or the talk is over; returns the `talk` of
  // every line shown, in order. `cada` is the frames between two clicks.
  std::vector<int> avanzar(int cada = 2, int max = 20000) {
    std::vector<int> vistos;
    std::set<rt::EntityId> ids;
    for (int i = 0; i < max; ++i) {
      auto lines = h->world().all("obj_dialogo_base");
      for (rt::Entity* l : lines)
        if (ids.insert(l->id()).second) vistos.push_back(h->st().talk);
      if (hay_opciones() || (lines.empty() && !vistos.empty() && libre())) break;
      if (!lines.empty() && i % cada == 0) h->click(); else h->tick();
    }
    return vistos;
  }
  // The option keys of the menu on screen, by slot.
  std::vector<std::string> menu() {
    std::vector<std::pair<int, std::string>> o;
    for (auto* e : h->world().all<obj_dialogo_opciones_base>()) o.push_back({e->slot, e->def().clave});
    std::sort(o.begin(), o.end());
    std::vector<std::string> keys;
    for (auto& [slot, key] : o) keys.push_back(key);
    return keys;
  }
  std::string texto_opcion(const std::string& kind) {
    auto* o = dynamic_cast<obj_dialogo_opciones_base*>(h->first(kind));
    return o ? o->blabla : std::string();
  }
  // Clicks the option of `kind` as a player would.
  void elegir(const std::string& kind) {
    ASSERT_TRUE(h->until([&] { return h->first(kind) != nullptr; }, 300)) << kind;
    h->frames(12);
    apuntar(uno(kind));
    h->click();
    ASSERT_FALSE(hay_opciones()) << "after " << kind;
  }

  // Onto the stool: the talk's first line is up.
  void sentarse() {
    usar("coger", "obj_silla_bar_usar");
    ASSERT_TRUE(h->until([&] { return h->count<obj_dialogo_bar>() > 0; }, 1500));
    h->tick();
    EXPECT_GT(p().image_xscale, 0) << "turned to the counter";
    EXPECT_EQ(p().x, BL::kTabureteX + BL::kSentadaDx);
    EXPECT_EQ(uno("obj_silla_bar_usar").image_alpha, 0) << "her pictures carry the stool";
  }
  // From the stool to the menu after the drunk's "one is not enough": the first drink, the
  // toast, his dry throat, a drink for him.
  void hasta_otra_copa() {
    sentarse();
    avanzar();
    elegir("obj_dia_bar_2_A");
    avanzar();
    elegir("obj_dia_bar_8_D");
    avanzar();
    elegir("obj_dia_bar_15_G");
    avanzar();
    ASSERT_EQ(menu(), (std::vector<std::string>{"bar_18_B", "bar_18_A"}));
  }

  // A free cell of the walk grid as it is rebuilt before every search.
  bool celda_libre(double x, double y) {
    recalcular_grid(h->world());
    return !h->game().grid.blocked_at(x, y);
  }

  std::unique_ptr<Harness> h;
};

}  // namespace lira::test
