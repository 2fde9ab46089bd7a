// Music between rooms, the sound routines, the sound button and the outlined text.
#include <gtest/gtest.h>

#include <cmath>

#include "frame/fades.h"
#include "frame/sound.h"
#include "frame/text.h"
#include "support/harness.h"

namespace lira {
namespace {

using test::Harness;

// Start frame of the playing copy of a sound, -1 when it is not playing.
long long started(Harness& h, const std::string& sound) {
  // Gives the first active voice of that sound. Two results that are equal mean the track played
  // on, and a larger second one means it was stopped and begun again.
  for (const auto& v : h.world().audio().voices())
    if (v.active && v.sound == sound) return v.start_frame;
  return -1;
}

// A failed ASSERT_TRUE here leaves only this helper, and the calling test goes on. The five extra
// frames put some time between two room changes, so a restarted track shows a later start frame.
void walk(Harness& h, const std::string& to, const std::string& from) {
  ASSERT_TRUE(h.change_room(to, from)) << to;
  h.frames(5);
}

// The start frame taken in calle_1 must come back unchanged from each street walked through, up to
// calle_14. Only the step into calle_hospital may raise it.
TEST(Music, StreetsLetTheStreetMusicPlayOnButCalleHospitalRestartsIt) {
  Harness h;
  h.enter("calle_1", "calle_lira");
  const long long first = started(h, bso_calles_1);
  ASSERT_GE(first, 0);
  for (const char* next : {"calle_2", "calle_3", "calle_4", "calle_comisaria", "calle_5"}) {
    walk(h, next, h.world().room_name());
    EXPECT_EQ(started(h, bso_calles_1), first) << next;
  }
  walk(h, "calle_14", "calle_13");
  EXPECT_EQ(started(h, bso_calles_1), first);
  walk(h, "calle_hospital", "calle_14");
  EXPECT_GT(started(h, bso_calles_1), first);
  // One voice in all: the restart replaced the old copy and did not add a second one on top.
  EXPECT_EQ(h.world().audio().playing_count(), 1);
}

TEST(Music, TheBusStartsTwoLoopsAndTheNextStreetStopsBoth) {
  Harness h;
  h.enter("calle_lira", "puerta_lira");
  walk(h, "lv_autobus", "calle_lira");
  EXPECT_TRUE(h.world().audio().is_playing(bso_autobus));
  EXPECT_TRUE(h.world().audio().is_playing(snd_autobus_interior));
  // The street track was started in calle_lira, so this shows that the bus silences it and does
  // not just add its own two loops.
  EXPECT_FALSE(h.world().audio().is_playing(bso_calles_1));
  walk(h, "calle_3", "lv_autobus");
  EXPECT_FALSE(h.world().audio().is_playing(bso_autobus));
  EXPECT_FALSE(h.world().audio().is_playing(snd_autobus_interior));
  EXPECT_TRUE(h.world().audio().is_playing(bso_calles_1));
}

// Consulta and despacho share one track, and so do iglesia and confesionario, but the first pair
// restarts it on the way in and the second leaves it running. The start frame is what tells the
// two apart, since is_playing would be true in both.
TEST(Music, RoomsThatStopAllRestartTheirTrackAndTheRestLetItPlay) {
  Harness h;
  h.enter("consulta", "hospital");
  const long long consulta = started(h, bso_consulta);
  ASSERT_GE(consulta, 0);
  walk(h, "despacho", "consulta");
  EXPECT_GT(started(h, bso_consulta), consulta);

  walk(h, "iglesia", "????");
  const long long church = started(h, bso_iglesia);
  walk(h, "confesionario", "iglesia");
  EXPECT_EQ(started(h, bso_iglesia), church);

  // The home before the bag keeps whatever plays (the title music at the start of a game).
  walk(h, "casa_lira", "????");
  EXPECT_EQ(started(h, bso_iglesia), church);
  // The same room is entered twice, and bolso alone decides: at its starting value the church
  // track survives, at 1 it is stopped and bso_casa starts.
  h.st().bolso = 1;
  walk(h, "casa_lira", "????");
  EXPECT_FALSE(h.world().audio().is_playing(bso_iglesia));
  EXPECT_TRUE(h.world().audio().is_playing(bso_casa));

  walk(h, "celda", "sala_interrogatorios");
  EXPECT_TRUE(h.world().audio().is_playing(bso_celda));
  EXPECT_TRUE(h.world().audio().is_playing(snd_celda));
}

TEST(Music, TitleMusicGoesOnIntoTheHome) {
  Harness h;
  h.start();
  const long long title = started(h, bso_titulo);
  ASSERT_GE(title, 0);
  // 190 frames outlast the 180 during which the logo ignores clicks, so the next click does start
  // the game.
  h.frames(190);
  h.click();
  h.until([&] { return h.world().room_name() == "casa_lira"; }, 60);
  EXPECT_EQ(started(h, bso_titulo), title);
}

TEST(Sound, FxOverlapsSonandoFxDoesNotAndGainsClampAtZero) {
  Harness h;
  h.start();
  rt::World& w = h.world();
  // start() leaves the title music playing. It has to go first, because the checks below count all
  // playing voices.
  stop_todos(w);
  fx(w, snd_celda);
  fx(w, snd_celda);
  EXPECT_EQ(w.audio().playing_count(), 2);
  // One call ends both overlapping copies, so the count falls from 2 to 0.
  stop_sonido(w, snd_celda);
  EXPECT_EQ(w.audio().playing_count(), 0);
  sonando_fx(w, snd_celda);
  sonando_fx(w, snd_celda);
  EXPECT_EQ(w.audio().playing_count(), 1);
  for (const auto& v : w.audio().voices())
    if (v.active) {
      EXPECT_EQ(v.priority, kSoundPriority);
      EXPECT_FALSE(v.loop);
    }
  bso(w, bso_bar);
  bso(w, bso_bar);  // a playing copy is not stopped: two copies
  EXPECT_EQ(w.audio().playing_count(), 3);
  // A gain below zero is held at 0, while 0.5 is taken as it is.
  volumen(w, bso_bar, -0.5);
  EXPECT_EQ(w.audio().gain(bso_bar), 0);
  volumen(w, bso_bar, 0.5);
  EXPECT_EQ(w.audio().gain(bso_bar), 0.5);
  fx(w, "snd_que_no_existe");  // an unknown name does nothing
  EXPECT_EQ(w.audio().playing_count(), 3);
  stop_todos(w);
  EXPECT_EQ(w.audio().playing_count(), 0);
}

// Starting a track ends any other track still playing; loops that are not music (the bus's
// engine, the ring) and effects go on.
TEST(Music, ANewTrackEndsTheOtherTracksOnly) {
  Harness h;
  h.start();
  rt::World& w = h.world();
  ASSERT_GE(started(h, bso_titulo), 0);
  bso(w, snd_autobus_interior);
  fx(w, snd_celda);
  bso(w, bso_casa);
  // started() gives -1 for a sound that is not playing, so a negative result means the title track
  // has ended.
  EXPECT_LT(started(h, bso_titulo), 0);
  EXPECT_GE(started(h, bso_casa), 0);
  EXPECT_GE(started(h, snd_autobus_interior), 0);
  EXPECT_GE(started(h, snd_celda), 0);
  bso(w, bso_autobus);
  EXPECT_LT(started(h, bso_casa), 0);
  EXPECT_GE(started(h, snd_autobus_interior), 0) << "the bus plays its engine and its music together";
}

TEST(Sound, VolumeButtonFlipsItsPictureAndNothingElse) {
  Harness::Options o;
  o.extra_sprites = {"spr_volumen"};
  Harness h(o);
  h.enter("celda");  // one view wide: the view cannot scroll away from the button
  h.frames(110);      // the fade-in is gone
  // 0.7 is neither silence nor full gain, so a click that muted the music or reset its gain would
  // show in the last checks.
  volumen(h.world(), bso_celda, 0.7);
  auto* b = h.world().create<obj_volumen>(140, 40);
  b->image_xscale = b->image_yscale = 2;
  const rt::Box box = b->bbox();
  h.point_at(box);
  h.tick();
  // With no animation speed the picture index can change only through a click, which the 30 idle
  // frames below confirm.
  EXPECT_EQ(b->image_speed, 0);
  h.click();
  EXPECT_EQ(b->image_index, 1);
  h.frames(30);
  EXPECT_EQ(b->image_index, 1);
  h.click();
  EXPECT_EQ(b->image_index, 0);
  EXPECT_EQ(h.world().audio().gain(bso_celda), 0.7);
  EXPECT_TRUE(h.world().audio().is_playing(bso_celda));
}

// Sends all drawing to a recorder, so each line of text drawn becomes one entry in rec.calls with
// its position, colour and text.
class OutlineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.start();
    d = &h.world().draw();
    d->set_renderer(&rec);
    d->set_font(kFont);
  }
  Harness h;
  rt::RecordingRenderer rec;
  rt::Draw* d = nullptr;
};

