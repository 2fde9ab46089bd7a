/*
 * Renders notes and drum hits into float buffers and sums them on a stereo loop. Song turns beats
 * into frames, has an instrument render each note into its own Mono buffer, and mixes that in so a
 * tail running past the loop's end lands on its start. Instruments shape oscillators, noise or
 * summed sine partials with filters and envelopes. Oscillators, filters, noise sources and delay
 * lines carry state between samples, so feed samples in order and give each signal its own object.
 * Notes in a Song share one Rng, so adding or reordering them can change how later ones sound.
 */
#include "assets/sound/synth.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace lira::assets::synth {

// The multiplication scrambles only the returned value; the stored state is the plain shifted
// word. The three shifts depend on their order, and changing any of them changes every random
// detune, phase and noise burst that follows.
std::uint64_t Rng::next() {
    // xorshift64*
    s_ ^= s_ >> 12;
    s_ ^= s_ << 25;
    s_ ^= s_ >> 27;
    return s_ * 0x2545F4914F6CDD1Dull;
}

// Equal temperament around A4: 69 gives 440 Hz, 81 gives 880 and 60 about 261.63. Fractions are
// allowed, so 69.5 is a quarter tone above A4.
double midi_hz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

int note_number(std::string_view name) {
    // Semitones above C, indexed by letter from A. Octave numbers change at C, which is why A and
    // B hold the highest values.
    static constexpr int kClass[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.empty()) throw std::invalid_argument("empty note name");
    char letter = name[0];
    // Only the first character is folded to upper case. A later 'b' is a flat, so "bb3" reads as B
    // flat 3.
    if (letter >= 'a' && letter <= 'g') letter = static_cast<char>(letter - 'a' + 'A');
    if (letter < 'A' || letter > 'G') throw std::invalid_argument("bad note name: " + std::string(name));
    int pc = kClass[letter - 'A'];
    // Accidentals add up and may leave the 0..11 range, which carries the note across the octave:
    // "Cb4" gives -1 + 60 = 59, the same as "B3".
    std::size_t i = 1;
    while (i < name.size() && (name[i] == '#' || name[i] == 'b')) pc += name[i++] == '#' ? 1 : -1;
    if (i >= name.size()) throw std::invalid_argument("note without octave: " + std::string(name));
    int octave = 0;
    try {
        std::size_t used = 0;
        octave = std::stoi(std::string(name.substr(i)), &used);
        // stoi stops at the first character that is not a digit, so the count of used characters
        // must cover the rest of the name; otherwise "C4x" would pass as C4. The throw lands in
        // the catch below, which gives all octave failures one message carrying the full name.
        if (used != name.size() - i) throw std::invalid_argument("");
    } catch (const std::exception&) {
        throw std::invalid_argument("bad octave in note: " + std::string(name));
    }
    // Octave -1 starts at 0, hence the + 1: "F#3" is 4 * 12 + 6 = 54.
    return (octave + 1) * 12 + pc;
}

double loop_hz(double hz, double seconds) {
    // At least one cycle is kept, so a very slow wobble does not round to 0 Hz. For 440.3 Hz over
    // 2 s, 880.6 cycles round to 881 and the result is 440.5 Hz.
    double cycles = std::max(1.0, std::round(hz * seconds));
    return cycles / seconds;
}

// --- oscillators ---
namespace {
// Correction that rounds off a jump in a waveform, to reduce aliasing. `t` is the phase since the
// jump and `dt` the phase step per sample. It is nonzero only within one step either side: it
// climbs from 0 to 1 just before the jump, restarts at -1 just after it and returns to 0.
double blep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}
}  // namespace

// Computes the sample from the current phase and only then advances, so the first sample sits at
// the starting phase. Changing the frequency alters only the step, so the wave bends without a
// break.
float Osc::next() {
    double p = phase_, v = 0;
    switch (wave_) {
    case Wave::Sine: v = std::sin(2.0 * kPi * p); break;
    case Wave::Triangle: v = p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p; break;
    // The raw saw drops from 1 to -1 at the wrap; subtracting the correction brings both sides to
    // 0 there.
    case Wave::Saw: v = 2.0 * p - 1.0 - blep(p, inc_); break;
    case Wave::Square:
    case Wave::Pulse: {
        double w = wave_ == Wave::Square ? 0.5 : width_;
        // A pulse has two jumps: up at phase 0 and down at phase w. The second correction shifts
        // the phase so that the falling edge sits at 0: with w = 0.3 and p = 0.3, fmod(1.0, 1.0)
        // is 0.
        v = (p < w ? 1.0 : -1.0) + blep(p, inc_) - blep(std::fmod(p + 1.0 - w, 1.0), inc_);
        break;
    }
    }
    phase_ += inc_;
    // Taking off the floor keeps the phase in [0,1) even when the step exceeds a whole cycle or is
    // negative.
    phase_ -= std::floor(phase_);
    return static_cast<float>(v);
}

