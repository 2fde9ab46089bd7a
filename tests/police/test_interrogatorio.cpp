// The interrogation and the cell: the inspector's walk to the table, the two choices, the death
// in the cell and the restart, the lawyer's clue and the release.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "police/fixture.h"
#include "world/police/art/police_art.h"
#include "world/police/celda.h"
#include "world/police/interrogatorio.h"

namespace lira::test {
namespace {

namespace L = assets::police_layout;

class Interrogatorio : public Comisaria {
 protected:
  void SetUp() override {
    Comisaria::SetUp();
    h->st().formulario = 4;
    h->st().grandote = 1;
    h->enter("sala_interrogatorios", "comisaria");
  }
  obj_comisario_2& el() { return uno<obj_comisario_2>(); }
  // His questions, up to the first choice.
  std::vector<int> hasta_la_primera() {
    EXPECT_TRUE(h->until([&] { return hay_linea(); }, 400));
    return avanzar();
  }
  // Through both choices to the cell; the lines shown after each choice.
  std::vector<int> hasta_la_celda(const char* primera, const char* segunda) {
    hasta_la_primera();
    elegir(primera);
    std::vector<int> vistas = avanzar();
    elegir(segunda);
    for (int t : avanzar()) vistas.push_back(t);
    EXPECT_TRUE(h->until([&] { return sala() == "celda"; }, 200));
    return vistas;
  }
};

TEST_F(Interrogatorio, HisQuestionsComeAfterAPauseAndLeadToTheFirstChoice) {
  EXPECT_EQ(pose_of(p()), "spr_sentada_int");
  EXPECT_FALSE(facing_left(p()));
  EXPECT_EQ(h->st().accion, 0);
  h->frames(170);
  EXPECT_FALSE(hay_linea());
  EXPECT_EQ(hasta_la_primera(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 111, 12, 13}));
  EXPECT_TRUE(h->first("obj_dialogo_comisario_14_A"));
  EXPECT_TRUE(h->first("obj_dialogo_comisario_15_B"));
  EXPECT_FALSE(hay_linea());
}

// Clicked through as fast as she can, he still walks to the table in his walk, at one pixel a
// frame, and only there takes his pose at the table.
TEST_F(Interrogatorio, HeWalksToTheTableInHisWalkAtHisOwnPaceWhateverIsSaid) {
  ASSERT_TRUE(hasta_linea(9));
  ASSERT_TRUE(el().path_active);
  double x = el().x, y = el().y;
  int frames = 0;
  while (el().path_active) {
    ASSERT_EQ(pose_of(el()), "spr_comisario_andar") << "talk " << h->st().talk;
    h->point_view(142, 20);
    // One frame a step: a press, a release, two frames' rest.
    if (frames % 4 == 0) h->press();
    else if (frames % 4 == 1) h->release();
    else h->tick();
    if (el().path_active) {
      EXPECT_NEAR(std::hypot(el().x - x, el().y - y), 1, 0.01);  // a chord at the corner
    }
    x = el().x;
    y = el().y;
    ASSERT_LT(++frames, 200);
  }
  EXPECT_EQ(pose_of(el()), "spr_comisario_mesa_2");
  EXPECT_EQ(el().x, L::kMesaX);
  EXPECT_EQ(el().y, L::kMesaY);
  EXPECT_GT(h->st().talk, 9) << "the lines went on while he walked";
}

// Silence or a protest changes only his next line; telling him to do his job ends in the cell
// for good, playing along ends in the cell until the lawyer comes.
TEST_F(Interrogatorio, TheFirstChoiceChangesOneLineTheSecondDecidesTheCell) {
  struct Caso {
    const char* primera;
    const char* segunda;
    std::vector<int> lineas;
    double trama;
  };
  const Caso casos[] = {
      {"obj_dialogo_comisario_14_A", "obj_dialogo_comisario_19_C", {14, 16, 18, 19, 21, 22, 23, 24, 25}, -1},
      {"obj_dialogo_comisario_15_B", "obj_dialogo_comisario_19_C", {15, 17, 18, 19, 21, 22, 23, 24, 25}, -1},
      {"obj_dialogo_comisario_14_A", "obj_dialogo_comisario_20_D", {14, 16, 18, 20, 26}, 4},
      {"obj_dialogo_comisario_15_B", "obj_dialogo_comisario_20_D", {15, 17, 18, 20, 26}, 4},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.primera) + " " + c.segunda);
    SetUp();
    EXPECT_EQ(hasta_la_celda(c.primera, c.segunda), c.lineas);
    EXPECT_EQ(h->st().trama, c.trama);
    EXPECT_EQ(h->st().door_anterior, "sala_interrogatorios");
  }
}

