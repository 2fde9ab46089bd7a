// The seven passers-by, drawn with the rig and what each carries: the clown's wig, nose and huge
// shoes; Gaspar's stiff, leaning-back stance and bow tie; the businessman's telephone and
// briefcase; the student's backpack; the preacher's placard; Santa's hat, beard, sack and bell;
// the old woman's shawl and cane.
#include "world/streets/art/paseantes_art.h"
#include "world/streets/art/paseantes_layout.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "assets/paint/palette.h"
#include "assets/paint/pixel_font.h"
#include "assets/paint/rig.h"
#include "assets/paint/texture.h"

namespace lira::assets {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTau = 2 * kPi;
constexpr int kW = 121, kH = 100, kOx = 60, kOy = 84;  // the scratch canvas and the feet on it
const Rgba kOut = colors::kOutline;

double rad(double d) { return d * kPi / 180; }

// Where the body is in one frame, in canvas coordinates: estimated from the lips the rig reports
// and the pose's angles.
struct Cuerpo {
    Point boca, cabeza, hombro, cadera, mano, mano_lejos;
    double r = 3.5;       // head radius
    Point frente, arriba;  // the head's forward and up directions
    Point frente_torso, arriba_torso;
};

Cuerpo cuerpo(const Look& look, const Pose& p) {
    Cuerpo c;
    c.r = 0.078 * look.height;
    c.boca = mouth_position(kOx, kOy, look, p);
    const double a = rad(p.lean + p.rot + p.head * 0.5);
    c.frente = {std::cos(a), std::sin(a)};
    c.arriba = {std::sin(a), -std::cos(a)};
    const double k = 0.58 * c.r;
    c.cabeza = {c.boca.x - k * c.frente.x + k * c.arriba.x, c.boca.y - k * c.frente.y + k * c.arriba.y};
    const double n = rad(p.lean + p.rot + p.head * 0.8);
    c.hombro = {c.cabeza.x - (c.r + 1.5) * std::sin(n), c.cabeza.y + (c.r + 1.5) * std::cos(n)};
    const double t = rad(p.lean + p.rot);
    c.arriba_torso = {std::sin(t), -std::cos(t)};
    c.frente_torso = {std::cos(t), std::sin(t)};
    const double torso = 0.29 * look.height;
    c.cadera = {c.hombro.x - torso * c.arriba_torso.x, c.hombro.y - torso * c.arriba_torso.y};
    c.mano = hand_position(kOx, kOy, look, p, true);
    c.mano_lejos = hand_position(kOx, kOy, look, p, false);
    return c;
}

// A point `f` forward and `u` up from `o` along two directions.
Point mas(Point o, Point frente, double f, Point arriba, double u) {
    return {o.x + f * frente.x + u * arriba.x, o.y + f * frente.y + u * arriba.y};
}
Point en_cabeza(const Cuerpo& c, double f, double u) { return mas(c.cabeza, c.frente, f, c.arriba, u); }
Point en_torso(const Cuerpo& c, double alto, double f) {
    // alto: 0 at the hip, 1 at the shoulder.
    const Point o{c.cadera.x + (c.hombro.x - c.cadera.x) * alto, c.cadera.y + (c.hombro.y - c.cadera.y) * alto};
    return mas(o, c.frente_torso, f, c.arriba_torso, 0);
}

// One frame as it is being painted.
struct Marco {
    const Look& look;
    const Pose& pose;
    const Cuerpo& c;
    const Canvas& figura;  // the figure alone, for finding what the rig painted where
    int f, n;              // frame and frame count
};
using Capa = std::function<void(Canvas&, const Marco&)>;

// Each frame: what goes behind, the figure, what goes in front.
Sprite pintar(const std::string& name, const Look& look, const std::vector<Pose>& frames, const Capa& detras,
              const Capa& delante) {
    Sprite s;
    s.name = name;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        Canvas fig(kW, kH), c(kW, kH);
        draw_figure(fig, kOx, kOy, look, frames[i]);
        const Cuerpo cu = cuerpo(look, frames[i]);
        const Marco m{look, frames[i], cu, fig, int(i), int(frames.size())};
        if (detras) detras(c, m);
        c.blit(fig, 0, 0);
        if (delante) delante(c, m);
        s.frames.push_back(std::move(c));
    }
    s.xorig = kOx;
    s.yorig = kOy;
    crop_to_content(s, 1);
    return s;
}

// Paints on a layer of its own and outlines it before laying it on.
void con_borde(Canvas& c, const std::function<void(Canvas&)>& paint) {
    Canvas layer(c.width(), c.height());
    paint(layer);
    layer.outline(kOut);
    c.blit(layer, 0, 0);
}

void punto(Canvas& c, Point p, Rgba col) { c.set(int(std::floor(p.x)), int(std::floor(p.y)), col); }

// The box of the pixels of one colour in the figure (a shoe, a hand); empty when there is none.
Box caja_de(const Canvas& fig, Rgba col) {
    Box b{fig.width(), fig.height(), -1, -1};
    for (int y = 0; y < fig.height(); ++y)
        for (int x = 0; x < fig.width(); ++x)
            if (fig.at(x, y) == col) {
                b.left = std::min(b.left, x);
                b.right = std::max(b.right, x);
                b.top = std::min(b.top, y);
                b.bottom = std::max(b.bottom, y);
            }
    return b;
}

// --- motion -------------------------------------------------------------------------------------

// Lips that move unevenly, as speech does.
double boca_habla(int i) {
    static constexpr double kBoca[] = {0.9, 0.2, 0.7, 1.0, 0.1, 0.6, 0.3, 0.9, 0.0, 0.8, 0.4, 0.1, 0.7, 0.3};
    return kBoca[i % 14];
}