// Each integrator smooths the same white sample with a different memory, and their sum tilts the
// spectrum downwards. b6_ is stored after the sum, so it contributes the previous sample's noise;
// the last factor brings the sum back to a moderate level.
float Pink::next() {
    float w = white_.next();
    b0_ = 0.99886f * b0_ + w * 0.0555179f;
    b1_ = 0.99332f * b1_ + w * 0.0750759f;
    b2_ = 0.96900f * b2_ + w * 0.1538520f;
    b3_ = 0.86650f * b3_ + w * 0.3104856f;
    b4_ = 0.55000f * b4_ + w * 0.5329522f;
    b5_ = -0.7616f * b5_ - w * 0.0168980f;
    float out = b0_ + b1_ + b2_ + b3_ + b4_ + b5_ + b6_ + w * 0.5362f;
    b6_ = w * 0.115926f;
    return out * 0.11f;
}

// The level is 0 before the note and again once the release has run out. The release falls along a
// squared curve from whatever level was reached at `held`, so a note let go early does not jump:
// with attack 1.2 and held 0.6 it starts falling from 0.5, not from the sustain level.
double Adsr::at(double t, double held) const {
    auto before_release = [&](double u) {
        if (u < attack) return u / attack;
        if (u < attack + decay) return 1.0 - (1.0 - sustain) * (u - attack) / decay;
        return sustain;
    };
    if (t < 0) return 0;
    if (t < held) return before_release(t);
    double x = (t - held) / release;
    if (x >= 1.0) return 0;
    return before_release(held) * (1.0 - x) * (1.0 - x);
}

// --- filters ---
void OnePole::set_hz(double hz) { a_ = std::exp(-2.0 * kPi * std::clamp(hz, 1.0, kRate * 0.49) / kRate); }

// z_ is a running average that settles on a constant input, so low-pass has unity gain at DC.
// High-pass is the input minus that average, which makes the two modes add up to the input.
float OnePole::process(float x) {
    z_ = x * (1.0 - a_) + z_ * a_;
    return static_cast<float>(mode_ == LowPass ? z_ : x - z_);
}

// Recomputes the coefficients but leaves the past samples alone, so a filter can be retuned in the
// middle of a note, as synth_bass does. The frequency is clamped to stay clear of 0 and of half
// the sample rate; `q` must be above 0 because it divides.
void Biquad::set(double hz, double q) {
    double w = 2.0 * kPi * std::clamp(hz, 5.0, kRate * 0.45) / kRate;
    double cw = std::cos(w), sw = std::sin(w), alpha = sw / (2.0 * q);
    double b0, b1, b2, a0, a1, a2;
    switch (mode_) {
    case LowPass: b0 = (1 - cw) / 2; b1 = 1 - cw; b2 = (1 - cw) / 2; a0 = 1 + alpha; a1 = -2 * cw; a2 = 1 - alpha; break;
    case HighPass: b0 = (1 + cw) / 2; b1 = -(1 + cw); b2 = (1 + cw) / 2; a0 = 1 + alpha; a1 = -2 * cw; a2 = 1 - alpha; break;
    // With alpha as the outer coefficients the gain at the centre is 1 whatever `q` is, so a
    // narrower band passes less noise but does not boost its centre.
    case BandPass: b0 = alpha; b1 = 0; b2 = -alpha; a0 = 1 + alpha; a1 = -2 * cw; a2 = 1 - alpha; break;
    case Peak:
    default: {
        // Divided by 40 rather than 20 because A multiplies the numerator and divides the
        // denominator: the centre gain is A squared, so 6 dB gives A of about 1.41 and a gain of
        // about 2.
        double A = std::pow(10.0, gain_db_ / 40.0);
        b0 = 1 + alpha * A; b1 = -2 * cw; b2 = 1 - alpha * A; a0 = 1 + alpha / A; a1 = -2 * cw; a2 = 1 - alpha / A;
        break;
    }
    }
    // Dividing by a0 here spares process() a division on each sample.
    b0_ = b0 / a0; b1_ = b1 / a0; b2_ = b2 / a0; a1_ = a1 / a0; a2_ = a2 / a0;
}

float Biquad::process(float x) {
    double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_; x1_ = x; y2_ = y1_; y1_ = y;
    return static_cast<float>(y);
}

// --- time effects ---
Delay::Delay(double seconds, double feedback, double mix, double damp_hz)
    : line_(std::max<std::size_t>(1, frames_of(seconds)), 0.f), feedback_(feedback), mix_(mix),
      damp_(OnePole::LowPass, damp_hz) {}

// The slot is read before it is overwritten, so the delay is the full length of the line. The
// low-pass sits in the feedback path only: the first echo comes back undamped and each later one
// is duller. Feedback must stay below 1 in size for the echoes to die away.
float Delay::process(float x) {
    float out = line_[pos_];
    line_[pos_] = static_cast<float>(x + damp_.process(out) * feedback_);
    pos_ = (pos_ + 1) % line_.size();
    return static_cast<float>(x + out * mix_);
}

// The low-passed output `store` is what gets fed back, so high frequencies fade sooner than low
// ones. The returned value is the undamped sample read from the buffer.
float Reverb::Comb::process(float x, float feedback, float damp) {
    float out = buf[pos];
    store = out * (1.f - damp) + store * damp;
    buf[pos] = x + store * feedback;
    if (++pos == buf.size()) pos = 0;
    return out;
}

