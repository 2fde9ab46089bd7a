#pragma once
// 16-bit PCM WAV at 44100 Hz, byte for byte the same on every build.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "assets/sound/synth.h"

namespace lira::assets {

struct Pcm {
    int channels = 1;
    std::vector<std::int16_t> samples;  // interleaved
    std::size_t frames() const { return channels ? samples.size() / channels : 0; }
};

// Rounds to 16 bits; never reaches full scale (the limiter keeps us below it anyway).
Pcm to_pcm(const synth::Mono& m);
Pcm to_pcm(const synth::Stereo& s);
std::vector<std::uint8_t> wav_bytes(const Pcm& pcm);
void write_wav(const std::filesystem::path& path, const Pcm& pcm);

}  // namespace lira::assets