// A loop of n frames around a pose: `mueve` changes each frame by its phase (0..tau).
std::vector<Pose> ciclo(const Pose& base, int n, const std::function<void(Pose&, double, int)>& mueve) {
    std::vector<Pose> out;
    for (int i = 0; i < n; ++i) {
        Pose p = base;
        mueve(p, kTau * i / n, i);
        out.push_back(p);
    }
    return out;
}

// Breathing: the chest and head rise and settle; a blink on one frame.
void respira(Pose& p, double ph, int i, double cuanto = 1, int parpadeo = 3) {
    p.lean += 0.8 * cuanto * std::sin(ph);
    p.head += 1.5 * cuanto * std::sin(ph);
    p.near_arm.elbow += 2 * cuanto * std::sin(ph);
    p.far_arm.elbow += 2 * cuanto * std::sin(ph);
    if (i == parpadeo) p.eyes = 0;
}

// Talking: uneven lips, a nod, and one hand turning the words over.
void habla(Pose& p, double ph, int i, bool mano_cerca, double gesto) {
    p.mouth = boca_habla(i);
    p.head += -1.5 + 3 * std::sin(ph);
    Arm& a = mano_cerca ? p.near_arm : p.far_arm;
    a.shoulder += gesto * (0.5 + 0.5 * std::sin(ph));
    a.elbow += gesto * (1.2 + 0.6 * std::cos(ph));
}

Pose de_pie() {
    Pose p;
    p.lean = 2;
    p.head = 3;
    p.near_arm = {6, 10};
    p.far_arm = {-6, 10};
    p.near_leg = {3, -3};
    p.far_leg = {-3, -3};
    return p;
}

// One-shot keyframed action: n frames from the first key to the last.
std::vector<Pose> accion(const std::vector<Pose>& keys, int n) { return tween(keys, n, false); }

// =================================================================================================
// The clown: a faded lime suit with red pompoms, a ruff, white make-up run at the edges, a red
// nose and mouth, a bald crown in a bush of orange wig, and shoes twice his feet.

Look payaso_look() {
    Look l;
    l.height = 48;
    l.build = 1.2;
    l.skin = rgb(238, 232, 224);  // make-up
    l.hair = rgb(232, 112, 36);
    l.top = rgb(150, 168, 70);
    l.bottom = rgb(128, 146, 58);
    l.shoes = rgb(204, 38, 46);
    l.accent = rgb(240, 236, 220);
    l.lips = rgb(200, 30, 40);
    l.hair_style = Hair::Bald;
    return l;
}

const Rgba kPelucaOscura = rgb(180, 70, 24);
const Rgba kPompon = rgb(214, 40, 52);

void payaso_detras(Canvas& c, const Marco& m) {
    const Cuerpo& b = m.c;
    // The wig: a bush behind the ear and over the back of the crown.
    con_borde(c, [&](Canvas& l) {
        const Point a = en_cabeza(b, -b.r * 0.95, b.r * 0.1), z = en_cabeza(b, -b.r * 0.45, b.r * 0.8),
                    f = en_cabeza(b, b.r * 0.1, b.r * 0.95);
        l.fill_ellipse(a.x, a.y, b.r * 0.95, b.r * 1.0, m.look.hair);
        l.fill_ellipse(z.x, z.y, b.r * 0.75, b.r * 0.65, m.look.hair);
        l.fill_ellipse(f.x, f.y, b.r * 0.45, b.r * 0.4, m.look.hair);
        for (const Point& q : {a, z})
            for (int k = 0; k < 3; ++k) punto(l, {q.x - 1 + k, q.y + 1 - (k % 2)}, kPelucaOscura);
    });
    // The far shoe, long and round-toed, behind the near leg.
    const Box far = caja_de(m.figura, shade(m.look.shoes, 0.8));
    if (!far.empty())
        con_borde(c, [&](Canvas& l) {
            l.fill_ellipse(far.right + 1.0, far.bottom - 0.5, 4.2, 1.8, shade(m.look.shoes, 0.8));
        });
}

void payaso_delante(Canvas& c, const Marco& m) {
    const Cuerpo& b = m.c;
    // The near shoe.
    const Box near = caja_de(m.figura, m.look.shoes);
    if (!near.empty())
        con_borde(c, [&](Canvas& l) {
            l.fill_ellipse(near.right + 1.5, near.bottom - 0.5, 4.6, 1.9, m.look.shoes);
            l.set(near.right + 3, near.bottom - 2, rgb(240, 120, 120));
        });
    // Red nose, a wide painted smile, the make-up run grey under the eye.
    const int mx = int(std::floor(b.boca.x)), my = int(std::floor(b.boca.y));
    c.set(mx + 2, my - 2, kPompon);
    c.set(mx + 3, my - 2, kPompon);
    c.set(mx + 2, my - 3, rgb(250, 90, 96));
    if (m.pose.mouth < 0.35) {
        c.set(mx - 1, my - 1, m.look.lips);
        c.set(mx, my, m.look.lips);
    }
    c.set(mx - 1, my, m.look.lips);
    c.set(mx - 1, my - 3, rgb(170, 168, 176));
    // The ruff at his neck: a frill of white and yellow, wider than his shoulders' top.
    con_borde(c, [&](Canvas& l) {
        for (int k = -3; k <= 3; ++k) {
            const Point q = mas(b.hombro, b.frente_torso, k * 0.9, b.arriba_torso, 0.6);
            const Rgba col = (k + 3) % 2 ? rgb(240, 214, 96) : m.look.accent;
            punto(l, q, col);
            punto(l, {q.x, q.y + 1}, col);
            if (k % 2 == 0) punto(l, {q.x, q.y - 1}, col);
        }
    });
    // Pompoms down his front, and a stain.
    for (double h : {0.35, 0.62, 0.88}) punto(c, en_torso(b, h, 2.3 * m.look.build), kPompon);
    punto(c, en_torso(b, 0.5, -1.0), shade(m.look.top, 0.7));
    punto(c, en_torso(b, 0.45, -0.2), shade(m.look.top, 0.75));
}

