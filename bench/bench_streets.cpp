// The city's cost: one whole frame in a street (the game's step and the SDL drawing of the
// background, three lamp layers, the sign, the player and the interface, drawn on every frame as
// the window draws them), the same frame with the drawing only recorded (as a headless run keeps
// it), the frame on which a passage enters the next street (its layout, its walk grid), and
// painting the streets.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "frame/entry.h"
#include "frame/game.h"
#include "runtime/backend.h"
#include "runtime/world.h"
#include "world/streets/art/streets_art.h"
#include "world/streets/streets.h"

namespace {

// A started game with the headless backend (the window's own drawing code, off screen).
struct Running {
  std::unique_ptr<rt::World> world = std::make_unique<rt::World>();
  std::unique_ptr<rt::Backend> backend;
  std::unique_ptr<rt::Game> game;
  std::string error;

  explicit Running(int scale, bool drawn = true) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    world->rng().set_fixed_seed(1);
    if (!world->assets().load_manifest(LIRA_ASSET_BUILD_DIR, error)) return;
    rt::BackendOptions o;
    o.scale = scale;
    o.draw_every_frame = drawn;
    backend = rt::make_headless_backend(o, error);
    if (!backend) return;
    backend->attach(*world);
    game = lira::make_game();
    world->set_game(game.get());
    if (!game->install(*world, error)) {
      backend.reset();
      return;
    }
    world->start();
    lira::game(*world).st.trama = 3;
    lira::game(*world).st.bolso = 1;
  }
  bool ok() const { return backend != nullptr; }
  void enter(const std::string& room, const std::string& from) {
    auto& st = lira::game(*world).st;
    st.door = room;
    st.door_anterior = from;
    world->goto_room(room);
    backend->frame(*world);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) backend->frame(*world);
  }
};

// calle_6 holds the most: three church doors, three spawn points, two passages, a bus stop;
// calle_8 adds the bar's neon to its light layers. Measured with the sign on screen.
void BM_FrameInStreet(benchmark::State& state, const char* room, int scale, bool drawn = true) {
  Running r(scale, drawn);
  if (!r.ok()) {
    state.SkipWithError(r.error.c_str());
    return;
  }
  r.enter(room, "????");
  r.frames(200);  // past the fade-in; the sign is fading in
  auto* sign = r.world->first<lira::obj_calle_1_senales>();
  for (auto _ : state) {
    if (sign) {  // held up for as long as we measure
      sign->mostrar = 2;
      sign->image_alpha = 1;
      sign->alarm[1] = -1;
    }
    r.backend->frame(*r.world);
  }
  state.counters["entities"] = static_cast<double>(r.world->everything().size());
}
BENCHMARK_CAPTURE(BM_FrameInStreet, calle_6_x4, "calle_6", 4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FrameInStreet, calle_8_x4, "calle_8", 4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FrameInStreet, calle_6_x1, "calle_6", 1)->Unit(benchmark::kMillisecond);
// For comparison: the home street, painted before the city.
BENCHMARK_CAPTURE(BM_FrameInStreet, calle_lira_x4, "calle_lira", 4)->Unit(benchmark::kMillisecond);
// The step alone: the draw handlers run, their calls are kept and nothing is drawn.
BENCHMARK_CAPTURE(BM_FrameInStreet, calle_6_x4_recorded, "calle_6", 4, false)->Unit(benchmark::kMillisecond);

// The frame at full black on which the fade-out enters the next street: the old street goes,
// the new one's layout, creation code, pointer controller and walk grid come.
void BM_EnterNextStreet(benchmark::State& state) {
  Running r(static_cast<int>(state.range(0)));
  if (!r.ok()) {
    state.SkipWithError(r.error.c_str());
    return;
  }
  r.enter("calle_6", "calle_5");
  bool forward = true;
  for (auto _ : state) {
    if (forward) r.enter("calle_7", "calle_6");
    else r.enter("calle_6", "calle_7");
    forward = !forward;
  }
}
BENCHMARK(BM_EnterNextStreet)->Arg(4)->Arg(1)->ArgName("scale")->Unit(benchmark::kMillisecond);

// Build time: the seventeen streets and their layers painted in memory.
void BM_PaintStreets(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(lira::assets::paint_street_pictures());
}
BENCHMARK(BM_PaintStreets)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
