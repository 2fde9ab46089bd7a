// Music as the window plays it: streamed through the mixer, looping at its marks without a gap;
// a second track sounding at the same time is decoded whole and loops as cleanly. The mixer's
// output is caught as it leaves (SDL's disk driver, run as fast as it goes).
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "assets/sound/ogg.h"
#include "assets/sound/synth.h"
#include "runtime/backend.h"
#include "runtime/world.h"

namespace {

namespace fs = std::filesystem;
using lira::assets::OggTrack;

// The mixer's output, frame after frame (stereo, 16 bits), until `want` frames are in.
struct Catch {
  static inline std::vector<std::int16_t> samples;
  static inline std::atomic<std::size_t> filled{0};
  static void post(void*, Uint8* stream, int len) {
    const auto* s = reinterpret_cast<const std::int16_t*>(stream);
    std::size_t at = filled.load();
    for (int i = 0; i < len / 2 && at < samples.size(); ++i) samples[at++] = s[i];
    filled = at;
  }
  static void begin(std::size_t frames) {
    Mix_SetPostMix(nullptr, nullptr);
    samples.assign(frames * 2, 0);
    filled = 0;
    Mix_SetPostMix(post, nullptr);
  }
  static bool wait() {
    for (int waited = 0; filled < samples.size(); waited += 5) {
      if (waited > 20000) return false;
      SDL_Delay(5);
    }
    Mix_SetPostMix(nullptr, nullptr);
    return true;
  }
  static std::int16_t at(std::size_t frame, int c) { return samples[frame * 2 + c]; }
};

// A loop of `seconds` with two voices whose cycles close on its length.
fs::path write_loop(const std::string& name, double seconds, double hz_a, double hz_b) {
  namespace synth = lira::assets::synth;
  synth::Stereo st(synth::frames_of(seconds));
  const double a = synth::loop_hz(hz_a, seconds), b = synth::loop_hz(hz_b, seconds);
  for (std::size_t i = 0; i < st.frames(); ++i) {
    const double t = static_cast<double>(i) / synth::kRate;
    st.l[i] = static_cast<float>(0.25 * std::sin(2 * synth::kPi * a * t) + 0.1 * std::sin(2 * synth::kPi * b * t));
    st.r[i] = static_cast<float>(0.2 * std::cos(2 * synth::kPi * b * t));
  }
  const fs::path path = fs::temp_directory_path() / (name + "_" + std::to_string(::getpid()) + ".ogg");
  lira::assets::write_ogg(path, lira::assets::to_pcm(st), true, 0.4f, 3);
  return path;
}

rt::Sound sound_of(const std::string& name, const fs::path& path) {
  rt::Sound s{name, path.string()};
  s.stream = true;
  EXPECT_TRUE(rt::read_ogg_sound(s.path, s));
  return s;
}

// Where the decoded frame `frame` first shows in the catch, or -1.
long find(const OggTrack& t, std::size_t frame, std::size_t within) {
  for (std::size_t i = 0; i + 64 < within; ++i) {
    bool same = true;
    for (std::size_t k = 0; k < 64 && same; ++k)
      for (int c = 0; c < 2; ++c) same = same && Catch::at(i + k, c) == t.pcm.samples[(frame + k) * 2 + c];
    if (same) return static_cast<long>(i);
  }
  return -1;
}

TEST(WindowMusic, StreamsLoopsAtItsMarksAndASecondTrackLoopsWhole) {
  const fs::path raw = fs::temp_directory_path() / ("lira_mixer_" + std::to_string(::getpid()) + ".raw");
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIODELAY", "0", 1);
  setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
  const fs::path a_path = write_loop("lira_music_a", 0.8, 220, 330), b_path = write_loop("lira_music_b", 0.6, 150, 450);
  const OggTrack a = lira::assets::read_ogg(a_path), b = lira::assets::read_ogg(b_path);
  {
    rt::World w;
    w.assets().add_sound(sound_of("bso_a", a_path));
    w.assets().add_sound(sound_of("bso_b", b_path));
    rt::BackendOptions o;
    o.scale = 1;
    std::string error;
    auto backend = rt::make_window_backend(o, error);
    if (!backend) GTEST_SKIP() << error;
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&rate, &format, &channels)) GTEST_SKIP() << "no mixer: " << Mix_GetError();
    ASSERT_EQ(rate, 44100);
    ASSERT_EQ(channels, 2);
    ASSERT_EQ(format, AUDIO_S16SYS);
    rt::RoomDef r;
    r.name = "r";
    w.add_room(r);
    backend->attach(w);
    w.start();

    // From its first frame to the end mark, then from the start mark, again and again.
    const std::size_t la = a.loop_end - a.loop_start;
    Catch::begin(a.loop_end + 3 * la + 8192);
    w.audio().play_loop("bso_a");
    ASSERT_TRUE(Catch::wait());
    const long start = find(a, 0, 8192);
    ASSERT_GE(start, 0) << "the track's first frames are not in the mixer's output";
    std::size_t wrong = 0;
    for (std::size_t i = 0; i < a.loop_end + 2 * la; ++i) {
      const std::size_t f = i < a.loop_end ? i : a.loop_start + (i - a.loop_end) % la;
      for (int c = 0; c < 2; ++c) wrong += Catch::at(start + i, c) != a.pcm.samples[f * 2 + c];
    }
    EXPECT_EQ(wrong, 0u) << "the stream does not go back to its start mark sample for sample";

    // The second loop, while the first holds the stream, then alone: its loop over and over.
    w.audio().play_loop("bso_b");
    w.audio().stop("bso_a");
    const std::size_t lb = b.loop_end - b.loop_start;
    Catch::begin(4 * lb + 8192);
    ASSERT_TRUE(Catch::wait());
    const long from = find(b, b.loop_start, lb + 8192);
    ASSERT_GE(from, 0) << "the second track is not in the mixer's output";
    wrong = 0;
    for (std::size_t i = 0; i < 3 * lb; ++i)
      for (int c = 0; c < 2; ++c) wrong += Catch::at(from + i, c) != b.pcm.samples[(b.loop_start + i % lb) * 2 + c];
    EXPECT_EQ(wrong, 0u) << "the whole-decoded loop does not repeat its loop alone";
    w.audio().stop_all();
    w.audio().set_sink(nullptr);
    w.set_renderer(nullptr);
  }
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  fs::remove(a_path);
  fs::remove(b_path);
  fs::remove(raw);
}

}  // namespace