Pose payaso_base() {
    Pose p = de_pie();
    p.lean = 5;
    p.head = -4;
    // Hands in his baggy pockets.
    p.near_arm = {-8, 28};
    p.far_arm = {-14, 30};
    p.near_leg = {8, -4};
    p.far_leg = {-6, -2};
    return p;
}

std::vector<Sprite> paint_payaso() {
    const Look look = payaso_look();
    const Pose base = payaso_base();
    std::vector<Sprite> out;
    out.push_back(pintar("spr_payaso_quieto", look,
                         ciclo(base, 8, [](Pose& p, double ph, int i) { respira(p, ph, i, 1.2, 5); }),
                         payaso_detras, payaso_delante));
    // Leering in close, one hand painting the words in the air.
    {
        Pose t = base;
        t.lean = 10;
        t.head = 4;
        t.near_arm = {40, 50};
        out.push_back(pintar("spr_payaso_hablar", look,
                             ciclo(t, 10, [](Pose& p, double ph, int i) { habla(p, ph, i, true, 18); }),
                             payaso_detras, payaso_delante));
    }
    // A mocking shuffle: a hop onto each foot with the arms flapping, then back to his slouch.
    {
        Pose a = base;
        a.near_arm = {140, 30};
        a.far_arm = {-50, 60};
        a.near_leg = {50, -70};
        a.far_leg = {-4, -4};
        a.lean = 0;
        a.head = -10;
        a.mouth = 1;
        Pose b = base;
        b.near_arm = {-40, 60};
        b.far_arm = {140, 30};
        b.near_leg = {-6, -4};
        b.far_leg = {50, -74};
        b.lean = 8;
        b.head = 6;
        b.mouth = 0.6;
        Pose up = a;
        up.ground = false;
        up.dy = 4;
        Pose up2 = b;
        up2.ground = false;
        up2.dy = 4;
        out.push_back(pintar("spr_payaso_move", look, accion({base, a, up, b, up2, a, base}, 14), payaso_detras,
                             payaso_delante));
    }
    return out;
}

// =================================================================================================
// Gaspar: tall and thin in a tight brown suit with trousers too short for him (white socks), a
// red bow tie, hair pasted flat; he leans back from the hips with his chin down, hands clasped
// behind, and smiles without ever blinking.

Look gaspar_look() {
    Look l;
    l.height = 52;
    l.build = 0.82;
    l.skin = rgb(226, 204, 184);
    l.hair = rgb(28, 24, 30);
    l.top = rgb(104, 86, 56);
    l.bottom = rgb(88, 72, 48);
    l.shoes = rgb(34, 26, 24);
    l.accent = rgb(190, 40, 48);
    l.lips = rgb(160, 90, 90);
    l.hair_style = Hair::Short;
    return l;
}

void gaspar_delante(Canvas& c, const Marco& m) {
    const Cuerpo& b = m.c;
    // White socks above each shoe.
    for (Rgba shoe : {m.look.shoes, shade(m.look.shoes, 0.8)}) {
        const Box s = caja_de(m.figura, shoe);
        if (s.empty()) continue;
        for (int x = s.left; x <= s.left + 1; ++x) {
            int y = s.top - 1;
            while (y > s.top - 3 && m.figura.at(x, y).a && !(m.figura.at(x, y) == kOut)) {
                c.set(x, y, rgb(236, 236, 228));
                --y;
            }
        }
    }
    // The bow tie under the chin.
    const Point t = mas(b.hombro, b.frente_torso, 1.6, b.arriba_torso, 0.2);
    punto(c, {t.x - 1, t.y}, m.look.accent);
    punto(c, {t.x + 1, t.y}, m.look.accent);
    punto(c, t, shade(m.look.accent, 0.7));
    punto(c, {t.x - 1, t.y + 1}, shade(m.look.accent, 0.85));
    punto(c, {t.x + 1, t.y - 1}, shade(m.look.accent, 0.85));
    // A pencil moustache over a smile that turns up at its corner.
    const int mx = int(std::floor(b.boca.x)), my = int(std::floor(b.boca.y));
    c.set(mx, my - 1, m.look.hair);
    c.set(mx + 1, my - 1, m.look.hair);
    if (m.pose.mouth < 0.35) c.set(mx - 1, my - 1, m.look.lips);
    // The parting in the pasted hair.
    punto(c, en_cabeza(b, b.r * 0.1, b.r * 0.95), shade(m.look.hair, 1.8));
}

Pose gaspar_base(const Look& look) {
    Pose p;
    p.lean = -8;
    p.hip_dx = 2;
    p.head = 18;
    p.near_leg = {1, 0};
    p.far_leg = {-1, 0};
    // Hands clasped behind his back, at the small of it.
    const Cuerpo c = cuerpo(look, p);
    const Point espalda = en_torso(c, 0.2, -3.4 * look.build);
    p.near_arm = reach(kOx, kOy, look, p, espalda, true);
    p.far_arm = reach(kOx, kOy, look, p, {espalda.x - 1, espalda.y - 1}, false);
    return p;
}

