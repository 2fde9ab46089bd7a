// The effects: short mono sounds built from impacts, resonances, noise and formant voices.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "assets/sound/synth.h"
#include "assets/sound/tracks.h"

namespace lira::assets::tracks {
using namespace synth;

namespace {

double sec(std::size_t i) { return static_cast<double>(i) / kRate; }
std::ptrdiff_t at(double seconds) { return static_cast<std::ptrdiff_t>(frames_of(seconds)); }

// A struck object: a set of decaying sine modes.
struct Mode { double hz, amp, t60; };
Mono modes(const std::vector<Mode>& ms, double length) {
    Mono out(frames_of(length));
    for (const Mode& m : ms) {
        if (m.hz > 18000.0) continue;
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] += static_cast<float>(m.amp * decay60(sec(i), m.t60) * std::sin(2 * kPi * m.hz * sec(i)));
    }
    for (std::size_t i = 0; i < out.size() && i < 44; ++i) out[i] *= static_cast<float>(i) / 44.f;
    return out;
}

// A burst of filtered noise with a fast attack and an exponential fall.
Mono burst(std::uint64_t seed, double length, double t60, Biquad filter, double attack = 0.001, bool pink = false) {
    Mono out(frames_of(length));
    White w(seed);
    Pink p(seed);
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = sec(i);
        double env = std::min(1.0, t / attack) * decay60(t, t60);
        out[i] = static_cast<float>(filter.process(pink ? p.next() : w.next()) * env);
    }
    return out;
}

// A low body thump: a sine falling in pitch.
Mono thump(double from_hz, double to_hz, double t60, double length) {
    Mono out(frames_of(length));
    double ph = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = sec(i);
        ph += (to_hz + (from_hz - to_hz) * std::exp(-t / 0.04)) / kRate;
        out[i] = static_cast<float>(std::sin(2 * kPi * ph) * decay60(t, t60) * std::min(1.0, t / 0.002));
    }
    return out;
}

void room(Mono& m, double size, double damp, double wet, double dry) {
    Reverb rv(size, damp, wet, dry);
    for (auto& x : m) {
        float l, r;
        rv.process(x, x, l, r);
        x = 0.5f * (l + r);
    }
}

void filter(Mono& m, Biquad f) {
    for (auto& x : m) x = f.process(x);
}

// A voice by formant synthesis: a glottal buzz (and some breath) through three resonances.
// `bright_hz` is where the buzz starts to fall away: low for a mumble, high for a cry.
struct Formants { double f1, f2, f3; };
Mono voice(double length, std::uint64_t seed, const std::function<double(double)>& f0,
           const std::function<Formants(double)>& formants, const std::function<double(double)>& amp,
           double breath, double bandwidth_scale, double bright_hz) {
    Mono out(frames_of(length));
    Rng rng(seed);
    White noise(seed + 1);
    Osc buzz(Wave::Saw, 100.0);
    OnePole tilt(OnePole::LowPass, bright_hz);
    Biquad r1(Biquad::BandPass, 500, 5), r2(Biquad::BandPass, 1500, 8), r3(Biquad::BandPass, 2500, 10);
    double jitter = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = sec(i);
        if (i % 32 == 0) {
            jitter = 0.97 * jitter + 0.03 * rng.bipolar();
            Formants f = formants(t);
            r1.set(f.f1, f.f1 / (80.0 * bandwidth_scale));
            r2.set(f.f2, f.f2 / (110.0 * bandwidth_scale));
            r3.set(f.f3, f.f3 / (160.0 * bandwidth_scale));
        }
        buzz.set_hz(f0(t) * (1.0 + 0.02 * jitter));
        float src = tilt.process(buzz.next()) * 2.0f + static_cast<float>(noise.next() * breath);
        float y = r1.process(src) + 0.6f * r2.process(src) + 0.3f * r3.process(src);
        out[i] = static_cast<float>(y * amp(t));
    }
    return out;
}

double smooth(double x) {  // 0..1 ease
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

Formants lerp(Formants a, Formants b, double x) {
    x = smooth(x);
    return {a.f1 + (b.f1 - a.f1) * x, a.f2 + (b.f2 - a.f2) * x, a.f3 + (b.f3 - a.f3) * x};
}

}  // namespace

