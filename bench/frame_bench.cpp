// One headless frame of the busiest street (the home street: four room-wide layers, people,
// the cursor) at scale 1 and at the default scale 4: as the headless backend runs it (drawn
// only when a shot is taken), and drawn every frame as the window draws it, with the pictures
// at their own size stretched once (canvas:1) or each picture scaled onto the output (canvas:0).
#include <benchmark/benchmark.h>

#include "headless_game.h"

namespace {

void street_frames(benchmark::State& state, const rt::BackendOptions& o) {
  bench::HeadlessGame g(o);
  auto& st = lira::game(*g.world).st;
  st.trama = 2;
  st.bolso = 1;
  g.enter("calle_lira");
  g.world->input().move_pointer_view(142, 60);
  g.frames(2);
  for (auto _ : state) g.backend->frame(*g.world);
}

void BM_StreetFrame(benchmark::State& state) {
  rt::BackendOptions o;
  o.scale = static_cast<int>(state.range(0));
  street_frames(state, o);
}
BENCHMARK(BM_StreetFrame)->ArgName("scale")->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

void BM_StreetFrameDrawn(benchmark::State& state) {
  rt::BackendOptions o;
  o.scale = static_cast<int>(state.range(0));
  o.art_size_canvas = state.range(1) != 0;
  o.draw_every_frame = true;
  street_frames(state, o);
}
BENCHMARK(BM_StreetFrameDrawn)->ArgNames({"scale", "canvas"})->ArgsProduct({{1, 4}, {1, 0}})->Unit(benchmark::kMicrosecond);

}  // namespace