// Passes the buffered value minus the input while feeding half of the buffered value back. This
// thickens the comb echoes into a denser tail.
float Reverb::AllPass::process(float x) {
    float b = buf[pos];
    buf[pos] = x + b * 0.5f;
    if (++pos == buf.size()) pos = 0;
    return b - x;
}

// Maps the room and damping settings onto feedback values. A room of 0 gives 0.7 and 1 gives 0.98,
// so for settings in 0..1 the combs always decay.
Reverb::Reverb(double room, double damp, double wet, double dry)
    : feedback_(static_cast<float>(room * 0.28 + 0.7)), damp_(static_cast<float>(damp * 0.4)),
      wet_(static_cast<float>(wet * 3.0)), dry_(static_cast<float>(dry)) {
    // Delay lengths in samples, so they are tied to a rate of 44100. They are all different so
    // that the echoes of the parallel combs do not pile up at the same moments.
    static constexpr int kComb[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static constexpr int kAll[] = {556, 441, 341, 225};
    constexpr int kSpread = 23;
    for (int c : kComb) {
        comb_l_.push_back({std::vector<float>(c, 0.f)});
        comb_r_.push_back({std::vector<float>(c + kSpread, 0.f)});
    }
    for (int a : kAll) {
        ap_l_.push_back({std::vector<float>(a, 0.f)});
        ap_r_.push_back({std::vector<float>(a + kSpread, 0.f)});
    }
}

void Reverb::process(float in_l, float in_r, float& out_l, float& out_r) {
    // Both channels are summed before the combs, so the reverberation itself carries no panning;
    // its width comes only from the longer right-hand delays. The small factor offsets the gain of
    // eight combs that each ring on themselves.
    float input = (in_l + in_r) * 0.015f;
    float l = 0, r = 0;
    for (auto& c : comb_l_) l += c.process(input, feedback_, damp_);
    for (auto& c : comb_r_) r += c.process(input, feedback_, damp_);
    for (auto& a : ap_l_) l = a.process(l);
    for (auto& a : ap_r_) r = a.process(r);
    out_l = l * wet_ + in_l * dry_;
    out_r = r * wet_ + in_r * dry_;
}

// `fx` must keep its own state between calls, since nothing resets it between passes. With two
// passes the first only fills its delay lines, and the second starts with the loop's end still
// ringing. With zero passes the buffer stays as it was.
void apply_looped(Stereo& s, int passes, const std::function<void(float, float, float&, float&)>& fx) {
    const Stereo in = s;
    const std::size_t n = s.frames();
    for (int p = 0; p < passes; ++p) {
        for (std::size_t i = 0; i < n; ++i) {
            float l, r;
            fx(in.l[i], in.r[i], l, r);
            if (p == passes - 1) {
                s.l[i] = l;
                s.r[i] = r;
            }
        }
    }
}

void apply_looped_mono(Mono& m, int passes, const std::function<float(float)>& fx) {
    const Mono in = m;
    for (int p = 0; p < passes; ++p)
        for (std::size_t i = 0; i < in.size(); ++i) {
            float y = fx(in[i]);
            if (p == passes - 1) m[i] = y;
        }
}

// --- mixing ---
void mix_into(Stereo& dst, const Mono& src, std::ptrdiff_t at, double gain, double pan, bool wrap) {
    const auto n = static_cast<std::ptrdiff_t>(dst.frames());
    // Also guards the modulo below against a division by zero.
    if (n == 0) return;
    // Pan -1..1 becomes an angle of 0..90 degrees. The factor sqrt(2) makes the centre come out at
    // a gain of 1 on each side; hard left gives about 1.41 on the left and 0 on the right.
    double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * kPi / 4.0;
    float gl = static_cast<float>(gain * std::cos(angle) * std::sqrt(2.0));
    float gr = static_cast<float>(gain * std::sin(angle) * std::sqrt(2.0));
    for (std::size_t i = 0; i < src.size(); ++i) {
        std::ptrdiff_t k = at + static_cast<std::ptrdiff_t>(i);
        // The % operator keeps the sign of a negative index, hence the second step: with n = 10, k
        // = -3 becomes -3, then 7. A source longer than the loop goes round more than once and
        // adds to itself.
        if (wrap) k = ((k % n) + n) % n;
        else if (k < 0 || k >= n) continue;
        dst.l[k] += src[i] * gl;
        dst.r[k] += src[i] * gr;
    }
}

// Does not wrap: samples that fall before the start or past the end are dropped, so `at` may be
// negative.
void mix_into(Mono& dst, const Mono& src, std::ptrdiff_t at, double gain) {
    const auto n = static_cast<std::ptrdiff_t>(dst.size());
    for (std::size_t i = 0; i < src.size(); ++i) {
        std::ptrdiff_t k = at + static_cast<std::ptrdiff_t>(i);
        if (k >= 0 && k < n) dst[k] += static_cast<float>(src[i] * gain);
    }
}

// The tanh curve leaves the knee with slope 1, so there is no kink, and levels off towards 1. With
// a knee of 0.7 an input of 1.0 gives 0.7 + 0.3 * tanh(1), about 0.93.
float soft_limit(float x, float knee) {
    float a = std::fabs(x);
    if (a <= knee) return x;
    float y = knee + (1.f - knee) * std::tanh((a - knee) / (1.f - knee));
    return x < 0 ? -y : y;
}

void limit(Mono& m, float knee) {
    for (auto& x : m) x = soft_limit(x, knee);
}
void limit(Stereo& s, float knee) {
    limit(s.l, knee);
    limit(s.r, knee);
}

float peak(const Mono& m) {
    float p = 0;
    for (float x : m) p = std::max(p, std::fabs(x));
    return p;
}
float peak(const Stereo& s) { return std::max(peak(s.l), peak(s.r)); }

void scale_to_peak(Mono& m, double dbfs) {
    float p = peak(m);
    // Silence has no peak to scale and would divide by zero, so it is left as it is.
    if (p <= 0) return;
    auto g = static_cast<float>(std::pow(10.0, dbfs / 20.0) / p);
    for (auto& x : m) x *= g;
}
// One gain, taken from the louder channel, is applied to both, which keeps the balance between
// left and right.
void scale_to_peak(Stereo& s, double dbfs) {
    float p = peak(s);
    if (p <= 0) return;
    auto g = static_cast<float>(std::pow(10.0, dbfs / 20.0) / p);
    for (auto& x : s.l) x *= g;
    for (auto& x : s.r) x *= g;
}

void scale(Mono& m, double gain) {
    for (auto& x : m) x = static_cast<float>(x * gain);
}
void scale(Stereo& s, double gain) {
    scale(s.l, gain);
    scale(s.r, gain);
}

namespace {
double sum_of_squares(const Mono& m) {
    double sum = 0;
    for (float x : m) sum += static_cast<double>(x) * x;
    return sum;
}
}  // namespace

double rms(const Mono& m) { return m.empty() ? 0.0 : std::sqrt(sum_of_squares(m) / m.size()); }
double rms(const Stereo& s) {
    const std::size_t n = s.l.size() + s.r.size();
    return n ? std::sqrt((sum_of_squares(s.l) + sum_of_squares(s.r)) / n) : 0.0;
}

double loudest_rms(const Mono& m, double seconds) {
    // The window is at least one sample and at most the whole sound; it is 0 only for an empty
    // buffer.
    const std::size_t w = std::min(m.size(), std::max<std::size_t>(1, frames_of(seconds)));
    if (w == 0) return 0.0;
    // A running sum, started afresh every window so rounding never builds up.
    double best = 0;
    // Each round sums one window directly and then slides it on by up to w samples, so every
    // window position gets tested. With 10 samples and w = 4, the round at 0 covers starts 0 to 4
    // and the round at 4 covers 4 to 6.
    for (std::size_t start = 0; start + w <= m.size(); start += w) {
        double sum = 0;
        for (std::size_t i = start; i < start + w; ++i) sum += static_cast<double>(m[i]) * m[i];
        best = std::max(best, sum);
        const std::size_t end = std::min(m.size(), start + 2 * w);
        for (std::size_t i = start + w; i < end; ++i) {
            sum += static_cast<double>(m[i]) * m[i] - static_cast<double>(m[i - w]) * m[i - w];
            best = std::max(best, sum);
        }
    }
    // Subtracting samples that leave the window can round a sum to slightly below zero, so it is
    // held at 0 before the root.
    return std::sqrt(std::max(best, 0.0) / w);
}

// The very first and very last samples become 0 when the matching fade is on. A time of 0 skips
// its loop and with it the division. In a short sound the two fades may overlap, and then both
// apply.
void fade(Mono& m, double in_s, double out_s) {
    std::size_t fi = frames_of(in_s), fo = frames_of(out_s), n = m.size();
    for (std::size_t i = 0; i < fi && i < n; ++i) m[i] *= static_cast<float>(i) / fi;
    for (std::size_t i = 0; i < fo && i < n; ++i) m[n - 1 - i] *= static_cast<float>(i) / fo;
}

// --- instruments ---
namespace {
// Sums `count` sine partials; `amp(n, t, f)` gives partial n's level at time t and may change
// its frequency f. Levels are taken every 16 samples and joined by straight lines; each sine is
// a rotating phasor, which keeps long piano and organ notes cheap.
Mono partials(double hz, double length, const std::function<double(int n, double t, double& f)>& amp, int count) {
    constexpr std::size_t kBlock = 16;
    Mono out(frames_of(length), 0.f);
    for (int n = 1; n <= count; ++n) {
        double f = hz * n;
        // Probed at 0.05 s rather than 0 because some instruments swell from silence and would
        // look silent at the start. The call also fills in the partial's real frequency, which the
        // 16 kHz cutoff then tests. A partial whose level is 0 at that moment is left out
        // entirely.
        double probe = amp(n, 0.05, f);
        if (f > 16000.0 || probe == 0.0) continue;
        double re = 1.0, im = 0.0;  // phasor at phase 0
        double a0 = amp(n, 0.0, f);
        for (std::size_t i = 0; i < out.size(); i += kBlock) {
            // A fresh copy for each block, so whatever the callback does to the frequency never
            // accumulates.
            double ff = f;
            double a1 = amp(n, static_cast<double>(i + kBlock) / kRate, ff);
            double w = 2.0 * kPi * ff / kRate, cw = std::cos(w), sw = std::sin(w);
            std::size_t end = std::min(out.size(), i + kBlock);
            for (std::size_t k = i; k < end; ++k) {
                double a = a0 + (a1 - a0) * static_cast<double>(k - i) / kBlock;
                // The imaginary part is the sine, so each partial starts at 0 without a step.
                out[k] += static_cast<float>(a * im);
                double nr = re * cw - im * sw;
                im = re * sw + im * cw;
                re = nr;
            }
            // Rounding in the repeated rotations slowly changes the phasor's length; pulling it
            // back to 1 once per block keeps the level true over long notes.
            double norm = 1.0 / std::sqrt(re * re + im * im);
            re *= norm;
            im *= norm;
            a0 = a1;
        }
    }
    return out;
}

void attack_ramp(Mono& m, double seconds) {
    std::size_t n = std::min(m.size(), frames_of(seconds));
    for (std::size_t i = 0; i < n; ++i) m[i] *= static_cast<float>(i) / n;
}

// Applied to a finished buffer: samples before `held` stay untouched, then a squared curve runs to
// 0 over `release` seconds, and anything beyond is silenced. A release of 0 cuts at once.
void release_tail(Mono& m, double held, double release) {
    std::size_t start = frames_of(held), len = frames_of(release);
    for (std::size_t i = start; i < m.size(); ++i) {
        double x = len ? static_cast<double>(i - start) / len : 1.0;
        m[i] *= static_cast<float>(x >= 1.0 ? 0.0 : (1.0 - x) * (1.0 - x));
    }
}
}  // namespace

// Lower notes ring longer: 220 Hz gets 7 s and 880 Hz 3.5 s, within 1.2 to 12 s. The buffer ends
// soon after that time even if the key is held longer, so a very long note costs no extra samples.
Mono piano(double hz, double held, double vel, Rng& rng) {
    const double base_t60 = std::clamp(7.0 * std::sqrt(220.0 / hz), 1.2, 12.0);
    const double length = std::min(held, base_t60) + 0.45;
    const double detune = 1.0 + rng.range(-0.0008, 0.0008);
    const double bright = 0.5 + 0.5 * vel;
    Mono out = partials(hz * detune, length, [&](int n, double t, double& f) {
        // Upper partials run progressively sharp, as on a stiff string: the tenth is about 2%
        // above ten times the fundamental.
        f = hz * detune * n * std::sqrt(1.0 + 0.0004 * n * n);
        // Higher partials also die sooner, and each falls in two stages, a fast one at a quarter
        // of the time and a slower remainder. A softer strike weakens the upper partials: at
        // velocity 0.5 each step up loses a further quarter.
        double t60 = base_t60 / (1.0 + 0.6 * n);
        double a = std::pow(bright, n - 1) / std::pow(n, 1.1);
        return a * (0.65 * decay60(t, t60 * 0.25) + 0.35 * decay60(t, t60));
    }, 10);
    // The hammer's felt thump.
    White w(rng.next());
    OnePole lp(OnePole::LowPass, 1200.0);
    for (std::size_t i = 0; i < out.size() && i < frames_of(0.03); ++i)
        out[i] += static_cast<float>(lp.process(w.next()) * 0.25 * vel * decay60(i / double(kRate), 0.03));
    // Fades in the noise burst, which may not start at 0 and would click.
    attack_ramp(out, 0.002);
    release_tail(out, std::min(held, base_t60), 0.45);
    for (auto& x : out) x *= static_cast<float>(0.35 * vel);
    return out;
}

Mono epiano(double hz, double held, double vel, Rng& rng) {
    const double length = held + 0.35;
    Mono out(frames_of(length), 0.f);
    const double ratio_detune = 1.0 + rng.range(-0.001, 0.001);
    double pc = 0, pm = 0, pt = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        // The modulation depth falls within about a second, so the note starts bright and mellows.
        // It also grows with velocity, from 0.3 to 1.9, so harder notes are brighter as well as
        // louder.
        double index = (0.3 + 1.6 * vel) * decay60(t, 1.2);
        pm += hz * ratio_detune / kRate;
        pc += hz / kRate;
        pt += hz * 14.0 / kRate;
        double body = std::sin(2 * kPi * pc + index * std::sin(2 * kPi * pm));
        double tine = 0.12 * vel * std::sin(2 * kPi * pt) * decay60(t, 0.15);
        out[i] = static_cast<float>((body * decay60(t, 3.5) + tine) * 0.3 * vel);
    }
    attack_ramp(out, 0.002);
    release_tail(out, held, 0.35);
    return out;
}

