// How long the generator takes: each group of pictures painted in memory, and the whole set
// (pictures, sounds when present, fonts, manifest) written to a temporary folder.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "assets/common/generate.h"
#include "assets/paint/pictures.h"

namespace {

void BM_PaintProtagonist(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(lira::assets::paint_protagonist());
}
BENCHMARK(BM_PaintProtagonist)->Unit(benchmark::kMillisecond);

void BM_PaintInterface(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(lira::assets::paint_interface());
}
BENCHMARK(BM_PaintInterface)->Unit(benchmark::kMillisecond);

void BM_PaintTitle(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(lira::assets::paint_title());
}
BENCHMARK(BM_PaintTitle)->Unit(benchmark::kMillisecond);

void BM_GenerateAll(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "lira_bench_generator";
    lira::assets::GenerateOptions o{dir, LIRA_FONT_1, LIRA_FONT_CALLES, state.range(0) != 0};
    for (auto _ : state) lira::assets::generate(o);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_GenerateAll)->Arg(0)->Arg(1)->ArgName("sounds")->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