// The house door: the latch, the hinge creaking, the door closing against its frame.
Mono puerta_casa() {
    Mono out(frames_of(2.0));
    Mono latch = modes({{2600, 0.3, 0.04}, {4100, 0.2, 0.03}, {6300, 0.1, 0.02}}, 0.1);
    mix_into(out, burst(1, 0.05, 0.02, Biquad(Biquad::BandPass, 3000, 1.5)), 0, 0.6);
    mix_into(out, latch, 0, 1.0);
    // The creak: the hinge sticks and slips, a train of little jolts through the wood's resonances.
    Mono creak(frames_of(0.75));
    Rng rng(2);
    double rate = 45, next = 0;
    for (std::size_t i = 0; i < creak.size(); ++i) {
        double t = sec(i);
        if (t >= next) {
            creak[i] = 1.0f;
            rate = std::clamp(rate + rng.bipolar() * 6.0, 25.0, 90.0);
            next = t + 1.0 / rate;
        }
    }
    Biquad w1(Biquad::BandPass, 700, 12), w2(Biquad::BandPass, 1450, 14), w3(Biquad::BandPass, 2900, 10);
    for (std::size_t i = 0; i < creak.size(); ++i) {
        double t = sec(i);
        double env = std::sin(kPi * std::min(1.0, t / 0.75)) * (0.7 + 0.3 * std::sin(t * 19.0));
        float x = creak[i];
        creak[i] = static_cast<float>((w1.process(x) + 0.7f * w2.process(x) + 0.3f * w3.process(x)) * env * 7.0);
    }
    mix_into(out, creak, at(0.08), 1.0);
    // Closing: a heavy wooden thud and the latch again.
    Mono body = thump(140, 75, 0.25, 0.4);
    mix_into(out, body, at(0.95), 0.9);
    mix_into(out, burst(3, 0.3, 0.12, Biquad(Biquad::LowPass, 600, 0.7)), at(0.95), 1.2);
    mix_into(out, modes({{190, 0.4, 0.3}, {310, 0.25, 0.2}, {520, 0.12, 0.12}}, 0.4), at(0.95), 0.8);
    mix_into(out, latch, at(0.97), 0.8);
    room(out, 0.4, 0.6, 0.12, 0.9);
    return out;
}

// A body falling: clothes rustling, the heavy hit on the floor, an arm knocking after.
Mono desplome() {
    Mono out(frames_of(1.6));
    Mono rustle = burst(4, 0.4, 1.0, Biquad(Biquad::BandPass, 2200, 0.7), 0.25, true);
    fade(rustle, 0.0, 0.1);
    mix_into(out, rustle, 0, 0.5);
    mix_into(out, thump(95, 42, 0.35, 0.6), at(0.35), 1.0);
    mix_into(out, burst(5, 0.4, 0.15, Biquad(Biquad::LowPass, 350, 0.7)), at(0.35), 1.6);
    mix_into(out, burst(6, 0.08, 0.04, Biquad(Biquad::BandPass, 900, 1.0)), at(0.35), 0.5);
    mix_into(out, thump(130, 70, 0.15, 0.3), at(0.56), 0.45);
    mix_into(out, burst(7, 0.1, 0.05, Biquad(Biquad::BandPass, 600, 1.0)), at(0.56), 0.4);
    Mono settle = burst(8, 0.4, 0.3, Biquad(Biquad::BandPass, 1800, 0.7), 0.05, true);
    mix_into(out, settle, at(0.62), 0.2);
    room(out, 0.35, 0.6, 0.1, 0.95);
    return out;
}

// The cell door: an iron slam that rings, the bars rattling in their frame.
Mono celda_puerta() {
    Mono out(frames_of(3.0));
    const std::vector<Mode> iron = {{221, 0.5, 2.2},  {347, 0.45, 1.9}, {512, 0.35, 1.5}, {736, 0.3, 1.2},
                                    {1021, 0.25, 0.9}, {1398, 0.18, 0.7}, {1873, 0.12, 0.5}, {2455, 0.08, 0.35},
                                    {3120, 0.05, 0.25}};
    mix_into(out, modes(iron, 2.6), 0, 1.0);
    mix_into(out, burst(9, 0.2, 0.08, Biquad(Biquad::HighPass, 800, 0.7)), 0, 0.8);
    mix_into(out, thump(90, 50, 0.3, 0.5), 0, 0.9);
    Rng rng(10);
    for (int k = 0; k < 5; ++k) {
        double t = 0.12 + k * 0.07 + rng.range(0.0, 0.03);
        std::vector<Mode> small;
        for (const Mode& m : iron) small.push_back({m.hz * 1.9 * rng.range(0.97, 1.03), m.amp, m.t60 * 0.15});
        mix_into(out, modes(small, 0.4), at(t), 0.35 * std::pow(0.7, k));
    }
    room(out, 0.75, 0.3, 0.25, 0.8);
    return out;
}

