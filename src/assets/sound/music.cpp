// The music: one loop per place. Every source is placed on a wrapping grid, every sustained
// tone and wobble fits a whole number of cycles into the loop, and every echo is run over the
// loop twice, so each track's end flows straight into its start.
#include <array>
#include <cmath>
#include <vector>

#include "assets/sound/synth.h"
#include "assets/sound/tracks.h"

namespace lira::assets::tracks {
using namespace synth;

namespace {

// Returns a whole note number, so callers transpose with plain semitone arithmetic: minus 12 is an
// octave down, plus 7 a fifth up.
int n(const char* name) { return note_number(name); }

// Runs the reverb over the loop twice with the same `rv`. The second pass starts with the tail of
// the first still ringing inside it, so the opening of the loop already carries the echo of its
// end. Call it after the sources are placed, since what is mixed in later stays dry.
void reverb_loop(Stereo& s, double room, double damp, double wet, double dry) {
    Reverb rv(room, damp, wet, dry);
    apply_looped(s, 2, [&](float l, float r, float& ol, float& orr) { rv.process(l, r, ol, orr); });
}

void echo_loop(Stereo& s, double seconds, double feedback, double mix) {
    // The right echo is half as long again as the left, so repeats alternate between the sides.
    // With 0.375 seconds on the left, the right one comes at 0.5625. The two delays keep separate
    // memories, one per channel.
    Delay dl(seconds, feedback, mix, 3000.0), dr(seconds * 1.5, feedback, mix, 3000.0);
    apply_looped(s, 2, [&](float l, float r, float& ol, float& orr) {
        ol = dl.process(l);
        orr = dr.process(r);
    });
}

// A filtered noise bed whose noise repeats with the loop.
Mono noise_bed(std::size_t frames, std::uint64_t seed, bool pink, const std::function<float(float)>& filter) {
    Mono m(frames);
    White w(seed);
    Pink p(seed);
    // The noise is drawn once into the buffer and the filter then runs over that same buffer
    // twice. Drawing fresh noise for the second pass would leave the filter's state unrelated to
    // the samples at the seam.
    for (auto& x : m) x = pink ? p.next() : w.next();
    // `filter` usually has memory, held in objects the caller captured by reference. That memory
    // must survive from the first pass to the second, so a caller must not reset it in between.
    apply_looped_mono(m, 2, filter);
    return m;
}

// A sustained sine drone that repeats exactly with the loop, optionally swelling with a slow
// wave of `swell_cycles` per loop.
Mono drone(std::size_t frames, double hz, double gain, int swell_cycles = 0, double swell_depth = 0.0,
           double phase = 0.0) {
    const double seconds = static_cast<double>(frames) / kRate;
    // The pitch is moved to one that completes whole cycles in the loop, so the result may differ
    // slightly from `hz`. At 55.5 Hz over 30 seconds there are exactly 1665 cycles and nothing has
    // to move.
    const double f = loop_hz(hz, seconds);
    Mono m(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        double t = static_cast<double>(i) / kRate;
        // The swell runs between 1 - depth and 1, and `phase` is counted in cycles. With depth 0.4
        // and phase 0 the drone starts at its quietest, 0.6; with phase 0.5 it starts at full
        // level. `swell_cycles` is an integer so that the swell also closes at the seam; zero
        // gives a steady tone and leaves depth and phase unused.
        double sw = swell_cycles ? 1.0 - swell_depth * (0.5 + 0.5 * std::cos(2 * kPi * (swell_cycles * t / seconds + phase))) : 1.0;
        m[i] = static_cast<float>(gain * sw * std::sin(2 * kPi * f * t));
    }
    return m;
}

// The chord qualities `walk_bar` tells apart. They set only the intervals of the bass line; the
// chord voicings are written out by hand in the tracks.
enum class Q { Maj7, Dom7, Min7, Half };

// Four walking quarter notes: chord tones, then a step into the next root.
void walk_bar(Song& song, const Instrument& bass, double beat, int root, Q q, int next_root, double vel, int variant) {
    // Intervals above the root in semitones: a third of 4 or 3, a fifth of 7, or 6 for `Half`, and
    // a seventh of 11 for `Maj7`, otherwise 10.
    int third = (q == Q::Maj7 || q == Q::Dom7) ? 4 : 3;
    int fifth = q == Q::Half ? 6 : 7;
    int seventh = q == Q::Maj7 ? 11 : 10;
    // Folds a note by octaves into 31 to 50, keeping its name. The range is wider than an octave,
    // so a note brought down from above 50 lands at 39 or higher and the second loop cannot throw
    // it back up.
    auto fit = [](int m) {
        while (m > 50) m -= 12;
        while (m < 31) m += 12;
        return m;
    };
    // The last beat sits a semitone from the next root, above it for odd variants and below it for
    // even ones, so the ear is pulled into the next bar.
    int approach = fit(next_root + ((variant & 1) ? 1 : -1));
    std::array<int, 4> notes{};
    // Three shapes rotate with the bar number. For a `Min7` root of 38 leading to 38 again,
    // variant 0 gives 38, 41, 45, 37; variant 1 gives 38, 45, 36, 39; variant 2 gives 38, 48, 45,
    // 37. The third shape has a fixed step of ten semitones, and in both walking tracks it falls
    // on bars whose seventh is ten.
    switch (variant % 3) {
    case 0: notes = {root, root + third, root + fifth, approach}; break;
    case 1: notes = {root, root + fifth, root + seventh - 12, approach}; break;
    default: notes = {root, root + 12 - 2, root + fifth, approach}; break;
    }
    // Folding happens here, after the shapes are built, so a chord tone may jump an octave to stay
    // in range. The approach note was folded already and passes unchanged. The first beat is the
    // loudest, and a length of 0.9 leaves a small gap between notes.
    for (int k = 0; k < 4; ++k)
        song.note(bass, beat + k, 0.9, fit(notes[k]), vel * (k == 0 ? 1.0 : 0.85), -0.1);
}

// Moves the audio out of the song instead of copying it. The song's mix is spent afterwards, as is
// any reference taken to it, so this has to be the last use of the song.
Stereo finish(Song& song) { return std::move(song.mix()); }

}  // namespace

// A slow, lonely piano over a faint string bed: A minor, falling back to its start.
Stereo titulo() {
    // 32 beats at 60 per minute make a 32 second loop, eight bars of four. The bar loop and the
    // melody must both add up to that beat count.
    Song s(60, 32, 101);
    // Each row holds five notes from low to high. The arpeggio indexes all five and the strings
    // take the last three, so a shorter row would be read past its end.
    const std::vector<std::vector<const char*>> chords = {
        {"A2", "E3", "A3", "C4", "E4"}, {"F2", "C3", "F3", "A3", "C4"}, {"C3", "G3", "C4", "E4", "G4"},
        {"G2", "D3", "G3", "B3", "D4"}, {"A2", "E3", "A3", "C4", "E4"}, {"F2", "C3", "F3", "A3", "C4"},
        {"D3", "A3", "D4", "F4", "A4"}, {"E2", "B2", "E3", "G#3", "B3"}};
    const int pattern[] = {0, 1, 2, 3, 4, 3, 2, 1};
    for (int bar = 0; bar < 8; ++bar) {
        const auto& c = chords[bar];
        // The bass is the chord's lowest note dropped an octave and held for the whole bar beneath
        // the arpeggio.
        s.note(piano, bar * 4, 4, n(c[0]) - 12, 0.35, -0.3);
        // Notes start half a beat apart but last 1.5 beats, so about three overlap as if the pedal
        // were down. The pan follows the index, from -0.25 for the lowest note to -0.01 for the
        // highest.
        for (int e = 0; e < 8; ++e)
            s.note(piano, bar * 4 + e * 0.5, 1.5, n(c[pattern[e]]), e == 0 ? 0.42 : 0.3, -0.25 + 0.06 * pattern[e]);
        // The casts to double are needed because an int variable inside braces would be a
        // narrowing conversion, which the language rejects.
        s.chord(string_pad, bar * 4, 4, {double(n(c[2])), double(n(c[3])), double(n(c[4]))}, 0.25, 0.0);
    }
    // Each item is a note and its length in beats, with R for a rest. The two strings last 16
    // beats each and so fill the loop exactly.
    s.line(piano, 0, "E5/1.5 D5/0.5 C5/1 B4/1 A4/3 R/1 G4/1 C5/1 E5/1.5 D5/0.5 D5/3 R/1 "
                     "E5/1.5 F5/0.5 E5/1 C5/1 A5/2 G5/1 F5/1 E5/1 D5/1 C5/1 D5/1 B4/3 R/1", 0.6, 0.2);
    reverb_loop(s.mix(), 0.85, 0.4, 0.32, 0.8);
    return finish(s);
}

// A music box lullaby in 3/4, a little out of tune, as if the box were old.
Stereo casa() {
    // 36 beats are twelve bars of three, 30 seconds at 72 per minute.
    Song s(72, 36, 202);
    const char* roots[] = {"F3", "C3", "F3", "Bb2", "F3", "C3", "D3", "C3", "Bb2", "F3", "G3", "F3"};
    for (int bar = 0; bar < 12; ++bar) {
        // The roots are raised an octave for the box. The pad takes that octave off again and so
        // sounds at the written pitch, under root, fifth and octave on the three beats.
        int r = n(roots[bar]) + 12;
        s.note(music_box, bar * 3, 1, r, 0.45, -0.3);
        s.note(music_box, bar * 3 + 1, 1, r + 7, 0.3, -0.2);
        s.note(music_box, bar * 3 + 2, 1, r + 12, 0.28, -0.1);
        s.note(pad, bar * 3, 3, r - 12, 0.22, 0.0);
    }
    s.note(music_box, 31.5, 1, n("C4") + 12, 0.3, -0.2);  // the turn to C in bar 11
    s.line(music_box, 0, "C6/1 F6/1 A6/1 G6/2 E6/1 F6/1 A6/1 C7/1 D7/2 Bb6/1 A6/1.5 G6/0.5 F6/1 G6/2 C6/1 "
                         "D6/1 F6/1 A6/1 G6/2 E6/1 F6/1 D6/1 Bb5/1 C6/1 F6/1 A6/1 G6/1.5 E6/1.5 F6/3", 0.7, 0.25);
    // At 72 beats per minute 0.4167 seconds is half a beat, and the right side answers at three
    // quarters of one. The echo goes before the reverb so that the repeats are blurred into the
    // room too.
    echo_loop(s.mix(), 0.4167, 0.3, 0.25);
    reverb_loop(s.mix(), 0.8, 0.5, 0.3, 0.85);
    return finish(s);
}

// Night jazz: a walking upright bass, soft electric piano and pad chords, brushes. D minor.
Stereo calles() {
    Song s(60, 32, 303);
    s.set_swing(0.6);
    // Here the root is already a number, while the voicing stays as names and may hold three or
    // four notes.
    struct Bar { int root; Q q; std::vector<const char*> voicing; };
    const std::vector<Bar> bars = {
        {n("D2"), Q::Min7, {"F3", "A3", "C4", "E4"}},  {n("D2"), Q::Min7, {"F3", "A3", "C4", "E4"}},
        {n("G2"), Q::Min7, {"Bb3", "D4", "F4", "A4"}}, {n("G2"), Q::Min7, {"Bb3", "D4", "F4", "A4"}},
        {n("Bb2"), Q::Maj7, {"A3", "D4", "F4"}},       {n("E2"), Q::Half, {"G3", "Bb3", "D4"}},
        {n("A2"), Q::Dom7, {"G3", "C#4", "E4", "Bb4"}}, {n("A2"), Q::Dom7, {"G3", "C#4", "F4"}}};
    for (int b = 0; b < 8; ++b) {
        const Bar& bar = bars[b];
        // The index wraps, so the last bar walks towards the root of the first and the bass line
        // crosses the seam like any other bar line.
        walk_bar(s, upright_bass, b * 4, bar.root, bar.q, bars[(b + 1) % 8].root, 0.8, b);
        for (const char* v : bar.voicing) {
            s.note(epiano, b * 4, 1.4, n(v), 0.45, 0.25);
            s.note(epiano, b * 4 + 2.5, 1.0, n(v), 0.3, 0.25);
            // The pad holds the same voicing for the full bar on the left, while the electric
            // piano on the right touches it only at the start and at beat offset 2.5.
            s.note(pad, b * 4, 4, n(v), 0.28, -0.35);
        }
        // Counting from zero, odd `k` are the second and fourth beats, which get the stronger
        // brush and the hi-hat on top of the steady strokes. The hits share the song's seeded
        // generator, so adding or reordering one can change the sound of those after it.
        for (int k = 0; k < 4; ++k) {
            s.hit(brush(0.5, 0.5, s.rng()), b * 4 + k, 0.6, 0.3);
            if (k % 2 == 1) s.hit(brush(0.9, 0.25, s.rng()), b * 4 + k, 0.7, 0.3);
            s.hit(brush(0.3, 0.2, s.rng()), b * 4 + k + 0.5, 0.5, 0.35);
            if (k % 2 == 1) s.hit(hihat(0.35, false, s.rng()), b * 4 + k, 1.0, 0.4);
        }
    }
    // The line starts at beat 16 and its items up to the last one use up the remaining 16 beats.
    // The closing A4 therefore falls at beat 32, which on the wrapping grid is the first bar: the
    // phrase resolves as the loop begins again.
    s.line(muted_horn, 16, "A4/1.5 F4/0.5 E4/2 D4/1 F4/1 E4/1 C#4/1 R/4 E4/1 G4/1 Bb4/1.5 A4/0.5 A4/4", 0.5, -0.15);
    reverb_loop(s.mix(), 0.8, 0.55, 0.3, 0.8);
    return finish(s);
}

// The bus: a slow rocking pulse and a vibraphone tune, gentle and a little eerie. E minor.
Stereo autobus() {
    // Twelve bars of four, 30 seconds at 96 per minute. The four roots and chords go round three
    // times, so the bar count must stay a multiple of four for the harmony to meet its start.
    Song s(96, 48, 404);
    const char* roots[] = {"E2", "C2", "G2", "D2"};
    const std::vector<std::vector<const char*>> chords = {
        {"E3", "G3", "B3"}, {"E3", "G3", "C4"}, {"D3", "G3", "B3"}, {"D3", "F#3", "A3"}};
    for (int bar = 0; bar < 12; ++bar) {
        int c = bar % 4;
        // Eighth notes on the root, with the fourth and the eighth of the bar an octave up. The
        // off-beats are softer, which gives the pulse its rocking.
        for (int e = 0; e < 8; ++e)
            s.note(synth_bass, bar * 4 + e * 0.5, 0.4, n(roots[c]) + (e == 3 || e == 7 ? 12 : 0), e % 2 ? 0.45 : 0.6, 0.0);
        s.chord(pad, bar * 4, 4, {double(n(chords[c][0])), double(n(chords[c][1])), double(n(chords[c][2]))}, 0.3, 0.0);
        s.hit(kick(0.5, s.rng()), bar * 4, 0.8, 0.0);
        s.hit(kick(0.35, s.rng()), bar * 4 + 2, 0.8, 0.0);
        for (int e = 0; e < 8; ++e) s.hit(hihat(e % 2 ? 0.35 : 0.2, false, s.rng()), bar * 4 + e * 0.5, 0.7, 0.3);
    }
    s.line(vibes, 0, "B4/1 E5/1 G5/1.5 F#5/0.5 E5/2 D5/2 G5/1 B5/1 A5/1 G5/1 F#5/3 R/1 "
                     "E5/1 G5/1 B5/1.5 A5/0.5 G5/2 E5/2 D5/1 E5/1 F#5/1 A5/1 B5/4 "
                     "R/4 G5/2 E5/2 D5/1 C5/1 B4/2 A4/2 D5/2", 0.7, 0.3);
    // A beat lasts 0.625 seconds here, so the left echo falls 1.5 beats later and the right one
    // 2.25.
    echo_loop(s.mix(), 0.3125 * 3, 0.35, 0.3);
    reverb_loop(s.mix(), 0.7, 0.5, 0.22, 0.85);
    return finish(s);
}

// Inside the bus: the engine's low hum with its slow labouring, road rumble and rattles.
Stereo autobus_interior() {
    const double seconds = 20.0;
    const std::size_t frames = frames_of(seconds);
    Stereo out(frames);
    // 36 Hz and 0.2 Hz make 720 and 4 whole cycles in 20 seconds, so both the engine tone and the
    // swing of its speed close at the seam.
    const double f0 = loop_hz(36.0, seconds);
    const double wob = loop_hz(0.2, seconds);
    // The engine speed swings by four per cent, between 34.56 and 37.44 Hz. The phase below is the
    // integral of that speed; multiplying a changing frequency by `t` would give swings that grow
    // with time.
    const double depth = 0.04;
    Mono engine(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        double t = static_cast<double>(i) / kRate;
        // The phase of an engine whose speed swings slowly; periodic with the loop.
        double ph = f0 * t - f0 * depth / (2 * kPi * wob) * std::cos(2 * kPi * wob * t);
        double v = 0;
        const double amps[] = {1.0, 0.7, 0.5, 0.35, 0.15, 0.25, 0.1};
        // Whole multiples of the one phase keep the partials locked together and periodic. The
        // offset of 0.7 per partial keeps their peaks from piling up into a sharp pulse.
        for (int h = 1; h <= 7; ++h) v += amps[h - 1] * std::sin(2 * kPi * h * ph + h * 0.7);
        engine[i] = static_cast<float>(v * 0.12 * (1.0 + 0.1 * std::sin(2 * kPi * wob * 2 * t)));
    }
    Biquad lp_e(Biquad::LowPass, 260.0, 0.8);
    apply_looped_mono(engine, 2, [&](float x) { return lp_e.process(x); });
    // Left and right need a filter and a seed each: different noise makes the road sound wide, and
    // a shared filter would carry the left channel's state into the right. The hiss below is one
    // signal for both sides and so sits in the centre.
    Biquad lp_l(Biquad::LowPass, 180.0, 0.7), lp_r(Biquad::LowPass, 180.0, 0.7);
    Mono road_l = noise_bed(frames, 11, true, [&](float x) { return lp_l.process(x) * 1.4f; });
    Mono road_r = noise_bed(frames, 12, true, [&](float x) { return lp_r.process(x) * 1.4f; });
    Biquad hiss_f(Biquad::BandPass, 1200.0, 0.5);
    Mono hiss = noise_bed(frames, 13, true, [&](float x) { return hiss_f.process(x) * 0.06f; });
    for (std::size_t i = 0; i < frames; ++i) {
        out.l[i] = engine[i] + road_l[i] + hiss[i];
        out.r[i] = engine[i] + road_r[i] + hiss[i];
    }
    // Rattles of windows and seats over bumps.
    Rng rng(14);
    for (int k = 0; k < 18; ++k) {
        double at = rng.range(0.0, seconds);
        // With `uniform` below 1 this gives three to seven clicks per rattle.
        int count = 3 + static_cast<int>(rng.uniform() * 5);
        double pan = rng.range(-0.8, 0.8);
        for (int j = 0; j < count; ++j) {
            Mono click(frames_of(0.03));
            White w(rng.next());
            Biquad bp(Biquad::BandPass, rng.range(1800.0, 3200.0), 4.0);
            for (std::size_t i = 0; i < click.size(); ++i)
                click[i] = static_cast<float>(bp.process(w.next()) * decay60(i / double(kRate), 0.02) * 0.25);
            // The spacing is drawn anew for each click and multiplied by `j`, so the fourth click
            // lands 0.06 to 0.15 seconds after the first and the rattle stays uneven. The final
            // `true` asks for wrapping, which a click past the end of the loop needs.
            mix_into(out, click, static_cast<std::ptrdiff_t>(frames_of(at + j * rng.range(0.02, 0.05))),
                     rng.range(0.3, 1.0), pan, true);
        }
    }
    return out;
}

// The police station: a nagging eighth-note pulse, a clock-like tick and a cold cluster.
Stereo comisaria() {
    Song s(120, 64, 505);
    const char* roots[] = {"E2", "E2", "E2", "E2", "F2", "F2", "F2", "F2",
                           "E2", "E2", "E2", "E2", "C2", "C2", "B1", "B1"};
    // Sixteen bars of four fill the 64 beats, 32 seconds at 120 per minute.
    for (int bar = 0; bar < 16; ++bar) {
        int r = n(roots[bar]);
        for (int e = 0; e < 8; ++e) s.note(synth_bass, bar * 4 + e * 0.5, 0.35, r + (e == 6 ? 12 : 0), e % 2 ? 0.5 : 0.7, 0.0);
        s.hit(kick(0.55, s.rng()), bar * 4, 0.9, 0.0);
        if (bar % 2) s.hit(kick(0.35, s.rng()), bar * 4 + 2.5, 0.9, 0.0);
        // Sixteenth notes, with the one halfway through each beat stressed.
        for (int k = 0; k < 16; ++k) s.hit(hihat(k % 4 == 2 ? 0.45 : 0.2, false, s.rng()), bar * 4 + k * 0.25, 0.6, 0.35);
        s.hit(rim(0.5, s.rng()), bar * 4 + 3, 0.6, -0.4);
    }
    for (int q = 0; q < 4; ++q) {
        // The top note lies a semitone above E4 for most of the loop and drops to a semitone below
        // it for the last 16 beats, just as the bass leaves for C2 and B1.
        const double top = q == 1 ? n("F4") : q == 3 ? n("D#4") : n("F4");
        s.chord(string_pad, q * 16, 16, {double(n("B3")), double(n("E4")), top}, 0.35, -0.2);
    }
    // Silent for the first half of the loop. It enters at beat 32 and ends at beat 56, leaving
    // eight beats for its echoes before the start.
    s.line(square_lead, 32, "B4/3 C5/1 B4/4 R/8 G4/3 F#4/1 F4/4", 0.25, 0.3);
    echo_loop(s.mix(), 0.375, 0.3, 0.2);
    reverb_loop(s.mix(), 0.6, 0.6, 0.18, 0.9);
    return finish(s);
}

// The interrogation: a low drone that beats against itself, distant thuds, a thin high wire.
Stereo interrogatorio() {
    const double seconds = 30.0;
    const std::size_t frames = frames_of(seconds);
    Stereo out(frames);
    // `a` goes to the left and `b` to the right, half a hertz apart, so they drift in and out of
    // step every two seconds, 15 times in the loop.
    Mono a = drone(frames, 55.0, 0.35, 3, 0.4);
    Mono b = drone(frames, 55.5, 0.3, 2, 0.5, 0.3);
    Mono c = drone(frames, 82.4, 0.12, 5, 0.8);
    Mono d = drone(frames, 116.6, 0.06, 4, 0.9, 0.5);  // the flat ninth above, barely there
    // With depth 1 and phase 0.5 the wire is at full level at the seam and fades to nothing at 15
    // seconds.
    Mono wire = drone(frames, 1244.5, 0.012, 1, 1.0, 0.5);
    Biquad lp(Biquad::LowPass, 220.0, 0.9);
    Mono rumble = noise_bed(frames, 21, true, [&](float x) { return lp.process(x) * 0.9f; });
    for (std::size_t i = 0; i < frames; ++i) {
        out.l[i] = a[i] + c[i] + rumble[i] + wire[i] * 0.6f + d[i];
        out.r[i] = b[i] + c[i] + rumble[i] * 0.9f + wire[i] + d[i] * 0.7f;
    }
    Song s(60, 30, 606);
    // This replaces the song's whole mix, so it must come before the thuds or they would be lost.
    // 30 beats at 60 per minute match the 30 seconds of `out`; the two lengths have to be changed
    // together.
    s.mix() = std::move(out);
    for (double beat : {0.0, 7.5, 15.0, 22.5, 26.0}) {
        Mono thud = kick(0.6, s.rng());
        // A new filter for each thud starts from rest, so nothing of the previous one leaks in.
        // The gain of 2 makes up for the level the low-pass takes away.
        Biquad tlp(Biquad::LowPass, 120.0, 0.7);
        for (auto& x : thud) x = tlp.process(x) * 2.0f;
        s.hit(thud, beat, 1.0, 0.0);
    }
    reverb_loop(s.mix(), 0.9, 0.7, 0.3, 0.8);
    return finish(s);
}

// The cell: hollow wind through the bars, drops of water, a far metal groan.
Stereo celda() {
    const double seconds = 30.0;
    const std::size_t frames = frames_of(seconds);
    Song s(60, 30, 707);
    Stereo& mix = s.mix();
    const double lfo = loop_hz(1.0 / 15.0, seconds);
    Biquad bp_l(Biquad::BandPass, 500.0, 4.0), bp_r(Biquad::BandPass, 500.0, 4.0);
    // Counts samples for the wind across both passes of the filter. Both winds share it by
    // reference, so they have to be rendered one after the other.
    std::size_t k = 0;
    auto wind = [&](Biquad& bp, double phase) {
        return [&bp, &k, lfo, phase](float x) {
            // The modulo brings the time back to zero for the second pass, so the sweep repeats
            // with the loop. Its 30 seconds must agree with `seconds` above.
            double t = static_cast<double>(k++ % (frames_of(30.0))) / kRate;
            // The counter was already advanced, so the test for 1 retunes the filter on the very
            // first sample and then every 64. The centre moves between 160 and 680 Hz, twice per
            // loop.
            if (k % 64 == 1) bp.set(420.0 + 260.0 * std::sin(2 * kPi * (lfo * t + phase)), 4.0);
            return bp.process(x) * 0.9f;
        };
    };
    Mono wl = noise_bed(frames, 31, true, wind(bp_l, 0.0));
    // Restarts the clock so that the right wind begins at time zero and is retuned on its first
    // sample. Its phase of 0.35 then keeps the two sides from sweeping together.
    k = 0;
    Mono wr = noise_bed(frames, 32, true, wind(bp_r, 0.35));
    Mono low = drone(frames, 73.4, 0.12, 2, 0.7);
    for (std::size_t i = 0; i < frames; ++i) {
        // A plain assignment, which overwrites what the mix holds; the drops and notes are added
        // only afterwards.
        mix.l[i] = wl[i] + low[i];
        mix.r[i] = wr[i] + low[i];
    }
    // Water drops: a short rising blip each, at irregular moments.
    Rng rng(33);
    for (int d = 0; d < 11; ++d) {
        Mono drop(frames_of(0.12));
        double f = rng.range(900.0, 1500.0), ph = 0;
        for (std::size_t i = 0; i < drop.size(); ++i) {
            double t = static_cast<double>(i) / kRate;
            // The phase is summed step by step so that the pitch can glide without clicks. It
            // rises to 2.5 times its start over the drop: 1000 Hz ends at 2500.
            ph += f * (1.0 + 1.5 * t / 0.12) / kRate;
            drop[i] = static_cast<float>(std::sin(2 * kPi * ph) * decay60(t, 0.06) * 0.35);
        }
        mix_into(mix, drop, static_cast<std::ptrdiff_t>(frames_of(rng.range(0.0, seconds))), 1.0, rng.range(-0.7, 0.7), true);
    }
    s.note(glass, 4, 6, n("E3"), 0.5, -0.5);
    s.note(glass, 14, 6, n("F3"), 0.45, 0.5);
    s.note(glass, 22, 4, n("B2"), 0.5, 0.0);
    s.note(string_pad, 10, 8, n("A#2"), 0.35, 0.0);
    reverb_loop(mix, 0.92, 0.5, 0.38, 0.7);
    return finish(s);
}

// The bar: a smoky swing in F with a walking bass, ride and brushes, piano comping, muted horn.
Stereo bar() {
    Song s(120, 64, 808);
    s.set_swing(1.0);
    // Unlike in `calles`, the root is kept as a name and converted when the bar is played.
    struct Bar { const char* root; Q q; std::vector<const char*> v; };
    const std::vector<Bar> bars = {
        {"F2", Q::Dom7, {"A3", "Eb4", "G4"}},  {"Bb2", Q::Dom7, {"Ab3", "D4", "G4"}},
        {"F2", Q::Dom7, {"A3", "Eb4", "G4"}},  {"F2", Q::Dom7, {"A3", "Eb4", "F4"}},
        {"Bb2", Q::Dom7, {"Ab3", "D4", "G4"}}, {"Bb2", Q::Dom7, {"Ab3", "D4", "F4"}},
        {"F2", Q::Dom7, {"A3", "Eb4", "G4"}},  {"D2", Q::Dom7, {"F#3", "C4", "E4"}},
        {"G2", Q::Min7, {"F3", "Bb3", "D4"}},  {"C2", Q::Dom7, {"E3", "Bb3", "D4"}},
        {"F2", Q::Dom7, {"A3", "Eb4", "G4"}},  {"D2", Q::Dom7, {"F#3", "C4", "Eb4"}},
        {"G2", Q::Min7, {"F3", "Bb3", "D4"}},  {"C2", Q::Dom7, {"E3", "Bb3", "D4"}},
        {"F2", Q::Dom7, {"A3", "Eb4", "G4"}},  {"C2", Q::Dom7, {"E3", "Bb3", "D4"}}};
    for (int b = 0; b < 16; ++b) {
        const Bar& bar = bars[b];
        // Passing `b + 1` starts the rotation on the second bass shape. The next root wraps to bar
        // 0 after the last bar.
        walk_bar(s, upright_bass, b * 4, n(bar.root), bar.q, n(bars[(b + 1) % 16].root), 0.85, b + 1);
        for (const char* v : bar.v) {
            // The chords are short stabs off the beat, at 1.5 in every bar and again, softer, at
            // 3.5 in the odd ones.
            s.note(piano, b * 4 + 1.5, 0.4, n(v), 0.35, 0.3);
            if (b % 2) s.note(piano, b * 4 + 3.5, 0.3, n(v), 0.25, 0.3);
        }
        for (int k = 0; k < 4; ++k) {
            // This stroke on every beat, with an extra one half a beat after the second and
            // fourth, makes the ride pattern.
            s.hit(hihat(0.45, true, s.rng()), b * 4 + k, 0.5, 0.45);
            if (k % 2 == 1) {
                s.hit(hihat(0.35, true, s.rng()), b * 4 + k + 0.5, 0.5, 0.45);
                s.hit(brush(0.9, 0.22, s.rng()), b * 4 + k, 0.7, -0.2);
                s.hit(hihat(0.3, false, s.rng()), b * 4 + k, 0.8, 0.2);
            }
        }
    }
    // The last note ends at beat 46, so the rhythm section plays the final 18 beats alone before
    // the tune returns.
    s.line(muted_horn, 0, "C5/1.5 A4/0.5 C5/1 Eb5/1 D5/3 R/1 C5/1 A4/1 F4/1 G4/1 A4/2.5 R/1.5 "
                          "D5/1.5 C5/0.5 Ab4/1 F4/1 D5/1 C5/3 R/2 A4/1 C5/1 A4/2 G4/2 "
                          "Bb4/1.5 A4/0.5 G4/1 F#4/1 A4/4 G4/1 F4/1 D4/1 E4/1 F4/2 R/6", 0.55, -0.2);
    reverb_loop(s.mix(), 0.7, 0.65, 0.25, 0.85);
    // Smoke: take a little of the top off.
    Biquad ll(Biquad::LowPass, 6500.0, 0.7), lr(Biquad::LowPass, 6500.0, 0.7);
    // Done after the reverb so that the tail is dulled as well. The filters have memory, hence one
    // per channel and two passes over the loop.
    apply_looped(s.mix(), 2, [&](float l, float r, float& ol, float& orr) {
        ol = ll.process(l);
        orr = lr.process(r);
    });
    return finish(s);
}

// The shop: polite bossa muzak that is a shade too cheerful for the night outside.
Stereo tienda() {
    // Twelve bars of four last 28.8 seconds at 100 per minute, three rounds of the four chords.
    Song s(100, 48, 909);
    struct Bar { const char* root; std::vector<const char*> v; };
    const std::vector<Bar> bars = {{"C2", {"E3", "G3", "B3", "D4"}}, {"A1", {"E3", "G3", "C4"}},
                                   {"D2", {"F3", "A3", "C4", "E4"}}, {"G1", {"F3", "B3", "D4"}}};
    const double comp[] = {0.0, 1.5, 2.5, 3.0};
    for (int b = 0; b < 12; ++b) {
        const Bar& bar = bars[b % 4];
        int r = n(bar.root) + 12;
        // The bass alternates root and fifth, with a short note half a beat ahead of each
        // following long one: 1.5 leads to 2, and 3.5 to the next bar.
        s.note(synth_bass, b * 4, 1.4, r, 0.6, 0.0);
        s.note(synth_bass, b * 4 + 1.5, 0.4, r + 7, 0.45, 0.0);
        s.note(synth_bass, b * 4 + 2, 1.4, r + 7, 0.5, 0.0);
        s.note(synth_bass, b * 4 + 3.5, 0.4, r, 0.45, 0.0);
        for (double c : comp)
            for (const char* v : bar.v) s.note(epiano, b * 4 + c, 0.4, n(v), 0.35, -0.3);
        for (int e = 0; e < 8; ++e) s.hit(hihat(e % 2 ? 0.25 : 0.15, false, s.rng()), b * 4 + e * 0.5, 0.7, 0.4);
        for (double c : {0.0, 0.75, 1.5, 2.5, 3.25}) s.hit(rim(0.35, s.rng()), b * 4 + c + (b % 2 ? 0.0 : 0.0), 0.5, -0.35);
    }
    s.line(vibes, 0, "E5/1.5 D5/0.5 E5/1 G5/1 A5/2 G5/2 F5/1.5 E5/0.5 D5/1 C5/1 B4/3 R/1 "
                     "E5/1 G5/1 C6/1.5 B5/0.5 A5/2 E5/2 F5/1 A5/1 G5/1 F5/1 D5/4 "
                     "C5/1 E5/1 G5/1 E5/1 A5/2 G5/2 F5/1 D5/1 B4/1 D5/1 C5/4", 0.6, 0.3);
    reverb_loop(s.mix(), 0.5, 0.5, 0.15, 0.9);
    return finish(s);
}

// The hospital: pure cold sines, a monitor's beep, the hum of the strip lights.
Stereo hospital() {
    const double seconds = 30.0;
    const std::size_t frames = frames_of(seconds);
    Song s(60, 30, 1010);
    Stereo& mix = s.mix();
    // The swell counts of 2, 3, 5 and 1 differ, so the four tones peak at different moments and
    // the chord keeps changing colour. `t1` is heard only on the left and `t2` only on the right.
    Mono t1 = drone(frames, midi_hz(n("E5")), 0.05, 2, 0.9);
    Mono t2 = drone(frames, midi_hz(n("B5")), 0.04, 3, 0.9, 0.4);
    Mono t3 = drone(frames, midi_hz(n("F#6")), 0.025, 5, 1.0, 0.2);
    Mono t4 = drone(frames, midi_hz(n("A4")), 0.04, 1, 0.8, 0.6);
    // Three steady tones at 100 Hz and its multiples; with no swell given they keep a constant
    // level.
    Mono hum = drone(frames, 100.0, 0.025);
    Mono hum2 = drone(frames, 200.0, 0.012);
    Mono hum3 = drone(frames, 300.0, 0.008);
    for (std::size_t i = 0; i < frames; ++i) {
        float h = hum[i] + hum2[i] + hum3[i];
        mix.l[i] = t1[i] + t3[i] + t4[i] * 0.6f + h;
        mix.r[i] = t2[i] + t3[i] * 0.7f + t4[i] + h;
    }
    // The monitor: a short clean beep every second.
    Mono beep(frames_of(0.14));
    for (std::size_t i = 0; i < beep.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        // Rises over 4 ms and falls over the last 20 ms, so the beep starts and ends at zero
        // without a click. At 0.13 seconds the level is half.
        double env = std::min(1.0, t / 0.004) * std::min(1.0, (0.14 - t) / 0.02);
        beep[i] = static_cast<float>(std::sin(2 * kPi * 987.8 * t) * env * 0.09);
    }
    // One beep is rendered once and placed 30 times. At 60 beats per minute a beat is a second.
    for (int b = 0; b < 30; ++b) s.hit(beep, b, 1.0, 0.5);
    for (int b : {6, 20}) s.note(glass, b, 4, n("E6"), 0.35, -0.4);
    s.note(glass, 13, 4, n("D#6"), 0.3, 0.4);
    reverb_loop(mix, 0.6, 0.2, 0.22, 0.85);
    return finish(s);
}

// The consulting room: a clock ticking and a few calm, distant chords.
Stereo consulta() {
    Song s(60, 32, 1111);
    for (int b = 0; b < 32; ++b) {
        // Even beats are louder and brighter than odd ones, a tick and a tock. The loop has an
        // even number of beats, so the alternation carries on across the seam.
        Mono tick = rim(b % 2 ? 0.3 : 0.4, s.rng());
        Biquad hp(Biquad::HighPass, b % 2 ? 2200.0 : 2800.0, 0.7);
        for (auto& x : tick) x = hp.process(x);
        s.hit(tick, b, 0.8, 0.35);
    }
    const std::vector<std::vector<const char*>> chords = {
        {"A3", "B3", "C4", "E4"}, {"F3", "A3", "C4", "E4"}, {"D3", "F3", "A3", "E4"}, {"E3", "A3", "B3", "D4"}};
    for (int c = 0; c < 4; ++c) {
        for (const char* v : chords[c]) s.note(epiano, c * 8, 5, n(v), 0.15, -0.2);
        // The pad sustains the chord's lowest note, an octave down, for all eight beats, filling
        // in after the electric piano notes end at five.
        s.note(pad, c * 8, 8, n(chords[c][0]) - 12, 0.25, 0.0);
    }
    // The chords and the bell are kept soft, far off: struck loud, they jumped out of the room.
    s.line(glass, 2, "E5/4 R/4 C5/4 R/4 A5/4 R/4 G#5/6", 0.22, 0.3);
    reverb_loop(s.mix(), 0.65, 0.5, 0.2, 0.85);
    return finish(s);
}

// The operation: a heartbeat, a trembling high cluster, a low tritone.
Stereo operacion() {
    Song s(72, 36, 1212);
    // Length and frame count come from the song itself, so the drones and the tremolo keep fitting
    // if the tempo or the beat count changes.
    const double seconds = s.loop_seconds();
    const std::size_t frames = s.mix().frames();
    for (int b = 0; b < 36; ++b) {
        Mono lub = kick(0.7, s.rng()), dub = kick(0.45, s.rng());
        Biquad f1(Biquad::LowPass, 90.0, 0.8), f2(Biquad::LowPass, 90.0, 0.8);
        for (auto& x : lub) x = f1.process(x) * 2.2f;
        for (auto& x : dub) x = f2.process(x) * 2.2f;
        s.hit(lub, b, 1.0, 0.0);
        // 0.3 of a beat at 72 per minute puts the second sound a quarter of a second after the
        // first.
        s.hit(dub, b + 0.3, 1.0, 0.0);
    }
    Mono low1 = drone(frames, midi_hz(n("C2")), 0.14, 2, 0.5);
    Mono low2 = drone(frames, midi_hz(n("F#2")), 0.1, 3, 0.7, 0.5);
    Stereo cluster(frames);
    // The cluster gets its own song so that the tremolo shakes it without touching the heartbeat.
    // Tempo and beat count must equal those of `s`, because the loop below indexes both mixes with
    // one frame count.
    Song hi(72, 36, 1213);
    for (int q = 0; q < 3; ++q)
        hi.chord(string_pad, q * 12, 12.5, {double(n("C6")), double(n("C#6")), double(n("D6")) + (q == 2 ? 1 : 0)}, 0.35, 0.0);
    cluster = std::move(hi.mix());
    // 7 Hz is 210 whole cycles in 30 seconds. The gain moves between 0.2 and 1, so the cluster
    // trembles without falling silent.
    const double trem = loop_hz(7.0, seconds);
    for (std::size_t i = 0; i < frames; ++i) {
        double t = static_cast<double>(i) / kRate;
        float tr = static_cast<float>(0.6 + 0.4 * std::sin(2 * kPi * trem * t));
        // Added to the mix, not assigned, because the heartbeats are already in it.
        s.mix().l[i] += cluster.l[i] * tr + low1[i] + low2[i] * 0.6f;
        s.mix().r[i] += cluster.r[i] * tr + low1[i] * 0.6f + low2[i];
    }
    s.line(glass, 6, "G5/6 F#5/6 R/12 C#6/6", 0.3, 0.4);
    reverb_loop(s.mix(), 0.75, 0.4, 0.25, 0.85);
    return finish(s);
}

// The church: an organ chorale in D minor, in a long stone reverb.
Stereo iglesia() {
    Song s(60, 32, 1313);
    const std::vector<std::vector<const char*>> chords = {
        {"D3", "A3", "F4", "A4"},  {"Bb2", "F3", "D4", "Bb4"}, {"F2", "C4", "F4", "A4"},  {"C3", "G3", "E4", "G4"},
        {"D3", "A3", "F4", "D5"},  {"G2", "D4", "G4", "Bb4"},  {"A2", "E4", "A4", "C#5"}, {"A2", "E4", "G4", "C#5"},
        {"F2", "C4", "A4", "C5"},  {"C3", "G3", "E4", "C5"},   {"D3", "F4", "A4", "D5"},  {"Bb2", "F4", "Bb4", "D5"},
        {"G2", "D4", "G4", "Bb4"}, {"A2", "E4", "A4", "C#5"},  {"D3", "A3", "F4", "D5"},  {"D3", "A3", "D4", "F4"}};
    // Sixteen chords of two beats fill the 32. A length of 1.9 lifts the keys briefly before the
    // next chord, and the reverb covers the gap.
    for (int c = 0; c < 16; ++c) {
        // The pan follows the pitch, low notes left and high notes right: note 50 sits at -0.25
        // and note 74 at 0.35.
        for (const char* v : chords[c]) s.note(organ, c * 2, 1.9, n(v), 0.7, (n(v) - 60) / 40.0);
        s.note(organ, c * 2, 1.9, n(chords[c][0]) - 12, 0.5, 0.0);  // pedal
    }
    reverb_loop(s.mix(), 0.95, 0.45, 0.42, 0.7);
    return finish(s);
}

}  // namespace lira::assets::tracks