TEST_F(Interrogatorio, HisMenaceFrightensHerAndHerHarassedPoseHidesHim) {
  hasta_la_primera();
  elegir("obj_dialogo_comisario_15_B");
  ASSERT_TRUE(hasta_linea(17));
  EXPECT_EQ(pose_of(p()), "spr_sentada_asustada");
  EXPECT_EQ(pose_of(el()), "spr_comisario_mesa_1");
  // Frightened, she shrinks back and stays so.
  ASSERT_TRUE(h->until([&] { return p().image_index >= p().image_number() - 1; }, 1200));
  h->frames(200);
  EXPECT_EQ(static_cast<int>(p().image_index), p().image_number() - 1);
  ASSERT_TRUE(hasta_linea(18));
  avanzar();
  elegir("obj_dialogo_comisario_19_C");
  ASSERT_TRUE(hasta_linea(25));
  // The plot stage is set as the line comes up, before she has read it.
  EXPECT_EQ(h->st().trama, -1);
  EXPECT_EQ(pose_of(p()), "spr_sentada_acoso");
  EXPECT_EQ(el().image_alpha, 0);
}

// --- the cell ---------------------------------------------------------------------------------

class Celda : public Comisaria {
 protected:
  void en_la_celda(double trama) {
    nuevo();
    h->st().formulario = 4;
    h->st().grandote = 1;
    h->st().trama = trama;
    h->enter("celda", "sala_interrogatorios");
  }
  obj_abogado& el() { return uno<obj_abogado>(); }
};

TEST_F(Celda, AfterStandingUpToHimNobodyComesAndTheGameStartsOverFromTheLogo) {
  en_la_celda(-1);
  EXPECT_EQ(pose_of(p()), spr_mujer_quieta_celda);
  const double x = p().x;
  for (int i = 0; i < 150; ++i) {
    // Nothing she does moves her or opens anything.
    h->point(60 + i % 150, 140);
    if (i % 25 == 0) h->hold(2); else h->tick();
    ASSERT_EQ(h->st().accion, 0);
    ASSERT_EQ(h->st().door, "celda");
  }
  EXPECT_EQ(p().x, x);
  EXPECT_EQ(el().image_alpha, 0) << "the lawyer never comes in";
  ASSERT_TRUE(h->until([&] { return h->st().door == "muerte"; }, 30));
  // Black, then a new game from the logo.
  ASSERT_TRUE(h->until([&] { return sala() == "nivel_logo"; }, 36 + 120 + 20));
  EXPECT_EQ(h->st().formulario, 0);
  EXPECT_EQ(h->st().grandote, 0);
  EXPECT_EQ(h->st().trama, 0);
  EXPECT_TRUE(h->st().bolsillos.empty());
}

// The lawyer's clue names the class word drawn for this game, and only that: the rest of his
// sentence is the same whatever was drawn.
TEST_F(Celda, TheLawyerComesInTellsTheClassWordAndGetsHerOut) {
  std::string antes, despues;
  for (const char* clase : {"Santo", "Doctor", "Noble"}) {
    SCOPED_TRACE(clase);
    en_la_celda(4);
    h->st().pista_1_calle = clase;
    EXPECT_EQ(pose_of(p()), "spr_mujer_quieta_normal");
    EXPECT_EQ(h->st().accion, 0);
    h->frames(175);
    EXPECT_EQ(el().image_alpha, 0);
    ASSERT_TRUE(h->until([&] { return el().path_active; }, 20));
    EXPECT_TRUE(facing_left(p())) << "she turns to the bars";
    ASSERT_TRUE(h->until([&] { return !el().path_active; }, 200));
    EXPECT_EQ(el().x, L::kAbogadoX);
    EXPECT_EQ(el().image_alpha, 1);
    EXPECT_TRUE(uno<obj_celda_puerta>().abierta);
    ASSERT_TRUE(hasta_linea(10));
    const std::string bla = static_cast<obj_dialogo_base&>(uno("obj_dialogo_base")).bla;
    const auto at = bla.find(clase);
    ASSERT_NE(at, std::string::npos) << bla;
    if (antes.empty()) {
      antes = bla.substr(0, at);
      despues = bla.substr(at + std::string(clase).size());
    }
    EXPECT_EQ(bla.substr(0, at), antes);
    EXPECT_EQ(bla.substr(at + std::string(clase).size()), despues);
    ASSERT_TRUE(hasta_linea(13));
    EXPECT_EQ(pose_of(el()), "spr_celda_salida") << "he leaves as he says it";
    avanzar();
    ASSERT_TRUE(h->until([&] { return sala() == "calle_comisaria"; }, 200));
    EXPECT_EQ(h->st().carcel, 1);
    EXPECT_EQ(h->st().trama, 3);
    EXPECT_EQ(p().x, 340);
    EXPECT_EQ(p().y, 141);
    EXPECT_TRUE(facing_left(p()));
    EXPECT_EQ(p().base_actual, "spr_mujer_quieta_bolso");
  }
}

}  // namespace
}  // namespace lira::test
