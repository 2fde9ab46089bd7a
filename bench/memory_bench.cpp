// Peak memory of a headless run through every room of the game (shots:1 with a shot of each),
// measured in a child process so that nothing else in this program counts. Printed as the
// counter peak_MB.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <string>

#include "frame/target_street.h"
#include "headless_game.h"

namespace {

void every_room(int scale, bool shots) {
  rt::BackendOptions o;
  o.scale = scale;
  bench::HeadlessGame g(o);
  g.frames(240);  // the logo into the title
  const std::string shot = "/tmp/lira_memory_bench_" + std::to_string(::getpid()) + ".png";
  std::string error;
  for (const auto& name : lira::kRoomNames) {
    if (name != "nivel_logo") g.enter(std::string(name));
    if (shots && !g.backend->save_png(shot, error)) throw std::runtime_error(error);
  }
  std::remove(shot.c_str());
}

void BM_PeakMemoryEveryRoomHeadless(benchmark::State& state) {
  double peak_mb = 0;
  for (auto _ : state) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
      try {
        every_room(static_cast<int>(state.range(0)), state.range(1) != 0);
      } catch (...) {
        _exit(1);
      }
      _exit(0);
    }
    int status = 0;
    rusage use{};
    if (child < 0 || wait4(child, &status, 0, &use) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the run through the rooms failed");
      return;
    }
    peak_mb = use.ru_maxrss / 1024.0;  // kilobytes on Linux
  }
  state.counters["peak_MB"] = peak_mb;
}
BENCHMARK(BM_PeakMemoryEveryRoomHeadless)
    ->ArgNames({"scale", "shots"})
    ->Args({4, 0})
    ->Args({4, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