// A key in a lock: it slides in over the pins, turns, and the bolt goes home.
Mono llave() {
    Mono out(frames_of(1.2));
    Mono scrape = burst(11, 0.32, 0.5, Biquad(Biquad::BandPass, 4200, 1.5), 0.02);
    fade(scrape, 0.0, 0.05);
    mix_into(out, scrape, 0, 0.8);
    Rng rng(12);
    for (int k = 0; k < 5; ++k) {
        double f = rng.range(3800, 5200);
        mix_into(out, modes({{f, 0.3, 0.02}, {f * 1.6, 0.15, 0.015}}, 0.05), at(0.03 + k * 0.06 + rng.range(0, 0.015)), 0.7);
    }
    Mono grind = burst(13, 0.25, 0.6, Biquad(Biquad::BandPass, 2500, 2.0), 0.05);
    fade(grind, 0.0, 0.06);
    mix_into(out, grind, at(0.48), 0.8);
    // The bolt.
    mix_into(out, modes({{1500, 0.5, 0.08}, {2830, 0.35, 0.06}, {4400, 0.2, 0.04}}, 0.2), at(0.78), 0.7);
    mix_into(out, burst(14, 0.06, 0.025, Biquad(Biquad::BandPass, 2000, 1.0)), at(0.78), 0.6);
    mix_into(out, thump(220, 160, 0.08, 0.15), at(0.78), 0.5);
    room(out, 0.3, 0.5, 0.08, 0.95);
    return out;
}

// The surgical drill: the motor spins up to a steady high whine, bites and labours, spins down.
// The whine is the gears' near-pure tone far above the motor's own softer buzz.
Mono taladro() {
    const double length = 4.2;
    const double whine_ratio = 2.7;  // whine over motor speed
    Mono out(frames_of(length));
    Osc motor(Wave::Saw, 200.0), whine(Wave::Sine, 3000.0), whine2(Wave::Sine, 6000.0);
    Biquad motor_lp(Biquad::LowPass, 2600, 0.7), body(Biquad::Peak, 1100, 1.5, 6.0);
    White grit(15);
    Biquad grit_f(Biquad::BandPass, 3200, 1.2);
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = sec(i);
        double speed = 1100.0 * smooth(t / 0.35);
        bool biting = t > 1.1 && t < 2.6;
        if (biting) speed -= 220.0 * smooth((t - 1.1) / 0.15) * (1.0 - smooth((t - 2.45) / 0.15)) + 25.0 * std::sin(t * 31.0);
        if (t > 3.0) speed *= 1.0 - smooth((t - 3.0) / 0.6);
        speed = std::max(speed, 20.0);
        motor.set_hz(speed);
        whine.set_hz(speed * whine_ratio);
        whine2.set_hz(speed * whine_ratio * 2.0);
        double amp = smooth(t / 0.05) * (t > 3.0 ? 1.0 - smooth((t - 3.0) / 0.6) : 1.0);
        double g = biting ? (0.6 + 0.4 * std::sin(t * 53.0)) * smooth((t - 1.1) / 0.1) * (1.0 - smooth((t - 2.5) / 0.1)) : 0.0;
        double buzz = body.process(motor_lp.process(motor.next())) * 0.18;
        double tone = whine.next() * 0.55 + whine2.next() * 0.1;
        out[i] = static_cast<float>((tone + buzz + grit_f.process(grit.next()) * 0.4 * g) * amp);
    }
    room(out, 0.45, 0.3, 0.1, 0.95);
    return out;
}

// The telephone: an old bell, struck fast by its clapper, ring-ring and a pause. Loops whole.
Mono telefono() {
    const double length = 4.0;
    Mono out(frames_of(length));
    const std::vector<Mode> bell = {{1180, 0.5, 0.35}, {1510, 0.35, 0.3}, {2970, 0.15, 0.15}, {4230, 0.08, 0.08}};
    const Mono strike = modes(bell, 0.5);
    for (double start : {0.0, 0.6})
        for (double t = start + 0.002; t < start + 0.4; t += 1.0 / 25.0) mix_into(out, strike, at(t), 0.5);
    // The pause lets the bell die away completely, so the end joins the start in silence.
    fade(out, 0.0, 0.5);
    return out;
}