std::vector<Sprite> paint_gaspar() {
    const Look look = gaspar_look();
    const Pose base = gaspar_base(look);
    std::vector<Sprite> out;
    // Still: he rocks on his heels, and his head jumps to a new tilt now and then, never
    // easing; he does not blink.
    {
        static constexpr double kTilt[] = {0, 0, 0, 6, 6, 6, 6, -3, -3, 0};
        std::vector<Pose> f = ciclo(base, 10, [](Pose& p, double ph, int i) {
            p.rot = -1.5 * std::sin(ph);
            p.head += kTilt[i];
        });
        out.push_back(pintar("spr_gaspar_quieto", look, f, nullptr, gaspar_delante));
    }
    // Introducing himself: a small stiff bow and his hand held out for hers.
    {
        Pose t = base;
        t.lean = -2;
        t.head = 12;
        t.near_arm = {62, 16};
        std::vector<Pose> f = ciclo(t, 10, [](Pose& p, double ph, int i) {
            p.mouth = boca_habla(i);
            p.lean += 4 * std::max(0.0, std::sin(ph));
            p.head += 3 * std::sin(ph);
            p.near_arm.elbow += 6 * std::sin(2 * ph);  // the offered hand shakes the air
        });
        out.push_back(pintar("spr_gaspar_hablar", look, f, nullptr, gaspar_delante));
    }
    // Something odd: up on his toes, the head cocked right over, a twitch of one shoulder, a
    // long stare; then down again.
    {
        Pose a = base;
        a.rot = -4;
        a.head = 40;
        Pose b = a;
        b.near_arm = {20, 120};  // a hand up to his collar
        b.head = 44;
        b.mouth = 0.5;
        Pose s = b;
        s.head = 36;
        s.near_arm = {22, 118};
        out.push_back(pintar("spr_gaspar_raro", look, accion({base, a, b, s, b, s, a, base}, 14), nullptr,
                             gaspar_delante));
    }
    return out;
}

// =================================================================================================
// The businessman: a navy suit, a white collar and a red tie, hair combed back, a briefcase in
// one hand and his telephone in the other.

Look ejecutivo_look() {
    Look l;
    l.height = 50;
    l.build = 1.02;
    l.skin = rgb(220, 182, 154);
    l.hair = rgb(52, 40, 34);
    l.top = rgb(42, 48, 74);
    l.bottom = rgb(36, 40, 62);
    l.shoes = rgb(22, 20, 24);
    l.accent = rgb(232, 234, 238);  // the shirt collar
    l.lips = rgb(168, 110, 100);
    l.hair_style = Hair::Short;
    l.scarf = true;
    return l;
}

const Rgba kCorbata = rgb(186, 32, 44);

// The briefcase, hanging from the far hand behind him.
void ejecutivo_maletin(Canvas& c, const Marco& m) {
    const Point h = m.c.mano_lejos;
    con_borde(c, [&](Canvas& l) {
        const int x = int(std::floor(h.x)) - 4, y = int(std::floor(h.y)) + 1;
        l.fill_rect(x, y, 9, 6, rgb(84, 50, 30));
        l.fill_rect(x, y + 2, 9, 1, rgb(64, 38, 24));
        l.set(x + 4, y + 1, rgb(200, 170, 84));
        l.set(x + 3, y - 1, rgb(56, 34, 20));
        l.set(x + 5, y - 1, rgb(56, 34, 20));
    });
}

void ejecutivo_delante(Canvas& c, const Marco& m) {
    const Cuerpo& b = m.c;
    // The tie down his shirt front.
    for (double h = 0.55; h <= 0.95; h += 0.1) punto(c, en_torso(b, h, 2.0 * m.look.build), kCorbata);
    punto(c, en_torso(b, 0.97, 1.6), m.look.accent);
}

Pose ejecutivo_base(const Look& look) {
    Pose p = de_pie();
    p.lean = 3;
    p.head = 4;
    p.far_arm = {-4, 4};  // the briefcase down at his side
    p.near_hand = Prop::Phone;
    const Point m = mouth_position(kOx, kOy, look, p);
    p.near_arm = reach(kOx, kOy, look, p, {m.x + 4, m.y + 12}, true);  // phone at his chest
    p.prop_angle = 70;
    return p;
}

// The phone on its way up (t 0 at his chest, 1 before his mouth): he talks into it on the
// loudspeaker, as one shouts at a call.
Pose al_habla(Pose p, double t = 1) {
    p.near_arm = {p.near_arm.shoulder + (35 - p.near_arm.shoulder) * t, p.near_arm.elbow + (155 - p.near_arm.elbow) * t};
    p.prop_angle = 70 + 30 * t;
    p.head += 4 * t;
    return p;
}

std::vector<Sprite> paint_ejecutivo() {
    const Look look = ejecutivo_look();
    const Pose base = ejecutivo_base(look);
    std::vector<Sprite> out;
    // Still: he reads his screen, thumbing it; a blink.
    {
        Pose lee = base;
        lee.head = 16;
        std::vector<Pose> f = ciclo(lee, 8, [](Pose& p, double ph, int i) {
            respira(p, ph, i, 0.6, 6);
            p.near_arm.elbow += (i % 4 == 1) ? 4 : 0;  // a thumb flick
        });
        out.push_back(pintar("spr_ejecutivo_quieto", look, f, ejecutivo_maletin, ejecutivo_delante));
    }
    // To her: the phone lowered and jabbed at the air as he talks.
    {
        Pose t = base;
        t.head = 2;
        t.near_arm = {30, 60};
        t.prop_angle = 0;
        out.push_back(pintar("spr_ejecutivo_hablar", look,
                             ciclo(t, 10, [](Pose& p, double ph, int i) { habla(p, ph, i, true, 14); }),
                             ejecutivo_maletin, ejecutivo_delante));
    }
    // The call that goes on: frame 0 raises the phone, 1 on are the call itself, a loop of
    // listening, nodding and barking into it.
    const Pose oido = al_habla(base);
    {
        std::vector<Pose> f;
        f.push_back(al_habla(base, 0.5));
        std::vector<Pose> call = ciclo(oido, 11, [](Pose& p, double ph, int i) {
            p.mouth = i < 5 ? 0 : boca_habla(i);
            p.head = 4 + 3 * std::sin(ph * 2);
            p.far_arm.shoulder += 3 * std::sin(ph);
            if (i == 2) p.eyes = 0;
        });
        f.insert(f.end(), call.begin(), call.end());
        out.push_back(pintar("spr_ejecutivo_telefono_1", look, f, ejecutivo_maletin, ejecutivo_delante));
    }
    // A short angry one: the phone up, a shout leaning into it, a shake of the head, down again.
    {
        Pose grita = oido;
        grita.lean = 12;
        grita.head = -4;
        grita.mouth = 1;
        Pose niega = grita;
        niega.head = 10;
        niega.mouth = 0.8;
        Pose escucha = oido;
        escucha.head = 8;
        out.push_back(pintar("spr_ejecutivo_telefono_2", look,
                             accion({base, al_habla(base, 0.5), oido, escucha, grita, niega, grita, oido,
                                     al_habla(base, 0.5), base},
                                    18),
                             ejecutivo_maletin,
                             ejecutivo_delante));
    }
    return out;
}

