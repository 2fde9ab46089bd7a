/*
 * Turns float audio into 16-bit samples and lays them out as a WAV file, in memory or on disk. The
 * to_pcm overloads quantize and interleave, wav_bytes puts a 44-byte header before the samples,
 * and write_wav saves the result. Numbers are split into bytes by shifting, low byte first, so the
 * output does not depend on the machine's byte order.
 */
#include "assets/sound/wav.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace lira::assets {
namespace {
// Full scale is 32767 but the clamp stops one step earlier, so 1.0 gives 32767 and is stored as
// 32766; louder input is cut to the same limit.
std::int16_t quantize(float x) {
    double v = std::round(static_cast<double>(x) * 32767.0);
    return static_cast<std::int16_t>(std::clamp(v, -32766.0, 32766.0));
}

void put16(std::vector<std::uint8_t>& b, std::uint32_t v) {
    b.push_back(static_cast<std::uint8_t>(v & 0xff));
    b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
}
void put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    put16(b, v & 0xffff);
    put16(b, v >> 16);
}
void tag(std::vector<std::uint8_t>& b, const char* t) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(t[i]));
}
}  // namespace

Pcm to_pcm(const synth::Mono& m) {
    Pcm p;
    p.channels = 1;
    p.samples.reserve(m.size());
    for (float x : m) p.samples.push_back(quantize(x));
    return p;
}

Pcm to_pcm(const synth::Stereo& s) {
    Pcm p;
    p.channels = 2;
    p.samples.reserve(s.frames() * 2);
    for (std::size_t i = 0; i < s.frames(); ++i) {
        p.samples.push_back(quantize(s.l[i]));
        p.samples.push_back(quantize(s.r[i]));
    }
    return p;
}

std::vector<std::uint8_t> wav_bytes(const Pcm& pcm) {
    const auto data_size = static_cast<std::uint32_t>(pcm.samples.size() * 2);
    const auto ch = static_cast<std::uint32_t>(pcm.channels);
    std::vector<std::uint8_t> b;
    b.reserve(44 + data_size);
    tag(b, "RIFF");
    // The RIFF size leaves out its own 8-byte tag and size: 4 for WAVE, 24 for the fmt chunk and 8
    // for the data header make 36.
    put32(b, 36 + data_size);
    tag(b, "WAVE");
    tag(b, "fmt ");
    put32(b, 16);
    put16(b, 1);  // PCM
    put16(b, ch);
    put32(b, synth::kRate);
    put32(b, synth::kRate * ch * 2);
    put16(b, ch * 2);
    put16(b, 16);
    tag(b, "data");
    put32(b, data_size);
    for (std::int16_t s : pcm.samples) put16(b, static_cast<std::uint16_t>(s));
    return b;
}

void write_wav(const std::filesystem::path& path, const Pcm& pcm) {
    auto bytes = wav_bytes(pcm);
    std::ofstream out(path, std::ios::binary);
    if (!out) throw std::runtime_error("cannot write " + path.string());
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("failed writing " + path.string());
}

}  // namespace lira::assets