// The bus arriving: engine dropping, the brakes squealing, the air brakes hissing at the stop.
Mono bus_parada() {
    const double length = 3.9;
    Mono out(frames_of(length));
    Osc eng(Wave::Pulse, 60, 0, 0.3);
    Biquad elp(Biquad::LowPass, 300, 0.8);
    Pink rumble(16);
    Biquad rlp(Biquad::LowPass, 200, 0.7);
    Osc squeal(Wave::Sine, 2400), squeal2(Wave::Sine, 4800);
    Rng rng(17);
    double flutter = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = sec(i);
        double moving = 1.0 - smooth(t / 1.9);
        eng.set_hz(34 + 30 * moving);
        double e = elp.process(eng.next()) * (0.35 + 0.3 * moving) + rlp.process(rumble.next()) * 1.2 * moving;
        if (i % 64 == 0) flutter = 0.8 * flutter + 0.2 * rng.bipolar();
        double sq_env = smooth((t - 0.35) / 0.25) * (1.0 - smooth((t - 1.65) / 0.25));
        double pitch = 2400.0 - 300.0 * smooth((t - 0.4) / 1.4) + 30.0 * std::sin(t * 37.0);
        squeal.set_hz(pitch);
        squeal2.set_hz(pitch * 2.01);
        double sq = (squeal.next() + 0.3 * squeal2.next()) * sq_env * (0.6 + 0.4 * flutter) * 0.5;
        out[i] = static_cast<float>((e + sq) * std::min(1.0, t / 0.1) * (t > 3.0 ? 1.0 - smooth((t - 3.0) / 0.4) : 1.0));
    }
    mix_into(out, thump(80, 50, 0.2, 0.3), at(1.85), 0.5);
    Mono air = burst(18, 1.2, 1.0, Biquad(Biquad::HighPass, 2500, 0.7), 0.01);
    fade(air, 0.0, 0.3);
    mix_into(out, air, at(2.05), 1.4);  // the air brakes: a loud hiss, well over the idling engine
    room(out, 0.5, 0.5, 0.1, 0.95);
    return out;
}

// The bus leaving: the doors' air, then the engine pulling away and fading down the street.
Mono bus_salida() {
    const double length = 4.8;
    Mono out(frames_of(length));
    Mono air = burst(19, 0.6, 0.5, Biquad(Biquad::HighPass, 2200, 0.7), 0.01);
    fade(air, 0.0, 0.15);
    mix_into(out, air, 0, 0.4);
    Osc eng(Wave::Pulse, 30, 0, 0.3), eng2(Wave::Saw, 60);
    Biquad lp(Biquad::LowPass, 500, 0.9);
    Pink rumble(20);
    Biquad rlp(Biquad::LowPass, 250, 0.7);
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = sec(i);
        double rev = smooth((t - 0.5) / 1.5);
        double gear = t > 2.4 ? smooth((t - 2.4) / 1.2) : 0.0;
        double f = 32 + 40 * rev - 15 * gear * (t < 2.7 ? 1.0 : 0.0) + 20 * gear;
        eng.set_hz(f);
        eng2.set_hz(f * 2);
        double away = 1.0 - smooth((t - 2.2) / 2.6);
        if (i % 64 == 0) lp.set(250 + 550 * away * rev + 150, 0.9);
        double e = lp.process(0.6f * eng.next() + 0.3f * eng2.next()) + rlp.process(rumble.next()) * rev;
        out[i] += static_cast<float>(e * (0.3 + 0.7 * rev) * away * smooth(t / 0.4));
    }
    room(out, 0.6, 0.5, 0.12, 0.95);
    fade(out, 0.0, 0.2);
    return out;
}

