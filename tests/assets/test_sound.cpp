// The generated music and effects: all there, not clipping, at their levels, looping cleanly,
// and the same bytes on every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "assets/common/manifest.h"
#include "assets/sound/sounds.h"
#include "assets/sound/synth.h"
#include "assets/sound/ogg.h"
#include "assets/sound/wav.h"
#include "runtime/assets.h"

namespace lira::assets {

void PrintTo(const SoundInfo& i, std::ostream* os) { *os << i.name; }

namespace {

double dbfs(int v) { return 20.0 * std::log10(std::max(v, 1) / 32767.0); }

int peak_of(const Pcm& p) {
    int m = 0;
    for (auto s : p.samples) m = std::max(m, std::abs(static_cast<int>(s)));
    return m;
}

// How far the seam (last frame -> first frame) jumps compared with the signal's own steps:
// it must be no larger than the steps right around it, nor than the loud steps of the track.
struct Seam {
    int jump = 0;         // |first - last|
    int local = 0;        // largest step within 32 frames either side of the seam
    int typical = 0;      // 99.9th percentile of every step
    bool ok() const { return jump <= 3 * local + 4 && jump <= typical + 4; }
};

Seam seam_of(const Pcm& p, int channel) {
    const std::size_t n = p.frames(), ch = p.channels;
    auto at = [&](std::size_t i) { return static_cast<int>(p.samples[(i % n) * ch + channel]); };
    Seam s;
    s.jump = std::abs(at(0) - at(n - 1));
    std::vector<int> steps;
    for (std::size_t i = 0; i + 1 < n; ++i) steps.push_back(std::abs(at(i + 1) - at(i)));
    for (std::size_t k = 1; k <= 32; ++k) {
        s.local = std::max(s.local, steps[k - 1]);           // just after the start
        s.local = std::max(s.local, steps[n - 1 - k]);       // just before the end
    }
    std::sort(steps.begin(), steps.end());
    s.typical = steps[steps.size() * 999 / 1000];
    return s;
}

TEST(SoundSeam, CatchesATrackWhoseEndDoesNotMeetItsStart) {
    // The same sine cut at a whole number of cycles and at a broken one.
    const double seconds = 2.0;
    for (bool whole : {true, false}) {
        const double hz = whole ? synth::loop_hz(220.3, seconds) : 220.3;
        synth::Mono m(synth::frames_of(seconds));
        for (std::size_t i = 0; i < m.size(); ++i) m[i] = static_cast<float>(0.4 * std::sin(2 * synth::kPi * hz * i / synth::kRate));
        EXPECT_EQ(seam_of(to_pcm(m), 0).ok(), whole) << (whole ? "whole cycles" : "broken cycle");
    }
}

TEST(SoundCatalogue, NamesEveryTrackAndEffectTheGameAsksFor) {
    const std::set<std::string> wanted = {
        "bso_titulo", "bso_casa", "bso_calles_1", "bso_autobus", "snd_autobus_interior", "bso_comisaria",
        "bso_interrogatorio", "bso_celda", "bso_bar", "bso_tienda", "bso_hospital", "bso_consulta",
        "bso_operacion", "bso_iglesia", "snd_puerta_casa", "snd_desplome", "snd_celda", "snd_llave",
        "snd_operacion", "snd_telefono", "snd_bus_parada", "snd_bus_salida", "snd_bebe", "snd_nevera_fin",
        "snd_mendigo", "snd_sirena", "snd_moneda", "snd_premio", "snd_disparo"};
    auto names = sound_names();
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), wanted);
    EXPECT_EQ(names.size(), wanted.size()) << "a name is listed twice";
    for (const auto& info : sound_catalogue()) {
        if (info.music) {
            EXPECT_TRUE(info.loops) << info.name;
        }
    }
    EXPECT_THROW(render_sound("bso_nada"), std::invalid_argument);
}

// Every sound rendered once and shared by the tests below.
const Pcm& rendered(const std::string& name) {
    static std::map<std::string, Pcm> cache;
    auto it = cache.find(name);
    if (it == cache.end()) it = cache.emplace(name, render_sound(name)).first;
    return it->second;
}

double db(double amplitude) { return 20.0 * std::log10(std::max(amplitude, 1e-9)); }

// The level of every sample, both channels pooled, as `sox -n stat` gives it.
double rms_db(const Pcm& p) {
    double sum = 0;
    for (auto s : p.samples) sum += static_cast<double>(s) * s;
    return db(std::sqrt(sum / std::max<std::size_t>(p.samples.size(), 1)) / 32767.0);
}