// `held` is ignored: a struck tine rings for its own time, so every note is 2.6 s long and may run
// well past its written length.
Mono music_box(double hz, double held, double vel, Rng& rng) {
    (void)held;
    const double detune = 1.0 + rng.range(-0.002, 0.002);
    Mono out = partials(hz * detune, 2.6, [&](int n, double t, double& f) {
        // The three tables are indexed by partial number, so the count passed to partials() must
        // not exceed their length.
        static constexpr double kRatio[] = {1.0, 3.01, 5.43, 8.9};
        static constexpr double kAmp[] = {1.0, 0.28, 0.1, 0.04};
        static constexpr double kT60[] = {2.5, 0.7, 0.25, 0.1};
        f = hz * detune * kRatio[n - 1];
        return kAmp[n - 1] * decay60(t, kT60[n - 1]);
    }, 4);
    attack_ramp(out, 0.001);
    fade(out, 0.0, 0.05);
    for (auto& x : out) x *= static_cast<float>(0.3 * vel);
    return out;
}

// The two saws sit 0.4% either side of the pitch and drift against each other: at 440 Hz they beat
// about 3.5 times a second. The triangle an octave below adds weight. The swell takes 1.2 s, so
// shorter notes never reach full level.
Mono pad(double hz, double held, double vel, Rng& rng) {
    Adsr env{1.2, 0.6, 0.8, 1.6};
    Mono out(frames_of(env.length(held)), 0.f);
    Osc a(Wave::Saw, hz * 0.996, rng.uniform()), b(Wave::Saw, hz * 1.004, rng.uniform()),
        c(Wave::Triangle, hz * 0.5, rng.uniform());
    Biquad lp(Biquad::LowPass, std::clamp(hz * 3.0, 300.0, 2400.0), 0.7);
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        float s = 0.5f * (a.next() + b.next()) + 0.4f * c.next();
        out[i] = static_cast<float>(lp.process(s) * env.at(t, held) * 0.18 * vel);
    }
    return out;
}

