// The logo room and the start of a game.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "frame/fades.h"
#include "frame/pacing.h"
#include "frame/target_street.h"
#include "frame/titulo.h"
#include "support/harness.h"

namespace lira {
namespace {

using test::Harness;

// The field unavez tracks the title's stages: 0 while the logo ignores clicks, 1 while it fades, 2
// with the title picture, 3 once the game is starting.
TEST(Title, ClicksDuringTheLogoDoNothingThenOneClickStartsOnce) {
  Harness h;
  h.start();
  ASSERT_EQ(h.world().room_name(), "nivel_logo");
  auto* t = h.first<obj_titulo>();
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(h.world().cursor_visible());

  // The logo stays fully shown for 180 frames; clicks then are ignored.
  for (int i = 0; i < 80; ++i) h.click();  // 160 frames
  EXPECT_EQ(t->unavez, 0);
  EXPECT_EQ(h.count<obj_fundido_negro_salir>(), 0);
  EXPECT_DOUBLE_EQ(t->image_alpha, 1);

  // The clicks used up 160 of the 180 frames, so the fade begins well within 40 more.
  h.until([&] { return t->unavez == 1; }, 40);
  h.frames(10);
  // Press and release are sent apart, so that the alpha can be read between them and compared
  // after the start.
  h.press();
  const double alpha = t->image_alpha;
  ASSERT_LT(alpha, 1);
  ASSERT_GT(alpha, 0.5);
  h.release();
  EXPECT_EQ(t->unavez, 3);
  EXPECT_EQ(t->activado, 1);
  EXPECT_EQ(h.st().door, "casa_lira");
  EXPECT_FALSE(h.world().cursor_visible());
  EXPECT_NEAR(t->image_alpha, alpha, 1e-9);  // the logo stays as it was under the fade-out
  EXPECT_EQ(t->sprite_index ? t->sprite_index->name : "", kLogoSprite);

  h.click();
  h.click();
  // Clicks during the fade-out add no second one, which would start the room change twice.
  EXPECT_EQ(h.count<obj_fundido_negro_salir>(), 1);

  h.until([&] { return h.world().room_name() == "casa_lira"; }, 60);
  EXPECT_EQ(h.world().room_name(), "casa_lira");
  EXPECT_FALSE(h.world().cursor_visible());
}

// A death leads back to the title, whose click the player must find: the pointer the game hid
// at the first start shows again, and hides again at the next start.
TEST(Title, AfterADeathTheTitleShowsThePointer) {
  Harness h;
  h.start();
  // 230 frames cover the logo's 180 and its fade, so the click lands on the title picture.
  h.frames(230);
  h.click();
  ASSERT_TRUE(h.until([&] { return h.world().room_name() == "casa_lira"; }, 60));
  ASSERT_FALSE(h.world().cursor_visible());
  // The death pose's timer 9 writes this key and starts a fade-out.
  ASSERT_TRUE(h.change_room("nivel_logo", "casa_lira"));
  EXPECT_TRUE(h.world().cursor_visible());
  h.frames(230);
  h.click();
  EXPECT_FALSE(h.world().cursor_visible());
}

TEST(Title, LogoFadesIntoTheTitlePictureScaledToTheView) {
  Harness h;
  h.start();
  auto* t = h.first<obj_titulo>();
  h.frames(180);
  EXPECT_EQ(t->unavez, 1);
  h.until([&] { return t->unavez == 2; }, 60);
  ASSERT_EQ(t->unavez, 2);
  EXPECT_EQ(t->sprite_index->name, kTitleSprite);
  h.frames(2);
  EXPECT_DOUBLE_EQ(t->image_alpha, 1);
  // The picture is scaled by height to fill the view and anchored at the middle of the view's top
  // edge.
  EXPECT_DOUBLE_EQ(t->image_yscale, h.world().view().h / 239.0);
  EXPECT_DOUBLE_EQ(t->x, h.world().view().x + h.world().view().w / 2);
  EXPECT_DOUBLE_EQ(t->y, h.world().view().y);
  h.click();
  EXPECT_EQ(t->unavez, 3);
  EXPECT_EQ(h.count<obj_fundido_negro_salir>(), 1);
}

TEST(Title, NewGameAfterADeathIsFreshWithOnePacingController) {
  Harness h;
  h.start();
  h.enter("calle_3", "calle_2");
  GameState& st = h.st();
  // Every value set here differs from its starting value, so a field that the new game forgot to
  // reset would show.
  st.dinero = 3;
  st.bolsillos = {"item_foto_hijo", "item_llaves"};
  st.trama = 3;
  st.carcel = st.operacion = st.borrachos = 1;
  st.formulario = 4;
  st.bajar_bus = 1;
  st.tempo = 0.5;
  st.vel_obj = 2;
  st.vel_alarm = 0.5;

  ASSERT_TRUE(h.change_room("nivel_logo", "calle_3"));
  EXPECT_EQ(st.dinero, 100);
  EXPECT_TRUE(st.bolsillos.empty());
  EXPECT_EQ(st.trama, 0);
  EXPECT_EQ(st.carcel + st.operacion + st.borrachos + st.formulario + st.bajar_bus, 0);
  EXPECT_EQ(st.door, "nivel_logo");
  EXPECT_EQ(st.door_anterior, "camino_anterior");
  EXPECT_EQ(st.actividad, "hablar");
  // A second controller would measure the pacing twice, so coming back to the logo room must not
  // add another.
  EXPECT_EQ(h.count<obj_rendimiento>(), 1);
  // The controller lived on, so the measured factors are kept.
  EXPECT_EQ(st.vel_alarm, 0.5);
  EXPECT_FALSE(st.pista_1_calle.empty());
  EXPECT_EQ(h.world().audio().max_voices(), 8);
}

// 3000 starts over 15 streets give 200 each on average, and a street passes with more than 140 and
// fewer than 260.
TEST(Title, TheDrawOverManyStartsCoversEveryRowEvenly) {
  Harness h;
  h.start();
  std::map<int, int> per_street;
  std::map<int, std::set<std::string>> sides;
  const int starts = 3000;
  for (int i = 0; i < starts; ++i) {
    // Each start has its own fixed seed, from 1000 to 3999, so the draws vary but the test gives
    // the same result on every run.
    h.world().rng().set_fixed_seed(1000u + static_cast<std::uint32_t>(i));
    h.world().goto_room("nivel_logo");
    h.tick();
    ++per_street[h.st().street];
    sides[h.st().street].insert(h.st().pista_3_calle);
  }
  ASSERT_EQ(per_street.size(), 15u);
  for (const auto& row : target_street_rows()) {
    const int n = per_street[row.street];
    EXPECT_GT(n, starts / 15 * 0.7) << row.room;
    EXPECT_LT(n, starts / 15 * 1.3) << row.room;
    // Only the first side_count entries of sides count. The set comparison then asks that each of
    // them was drawn at least once and nothing else was.
    std::set<std::string> allowed(row.sides.begin(), row.sides.begin() + row.side_count);
    EXPECT_EQ(sides[row.street], allowed) << row.room;
  }
  EXPECT_EQ(sides[17], std::set<std::string>{"izquierda"});
  EXPECT_EQ(sides[26], std::set<std::string>{"izquierda"});
  EXPECT_EQ(sides[27], std::set<std::string>{"izquierda"});
}

TEST(Title, AFixedSeedGivesTheSameStreetEveryGame) {
  Harness::Options o;
  o.seed = 7;
  Harness a(o), b(o);
  a.start();
  b.start();
  EXPECT_EQ(a.st().street, b.st().street);
  EXPECT_EQ(a.st().pista_3_calle, b.st().pista_3_calle);
  const int first = a.st().street;
  // Going back to the logo room draws the same street again, so the fixed seed is applied afresh
  // for each game and not carried on from the last one.
  a.world().goto_room("nivel_logo");
  a.tick();
  EXPECT_EQ(a.st().street, first);
}

TEST(Title, LogoRoomPlaysTheTitleMusicAndHasNoPointerController) {
  Harness h;
  h.start();
  EXPECT_TRUE(h.world().audio().is_playing("bso_titulo"));
  EXPECT_EQ(h.count("obj_control_ui"), 0);
  EXPECT_EQ(h.count("obj_player"), 0);
  EXPECT_EQ(h.count("obj_camara"), 0);
}

}  // namespace
}  // namespace lira