// How loud a short sound is while it sounds: the RMS of its loudest 400 ms.
double loudest_db(const Pcm& p) {
    const std::size_t w = std::min(p.frames(), synth::frames_of(0.4)) * p.channels;
    double sum = 0, best = 0;
    for (std::size_t i = 0; i < p.samples.size(); ++i) {
        sum += static_cast<double>(p.samples[i]) * p.samples[i];
        if (i >= w) sum -= static_cast<double>(p.samples[i - w]) * p.samples[i - w];
        if (i + 1 >= w) best = std::max(best, sum);
    }
    return db(std::sqrt(best / w) / 32767.0);
}

TEST(SoundLevels, MusicSitsTogetherAndEffectsStandClearlyAboveIt) {
    double music_lo = 0, music_hi = -200, music_moment = -200, fx_lo = 0, fx_hi = -200;
    std::string quietest_fx, loudest_music, loudest_moment;
    for (const auto& info : sound_catalogue()) {
        const Pcm& p = rendered(info.name);
        if (info.music) {
            const double l = rms_db(p);
            music_lo = std::min(music_lo, l);
            if (l > music_hi) music_hi = l, loudest_music = info.name;
            const double m = loudest_db(p);
            if (m > music_moment) music_moment = m, loudest_moment = info.name;
        } else {
            const double l = loudest_db(p);
            if (l < fx_lo) fx_lo = l, quietest_fx = info.name;
            fx_hi = std::max(fx_hi, l);
        }
    }
    EXPECT_LE(music_hi - music_lo, 3.0) << "music from " << music_lo << " to " << music_hi << " dB RMS";
    EXPECT_LE(fx_hi - fx_lo, 6.0) << "effects from " << fx_lo << " to " << fx_hi << " dB";
    EXPECT_GE(fx_lo, music_hi + 6.0) << quietest_fx << " at " << fx_lo << " dB against " << loudest_music << " at "
                                     << music_hi << " dB RMS";
    // Not even the music's loudest moment (a swell, a struck chord) may rise over an effect.
    EXPECT_GE(fx_lo, music_moment) << quietest_fx << " at " << fx_lo << " dB under a moment of " << loudest_moment
                                   << " at " << music_moment << " dB";
}

class EachSound : public ::testing::TestWithParam<SoundInfo> {};

TEST_P(EachSound, HasItsLengthHeadroomAndAJoinlessLoop) {
    const SoundInfo& info = GetParam();
    const Pcm& p = rendered(info.name);
    EXPECT_EQ(p.channels, info.music ? 2 : 1);
    const double seconds = static_cast<double>(p.frames()) / synth::kRate;
    EXPECT_GE(seconds, info.min_seconds);
    EXPECT_LE(seconds, info.max_seconds);

    // Nothing clips; the music keeps room for the effects played over it.
    const int peak = peak_of(p);
    EXPECT_LT(peak, 32767) << "clips";
    EXPECT_LE(dbfs(peak), (info.music ? -3.0 : -1.0) + 0.01) << "over its ceiling (a rounding's worth allowed)";

    if (info.loops) {
        for (int c = 0; c < p.channels; ++c) {
            Seam s = seam_of(p, c);
            EXPECT_TRUE(s.ok()) << "channel " << c << ": jump " << s.jump << ", steps near it " << s.local
                                << ", typical " << s.typical;
        }
    } else {
        // A one-shot starts from silence and dies away to it, so it never pops.
        for (int c = 0; c < p.channels; ++c) {
            EXPECT_LE(std::abs(p.samples[c]), 64) << "starts with a pop";
            EXPECT_LE(std::abs(p.samples[p.samples.size() - p.channels + c]), 64) << "is cut off";
        }
    }
}

TEST_P(EachSound, IsTheSameBytesEveryTime) {
    const std::string& name = GetParam().name;
    EXPECT_TRUE(wav_bytes(render_sound(name)) == wav_bytes(rendered(name)));
}

INSTANTIATE_TEST_SUITE_P(Sounds, EachSound, ::testing::ValuesIn(sound_catalogue()),
                         [](const ::testing::TestParamInfo<SoundInfo>& i) { return i.param.name; });