Mono string_pad(double hz, double held, double vel, Rng& rng) {
    Adsr env{0.45, 0.3, 0.85, 0.9};
    Mono out(frames_of(env.length(held)), 0.f);
    Osc a(Wave::Saw, hz, rng.uniform()), b(Wave::Saw, hz, rng.uniform());
    Osc vib(Wave::Sine, rng.range(4.6, 5.4), rng.uniform());
    Biquad lp(Biquad::LowPass, std::clamp(hz * 5.0, 600.0, 3500.0), 0.6);
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        // Vibrato grows over the first 0.6 s to 0.3% either way, so the start of the note is
        // steady.
        double v = 1.0 + 0.003 * vib.next() * std::min(1.0, t / 0.6);
        a.set_hz(hz * v * 0.997);
        b.set_hz(hz * v * 1.003);
        out[i] = static_cast<float>(lp.process(0.5f * (a.next() + b.next())) * env.at(t, held) * 0.2 * vel);
    }
    return out;
}

Mono organ(double hz, double held, double vel, Rng& rng) {
    const double length = held + 0.5;
    Mono out = partials(hz, length, [&](int n, double t, double& f) {
        // Drawbars at 16', 8', 4', 2 2/3', 2', 1 3/5' ... as multiples of the half frequency.
        static constexpr double kMul[] = {0.5, 1.0, 2.0, 3.0, 4.0, 6.0};
        static constexpr double kAmp[] = {0.55, 1.0, 0.55, 0.25, 0.3, 0.08};
        if (n > 6) return 0.0;
        f = hz * kMul[n - 1];
        // Higher pipes speak later: the first reaches full level after 0.06 s, the sixth after
        // 0.16 s. This takes the place of an attack ramp.
        double onset = std::min(1.0, t / (0.04 + 0.02 * n));
        return kAmp[n - 1] * onset;
    }, 6);
    // Pipe chiff: a breath of noise at the start.
    White w(rng.next());
    Biquad bp(Biquad::BandPass, std::min(hz * 4.0, 6000.0), 2.0);
    for (std::size_t i = 0; i < out.size() && i < frames_of(0.08); ++i)
        out[i] += static_cast<float>(bp.process(w.next()) * 0.4 * decay60(i / double(kRate), 0.08));
    release_tail(out, held, 0.5);
    for (auto& x : out) x *= static_cast<float>(0.12 * vel);
    return out;
}

Mono upright_bass(double hz, double held, double vel, Rng& rng) {
    const double length = held + 0.12;
    Mono out = partials(hz, length, [&](int n, double t, double& f) {
        // The sharpening grows with the square of n, and the decay below is divided by n, so the
        // tone soon narrows to its fundamental.
        f = hz * n * (1.0 + 0.0003 * n * n);
        double a = 1.0 / (n * n * 0.8 + 0.2);
        return a * decay60(t, 2.2 / n);
    }, 6);
    White w(rng.next());
    OnePole lp(OnePole::LowPass, 400.0);
    for (std::size_t i = 0; i < out.size() && i < frames_of(0.04); ++i)
        out[i] += static_cast<float>(lp.process(w.next()) * 0.6 * decay60(i / double(kRate), 0.04));
    attack_ramp(out, 0.004);
    release_tail(out, held, 0.12);
    for (auto& x : out) x *= static_cast<float>(0.5 * vel);
    return out;
}

Mono synth_bass(double hz, double held, double vel, Rng& rng) {
    Adsr env{0.005, 0.2, 0.6, 0.08};
    Mono out(frames_of(env.length(held)), 0.f);
    Osc o(Wave::Pulse, hz, rng.uniform(), 0.3), sub(Wave::Sine, hz * 0.5);
    Biquad lp(Biquad::LowPass, hz * 6.0, 1.2);
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        // Sweeps the cutoff from 6.5 times the pitch down towards 1.5 times for a plucked start.
        // Retuning every 32 samples, under a millisecond apart, saves most of the trigonometry;
        // the first pass replaces the constructor's cutoff.
        if (i % 32 == 0) lp.set(hz * (1.5 + 5.0 * decay60(t, 0.25)), 1.2);
        out[i] = static_cast<float>((lp.process(o.next()) + 0.5f * sub.next()) * env.at(t, held) * 0.35 * vel);
    }
    return out;
}

