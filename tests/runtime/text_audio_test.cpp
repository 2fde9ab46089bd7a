// Text layout with a real font, UTF-8 helpers, the voice table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "runtime/audio.h"
#include "runtime/draw.h"
#include "runtime/renderer.h"
#include "runtime/text.h"

namespace {

// Loads the real font that the layout tests measure with. A failed open is only recorded as a
// failure here and the null pointer is still returned, so callers need ASSERT_TRUE before they
// dereference it.
std::shared_ptr<rt::Font> dejavu() {
  std::string err;
  auto f = rt::Font::open("fuente_1", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 40, err);
  EXPECT_TRUE(f) << err;
  return f;
}

TEST(Utf8, CountsAndCutsCodePoints) {
  // Seven code points in ten bytes: ¿, Ñ and ú take two bytes each. Positions below count code
  // points, so index 5 is ú although it starts at byte 7.
  const std::string s = "¿Ñandú?";
  EXPECT_EQ(s.size(), 10u);
  EXPECT_EQ(rt::utf8_length(s), 7);
  EXPECT_EQ(rt::utf8_substr(s, 0, 2), "¿Ñ");
  EXPECT_EQ(rt::utf8_substr(s, 5, 1), "ú");
  // A length that runs past the end is cut to what is left; a start past the end gives an empty
  // string.
  EXPECT_EQ(rt::utf8_substr(s, 6, 10), "?");
  EXPECT_EQ(rt::utf8_substr(s, 9, 3), "");
  EXPECT_EQ(rt::utf8_length("pingüino, camión"), 16);
}

TEST(TextLayout, HashBreaksAndWordWrap) {
  auto f = dejavu();
  ASSERT_TRUE(f);
  EXPECT_EQ(rt::layout_lines(*f, "uno#dos#tres", -1), (std::vector<std::string>{"uno", "dos", "tres"}));
  EXPECT_EQ(rt::text_line_count(*f, "una línea corta", 2000), 1);
  const std::string long_text = "¿Dónde está mi niño? Ñandú, camión, pingüino";
  // The wider of the two halves, so each half fits on a line but the whole text does not. The
  // break must fall on the space between them, and neither line keeps that space.
  const int w = std::max(f->width_of("¿Dónde está mi niño?"), f->width_of("Ñandú, camión, pingüino"));
  auto lines = rt::layout_lines(*f, long_text, w);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "¿Dónde está mi niño?");
  EXPECT_EQ(lines[1], "Ñandú, camión, pingüino");
  for (auto& l : lines) EXPECT_LE(f->width_of(l), w);
  // A word wider than the width stays whole.
  EXPECT_EQ(rt::layout_lines(*f, "pingüino", 10), std::vector<std::string>{"pingüino"});
  EXPECT_DOUBLE_EQ(rt::text_height(*f, "a#b#c", 60), 180);
}

TEST(TextLayout, DrawPlacesLinesByAlignmentAndScale) {
  auto f = dejavu();
  ASSERT_TRUE(f);
  rt::Assets assets;
  rt::Draw d(assets);
  rt::RecordingRenderer rec;
  d.set_renderer(&rec);
  d.set_font(f.get());
  d.set_color({1, 2, 3});
  d.set_halign(rt::HAlign::centre);
  d.set_valign(rt::VAlign::middle);
  d.text(100, 50, "ab#cd", 60, -1, 0.2, 0.2);
  ASSERT_EQ(rec.calls.size(), 2u);
  EXPECT_NEAR(rec.calls[0].y, 50 - 12, 1e-9);  // two lines of 60 at 0.2: 24 tall, centred
  // The second line starts 60 * 0.2 = 12 below the first: 38 + 12 = 50.
  EXPECT_NEAR(rec.calls[1].y, 50, 1e-9);
  EXPECT_NEAR(rec.calls[0].x, 100 - f->width_of("ab") * 0.2 / 2, 1e-9);
  EXPECT_EQ(rec.calls[1].color, (rt::Color{1, 2, 3}));
  EXPECT_EQ(rec.calls[0].xscale, 0.2);
}