std::uint32_t u32(const std::string& b, std::size_t at) {
    return static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8 |
           static_cast<unsigned char>(b[at + 2]) << 16 | static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
std::uint16_t u16(const std::string& b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}

TEST(WriteSounds, WritesMusicAsOggVorbisEffectsAsWavAndAManifestLineForEach) {
    const auto dir = std::filesystem::temp_directory_path() / ("lira_sounds_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "bso_casa.wav") << "an old track";  // left by a build from before the music was Ogg
    Manifest manifest;
    write_sounds(dir, manifest);

    std::vector<std::string> expected_lines;
    for (const auto& info : sound_catalogue()) {
        const std::string file = info.name + (info.music ? ".ogg" : ".wav");
        expected_lines.push_back("sound " + info.name + " " + file);
        std::ifstream in(dir / file, std::ios::binary);
        ASSERT_TRUE(in) << file;
        std::stringstream ss;
        ss << in.rdbuf();
        const std::string b = ss.str();
        if (info.music) {
            EXPECT_EQ(b.substr(0, 4), "OggS") << file;
            EXPECT_EQ(read_ogg(dir / file).pcm.channels, 2) << file;
            EXPECT_FALSE(std::filesystem::exists(dir / (info.name + ".wav"))) << "the old WAV of " << info.name;
            continue;
        }
        ASSERT_GE(b.size(), 44u);
        EXPECT_EQ(b.substr(0, 4), "RIFF");
        EXPECT_EQ(u32(b, 4), b.size() - 8);
        EXPECT_EQ(b.substr(8, 8), "WAVEfmt ");
        EXPECT_EQ(u16(b, 20), 1) << "PCM";
        EXPECT_EQ(u16(b, 22), 1);
        EXPECT_EQ(u32(b, 24), 44100u);
        EXPECT_EQ(u16(b, 34), 16);
        EXPECT_EQ(b.substr(36, 4), "data");
        EXPECT_EQ(u32(b, 40), b.size() - 44);
    }
    EXPECT_EQ(manifest.lines(), expected_lines);
    std::filesystem::remove_all(dir);
}

// The music the game ships, decoded as the player hears it: the loop between its LOOPSTART and
// LOOPEND is the rendered track, frame for frame in length, close in sound, not clipping, and
// its end meets its start as cleanly as the rendered samples do.
class EachTrack : public ::testing::TestWithParam<SoundInfo> {};

TEST_P(EachTrack, DecodesToItsLoopAndTheLoopJoinsWithoutAClick) {
    const SoundInfo& info = GetParam();
    const OggTrack t = read_ogg(std::filesystem::path(LIRA_ASSET_BUILD_DIR) / (info.name + ".ogg"));
    const Pcm& want = rendered(info.name);
    EXPECT_EQ(t.loop_start, kLoopLead);
    const Pcm loop = t.loop();
    ASSERT_EQ(loop.channels, want.channels);
    ASSERT_EQ(loop.frames(), want.frames());
    EXPECT_LT(peak_of(loop), 32767) << "clips";
    double error = 0, signal = 0;
    for (std::size_t i = 0; i < want.samples.size(); ++i) {
        const double d = static_cast<double>(loop.samples[i]) - want.samples[i];
        error += d * d;
        signal += static_cast<double>(want.samples[i]) * want.samples[i];
    }
    EXPECT_LT(10 * std::log10(error / signal), -20.0) << "the decoded loop is not the track";
    for (int c = 0; c < loop.channels; ++c) {
        Seam s = seam_of(loop, c);
        EXPECT_TRUE(s.ok()) << "channel " << c << ": jump " << s.jump << ", steps near it " << s.local << ", typical "
                            << s.typical;
    }
}

std::vector<SoundInfo> music_catalogue() {
    std::vector<SoundInfo> out;
    for (const auto& info : sound_catalogue())
        if (info.music) out.push_back(info);
    return out;
}
INSTANTIATE_TEST_SUITE_P(Music, EachTrack, ::testing::ValuesIn(music_catalogue()),
                         [](const ::testing::TestParamInfo<SoundInfo>& i) { return i.param.name; });

// The encoder on a small loop: the same bytes every time, the loop marked where it was put, and
// what the game reads of the file without decoding it (its length and its loop).
TEST(OggVorbis, MarksTheLoopAndTheGameReadsItsLengthAndLoop) {
    const double seconds = 1.5;
    synth::Stereo st(synth::frames_of(seconds));
    const double hz = synth::loop_hz(330.0, seconds);
    for (std::size_t i = 0; i < st.frames(); ++i) {
        st.l[i] = static_cast<float>(0.3 * std::sin(2 * synth::kPi * hz * i / synth::kRate));
        st.r[i] = static_cast<float>(0.2 * std::sin(4 * synth::kPi * hz * i / synth::kRate));
    }
    const Pcm pcm = to_pcm(st);
    const auto bytes = ogg_vorbis_bytes(pcm, true, 0.4f, 7);
    EXPECT_TRUE(bytes == ogg_vorbis_bytes(pcm, true, 0.4f, 7));
    const auto path = std::filesystem::temp_directory_path() / ("lira_loop_" + std::to_string(::getpid()) + ".ogg");
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

    const OggTrack t = read_ogg(path);
    const std::size_t n = pcm.frames();
    EXPECT_EQ(t.pcm.frames(), n + 2 * kLoopLead);
    EXPECT_EQ(t.loop_start, kLoopLead);
    EXPECT_EQ(t.loop_end, kLoopLead + n);

    rt::Sound s;
    ASSERT_TRUE(rt::read_ogg_sound(path.string(), s));
    EXPECT_EQ(s.length_frames, static_cast<int>(std::ceil((n + 2 * kLoopLead) * 60.0 / 44100)));
    EXPECT_DOUBLE_EQ(s.loop_start, kLoopLead / 44100.0);
    EXPECT_DOUBLE_EQ(s.loop_end, (kLoopLead + n) / 44100.0);
    // A one-shot has no loop; a file that is not Ogg is refused.
    const auto once = ogg_vorbis_bytes(pcm, false, 0.4f, 7);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(once.data()), static_cast<std::streamsize>(once.size()));
    ASSERT_TRUE(rt::read_ogg_sound(path.string(), s));
    EXPECT_EQ(s.length_frames, static_cast<int>(std::ceil(n * 60.0 / 44100)));
    EXPECT_EQ(s.loop_end, 0);
    std::ofstream(path, std::ios::binary) << "RIFF....WAVEfmt nothing like a page";
    EXPECT_FALSE(rt::read_ogg_sound(path.string(), s));
    std::filesystem::remove(path);
}

// The game reads every Ogg file through once at start-up: one cut short, damaged, or with a page
// missing is refused there with the reason, rather than falling silent halfway through a room.
TEST(OggVorbis, AFileCutShortOrDamagedAnywhereIsRefused) {
    synth::Stereo st(synth::frames_of(3.0));
    for (std::size_t i = 0; i < st.frames(); ++i)
        st.l[i] = st.r[i] = static_cast<float>(0.3 * std::sin(2 * synth::kPi * 220.0 * i / synth::kRate));
    const auto bytes = ogg_vorbis_bytes(to_pcm(st), true, 0.4f, 9);
    // Where each page begins (the pages say how long they are).
    std::vector<std::size_t> pages;
    for (std::size_t at = 0; at + 27 <= bytes.size();) {
        pages.push_back(at);
        std::size_t len = 27 + bytes[at + 26];
        for (int i = 0; i < bytes[at + 26]; ++i) len += bytes[at + 27 + i];
        at += len;
    }
    ASSERT_GE(pages.size(), 4u);
    using Bytes = std::vector<std::uint8_t>;
    const auto sin_pagina = [&](std::size_t k) {
        Bytes b(bytes.begin(), bytes.begin() + static_cast<long>(pages[k]));
        if (k + 1 < pages.size()) b.insert(b.end(), bytes.begin() + static_cast<long>(pages[k + 1]), bytes.end());
        return b;
    };
    struct Caso {
        const char* que;
        Bytes b;
        const char* porque;
    };
    Bytes cambiado = bytes, con_cola = bytes;
    cambiado[(pages[2] + pages[3]) / 2] ^= 0x40;
    con_cola.insert(con_cola.end(), {'O', 'g', 'g'});
    const Caso casos[] = {
        {"cut inside a page", Bytes(bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() * 2 / 3)), "cut short"},
        {"its last page lost", Bytes(bytes.begin(), bytes.begin() + static_cast<long>(pages.back())), "cut short"},
        {"a page lost from the middle", sin_pagina(2), "missing or out of place"},
        {"one byte changed", cambiado, "checksum"},
        {"something after its end", con_cola, "after the end"},
    };
    const auto path = std::filesystem::temp_directory_path() / ("lira_cut_" + std::to_string(::getpid()) + ".ogg");
    rt::Sound s;
    std::string why;
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(rt::read_ogg_sound(path.string(), s, why)) << why;  // whole, it reads
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(c.b.data()), static_cast<std::streamsize>(c.b.size()));
        why.clear();
        EXPECT_FALSE(rt::read_ogg_sound(path.string(), s, why));
        EXPECT_NE(why.find(c.porque), std::string::npos) << why;
    }
    std::filesystem::remove(path);
}

TEST(SynthPitch, ReadsNoteNamesAndRejectsNonsense) {
    struct Case { const char* name; int midi; };
    for (Case c : {Case{"C4", 60}, {"A4", 69}, {"F#3", 54}, {"Bb2", 46}, {"C-1", 0}, {"b7", 107}})
        EXPECT_EQ(synth::note_number(c.name), c.midi) << c.name;
    for (const char* bad : {"", "H4", "C", "C#", "E4x"}) EXPECT_THROW(synth::note_number(bad), std::invalid_argument) << bad;
    EXPECT_NEAR(synth::midi_hz(69), 440.0, 1e-9);
    EXPECT_NEAR(synth::midi_hz(57), 220.0, 1e-9);
}

}  // namespace
}  // namespace lira::assets
