// The canvas stretch (the view of 285 x 161 room pixels onto a 1136 x 640 output at scale 4, and
// onto 1704 x 960, the 1920 x 1080 screen's picture, at scale 6) against a plain copy of the same
// output, and the stretch as it was written before (a division for every run of output pixels).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "runtime/stretch.h"

namespace {

struct Frame {
  int scale, cw = 285, ch = 161, ow, oh;
  std::vector<std::uint32_t> canvas, out, copy_from;
  explicit Frame(int s) : scale(s), ow(284 * s), oh(160 * s) {
    canvas.resize(static_cast<std::size_t>(cw) * ch);
    for (std::size_t i = 0; i < canvas.size(); ++i) canvas[i] = static_cast<std::uint32_t>(i * 2654435761u);
    out.resize(static_cast<std::size_t>(ow) * oh);
    copy_from.resize(out.size(), 0x01020304u);
  }
};

void BM_Stretch(benchmark::State& state) {
  Frame f(static_cast<int>(state.range(0)));
  // The view a fraction of a pixel into the canvas, as when the camera moves.
  for (auto _ : state) {
    rt::stretch_canvas(f.canvas.data(), f.cw, f.ch, f.out.data(), f.ow * 4, -1, -2, f.scale, {0, 0, f.ow, f.oh});
    benchmark::DoNotOptimize(f.out.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Stretch)->ArgName("scale")->Arg(4)->Arg(6)->Unit(benchmark::kMicrosecond);

void BM_PlainCopyOfOutput(benchmark::State& state) {
  Frame f(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::memcpy(f.out.data(), f.copy_from.data(), f.out.size() * 4);
    benchmark::DoNotOptimize(f.out.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PlainCopyOfOutput)->ArgName("scale")->Arg(4)->Arg(6)->Unit(benchmark::kMicrosecond);

// The loop the stretch used to be.
void BM_StretchDividingEveryRun(benchmark::State& state) {
  Frame f(static_cast<int>(state.range(0)));
  const int s = f.scale, dx = -1, dy = -2;
  for (auto _ : state) {
    const int x0 = 0, x1 = std::min(f.ow, dx + f.cw * s);
    for (int cy = 0; cy < f.ch; ++cy) {
      const int y0 = std::max(0, dy + cy * s), y1 = std::min(f.oh, dy + (cy + 1) * s);
      if (y0 >= y1) continue;
      const std::uint32_t* src = f.canvas.data() + static_cast<std::size_t>(cy) * f.cw;
      std::uint32_t* first = f.out.data() + static_cast<std::size_t>(y0) * f.ow;
      for (int x = x0; x < x1;) {
        const int cx = (x - dx) / s, run = std::min(x1, dx + (cx + 1) * s) - x;
        std::fill_n(first + x, run, src[cx]);
        x += run;
      }
      for (int y = y0 + 1; y < y1; ++y) std::copy(first + x0, first + x1, f.out.data() + static_cast<std::size_t>(y) * f.ow + x0);
    }
    benchmark::DoNotOptimize(f.out.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_StretchDividingEveryRun)->ArgName("scale")->Arg(4)->Arg(6)->Unit(benchmark::kMicrosecond);

}  // namespace
