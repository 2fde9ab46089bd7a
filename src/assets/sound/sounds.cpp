#include "assets/sound/sounds.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <thread>
#include <variant>

#include "assets/common/manifest.h"
#include "assets/sound/ogg.h"
#include "assets/sound/tracks.h"

namespace lira::assets {
namespace {

using MusicFn = synth::Stereo (*)();
using EffectFn = synth::Mono (*)();

struct Entry {
    SoundInfo info;
    std::variant<MusicFn, EffectFn> render;
};

// Levels are set by loudness, not by peak: every track plays at the same RMS, and every effect
// is as loud while it sounds (its loudest 400 ms) and well above the music. Peaks are shaved
// softly where they would pass the ceiling, which keeps the music's peaks clear of the effects'
// and nothing near full scale.
constexpr double kMusicRmsDb = -24.0;
constexpr double kMusicCeilingDb = -3.0;
constexpr double kEffectLoudDb = -13.0;
constexpr double kEffectCeilingDb = -1.0;
constexpr double kEffectWindow = 0.4;
// Vorbis quality of the music: about 128 kbit/s, clean for these synthesized tracks.
constexpr float kMusicQuality = 0.4f;

struct Level {
    double target_db, ceiling_db;
    // How far above the ceiling the limiter may take a peak: a sound that would need more is left
    // quieter rather than squashed. Music only loses its odd peak; a crack or a slam takes more.
    double most_over_db;
    float knee;
};
constexpr Level kMusicLevel{kMusicRmsDb, kMusicCeilingDb, 2.0, 0.8f};
constexpr Level kEffectLevel{kEffectLoudDb, kEffectCeilingDb, 10.0, 0.6f};

// Brings `b` to its loudness; the limiter takes a little of it back, so the gain is found again
// from the limited result a few times (it settles within a hundredth of a dB).
template <class Buffer, class Loudness>
void level(Buffer& b, const Level& lv, Loudness loudness) {
    const Buffer raw = b;
    const double target = synth::db_gain(lv.target_db), ceiling = synth::db_gain(lv.ceiling_db);
    const double raw_peak = synth::peak(raw), raw_loud = loudness(raw);
    if (raw_peak <= 0 || raw_loud <= 0) return;
    const double most = ceiling * synth::db_gain(lv.most_over_db) / raw_peak;
    double g = std::min(target / raw_loud, most);
    for (int pass = 0; pass < 6; ++pass) {
        b = raw;
        synth::scale(b, g / ceiling);
        synth::limit(b, lv.knee);
        synth::scale(b, ceiling);
        const double next = std::min(g * target / loudness(b), most);
        if (std::fabs(next / g - 1.0) < 1e-3) break;
        g = next;
    }
}

std::vector<Entry> entries() {
    using namespace tracks;
    auto m = [](const char* name, MusicFn f) { return Entry{{name, true, true, 20.0, 40.0}, f}; };
    auto e = [](const char* name, EffectFn f, double lo, double hi, bool loops = false) {
        return Entry{{name, false, loops, lo, hi}, f};
    };
    return {
        m("bso_titulo", titulo),
        m("bso_casa", casa),
        m("bso_calles_1", calles),
        m("bso_autobus", autobus),
        m("snd_autobus_interior", autobus_interior),
        m("bso_comisaria", comisaria),
        m("bso_interrogatorio", interrogatorio),
        m("bso_celda", celda),
        m("bso_bar", bar),
        m("bso_tienda", tienda),
        m("bso_hospital", hospital),
        m("bso_consulta", consulta),
        m("bso_operacion", operacion),
        m("bso_iglesia", iglesia),
        e("snd_puerta_casa", puerta_casa, 0.5, 3.0),
        e("snd_desplome", desplome, 0.5, 3.0),
        e("snd_celda", celda_puerta, 0.5, 4.0),
        e("snd_llave", llave, 0.3, 2.0),
        e("snd_operacion", taladro, 1.0, 6.0),
        e("snd_telefono", telefono, 2.0, 6.0, true),
        e("snd_bus_parada", bus_parada, 1.0, 5.0),
        e("snd_bus_salida", bus_salida, 1.0, 6.0),
        e("snd_bebe", bebe, 0.5, 4.0),
        e("snd_nevera_fin", nevera_fin, 0.5, 4.0),
        e("snd_mendigo", mendigo, 2.0, 8.0, true),
        e("snd_sirena", sirena, 2.0, 10.0),
        e("snd_moneda", moneda, 0.2, 2.0),
        e("snd_premio", premio, 0.5, 3.0),
        e("snd_disparo", disparo, 0.3, 3.0),
    };
}

Pcm render(const Entry& e) {
    if (const auto* f = std::get_if<MusicFn>(&e.render)) {
        synth::Stereo s = (*f)();
        level(s, kMusicLevel, [](const synth::Stereo& x) { return synth::rms(x); });
        return to_pcm(s);
    }
    synth::Mono m = std::get<EffectFn>(e.render)();
    level(m, kEffectLevel, [](const synth::Mono& x) { return synth::loudest_rms(x, kEffectWindow); });
    // The last echoes of a one-shot are let down gently rather than cut.
    if (!e.info.loops) synth::fade(m, 0.0, 0.08);
    return to_pcm(m);
}

}  // namespace

std::vector<SoundInfo> sound_catalogue() {
    std::vector<SoundInfo> out;
    for (const Entry& e : entries()) out.push_back(e.info);
    return out;
}

std::string sound_file(const SoundInfo& info) { return info.name + (info.music ? ".ogg" : ".wav"); }

std::vector<std::string> sound_names() {
    std::vector<std::string> out;
    for (const Entry& e : entries()) out.push_back(e.info.name);
    return out;
}

Pcm render_sound(const std::string& name) {
    for (const Entry& e : entries())
        if (e.info.name == name) return render(e);
    throw std::invalid_argument("unknown sound: " + name);
}

void write_sounds(const std::filesystem::path& out_dir, Manifest& manifest) {
    std::filesystem::create_directories(out_dir);
    // Each sound is rendered on its own from its own seeds, so they can be made side by side
    // and still come out byte for byte the same.
    const std::vector<Entry> all = entries();
    std::vector<std::exception_ptr> errors(all.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i; (i = next++) < all.size();) {
            try {
                const Pcm p = render(all[i]);
                const std::filesystem::path file = out_dir / sound_file(all[i].info);
                if (all[i].info.music) write_ogg(file, p, all[i].info.loops, kMusicQuality, static_cast<int>(i) + 1);
                else write_wav(file, p);
                // A sound that changed format leaves no old file behind to be installed.
                std::filesystem::remove(out_dir / (all[i].info.name + (all[i].info.music ? ".wav" : ".ogg")));
            } catch (...) {
                errors[i] = std::current_exception();
            }
        }
    };
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> pool;
    for (unsigned w = 1; w < workers; ++w) pool.emplace_back(work);
    work();
    for (auto& t : pool) t.join();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (errors[i]) std::rethrow_exception(errors[i]);
        manifest.add_sound(all[i].info.name, sound_file(all[i].info));
    }
}

}  // namespace lira::assets
