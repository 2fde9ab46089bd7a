// The home prologue: the trigger layout, the kitchen talk and its menus, the collapse and
// getting up, the things she takes, the front door and coming home again.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "conversation/dialogo.h"
#include "conversation/opciones.h"
#include "conversation/remarks.h"
#include "frame/camera.h"
#include "frame/game.h"
#include "frame/sound.h"
#include "inventory/inventario.h"
#include "player/interactables.h"
#include "player/player.h"
#include "support/harness.h"

namespace lira::test {
namespace {

class Casa : public ::testing::Test {
 protected:
  void SetUp() override { nueva(); }

  // A new game from the logo, then the home entered as the title's click enters it.
  void nueva(const std::function<void(GameState&)>& antes = nullptr, const std::string& desde = "camino_anterior") {
    h = std::make_unique<Harness>();
    h->start();
    h->tick();
    if (antes) antes(h->st());
    h->enter("casa_lira", desde);
    h->until_open();
  }

  obj_player& p() { return *h->first<obj_player>(); }
  rt::Entity* uno(const std::string& kind) { return h->first(kind); }
  void verbo(const std::string& v) { h->st().actividad = v; }
  bool quieta(int max = 3000) {
    return h->until([&] { return p().moviendose == 0 && !p().path_active; }, max);
  }
  // A walk on open floor: the button held a few frames at the point, then the walk to its end.
  bool andar(double x, double y) {
    h->point(x, y);
    h->hold(3);
    return quieta();
  }
  // A click with the current verb on the centre of an entity's box.
  void clic_en(const rt::Entity& e) { h->click_at(e.bbox()); }
  bool hay_comentario() { return h->count("obj_comentario_base") > 0; }
  // Clicks every other frame until no remark is up (remarks close on the frame after a press).
  void cerrar_comentarios() {
    h->until([&] {
      if (!hay_comentario()) return true;
      h->click();
      return false;
    }, 600);
  }
  // The kitchen talk from her start: take the fridge and click as fast as possible, picking
  // the given options; returns the values of `talk` of the lines shown, in order, up to 15.
  std::vector<int> charla(const std::string& op1, const std::string& op2) {
    verbo("coger");
    clic_en(*uno("obj_nevera"));
    // No clicks on the way: a click on the floor would send her elsewhere.
    h->until([&] { return h->count("obj_dialogo_nevera") > 0; }, 3000);
    std::vector<int> vistas;
    rt::EntityId ultima = 0;
    h->until([&] {
      for (rt::Entity* e : h->all("obj_dialogo_nevera"))
        if (e->id() > ultima) {
          ultima = e->id();
          vistas.push_back(h->st().talk);
        }
      if (!vistas.empty() && vistas.back() == 15) return true;
      if (rt::Entity* o = uno(op1)) clic_en(*o);
      else if (rt::Entity* o2 = uno(op2)) clic_en(*o2);
      else h->click();
      return false;
    }, 8000);
    return vistas;
  }
  std::unique_ptr<Harness> h;
};

// Every walk from her start spot to what she needs crosses the first trigger, which opens the
// front door: a layout that let her reach the fridge first would leave the door shut for good.
TEST_F(Casa, EveryWalkFromTheStartCrossesTheFirstTrigger) {
  struct Destino {
    const char* que;
    double x, y;
  };
  const Destino destinos[] = {
      {"toward the fridge", 200, 145}, {"bag take point", 380, 135}, {"photo", 450, 140},
      {"keys take point", 445, 130}, {"door spot", 539, 114}, {"near wall, right", 360, 112},
      {"near wall, left", 200, 112}, {"front edge, left", 200, 158}, {"front edge, right", 400, 158},
  };
  for (const Destino& d : destinos) {
    nueva();
    ASSERT_EQ(h->st().trama, 0) << d.que;
    ASSERT_TRUE(andar(d.x, d.y)) << d.que;
    EXPECT_NEAR(p().x, d.x, 4) << d.que << ": she should get there";
    EXPECT_EQ(h->st().trama, 0.3) << d.que;
    EXPECT_NE(uno("obj_puerta_casa_lira"), nullptr) << d.que << ": the door is active";
    EXPECT_EQ(pose_of(p()), "spr_mujer_quieta_normal") << d.que << ": plain poses";
  }
}

TEST_F(Casa, AtTheStartTheThingsToTakeAndTheDoorAreNotThere) {
  EXPECT_EQ(h->st().trama, 0);
  EXPECT_NE(uno("obj_bebe"), nullptr);
  EXPECT_NE(uno("obj_nevera"), nullptr);
  for (const char* k : {"obj_bolso", "obj_llaves", "obj_foto_hijo", "obj_puerta_casa_lira"})
    EXPECT_EQ(uno(k), nullptr) << k;
  EXPECT_EQ(pose_of(p()), spr_mujer_quieta_inicio);
}

// Each thing's hover name stands just over it: not a picture above it, and no line of it
// covering the thing (the photo's name takes two lines of the label).
TEST_F(Casa, HoverNamesStandJustOverTheThings) {
  ASSERT_TRUE(andar(590, 140));  // both triggers: the bag, the keys and the photo are out
  ASSERT_TRUE(andar(420, 140));
  struct Caso {
    const char* kind;
    int lineas;
  };
  constexpr double kLinea = 7;  // one line of the label in room pixels
  for (const Caso c : {Caso{"obj_bolso", 1}, Caso{"obj_llaves", 1}, Caso{"obj_foto_hijo", 2},
                       Caso{"obj_bebe", 1}, Caso{"obj_nevera", 1}}) {
    if (std::string(c.kind) == "obj_bebe" || std::string(c.kind) == "obj_nevera") nueva();
    rt::Entity* e = uno(c.kind);
    ASSERT_NE(e, nullptr) << c.kind;
    h->point_at(e->bbox());
    h->frames(2);
    const GameState& st = h->st();
    ASSERT_EQ(st.nombre_cabeza, static_cast<int>(e->id())) << c.kind;
    // Where the pointer controller draws the label's top.
    const double alto = e->sprite_index ? e->sprite_index->height * std::fabs(e->image_yscale) : 0;
    const double arriba = e->y - alto + st.modificador_y;
    EXPECT_LE(arriba + c.lineas * kLinea, e->bbox_top() + 1) << c.kind << ": the name covers it";
    EXPECT_GE(arriba + c.lineas * kLinea, e->bbox_top() - 10) << c.kind << ": the name floats far above it";
  }
}

// Talking to the baby: his sound, her one line, then the input is free again.
TEST_F(Casa, TalkingToTheBabyIsOneLineOfHers) {
  verbo("hablar");
  clic_en(*uno("obj_bebe"));
  EXPECT_TRUE(sonando(h->world(), "snd_bebe"));
  ASSERT_TRUE(h->until([&] { return h->count("obj_dialogo_bebe") > 0; }, 600));
  EXPECT_EQ(h->st().accion, 0);
  h->until([&] {
    if (h->count("obj_dialogo_bebe") == 0) return true;
    h->click();
    return false;
  }, 600);
  EXPECT_EQ(h->st().conversacion, 0);
  EXPECT_EQ(h->st().accion, 1);
  EXPECT_EQ(h->st().trama, 0.3) << "the walk to him crosses the first trigger";
}

// Clicking as fast as possible still shows every line; each menu changes only its own line
// and both menus rejoin.
TEST_F(Casa, KitchenTalkShowsEveryLineAndTheMenusOnlyPickTheirLine) {
  struct Caso {
    const char* op1;
    int linea1;
    const char* op2;
    int linea2;
  };
  const Caso casos[] = {
      {"obj_dialogo_nevera_opcion_1_1", 4, "obj_dialogo_nevera_opcion_2_1", 10},
      {"obj_dialogo_nevera_opcion_1_2", 5, "obj_dialogo_nevera_opcion_2_2", 9},
      {"obj_dialogo_nevera_opcion_1_3", 6, "obj_dialogo_nevera_opcion_2_3", 8},
  };
  for (const Caso& c : casos) {
    nueva();
    const std::vector<int> vistas = charla(c.op1, c.op2);
    const std::vector<int> esperadas = {1, 2, 3, c.linea1, 7, c.linea2, 11, 12, 13, 14, 15};
    EXPECT_EQ(vistas, esperadas) << c.op1 << " / " << c.op2;
    EXPECT_NEAR(p().x, 275, 1);
    EXPECT_EQ(p().y, 135);
  }
}

// Crossing the second trigger before the fridge: the fridge scene still plays in full, from the
// son's first line, and once she is up again only the home's music plays.
TEST_F(Casa, AfterTheSecondTriggerTheFridgeSceneStillPlaysInFullWithOneTrack) {
  ASSERT_TRUE(andar(590, 140));
  ASSERT_EQ(h->st().trama, 0.6);
  ASSERT_TRUE(sonando(h->world(), bso_titulo));
  const std::vector<int> vistas = charla("obj_dialogo_nevera_opcion_1_1", "obj_dialogo_nevera_opcion_2_1");
  EXPECT_EQ(vistas, (std::vector<int>{1, 2, 3, 4, 7, 10, 11, 12, 13, 14, 15}));
  ASSERT_TRUE(h->until([&] {
    const GameState& st = h->st();
    return st.trama >= 1 && st.conversacion == 0 && st.accion == 1;
  }, 3000));
  EXPECT_FALSE(sonando(h->world(), bso_titulo));
  EXPECT_TRUE(sonando(h->world(), bso_casa));
}

// The fridge pose starts at its first frame, where she reaches for the handle, whatever frame
// of her walk she arrives on.
TEST_F(Casa, TheFridgeIsOpenedFromTheFirstFrameOfItsPose) {
  verbo("coger");
  clic_en(*uno("obj_nevera"));
  ASSERT_TRUE(h->until([&] {
    if (pose_is(p(), "spr_abrir_nevera")) return true;
    if (p().moviendose == 1) p().image_index = 5.5;  // a walk frame past the reach
    return false;
  }, 3000));
  EXPECT_LT(p().image_index, 1);
}

TEST_F(Casa, TheMenusUseSlotsOneToThreeFirstOptionLowest) {
  verbo("coger");
  clic_en(*uno("obj_nevera"));
  ASSERT_TRUE(h->until([&] { return h->count("obj_dialogo_nevera") > 0; }, 3000));
  ASSERT_TRUE(h->until([&] {
    if (h->count("obj_dialogo_opciones_base") > 0) return true;
    h->click();
    return false;
  }, 3000));
  h->tick();  // drawn once: placed in their bands
  const char* menu[] = {"obj_dialogo_nevera_opcion_1_1", "obj_dialogo_nevera_opcion_1_2",
                        "obj_dialogo_nevera_opcion_1_3"};
  double y_anterior = 1e9;
  for (int i = 0; i < 3; ++i) {
    auto* o = dynamic_cast<obj_dialogo_opciones_base*>(uno(menu[i]));
    ASSERT_NE(o, nullptr) << menu[i];
    EXPECT_EQ(o->slot, i + 1) << menu[i];
    EXPECT_LT(o->y, y_anterior) << menu[i] << " stands above the one before";
    y_anterior = o->y;
  }
  EXPECT_EQ(h->count("obj_dialogo_nevera"), 0) << "no line while the menu is up";
  EXPECT_EQ(h->st().accion, 0);
}

// Line 15 starts to close 300 x vel_alarm frames after it was created, whatever is clicked.
TEST_F(Casa, TheLastCryClosesByItselfAndPressesDoNothing) {
  charla("obj_dialogo_nevera_opcion_1_1", "obj_dialogo_nevera_opcion_2_1");
  auto* linea = dynamic_cast<obj_dialogo_base*>(uno("obj_dialogo_nevera"));
  ASSERT_NE(linea, nullptr);
  ASSERT_EQ(h->st().talk, 15);
  const rt::EntityId id = linea->id();
  const int esperado = paced_frames(h->st(), 300);
  int frames = 0;
  while (h->world().get(id) && static_cast<obj_dialogo_base*>(h->world().get(id))->unavez != 3 && frames < 1000) {
    if (frames % 2 == 0) h->press(); else h->release();
    ++frames;
  }
  EXPECT_NEAR(frames, esperado, 2);
  EXPECT_EQ(h->st().nevera, 1);
}

// From the end of line 13 until she is up again, no click moves her or opens anything; the
// camera looks at her bag while she lies on the floor and comes back to her.
TEST_F(Casa, FromTheWalkToGettingUpTheInputIsLocked) {
  verbo("coger");
  clic_en(*uno("obj_nevera"));
  ASSERT_TRUE(h->until([&] { return h->count("obj_dialogo_nevera") > 0; }, 3000));
  // Through the talk up to line 13's close.
  ASSERT_TRUE(h->until([&] {
    if (h->st().trama == 0.6) return true;
    if (rt::Entity* o = uno("obj_dialogo_nevera_opcion_1_2")) clic_en(*o);
    else if (rt::Entity* o2 = uno("obj_dialogo_nevera_opcion_2_2")) clic_en(*o2);
    else h->click();
    return false;
  }, 6000));
  h->frames(3);
  EXPECT_EQ(uno("obj_bebe"), nullptr) << "the baby is gone";
  for (const char* k : {"obj_bolso", "obj_llaves", "obj_foto_hijo"}) EXPECT_NE(uno(k), nullptr) << k;
  EXPECT_EQ(uno("obj_nevera"), nullptr) << "the fridge takes no more clicks";
  EXPECT_EQ(p().base_actual, "spr_mujer_quieta_leche");

  // Clicks everywhere, with every verb, until she is free again.
  const char* verbos[] = {"mirar", "hablar", "coger"};
  const double puntos[][2] = {{560, 150}, {100, 140}, {420, 95}, {505, 78}, {470, 88}, {539, 90}};
  bool vio_bolso = false;
  int n = 0;
  double x_cayo = -1;
  const bool libre = h->until([&] {
    const GameState& st = h->st();
    if (st.trama >= 1 && st.conversacion == 0 && st.accion == 1) return true;
    // Once line 14 is up (she has arrived where she falls) she does not move again.
    if (x_cayo < 0 && st.talk >= 14 && h->count("obj_dialogo_nevera") > 0) x_cayo = p().x;
    if (x_cayo >= 0) {
      EXPECT_EQ(p().x, x_cayo) << "frame " << n;
    }
    EXPECT_FALSE(hay_comentario()) << "frame " << n;
    if (st.trama == 0.7 || st.trama == 0.8) {
      const rt::Entity* bolso = uno("obj_bolso");
      for (obj_camara* c : h->world().all<obj_camara>())
        if (bolso && c->activo == bolso->id()) vio_bolso = true;
    }
    verbo(verbos[n % 3]);
    // Moving the pointer lets the view follow; keep it inside the room.
    const double* pt = puntos[n % 6];
    h->point(pt[0], pt[1]);
    h->click();
    ++n;
    return false;
  }, 6000);
  ASSERT_TRUE(libre);
  EXPECT_NEAR(x_cayo, 275, 1);
  EXPECT_TRUE(vio_bolso) << "the camera leaves her for her bag";
  for (obj_camara* c : h->world().all<obj_camara>()) EXPECT_EQ(c->activo, p().id());
  EXPECT_EQ(h->st().trama, 1);
  EXPECT_EQ(p().base_actual, "spr_mujer_quieta_normal");
  EXPECT_TRUE(sonando(h->world(), bso_casa));
}

// The keys and the photo refuse before the bag and go into the pockets after it; the door
// refuses before the bag too.
TEST_F(Casa, BagFirstThenKeysAndPhotoThenTheDoor) {
  // Across both triggers, the fridge untouched.
  ASSERT_TRUE(andar(590, 140));
  EXPECT_EQ(h->st().trama, 0.6);
  EXPECT_EQ(uno("obj_bebe"), nullptr);
  for (const char* k : {"obj_bolso", "obj_llaves", "obj_foto_hijo", "obj_puerta_casa_lira"})
    ASSERT_NE(uno(k), nullptr) << k;

  verbo("coger");
  for (const char* k : {"obj_llaves", "obj_foto_hijo"}) {
    clic_en(*uno(k));
    ASSERT_TRUE(h->until([&] { return hay_comentario(); }, 3000)) << k;
    EXPECT_EQ(h->count("obj_coger_no_tengo_bolso"), 1) << k;
    cerrar_comentarios();
    EXPECT_NE(uno(k), nullptr) << k << " is still there";
  }
  clic_en(*uno("obj_puerta_casa_lira"));
  EXPECT_EQ(h->count("obj_no_2_puerta_casa_lira"), 1);
  cerrar_comentarios();
  EXPECT_TRUE(h->st().bolsillos.empty());

  clic_en(*uno("obj_bolso"));
  ASSERT_TRUE(h->until([&] { return h->st().bolso == 1; }, 3000));
  EXPECT_EQ(h->st().trama, 1.5);
  EXPECT_EQ(uno("obj_bolso"), nullptr);
  EXPECT_NE(uno("obj_inventario"), nullptr);
  EXPECT_EQ(p().base_actual, "spr_mujer_quieta_bolso");
  cerrar_comentarios();
  EXPECT_EQ(h->st().accion, 1);

  for (const char* k : {"obj_llaves", "obj_foto_hijo"}) {
    clic_en(*uno(k));
    ASSERT_TRUE(h->until([&] { return uno(k) == nullptr; }, 3000)) << k;
    cerrar_comentarios();
  }
  EXPECT_EQ(h->st().bolsillos, (std::vector<std::string>{"item_llaves_casa", "item_foto_hijo"}));
  EXPECT_EQ(h->st().llaves, 1);
  EXPECT_EQ(h->st().foto_hijo, 1);

  clic_en(*uno("obj_puerta_casa_lira"));
  ASSERT_TRUE(h->until([&] { return pose_is(p(), "spr_abrir_puerta"); }, 3000));
  EXPECT_EQ(p().x, 539);
  EXPECT_EQ(p().y, 114);
  ASSERT_TRUE(h->until([&] { return h->st().door == "calle_lira"; }, 600));
  EXPECT_TRUE(sonando(h->world(), "snd_puerta_casa")) << "the door is heard as the screen darkens";
  ASSERT_TRUE(h->until([&] { return h->world().room_name() == "calle_lira"; }, 600));
  EXPECT_EQ(h->st().trama, 2);
  EXPECT_EQ(h->st().puerta_lira, 0);
  EXPECT_EQ(h->st().door_anterior, "puerta_lira");
}

// Coming home again: no baby, no bag, only what was left behind, the fridge refusing, the
// door open and the home music.
TEST_F(Casa, ComingHomeAgainFindsOnlyWhatWasLeft) {
  struct Caso {
    int llaves, foto;
  };
  for (const Caso c : {Caso{1, 0}, Caso{0, 1}, Caso{1, 1}}) {
    nueva([&](GameState& st) {
      st.trama = 2;
      st.bolso = 1;
      st.nevera = 2;
      st.llaves = c.llaves;
      st.foto_hijo = c.foto;
    }, "calle_lira");
    const std::string caso = "llaves " + std::to_string(c.llaves) + " foto " + std::to_string(c.foto);
    EXPECT_EQ(uno("obj_bebe"), nullptr) << caso;
    EXPECT_EQ(uno("obj_bolso"), nullptr) << caso;
    EXPECT_EQ(uno("obj_llaves") != nullptr, c.llaves == 0) << caso;
    EXPECT_EQ(uno("obj_foto_hijo") != nullptr, c.foto == 0) << caso;
    EXPECT_NE(uno("obj_puerta_casa_lira"), nullptr) << caso;
    EXPECT_TRUE(sonando(h->world(), bso_casa)) << caso;

    verbo("coger");
    clic_en(*uno("obj_nevera"));
    ASSERT_TRUE(h->until([&] { return hay_comentario(); }, 3000)) << caso;
    EXPECT_EQ(h->count("obj_coger_nevera_no"), 1) << caso;
    EXPECT_EQ(h->count("obj_dialogo_nevera"), 0) << caso;
    EXPECT_NEAR(p().x, 131, 1) << caso << ": she walked to the fridge";
    EXPECT_EQ(h->st().trama, 2) << caso;
  }
}

// After the bag, the fridge refuses even if its talk never happened: the talk would take her
// back to the stages before the bag and leave the door shut.
TEST_F(Casa, AfterTheBagTheFridgeOnlyRefuses) {
  ASSERT_TRUE(andar(590, 140));
  verbo("coger");
  clic_en(*uno("obj_bolso"));
  ASSERT_TRUE(h->until([&] { return h->st().bolso == 1; }, 3000));
  cerrar_comentarios();
  clic_en(*uno("obj_nevera"));
  ASSERT_TRUE(h->until([&] { return hay_comentario(); }, 3000));
  EXPECT_EQ(h->count("obj_coger_nevera_no"), 1);
  EXPECT_EQ(h->st().trama, 1.5);
}

}  // namespace
}  // namespace lira::test
