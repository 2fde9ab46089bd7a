// The home street: the ringing booth and its call, the beggar and his talk, the house door from
// outside (entering and locking with the keys) and the home bus stop.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "conversation/dialogo.h"
#include "conversation/opciones.h"
#include "frame/game.h"
#include "player/control_ui.h"
#include "player/interactables.h"
#include "player/player.h"
#include "runtime/text.h"
#include "support/jugada.h"
#include "world/home/calle_lira.h"

namespace lira::test {
namespace {

class Calle : public Jugada {
 protected:
  // A talk is over once the input is free again.
  Calle() {
    lectura.max = 6000;
    lectura.acabada = [this] { return libre(); };
    espera_opcion = 200;
  }
  void SetUp() override {
    h = std::make_unique<Harness>();
    h->start();
    h->st().trama = 2;
    entrar();
    h->frames(100);  // past the fade-in
  }

  // Into the street by the house door, as after leaving home.
  void entrar(const std::string& desde = "puerta_lira") { h->enter("calle_lira", desde); }
  bool sonando(const char* s) { return h->world().audio().is_playing(s); }
  double ganancia(const char* s) { return h->world().audio().gain(s); }

  // Clicks through the lines until the line of `talk` is up.
  bool hasta_linea(int talk, int max = 3000) {
    for (int i = 0; i < max; ++i) {
      if (h->st().talk == talk && hay_linea()) return true;
      if (i % 2 == 0) h->click(); else h->tick();
    }
    return false;
  }
};

// Every hover name of the street is drawn inside the view, over or just inside the top of
// what it names.
TEST_F(Calle, HoverNamesStandOverWhatTheyName) {
  for (const char* kind : {"obj_puerta_lira_fuera", "obj_cabina", "obj_mendigo", "obj_parada_de_bus"}) {
    SCOPED_TRACE(kind);
    rt::Entity& e = uno(kind);
    // Beside it, so that the view shows it.
    double arriba = 0;
    ASSERT_NO_FATAL_FAILURE(nombre_de(e, 30, 20, 30, arriba));
    EXPECT_GE(arriba, e.bbox_top() - 20) << "far above it";
    EXPECT_LE(arriba, e.bbox_top() + 10) << "down on it";
    EXPECT_LE(arriba + 7, 160) << "below the screen";
  }
}

// --- the booth --------------------------------------------------------------------------------

TEST_F(Calle, TheRingWaitsAMomentThenLoopsAndFollowsTheDistanceBothWays) {
  entrar();
  h->frames(28);
  EXPECT_FALSE(sonando(snd_telefono));
  h->frames(4);
  ASSERT_TRUE(sonando(snd_telefono));

  const rt::Entity& c = uno("obj_cabina");
  struct Caso { double dx; double gain; };
  // Walking away to silence and coming back.
  for (Caso caso : {Caso{18, 382.0 / 400}, Caso{200, 0.5}, Caso{399, 1.0 / 400}, Caso{400, 0},
                    Caso{700, 0}, Caso{100, 0.75}}) {
    p().x = c.x + caso.dx;
    p().y = c.y;
    h->tick();
    EXPECT_NEAR(ganancia(snd_telefono), caso.gain, 1e-6) << "distance " << caso.dx;
  }
  h->frames(600);
  EXPECT_TRUE(sonando(snd_telefono)) << "the ring loops";
}

TEST_F(Calle, TakingThePhoneStopsTheRingAtTheClickAndAStoppedWalkLeavesItOff) {
  ASSERT_TRUE(sonando(snd_telefono));
  usar("coger", "obj_cabina");
  EXPECT_FALSE(sonando(snd_telefono)) << "stopped before she arrives";
  ASSERT_EQ(p().moviendose, 1);
  // Sent elsewhere on the way: she never reaches the phone.
  h->st().actividad = "mirar";
  h->point(300, 144);
  h->hold(2);
  h->frames(600);
  EXPECT_FALSE(hay_linea());
  EXPECT_EQ(h->st().cabina, 0);
  EXPECT_FALSE(sonando(snd_telefono)) << "stays off for this visit";
  entrar();
  h->frames(40);
  EXPECT_TRUE(sonando(snd_telefono)) << "rings again on the next entry";
}

// The call with either account of when the son was last seen: the same length, then the
// engaged line for good; the handset stays hidden until the room is left.
TEST_F(Calle, TheCallRunsToItsEndWithEitherAnswerAndThePhoneIsDeadAfterwards) {
  for (const char* opcion : {"obj_dialogo_cabina_9_A_1", "obj_dialogo_cabina_10_A_2"}) {
    SCOPED_TRACE(opcion);
    SetUp();
    usar("coger", "obj_cabina");
    ASSERT_TRUE(h->until([&] { return hay_linea(); }, 1500));
    EXPECT_EQ(p().x, uno("obj_cabina").x + kCabinaLado);
    EXPECT_TRUE(pose_is(p(), "spr_mujer_hablar_cabina"));
    EXPECT_FALSE(sonando(snd_telefono));
    EXPECT_EQ(uno("obj_calle_lira_telefono").image_alpha, 0);

    // The voice speaks first: she listens on frame 11, still; then she talks in the 4-10 loop.
    h->frames(20);
    EXPECT_EQ(static_cast<int>(p().image_index), 11);
    EXPECT_EQ(p().image_speed, 0);
    std::vector<int> antes = avanzar();
    EXPECT_EQ(antes, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    ASSERT_TRUE(h->first("obj_dialogo_cabina_9_A_1") && h->first("obj_dialogo_cabina_10_A_2"));
    elegir(opcion);
    std::vector<int> despues = avanzar();
    const int eleccion = std::string(opcion) == "obj_dialogo_cabina_9_A_1" ? 9 : 10;
    EXPECT_EQ(despues, (std::vector<int>{eleccion, 11, 12, 13, 14, 15}));
    ASSERT_TRUE(libre());
    EXPECT_EQ(h->st().cabina, 1);
    EXPECT_FALSE(pose_is(p(), "spr_mujer_hablar_cabina"));
    h->frames(200);
    EXPECT_EQ(uno("obj_calle_lira_telefono").image_alpha, 0) << "hidden for the rest of the visit";
    EXPECT_FALSE(sonando(snd_telefono));

    entrar();
    h->frames(100);
    EXPECT_EQ(uno("obj_calle_lira_telefono").image_alpha, 1) << "back on its cradle";
    EXPECT_FALSE(sonando(snd_telefono)) << "no more ringing";
    usar("coger", "obj_cabina");
    EXPECT_TRUE(h->first("obj_descripcion_cabina_no")) << "the engaged line, at once";
    EXPECT_FALSE(h->first("obj_dialogo_cabina"));
  }
}

// --- the beggar -------------------------------------------------------------------------------

// On the phone she stands clear of the bag button and the money count in the view's corner.
TEST_F(Calle, TakingTheCallSheStandsClearOfTheBagButtonAndTheMoney) {
  h->st().bolso = 1;
  entrar();
  h->frames(100);
  usar("coger", "obj_cabina");
  ASSERT_TRUE(h->until([&] { return hay_linea(); }, 1500));
  h->tick();  // the button drawn where the view puts it
  const rt::Entity& boton = uno("obj_inventario");
  const rt::Font& font = h->world().assets().font("fuente_1");
  // The count is centred 30 px right of the button.
  const double cuenta = boton.x + 30 + rt::text_width(font, "100") * 0.2 / 2;
  EXPECT_GT(p().bbox_left(), cuenta + 2) << "her left edge " << p().bbox_left();
  EXPECT_LT(boton.bbox_right(), p().bbox_left());
}

// The pointer comes back onto the beggar while a remark is up: once it closes he is selected,
// with his name and the verb cursor, and holding "hablar" walks her to him.
TEST_F(Calle, AfterARemarkTheBeggarUnderThePointerIsSelectedAndATalkReachesHim) {
  rt::Entity& mendigo = uno("obj_mendigo");
  p().x = 300;
  h->frames(40);  // the camera follows her
  usar("mirar", "obj_mendigo");
  ASSERT_TRUE(h->count("obj_descripcion_mendigo_001") == 1);
  h->point(300, 150);  // off him and back while the remark is up
  h->tick();
  apuntar(mendigo);
  h->tick();
  ASSERT_TRUE(h->until([&] { return h->count("obj_comentario_base") == 0; }, 400));
  h->tick();
  EXPECT_EQ(h->st().seleccionado, 1);
  EXPECT_EQ(h->st().nombre_cabeza, static_cast<int>(mendigo.id()));
  EXPECT_EQ(pose_of(*h->first<obj_control_ui>()), "spr_raton_mirar");
  h->st().actividad = "hablar";
  h->hold(2);
  EXPECT_EQ(p().encola, "mendigo");
  EXPECT_EQ(p().mouse_xx, static_cast<int>(mendigo.x) - 30);
}

TEST_F(Calle, TheBeggarsPastMakesTheTalkFourLinesLongerThenHeOnlyDismissesHer) {
  struct Camino {
    const char* menu_3;
    std::vector<int> final;
  };
  const Camino caminos[] = {
      {"obj_dialogo_mendigo_opcion_3_1", {9, 11, 12, 121, 10, 13, 14, 15, 16, 17, 18}},
      {"obj_dialogo_mendigo_opcion_3_2", {10, 13, 14, 15, 16, 17, 18}},
  };
  for (const Camino& c : caminos) {
    SCOPED_TRACE(c.menu_3);
    SetUp();
    usar("hablar", "obj_mendigo");
    ASSERT_TRUE(h->until([&] { return hay_linea(); }, 2000));
    rt::Entity& mendigo = uno("obj_mendigo");
    EXPECT_EQ(avanzar(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(pose_is(mendigo, "spr_mendigo_bebiendo")) << "he drinks while she chooses";
    elegir("obj_dialogo_mendigo_opcion_1_2");
    EXPECT_EQ(avanzar(), (std::vector<int>{4, 5}));
    elegir("obj_dialogo_mendigo_opcion_2_1");
    EXPECT_EQ(avanzar(), (std::vector<int>{6, 8}));
    elegir(c.menu_3);
    EXPECT_EQ(avanzar(), c.final);
    EXPECT_TRUE(libre());
    EXPECT_EQ(h->st().mendigo, 1);

    // Every later talk, in this visit or the next, is his dismissal alone.
    for (int visita = 0; visita < 2; ++visita) {
      usar("hablar", "obj_mendigo");
      ASSERT_TRUE(h->until([&] { return hay_linea(); }, 2000));
      EXPECT_EQ(avanzar(), (std::vector<int>{19}));
      EXPECT_TRUE(libre());
      entrar();
      h->frames(100);
    }
  }
}

TEST_F(Calle, TheBeggarsSpeakerPosesAndHisSoundFadingAt200Pixels) {
  usar("hablar", "obj_mendigo");
  ASSERT_TRUE(h->until([&] { return hay_linea(); }, 2000));
  rt::Entity& mendigo = uno("obj_mendigo");
  EXPECT_TRUE(pose_is(mendigo, "spr_mendigo_bebiendo")) << "her line";
  EXPECT_TRUE(sonando(snd_mendigo));
  avanzar();  // to the menu after his line 2
  ASSERT_TRUE(hay_opciones());
  // His own line showed him talking and her standing still.
  elegir("obj_dialogo_mendigo_opcion_1_1");
  ASSERT_TRUE(hasta_linea(5));
  EXPECT_TRUE(pose_is(mendigo, "spr_mendigo_hablando"));
  EXPECT_EQ(p().vel_animacion, 0);

  for (double dx : {50.0, 150.0, 250.0}) {
    p().x = mendigo.x + dx;
    p().y = mendigo.y;
    h->frames(11);
    EXPECT_NEAR(ganancia(snd_mendigo), dx >= 200 ? 0 : (200 - dx) / 200, 1e-6) << dx;
  }
}

TEST_F(Calle, TakingTheBeggarIsRefusedAfterTheWalk) {
  usar("coger", "obj_mendigo");
  EXPECT_FALSE(h->first("obj_coger_no_A"));
  ASSERT_TRUE(h->until([&] { return h->first("obj_coger_no_A") != nullptr; }, 2000));
  EXPECT_FALSE(hay_linea());
}

// --- the house door ---------------------------------------------------------------------------

TEST_F(Calle, TheKeysLockTheHouseWhetherOrNotItWasLockedAnyOtherItemIsRefused) {
  struct Caso {
    const char* mano;
    int antes;
    int despues;
    const char* remark;
  };
  for (Caso c : {Caso{"llaves", 0, 1, "obj_cerrar_casa_lira"}, Caso{"llaves", 1, 1, "obj_cerrar_casa_lira"},
                 Caso{"foto_hijo", 0, 0, "obj_usar_no"}, Caso{"dinero", 1, 1, "obj_usar_no"}}) {
    SCOPED_TRACE(std::string(c.mano) + " " + std::to_string(c.antes));
    SetUp();
    h->st().puerta_lira = c.antes;
    // The item in hand, as taken from the panel, then the button released over the door.
    h->st().actividad_2 = c.mano;
    h->st().accion = 2;
    apuntar(uno("obj_puerta_lira_fuera"));
    h->press();
    h->release();
    EXPECT_EQ(h->st().puerta_lira, c.despues);
    EXPECT_TRUE(h->first(c.remark));
    EXPECT_EQ(sonando(snd_llave), std::string(c.remark) == "obj_cerrar_casa_lira");
    EXPECT_TRUE(libre()) << "the hand is empty and the game goes on under the remark";
    EXPECT_EQ(h->st().actividad_2, "nada");
  }
}

TEST_F(Calle, EnteringTheHouseNeedsNoKeyAndLeavesTheLockAsItWas) {
  for (int cerrada : {0, 1}) {
    SCOPED_TRACE(cerrada);
    SetUp();
    h->st().puerta_lira = cerrada;
    usar("coger", "obj_puerta_lira_fuera");
    ASSERT_TRUE(h->until([&] { return h->world().room()->name == "casa_lira"; }, 2000));
    EXPECT_EQ(h->st().door_anterior, "calle_lira");
    EXPECT_EQ(h->st().puerta_lira, cerrada);
  }
}

TEST_F(Calle, LookingAtTheHomeStopBoardsTheBus) {
  h->st().parada = 4;
  usar("mirar", "obj_parada_de_bus");
  ASSERT_TRUE(h->first("obj_descripcion_parada")) << "at once, without walking";
  EXPECT_EQ(p().moviendose, 0);
  h->frames(3);
  h->click();
  ASSERT_TRUE(h->until([&] { return h->world().room()->name == "lv_autobus"; }, 300));
  EXPECT_EQ(h->st().door_anterior, "calle_lira");
  EXPECT_EQ(h->st().parada, 0);
}

}  // namespace
}  // namespace lira::test
