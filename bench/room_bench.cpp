// What each room costs to draw, headless with every frame drawn (the window's own drawing code
// on an offscreen surface): a room's frame at scale 1 and 4 once its fade-in has cleared, and
// the title at scale 4. And start-up: from nothing to the first frame drawn, in a fresh process.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <string>

#include "child_measure.h"
#include "frame/target_street.h"
#include "headless_game.h"

extern char** environ;

namespace {

void BM_RoomFrameDrawn(benchmark::State& state, std::string room) {
  rt::BackendOptions o;
  o.scale = static_cast<int>(state.range(0));
  o.draw_every_frame = true;
  bench::HeadlessGame g(o);
  g.frames(240);  // the logo into the title
  auto& st = lira::game(*g.world).st;
  st.trama = 3;
  st.bolso = 1;
  if (room != "nivel_logo") g.enter(room);
  g.world->input().move_pointer_view(142, 60);
  for (auto _ : state) g.backend->frame(*g.world);
}

struct Register {
  Register() {
    for (auto name : lira::kRoomNames) {
      const std::string room(name);
      benchmark::RegisterBenchmark(("BM_RoomFrameDrawn/" + room).c_str(), BM_RoomFrameDrawn, room)
          ->ArgName("scale")
          ->Arg(1)
          ->Arg(4)
          ->Unit(benchmark::kMicrosecond);
    }
  }
} registered;

// From a bare process to the first frame: the asset manifest, the headless backend, the game's
// install, the logo room entered and its first frame drawn.
void BM_StartupToFirstFrame(benchmark::State& state) {
  bench::Figures f;
  for (auto _ : state) {
    std::string why;
    if (!bench::in_child(
            [] {
              const auto t0 = std::chrono::steady_clock::now();
              rt::BackendOptions o;
              o.draw_every_frame = true;
              bench::HeadlessGame g(o);
              g.frames(1);
              const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
              return bench::Figures{{"ms", ms}};
            },
            f, why)) {
      state.SkipWithError(why.c_str());
      return;
    }
    state.SetIterationTime(f["ms"] / 1000);
  }
  state.counters["ms"] = f["ms"];
}
BENCHMARK(BM_StartupToFirstFrame)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

// The program itself: `lira --headless --frames 1`, from its start to its exit.
void BM_ProgramHeadlessOneFrame(benchmark::State& state) {
  const std::string lira = std::string(LIRA_BINARY_DIR) + "/src/app/lira";
  char* argv[] = {const_cast<char*>(lira.c_str()), const_cast<char*>("--headless"), const_cast<char*>("--no-save"),
                  const_cast<char*>("--frames"), const_cast<char*>("1"), nullptr};
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid;
    int status = 0;
    if (posix_spawn(&pid, lira.c_str(), nullptr, nullptr, argv, environ) != 0 || waitpid(pid, &status, 0) != pid ||
        !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("lira failed");
      return;
    }
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
  }
}
BENCHMARK(BM_ProgramHeadlessOneFrame)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace
