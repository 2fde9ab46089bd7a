// One owner of the screen: whatever opens a line, a menu or a scene first ends her walk where
// she stands and drops what she had queued; what opens by itself waits while anything holds the
// screen.
#include <functional>

#include "conversation/opciones.h"
#include "conversation/remarks.h"
#include "fixture.h"
#include "frame/fades.h"

namespace lira::test {
namespace {

// A line and an option that stay up until they are removed.
struct obj_linea_fija : obj_dialogo_base {
  RT_KIND(obj_linea_fija, obj_dialogo_base)
  void pulsar() override {}
};
struct obj_opcion_fija : obj_dialogo_opciones_base {
  RT_KIND(obj_opcion_fija, obj_dialogo_opciones_base)
  const OpcionDef& def() const override {
    static const OpcionDef d = opcion("Parada Bajar", 1);
    return d;
  }
  void on_left_released() override {}
};

class Pantalla : public Sala {
 protected:
  void SetUp() override {
    Harness::Options o = opciones();
    const auto base = o.setup;
    o.setup = [base](rt::World& w, Game& g) {
      base(w, g);
      w.add_kind<obj_linea_fija>();
      w.add_kind<obj_opcion_fija>();
    };
    h = std::make_unique<Harness>(o);
    h->enter("sala_prueba");
    h->st().trama = 2;
  }
  // On her way to talk to the old woman, halfway there.
  obj_vieja& a_medio_camino() {
    auto& vieja = put<obj_vieja>(250, 140);
    verbo("hablar");
    hold_at(250, 130, 2);
    h->frames(30);
    EXPECT_EQ(p().moviendose, 1);
    EXPECT_EQ(p().encola, "vieja");
    return vieja;
  }
};

TEST_F(Pantalla, WhateverOpensEndsHerWalkWhereSheStandsAndDropsWhatSheQueued) {
  struct Caso {
    const char* name;
    std::function<void(rt::World&)> abrir;
    bool quieta;  // shown in her idle pose (a remark gives her its talking pose)
  };
  const Caso casos[] = {
      {"a line", [](rt::World& w) { w.create<obj_linea_fija>(0, 0); }, true},
      {"a menu", [](rt::World& w) { w.create<obj_opcion_fija>(0, 0); }, true},
      {"a scene that takes the input", [](rt::World& w) { bloquear(w); }, true},
      {"a remark", [](rt::World& w) { crear_con_jefe(w, "obj_dialogo_no", 250, 140, 0); }, false},
  };
  for (const Caso& c : casos) {
    SetUp();
    obj_vieja& vieja = a_medio_camino();
    const double x = p().x, y = p().y;
    c.abrir(h->world());
    for (int i = 0; i < 120; ++i) {
      h->tick();
      ASSERT_DOUBLE_EQ(p().x, x) << c.name << ": she glides on, frame " << i;
      ASSERT_DOUBLE_EQ(p().y, y) << c.name;
      ASSERT_LE(vieja.alarm[1], 0) << c.name << ": her walk arrived after all";
    }
    EXPECT_EQ(p().moviendose, 0) << c.name;
    EXPECT_FALSE(p().path_active) << c.name;
    EXPECT_EQ(p().encola, "yo") << c.name;
    if (c.quieta) {
      EXPECT_EQ(pose_of(p()), p().base_actual) << c.name;
      EXPECT_DOUBLE_EQ(p().image_speed, 0) << c.name;
    }
  }
}

// Stopped between two cells, she stands on a free one: the step she was on is finished.
TEST_F(Pantalla, AWalkEndedInABlockedCellFinishesItsStep) {
  a_medio_camino();
  rt::Grid& grid = h->game().grid;
  grid.set(static_cast<int>(p().x) / rt::Grid::cell, static_cast<int>(p().y) / rt::Grid::cell, true);
  const double x = p().x;
  h->world().create<obj_linea_fija>(0, 0);
  EXPECT_GT(p().x, x);
  EXPECT_LE(p().x, x + 6);
  EXPECT_FALSE(grid.blocked_at(p().x, p().y));
  EXPECT_EQ(p().moviendose, 0);
}

// Her own scripted moves belong to the scene that started them: a menu that comes up during
// one leaves it alone.
TEST_F(Pantalla, AScriptedMoveOfHersGoesOnUnderAMenu) {
  rt::Path slide;
  slide.add(p().x, p().y);
  slide.add(p().x + 20, p().y);
  p().path_start(slide, 1, false);
  h->world().create<obj_opcion_fija>(0, 0);
  h->frames(5);
  EXPECT_TRUE(p().path_active);
  EXPECT_GT(p().x, 100);
}

// Whatever ends in the frame a walk of hers starts leaves the walk its walking pose: she never
// glides in a still one.
TEST_F(Pantalla, AWalkStartedAsSomethingEndsKeepsItsWalkingPose) {
  struct Caso {
    const char* name;
    std::function<void()> antes;  // what ends as she sets off
  };
  const Caso casos[] = {
      // The press that sets her off closes the remark: its lock goes with its timer, and its
      // close, later in the same frame, would stand her still.
      {"a remark closed by the press that walks her",
       [this] {
         crear_con_jefe(h->world(), "obj_dialogo_no", 250, 140, 0);
         h->st().conversacion = 1;  // as the look that opened it
         h->frames(2);
       }},
      // Up after the blackout, she is already walking when the fallback of her getting up falls
      // due.
      {"the fallback of her getting up",
       [this] {
         h->st().trama = 1;
         p().alarm[0] = 8;
       }},
  };
  for (const Caso& c : casos) {
    SetUp();
    c.antes();
    h->point(250, 150);
    h->world().input().left_button(true);
    int andando = 0;
    for (int i = 0; i < 30; ++i) {
      const double x = p().x;
      if (i == 3) h->world().input().left_button(false);  // on to where she was sent
      h->tick();
      if (p().x != x) {
        ++andando;
        ASSERT_EQ(pose_of(p()), p().base_andar) << c.name << ": she glides, frame " << i;
      }
    }
    EXPECT_GT(andando, 20) << c.name;
  }
}

TEST_F(Pantalla, WhatHoldsTheScreen) {
  struct Caso {
    const char* name;
    std::function<void(Harness&)> poner;
    bool ocupada;
  };
  const Caso casos[] = {
      {"nothing", [](Harness&) {}, false},
      {"a remark alone", [](Harness& h) { crear_con_jefe(h.world(), "obj_dialogo_no", 150, 140, 0); }, false},
      {"a line", [](Harness& h) { h.world().create<obj_linea_fija>(0, 0); }, true},
      {"a menu", [](Harness& h) { h.world().create<obj_opcion_fija>(0, 0); }, true},
      {"a scene that took the input", [](Harness& h) { h.st().accion = 0; }, true},
      {"an item in hand", [](Harness& h) { h.st().accion = 2; }, true},
      {"a room change on its way", [](Harness& h) { h.world().create<obj_fundido_negro_salir>(0, 0); }, true},
      {"the room still opening", [](Harness& h) { h.world().create<obj_fundido_negro_entrar>(0, 0); }, true},
      {"her death under way", [](Harness& h) { set_pose(*the_player(h.world()), "spr_muerte_normal", 0); }, true},
  };
  for (const Caso& c : casos) {
    SetUp();
    c.poner(*h);
    EXPECT_EQ(pantalla_ocupada(h->world()), c.ocupada) << c.name;
    // What opens by itself opens only onto a free screen: an arrival's timer writes nothing.
    auto& vieja = put<obj_vieja>(130, 140);
    h->st().talk = 7;
    p().mouse_xx = 100;
    p().mouse_yy = 140;
    vieja.alarm[1] = 1;
    h->tick();
    if (c.ocupada) {
      EXPECT_EQ(h->st().talk, 7) << c.name << ": the arrival wrote `talk` under it";
      EXPECT_EQ(h->count("obj_prueba_abierto"), 0) << c.name;
    }
  }
}

}  // namespace
}  // namespace lira::test
