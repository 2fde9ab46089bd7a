// The station's texts: every key its scenes ask for, each line with its speaker's label, the
// chosen texts in both cases and the lawyer's clue laid out in the band with each class word.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "police/fixture.h"
#include "support/textos.h"

namespace lira::test {
namespace {

struct Clave {
  Table table;
  std::string key;
  const char* label;  // lines: the label the text begins with
};

std::vector<Clave> claves() {
  std::vector<Clave> k;
  auto lineas = [&](const char* prefijo, std::vector<const char*> sufijos, const char* label) {
    for (const char* s : sufijos) k.push_back({Table::lines, std::string(prefijo) + s, label});
  };
  // The officer's lines and Lira's answers.
  lineas("policia_", {"1", "3", "5", "7", "81", "821", "83", "9", "11", "12", "13"}, "Policía");
  lineas("policia_", {"2", "4", "6", "8", "82", "10", "14", "15"}, "Lira");
  k.push_back({Table::lines, "maton_1", "Matón"});
  lineas("comisario_", {"0", "1", "3", "5", "7", "9", "10", "11", "11_B", "13", "16_A_1", "17_B_1", "18", "21_C_1",
                        "23", "25", "26_D_1"},
         "Comisario");
  lineas("comisario_", {"2", "4", "6", "8", "12", "14_A", "15_B", "19_C", "20_D", "22", "24"}, "Lira");
  lineas("abogado_", {"1", "3", "5", "7", "8", "10", "11", "13"}, "Abogado");
  lineas("abogado_", {"2", "4", "6", "9", "12"}, "Lira");
  for (const char* o : {"sentada_0", "sentada_1", "sentada_2", "sentada_3", "comisario_14_A", "comisario_15_B",
                        "comisario_19_C", "comisario_20_D"})
    k.push_back({Table::options, o, nullptr});
  for (const char* r : {"puerta_comisaria", "Policia_1", "maton_des", "Silla", "boli_cogido"})
    k.push_back({Table::remarks, r, nullptr});
  for (const char* r : {"entrar_comisaria", "salir_comisaria"}) k.push_back({Table::replies, r, nullptr});
  return k;
}

TEST(Textos, EveryKeyOfTheStationIsThereWithItsSpeaker) {
  Harness h;
  const Catalogue& c = catalogue(h.game());
  GameState s;
  for (const Clave& k : claves()) {
    SCOPED_TRACE(k.key);
    ASSERT_TRUE(c.has(k.table, k.key));
    const std::string text = c.text(k.table, k.key, s);
    if (k.label) {
      EXPECT_TRUE(text.starts_with(std::string(k.label) + ": ")) << text;
    }
  }
  // Chosen texts: the photo left at home or handed over; a door open, or her refusal after the
  // cell; the big man with his pen, or without it once she has taken it.
  struct Caso {
    Table table;
    const char* key;
    std::function<void(GameState&)> cambia;
    std::string antes, despues;  // the text without and with the change
  };
  for (const Caso& caso : {Caso{Table::lines, "policia_82", [](GameState& st) { st.bolsillos = {"item_foto_hijo"}; },
                                 "Lira: No... La he dejado en casa, encima de la mesa.",
                                 "Lira: Sí, aquí la tengo. Es de este verano. Tenga cuidado con ella."},
                            Caso{Table::replies, "entrar_comisaria", [](GameState& st) { st.carcel = 1; }, " ",
                                 "No pienso volver a entrar ahí. Nunca."},
                            Caso{Table::remarks, "maton_des", [](GameState& st) { st.grandote = 1; },
                                 "Un hombre enorme, escribiendo con un bolígrafo. Mejor no molestarlo.",
                                 "Un hombre enorme. Ya no tiene bolígrafo, y no parece nada contento."}}) {
    SCOPED_TRACE(caso.key);
    GameState antes, despues;
    caso.cambia(despues);
    EXPECT_NE(c.text(caso.table, caso.key, antes), c.text(caso.table, caso.key, despues));
    EXPECT_EQ(c.text(caso.table, caso.key, antes), caso.antes);
    EXPECT_EQ(c.text(caso.table, caso.key, despues), caso.despues);
  }
  EXPECT_EQ(c.text(Table::replies, "entrar_comisaria", s), " ");
  EXPECT_EQ(c.text(Table::replies, "salir_comisaria", s), " ");
}

// The clue is a built text: with the longest class word it still keeps to three rows of the band.
TEST(Textos, TheLawyersClueFitsTheBandWithEveryClassWord) {
  Harness h;
  const rt::Font& font = fuente_de_lineas(h);
  for (const char* clase : {"Santo", "Doctor", "Noble"}) {
    GameState s;
    s.pista_1_calle = clase;
    const std::string text = catalogue(h.game()).text(Table::lines, "abogado_10", s);
    EXPECT_NE(text.find(clase), std::string::npos);
    EXPECT_LE(filas_de_linea(font, text).size(), 3u) << text;
  }
}

}  // namespace
}  // namespace lira::test
