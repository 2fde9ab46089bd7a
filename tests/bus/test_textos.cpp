// The bus's texts with their speakers and side effects, and the pictures where the rooms put
// their feet and wheels and read their frames.
#include <map>
#include <string>

#include "assets/paint/sprite.h"
#include "fixture.h"
#include "frame/target_street.h"
#include "world/bus/art/bus_art.h"

namespace lira::test {
namespace {

TEST(BusTexts, TheAnnouncementsAndHerAnswersWithTheirEffects) {
  Harness h;
  Catalogue& c = catalogue(h.game());
  GameState& st = h.st();
  // Each announcement is the driver's and stores the stop it names, in either language.
  for (const auto& [idioma, conductor] : {std::pair{"es", "Conductor: "}, std::pair{"en", "Driver: "}}) {
    ASSERT_TRUE(c.set_language(idioma));
    for (const Parada& p : kParadas) {
      SCOPED_TRACE(p.anuncio);
      st.parada = 42;
      const std::string t = c.look_up(Table::lines, p.anuncio, st);
      EXPECT_TRUE(t.starts_with(conductor)) << t;
      EXPECT_EQ(st.parada, p.posicion);
    }
    for (const char* k : {"Parada Bajar", "Parada no Bajar"}) {
      EXPECT_TRUE(c.text(Table::lines, k, st).starts_with("Lira: ")) << k;
      EXPECT_TRUE(c.has(Table::options, k)) << k;
    }
  }
  c.set_language("es");
  // Staying: one stop on, 6 wraps round to the home street, and the bus moves on.
  for (auto [antes, despues] : std::map<int, int>{{-1, 0}, {0, 1}, {5, 6}, {6, -1}}) {
    st.parada = antes;
    st.en_marcha = 0;
    c.look_up(Table::lines, "Parada no Bajar", st);
    EXPECT_EQ(st.parada, despues) << antes;
    EXPECT_EQ(st.en_marcha, 1);
  }
  st.parada = 3;
  c.look_up(Table::lines, "Parada Bajar", st);
  EXPECT_EQ(st.parada, 3) << "getting off leaves the stop as it is";
  for (const char* k : {"parada_normal", "parada_no", "Teodor"}) EXPECT_TRUE(c.has(Table::remarks, k)) << k;
}

// The driver names each numbered street as its sign reads, title and all, and nothing more: the
// class of its namesake is a clue, so the announcement must not add a title the sign lacks nor
// drop the one it shows. The street keeps its own name in every language.
TEST(BusTexts, TheDriverNamesEachStreetAsItsSignDoes) {
  Harness h;
  GameState& st = h.st();
  auto sin_blancos = [](std::string t) {
    std::erase(t, ' ');
    std::erase(t, '#');
    return t;
  };
  for (const char* idioma : {"es", "en"}) {
    ASSERT_TRUE(catalogue(h.game()).set_language(idioma));
    int calles = 0;
    for (const Parada& p : kParadas) {
      const TargetStreetRow* row = street_row(p.calle);
      if (!row) continue;
      ++calles;
      SCOPED_TRACE(std::string(idioma) + " " + p.anuncio);
      const std::string cartel = sin_blancos(street_sign_name(*row));
      const std::string dicho = sin_blancos(upper_case(catalogue(h.game()).text(Table::lines, p.anuncio, st)));
      EXPECT_TRUE(dicho.find("CALLEDE" + cartel + ".") != std::string::npos ||
                  dicho.find("CALLEDEL" + cartel + ".") != std::string::npos)
          << dicho << " / " << cartel;
    }
    EXPECT_EQ(calles, 5);
  }
}

const assets::Sprite& pintura(const std::vector<assets::Sprite>& todas, const std::string& name) {
  for (const auto& s : todas)
    if (s.name == name) return s;
  throw std::runtime_error("no picture " + name);
}

// The lowest row with a solid pixel, over every frame.
int fondo(const assets::Sprite& s) {
  int y0 = -1;
  for (const auto& f : s.frames)
    for (int y = 0; y < f.height(); ++y)
      for (int x = 0; x < f.width(); ++x)
        if (f.at(x, y).a == 255) y0 = std::max(y0, y);
  return y0;
}

bool iguales(const assets::Canvas& a, const assets::Canvas& b) { return a.pixels() == b.pixels(); }

TEST(BusPictures, FeetAndWheelsWhereTheRoomsPutThemAndTheFramesTheGameReads) {
  namespace L = assets::bus_layout;
  const std::vector<assets::Sprite> todas = assets::paint_bus_pictures();
  // The bus's wheels on the road's edge at y 159 when it runs along y 90.
  for (const char* bus : {"spr_bus_run", "spr_bus_quieto"}) {
    const assets::Sprite& s = pintura(todas, bus);
    EXPECT_EQ(fondo(s) - s.yorig + 90, 159) << bus;
    EXPECT_EQ(s.xorig, s.width() / 2) << bus << ": the middle door at its x";
  }
  // People sit with their feet on the origin row: the room puts them on its floor.
  for (const char* n : {"spr_conductor_quieto", "spr_conductor_hablar", "spr_teodor_vivo_quieto",
                        "spr_teodor_vivo_hablando", "spr_teodor_vivo_pajaro", "spr_teodor_mata_pajaro",
                        "spr_teodor_muerto_quieto", "spr_teodor_muerto_hablando", "spr_teodor_muerto_pajaro"}) {
    const assets::Sprite& s = pintura(todas, n);
    EXPECT_EQ(fondo(s), s.yorig) << n;
    EXPECT_GE(s.frames.size(), 8u) << n << ": a real animation";
  }
  // The wheels turn; the doors open, then it idles with them open.
  const assets::Sprite& run = pintura(todas, "spr_bus_run");
  EXPECT_FALSE(iguales(run.frames[0], run.frames[1]));
  const assets::Sprite& quieto = pintura(todas, "spr_bus_quieto");
  ASSERT_GE(int(quieto.frames.size()), L::kBusPuertasAbiertas + 4);
  const int puerta_x = L::kBusXOrig, puerta_y = L::kBusYOrig + 40;  // a leaf of the middle door
  EXPECT_NE(quieto.frames[0].at(puerta_x - 10, puerta_y), quieto.frames[L::kBusPuertasAbiertas].at(puerta_x - 10, puerta_y));
  // The held poses end on another moment than they start: the bird stops, the hand opens.
  for (const char* n : {"spr_teodor_vivo_pajaro", "spr_teodor_mata_pajaro", "spr_teodor_muerto_pajaro"}) {
    const assets::Sprite& s = pintura(todas, n);
    EXPECT_FALSE(iguales(s.frames.front(), s.frames.back())) << n;
  }
  // The city shows through the windows; the wall under them is solid.
  const assets::Sprite& dentro = pintura(todas, "lv_autobus");
  const assets::Canvas& c = dentro.frames[0];
  for (int x : {120, 170, 220, 30}) EXPECT_LT(c.at(x, (L::kVentanaTop + L::kVentanaBottom) / 2).a, 128) << x;
  EXPECT_EQ(c.at(170, L::kAsientoY - 3).a, 255);
  EXPECT_EQ(pintura(todas, "lv_autobus_paisaje").width(), L::kPaisajeWidth);
}

}  // namespace
}  // namespace lira::test
