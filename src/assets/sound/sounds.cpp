#include "assets/sound/sounds.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <stdexcept>
#include <thread>
#include <variant>

#include "assets/common/manifest.h"
#include "assets/sound/tracks.h"

namespace lira::assets {
namespace {

using MusicFn = synth::Stereo (*)();
using EffectFn = synth::Mono (*)();

struct Entry {
    SoundInfo info;
    std::variant<MusicFn, EffectFn> render;
};

// Music sits well under the effects: peaks near -7.5 dBFS against -2 dBFS.
constexpr double kMusicPeakDb = -7.5;
constexpr double kEffectPeakDb = -2.0;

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
        synth::scale_to_peak(s, 0.0);
        synth::limit(s, 0.75f);  // round off the odd peak before the final level
        synth::scale_to_peak(s, kMusicPeakDb);
        return to_pcm(s);
    }
    synth::Mono m = std::get<EffectFn>(e.render)();
    synth::scale_to_peak(m, 0.0);
    synth::limit(m, 0.75f);
    synth::scale_to_peak(m, kEffectPeakDb);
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
    std::vector<Pcm> pcm(all.size());
    std::vector<std::exception_ptr> errors(all.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i; (i = next++) < all.size();) {
            try {
                pcm[i] = render(all[i]);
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
        const std::string file = all[i].info.name + ".wav";
        write_wav(out_dir / file, pcm[i]);
        manifest.add_sound(all[i].info.name, file);
    }
}

}  // namespace lira::assets