Mono vibes(double hz, double held, double vel, Rng& rng) {
    (void)held;
    // A random starting point for the 5 Hz tremolo, so overlapping notes do not pulse in step. The
    // tremolo moves the level between 0.75 and 1.
    const double phase = rng.uniform();
    Mono out = partials(hz, 3.0, [&](int n, double t, double& f) {
        static constexpr double kRatio[] = {1.0, 3.98, 10.0};
        static constexpr double kAmp[] = {1.0, 0.2, 0.05};
        static constexpr double kT60[] = {2.8, 0.5, 0.12};
        f = hz * kRatio[n - 1];
        double trem = 1.0 - 0.25 * (0.5 + 0.5 * std::sin(2 * kPi * (5.0 * t + phase)));
        return kAmp[n - 1] * decay60(t, kT60[n - 1]) * trem;
    }, 3);
    attack_ramp(out, 0.002);
    fade(out, 0.0, 0.1);
    for (auto& x : out) x *= static_cast<float>(0.3 * vel);
    return out;
}

Mono muted_horn(double hz, double held, double vel, Rng& rng) {
    Adsr env{0.06, 0.15, 0.8, 0.12};
    Mono out(frames_of(env.length(held)), 0.f);
    Osc o(Wave::Saw, hz, rng.uniform()), vib(Wave::Sine, 5.2, rng.uniform());
    Biquad mute(Biquad::BandPass, 1400.0, 1.4), lp(Biquad::LowPass, 3000.0, 0.7);
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        // Vibrato waits 0.25 s and is full at 0.55 s, so short notes stay straight.
        o.set_hz(hz * (1.0 + 0.004 * vib.next() * std::clamp((t - 0.25) / 0.3, 0.0, 1.0)));
        float s = o.next();
        out[i] = static_cast<float>(lp.process(0.7f * mute.process(s) + 0.15f * s) * env.at(t, held) * 0.5 * vel);
    }
    return out;
}

// Nothing is released at `held`; it only sets how long the buffer is. The tone decays on its own
// and the last 0.2 s are faded so the cut is silent. The 30 ms swell inside the callback replaces
// an attack ramp.
Mono glass(double hz, double held, double vel, Rng& rng) {
    (void)rng;
    const double length = held + 2.5;
    Mono out = partials(hz, length, [&](int n, double t, double& f) {
        if (n > 2) return 0.0;
        f = n == 1 ? hz : hz * 2.003;
        double a = n == 1 ? 1.0 : 0.15;
        return a * std::min(1.0, t / 0.03) * decay60(t, n == 1 ? 4.0 : 1.5);
    }, 2);
    fade(out, 0.0, 0.2);
    for (auto& x : out) x *= static_cast<float>(0.3 * vel);
    return out;
}

Mono square_lead(double hz, double held, double vel, Rng& rng) {
    Adsr env{0.01, 0.1, 0.7, 0.08};
    Mono out(frames_of(env.length(held)), 0.f);
    Osc o(Wave::Square, hz, rng.uniform());
    Biquad lp(Biquad::LowPass, 3500.0, 0.7);
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        out[i] = static_cast<float>(lp.process(o.next()) * env.at(t, held) * 0.25 * vel);
    }
    return out;
}

// --- drums ---
Mono kick(double vel, Rng& rng) {
    Mono out(frames_of(0.45), 0.f);
    double ph = 0;
    White w(rng.next());
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double f = 45.0 + 75.0 * std::exp(-t / 0.03);
        // The phase is accumulated because the pitch drops from 120 Hz towards 45 Hz; multiplying
        // the current frequency by the time would give a different sweep.
        ph += f / kRate;
        double click = t < 0.004 ? w.next() * 0.3 * (1.0 - t / 0.004) : 0.0;
        out[i] = static_cast<float>((std::sin(2 * kPi * ph) * decay60(t, 0.4) + click) * 0.8 * vel);
    }
    attack_ramp(out, 0.001);
    return out;
}

Mono snare(double vel, Rng& rng) {
    Mono out(frames_of(0.3), 0.f);
    White w(rng.next());
    Biquad bp(Biquad::BandPass, 3200.0, 0.8);
    double ph = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        ph += 185.0 / kRate;
        out[i] = static_cast<float>((bp.process(w.next()) * 1.2 * decay60(t, 0.22) +
                                     std::sin(2 * kPi * ph) * 0.4 * decay60(t, 0.08)) * 0.6 * vel);
    }
    attack_ramp(out, 0.001);
    return out;
}

Mono hihat(double vel, bool open, Rng& rng) {
    Mono out(frames_of(open ? 0.4 : 0.08), 0.f);
    White w(rng.next());
    // The high-pass removes the body of the noise and the peak lifts the region around 10 kHz by 6
    // dB.
    Biquad hp(Biquad::HighPass, 7000.0, 0.7), pk(Biquad::Peak, 10000.0, 1.0, 6.0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        out[i] = static_cast<float>(pk.process(hp.process(w.next())) * decay60(t, open ? 0.35 : 0.05) * 0.35 * vel);
    }
    return out;
}

// `length_s` is both the buffer length and the 60 dB decay time, so the stroke is almost silent
// where the buffer ends. The 25 ms rise makes it a sweep rather than a hit.
Mono brush(double vel, double length_s, Rng& rng) {
    Mono out(frames_of(length_s), 0.f);
    Pink p(rng.next());
    Biquad bp(Biquad::BandPass, 4500.0, 0.6);
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double env = std::min(1.0, t / 0.025) * decay60(t, length_s);
        out[i] = static_cast<float>(bp.process(p.next()) * env * 1.6 * vel);
    }
    return out;
}

Mono rim(double vel, Rng& rng) {
    Mono out(frames_of(0.06), 0.f);
    White w(rng.next());
    Biquad bp(Biquad::BandPass, 1800.0, 3.0);
    double ph = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        ph += 820.0 / kRate;
        out[i] = static_cast<float>((bp.process(w.next()) * 1.5 + std::sin(2 * kPi * ph) * 0.5) *
                                    decay60(t, 0.035) * 0.5 * vel);
    }
    return out;
}

// --- sequencer ---
Song::Song(double bpm, double beats, std::uint64_t seed)
    : bpm_(bpm), beats_(beats), mix_(frames_of(beats * 60.0 / bpm)), rng_(seed) {}

// Only positions within a millionth of a half beat move; sixteenths and triplets stay put. An
// amount of 1 puts the off-beat at two thirds of the beat, a triplet feel.
double Song::swung(double beat) const {
    double whole = std::floor(beat);
    if (std::fabs(beat - whole - 0.5) < 1e-6) return whole + 0.5 + swing_ / 6.0;
    return beat;
}

// Not wrapped to the loop; mix_into does that. At 120 bpm, beat 1.5 is frame 33075 when straight
// and 36750 with a swing of 1.
std::size_t Song::beat_frame(double beat) const {
    return static_cast<std::size_t>(std::llround(swung(beat) * seconds_per_beat() * kRate));
}

// The instrument's buffer includes its release, so it is usually longer than `beats`. Swing moves
// the start but leaves the length alone.
void Song::note(const Instrument& inst, double beat, double beats, double midi, double vel, double pan) {
    Mono n = inst(midi_hz(midi), beats * seconds_per_beat(), vel, rng_);
    mix_into(mix_, n, static_cast<std::ptrdiff_t>(beat_frame(beat)), 1.0, pan, true);
}

void Song::chord(const Instrument& inst, double beat, double beats, std::initializer_list<double> midis,
                 double vel, double pan, double spread) {
    int k = 0;
    for (double m : midis) {
        // Each further note starts `spread` beats later and is shortened by as much, so before
        // swing all of them end together: with 4 beats and 0.1, the third starts at 0.2 and lasts
        // 3.8. Keep the total spread below `beats`.
        note(inst, beat + spread * k, beats - spread * k, m, vel, pan);
        ++k;
    }
}

// Works through the text token by token with a running beat. From beat 0, "E4/1 R/0.5 C4+E4/2"
// plays E4 at 0 and the chord at 1.5, then returns 3.5, ready to pass to the next call. Notes
// before a malformed token are already mixed when it throws.
double Song::line(const Instrument& inst, double beat, std::string_view text, double vel, double pan) {
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        if (i >= text.size()) break;
        std::size_t end = text.find(' ', i);
        if (end == std::string_view::npos) end = text.size();
        std::string_view tok = text.substr(i, end - i);
        i = end;
        std::size_t slash = tok.find('/');
        if (slash == std::string_view::npos) throw std::invalid_argument("note without length: " + std::string(tok));
        double beats = std::stod(std::string(tok.substr(slash + 1)));
        std::string_view pitches = tok.substr(0, slash);
        if (pitches != "R") {
            std::size_t p = 0;
            // The bound includes the end, so an empty piece, as in "C4+/1", reaches note_number
            // and throws instead of being skipped.
            while (p <= pitches.size()) {
                std::size_t plus = pitches.find('+', p);
                if (plus == std::string_view::npos) plus = pitches.size();
                note(inst, beat, beats, note_number(pitches.substr(p, plus - p)), vel, pan);
                p = plus + 1;
            }
        }
        // The running beat stays on the straight grid; swing is applied only when a note is
        // placed, so it never adds up along the line.
        beat += beats;
    }
    return beat;
}

// Takes a finished sound, so one rendered drum can be placed many times; unlike note(), it draws
// nothing from the shared Rng.
void Song::hit(const Mono& sound, double beat, double gain, double pan) {
    mix_into(mix_, sound, static_cast<std::ptrdiff_t>(beat_frame(beat)), gain, pan, true);
}

}  // namespace lira::assets::synth
