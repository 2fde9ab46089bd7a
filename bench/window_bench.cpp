// The window under X (run it as `xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/window_bench`;
// without a display every benchmark is skipped). Each figure is taken in a child process of its
// own:
// - pct_core: the share of one core the game takes at its real pace (60 frames a second), its
//   whole process (every thread) over 120 frames, in each room at scale 4 once the fade-in has
//   cleared, and on the title at scale 4 and fullscreen;
// - rss_MB, peak_MB: the memory of the window with sound after a run through every room.
#include <benchmark/benchmark.h>
#include <SDL.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "child_measure.h"
#include "headless_game.h"
#include "frame/entry.h"
#include "frame/game.h"
#include "frame/target_street.h"
#include "runtime/backend.h"
#include "runtime/world.h"

namespace {

struct WindowGame : bench::HeadlessGame {
  explicit WindowGame(const rt::BackendOptions& o) : HeadlessGame(o, rt::make_window_backend) {}
  // As fast as it goes (the frames to get somewhere are not measured).
  template <class F>
  void at_full_speed(F&& f) {
    world->set_clock(std::make_unique<rt::VirtualClock>());
    f();
    world->set_clock(std::make_unique<rt::RealClock>());
  }
  void fast(int n) { at_full_speed([&] { frames(n); }); }
  void enter(const std::string& room) { at_full_speed([&] { HeadlessGame::enter(room); }); }
};

double cpu_seconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

bool have_display() { return std::getenv("DISPLAY") != nullptr; }

// Plays `measure` in a child process under the display (so that its drivers and memory are its
// own) and gives its figures as the benchmark's counters.
template <class Measure>
void in_window_child(benchmark::State& state, Measure&& measure) {
  if (!have_display()) {
    state.SkipWithError("no display (run under xvfb-run)");
    return;
  }
  bench::Figures f;
  for (auto _ : state) {
    std::string why;
    if (!bench::in_child(measure, f, why)) {
      state.SkipWithError(why.c_str());
      return;
    }
  }
  for (const auto& [name, value] : f) state.counters[name] = value;
}

void cpu_share(benchmark::State& state, const std::string& room, bool fullscreen) {
  in_window_child(state, [&] {
    rt::BackendOptions o;
    o.scale = 4;
    o.fullscreen = fullscreen;
    o.mute = true;
    WindowGame g(o);
    g.fast(240);  // the logo into the title
    auto& st = lira::game(*g.world).st;
    st.trama = 3;
    st.bolso = 1;
    if (room != "nivel_logo") g.enter(room);
    g.world->input().move_pointer_view(142, 60);
    for (int i = 0; i < 30; ++i) g.backend->frame(*g.world);  // into the real pace
    const double c0 = cpu_seconds();
    const auto t0 = std::chrono::steady_clock::now();
    constexpr int kFrames = 120;
    for (int i = 0; i < kFrames; ++i) g.backend->frame(*g.world);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    const double cpu = cpu_seconds() - c0;
    return bench::Figures{{"pct_core", 100 * cpu / wall}, {"cpu_us_per_frame", 1e6 * cpu / kFrames}};
  });
}

void BM_WindowRoomCpu(benchmark::State& state, std::string room) { cpu_share(state, room, false); }
void BM_WindowTitleFullscreenCpu(benchmark::State& state) { cpu_share(state, "nivel_logo", true); }
BENCHMARK(BM_WindowTitleFullscreenCpu)->Iterations(1)->Unit(benchmark::kSecond);

struct Register {
  Register() {
    for (auto name : lira::kRoomNames) {
      const std::string room(name);
      benchmark::RegisterBenchmark(("BM_WindowRoomCpu/" + room + "/scale:4").c_str(), BM_WindowRoomCpu, room)
          ->Iterations(1)
          ->Unit(benchmark::kSecond);
    }
  }
} registered;

// Every room once, at scale 4 with sound, then what the window holds.
void BM_WindowMemoryEveryRoom(benchmark::State& state) {
  in_window_child(state, [] {
    rt::BackendOptions o;
    o.scale = 4;
    WindowGame g(o);
    g.fast(240);
    for (auto name : lira::kRoomNames)
      if (name != "nivel_logo") g.enter(std::string(name));
    bench::Figures out;
    bench::memory_now(out["rss_MB"], out["peak_MB"]);
    return out;
  });
}
BENCHMARK(BM_WindowMemoryEveryRoom)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
