// One headless frame of the busiest street (the home street: four room-wide layers, people,
// the cursor) at scale 1 and at the default scale 4.
#include <benchmark/benchmark.h>

#include "headless_game.h"

namespace {

void BM_StreetFrame(benchmark::State& state) {
  rt::BackendOptions o;
  o.scale = static_cast<int>(state.range(0));
  bench::HeadlessGame g(o);
  auto& st = lira::game(*g.world).st;
  st.trama = 2;
  st.bolso = 1;
  g.enter("calle_lira");
  g.world->input().move_pointer_view(142, 60);
  g.frames(2);
  for (auto _ : state) g.backend->frame(*g.world);
}
BENCHMARK(BM_StreetFrame)->ArgName("scale")->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace
