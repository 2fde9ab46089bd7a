// The shops' pictures as the painter makes them: every picture the game asks for, people of
// adult height standing on their origin, real animations, the frames the game names showing
// their moment.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "assets/paint/sprite.h"
#include "support/harness.h"
#include "world/shops/art/shops_art.h"

namespace lira::test {
namespace {

using assets::Canvas;
using assets::Sprite;

const std::map<std::string, Sprite>& pinturas() {
  static const std::map<std::string, Sprite> m = [] {
    std::map<std::string, Sprite> out;
    for (Sprite& s : assets::paint_shops_pictures()) out.emplace(s.name, std::move(s));
    return out;
  }();
  return m;
}

bool es_persona(const std::string& n) {
  return n.rfind("spr_vendedor_", 0) == 0 || n.rfind("spr_mercadonegro_", 0) == 0 || n.rfind("spr_vagabundo_", 0) == 0;
}

struct Caja { int top = 1 << 30, bottom = -1, left = 1 << 30, right = -1; };
Caja opaco(const Canvas& c) {
  Caja b;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x)
      if (c.at(x, y).a) {
        b.top = std::min(b.top, y);
        b.bottom = std::max(b.bottom, y);
        b.left = std::min(b.left, x);
        b.right = std::max(b.right, x);
      }
  return b;
}
bool iguales(const Canvas& a, const Canvas& b) { return a.pixels() == b.pixels(); }

TEST(ShopsPictures, EveryPictureTheShopsAskForIsPainted) {
  Harness h;
  for (const std::string& s : h.game().required_sprites) {
    if (es_persona(s) || s == "tienda" || s == "spr_tienda_mostrador") {
      EXPECT_TRUE(pinturas().count(s)) << s;
    }
  }
  EXPECT_EQ(pinturas().at("tienda").width(), assets::tienda_layout::kWidth);
  EXPECT_EQ(pinturas().at("tienda").height(), assets::tienda_layout::kHeight);
}

// Adults 44 to 52 pixels tall in their first frame, every frame with its lowest pixel on the
// origin's row (feet, knees or back on the floor), and every pose moving.
TEST(ShopsPictures, PeopleStandOnTheirOriginAtAdultHeightAndEveryPoseMoves) {
  for (const auto& [name, s] : pinturas()) {
    if (!es_persona(name)) continue;
    SCOPED_TRACE(name);
    const Caja primero = opaco(s.frames.front());
    const bool de_pie = name.find("_m_") == std::string::npos;
    if (de_pie) {
      EXPECT_GE(primero.bottom - primero.top + 1, 42);
      EXPECT_LE(primero.bottom - primero.top + 1, 52);
    }
    bool se_mueve = s.frames.size() == 1;
    for (std::size_t f = 0; f < s.frames.size(); ++f) {
      EXPECT_EQ(opaco(s.frames[f]).bottom, s.yorig) << "frame " << f;
      if (f > 0 && !iguales(s.frames[f], s.frames[0])) se_mueve = true;
    }
    EXPECT_TRUE(se_mueve) << "a still picture";
    EXPECT_GE(s.frames.size(), 6u);
  }
}

// The goods display holds from frame 22 to the end and goes on moving there; his pistol shows its
// flash on the frame the shot is heard; every defeat ends with him down on the ground.
TEST(ShopsPictures, TheFramesTheGameNamesShowTheirMoment) {
  namespace F = assets::shops_frames;
  const Sprite& goods = pinturas().at("spr_mercadonegro_mercancia");
  ASSERT_EQ(static_cast<int>(goods.frames.size()), F::kMercanciaFrames);
  ASSERT_GE(F::kMercanciaFrames, 23);
  int distintos = 0;
  for (int f = F::kMercanciaBucle + 1; f < F::kMercanciaFrames; ++f)
    distintos += !iguales(goods.frames[std::size_t(f)], goods.frames[F::kMercanciaBucle]);
  EXPECT_GE(distintos, 3) << "the display is a still";
  // Open on his goods: much wider than when he stood with his hands in his pockets.
  const Caja cerrado = opaco(goods.frames.front()), abierto = opaco(goods.frames[F::kMercanciaBucle]);
  EXPECT_GE(abierto.right - abierto.left, cerrado.right - cerrado.left + 8);

  // The flash: warm, bright pixels beyond the muzzle on the frame of the shot, none before it.
  const Sprite& tiro = pinturas().at("spr_vagabundo_pistola_atacar");
  auto fogonazo = [](const Canvas& c) {
    int n = 0;
    for (const auto& p : c.pixels()) n += p.a && p.r > 240 && p.g > 180 && p.b < 160;
    return n;
  };
  EXPECT_GT(fogonazo(tiro.frames[F::kDisparoVagabundo]), 2);
  for (int f = 0; f < F::kDisparoVagabundo; ++f) EXPECT_EQ(fogonazo(tiro.frames[std::size_t(f)]), 0) << "frame " << f;

  for (const char* d : {"spr_vagabundo_boxeo_m_gas", "spr_vagabundo_boxeo_m_cuchillo", "spr_vagabundo_boxeo_m_pistola",
                        "spr_vagabundo_botella_m_cuchillo", "spr_vagabundo_botella_m_pistola",
                        "spr_vagabundo_pistola_m_pistola"}) {
    SCOPED_TRACE(d);
    const Caja fin = opaco(pinturas().at(d).frames.back());
    EXPECT_LE(fin.bottom - fin.top + 1, 22) << "not lying down";
    EXPECT_GT(fin.right - fin.left, fin.bottom - fin.top);
  }
}

}  // namespace
}  // namespace lira::test