struct AudioTest : ::testing::Test {
  rt::Assets assets;
  rt::Audio audio{assets};
  void SetUp() override {
    // The 10 is the length in frames that the one-shot test counts on. Nine names give one sound
    // more than the eight voices.
    for (const char* n : {"a", "b", "c", "d", "e", "f", "g", "h", "i"}) assets.add_sound({n, "", 10});
  }
};

TEST_F(AudioTest, OneShotEndsAfterItsLengthLoopsGoOn) {
  audio.play("a");
  audio.play_loop("b");
  for (int f = 1; f <= 9; ++f) audio.advance(f);
  EXPECT_TRUE(audio.is_playing("a"));
  audio.advance(10);
  EXPECT_FALSE(audio.is_playing("a"));
  audio.advance(1000);
  EXPECT_TRUE(audio.is_playing("b"));
  audio.stop("b");
  EXPECT_FALSE(audio.is_playing("b"));
  EXPECT_THROW(audio.play("nope"), rt::AssetError);
}

TEST_F(AudioTest, EightVoicesAtMostLowestPriorityOldestGoesFirst) {
  const char* names[] = {"a", "b", "c", "d", "e", "f", "g", "h"};
  // Advancing before each start gives the voices different ages, so "oldest" is well defined among
  // those of priority 4.
  for (int i = 0; i < 8; ++i) {
    audio.advance(i);
    audio.play_loop(names[i], i == 0 ? 9 : 4);
  }
  EXPECT_EQ(audio.playing_count(), 8);
  audio.advance(20);
  // Equal priority is enough to displace a voice. The result is the slot taken, or -1 when the
  // sound is refused.
  EXPECT_GE(audio.play("i", false, 4), 0);
  EXPECT_EQ(audio.playing_count(), 8);
  EXPECT_TRUE(audio.is_playing("a"));   // priority 9 is kept
  EXPECT_FALSE(audio.is_playing("b"));  // the oldest of priority 4
  EXPECT_EQ(audio.play("b", false, 1), -1);  // outranked by every voice
  // Lowering the limit silences surplus voices at once, and priority again decides who stays.
  audio.set_max_voices(3);
  EXPECT_EQ(audio.playing_count(), 3);
  EXPECT_TRUE(audio.is_playing("a"));
  audio.stop_all();
  EXPECT_EQ(audio.playing_count(), 0);
}

TEST_F(AudioTest, GainIsPerSoundClampedAndKeptForLaterCopies) {
  audio.play("a");
  // Two copies of one sound sound together, so the gain set next has to reach both voices.
  audio.play("a");
  audio.set_gain("a", -0.5);
  for (auto& v : audio.voices()) {
    if (v.active) {
      EXPECT_EQ(v.gain, 0);
    }
  }
  audio.set_gain("a", 3);
  EXPECT_EQ(audio.gain("a"), 1);
  audio.set_gain("a", 0.25);
  int slot = audio.play("a");
  EXPECT_EQ(audio.voices()[slot].gain, 0.25);
  EXPECT_EQ(audio.gain("b"), 1);
}

TEST(Wav, LengthInFramesFromTheHeader) {
  // 0.5 s of 8-bit mono at 8000 Hz.
  const std::string path = ::testing::TempDir() + "/half.wav";
  {
    // The enclosing block closes the stream, which flushes the file before its length is read.
    std::ofstream o(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) o.put(static_cast<char>(v >> (8 * i))); };
    auto u16 = [&](std::uint16_t v) { o.put(static_cast<char>(v)); o.put(static_cast<char>(v >> 8)); };
    // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the fmt chunk and 8 for
    // the data header make 36, plus 4000 samples.
    o.write("RIFF", 4); u32(36 + 4000); o.write("WAVE", 4);
    o.write("fmt ", 4); u32(16); u16(1); u16(1); u32(8000); u32(8000); u16(1); u16(8);
    o.write("data", 4); u32(4000);
    for (int i = 0; i < 4000; ++i) o.put(static_cast<char>(128));
  }
  // 4000 bytes at 8000 bytes a second last 0.5 s, which is 30 frames at 60 a second.
  EXPECT_EQ(rt::wav_length_frames(path), 30);
  EXPECT_EQ(rt::wav_length_frames(path + ".none"), -1);
  std::remove(path.c_str());
}

}  // namespace