// =================================================================================================
// The student: a teal hoodie with its hood down, jeans, white trainers, a shock of hair and a
// big red backpack.

Look estudiante_look() {
    Look l;
    l.height = 47;
    l.build = 0.95;
    l.skin = rgb(232, 198, 170);
    l.hair = rgb(86, 58, 36);
    l.top = rgb(46, 116, 122);
    l.bottom = rgb(58, 74, 122);
    l.shoes = rgb(230, 230, 224);
    l.accent = rgb(46, 116, 122);
    l.lips = rgb(170, 104, 100);
    l.hair_style = Hair::Short;
    return l;
}

const Rgba kMochila = rgb(178, 60, 44);

void estudiante_detras(Canvas& c, const Marco& m) {
    const Cuerpo& b = m.c;
    const Point back = b.frente_torso, up = b.arriba_torso;
    const Point o = en_torso(b, 0.55, -3.0 * m.look.build);
    con_borde(c, [&](Canvas& l) {
        auto P = [&](double f, double u) { return mas(o, back, f, up, u); };
        l.fill_polygon({P(0, 7), P(-5.5, 6), P(-6.5, -3), P(-1, -5), P(0.5, -4)}, kMochila);
        l.fill_polygon({P(-2, 0), P(-6.8, 0.5), P(-6.8, -3), P(-2.5, -4)}, shade(kMochila, 0.78));  // the pocket
        punto(l, P(-4, 5.5), rgb(230, 200, 80));  // a badge on the flap
    });
    // The hood, bunched at the back of his neck.
    con_borde(c, [&](Canvas& l) {
        const Point h = mas(b.hombro, back, -2.2, up, 1.0);
        l.fill_ellipse(h.x, h.y, 2.2, 1.6, shade(m.look.top, 0.85));
    });
}

void estudiante_delante(Canvas& c, const Marco& m) {
    const Cuerpo& b = m.c;
    // The strap over his shoulder, and the shock of hair.
    for (double h = 0.55; h <= 1.0; h += 0.12) punto(c, en_torso(b, h, 0.3 - (h - 0.55) * 2), shade(kMochila, 0.7));
    for (int k = 0; k < 3; ++k) {
        const Point q = en_cabeza(b, -b.r * 0.6 + k * b.r * 0.55, b.r * 1.15 + (k == 1 ? 0.8 : 0));
        punto(c, q, m.look.hair);
    }
}

Pose estudiante_base(const Look& look) {
    Pose p = de_pie();
    p.lean = -1;
    p.head = 0;
    p.near_leg = {6, -4};
    p.far_leg = {-5, -2};
    // Thumbs hooked in his straps.
    const Point m = mouth_position(kOx, kOy, look, p);
    p.near_arm = reach(kOx, kOy, look, p, {m.x - 3, m.y + 9}, true);
    p.far_arm = reach(kOx, kOy, look, p, {m.x - 5, m.y + 10}, false);
    return p;
}

std::vector<Sprite> paint_estudiante() {
    const Look look = estudiante_look();
    const Pose base = estudiante_base(look);
    std::vector<Sprite> out;
    // Still: he shifts from foot to foot and nods to a song only he hears.
    out.push_back(pintar("spr_estudiante_quieto", look, ciclo(base, 8, [](Pose& p, double ph, int i) {
                             p.rot = 1.2 * std::sin(ph);
                             p.head += 4 * std::max(0.0, std::sin(2 * ph));
                             if (i == 6) p.eyes = 0;
                         }),
                         estudiante_detras, estudiante_delante));
    // Chatting her up: chin up, leaning back, one open hand.
    {
        Pose t = base;
        t.lean = -4;
        t.head = -6;
        t.near_arm = {46, 54};
        out.push_back(pintar("spr_estudiante_hablar", look,
                             ciclo(t, 10, [](Pose& p, double ph, int i) { habla(p, ph, i, true, 16); }),
                             estudiante_detras, estudiante_delante));
    }
    // A complaint: arms flung wide, head back, then a slump and a sulk.
    {
        Pose a = base;
        a.near_arm = {165, 10};
        a.far_arm = {125, 30};
        a.head = -22;
        a.lean = -6;
        a.mouth = 1;
        Pose b = base;
        b.near_arm = {4, 4};
        b.far_arm = {-4, 4};
        b.head = 20;
        b.lean = 10;
        b.mouth = 0.4;
        out.push_back(pintar("spr_estudiante_queja", look, accion({base, a, a, b, b, base}, 12), estudiante_detras,
                             estudiante_delante));
    }
    return out;
}

// =================================================================================================
// The preacher: long grey hair and beard, a brown robe and sandals, and a board on a pole above
// his head painted with its one red word.

