// The shopkeeper: a stout, balding man with a grey moustache in a blue-grey shop coat, on the
// step behind his counter. He wipes the counter, talks leaning on it, and hands over the whisky
// (from under the counter) and the tobacco (from the cabinet above him).
#include <cmath>

#include "world/shops/art/shops_art.h"
#include "world/shops/art/shops_paint.h"

namespace lira::assets {

using namespace shops_paint;

namespace {

// The counter top, in pixels above his feet (he stands on a step behind it).
constexpr double kMostrador = tienda_layout::kTenderoY - tienda_layout::kMostradorArriba;

Look tendero_look() {
    Look l;
    l.height = 47;
    l.build = 1.25;
    l.skin = rgb(222, 176, 146);
    l.hair = rgb(156, 152, 148);
    l.top = rgb(100, 116, 134);
    l.bottom = rgb(62, 56, 62);
    l.shoes = rgb(44, 32, 30);
    l.accent = rgb(200, 190, 170);
    l.lips = rgb(156, 92, 88);
    l.garment = Garment::Coat;
    l.hair_style = Hair::Short;
    return l;
}

// Both hands resting on the counter.
Pose apoyado(const Look& look) {
    Pose p;
    p.lean = 7;
    p.head = 6;
    p.near_leg = {3, -3};
    p.far_leg = {-3, -3};
    p.near_arm = reach(kOx, kOy, look, p, sobre(10, kMostrador + 1), true);
    p.far_arm = reach(kOx, kOy, look, p, sobre(6, kMostrador + 1), false);
    return p;
}

Pose mano_en(const Look& look, Pose p, double dx, double dy, bool near = true) {
    (near ? p.near_arm : p.far_arm) = reach(kOx, kOy, look, p, sobre(dx, dy), near);
    return p;
}

// Holds an upright thing: the forearm's turn taken out of the held angle.
Pose derecho(const Look& look, Pose p) {
    p.prop_angle = 0;
    p.prop_angle = 90 - held_angle(look, p, true);
    return p;
}

// The bald crown over grey sides, and the moustache over his lips.
Layers::Fn cabeza(const Look& look, const std::vector<Pose>& poses) {
    return [look, poses](Canvas& c, int ox, int oy, int f) {
        const int top = crown_row(c, look);
        if (top >= 0)
            for (int y = top; y < top + 3; ++y)
                for (int x = 0; x < c.width(); ++x) {
                    const Rgba p = c.at(x, y);
                    if (is_hair(look, p)) c.set(x, y, y == top ? shade(look.skin, 1.08) : look.skin);
                }
        const Point m = mouth_position(ox, oy, look, poses[std::size_t(f)]);
        // A thick grey moustache, drooping at its ends.
        const Rgba bigote = rgb(196, 192, 186);
        const int mx = int(std::floor(m.x)), my = int(std::floor(m.y)) - 1;
        for (int x = mx - 3; x <= mx + 1; ++x)
            if (c.at(x, my).a) c.set(x, my, x == mx + 1 ? shade(bigote, 0.8) : bigote);
        for (int x : {mx - 3, mx})
            if (c.at(x, my + 1).a) c.set(x, my + 1, shade(bigote, 0.8));
        // Reading glasses low on his nose: a bright lens in front of the eye.
        for (int y = my - 5; y <= my - 2; ++y)
            for (int x = mx - 4; x <= mx + 1; ++x)
                if (c.at(x, y) == rgb(44, 28, 40) && c.at(x + 1, y) == look.skin) c.set(x + 1, y, rgb(220, 230, 236));
    };
}

// Something small drawn in his near hand on the frames that have it.
Layers::Fn en_mano(const Look& look, const std::vector<Pose>& poses, std::vector<bool> cuando,
                   std::function<void(Canvas&, Point)> dibujo) {
    return [look, poses, cuando, dibujo](Canvas& c, int ox, int oy, int f) {
        if (!cuando[std::size_t(f)]) return;
        dibujo(c, hand_position(ox, oy, look, poses[std::size_t(f)], true));
    };
}

void trapo(Canvas& c, Point h) {
    outlined(c, [h](Canvas& l) {
        l.fill_rect(int(h.x) - 2, int(h.y), 5, 2, rgb(226, 220, 200));
        l.set(int(h.x) - 2, int(h.y) + 2, rgb(200, 194, 176));
    });
}

void paquete(Canvas& c, Point h) {
    outlined(c, [h](Canvas& l) {
        const int x = int(h.x) - 1, y = int(h.y) - 4;
        l.fill_rect(x, y, 4, 5, colors::kWhite);
        l.fill_rect(x, y, 4, 2, rgb(210, 50, 44));
        l.set(x + 1, y + 3, rgb(180, 170, 160));
    });
}

Sprite figura(const std::string& name, const Look& look, const std::vector<Pose>& frames, Layers layers) {
    layers.fore.insert(layers.fore.begin(), cabeza(look, frames));
    return figure_sprite(name, look, frames, &layers);
}

}  // namespace

std::vector<Sprite> paint_tendero() {
    const Look look = tendero_look();
    const Pose rest = apoyado(look);
    std::vector<Sprite> out;

    // Idle: he takes a rag and wipes the counter, three strokes, and leans on it again. Frame 0
    // is the still pose he rests on.
    {
        std::vector<Pose> frames = {rest, rest};
        const double xs[] = {9, 15, 7, 15, 7, 14, 9};
        for (double dx : xs) {
            Pose p = mano_en(look, rest, dx, kMostrador + 1);
            p.lean = rest.lean + (dx - 10) * 0.4;
            p.head = rest.head + 6;
            frames.push_back(p);
        }
        frames.push_back(blend(frames.back(), rest, 0.5));
        frames.push_back(rest);
        std::vector<bool> rag(frames.size(), false);
        for (std::size_t i = 2; i + 2 < frames.size(); ++i) rag[i] = true;
        Layers l;
        l.fore.push_back(en_mano(look, frames, rag, trapo));
        out.push_back(figura("spr_vendedor_quieto", look, frames, l));
    }

    // Talking: leaning on the counter, the far hand lifting off it, his head nodding.
    {
        const std::vector<Pose> frames = hablando(rest, [&](Pose& p, double s, double co) {
            p.head = rest.head - 2 + 5 * s;
            p.far_arm = {rest.far_arm.shoulder + 20 + 14 * s, rest.far_arm.elbow + 40 + 24 * co};
        });
        out.push_back(figura("spr_vendedor_hablar", look, frames, {}));
    }

    // The whisky: he bends under the counter, comes up with the bottle and holds it out to her
    // over the counter, where the last frame keeps it.
    {
        Pose bend = mano_en(look, rest, 7, 8);
        bend.lean = 34;
        bend.head = 20;
        bend.far_arm = reach(kOx, kOy, look, bend, sobre(8, kMostrador + 1), false);
        Pose got = bend;
        got.near_hand = Prop::Bottle;
        got = derecho(look, got);
        Pose up = mano_en(look, rest, 8, kMostrador + 6);
        up.near_hand = Prop::Bottle;
        up = derecho(look, up);
        Pose out_ = mano_en(look, rest, 19, kMostrador + 5);
        out_.lean = 12;
        out_.head = 4;
        out_.mouth = 0.3;
        out_.near_hand = Prop::Bottle;
        out_ = derecho(look, out_);
        Pose offer = out_;
        offer.head = 10;
        offer.mouth = 0;
        std::vector<Pose> frames = joined({ease_to(rest, bend, 3), {got}, ease_to(got, up, 3), ease_to(up, out_, 3), {offer}});
        for (auto& p : frames)
            if (p.near_hand == Prop::Bottle) p = derecho(look, p);
        out.push_back(figura("spr_vendedor_botella", look, frames, {}));
    }

    // The tobacco: he reaches up to the cabinet above his shoulder, takes a packet and holds it
    // out to her.
    {
        Pose reach_up = rest;
        reach_up.lean = 2;
        reach_up.head = -16;
        reach_up.near_arm = {168, 6};  // straight up, in front of his face's line
        Pose take = reach_up;
        take.head = -12;
        Pose down = mano_en(look, rest, 7, kMostrador + 12);
        down.head = 0;
        Pose out_ = mano_en(look, rest, 19, kMostrador + 5);
        out_.lean = 12;
        out_.head = 4;
        out_.mouth = 0.3;
        Pose offer = out_;
        offer.head = 10;
        offer.mouth = 0;
        Pose lift = rest;  // the arm swings up in front of him, not across his face
        lift.near_arm = {100, 10};
        lift.head = -4;
        std::vector<Pose> frames = joined({ease_to(rest, lift, 3), ease_to(blend(lift, reach_up, 0.5), reach_up, 2), {take},
                                           ease_to(take, down, 3), ease_to(down, out_, 2), {offer}});
        std::vector<bool> pack(frames.size(), false);
        for (std::size_t i = 5; i < frames.size(); ++i) pack[i] = true;
        Layers l;
        l.fore.push_back(en_mano(look, frames, pack, paquete));
        out.push_back(figura("spr_vendedor_tabaco", look, frames, l));
    }
    return out;
}

}  // namespace lira::assets
