// The black-market seller: a thin man in a long plum trench coat with the collar up, a hat
// pulled low and dark glasses at night. He smokes and glances about, talks leaning in, and
// opens his coat on a lining hung with a revolver, a knife and a pepper spray.
#include <algorithm>
#include <cmath>

#include "world/shops/art/shops_art.h"
#include "world/shops/art/shops_paint.h"

namespace lira::assets {

using namespace shops_paint;

namespace {

Look mercadonegro_look() {
    Look l;
    l.height = 45;  // and the hat on top
    l.build = 0.92;
    l.skin = rgb(204, 172, 140);
    l.hair = rgb(34, 28, 32);
    l.top = rgb(74, 56, 80);
    l.bottom = rgb(40, 38, 48);
    l.shoes = rgb(24, 20, 24);
    l.accent = rgb(56, 42, 62);  // the raised collar
    l.lips = rgb(146, 96, 92);
    l.garment = Garment::Coat;
    l.hair_style = Hair::Short;
    l.scarf = true;
    return l;
}

const Rgba kSombrero = rgb(44, 38, 50), kCinta = rgb(120, 44, 54), kForro = rgb(116, 30, 44);

Pose reposo() {
    Pose p;
    p.lean = 3;
    p.head = 10;
    p.near_arm = {-6, 10};  // hands in the coat pockets
    p.far_arm = {-8, 12};
    p.near_leg = {4, -3};
    p.far_leg = {-4, -3};
    return p;
}

// The hat over the crown, the glasses over the eye, a thin moustache.
Layers::Fn cabeza(const Look& look, const std::vector<Pose>& poses) {
    return [look, poses](Canvas& c, int ox, int oy, int f) {
        const int top = crown_row(c, look);
        int l = 1000, r = -1;
        if (top < 0) return;
        for (int y = top; y < top + 4; ++y)
            for (int x = 0; x < c.width(); ++x)
                if (c.at(x, y) == look.hair || c.at(x, y) == look.skin) { l = std::min(l, x); r = std::max(r, x); }
        outlined(c, [&](Canvas& h) {
            h.fill_rect(l, top - 3, r - l + 1, 5, kSombrero);        // crown
            h.fill_rect(l + 1, top - 4, r - l - 1, 1, kSombrero);
            h.fill_rect(l, top, r - l + 1, 1, kCinta);                // band
            h.fill_rect(l - 3, top + 2, r - l + 7, 1, kSombrero);     // brim, wider in front
            h.fill_rect(r + 1, top + 3, 3, 1, shade(kSombrero, 0.8));
        });
        const Pose& p = poses[std::size_t(f)];
        const Point m = mouth_position(ox, oy, look, p);
        const int mx = int(std::floor(m.x)), my = int(std::floor(m.y)) - 1;
        for (int x = mx - 1; x <= mx; ++x)
            if (c.at(x, my).a) c.set(x, my, look.hair);
        // Dark glasses: the eye and the pixel in front of it.
        for (int y = my - 5; y <= my - 2; ++y)
            for (int x = mx - 4; x <= mx + 1; ++x)
                if (c.at(x, y) == rgb(44, 28, 40)) {
                    c.set(x, y, rgb(18, 18, 26));
                    if (c.at(x + 1, y).a) c.set(x + 1, y, rgb(18, 18, 26));
                    if (c.at(x - 1, y) == look.skin) c.set(x - 1, y, rgb(60, 60, 74));
                    c.set(x + 1, y - 1, rgb(110, 120, 150));  // a glint of the street lamps
                }
    };
}

// The cigarette in his fingers, its tip glowing brighter while he draws on it.
void cigarrillo(Canvas& c, Point h, double brillo) {
    c.set(int(h.x) + 1, int(h.y) - 1, rgb(236, 232, 220));
    c.set(int(h.x) + 2, int(h.y) - 1, rgb(236, 232, 220));
    c.set(int(h.x) + 3, int(h.y) - 1, mix(rgb(150, 60, 40), colors::kSodium, brillo));
}

Sprite figura(const std::string& name, const Look& look, const std::vector<Pose>& frames, Layers layers) {
    layers.fore.push_back(cabeza(look, frames));
    return figure_sprite(name, look, frames, &layers);
}

}  // namespace

std::vector<Sprite> paint_mercadonegro() {
    namespace F = shops_frames;
    const Look look = mercadonegro_look();
    const Pose rest = reposo();
    std::vector<Sprite> out;

    // Idle: he lifts his cigarette, draws on it with his head back a little, lowers it and lets
    // the smoke out, still watching the street. Frame 0 is his still pose.
    {
        Pose lips = rest;
        lips.head = 4;
        const Point m = mouth_position(kOx, kOy, look, lips);
        lips.near_arm = reach(kOx, kOy, look, lips, {m.x - 2, m.y + 1.5}, true);
        Pose drag = lips;
        drag.head = -2;
        drag.lean = 1;
        drag.near_arm = reach(kOx, kOy, look, drag, {mouth_position(kOx, kOy, look, drag).x - 2, mouth_position(kOx, kOy, look, drag).y + 1.5}, true);
        Pose low = rest;
        low.near_arm = {24, 70};
        low.head = 12;
        Pose look_about = low;
        look_about.head = 2;
        look_about.lean = 1;
        std::vector<Pose> frames = joined({{rest}, ease_to(rest, lips, 4), {drag, drag, drag}, ease_to(drag, low, 3),
                                           {low, look_about, look_about, low, rest}});
        Layers l;
        l.fore.push_back([look, frames](Canvas& c, int ox, int oy, int f) {
            const Pose& p = frames[std::size_t(f)];
            cigarrillo(c, hand_position(ox, oy, look, p, true), f >= 5 && f <= 7 ? 1.0 : 0.3);
            if (f >= 9 && f <= 14) {  // the smoke he lets out, drifting up and away
                const Point m = mouth_position(ox, oy, look, p);
                const int k = f - 9;
                for (int i = 0; i <= std::min(k, 3); ++i)
                    c.blend(int(m.x) + 2 + i * 2 + k, int(m.y) - 1 - i - k / 2, rgb(200, 200, 214, 170 - i * 30));
            }
        });
        out.push_back(figura("spr_mercadonegro_quieto", look, frames, l));
    }

    // Talking: he leans in close and low, one hand beckoning.
    {
        const std::vector<Pose> frames = hablando(rest, [](Pose& p, double s, double co) {
            p.lean = 9 + 1.5 * s;
            p.head = 12 + 3 * s;
            p.near_arm = {40 + 6 * s, 70 + 30 * co};  // the fingers curling: come here
        });
        out.push_back(figura("spr_mercadonegro_hablar", look, frames, {}));
    }

    // The goods: a glance up and down the street, both hands to the lapels, the coat swung
    // open on its lining; from frame 22 he holds it open and the metal catches the light.
    {
        Pose glance1 = rest;
        glance1.head = -4;
        glance1.lean = 0;
        Pose glance2 = rest;
        glance2.head = 18;
        glance2.lean = 6;
        Pose lapels = rest;
        lapels.lean = 4;
        lapels.head = 12;
        lapels.near_arm = reach(kOx, kOy, look, lapels, sobre(5, 35), true);
        lapels.far_arm = reach(kOx, kOy, look, lapels, sobre(3, 34), false);
        Pose open = lapels;
        open.lean = -2;
        open.head = 8;
        open.near_arm = reach(kOx, kOy, look, open, sobre(17, 30), true);
        std::vector<Pose> frames = joined({ease_to(rest, glance1, 3), ease_to(glance1, glance2, 3),
                                           ease_to(glance2, lapels, 6), ease_to(lapels, open, 10)});
        for (int i = 0; i < F::kMercanciaFrames - F::kMercanciaBucle; ++i) {  // the display, held
            const double s = std::sin(kTau * i / (F::kMercanciaFrames - F::kMercanciaBucle));
            Pose p = open;
            p.lean = open.lean + 1.2 * s;
            p.head = open.head + 3 * s;
            p.near_arm = reach(kOx, kOy, look, p, sobre(17, 30 + 0.8 * s), true);
            frames.push_back(p);
        }
        Layers l;
        l.fore.push_back([look, frames](Canvas& c, int ox, int oy, int f) {
            const int abre = F::kMercanciaBucle - 10;  // the frame the coat starts to open
            if (f < abre) return;
            const double t = std::min(1.0, (f - abre) / 9.0);
            const Pose& p = frames[std::size_t(f)];
            const Point h = hand_position(ox, oy, look, p, true);
            const Point m = mouth_position(ox, oy, look, p);
            const double cuello_x = m.x - 3, cuello_y = m.y + 5;  // the collar, under his chin
            const Point bajo{ox + 3.0, oy - 13.0}, vuelo{ox + 3.0 + 11 * t, oy - 12.0 + 2 * t};
            outlined(c, [&](Canvas& k) {
                k.fill_polygon({{cuello_x, cuello_y}, h, vuelo, bajo}, kForro);
                k.thick_line(h, vuelo, 2, look.top);  // the coat's front edge, turned out
            });
            if (t < 0.55) return;
            // His goods on the lining: the revolver, the knife and the spray hanging in loops.
            const auto en = [&](double u, double v) {
                const Point a{cuello_x + (bajo.x - cuello_x) * u, cuello_y + (bajo.y - cuello_y) * u};
                const Point b{h.x + (vuelo.x - h.x) * u, h.y + (vuelo.y - h.y) * u};
                return Point{a.x + (b.x - a.x) * v, a.y + (b.y - a.y) * v};
            };
            draw_prop(c, Prop::Revolver, en(0.2, 0.45), -60, kOut);
            draw_prop(c, Prop::Knife, en(0.5, 0.3), -30, kOut);
            draw_prop(c, Prop::Spray, en(0.8, 0.62), 0, kOut);
            if (f >= F::kMercanciaBucle) {  // a glint running along the metal
                const int k = (f - F::kMercanciaBucle) % 3;
                const Point g = k == 0 ? en(0.2, 0.45) : k == 1 ? en(0.5, 0.3) : en(0.8, 0.62);
                c.set(int(g.x), int(g.y) + 1, colors::kWhite);
            }
            c.fill_ellipse(h.x, h.y, 1.25, 1.25, look.skin);  // the hand over the edge it holds
        });
        out.push_back(figura("spr_mercadonegro_mercancia", look, frames, l));
    }
    return out;
}

}  // namespace lira::assets