TEST_F(OutlineTest, EightBlackCopiesAroundTheAnchorThenTheTextInTheSavedColour) {
  const rt::Color saved{10, 200, 30};
  d->set_color(saved);
  d->set_halign(rt::HAlign::left);
  d->set_valign(rt::VAlign::top);
  draw_text_outline(*d, 50, 60, "Hola", 1, rt::c_black, 8, 35, 240, 0.2, 0.2, 0);
  ASSERT_EQ(rec.calls.size(), 9u);
  // The unoutlined draw gives the anchor's own line position.
  rt::RecordingRenderer plain;
  // The reference draw goes to a second recorder, so it does not add a tenth call to rec.
  d->set_renderer(&plain);
  d->text(50, 60, "Hola", 35, 240, 0.2, 0.2, 0);
  ASSERT_EQ(plain.calls.size(), 1u);
  const double bx = plain.calls[0].x, by = plain.calls[0].y;
  // The copies sit on a circle of radius 1 in steps of 45 degrees, where a diagonal is 0.7071 on
  // each axis. With y growing downwards they run from upper right over the top and the left side
  // to the right.
  const double offsets[8][2] = {{0.7071, -0.7071}, {0, -1},  {-0.7071, -0.7071}, {-1, 0},
                                {-0.7071, 0.7071}, {0, 1},   {0.7071, 0.7071},   {1, 0}};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(rec.calls[i].color, rt::c_black) << i;
    // The offsets above are written with four decimals, hence the looser tolerance than for the
    // text itself.
    EXPECT_NEAR(rec.calls[i].x - bx, offsets[i][0], 1e-3) << i;
    EXPECT_NEAR(rec.calls[i].y - by, offsets[i][1], 1e-3) << i;
    EXPECT_EQ(rec.calls[i].what, "Hola");
  }
  EXPECT_EQ(rec.calls[8].color, saved);
  EXPECT_NEAR(rec.calls[8].x, bx, 1e-9);
  EXPECT_NEAR(rec.calls[8].y, by, 1e-9);
  // The call must leave colour, font and alignment as it found them, since later draws rely on the
  // same state.
  EXPECT_EQ(d->color(), saved);
  EXPECT_EQ(d->font()->name(), kFont);
  EXPECT_EQ(d->halign(), rt::HAlign::left);
}

