// The bar: the drinks paid one by one until the purse is empty and the drunk's clue, the loop of
// arguing with him, leaving early, the barman's and the drunk's own talks and habits, the spots
// the room stands her on, and the doors.
#include <cmath>
#include <string>
#include <vector>

#include "bar/fixture.h"
#include "conversation/remarks.h"
#include "frame/fades.h"

namespace lira::test {
namespace {

using Bar = EnElBar;

// --- the drinks and the clue -------------------------------------------------------------------

struct Bolsa {
  int dinero;  // when she sits down
  int copas;   // rounds of "another drink" paid until the drunk starts his story
};

// The first drink is free; each further round costs 10 when it is chosen; the story follows the
// round after which nothing is left, whatever was left before it.
TEST_F(Bar, SheDrinksUntilThePurseIsEmptyAndThenTheDrunkTellsTheLetter) {
  for (const Bolsa b : {Bolsa{100, 10}, Bolsa{30, 3}, Bolsa{5, 1}, Bolsa{0, 1}}) {
    SCOPED_TRACE("dinero " + std::to_string(b.dinero));
    abrir(b.dinero);
    h->st().pista_2_calle = "N";
    hasta_otra_copa();
    EXPECT_EQ(h->st().dinero, b.dinero) << "the first drink and his are not charged";
    int copas = 0;
    while (h->st().talk != 19 && copas < 20) {
      elegir("obj_dia_bar_18_A");
      ++copas;
      EXPECT_EQ(h->st().dinero < 0 ? 0 : h->st().dinero, std::max(0, b.dinero - 10 * copas));
      if (h->st().talk == 19) break;
      EXPECT_EQ(h->st().talk, 18);
      avanzar();
    }
    EXPECT_EQ(copas, b.copas);
    h->tick();
    EXPECT_EQ(h->st().dinero, 0);
    // His story, the priest, the letter.
    const std::vector<int> historia = avanzar();
    EXPECT_EQ(historia, (std::vector<int>{19, 20, 21, 22}));
    elegir("obj_dia_bar_23_H");
    std::vector<std::string> textos;
    for (int i = 0; i < 20000 && (hay_linea() || !libre()); ++i) {
      if (hay_linea() && (textos.empty() || textos.back() != texto())) textos.push_back(texto());
      if (i % 2 == 0) h->click(); else h->tick();
    }
    ASSERT_TRUE(libre());
    bool letra = false;
    for (const std::string& t : textos) letra = letra || (t.starts_with("Borracho:") && t.find(" N.") != std::string::npos);
    EXPECT_TRUE(letra) << "the letter is in his line";
    EXPECT_EQ(h->st().borrachos, 1);
    EXPECT_EQ(h->st().dinero, 0);
  }
}

// With nothing in her purse the barman offers the first drink and she asks to have his put on
// her account; with money, the plain order and her offer.
TEST_F(Bar, AnEmptyPurseChangesTheOrderAndHerOffer) {
  for (const int dinero : {0, 40}) {
    SCOPED_TRACE(dinero);
    abrir(dinero);
    sentarse();
    const bool sin = dinero == 0;
    EXPECT_EQ(texto().find("invita la casa") != std::string::npos, sin) << texto();
    avanzar();
    elegir("obj_dia_bar_3_B");
    avanzar();
    elegir("obj_dia_bar_9_E");
    avanzar();
    elegir("obj_dia_bar_15_G");
    h->frames(3);
    EXPECT_EQ(texto().find("apúntemela") != std::string::npos, sin) << texto();
  }
}

// Each further round she orders merrily while more than 50 is left once it is paid, and tipsy
// from then on.
TEST_F(Bar, HerOrderGrowsTipsyOnceHalfHerMoneyIsGone) {
  const std::string alegre = "Lira: ¡Otra! Y otra para el caballero. Hoy pago yo, ¿vale? Hoy pago yo todo.";
  const std::string achispada = "Lira: Otra más... Jo, qué calor hace aquí. Venga, ¡otra ronda! Que no pare la música...";
  abrir(70);
  hasta_otra_copa();
  for (const auto& [queda, orden] : {std::pair{60, alegre}, {50, achispada}, {40, achispada}}) {
    SCOPED_TRACE(queda);
    elegir("obj_dia_bar_18_A");
    ASSERT_EQ(h->st().dinero, queda);
    ASSERT_EQ(h->st().talk, 18);
    EXPECT_EQ(texto(), orden);
    avanzar();
  }
}

// Arguing with the drunk always brings her back to her question and the same choice; only a
// drink for him moves the story on.
TEST_F(Bar, ArguingWithTheDrunkLoopsBackToHerQuestion) {
  sentarse();
  avanzar();
  elegir("obj_dia_bar_4_C");
  avanzar();
  elegir("obj_dia_bar_8_D");
  EXPECT_EQ(avanzar(), (std::vector<int>{8, 10, 12, 13}));
  for (int vez = 0; vez < 3; ++vez) {
    SCOPED_TRACE(vez);
    ASSERT_EQ(menu(), (std::vector<std::string>{"bar_14_F", "bar_15_G"}));
    // It is picked on the press.
    h->frames(12);
    apuntar(uno("obj_dia_bar_14_F"));
    h->press();
    EXPECT_FALSE(hay_opciones());
    EXPECT_EQ(h->st().talk, 14);
    h->release();
    EXPECT_EQ(avanzar(), (std::vector<int>{14, 16, 12, 13}));
  }
  EXPECT_EQ(h->st().borrachos, 0);
  EXPECT_EQ(h->st().dinero, 100);
  elegir("obj_dia_bar_15_G");
  EXPECT_EQ(avanzar(), (std::vector<int>{15, 17}));
}

// Leaving before the end keeps the flag down and her money spent; the next time on the stool
// starts over, with a free drink again.
TEST_F(Bar, LeavingEarlyKeepsTheFlagAndTheNextSeatStartsOver) {
  hasta_otra_copa();
  elegir("obj_dia_bar_18_A");
  EXPECT_EQ(h->st().dinero, 90);
  avanzar();
  elegir("obj_dia_bar_18_B");
  avanzar();
  ASSERT_TRUE(libre());
  EXPECT_EQ(h->st().borrachos, 0);
  EXPECT_EQ(h->st().dinero, 90);
  // Nobody goes on talking once she is down.
  rt::Entity& borracho = uno("obj_borracho");
  EXPECT_TRUE(h->until([&] { return pose_is(borracho, spr_borracho_quieto); }, 600));
  EXPECT_EQ(uno("obj_silla_bar_usar").image_alpha, 1) << "the stool is back";
  EXPECT_EQ(p().base_actual, "spr_mujer_quieta_bolso");
  EXPECT_EQ(pose_of(p()), "spr_mujer_quieta_bolso");

  sentarse();
  EXPECT_EQ(h->st().talk, 1);
  avanzar();
  elegir("obj_dia_bar_2_A");
  EXPECT_EQ(h->st().dinero, 90);
}

// She ends the talk on a free cell, whichever way it ends, and can walk away from there; every
// other spot the bar stands her on or walks her to is free as well.
TEST_F(Bar, EverySpotSheIsPutOnIsAFreeCell) {
  const std::vector<std::pair<double, double>> spots = {
      {BL::kEntradaX, BL::kEntradaY},                // coming in
      {BL::kBajarX, BL::kBajarY},                    // getting down from the stool
      {BL::kTabureteX + BL::kSentadaDx, BL::kTabureteY + BL::kSentadaDy},  // seated on it
      {BL::kTabureteX - 20, BL::kLinea},            // up to the stool, from either side
      {BL::kTabureteX + 20, BL::kLinea},
      {BL::kCamareroX - 30, BL::kLinea},            // beside the barman and the drunk
      {BL::kCamareroX + 30, BL::kLinea},
      {BL::kBorrachoX - 30, BL::kLinea},
      {BL::kBorrachoX + 30, BL::kLinea},
      {BL::kMaquinaX - 30, kLineaMaquina},          // at the machine
      {BL::kPuertaX + 20, BL::kLinea},              // at the door
  };
  for (auto [x, y] : spots) EXPECT_TRUE(celda_libre(x, y)) << x << ", " << y;

  hasta_otra_copa();
  elegir("obj_dia_bar_18_B");
  avanzar();
  ASSERT_TRUE(libre());
  EXPECT_TRUE(celda_libre(p().x, p().y)) << p().x << ", " << p().y;
  EXPECT_TRUE(caminar_a(p(), BL::kPuertaX + 20, BL::kLinea, 1).has_value()) << "she can walk away";
}

// Every drink is poured, drunk and cleared, however fast the lines are clicked away: the barman
// pours, she drinks it, he takes the glass away and her hands are empty again.
TEST_F(Bar, EveryDrinkIsPouredDrunkAndCleared) {
  hasta_otra_copa();
  elegir("obj_dia_bar_18_A");
  rt::Entity& barman = uno("obj_camarero");
  EXPECT_EQ(pose_of(barman), spr_camarero_poner_bebida);
  EXPECT_LT(barman.image_xscale, 0) << "turned to her";
  // A player who clicks every frame through the next lines and menus.
  bool bebio = false, recogio = false, recogiendo = false;
  int con_vaso = 0;  // frames she shows a glass while he is taking it away
  for (int i = 0; i < 3000 && !(bebio && recogio && pose_is(barman, spr_camarero)); ++i) {
    if (hay_opciones()) {
      h->tick();
    } else if (i % 2 == 0) {
      h->click();
    } else {
      h->tick();
    }
    bebio = bebio || pose_is(p(), spr_bar_beber);
    const bool ahora = pose_is(barman, spr_camarero_guardar_vaso);
    if (ahora && recogiendo && (pose_is(p(), spr_bar_quieta_vaso) || pose_is(p(), spr_bar_hablar_vaso))) ++con_vaso;
    recogiendo = ahora;
    recogio = recogio || ahora;
  }
  EXPECT_EQ(con_vaso, 0);
  EXPECT_TRUE(bebio);
  EXPECT_TRUE(recogio);
  EXPECT_EQ(p().base_actual, spr_bar_quieta);
  EXPECT_EQ(p().base_hablar, spr_bar_hablar);
}

// A drink still being poured when she leaves the stool is not drunk standing.
TEST_F(Bar, ADrinkLeftBehindStaysOnTheCounter) {
  hasta_otra_copa();
  elegir("obj_dia_bar_18_A");
  avanzar();
  elegir("obj_dia_bar_18_B");
  avanzar();
  ASSERT_TRUE(libre());
  h->frames(600);
  EXPECT_EQ(p().base_actual, "spr_mujer_quieta_bolso");
  EXPECT_FALSE(pose_is(p(), spr_bar_beber));
}

// After the story, this visit: the stool refuses her; the next visit: it is gone.
TEST_F(Bar, AfterTheStoryTheStoolIsDone) {
  h->st().borrachos = 1;
  entrar();
  EXPECT_EQ(h->first("obj_silla_bar_usar"), nullptr);
  EXPECT_EQ(h->count<obj_silla_bar>(), static_cast<int>(std::size(BL::kTaburetesX)));

  abrir(0);
  rt::Entity& taburete = uno("obj_silla_bar_usar");
  h->st().borrachos = 1;
  usar("coger", "obj_silla_bar_usar");
  EXPECT_EQ(h->count("obj_silla_bar_no"), 1);
  EXPECT_EQ(h->count<obj_dialogo_bar>(), 0);
  EXPECT_EQ(taburete.image_alpha, 1);
}

// --- the barman and the drunk ------------------------------------------------------------------

// Their own short talks change nothing but their poses.
TEST_F(Bar, TheBarmanAndTheDrunkTalkButNothingChanges) {
  usar("hablar", "obj_camarero");
  ASSERT_TRUE(h->until([&] { return h->count<obj_dialogo_camarero>() > 0; }, 1500));
  EXPECT_EQ(avanzar(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_TRUE(libre());
  EXPECT_EQ(pose_of(uno("obj_camarero")), spr_camarero_navaja);

  usar("hablar", "obj_borracho");
  ASSERT_TRUE(h->until([&] { return h->count<obj_dialogo_borracho>() > 0; }, 1500));
  h->frames(2);
  EXPECT_EQ(pose_of(uno("obj_camarero")), spr_camarero_hablar);
  EXPECT_EQ(avanzar(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_TRUE(libre());
  EXPECT_EQ(pose_of(uno("obj_borracho")), spr_borracho_beber);
  EXPECT_NE(pose_of(uno("obj_camarero")), spr_camarero_hablar) << "he does not go on talking";
  EXPECT_GT(uno("obj_borracho").image_xscale, 0) << "the drunk stays turned to the counter";

  EXPECT_EQ(h->st().dinero, 100);
  EXPECT_EQ(h->st().borrachos, 0);
}

// "coger" on the barman or the drunk walks her up to him and, once there, she says she will not
// take him, as with anyone in the streets; nothing else changes.
TEST_F(Bar, TakingTheBarmanOrTheDrunkIsRefusedOnceSheIsThere) {
  for (const char* quien : {"obj_camarero", "obj_borracho"}) {
    SCOPED_TRACE(quien);
    abrir(100);
    usar("coger", quien);
    ASSERT_TRUE(quieta());
    EXPECT_TRUE(h->until([&] { return h->first("obj_coger_no_A") != nullptr; }, 3)) << "nothing said on arrival";
    EXPECT_FALSE(hay_linea());
    EXPECT_EQ(h->st().dinero, 100);
  }
}

// The barman's idle: the knife after a while, still between two goes at it.
TEST_F(Bar, TheBarmanPlaysWithHisKnifeNowAndThen) {
  abrir(100);
  rt::Entity& barman = uno("obj_camarero");
  ASSERT_TRUE(h->until([&] { return pose_is(barman, spr_camarero_navaja); }, 400));
  ASSERT_TRUE(h->until([&] { return pose_is(barman, spr_camarero); }, 2000));
  const double frame = barman.image_index;
  h->frames(200);
  EXPECT_EQ(barman.image_index, frame) << "still between two goes";
  EXPECT_TRUE(h->until([&] { return pose_is(barman, spr_camarero_navaja); }, 100));
}

// --- the doors and the names ---------------------------------------------------------------------

// Every hover name of the bar, and the bar's door in the street, is drawn over or just inside
// the top of what it names, inside the view.
TEST_F(Bar, HoverNamesStandOverWhatTheyName) {
  auto sobre = [&](const std::string& kind) {
    SCOPED_TRACE(kind);
    rt::Entity& e = uno(kind);
    double arriba = 0;
    ASSERT_NO_FATAL_FAILURE(nombre_de(e, 40, 20, 60, arriba));
    EXPECT_GE(arriba, e.bbox_top() - 20) << "far above it";
    EXPECT_LE(arriba, e.bbox_top() + 10) << "down on it";
    EXPECT_GE(arriba, h->world().view().y) << "above the screen";
  };
  for (const char* kind : {"obj_puerta_bar_dentro", "obj_camarero", "obj_borracho", "obj_silla_bar_usar", "obj_tragaperras"})
    sobre(kind);
  h->enter("calle_8", "bar");
  h->frames(100);
  sobre("obj_puerta_bar_fuera");
}

TEST_F(Bar, TheDoorsLeadOutToCalle8AndBackIn) {
  usar("coger", "obj_puerta_bar_dentro");
  ASSERT_TRUE(h->until([&] { return h->world().room_name() == "calle_8"; }, 1500));
  h->frames(2);
  EXPECT_EQ(p().x, 480) << "by the bar's door";
  rt::Entity& fuera = uno("obj_puerta_bar_fuera");
  EXPECT_EQ(fuera.x, 480);
  EXPECT_EQ(dynamic_cast<Interactable&>(fuera).nombre_visible(), "Entrar a La Penumbra");
  h->frames(100);
  usar("coger", "obj_puerta_bar_fuera");
  ASSERT_TRUE(h->until([&] { return h->world().room_name() == "bar"; }, 1500));
  h->frames(2);
  EXPECT_EQ(p().x, BL::kEntradaX);
  EXPECT_EQ(p().y, BL::kEntradaY);
  EXPECT_EQ(dynamic_cast<Interactable&>(uno("obj_puerta_bar_dentro")).nombre_visible(), "Salir de La Penumbra");
  EXPECT_EQ(h->st().linea, 146);
}

// An item in hand released over anything of the bar gets the usual refusal.
TEST_F(Bar, ItemsAreOfNoUseHere) {
  for (const char* kind : {"obj_camarero", "obj_borracho", "obj_silla_bar_usar", "obj_puerta_bar_dentro",
                           "obj_tragaperras"}) {
    SCOPED_TRACE(kind);
    abrir(100);
    h->st().accion = 2;
    h->st().actividad_2 = "llaves";
    apuntar(uno(kind));
    h->click();
    EXPECT_EQ(h->count("obj_usar_no"), 1);
  }
}

}  // namespace
}  // namespace lira::test