Look predicador_look() {
    Look l;
    l.height = 49;
    l.build = 1.0;
    l.skin = rgb(206, 164, 134);
    l.hair = rgb(176, 172, 166);
    l.top = rgb(96, 72, 50);
    l.bottom = rgb(70, 54, 40);
    l.shoes = rgb(120, 84, 50);
    l.accent = rgb(96, 72, 50);
    l.lips = rgb(150, 94, 84);
    l.garment = Garment::Robe;
    l.hair_style = Hair::Long;
    l.beard = true;
    return l;
}

namespace PL = paseantes_layout;

// The pole: from its foot on the ground ahead of him up past his head.
struct Palo {
    Point pie, punta;
};
Palo palo_de(bool hablando, int frame) {
    const PL::Punto t = PL::punta_palo(hablando, frame);
    return {{kOx + PL::kPaloPie, double(kOy)}, {kOx + t.x, kOy + t.y}};
}
Point en_palo(const Palo& p, double t) { return {p.pie.x + (p.punta.x - p.pie.x) * t, p.pie.y + (p.punta.y - p.pie.y) * t}; }

void predicador_palo(Canvas& c, const Palo& palo) {
    con_borde(c, [&](Canvas& l) { l.thick_line(palo.pie, palo.punta, 1.3, rgb(120, 88, 56)); });
}

// The placard on its own, its one red word; the entity draws it at the pole's top.
Sprite predicador_cartel() {
    Canvas l(PL::kCartelW, PL::kCartelH);
    l.fill_rect(1, 1, 23, 11, rgb(226, 214, 178));
    l.fill_rect(1, 11, 23, 1, rgb(190, 174, 136));
    draw_pixel_text(l, 4, 3, "FIN", rgb(186, 30, 36));
    l.set(2, 2, rgb(150, 110, 70));  // the nails
    l.set(22, 2, rgb(150, 110, 70));
    l.outline(kOut);
    return single(PL::kCartel, std::move(l), PL::kCartelXorig, PL::kCartelYorig);
}

void predicador_barba(Canvas& c, const Marco& m) {
    const Cuerpo& b = m.c;
    // A long beard down from the jaw to the chest; the lips stay on its front.
    con_borde(c, [&](Canvas& l) {
        const Point a = en_cabeza(b, b.r * 0.15, -b.r * 1.0), z = mas(b.hombro, b.frente_torso, 1.8, b.arriba_torso, -4);
        l.thick_line(a, z, 2.4, m.look.hair);
        l.fill_ellipse(a.x + 0.5, a.y, 1.6, 1.1, m.look.hair);
    });
    const int mx = int(std::floor(b.boca.x)), my = int(std::floor(b.boca.y));
    c.set(mx, my, m.pose.mouth > 0.35 ? rgb(80, 24, 34) : m.look.lips);
    if (m.pose.mouth > 0.7) c.set(mx, my + 1, rgb(80, 24, 34));
}

std::vector<Sprite> paint_predicador() {
    const Look look = predicador_look();
    std::vector<Sprite> out;
    // The pose that holds the pole with both hands, the near one above.
    auto sujeta = [&](Pose p, const Palo& palo, double alto, double bajo) {
        p.near_arm = reach(kOx, kOy, look, p, en_palo(palo, alto), true);
        p.far_arm = reach(kOx, kOy, look, p, en_palo(palo, bajo), false);
        return p;
    };
    Pose base = de_pie();
    base.lean = 4;
    base.head = -2;
    // Still: the board sways slowly over him; his eyes close in prayer now and then.
    {
        std::vector<Pose> f;
        std::vector<Palo> palos;
        for (int i = 0; i < PL::kFramesQuieto; ++i) {
            const double ph = kTau * i / PL::kFramesQuieto;
            Pose p = base;
            p.lean += 1.5 * std::sin(ph);
            p.head += 2 * std::sin(ph);
            p.eyes = (i >= 4 && i <= 6) ? 0 : 1;
            const Palo palo = palo_de(false, i);
            f.push_back(sujeta(p, palo, 0.62, 0.45));
            palos.push_back(palo);
        }
        out.push_back(pintar("spr_predicador_quieto", look, f,
                             [palos](Canvas& c, const Marco& m) { predicador_palo(c, palos[std::size_t(m.f)]); },
                             predicador_barba));
    }
    // Preaching: the far hand keeps the board up, the near fist shakes at the sky.
    {
        std::vector<Pose> f;
        std::vector<Palo> palos;
        for (int i = 0; i < PL::kFramesHablar; ++i) {
            const double ph = kTau * i / PL::kFramesHablar;
            Pose p = base;
            p.lean = 0 + 2 * std::sin(ph);
            p.head = -14 + 4 * std::sin(ph);
            p.mouth = 0.5 + 0.5 * boca_habla(i);
            const Palo palo = palo_de(true, i);
            p.far_arm = reach(kOx, kOy, look, p, en_palo(palo, 0.5), false);
            p.near_arm = {150 + 12 * std::sin(ph * 2), 20 + 20 * std::cos(ph * 2)};
            f.push_back(p);
            palos.push_back(palo);
        }
        out.push_back(pintar("spr_predicador_hablar", look, f,
                             [palos](Canvas& c, const Marco& m) { predicador_palo(c, palos[std::size_t(m.f)]); },
                             predicador_barba));
    }
    out.push_back(predicador_cartel());
    return out;
}

// =================================================================================================
// Santa Claus: fat, in a red coat with white trim and a black belt, a drooping red hat with its
// pompom, a white beard, a drinker's nose, a sack on his back and a brass bell in his hand.

