#pragma once
// A small synthesizer: oscillators, noise, envelopes, filters, echo, reverb, a note sequencer
// and drums. Everything is plain deterministic arithmetic on float buffers at 44100 Hz; the
// same inputs give the same samples on every build.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lira::assets::synth {

inline constexpr int kRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;

using Mono = std::vector<float>;

struct Stereo {
    Mono l, r;
    explicit Stereo(std::size_t frames = 0) : l(frames, 0.f), r(frames, 0.f) {}
    std::size_t frames() const { return l.size(); }
};

inline std::size_t frames_of(double seconds) { return static_cast<std::size_t>(seconds * kRate + 0.5); }

// --- randomness: our own generator so the bytes never depend on the standard library ---
class Rng {
public:
    explicit Rng(std::uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) { next(); }
    std::uint64_t next();
    double uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }  // [0,1)
    double bipolar() { return uniform() * 2.0 - 1.0; }                                             // [-1,1)
    double range(double a, double b) { return a + (b - a) * uniform(); }

private:
    std::uint64_t s_;
};

// --- pitch ---
double midi_hz(double midi);
// "C4" = 60, "F#3", "Bb2"; throws on anything else.
int note_number(std::string_view name);
// The nearest frequency that fits a whole number of cycles into `seconds`, so a sustained
// tone or a slow wobble joins itself at the loop point.
double loop_hz(double hz, double seconds);

// --- oscillators ---
enum class Wave { Sine, Triangle, Saw, Square, Pulse };

// Phase-accumulating oscillator; saw and pulse are band-limited (polyBLEP).
class Osc {
public:
    explicit Osc(Wave w = Wave::Sine, double hz = 440.0, double phase = 0.0, double width = 0.5)
        : wave_(w), phase_(phase), width_(width) { set_hz(hz); }
    void set_hz(double hz) { inc_ = hz / kRate; }
    void set_width(double w) { width_ = w; }
    float next();

private:
    Wave wave_;
    double phase_, inc_ = 0, width_;
};

// --- noise ---
class White {
public:
    explicit White(std::uint64_t seed) : rng_(seed) {}
    float next() { return static_cast<float>(rng_.bipolar()); }

private:
    Rng rng_;
};

// Pink (-3 dB/octave) noise by a set of leaky integrators.
class Pink {
public:
    explicit Pink(std::uint64_t seed) : white_(seed) {}
    float next();

private:
    White white_;
    float b0_ = 0, b1_ = 0, b2_ = 0, b3_ = 0, b4_ = 0, b5_ = 0, b6_ = 0;
};

// --- envelopes ---
struct Adsr {
    double attack = 0.01, decay = 0.1, sustain = 0.7, release = 0.2;
    // Level at time t for a note held `held` seconds (release starts there).
    double at(double t, double held) const;
    double length(double held) const { return held + release; }
};

// Exponential fall from 1 with the given time to fall by 60 dB.
inline double decay60(double t, double t60) { return std::exp(-6.907755278982137 * t / t60); }

// --- filters ---
class OnePole {
public:
    enum Mode { LowPass, HighPass };
    OnePole(Mode m, double hz) : mode_(m) { set_hz(hz); }
    void set_hz(double hz);
    float process(float x);

private:
    Mode mode_;
    double a_ = 0, z_ = 0;
};

