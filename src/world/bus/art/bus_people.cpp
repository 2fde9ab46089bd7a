// The bus's people: the driver at his wheel, and Teodor, seated, with the small bird in his
// fist: alive, killed, dead. Both are drawn facing right; the room mirrors them to face the
// front of the bus.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "assets/paint/rig.h"
#include "world/bus/art/bus_art.h"
#include "world/bus/art/bus_paint.h"

namespace lira::assets {

using namespace bus_paint;

namespace {

constexpr int kOx = 60, kOy = 80;  // the figure's feet on the rig's scratch canvas

// Talking: the mouth moves unevenly, the head nods a little.
void hablar(Pose& p, int i, int n, double cabeceo) {
    static constexpr double kBoca[] = {0.9, 0.2, 0.7, 1.0, 0.1, 0.6, 0.3, 0.9, 0.0, 0.7, 0.5, 0.1};
    p.mouth = kBoca[i % 12];
    p.head += cabeceo * std::sin(kTau * i / n);
}

// Seated on a seat of the room (the seat itself is the room's): knees forward, feet on the floor.
Pose sentado() {
    Pose p;
    p.hip_dx = -3;
    p.near_leg = {80, -90};
    p.far_leg = {76, -86};
    return p;
}

// ---- the driver ---------------------------------------------------------------------------

Look conductor_look() {
    Look l;
    l.height = 49;
    l.build = 1.15;
    l.skin = rgb(212, 168, 136);
    l.hair = rgb(70, 66, 70);
    l.top = rgb(46, 56, 92);        // the line's uniform
    l.bottom = rgb(40, 42, 58);
    l.accent = colors::kNeonDeep;   // the band of his cap
    l.lips = rgb(150, 90, 80);
    l.garment = Garment::Uniform;
    l.cap = true;
    l.beard = true;
    l.tired = true;
    return l;
}

// The wheel, near flat as a bus's is, in front of his chest; its column goes down and forward
// to the dashboard (which is the room's).
constexpr double kVolanteX = 10, kVolanteY = -25;

Point volante(double dx, double dy) { return {kOx + kVolanteX + dx, kOy + kVolanteY + dy}; }

Pose conductor_base(double giro) {
    Pose p = sentado();
    p.lean = 4;
    p.head = 2;
    p.near_leg = {84, -66};  // his feet reach the pedals
    p.far_leg = {80, -70};
    const Look l = conductor_look();
    // Hands on the rim's near edge, turning it a little with the road.
    p.near_arm = reach(kOx, kOy, l, p, volante(-3 + giro, -1 + giro * 0.3), true);
    p.far_arm = reach(kOx, kOy, l, p, volante(1 - giro, 0 - giro * 0.3), false);
    return p;
}

void asiento_conductor(Canvas& c, const Look&, const Pose&, int) {
    outlined(c, [&](Canvas& k) {
        const int seat = kOy - 13;
        k.fill_rect(kOx - 14, seat, 17, 4, rgb(50, 50, 62));
        k.fill_rect(kOx - 16, seat - 24, 5, 26, rgb(50, 50, 62));      // the high back
        k.fill_rect(kOx - 15, seat - 30, 4, 5, rgb(60, 60, 72));       // the headrest
        k.fill_rect(kOx - 15, seat - 22, 1, 20, rgb(76, 76, 90));
        k.fill_rect(kOx - 7, seat + 4, 3, kOy - seat - 6, rgb(120, 124, 136));  // its spring column
        k.fill_rect(kOx - 11, kOy - 3, 11, 2, rgb(90, 94, 106));
    });
}

// The column behind his hands, the rim over them: its near edge up toward him.
void columna(Canvas& c, const Look&, const Pose&, int) {
    outlined(c, [&](Canvas& k) { k.thick_line(volante(2, 1), volante(9, 13), 1.5, rgb(70, 70, 84)); });
}

void volante_aro(Canvas& c, double giro) {
    outlined(c, [&](Canvas& k) {
        const Point a = volante(-6, -2), b = volante(6, 2);
        k.thick_line(a, b, 1.6, rgb(86, 86, 100));
        k.fill_ellipse(volante(0, 0).x, volante(0, 0).y, 2, 1, rgb(120, 120, 136));  // the hub
        // A grip mark on the rim that moves as he turns it.
        const Point g = volante(2 * giro, 0.7 * giro);
        k.set(int(std::floor(g.x)), int(std::floor(g.y)), rgb(130, 130, 150));
    });
}

Sprite paint_conductor_quieto(const Look& l) {
    // Driving: small turns of the wheel with the road, his body swaying with them.
    std::vector<Pose> poses;
    std::vector<double> giros;
    for (int i = 0; i < 8; ++i) {
        const double g = 1.2 * std::sin(kTau * i / 8);
        Pose p = conductor_base(g);
        p.head += 1.5 * std::sin(kTau * i / 8 + 1);
        poses.push_back(p);
        giros.push_back(g);
    }
    return posed_figure("spr_conductor_quieto", l, poses,
                       [giros](Canvas& c, const Look&, const Pose&, int f) { volante_aro(c, giros[f]); },
                       [](Canvas& c, const Look& lk, const Pose& p, int f) { asiento_conductor(c, lk, p, f); columna(c, lk, p, f); });
}

Sprite paint_conductor_hablar(const Look& l) {
    // The bus stands: he sits back, one hand on the wheel, and calls the stop over his shoulder.
    std::vector<Pose> poses;
    for (int i = 0; i < 10; ++i) {
        Pose p = conductor_base(0);
        p.lean = 0;
        p.head = -6;
        hablar(p, i, 10, 3);
        p.far_arm = reach(kOx, kOy, l, p, volante(1, 0), false);
        p.near_arm = {60 + 22 * std::sin(kTau * i / 10), 45};  // his near hand rises off it as he speaks
        poses.push_back(p);
    }
    return posed_figure("spr_conductor_hablar", l, poses,
                       [](Canvas& c, const Look&, const Pose&, int) { volante_aro(c, 0); },
                       [](Canvas& c, const Look& lk, const Pose& p, int f) { asiento_conductor(c, lk, p, f); columna(c, lk, p, f); });
}

// ---- Teodor and his bird ------------------------------------------------------------------

Look teodor_look() {
    Look l;
    l.height = 50;
    l.build = 0.86;
    l.skin = rgb(228, 210, 196);    // pale, as if he never saw the sun
    l.hair = rgb(196, 196, 204);
    l.top = rgb(62, 70, 64);        // a long coat, bottle green gone grey
    l.bottom = rgb(46, 44, 52);
    l.shoes = rgb(30, 26, 26);
    l.accent = rgb(134, 40, 52);    // his scarf
    l.lips = rgb(170, 120, 126);
    l.garment = Garment::Coat;
    l.hair_style = Hair::Short;
    l.scarf = true;
    l.tired = true;
    return l;
}

const Rgba kPluma = rgb(244, 212, 58), kPlumaSombra = rgb(200, 160, 40);
const Rgba kPlumaMuerta = rgb(196, 178, 110), kPico = rgb(232, 138, 44);

// The bird in his fist: only its head shows above his fingers, and its tail below.
struct Pajaro {
    double mira = 0;     // its head turned: -1 to him, 1 away
    bool pico = false;   // beak open: it chirps
    double apretado = 0; // his fingers closing on it: 0 loose .. 1 shut
    bool muerto = false;
    double cae = -1;     // a feather falling: 0 just loose .. 1 on his knee; -1 none
};

void pajaro_en_puno(Canvas& c, const Look& l, const Pose& p, const Pajaro& b) {
    const Point h = hand_position(kOx, kOy, l, p, true);
    const int hx = int(std::floor(h.x)), hy = int(std::floor(h.y));
    outlined(c, [&](Canvas& k) {
        if (!b.muerto) {
            const int dx = int(std::lround(b.mira));
            const int sube = b.apretado > 0.5 ? 1 : 2;  // squeezed, it sinks into the fist
            k.fill_rect(hx - 1 + dx, hy - sube - 2, 3, 3, kPluma);
            k.set(hx - 1 + dx, hy - sube, kPlumaSombra);
            k.set(hx + 2 + dx, hy - sube - 1, kPico);
            if (b.pico) k.set(hx + 2 + dx, hy - sube, kPico);
            k.set(hx + dx, hy - sube - 2, rgb(20, 16, 24));  // its eye
            k.fill_rect(hx - 3, hy + 1, 2, 1, kPlumaSombra);  // the tail out of the back of his hand
        } else {
            // Limp: its neck over the front of his fist, the head hanging upside down under it, the
            // beak to the floor; the tail sticks out stiff at the back.
            k.set(hx + 2, hy, kPlumaMuerta);
            k.fill_rect(hx + 2, hy + 1, 2, 2, kPlumaMuerta);
            k.set(hx + 3, hy + 1, shade(kPlumaMuerta, 0.7));  // its shut eye
            k.set(hx + 2, hy + 3, shade(kPico, 0.75));
            k.fill_rect(hx - 3, hy - 1, 2, 1, shade(kPlumaMuerta, 0.85));
        }
    });
    // His fingers round it, the knuckles whitening as he closes them.
    const Rgba piel = b.apretado > 0.5 ? shade(l.skin, 1.05) : l.skin;
    c.fill_rect(hx - 1, hy - 1, 3, 3, piel);
    c.set(hx - 2, hy, shade(l.skin, 0.8));
    if (b.apretado > 0.3) {
        c.set(hx - 1, hy - 1, shade(l.skin, 0.75));
        c.set(hx + 1, hy - 1, shade(l.skin, 0.75));
    }
    if (b.apretado > 0.8) c.fill_rect(hx - 1, hy + 1, 3, 1, shade(l.skin, 0.7));
    if (b.cae >= 0) {
        // A feather, loose, rocking down past his knee.
        const double t = b.cae;
        const int fx = hx + int(std::lround(2 * std::sin(t * kTau * 1.5))) + 1, fy = hy + 2 + int(t * 14);
        c.set(fx, fy, kPluma);
        c.set(fx + 1, fy, kPlumaSombra);
    }
}

// The dead bird lying on his open palm, on its back, feet up, its head over the edge.
void pajaro_en_palma(Canvas& c, const Look& l, const Pose& p) {
    const Point h = hand_position(kOx, kOy, l, p, true);
    const int hx = int(std::floor(h.x)), hy = int(std::floor(h.y));
    outlined(c, [&](Canvas& k) {
        k.fill_rect(hx - 2, hy - 2, 5, 2, kPlumaMuerta);
        k.set(hx + 3, hy - 1, kPlumaMuerta);            // the head, hanging
        k.set(hx + 3, hy, shade(kPico, 0.8));
        k.set(hx - 1, hy - 3, rgb(120, 90, 60));        // its feet in the air
        k.set(hx + 1, hy - 3, rgb(120, 90, 60));
        k.set(hx - 3, hy - 2, shade(kPlumaMuerta, 0.8));  // the tail
    });
    c.fill_rect(hx - 3, hy, 7, 1, l.skin);          // the flat of his hand under it
    c.set(hx + 4, hy - 1, l.skin);                  // his thumb
}

// His hat: a narrow-brimmed felt, pulled low.
void sombrero(Canvas& c, const Look& l, const Pose& p) {
    const Point m = mouth_position(kOx, kOy, l, p);
    const double inclina = (p.lean + p.head * 0.8) * kTau / 360;
    const double cx = m.x - 2.6 + 5.5 * std::sin(inclina), cy = m.y - 5.6 + 1.5 * (1 - std::cos(inclina));
    outlined(c, [&](Canvas& k) {
        const Rgba fieltro = rgb(44, 46, 54);
        k.fill_rect(int(std::lround(cx - 5)), int(std::lround(cy)), 10, 1, fieltro);      // the brim
        k.fill_rect(int(std::lround(cx - 3)), int(std::lround(cy - 3)), 7, 3, fieltro);   // the crown
        k.fill_rect(int(std::lround(cx - 3)), int(std::lround(cy - 1)), 7, 1, l.accent);  // its band
        k.set(int(std::lround(cx - 1)), int(std::lround(cy - 3)), shade(fieltro, 1.4));
    });
}

// Seated, hunched a little, his fist with the bird on his lap, the other hand on his knee.
Pose teodor_base() {
    Pose p = sentado();
    p.lean = 8;
    p.head = 10;
    p.near_arm = {38, 66};
    p.far_arm = reach(kOx, kOy, teodor_look(), p, {kOx + 3.0, kOy - 17.0}, false);  // on his knee
    return p;
}

Pose con_mano(Pose p, Point donde) {
    p.near_arm = reach(kOx, kOy, teodor_look(), p, donde, true);
    return p;
}

// The fist on his lap, and raised to his face.
Point regazo() { return {kOx + 6.0, kOy - 21.0}; }

struct Fotograma {
    Pose pose = teodor_base();
    Pajaro pajaro;
    bool en_palma = false;
};

// A pose of n frames: each starts from his seated pose and `fotograma` makes it frame i.
Sprite teodor(const std::string& name, int n, const std::function<void(int, Fotograma&)>& fotograma) {
    std::vector<Fotograma> fs(n);
    std::vector<Pose> poses;
    for (int i = 0; i < n; ++i) {
        fotograma(i, fs[i]);
        poses.push_back(fs[i].pose);
    }
    const Look l = teodor_look();
    return posed_figure(name, l, poses,
                       [fs](Canvas& c, const Look& lk, const Pose& p, int i) {
                      sombrero(c, lk, p);
                      if (fs[i].en_palma) pajaro_en_palma(c, lk, p);
                      else pajaro_en_puno(c, lk, p, fs[i].pajaro);
                  },
                  nullptr);
}

void muerto(Pajaro& b) {
    b.muerto = true;
    b.apretado = 1;
}

Sprite paint_teodor_vivo_quieto() {
    // He looks down at the bird; it turns its head this way and that, and twice it chirps.
    return teodor("spr_teodor_vivo_quieto", 12, [](int i, Fotograma& f) {
        f.pose.lean += 0.6 * std::sin(kTau * i / 12);
        f.pose = con_mano(f.pose, regazo());
        f.pajaro.mira = i < 4 ? 0 : i < 7 ? 1 : i < 10 ? -1 : 0;
        f.pajaro.pico = i == 5 || i == 8;
        f.pose.eyes = i == 9 ? 0 : 1;
    });
}

Sprite paint_teodor_muerto_quieto() {
    // He sits still with the dead bird in his fist, breathing slowly, looking at nothing.
    return teodor("spr_teodor_muerto_quieto", 8, [](int i, Fotograma& f) {
        f.pose.head = 6 + std::sin(kTau * i / 8);
        f.pose.lean = 8 + 0.7 * std::sin(kTau * i / 8);
        f.pose = con_mano(f.pose, regazo());
        muerto(f.pajaro);
    });
}

// He looks up at her and speaks, gently, while the bird stirs in his fist; after its death he
// sits straighter and nods less.
Sprite teodor_hablando(const std::string& name, bool pajaro_muerto) {
    return teodor(name, 10, [pajaro_muerto](int i, Fotograma& f) {
        f.pose.lean = pajaro_muerto ? 6 : 5;
        f.pose.head = pajaro_muerto ? -2 : -4;
        hablar(f.pose, i, 10, pajaro_muerto ? 1.5 : 2);
        f.pose = con_mano(f.pose, regazo());
        if (pajaro_muerto) {
            muerto(f.pajaro);
        } else {
            f.pajaro.mira = i % 5 == 0 ? 1 : 0;
        }
    });
}

Sprite paint_teodor_vivo_pajaro() {
    // He lifts the fist to his face and talks to the bird, nose to beak; it stays there.
    return teodor("spr_teodor_vivo_pajaro", 10, [](int i, Fotograma& f) {
        Pose& p = f.pose;
        const double t = std::min(1.0, i / 5.0);
        p.head = 10 + 8 * t;
        p.lean = 8 + 2 * t;
        const Point m = mouth_position(kOx, kOy, teodor_look(), p);
        const Point cara{m.x + 5, m.y + 2}, r = regazo();
        if (i >= 5) hablar(p, i, 10, 0);
        p.mouth = i >= 5 ? (i == 9 ? 0.5 : p.mouth) : 0;
        p = con_mano(p, {r.x + (cara.x - r.x) * t, r.y + (cara.y - r.y) * t});
        f.pajaro.mira = -1;  // it looks at him
        f.pajaro.pico = i == 7;
    });
}

Sprite paint_teodor_mata_pajaro() {
    // The bird struggles; his fist closes on it, tighter; it stops. A feather falls; he holds on.
    return teodor("spr_teodor_mata_pajaro", 12, [](int i, Fotograma& f) {
        f.pose.lean = 8 + std::min(i, 6) * 0.6;
        f.pose.head = 12;
        f.pose = con_mano(f.pose, regazo());
        f.pose.eyes = i >= 4 && i <= 5 ? 0 : 1;  // he shuts his eyes for the moment itself
        f.pajaro.apretado = std::min(1.0, i / 5.0);
        f.pajaro.mira = i < 4 ? (i % 2 ? 1 : -1) : 0;  // it thrashes
        f.pajaro.pico = i < 4;
        f.pajaro.muerto = i >= 6;
        if (i >= 6) f.pajaro.cae = (i - 6) / 5.0;
    });
}

Sprite paint_teodor_muerto_pajaro() {
    // He raises his hand toward her and opens it: the bird on his palm, feet up. He holds it out.
    return teodor("spr_teodor_muerto_pajaro", 10, [](int i, Fotograma& f) {
        const double t = std::min(1.0, i / 6.0);
        f.pose.head = 10 - 8 * t;
        f.pose.lean = 8 - 3 * t;
        const Point r = regazo(), fuera{kOx + 14.0, kOy - 30.0};
        f.pose = con_mano(f.pose, {r.x + (fuera.x - r.x) * t, r.y + (fuera.y - r.y) * t});
        f.en_palma = i >= 4;
        muerto(f.pajaro);
    });
}

}  // namespace

std::vector<Sprite> paint_bus_people() {
    const Look conductor = conductor_look();
    return {paint_conductor_quieto(conductor),
            paint_conductor_hablar(conductor),
            paint_teodor_vivo_quieto(),
            teodor_hablando("spr_teodor_vivo_hablando", false),
            paint_teodor_vivo_pajaro(),
            paint_teodor_mata_pajaro(),
            paint_teodor_muerto_quieto(),
            teodor_hablando("spr_teodor_muerto_hablando", true),
            paint_teodor_muerto_pajaro()};
}

}  // namespace lira::assets