Look santa_look() {
    Look l;
    l.height = 48;
    l.build = 1.6;
    l.skin = rgb(234, 182, 160);
    l.hair = rgb(238, 236, 232);
    l.top = rgb(178, 34, 42);
    l.bottom = rgb(160, 30, 38);
    l.shoes = rgb(24, 20, 22);
    l.accent = rgb(238, 236, 232);  // the fur at his collar
    l.lips = rgb(160, 70, 70);
    l.garment = Garment::Coat;
    l.hair_style = Hair::Short;
    l.scarf = true;
    return l;
}

const Rgba kSaco = rgb(128, 108, 82);

void santa_detras(Canvas& c, const Marco& m) {
    const Cuerpo& b = m.c;
    // The sack over his far shoulder: a round bundle against his back, its neck in his hand.
    con_borde(c, [&](Canvas& l) {
        const Point o = en_torso(b, 0.62, -4.6 * m.look.build * 0.9);
        l.fill_ellipse(o.x - 1, o.y, 6.2, 7.4, kSaco);
        l.thick_line({o.x + 1, o.y - 5}, m.c.mano_lejos, 2.4, shade(kSaco, 0.9));
        l.fill_ellipse(o.x - 3, o.y + 2, 2.0, 2.6, shade(kSaco, 0.82));  // a fold
        punto(l, {o.x + 1, o.y - 3}, shade(kSaco, 1.2));
    });
}

void santa_delante(Canvas& c, const Marco& m) {
    const Cuerpo& b = m.c;
    const Rgba blanco = m.look.hair;
    // The belt and its buckle.
    for (double f = -3.2; f <= 3.0; f += 0.5) punto(c, en_torso(b, 0.12, f * m.look.build), rgb(26, 22, 24));
    punto(c, en_torso(b, 0.12, 2.2 * m.look.build), rgb(226, 190, 80));
    // The beard, full and round, over chin and jaw.
    con_borde(c, [&](Canvas& l) {
        // From the mouth down and back along the jaw to the ear: the eye and the cheek stay clear.
        const Point a = en_cabeza(b, b.r * 0.3, -b.r * 1.2);
        l.fill_ellipse(a.x, a.y, b.r * 0.85, b.r * 0.75, blanco);
        const Point z = en_cabeza(b, -b.r * 0.35, -b.r * 0.7);
        l.fill_ellipse(z.x, z.y, b.r * 0.55, b.r * 0.6, blanco);
    });
    const int mx = int(std::floor(b.boca.x)), my = int(std::floor(b.boca.y));
    c.set(mx, my, m.pose.mouth > 0.35 ? rgb(80, 24, 34) : rgb(200, 190, 186));
    if (m.pose.mouth > 0.7) c.set(mx, my + 1, rgb(80, 24, 34));
    // His nose, red from the drink.
    c.set(mx + 2, my - 1, rgb(214, 70, 70));
    c.set(mx + 1, my - 1, rgb(214, 70, 70));
    // The hat: a red cone over the crown drooping back to its pompom, a band of fur.
    con_borde(c, [&](Canvas& l) {
        const Point a = en_cabeza(b, -b.r * 1.0, b.r * 0.8), z = en_cabeza(b, b.r * 0.9, b.r * 0.85);
        const Point top = en_cabeza(b, -b.r * 0.4, b.r * 2.1), tip = en_cabeza(b, -b.r * 1.9, b.r * 1.2);
        l.fill_polygon({a, z, top, tip}, m.look.top);
        l.thick_line(a, z, 2.2, blanco);
        l.fill_ellipse(tip.x, tip.y, 1.6, 1.6, blanco);
    });
}

Pose santa_base(const Look& look) {
    Pose p = de_pie();
    p.lean = 0;
    p.head = 6;
    p.near_leg = {6, -3};
    p.far_leg = {-6, -3};
    p.near_hand = Prop::Bell;
    p.near_arm = {10, 24};
    p.prop_angle = -80;
    // His far hand holds the sack's neck at his shoulder.
    const Point m = mouth_position(kOx, kOy, look, p);
    p.far_arm = reach(kOx, kOy, look, p, {m.x - 7, m.y + 4}, false);
    return p;
}

std::vector<Sprite> paint_santa() {
    const Look look = santa_look();
    const Pose base = santa_base(look);
    std::vector<Sprite> out;
    // Still: he sways where he stands, and hiccups.
    out.push_back(pintar("spr_santa_quieto", look, ciclo(base, 10, [](Pose& p, double ph, int i) {
                             p.rot = 2.5 * std::sin(ph);
                             p.head += 4 * std::sin(ph + 1);
                             if (i == 7) {
                                 p.head -= 8;
                                 p.mouth = 0.5;
                             }
                             if (i == 2) p.eyes = 0;
                         }),
                         santa_detras, santa_delante));
    // The bell: up it comes and rings, a shake and a shake, down again.
    {
        Pose up = base;
        up.near_arm = {125, 20};
        up.prop_angle = -20;
        up.head = -2;
        up.mouth = 0.8;
        Pose ring = up;
        ring.near_arm = {135, -10};
        ring.prop_angle = -110;
        ring.rot = 2;
        out.push_back(pintar("spr_santa_campana", look, accion({base, up, ring, up, ring, up, ring, base}, 14),
                             santa_detras, santa_delante));
    }
    // Talking: the bell hand waves about as he sways.
    {
        Pose t = base;
        t.near_arm = {40, 50};
        t.prop_angle = -60;
        out.push_back(pintar("spr_santa_hablar", look, ciclo(t, 10, [](Pose& p, double ph, int i) {
                                 habla(p, ph, i, true, 20);
                                 p.rot = 2 * std::sin(ph);
                             }),
                             santa_detras, santa_delante));
    }
    return out;
}

// =================================================================================================
// The old woman: small and bent in a long dark dress, a knitted wine shawl over her shoulders, a
// grey bun, and her cane planted ahead of her.

