// How long the synthesizer takes to make the game's whole sound set, and its costliest parts.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "assets/common/manifest.h"
#include "assets/sound/sounds.h"
#include "assets/sound/synth.h"

namespace {
using namespace lira::assets;

// The names are fetched before the timed loop, so only the rendering counts, one sound after
// another on this thread.
void BM_WholeSoundSet(benchmark::State& state) {
    const auto names = sound_names();
    for (auto _ : state)
        for (const auto& n : names) benchmark::DoNotOptimize(render_sound(n));
}
BENCHMARK(BM_WholeSoundSet)->Unit(benchmark::kSecond)->Iterations(1);

// What the build step pays: every sound rendered side by side and written to disk.
void BM_WriteSounds(benchmark::State& state) {
    // The process id in the name keeps two runs at the same time from writing into, or removing,
    // each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("lira_bench_sounds_" + std::to_string(::getpid()));
    for (auto _ : state) {
        // A new manifest for each pass, so that none starts with the entries of the one before.
        Manifest m;
        write_sounds(dir, m);
    }
    std::filesystem::remove_all(dir);
}
// Wall-clock time, because the default counts the CPU time of the main thread and would miss work
// done on others.
BENCHMARK(BM_WriteSounds)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

void BM_OneTrack(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(render_sound("bso_titulo"));
}
BENCHMARK(BM_OneTrack)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReverbSecondOfStereo(benchmark::State& state) {
    synth::Stereo s(synth::frames_of(1.0));
    synth::White w(1);
    // Both channels get the same noise, made before the timed loop so that its cost stays out of
    // the result.
    for (std::size_t i = 0; i < s.frames(); ++i) s.l[i] = s.r[i] = w.next();
    for (auto _ : state) {
        // A new reverb for each pass, so no tail carries over; building it is part of the measured
        // time.
        synth::Reverb rv(0.8, 0.5, 0.3, 0.8);
        for (std::size_t i = 0; i < s.frames(); ++i) {
            float l, r;
            rv.process(s.l[i], s.r[i], l, r);
            benchmark::DoNotOptimize(l);
            benchmark::DoNotOptimize(r);
        }
    }
}
BENCHMARK(BM_ReverbSecondOfStereo)->Unit(benchmark::kMillisecond);

void BM_PianoNote(benchmark::State& state) {
    synth::Rng rng(1);
    for (auto _ : state) benchmark::DoNotOptimize(synth::piano(220.0, 2.0, 0.6, rng));
}
BENCHMARK(BM_PianoNote)->Unit(benchmark::kMillisecond);

}  // namespace
