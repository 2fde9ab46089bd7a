// The hospital's people: the receptionist behind his counter, the security guard and the doctor
// in his white coat, each in every pose the game shows them in.
#include <algorithm>
#include <cmath>
#include <functional>

#include "assets/paint/palette.h"
#include "assets/paint/rig.h"
#include "world/hospital/art/hospital_art.h"
#include "world/hospital/art/hospital_paint.h"

namespace lira::assets {

using namespace hospital_paint;

namespace {

constexpr int kOx = 60, kOy = 80;  // the figure's feet on the rig's scratch canvas
const Rgba kOut = colors::kOutline;

// Glasses: a rim of two pixels in front of the eye, and the arm back to the ear.
void glasses(Canvas& c, const Look& look, const Pose& p, Rgba rim) {
    const Point m = mouth_position(kOx, kOy, look, p);
    const int ex = int(std::floor(m.x)) - 1, ey = int(std::floor(m.y)) - 4;
    c.set(ex, ey, rim);
    c.set(ex + 1, ey, rim);
    c.set(ex + 1, ey + 1, rim);
    c.set(ex - 1, ey, rim);
    c.set(ex - 2, ey, shade(rim, 0.8));
    c.set(ex - 3, ey + 1, shade(rim, 0.8));
    c.blend(ex, ey + 1, rgb(220, 240, 250, 120));  // the glint on the lens
}

// Talking: the mouth moves unevenly, the head nods, one hand turns the words over.
std::vector<Pose> talk(const Pose& base, int frames, double hand, bool near = true) {
    static constexpr double kMouth[] = {0.9, 0.2, 0.7, 1.0, 0.1, 0.6, 0.3, 0.9, 0.0, 0.7, 0.5, 0.1, 0.8, 0.3};
    std::vector<Pose> out;
    for (int i = 0; i < frames; ++i) {
        const double s = std::sin(kTau * i / frames), c = std::cos(kTau * i / frames);
        Pose p = base;
        p.mouth = kMouth[i % 14];
        p.head = base.head - 2 + 4 * s;
        Arm& a = near ? p.near_arm : p.far_arm;
        const Arm& b = near ? base.near_arm : base.far_arm;
        a = {b.shoulder + hand * (0.5 + 0.5 * s), b.elbow + hand * (1.6 + 0.6 * c)};
        out.push_back(p);
    }
    return out;
}

// ---- the receptionist -------------------------------------------------------------------

Look recepcionista_look() {
    Look l;
    l.height = 47;
    l.build = 1.08;
    l.skin = rgb(224, 186, 160);
    l.hair = rgb(126, 122, 114);  // thin and grey
    l.top = rgb(112, 120, 96);     // a bobbled cardigan
    l.bottom = rgb(70, 70, 78);
    l.accent = rgb(190, 196, 200);  // the shirt collar
    l.lips = rgb(150, 96, 96);
    l.hair_style = Hair::Short;
    l.scarf = true;
    l.tired = true;
    return l;
}

Pose recepcionista_base() {
    Pose p;
    p.lean = 6;
    p.head = 8;
    p.near_arm = {26, 58};   // forearms on the counter
    p.far_arm = {22, 62};
    return p;
}

Sprite paint_recepcionista_moco(const Look& look) {
    // Leaning on the counter; the near hand comes up, a finger into his nose, a good dig,
    // a look at the result, a wipe on the counter's edge, and the arm back down.
    const Pose rest = recepcionista_base();
    const Point nose = mouth_position(kOx, kOy, look, rest);
    auto to_nose = [&](Pose p, double dx, double dy) {
        p.near_arm = reach(kOx, kOy, look, p, {nose.x + dx, nose.y + dy}, true);
        return p;
    };
    Pose up = rest;
    up.near_arm = {50, 90};
    Pose in = to_nose(rest, 1.5, -2.5);
    in.eyes = 0.4;
    Pose dig = to_nose(rest, 1.0, -3.0);
    dig.head = 2;
    dig.eyes = 0;
    Pose dig2 = to_nose(rest, 1.8, -2.2);
    dig2.head = 4;
    Pose look_at = rest;
    look_at.near_arm = {60, 70};
    look_at.head = 16;
    Pose wipe = rest;
    wipe.near_arm = {34, 40};
    std::vector<Pose> frames = {rest, blend(rest, up, 0.5), up, in, dig, dig2, dig, dig2, in, look_at, look_at, wipe, rest};
    return posed_figure("spr_recepcionista_moco", look, frames,
                     [](Canvas& c, const Look& l, const Pose& p, int) { glasses(c, l, p, rgb(40, 36, 40)); });
}

Sprite paint_recepcionista_hablar(const Look& look) {
    Pose base = recepcionista_base();
    base.head = 4;
    return posed_figure("spr_recepcionista_hablar", look, talk(base, 10, 24, false),
                     [](Canvas& c, const Look& l, const Pose& p, int) { glasses(c, l, p, rgb(40, 36, 40)); });
}

Sprite paint_recepcionista_disculpa(const Look& look) {
    // Apologetic: shoulders up, palms open toward her, head tilted, a sorry little shrug.
    std::vector<Pose> frames;
    for (int i = 0; i < 10; ++i) {
        const double s = std::sin(kTau * i / 10);
        Pose p = recepcionista_base();
        p.head = 18 + 4 * s;
        p.lean = 2;
        p.near_arm = {40 + 6 * s, 80 - 10 * s};
        p.far_arm = {36 + 4 * s, 84 - 8 * s};
        p.mouth = (i % 3 == 0) ? 0.8 : (i % 3 == 1 ? 0.2 : 0.5);
        p.dy = 0.6 * std::max(0.0, s);  // the shrug
        frames.push_back(p);
    }
    return posed_figure("spr_recepcionista_disculpa", look, frames,
                     [](Canvas& c, const Look& l, const Pose& p, int) { glasses(c, l, p, rgb(40, 36, 40)); });
}

// ---- the guard --------------------------------------------------------------------------

Look segurata_look() {
    Look l;
    l.height = 51;
    l.build = 1.3;
    l.skin = rgb(210, 160, 126);
    l.hair = rgb(40, 32, 30);
    l.top = rgb(40, 52, 78);       // navy uniform
    l.bottom = rgb(34, 40, 58);
    l.shoes = rgb(20, 18, 22);
    l.accent = rgb(214, 178, 70);  // badge and belt buckle
    l.lips = rgb(150, 90, 80);
    l.garment = Garment::Uniform;
    l.cap = true;
    return l;
}

Pose segurata_base() {
    Pose p;
    p.lean = 0;
    p.head = 2;
    p.near_arm = {-4, 34};  // thumbs in the belt
    p.far_arm = {-8, 30};
    p.near_leg = {5, -2};
    p.far_leg = {-5, -2};
    return p;
}

// The baton at his hip, the radio on his shoulder, the badge on his chest.
void kit(Canvas& c, const Look& look, const Pose& p) {
    const Point m = mouth_position(kOx, kOy, look, p);
    const int chest_x = int(m.x) - 3, chest_y = int(m.y) + 8;
    c.set(chest_x, chest_y, look.accent);
    c.set(chest_x, chest_y + 1, shade(look.accent, 0.7));
    c.set(chest_x - 4, chest_y - 2, rgb(20, 20, 24));  // radio
    c.set(chest_x - 4, chest_y - 1, rgb(20, 20, 24));
    c.set(chest_x - 3, chest_y - 3, rgb(20, 20, 24));
}

Sprite paint_poli_quieto(const Look& look) {
    // Standing his ground: he shifts his weight, hitches the belt, and looks round.
    const Pose b = segurata_base();
    std::vector<Pose> frames;
    for (int i = 0; i < 12; ++i) {
        const double s = std::sin(kTau * i / 12);
        Pose p = b;
        p.lean = 1.0 * s;
        p.near_leg = {5 + 2 * s, -2};
        p.far_leg = {-5 + 2 * s, -2 - 3 * std::max(0.0, s)};
        if (i >= 4 && i <= 7) {  // the hitch
            p.near_arm = {4, 48};
            p.far_arm = {0, 44};
            p.dy = i == 5 || i == 6 ? 0.6 : 0;
        }
        p.head = b.head + (i >= 8 ? -8 : 0);  // a glance up the corridor
        frames.push_back(p);
    }
    return posed_figure("spr_poli_quieto", look, frames, [](Canvas& c, const Look& l, const Pose& p, int) { kit(c, l, p); });
}

Sprite paint_poli_andar(const Look& look) {
    Pose b = segurata_base();
    b.lean = 3;
    return posed_figure("spr_poli_andar", look, walk_cycle(b, 8, 18, 14, false, false, 1.5), [](Canvas& c, const Look& l, const Pose& p, int) { kit(c, l, p); });
}

Sprite paint_poli_hablar(const Look& look) {
    Pose b = segurata_base();
    b.near_arm = {30, 20};  // one hand raised, the finger wagging
    std::vector<Pose> frames = talk(b, 10, 16, true);
    return posed_figure("spr_poli_hablar", look, frames, [](Canvas& c, const Look& l, const Pose& p, int) { kit(c, l, p); });
}

// The stop: he steps in, throws up a flat hand, then takes her by the arm and holds on. Frame
// 12 is the hold the receptionist's call freezes; the last six loop while he keeps hold.
Sprite paint_poli_parar(const Look& look) {
    const Pose b = segurata_base();
    Pose step = b;
    step.lean = 8;
    step.near_leg = {22, -8};
    step.far_leg = {-12, -10};
    step.near_arm = {40, 30};
    Pose palm = step;
    palm.near_arm = {92, -6};  // the flat hand: stop
    palm.head = -4;
    palm.mouth = 1;
    Pose palm2 = palm;
    palm2.near_arm = {96, -10};
    palm2.mouth = 0.3;
    Pose reach_out = palm;
    reach_out.near_arm = {78, 6};
    reach_out.lean = 10;
    reach_out.mouth = 0;
    Pose grip = b;
    grip.lean = 6;
    grip.near_leg = {14, -4};
    grip.far_leg = {-10, -6};
    grip.near_arm = {70, 4};   // his hand closed on her arm
    grip.far_arm = {30, 50};
    grip.head = 6;
    std::vector<Pose> frames = tween({b, step, palm, palm2, palm, reach_out, grip}, 7, false);
    // The hold: he keeps her arm, tugging a little and breathing hard.
    for (int i = 0; i < 6; ++i) {
        const double s = std::sin(kTau * i / 6);
        Pose p = grip;
        p.lean = grip.lean + 1.5 * s;
        p.near_arm = {70 - 3 * s, 4 + 4 * s};
        p.head = grip.head + 2 * s;
        frames.push_back(p);
    }
    return posed_figure("spr_poli_parar", look, frames, [](Canvas& c, const Look& l, const Pose& p, int) { kit(c, l, p); });
}

// ---- the doctor -------------------------------------------------------------------------

Look doctor_look() {
    Look l;
    l.height = 50;
    l.build = 0.98;
    l.skin = rgb(232, 200, 182);
    l.hair = rgb(188, 188, 196);   // silver, neatly combed
    l.top = rgb(238, 244, 246);    // the white coat
    l.bottom = rgb(72, 78, 92);
    l.shoes = rgb(30, 26, 30);
    l.accent = rgb(60, 66, 80);    // the stethoscope round his neck
    l.lips = rgb(170, 110, 110);
    l.garment = Garment::Coat;
    l.hair_style = Hair::Short;
    l.scarf = true;
    return l;
}

Pose doctor_base() {
    Pose p;
    p.lean = 1;
    p.head = 4;
    p.near_arm = {3, 10};  // arms loose at his sides
    p.far_arm = {-3, 8};
    p.near_leg = {3, -2};
    p.far_leg = {-3, -2};
    return p;
}

// The coat's pocket with its pens, and the glasses.
void doctor_kit(Canvas& c, const Look& look, const Pose& p) {
    glasses(c, look, p, rgb(150, 120, 60));
    const Point m = mouth_position(kOx, kOy, look, p);
    const int px = int(m.x) - 3, py = int(m.y) + 9;
    c.set(px, py, rgb(40, 90, 170));
    c.set(px + 1, py, rgb(200, 40, 50));
}

Sprite paint_doctor_quieto(const Look& look) {
    // He waits, perfectly calm: a slow breath, a rise on his toes, a small tilt of the head.
    std::vector<Pose> frames = breathing(doctor_base(), 10, 1, 2, 3, 0.8);
    for (int i = 4; i < 7; ++i) frames[i].dy = 0.6, frames[i].head += 4;
    return posed_figure("spr_doctor_quieto", look, frames, [](Canvas& c, const Look& l, const Pose& p, int) { doctor_kit(c, l, p); });
}

Sprite paint_doctor_caminar(const Look& look) {
    Pose b = doctor_base();
    b.lean = 2;
    return posed_figure("spr_doctor_caminar", look, walk_cycle(b, 8, 17, 12, false, false, 1.5),
                     [](Canvas& c, const Look& l, const Pose& p, int) { doctor_kit(c, l, p); });
}

Sprite paint_doctor_hablar(const Look& look) {
    Pose b = doctor_base();
    b.near_arm = {24, 40};
    b.head = 8;
    return posed_figure("spr_doctor_hablar", look, talk(b, 10, 18, true),
                     [](Canvas& c, const Look& l, const Pose& p, int) { doctor_kit(c, l, p); });
}

// Seated behind his desk: a chair of his own, fingers steepled on his lap.
Pose doctor_sentado_base() {
    Pose p = doctor_base();
    p.lean = 4;
    p.head = 6;
    p.hip_dx = -3;
    p.near_leg = {80, -90};
    p.far_leg = {76, -86};
    p.near_arm = {30, 70};
    p.far_arm = {26, 74};
    return p;
}

void doctor_chair(Canvas& c, const Look&, const Pose&, int) {
    outlined(c, [&](Canvas& l) {
        const int seat_y = kOy - 12, left = kOx - 12, right = kOx + 2;
        const Rgba leather = rgb(70, 44, 40), chrome = rgb(176, 184, 196);
        l.fill_rect(left, seat_y - 1, right - left + 1, 3, leather);
        l.fill_rect(left - 1, seat_y - 22, 4, 22, leather);   // high back
        l.fill_rect(left, seat_y - 21, 1, 18, shade(leather, 1.3));
        l.fill_rect(kOx - 5, seat_y + 2, 1, kOy - seat_y - 3, chrome);  // the stem
        l.fill_rect(kOx - 10, kOy - 1, 11, 1, chrome);                   // the star foot
    });
}

Sprite paint_doctor_sentado(const Look& look) {
    return posed_figure("spr_doctor_sentado", look, breathing(doctor_sentado_base(), 8, 1, 2, 3, 0.7),
                     [](Canvas& c, const Look& l, const Pose& p, int) { doctor_kit(c, l, p); }, doctor_chair);
}

Sprite paint_doctor_sentado_hablar(const Look& look) {
    Pose b = doctor_sentado_base();
    return posed_figure("spr_doctor_sentado_hablar", look, talk(b, 12, 18, true),
                     [](Canvas& c, const Look& l, const Pose& p, int) { doctor_kit(c, l, p); }, doctor_chair);
}

}  // namespace

std::vector<Sprite> paint_hospital_people() {
    const Look rece = recepcionista_look(), guard = segurata_look(), doc = doctor_look();
    return {
        paint_recepcionista_moco(rece), paint_recepcionista_hablar(rece), paint_recepcionista_disculpa(rece),
        paint_poli_quieto(guard),       paint_poli_andar(guard),          paint_poli_hablar(guard),
        paint_poli_parar(guard),        paint_doctor_quieto(doc),         paint_doctor_caminar(doc),
        paint_doctor_hablar(doc),       paint_doctor_sentado(doc),        paint_doctor_sentado_hablar(doc),
    };
}

}  // namespace lira::assets