// The baby: two soft coos, a little babble, then a short cry.
Mono bebe() {
    const double length = 2.9;
    const Formants oo{650, 1500, 3900}, ah{1100, 2400, 4300}, eh{900, 2900, 4600}, wa{500, 1200, 3700};
    struct Syl { double start, end, f0a, f0b, f0c; Formants fa, fb; double loud; };
    const std::vector<Syl> syl = {
        {0.05, 0.45, 380, 470, 410, oo, ah, 0.6},  {0.6, 0.85, 430, 480, 440, ah, eh, 0.5},
        {0.92, 1.1, 450, 430, 400, eh, ah, 0.45}, {1.35, 2.55, 480, 580, 450, wa, ah, 1.0}};
    auto find = [&](double t) -> const Syl* {
        for (const Syl& s : syl)
            if (t >= s.start && t < s.end) return &s;
        return nullptr;
    };
    auto f0 = [&](double t) {
        const Syl* s = find(t);
        if (!s) return 420.0;
        double x = (t - s->start) / (s->end - s->start);
        double base = x < 0.4 ? s->f0a + (s->f0b - s->f0a) * smooth(x / 0.4) : s->f0b + (s->f0c - s->f0b) * smooth((x - 0.4) / 0.6);
        double vib = s->loud > 0.9 ? 18.0 * std::sin(2 * kPi * 7.0 * t) : 4.0 * std::sin(2 * kPi * 5.0 * t);
        return base + vib;
    };
    auto formants = [&](double t) {
        const Syl* s = find(t);
        if (!s) return ah;
        return lerp(s->fa, s->fb, (t - s->start) / std::min(0.25, s->end - s->start));
    };
    auto amp = [&](double t) {
        const Syl* s = find(t);
        if (!s) return 0.0;
        double x = (t - s->start) / (s->end - s->start);
        return s->loud * smooth(x / 0.15) * (1.0 - smooth((x - 0.75) / 0.25));
    };
    // A baby's voice is high, so its harmonics lie far apart: the resonances have to be wide to
    // catch them, or the vowels vanish and only a hum is left.
    Mono out = voice(length, 21, f0, formants, amp, 0.25, 3.0, 5000.0);
    room(out, 0.35, 0.5, 0.1, 0.95);
    return out;
}

// The end of the fridge talk: a short falling phrase and a hollow minor chord.
Mono nevera_fin() {
    Mono out(frames_of(3.4));
    Rng rng(22);
    auto put = [&](const Mono& m, double t, double g) { mix_into(out, m, at(t), g); };
    put(piano(midi_hz(note_number("E5")), 0.3, 0.7, rng), 0.0, 1.0);
    put(piano(midi_hz(note_number("C5")), 0.3, 0.65, rng), 0.28, 1.0);
    put(piano(midi_hz(note_number("A4")), 2.0, 0.7, rng), 0.56, 1.0);
    for (const char* v : {"F2", "C3", "A3", "D4"}) put(piano(midi_hz(note_number(v)), 2.2, 0.55, rng), 0.56, 1.0);
    for (const char* v : {"A3", "C4", "E4"}) put(string_pad(midi_hz(note_number(v)), 1.8, 0.6, rng), 0.0, 1.0);
    put(string_pad(midi_hz(note_number("F3")), 1.6, 0.6, rng), 0.56, 1.0);
    room(out, 0.8, 0.4, 0.25, 0.85);
    fade(out, 0.0, 0.4);
    return out;
}

// The beggar muttering to himself: a low voice running through half-words. Starts and ends
// in silence, so it can be looped.
Mono mendigo() {
    const double length = 4.2;
    const std::array<Formants, 5> vowels = {{{730, 1090, 2440}, {530, 1840, 2480}, {300, 2200, 3000},
                                             {570, 840, 2410}, {320, 870, 2240}}};
    struct Syl { double start, len; int v0, v1; double pitch; bool fric; };
    std::vector<Syl> syl;
    Rng rng(23);
    double t = 0.15;
    while (t < length - 0.45) {
        double len = rng.range(0.12, 0.28);
        syl.push_back({t, len, static_cast<int>(rng.uniform() * 5), static_cast<int>(rng.uniform() * 5),
                       rng.range(92, 128), rng.uniform() < 0.3});
        t += len + (rng.uniform() < 0.2 ? rng.range(0.25, 0.5) : rng.range(0.02, 0.08));
    }
    auto find = [&](double u) -> const Syl* {
        for (const Syl& s : syl)
            if (u >= s.start && u < s.start + s.len) return &s;
        return nullptr;
    };
    auto f0 = [&](double u) {
        const Syl* s = find(u);
        return s ? s->pitch * (1.0 - 0.12 * (u - s->start) / s->len) : 100.0;
    };
    auto formants = [&](double u) {
        const Syl* s = find(u);
        if (!s) return vowels[0];
        return lerp(vowels[s->v0], vowels[s->v1], (u - s->start) / s->len);
    };
    auto amp = [&](double u) {
        const Syl* s = find(u);
        if (!s) return 0.0;
        double x = (u - s->start) / s->len;
        return smooth(x / 0.25) * (1.0 - smooth((x - 0.6) / 0.4));
    };
    Mono out = voice(length, 24, f0, formants, amp, 0.12, 1.3, 1500.0);
    // Consonants: short hisses at some syllable starts.
    for (const Syl& s : syl)
        if (s.fric) mix_into(out, burst(rng.next(), 0.07, 0.05, Biquad(Biquad::BandPass, 4500, 1.5), 0.01), at(s.start - 0.05), 0.25);
    filter(out, Biquad(Biquad::LowPass, 2800, 0.7));  // mumbled into his collar
    fade(out, 0.1, 0.15);
    return out;
}