class Biquad {
public:
    enum Mode { LowPass, HighPass, BandPass, Peak };
    Biquad(Mode m, double hz, double q, double gain_db = 0.0) : mode_(m), gain_db_(gain_db) { set(hz, q); }
    void set(double hz, double q);
    float process(float x);

private:
    Mode mode_;
    double gain_db_;
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// --- time effects ---
class Delay {
public:
    Delay(double seconds, double feedback, double mix, double damp_hz = 4000.0);
    float process(float x);

private:
    std::vector<float> line_;
    std::size_t pos_ = 0;
    double feedback_, mix_;
    OnePole damp_;
};

// A Schroeder/Freeverb-style room: parallel damped combs into series all-passes, with the
// right channel's delays spread a little for width.
class Reverb {
public:
    Reverb(double room, double damp, double wet, double dry);
    void process(float in_l, float in_r, float& out_l, float& out_r);

private:
    struct Comb {
        std::vector<float> buf;
        std::size_t pos = 0;
        float store = 0;
        float process(float x, float feedback, float damp);
    };
    struct AllPass {
        std::vector<float> buf;
        std::size_t pos = 0;
        float process(float x);
    };
    std::vector<Comb> comb_l_, comb_r_;
    std::vector<AllPass> ap_l_, ap_r_;
    float feedback_, damp_, wet_, dry_;
};

// Runs a stateful stereo effect over a loop twice (or `passes` times) and keeps the last pass,
// so its echoes from the end of the loop ring on into its start.
void apply_looped(Stereo& s, int passes, const std::function<void(float, float, float&, float&)>& fx);
void apply_looped_mono(Mono& m, int passes, const std::function<float(float)>& fx);

// --- mixing ---
// Equal-power pan, -1 left .. +1 right. Indices wrap when `wrap` is set (loops).
void mix_into(Stereo& dst, const Mono& src, std::ptrdiff_t at, double gain, double pan, bool wrap);
void mix_into(Mono& dst, const Mono& src, std::ptrdiff_t at, double gain);
// Smooth saturation above `knee` (0..1); below it the signal passes unchanged.
float soft_limit(float x, float knee = 0.7f);
void limit(Mono& m, float knee = 0.7f);
void limit(Stereo& s, float knee = 0.7f);
float peak(const Mono& m);
float peak(const Stereo& s);
void scale_to_peak(Mono& m, double dbfs);
void scale_to_peak(Stereo& s, double dbfs);
void scale(Mono& m, double gain);
void scale(Stereo& s, double gain);
// Root mean square of every sample (both channels pooled).
double rms(const Mono& m);
double rms(const Stereo& s);
// The RMS of the loudest stretch of `seconds` (of the whole sound when it is shorter): how loud a
// short sound is while it sounds, whatever silence or tail it has around it.
double loudest_rms(const Mono& m, double seconds);
inline double db_gain(double db) { return std::pow(10.0, db / 20.0); }
void fade(Mono& m, double in_s, double out_s);

// --- instruments: each renders one note (with its own release tail) into a fresh buffer ---
using Instrument = std::function<Mono(double hz, double held_s, double velocity, Rng& rng)>;

Mono piano(double hz, double held, double vel, Rng& rng);      // struck, slightly inharmonic
Mono epiano(double hz, double held, double vel, Rng& rng);     // soft electric piano (FM tine)
Mono music_box(double hz, double held, double vel, Rng& rng);  // small metal comb
Mono pad(double hz, double held, double vel, Rng& rng);        // detuned saws, low-passed
Mono string_pad(double hz, double held, double vel, Rng& rng); // bowed, slow vibrato
Mono organ(double hz, double held, double vel, Rng& rng);      // drawbar pipes
Mono upright_bass(double hz, double held, double vel, Rng& rng);
Mono synth_bass(double hz, double held, double vel, Rng& rng);
Mono vibes(double hz, double held, double vel, Rng& rng);
Mono muted_horn(double hz, double held, double vel, Rng& rng);
Mono glass(double hz, double held, double vel, Rng& rng);      // pure cold sine bell
Mono square_lead(double hz, double held, double vel, Rng& rng);

// --- drums (one hit each) ---
Mono kick(double vel, Rng& rng);
Mono snare(double vel, Rng& rng);
Mono hihat(double vel, bool open, Rng& rng);
Mono brush(double vel, double length_s, Rng& rng);
Mono rim(double vel, Rng& rng);

// --- the sequencer: notes and hits placed on a beat grid over a looping stereo buffer ---
class Song {
public:
    // `beats` is the loop length; everything placed past it wraps to the start.
    Song(double bpm, double beats, std::uint64_t seed);

    double seconds_per_beat() const { return 60.0 / bpm_; }
    double loop_seconds() const { return beats_ * seconds_per_beat(); }
    std::size_t beat_frame(double beat) const;
    // Swing: off-beat eighths are pushed late by this fraction of an eighth (0 = straight).
    void set_swing(double amount) { swing_ = amount; }

    void note(const Instrument& inst, double beat, double beats, double midi, double vel, double pan);
    void chord(const Instrument& inst, double beat, double beats, std::initializer_list<double> midis,
               double vel, double pan, double spread = 0.0);
    // A line of notes: "E4/1 G4/0.5 R/0.5 C4+E4+G4/2" (pitch or R for rest, '/' beats,
    // '+' for a chord). Returns the beat after the last note.
    double line(const Instrument& inst, double beat, std::string_view text, double vel, double pan);
    void hit(const Mono& sound, double beat, double gain, double pan);

    Stereo& mix() { return mix_; }
    Rng& rng() { return rng_; }

private:
    double swung(double beat) const;
    double bpm_, beats_, swing_ = 0;
    Stereo mix_;
    Rng rng_;
};

}  // namespace lira::assets::synth
