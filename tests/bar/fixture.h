// The bar entered from calle_8 with her bag, as a player gets there, and what the bar's tests
// read of it (the moves themselves are the shared ones of support/jugada.h).
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "conversation/dialogo.h"
#include "conversation/opciones.h"
#include "frame/game.h"
#include "player/player.h"
#include "player/walk_grid.h"
#include "support/jugada.h"
#include "world/bar/art/bar_art.h"
#include "world/bar/bar.h"
#include "world/bar/tragaperras.h"

namespace lira::test {

namespace BL = assets::bar_layout;

class EnElBar : public Jugada {
 protected:
  // A talk is over once the input is free again.
  EnElBar() {
    lectura.max = 20000;
    lectura.acabada = [this] { return libre(); };
  }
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

  std::string texto() {
    auto* l = h->first<obj_dialogo_base>();
    return l ? l->bla : std::string();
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
};

}  // namespace lira::test