Look vieja_look() {
    Look l;
    l.height = 44;
    l.build = 0.95;
    l.skin = rgb(224, 194, 176);
    l.hair = rgb(200, 198, 204);
    l.top = rgb(58, 50, 70);
    l.bottom = rgb(50, 44, 60);
    l.shoes = rgb(30, 24, 26);
    l.accent = rgb(130, 50, 70);
    l.lips = rgb(160, 110, 112);
    l.garment = Garment::Dress;
    l.hair_style = Hair::Bun;
    return l;
}

const Rgba kChal = rgb(132, 48, 70);
const Rgba kBaston = rgb(110, 74, 46);

// The cane: from the top in her near hand down to the ground just ahead of it.
void vieja_baston(Canvas& c, const Marco& m) {
    // On a whole pixel column, so that it keeps its width as her hand breathes.
    const Point h{std::floor(m.c.mano.x) + 0.5, m.c.mano.y};
    con_borde(c, [&](Canvas& l) {
        const Point top{h.x, h.y - 1.5};
        l.thick_line(top, {h.x, double(kOy)}, 1.2, kBaston);
        l.thick_line({top.x - 2, top.y}, {top.x + 0.5, top.y}, 1.2, kBaston);  // the crook
    });
}

void vieja_delante(Canvas& c, const Marco& m) {
    const Cuerpo& b = m.c;
    // The shawl: over both shoulders and down her back to a point, with a fringe.
    con_borde(c, [&](Canvas& l) {
        const Point nuca = mas(b.hombro, b.frente_torso, -1.0, b.arriba_torso, 1.2);
        const Point delante = mas(b.hombro, b.frente_torso, 3.0, b.arriba_torso, -2.0);
        const Point espalda = en_torso(b, 0.35, -3.4 * m.look.build);
        const Point hombro = mas(b.hombro, b.frente_torso, -3.6, b.arriba_torso, -1.0);
        l.fill_polygon({nuca, delante, en_torso(b, 0.62, 1.6), espalda, hombro}, kChal);
        for (double t = 0.15; t < 0.9; t += 0.25)
            punto(l, mas(en_torso(b, 0.4 + t * 0.4, -1.5), b.frente_torso, 0, b.arriba_torso, 0), shade(kChal, 0.8));
        punto(l, espalda, shade(kChal, 1.3));
    });
}

Pose vieja_base(const Look& look) {
    Pose p;
    p.lean = 26;
    p.head = -16;
    p.hip_dx = -2;
    p.near_leg = {10, -16};
    p.far_leg = {0, -14};
    // The cane's top ahead of her at hip height; the other hand holds the shawl to her chest.
    p.near_arm = reach(kOx, kOy, look, p, {kOx + 10.0, kOy - 19.0}, true);
    const Point m = mouth_position(kOx, kOy, look, p);
    p.far_arm = reach(kOx, kOy, look, p, {m.x - 2, m.y + 8}, false);
    return p;
}

std::vector<Sprite> paint_vieja() {
    const Look look = vieja_look();
    const Pose base = vieja_base(look);
    std::vector<Sprite> out;
    out.push_back(pintar("spr_vieja_quieto", look,
                         ciclo(base, 10, [](Pose& p, double ph, int i) { respira(p, ph, i, 0.8, 7); }),
                         vieja_baston, vieja_delante));
    // Talking: she nods up at her and her free hand turns in the air.
    {
        Pose t = base;
        t.far_arm = {50, 60};
        out.push_back(pintar("spr_vieja_hablar", look,
                             ciclo(t, 10, [](Pose& p, double ph, int i) { habla(p, ph, i, false, 14); }),
                             vieja_baston, vieja_delante));
    }
    // A laugh: the head goes back, the shoulders shake, a hand to her mouth, eyes screwed shut.
    {
        std::vector<Pose> f;
        const Point m = mouth_position(kOx, kOy, look, base);
        for (int i = 0; i < 14; ++i) {
            const double env = std::sin(kPi * i / 13);  // in and out of it
            Pose p = base;
            p.head = base.head - 14 * env;
            p.lean = base.lean + 2.5 * env * ((i % 2) ? 1 : -1);
            p.mouth = env > 0.3 ? ((i % 2) ? 1.0 : 0.6) : 0;
            p.eyes = env > 0.3 ? 0 : 1;
            p.far_arm = reach(kOx, kOy, look, p, {m.x + 1 - 2 * (1 - env), m.y - 1 + 9 * (1 - env)}, false);
            f.push_back(p);
        }
        out.push_back(pintar("spr_vieja_reirse", look, f, vieja_baston, vieja_delante));
    }
    return out;
}

}  // namespace

std::vector<Sprite> paint_passerby_pictures() {
    std::vector<Sprite> all;
    for (auto part : {paint_payaso, paint_gaspar, paint_ejecutivo, paint_estudiante, paint_predicador, paint_santa,
                      paint_vieja})
        for (Sprite& s : part()) all.push_back(std::move(s));
    return all;
}

void write_passersby(const std::filesystem::path& out_dir, Manifest& manifest) {
    const std::pair<const char*, std::vector<Sprite> (*)()> kinds[] = {
        {"obj_payaso", paint_payaso},         {"obj_gaspar", paint_gaspar}, {"obj_ejecutivo", paint_ejecutivo},
        {"obj_estudiante", paint_estudiante}, {"obj_predicador", paint_predicador}, {"obj_santa", paint_santa},
        {"obj_vieja", paint_vieja}};
    for (const auto& [kind, part] : kinds) write_set(out_dir, kind, part(), manifest);
}

std::vector<std::string> passerby_sprite_names() {
    std::vector<std::string> names;
    for (const Sprite& s : paint_passerby_pictures()) names.push_back(s.name);
    return names;
}

}  // namespace lira::assets
