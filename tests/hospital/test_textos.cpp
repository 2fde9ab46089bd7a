// The hospital's texts: every key with its label, the door position built into the farewell,
// and the pictures the game reads frames of.
#include <string>
#include <vector>

#include "conversation/catalogue.h"
#include "fixture.h"
#include "support/textos.h"

namespace lira::test {
namespace {

TEST(HospitalTexts, EveryKeyIsWrittenWithItsSpeaker) {
  Harness h;
  const Catalogue& c = catalogue(h.game());
  const GameState s;
  struct Familia {
    std::vector<std::string> claves;
    const char* etiqueta;
  };
  auto de = [](const char* prefix, std::initializer_list<const char*> sufijos) {
    std::vector<std::string> v;
    for (const char* x : sufijos) v.push_back(std::string(prefix) + x);
    return v;
  };
  const std::vector<std::string> lira_rece = de("recepcionista_", {"2", "4", "8", "10_A", "11_B", "14_D", "15_E", "19_G", "20_H"});
  const std::vector<std::string> rece = de("recepcionista_", {"1", "3", "5", "6", "7", "9", "12_A_1", "13_A_2", "16_D", "17_E_1",
                                                             "18_E_2", "21_H_1", "22_H_2", "23"});
  const std::vector<std::string> lira_doc = de("doctor_", {"3", "5", "7_A", "8_B", "10", "12_E", "13_F", "16_G", "17_H", "19_K",
                                                          "20_L", "25", "27", "30_R", "31_S", "34", "36"});
  const std::vector<std::string> doc = de("doctor_", {"0", "1", "2", "4", "6", "9", "11", "14_F_1", "15", "15_B", "18",
                                                     "21_K_1", "22_L_1", "23", "24", "26", "28", "29", "32", "33", "35", "37"});
  for (const Familia& f : {Familia{lira_rece, "Lira"}, Familia{rece, "Recepcionista"}, Familia{lira_doc, "Lira"},
                           Familia{doc, "Doctor"}, Familia{{"segurata_1", "segurata_2"}, "Guardia"},
                           Familia{{"operacion_1"}, "Doctor"}})
    for (const std::string& k : f.claves) {
      ASSERT_TRUE(c.has(Table::lines, k)) << k;
      EXPECT_TRUE(c.text(Table::lines, k, s).starts_with(std::string(f.etiqueta) + ": ")) << k;
    }
  for (const char* k : {"recepcionista_10_A", "recepcionista_11_B", "recepcionista_14_D", "recepcionista_15_E",
                        "recepcionista_19_G", "recepcionista_20_H", "doctor_7_A", "doctor_8_B", "doctor_12_E",
                        "doctor_13_F", "doctor_16_G", "doctor_17_H", "doctor_19_K", "doctor_20_L", "doctor_30_R",
                        "doctor_31_S"})
    EXPECT_TRUE(c.has(Table::options, k)) << k;
  for (const char* k : {"puerta_hospital", "recepcionista", "segurata", "Doctor"}) EXPECT_TRUE(c.has(Table::remarks, k)) << k;
  // The street door: a blank while it opens, her refusal once operated on.
  GameState operada;
  operada.operacion = 1;
  EXPECT_EQ(c.text(Table::replies, "entrar_hospital", s), " ");
  EXPECT_GT(c.text(Table::replies, "entrar_hospital", operada).size(), 10u);
  EXPECT_EQ(c.text(Table::replies, "salir_hospital", s), " ");
}

// The built line keeps to three rows of the band with each of the three positions.
TEST(HospitalTexts, TheClueLineNamesThePositionAndFitsWithEachOne) {
  Harness h;
  const rt::Font& font = fuente_de_lineas(h);
  for (const char* pista : {"izquierda", "centro", "derecha"}) {
    GameState s;
    s.pista_3_calle = pista;
    const std::string t = catalogue(h.game()).text(Table::lines, "doctor_35", s);
    EXPECT_NE(t.find(pista), std::string::npos) << t;
    EXPECT_LE(fondo_en_la_banda(font, static_cast<int>(filas_de_linea(font, t).size())), kAltoBanda) << t;
  }
}

// The frames the game names: the guard's stop holds frame 12 and loops its last six, the
// operation loops its last six after it has come down, the walks are real cycles.
TEST(HospitalPictures, TheNamedFramesExist) {
  Harness h;
  struct Caso {
    const char* sprite;
    int minimo;
  };
  for (Caso c : {Caso{"spr_poli_parar", 13}, Caso{"spr_lobotomia_1", 12}, Caso{"spr_poli_andar", 6},
                 Caso{"spr_doctor_caminar", 6}, Caso{"spr_recepcionista_moco", 8}, Caso{"spr_lobotomia_0", 2},
                 Caso{"spr_doctor_sentado_hablar", 4}, Caso{"spr_poli_hablar", 4}}) {
    const rt::Sprite* s = h.world().assets().find_sprite(c.sprite);
    ASSERT_NE(s, nullptr) << c.sprite;
    EXPECT_GE(s->frame_count(), c.minimo) << c.sprite;
  }
}

}  // namespace
}  // namespace lira::test