TEST_F(OutlineTest, CopyCountFollowsTheStepAndANumberDrawsAsDecimal) {
  struct Case { int count; std::size_t copies; };
  for (Case c : {Case{8, 8}, Case{4, 4}, Case{1, 1}, Case{3, 3}}) {
    rec.calls.clear();
    draw_text_outline(*d, 0, 0, "x", 1, rt::c_black, c.count, 35, 240, 0.2, 0.2, 0);
    // The text itself adds one draw to the outline copies, so a count of 3 records 4 calls.
    EXPECT_EQ(rec.calls.size(), c.copies + 1) << c.count;
  }
  rec.calls.clear();
  // The number overload takes a double, and 90.0 must come out without a decimal point.
  draw_text_outline(*d, 0, 0, 90.0, 1, rt::c_black, 8, 40, 200, 0.2, 0.2, 0);
  ASSERT_EQ(rec.calls.size(), 9u);
  EXPECT_EQ(rec.calls[8].what, "90");
}

TEST_F(OutlineTest, HashBreaksLinesAndShortTextStaysOnOne) {
  draw_text_outline(*d, 0, 0, "uno#dos#tres", 1, rt::c_black, 8, 60, 800, 0.2, 0.2, 0);
  EXPECT_EQ(rec.calls.size(), 27u);  // three lines for each of the nine draws
  // The # is used up as a line break and never reaches the renderer.
  for (const auto& c : rec.calls) EXPECT_EQ(c.what.find('#'), std::string::npos);
  rec.calls.clear();
  draw_text_outline(*d, 0, 0, "corto", 1, rt::c_black, 8, 60, 800, 0.2, 0.2, 0);
  EXPECT_EQ(rec.calls.size(), 9u);
}

}  // namespace
}  // namespace lira
