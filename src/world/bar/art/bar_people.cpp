// The people of the bar: the barman, tall and thin in his white shirt and bow tie, who cleans his nails with a pocket knife between two customers; and the drunk,
// short and heavy in a crumpled brown suit, bald, red-nosed, leaning on the counter with his
// glass.
#include <algorithm>
#include <cmath>
#include <functional>

#include "assets/paint/layers.h"
#include "assets/paint/palette.h"
#include "assets/paint/rig.h"
#include "world/bar/art/bar_art.h"

namespace lira::assets {

namespace L = bar_layout;

namespace {

constexpr int kOX = 60, kOY = 80;  // where figure_sprite paints the feet

// ---- the barman --------------------------------------------------------------------------

Look camarero_look() {
    Look l;
    l.height = 52;
    l.build = 0.88;
    l.skin = rgb(220, 176, 146);
    l.hair = rgb(28, 22, 26);
    l.top = rgb(232, 226, 210);    // white shirt
    l.bottom = rgb(34, 30, 36);    // black trousers, hidden by the counter
    l.shoes = rgb(24, 20, 22);
    l.accent = rgb(150, 26, 40);   // the bow tie
    l.lips = rgb(160, 100, 96);
    l.garment = Garment::Trousers;
    l.hair_style = Hair::Short;
    l.scarf = true;
    return l;
}

// Where the counter's top is for him: 24 px above his origin; forward is toward the customer.
constexpr double kBarraSobreEl = L::kCamareroY - L::kBarraArriba;
Point en_la_barra(double adelante) { return {kOX + 0.5 + adelante, kOY - kBarraSobreEl - 1.5}; }
// He stands on the duckboards behind the counter, this far below his origin: the counter comes
// up to his belt.
constexpr double kTarima = 7;
// A point of his body, `arriba` px above his own feet.
Point cuerpo(double adelante, double arriba) { return {kOX + 0.5 + adelante, kOY + kTarima - arriba}; }

// His moustache, the shine on his slicked hair and whatever stands on the counter in front of
// him this frame.
struct Camarero : FrameExtra {
    Look look;
    std::vector<Pose> poses;
    std::function<void(Canvas&, int)> counter;  // things on the counter, per frame
    std::vector<bool> vaso_vacio;                // an empty glass in his near hand, per frame
    void front(Canvas& c, int ox, int oy, int f) const override {
        const Pose& p = poses[std::size_t(f)];
        if (std::size_t(f) < vaso_vacio.size() && vaso_vacio[std::size_t(f)]) {
            const Point h = hand_position(ox, oy, look, p, true);
            const int x = int(std::floor(h.x)) - 1, y = int(std::floor(h.y)) - 3;
            c.fill_rect(x, y, 3, 4, rgb(200, 220, 230, 210));
            c.set(x, y, rgb(240, 248, 252));
            c.set(x + 1, y + 3, rgb(170, 190, 200));
        }
        const Point m = mouth_position(ox, oy, look, p);
        // A thin black moustache just over the lips.
        for (int dx = -2; dx <= 0; ++dx) {
            const int x = int(std::floor(m.x)) + dx, y = int(std::floor(m.y)) - 1;
            if (c.at(x, y) == look.skin || c.at(x, y) == shade(look.skin, 0.58)) c.set(x, y, look.hair);
        }
        // The shine of brilliantine along the top of his head.
        int top = -1, left = 0;
        for (int y = 0; y < c.height() && top < 0; ++y)
            for (int x = 0; x < c.width(); ++x)
                if (c.at(x, y) == look.hair) { top = y; left = x; break; }
        if (top >= 0) {
            c.set(left + 1, top + 1, rgb(110, 110, 130));
            c.set(left + 2, top + 1, rgb(80, 80, 100));
        }
        if (counter) counter(c, f);
    }
};

Pose camarero_base(const Look& look) {
    Pose p;
    p.dy = -kTarima;
    p.lean = 4;
    p.head = 4;
    p.near_leg = {2, -2};
    p.far_leg = {-2, -2};
    // Both hands flat on the counter.
    p.near_arm = reach(kOX, kOY, look, p, en_la_barra(9), true);
    p.far_arm = reach(kOX, kOY, look, p, en_la_barra(5), false);
    return p;
}

Sprite camarero_sprite(const char* name, const Look& look, std::vector<Pose> frames,
                       std::function<void(Canvas&, int)> counter = nullptr, std::vector<bool> vaso_vacio = {}) {
    Camarero extra;
    extra.look = look;
    extra.poses = frames;
    extra.counter = std::move(counter);
    extra.vaso_vacio = std::move(vaso_vacio);
    return figure_sprite(name, look, frames, &extra);
}

// A glass on the counter top, `adelante` px in front of him; `lleno` 0..1 how full.
void vaso_en_barra(Canvas& c, double adelante, double lleno) {
    const Point p = en_la_barra(adelante);
    const int x = int(std::floor(p.x)) - 1, bottom = int(std::floor(p.y)) + 1;
    c.fill_rect(x, bottom - 4, 3, 4, rgb(200, 220, 230, 210));
    const int h = int(std::lround(3 * lleno));
    if (h > 0) c.fill_rect(x, bottom - h, 3, h, rgb(200, 130, 40));
    c.set(x, bottom - 4, rgb(240, 248, 252));
}

std::vector<Sprite> paint_camarero() {
    const Look look = camarero_look();
    const Pose base = camarero_base(look);
    std::vector<Sprite> out;

    // Plain: hands on the counter, he breathes and glances to the door once.
    {
        std::vector<Pose> f;
        for (int i = 0; i < 8; ++i) {
            Pose p = base;
            const double s = std::sin(kTau * i / 8);
            p.lean = base.lean + 0.8 * s;
            p.head = base.head + 1.5 * s;
            if (i == 5) p.eyes = 0;
            f.push_back(p);
        }
        out.push_back(camarero_sprite("spr_camarero", look, f));
    }
    // Talking: few words, the head a little forward, one hand turned up on the counter.
    {
        static constexpr double kMouth[] = {0.8, 0.1, 0.6, 0.0, 0.9, 0.2, 0.0, 0.5};
        std::vector<Pose> f;
        for (int i = 0; i < 8; ++i) {
            Pose p = base;
            const double s = std::sin(kTau * i / 8);
            p.mouth = kMouth[i];
            p.head = base.head + 2 + 2 * s;
            p.far_arm = reach(kOX, kOY, look, p, {en_la_barra(7).x, en_la_barra(7).y - 3 - 2 * std::max(0.0, s)}, false);
            f.push_back(p);
        }
        out.push_back(camarero_sprite("spr_camarero_hablar", look, f));
    }
    // The knife: from his pocket, opened, scraping the nails of his other hand, looked at,
    // closed and put away.
    {
        auto con = [&](Pose p, Point near, Point far, bool knife) {
            p.near_arm = reach(kOX, kOY, look, p, near, true);
            p.far_arm = reach(kOX, kOY, look, p, far, false);
            p.near_hand = knife ? Prop::Knife : Prop::None;
            return p;
        };
        const Point pocket = cuerpo(3, 27), chest = cuerpo(9, 33), nails = cuerpo(8, 34.5);
        Pose look_down = base;
        look_down.head = 22;
        look_down.lean = 6;
        const Pose out_pocket = con(base, pocket, en_la_barra(5), false);
        const Pose knife_out = con(base, cuerpo(6, 30), en_la_barra(5), true);
        const Pose ready = con(look_down, {nails.x + 3, nails.y + 2}, chest, true);
        const Pose scrape1 = con(look_down, {nails.x + 1, nails.y + 0.5}, chest, true);
        const Pose scrape2 = con(look_down, {nails.x + 3.5, nails.y + 2}, chest, true);
        Pose inspect = con(look_down, pocket, cuerpo(11, 37), true);
        inspect.head = 12;
        std::vector<Pose> f = {base,    out_pocket, knife_out, ready,   scrape1, scrape2, scrape1, scrape2, scrape1,
                               scrape2, inspect,    inspect,   ready,   scrape1, scrape2, scrape1, knife_out,
                               out_pocket, base, base};
        for (Pose& p : f) p.prop_angle = p.near_hand == Prop::Knife ? 40 : 0;
        out.push_back(camarero_sprite("spr_camarero_navaja", look, f));
    }
    // Pouring: a glass set down in front of him, the bottle up from under the counter, tipped
    // over it, stood back; the full glass pushed across to her.
    {
        const double g0 = 8, g1 = 15;  // where the glass stands, then where he pushes it
        auto con = [&](Pose p, Point near, Point far, Prop in_near, Prop in_far) {
            p.near_arm = reach(kOX, kOY, look, p, near, true);
            p.far_arm = reach(kOX, kOY, look, p, far, false);
            p.near_hand = in_near;
            p.far_hand = in_far;
            return p;
        };
        const Point low = cuerpo(2, 22);  // below the counter top, out of sight
        const Point glass_at = en_la_barra(g0);
        const Point over{glass_at.x - 1, glass_at.y - 9};
        std::vector<Pose> f;
        std::vector<double> full, where;  // per frame: how full, where the glass stands (-1 none)
        auto add = [&](Pose p, double fl, double at) {
            f.push_back(p);
            full.push_back(fl);
            where.push_back(at);
        };
        add(base, 0, -1);
        add(con(base, en_la_barra(5), low, Prop::None, Prop::Glass), 0, -1);        // a glass from under the counter
        add(con(base, en_la_barra(5), glass_at, Prop::None, Prop::None), 0, g0);   // set down
        add(con(base, low, glass_at, Prop::None, Prop::None), 0, g0);              // the bottle from below
        add(con(base, cuerpo(5, 33), en_la_barra(3), Prop::Bottle, Prop::None), 0, g0);
        for (int k = 0; k < 6; ++k) {  // tipped over the glass, filling it
            Pose p = con(base, over, en_la_barra(3), Prop::Bottle, Prop::None);
            p.head = 14;
            add(p, (k + 1) / 6.0, g0);
        }
        add(con(base, cuerpo(5, 33), en_la_barra(3), Prop::Bottle, Prop::None), 1, g0);
        add(con(base, low, en_la_barra(3), Prop::None, Prop::None), 1, g0);
        add(con(base, en_la_barra(5), en_la_barra(g0 - 1), Prop::None, Prop::None), 1, g0);
        for (int k = 1; k <= 4; ++k) {  // pushed across
            Pose p = con(base, en_la_barra(5), en_la_barra(g0 - 1 + (g1 - g0) * k / 4.0), Prop::None, Prop::None);
            p.lean = base.lean + 2 * k;
            add(p, 1, g0 + (g1 - g0) * k / 4.0);
        }
        add(base, 1, g1);
        add(base, 1, g1);
        // The bottle stands up in his hand, and points down into the glass while he pours.
        for (std::size_t i = 0; i < f.size(); ++i)
            if (f[i].near_hand == Prop::Bottle) {
                const double angle = full[i] > 0 && full[i] < 1 ? -80 : 80;
                f[i].prop_angle = 0;
                f[i].prop_angle = angle - held_angle(look, f[i], true);
            }
        out.push_back(camarero_sprite("spr_camarero_poner_bebida", look, f, [full, where](Canvas& c, int i) {
            if (where[std::size_t(i)] >= 0) vaso_en_barra(c, where[std::size_t(i)], full[std::size_t(i)]);
            // The stream into the glass while he pours.
            if (full[std::size_t(i)] > 0 && full[std::size_t(i)] < 1) {
                const Point g = en_la_barra(where[std::size_t(i)]);
                for (int y = int(g.y) - 8; y < int(g.y) - 2; ++y) c.set(int(g.x), y, rgb(220, 150, 60));
            }
        }));
    }
    // Taking the glass away: he reaches across for it, lifts it, gives it a wipe with the
    // cloth and puts it under the counter.
    {
        const double g = 15;
        std::vector<bool> in_hand;
        auto con = [&](Pose p, Point near, Point far, bool holding) {
            p.near_arm = reach(kOX, kOY, look, p, near, true);
            p.far_arm = reach(kOX, kOY, look, p, far, false);
            in_hand.push_back(holding);
            return p;
        };
        const Point glass = en_la_barra(g), low = cuerpo(2, 22);
        Pose lean_in = base;
        lean_in.lean = 12;
        std::vector<Pose> f;
        std::vector<bool> on_counter;
        auto add = [&](Pose p, bool there) {
            f.push_back(p);
            on_counter.push_back(there);
            in_hand.resize(f.size(), false);
        };
        add(base, true);
        add(con(lean_in, {glass.x - 4, glass.y - 2}, en_la_barra(5), false), true);
        add(con(lean_in, {glass.x - 1, glass.y - 2}, en_la_barra(5), false), true);
        add(con(lean_in, {glass.x - 1, glass.y - 3}, en_la_barra(5), true), false);
        const Point held = cuerpo(8, 34);
        for (int k = 0; k < 4; ++k) {  // a wipe round the rim
            Pose p = con(base, held, {held.x + (k % 2 ? 2.0 : -1.0), held.y - 2}, true);
            p.head = 16;
            add(p, false);
        }
        add(con(base, cuerpo(6, 28), en_la_barra(3), true), false);
        add(con(base, low, en_la_barra(3), true), false);
        add(con(base, low, en_la_barra(3), false), false);
        add(base, false);
        out.push_back(camarero_sprite("spr_camarero_guardar_vaso", look, f, [on_counter, g](Canvas& c, int i) {
            if (on_counter[std::size_t(i)]) vaso_en_barra(c, g, 0);
        }, in_hand));
    }
    return out;
}

// ---- the drunk ---------------------------------------------------------------------------

Look borracho_look() {
    Look l;
    l.height = 46;
    l.build = 1.32;
    l.skin = rgb(224, 156, 132);
    l.hair = rgb(150, 144, 136);   // what is left of it, grey
    l.top = rgb(112, 84, 56);      // a crumpled brown jacket
    l.bottom = rgb(74, 62, 54);
    l.shoes = rgb(40, 30, 26);
    l.accent = rgb(170, 40, 40);   // a loosened red tie
    l.lips = rgb(170, 90, 90);
    l.garment = Garment::Trousers;
    l.hair_style = Hair::Short;
    l.beard = true;                // three days of stubble
    l.tired = true;
    l.scarf = true;                // the knot of his tie
    return l;
}

// Bald on top with a grey fringe, a red nose, stubble, the tie hanging loose, stains.
struct Borracho : FrameExtra {
    Look look;
    std::vector<Pose> poses;
    void front(Canvas& c, int ox, int oy, int f) const override {
        // The crown goes bare: the top rows of his hair become skin, shining a little.
        const int top = crown_row(c, look);
        if (top >= 0)
            for (int y = top; y < top + 3; ++y)
                for (int x = 0; x < c.width(); ++x) {
                    const Rgba p = c.at(x, y);
                    if (is_hair(look, p)) c.set(x, y, (x + y) % 4 == 0 ? rgb(244, 190, 170) : look.skin);
                }
        // The nose: the first skin pixel of the profile at the height of the nose, reddened.
        const Pose& p = poses[std::size_t(f)];
        const Point m = mouth_position(ox, oy, look, p);
        const int ny = int(std::floor(m.y)) - 2;
        for (int x = int(m.x) + 4; x > int(m.x) - 3; --x) {
            const Rgba q = c.at(x, ny);
            if (q == look.skin || q == shade(look.skin, 0.58)) {
                c.set(x, ny, rgb(214, 70, 70));
                c.set(x - 1, ny, rgb(200, 96, 90));
                break;
            }
        }
        // Stubble: the beard made sparse.
        for (int y = ny; y < ny + 6; ++y)
            for (int x = int(m.x) - 5; x < int(m.x) + 3; ++x)
                if (c.at(x, y) == look.hair && (x + y) % 2) c.set(x, y, shade(look.skin, 0.85));
        // A belly pushing the jacket out in front, over the belt.
        {
            Canvas orig = c;
            const Rgba coat = look.top;
            for (int y = 0; y < c.height(); ++y) {
                int front = -1;
                for (int x = c.width() - 1; x >= 0; --x)
                    if (orig.at(x, y) == coat) { front = x; break; }
                if (front < 0 || orig.at(front + 1, y) != look.outline) continue;
                // Rows of the lower torso: jacket with the trousers' belt below it.
                int below = 0;
                for (int k = 1; k < 12; ++k)
                    if (orig.at(front - 2, y + k) == look.bottom || orig.at(front - 2, y + k) == shade(look.bottom, 0.9)) { below = k; break; }
                if (below == 0) continue;
                const int bulge = below <= 2 ? 1 : below <= 7 ? 2 : below <= 9 ? 1 : 0;
                for (int k = 1; k <= bulge; ++k) c.set(front + k, y, coat);
                if (bulge) c.set(front + bulge + 1, y, look.outline);
            }
        }
        // The tie: from the collar down his belly, askew.
        for (int y = 0; y < c.height(); ++y)
            for (int x = 0; x < c.width(); ++x)
                if (c.at(x, y) == look.accent && c.at(x, y - 1) != look.accent) {
                    Canvas t(c.width(), c.height());
                    t.fill_rect(x + 1, y + 1, 2, 6, look.accent);
                    t.fill_rect(x + 2, y + 7, 2, 3, shade(look.accent, 0.8));
                    c.blit(t, 0, 0);
                    // A stain on the jacket.
                    c.set(x - 2, y + 9, shade(look.top, 0.8));
                    c.set(x - 1, y + 9, shade(look.top, 0.8));
                    return;
                }
    }
};

Sprite borracho_sprite(const char* name, const Look& look, const std::vector<Pose>& frames) {
    Borracho extra;
    extra.look = look;
    extra.poses = frames;
    return figure_sprite(name, look, frames, &extra);
}

// Where the counter is for him, and his glass held at his chest.
constexpr double kBarraSobreBorracho = L::kBorrachoY - L::kBarraCanto;
Point codo_en_barra() { return {kOX + 2.5, kOY - kBarraSobreBorracho - 1.0}; }
Point vaso_al_pecho(double sway) { return {kOX + 8.5 + sway, kOY - 26.0}; }

Pose borracho_base(const Look& look, double sway) {
    Pose p;
    p.lean = 8 + sway;
    p.head = 10;
    p.hip_dx = -1;
    p.near_leg = {6, -4};
    p.far_leg = {-8, -2};
    p.eyes = 1;
    p.far_arm = reach(kOX, kOY, look, p, codo_en_barra(), false);  // leaning on the counter
    p.near_arm = reach(kOX, kOY, look, p, vaso_al_pecho(sway * 0.3), true);
    p.near_hand = Prop::Glass;
    return p;
}

std::vector<Sprite> paint_borracho() {
    const Look look = borracho_look();
    std::vector<Sprite> out;
    // Still: he sways, his head lolls, his eyes close a moment, a hiccup jolts him.
    {
        std::vector<Pose> f;
        for (int i = 0; i < 16; ++i) {
            const double s = std::sin(kTau * i / 16);
            Pose p = borracho_base(look, 2.5 * s);
            p.head = 10 + 6 * std::sin(kTau * i / 16 + 1.2);
            p.eyes = (i >= 5 && i <= 7) ? 0 : 1;
            if (i == 11) {  // hiccup
                p.head -= 10;
                p.lean -= 3;
                p.mouth = 0.6;
            }
            f.push_back(p);
        }
        out.push_back(borracho_sprite("spr_borracho_quieto", look, f));
    }
    // Drinking: the glass up to his lips, his head back, two swallows, down again, a smack.
    {
        auto at_lips = [&](Pose p, double tilt) {
            const Point m = mouth_position(kOX, kOY, look, p);
            p.near_arm = reach(kOX, kOY, look, p, {m.x + 2, m.y + 1}, true);
            p.prop_angle = tilt;
            return p;
        };
        const Pose rest = borracho_base(look, 0);
        Pose up = rest;
        up.near_arm = reach(kOX, kOY, look, up, {kOX + 10.5, kOY - 33.0}, true);
        Pose lips = rest;
        lips.head = -4;
        lips = at_lips(lips, 0);
        Pose back = rest;
        back.head = -24;
        back.lean = 2;
        back.eyes = 0;
        back = at_lips(back, 0);
        Pose back2 = back;
        back2.head = -28;
        back2 = at_lips(back2, 0);
        Pose smack = rest;
        smack.mouth = 0.8;
        smack.head = 4;
        std::vector<Pose> f = {rest, up, lips, back, back2, back, back2, back, lips, up, rest, smack, rest, rest};
        out.push_back(borracho_sprite("spr_borracho_beber", look, f));
    }
    // Talking: he waves the glass about, nods, leans in to her and back.
    {
        static constexpr double kMouth[] = {0.9, 0.3, 1.0, 0.1, 0.7, 0.0, 0.8, 0.4, 1.0, 0.2, 0.6, 0.0};
        std::vector<Pose> f;
        for (int i = 0; i < 12; ++i) {
            const double s = std::sin(kTau * i / 12), c = std::cos(kTau * i / 12);
            Pose p = borracho_base(look, 2 * s);
            p.mouth = kMouth[i];
            p.head = 6 + 5 * c;
            p.near_arm = reach(kOX, kOY, look, p, {kOX + 10.5 + 3 * c, kOY - 30.0 - 4 * std::max(0.0, s)}, true);
            f.push_back(p);
        }
        out.push_back(borracho_sprite("spr_borracho_hablar", look, f));
    }
    return out;
}

}  // namespace

std::vector<Sprite> paint_bar_people() {
    std::vector<Sprite> out = paint_camarero();
    for (auto& s : paint_borracho()) out.push_back(std::move(s));
    return out;
}

}  // namespace lira::assets
