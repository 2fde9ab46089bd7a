// The slot machine: the menu her money allows, the spin and its result, the draw that decides it
// and the odds that fall as her money grows, the walk line while she goes to it, and a machine
// that never turns round.
#include <string>
#include <vector>

#include "bar/fixture.h"
#include "runtime/rng.h"

namespace lira::test {
namespace {

class Tragaperras : public EnElBar {
 protected:
  rt::Entity& maquina() { return uno("obj_tragaperras"); }
  // Up to the machine and her first line about the money; then the menu.
  void a_la_maquina() {
    usar("coger", "obj_tragaperras");
    ASSERT_TRUE(h->until([&] { return h->count<obj_dialogo_tragaperras>() > 0; }, 1500));
    avanzar();
  }
  // One play from the menu: the spin, the result, her line about it; then the next menu.
  // Returns true for a win.
  bool jugar(const char* opcion) {
    const int antes = h->st().dinero;
    elegir(opcion);
    EXPECT_EQ(h->count<obj_partida_tragaperras>(), 1);
    EXPECT_EQ(pose_of(maquina()), spr_tragaperras_encendida);
    h->frames(170);
    EXPECT_EQ(h->st().dinero, antes) << "nothing is decided while the reels turn";
    EXPECT_FALSE(libre());
    h->until([&] { return h->count<obj_dialogo_tragaperras>() > 0; }, 200);
    const bool gano = h->st().talk == 5;
    EXPECT_EQ(h->st().dinero, gano ? antes + 20 : antes - 10);
    EXPECT_EQ(pose_of(maquina()), spr_tragaperras_quieta);
    avanzar();
    return gano;
  }
};

// The menu follows the money at the moment it comes up: she may play with 10 or more, and the
// play option tells her how much she has.
TEST_F(Tragaperras, HerMoneyDecidesWhetherSheMayPlay) {
  struct Caso {
    int dinero;
    std::vector<std::string> menu;
  };
  for (const Caso& c : {Caso{10, {"tragaperras_2_A", "tragaperras_4_B"}}, Caso{0, {"tragaperras_3_A", "tragaperras_4_B"}},
                        Caso{9, {"tragaperras_3_A", "tragaperras_4_B"}}}) {
    SCOPED_TRACE(c.dinero);
    abrir(c.dinero);
    a_la_maquina();
    EXPECT_EQ(menu(), c.menu);
    if (c.dinero == 10) {
      EXPECT_EQ(texto_opcion("obj_tragaperras_dia_2_A"), "Probar suerte (me quedan 10 $)");
    }
  }
  // Not enough: she leaves it without a word, her walk line back.
  elegir("obj_tragaperras_dia_3_A");
  EXPECT_TRUE(libre());
  EXPECT_EQ(h->st().linea, 146);
  EXPECT_EQ(pose_of(p()), "spr_mujer_quieta_bolso");
}

// A play takes no money up front; after the spin it pays 20 or takes 10. With 10 to play she
// wins now and then; a loss leaves her nothing to play with.
TEST_F(Tragaperras, APlayWinsTwentyOrLosesTen) {
  bool gano = false, perdio = false;
  for (int intento = 0; intento < 40 && !(gano && perdio); ++intento) {
    abrir(10);
    h->world().rng().seed(static_cast<unsigned>(intento + 1));
    a_la_maquina();
    const bool g = jugar("obj_tragaperras_dia_2_A");
    gano = gano || g;
    perdio = perdio || !g;
    EXPECT_EQ(menu(), g ? (std::vector<std::string>{"tragaperras_7_C", "tragaperras_8_D"})
                        : (std::vector<std::string>{"tragaperras_3_A", "tragaperras_8_D"}));
    // The option shows the money after this play, the one the next play starts from.
    if (g) {
      EXPECT_EQ(texto_opcion("obj_tragaperras_dia_7_C"), "Jugar otra vez (me quedan 30 $)");
    }
  }
  EXPECT_TRUE(gano);
  EXPECT_TRUE(perdio);
}

// Above 100 it never pays: every play takes 10 until she is back to 100.
TEST_F(Tragaperras, AboveAHundredEveryPlayLoses) {
  for (unsigned semilla : {1u, 2u, 3u}) {
    SCOPED_TRACE(semilla);
    abrir(150);
    h->world().rng().seed(semilla);
    a_la_maquina();
    EXPECT_FALSE(jugar("obj_tragaperras_dia_2_A"));
    for (int dinero = 140; dinero > 100; dinero -= 10) EXPECT_FALSE(jugar("obj_tragaperras_dia_7_C")) << dinero;
    EXPECT_EQ(h->st().dinero, 100);
    elegir("obj_tragaperras_dia_8_D");
    avanzar();
    EXPECT_TRUE(libre());
    EXPECT_EQ(h->st().linea, 146);
  }
}

// The machine's table: the highest draw of a play (from 0) for the money she has, at both ends
// of every band. A draw above 50 wins, so 10 or less wins 30 times in 81, 11 to 50 20 in 71,
// 51 to 100 10 in 61, and above 100 never.
struct Banda {
  int dinero;
  int tope;
};
constexpr Banda kBandas[] = {{0, 80},   {10, 80},  {11, 70},  {50, 70},  {51, 60},     {100, 60},
                             {101, 50}, {200, 50}, {201, 30}, {500, 30}, {501, 10}, {100000, 10}};

// The odds fall with her money: 100 still may win, 101 never does.
TEST_F(Tragaperras, TheOddsFallAsHerMoneyGrows) {
  for (const Banda& b : kBandas) EXPECT_EQ(tope_tragaperras(b.dinero), b.tope) << b.dinero;
  for (int d : {0, 10, 11, 50, 51, 100}) EXPECT_GT(tope_tragaperras(d), 50) << d;
  for (int d : {101, 200, 201, 500, 501, 100000}) EXPECT_LE(tope_tragaperras(d), 50) << d;
  EXPECT_GT(tope_tragaperras(10), tope_tragaperras(11));
  EXPECT_GT(tope_tragaperras(50), tope_tragaperras(51));
}

// A seed whose first draw from 0 to `tope` is `tirada`.
unsigned semilla_para(int tope, int tirada) {
  for (unsigned s = 1; s < 1000000; ++s)
    if (rt::Rng(s).irandom(tope) == tirada) return s;
  ADD_FAILURE() << "no seed draws " << tirada << " of " << tope;
  return 1;
}

// Played with a known draw: 51 and above pays, 50 and below takes 10, with every amount that can
// win, up to the highest draw of its band.
TEST_F(Tragaperras, ADrawAboveFiftyWinsAndFiftyLoses) {
  struct Caso {
    int dinero;
    int tirada;
    bool gana;
  };
  const Caso casos[] = {
      {10, 0, false},  {10, 50, false}, {10, 51, true},  {10, 80, true},   {11, 50, false}, {11, 51, true},
      {50, 50, false}, {50, 70, true},  {51, 50, false}, {51, 51, true},   {100, 50, false}, {100, 60, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.dinero) + " $, draw " + std::to_string(c.tirada));
    int tope = 0;
    for (const Banda& b : kBandas)
      if (b.dinero >= c.dinero && tope == 0) tope = b.tope;
    abrir(c.dinero);
    a_la_maquina();
    h->world().rng().seed(semilla_para(tope, c.tirada));
    EXPECT_EQ(jugar("obj_tragaperras_dia_2_A"), c.gana);
    EXPECT_EQ(h->st().dinero, c.gana ? c.dinero + 20 : c.dinero - 10);
  }
}

// The walk to the machine uses its walk line (the pointer on the machine is over the wall), and
// the line goes back to the room's when she is done with it, also when she gives the walk up.
TEST_F(Tragaperras, TheWalkLineIsTheMachinesOnlyWhileSheGoesToIt) {
  usar("coger", "obj_tragaperras");
  EXPECT_EQ(h->st().linea, kLineaMaquina);
  ASSERT_TRUE(h->until([&] { return h->count<obj_dialogo_tragaperras>() > 0; }, 1500));
  EXPECT_EQ(p().y, kLineaMaquina) << "she walked to the machine's line";
  avanzar();
  elegir("obj_tragaperras_dia_4_B");
  avanzar();
  EXPECT_TRUE(libre());
  EXPECT_EQ(h->st().linea, 146);

  // Given up halfway: a walk elsewhere.
  p().x = BL::kEntradaX;
  p().y = BL::kEntradaY;
  p().mouse_xx = p().mouse_yy = 0;
  usar("coger", "obj_tragaperras");
  h->frames(40);
  EXPECT_EQ(h->st().linea, kLineaMaquina);
  h->st().actividad = "mirar";
  // Back to the left, clear of the inventory button in the bottom-left corner.
  h->point(h->world().view().x + 100, 136);
  h->hold(2);
  h->frames(200);
  EXPECT_EQ(h->count<obj_dialogo_tragaperras>(), 0);
  EXPECT_EQ(h->st().linea, 146);
}

// It rests on frame 17 until someone plays, and it never mirrors, whichever side she is on.
TEST_F(Tragaperras, ItRestsOnItsFrameAndNeverTurns) {
  EXPECT_EQ(pose_of(maquina()), spr_tragaperras);
  EXPECT_EQ(maquina().image_index, 17);
  h->frames(400);
  EXPECT_EQ(maquina().image_index, 17);
  EXPECT_EQ(maquina().depth, 300);
  // Opened in place with her on its left, as she comes to it.
  usar("coger", "obj_tragaperras");
  ASSERT_TRUE(h->until([&] { return h->count<obj_dialogo_tragaperras>() > 0; }, 1500));
  EXPECT_LT(p().x, maquina().x);
  EXPECT_GT(maquina().image_xscale, 0);
  avanzar();
  elegir("obj_tragaperras_dia_4_B");
  avanzar();
  usar("coger", "obj_tragaperras");  // she stands where her last walk ended: at once
  h->frames(2);
  EXPECT_EQ(h->count<obj_dialogo_tragaperras>(), 1);
  EXPECT_GT(maquina().image_xscale, 0);
}

}  // namespace
}  // namespace lira::test