// A siren far off across the city: two tones, dulled by distance, swelling and fading.
Mono sirena() {
    const double length = 6.0;
    Mono out(frames_of(length));
    Osc o(Wave::Triangle, 600), h(Wave::Sine, 1200);
    Biquad lp(Biquad::LowPass, 1400, 0.7);
    double glide = 600;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = sec(i);
        double target = std::fmod(t, 1.2) < 0.6 ? 720.0 : 540.0;
        glide += (target - glide) * 0.002;
        double doppler = 1.0 + 0.012 * std::sin(kPi * t / length - kPi / 2);
        o.set_hz(glide * doppler);
        h.set_hz(glide * doppler * 2.0);
        double env = std::sin(kPi * t / length);
        out[i] = static_cast<float>(lp.process(o.next() + 0.25f * h.next()) * env * env * 0.4);
    }
    room(out, 0.9, 0.6, 0.35, 0.6);
    fade(out, 0.05, 0.6);
    return out;
}

// A coin: a bright ting as it hits the slot, then small clinks as it falls inside.
Mono moneda() {
    Mono out(frames_of(1.0));
    mix_into(out, modes({{2830, 0.5, 0.35}, {4410, 0.35, 0.25}, {6920, 0.2, 0.18}, {9120, 0.1, 0.1}}, 0.5), 0, 1.0);
    mix_into(out, burst(25, 0.02, 0.008, Biquad(Biquad::HighPass, 3000, 0.7)), 0, 0.5);
    double t = 0.22, g = 0.45;
    for (int k = 0; k < 5; ++k) {
        mix_into(out, modes({{1900.0 + k * 90, 0.5, 0.07}, {3300.0 + k * 130, 0.3, 0.05}}, 0.15), at(t), g);
        t += 0.13 * std::pow(0.7, k);
        g *= 0.72;
    }
    room(out, 0.3, 0.4, 0.08, 0.95);
    return out;
}

// The winning jingle: a bright rising arpeggio and a sparkling major chord.
Mono premio() {
    Mono out(frames_of(2.0));
    Rng rng(26);
    const char* up[] = {"C5", "E5", "G5", "C6", "E6", "G6"};
    for (int k = 0; k < 6; ++k) {
        mix_into(out, square_lead(midi_hz(note_number(up[k])), 0.08, 0.8, rng), at(k * 0.075), 0.8);
        mix_into(out, vibes(midi_hz(note_number(up[k])), 0.1, 0.7, rng), at(k * 0.075), 0.8);
    }
    for (int k = 0; k < 6; ++k)
        mix_into(out, square_lead(midi_hz(note_number(k % 2 ? "E6" : "G6")), 0.05, 0.6, rng), at(0.5 + k * 0.06), 0.6);
    for (const char* v : {"C5", "E5", "G5", "C6"}) {
        mix_into(out, square_lead(midi_hz(note_number(v)), 0.6, 0.6, rng), at(0.9), 0.6);
        mix_into(out, vibes(midi_hz(note_number(v)), 0.6, 0.8, rng), at(0.9), 0.9);
    }
    room(out, 0.4, 0.4, 0.12, 0.95);
    fade(out, 0.0, 0.3);
    return out;
}

// A revolver shot indoors: the crack, the boom, the room answering.
Mono disparo() {
    Mono out(frames_of(1.8));
    mix_into(out, burst(27, 0.12, 0.05, Biquad(Biquad::HighPass, 900, 0.7), 0.0003), 0, 1.6);
    mix_into(out, burst(28, 0.6, 0.25, Biquad(Biquad::LowPass, 900, 0.7), 0.0005), 0, 1.6);
    mix_into(out, thump(160, 55, 0.3, 0.5), 0, 1.0);
    for (auto& x : out) x = std::tanh(x * 1.5f);  // the crack overdrives a little
    room(out, 0.6, 0.5, 0.22, 0.9);
    return out;
}

}  // namespace lira::assets::tracks
