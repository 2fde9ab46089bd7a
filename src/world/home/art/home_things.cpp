// The things and people of the home and the home street: the baby in his cot, the fridge, the
// bag, the keys, the son's photo, the beggar, the telephone booth and its handset, the stop sign.
#include <cmath>
#include <functional>

#include "assets/paint/layers.h"
#include "assets/paint/palette.h"
#include "assets/paint/pixel_font.h"
#include "assets/paint/rig.h"
#include "world/home/art/home_art.h"
#include "world/home/art/home_paint.h"

namespace lira::assets {

using namespace home_paint;
namespace L = home_layout;

namespace {

const Rgba kOut = colors::kOutline;

// ---- the baby ---------------------------------------------------------------------------

// He stands in the cot holding its rail; only what rises above the rail is his.
struct BabyPose {
    double bob = 0;        // knees bending: the whole child sinks
    Point near_hand{6, -8}, far_hand{-3, -8};  // relative to his feet; y -8 is the rail
    double mouth = 0;
    bool toward_viewer = false;
    bool eyes_shut = false;
    double head_dx = 0;
};

constexpr int kRailAbove = 8;  // the rail's row, above his feet

void paint_baby(Canvas& c, int ox, int oy, const BabyPose& p) {
    const Rgba onesie = rgb(196, 192, 226), onesie_dark = rgb(150, 144, 190);
    const Rgba skin = rgb(242, 204, 180), skin_dark = rgb(214, 166, 146), hair = rgb(150, 98, 62);
    const double b = p.bob;
    const double sx = ox + 0.5, sy = oy + 0.5;
    const Point near_sh{sx + 2.5, sy - 13 + b}, far_sh{sx - 2.5, sy - 13 + b};
    auto on_rail = [](Point h) { return h.y >= -8.5; };
    Canvas body(c.width(), c.height());
    // Far arm behind the body.
    if (!on_rail(p.far_hand)) {
        body.thick_line(far_sh, {sx + p.far_hand.x, sy + p.far_hand.y}, 2.2, onesie_dark);
        body.fill_ellipse(sx + p.far_hand.x, sy + p.far_hand.y, 1.3, 1.3, skin_dark);
    } else {
        body.thick_line(far_sh, {sx + p.far_hand.x, sy - kRailAbove}, 2.2, onesie_dark);
    }
    body.fill_ellipse(sx, sy - 8 + b, 4.6, 6.2, onesie);
    body.fill_rect(ox - 3, oy - 14 + int(b), 7, 2, onesie);
    const double hx = sx + 0.6 + p.head_dx, hy = sy - 18.5 + b;
    body.fill_ellipse(hx, hy, 4.6, 4.3, skin);
    // Hair: a soft tuft on the crown and the back of the head.
    body.fill_ellipse(hx - 1.2, hy - 3.2, 3.2, 1.4, hair);
    body.set(int(hx) + 1, int(hy - 4.6), hair);
    body.set(int(hx) - 3, int(hy - 1.5), hair);
    if (!p.toward_viewer) {
        body.set(int(hx) - 2, int(hy), skin_dark);  // ear
        const Rgba eye = p.eyes_shut ? skin_dark : rgb(40, 28, 40);
        body.set(int(hx) + 2, int(hy) - 1, eye);
        body.set(int(hx) + 4, int(hy) - 1, eye);
        body.set(int(hx) + 4, int(hy) + 1, rgb(236, 160, 160));  // cheek
        body.set(int(hx) + 3, int(hy) + 2, p.mouth > 0.5 ? rgb(120, 40, 50) : rgb(200, 120, 120));
        if (p.mouth > 0.5) body.set(int(hx) + 3, int(hy) + 3, rgb(120, 40, 50));
    } else {
        const Rgba eye = p.eyes_shut ? skin_dark : rgb(40, 28, 40);
        body.set(int(hx) - 2, int(hy) - 1, eye);
        body.set(int(hx) + 1, int(hy) - 1, eye);
        body.set(int(hx) - 3, int(hy) + 1, rgb(236, 160, 160));
        body.set(int(hx) + 2, int(hy) + 1, rgb(236, 160, 160));
        body.set(int(hx), int(hy) + 2, p.mouth > 0.5 ? rgb(120, 40, 50) : rgb(200, 120, 120));
        if (p.mouth > 0.5) body.set(int(hx), int(hy) + 3, rgb(120, 40, 50));
    }
    if (!on_rail(p.near_hand)) {
        body.thick_line(near_sh, {sx + p.near_hand.x, sy + p.near_hand.y}, 2.2, onesie);
        body.fill_ellipse(sx + p.near_hand.x, sy + p.near_hand.y, 1.4, 1.4, skin);
    } else {
        body.thick_line(near_sh, {sx + p.near_hand.x, sy - kRailAbove}, 2.2, onesie);
    }
    body.outline(kOut);
    // Below the rail the cot's bumper hides him.
    for (int y = oy - kRailAbove; y < body.height(); ++y)
        for (int x = 0; x < body.width(); ++x) body.set(x, y, kClear);
    c.blit(body, 0, 0);
    // Hands that grip the rail sit on top of it.
    outlined(c, [&](Canvas& l) {
        for (const Point h : {p.far_hand, p.near_hand})
            if (on_rail(h)) l.fill_ellipse(sx + h.x, sy - kRailAbove + 0.2, 1.4, 1.2, h.x < 0 ? skin_dark : skin);
    });
}

Sprite paint_bebe() {
    // Holds on, bounces on his knees, lets go to wave and babble, rubs an eye, turns to look
    // at the room, and holds on again.
    std::vector<BabyPose> keys;
    BabyPose rest;
    auto add = [&](BabyPose p) { keys.push_back(p); };
    add(rest);
    BabyPose down = rest; down.bob = 1.6; add(down);
    add(rest);
    down.bob = 1.8; down.mouth = 1; add(down);
    BabyPose up = rest; up.bob = -0.6; add(up);
    BabyPose wave = rest; wave.near_hand = {7.5, -17}; wave.mouth = 1; add(wave);
    BabyPose wave2 = wave; wave2.near_hand = {9, -21}; wave2.mouth = 0; wave2.head_dx = 0.4; add(wave2);
    BabyPose wave3 = wave; wave3.near_hand = {6.5, -19}; add(wave3);
    add(wave2);
    BabyPose rub = rest; rub.near_hand = {3.5, -17.5}; rub.eyes_shut = true; add(rub);
    BabyPose rub2 = rub; rub2.near_hand = {4.5, -18.5}; add(rub2);
    BabyPose turn = rest; turn.toward_viewer = true; turn.head_dx = -0.6; add(turn);
    BabyPose turn2 = turn; turn2.mouth = 1; add(turn2);
    add(turn);
    add(rest);
    Sprite s;
    s.name = "spr_bebe";
    const int W = 40, H = 36, ox = 20, oy = 32;
    for (const BabyPose& p : keys) {
        Canvas c(W, H);
        paint_baby(c, ox, oy, p);
        s.frames.push_back(std::move(c));
    }
    s.xorig = ox;
    s.yorig = oy;
    crop_to_content(s, 1);
    return s;
}

// ---- the fridge -------------------------------------------------------------------------

void paint_fridge(Canvas& c, int ox, int oy, bool open) {
    const Rgba cream = rgb(176, 170, 158), cream_lit = rgb(206, 200, 186), cream_dark = rgb(122, 116, 112);
    const Rgba chrome = rgb(200, 206, 216), cold = rgb(206, 232, 246);
    const int l = ox - 11, r = ox + 11, top = oy - 44;
    if (open) {
        // Cold light spills onto the floor in front: a pool that widens away from the box and
        // fades, the door's side a little brighter. Two soft tones, so it is no dotted stripe.
        for (int y = oy - 1; y <= oy + 6; ++y) {
            const double d = (y - (oy - 1)) / 7.0;  // 0 at the box, 1 at the far edge
            const double left = l - 2 - 8 * d, right = r + 4 + 6 * d;
            for (int x = int(left); x <= int(right); ++x) {
                const double across = std::abs((x - (left + right) / 2) / ((right - left) / 2));
                const double t = (1 - d * 0.85) * (1 - across * across);
                if (t <= 0) continue;
                c.blend(x, y, rgb(180, 214, 240, int(18 + 44 * t)));
                if (bayer4(x, y) < t - 0.45) c.blend(x, y, rgb(206, 232, 250, 40));
            }
        }
    }
    outlined(c, [&](Canvas& k) {
        k.fill_rect(l, top + 2, r - l + 1, oy - top - 2, cream);
        k.fill_rect(l + 1, top, r - l - 1, 3, cream);
        k.fill_rect(l + 1, top + 1, r - l - 2, 1, cream_lit);      // rounded top catches the lamp
        k.fill_rect(r - 2, top + 2, 3, oy - top - 3, cream_dark);   // side in shadow
        k.fill_rect(l + 1, oy - 3, r - l - 1, 3, rgb(70, 66, 70));  // kick plate
        k.set(l + 2, oy, rgb(40, 36, 40));
        k.set(r - 2, oy, rgb(40, 36, 40));
        if (!open) {
            k.line(l, top + 13, r - 3, top + 13, cream_dark);      // freezer door seam
            k.fill_rect(l + 2, top + 6, 1, 5, chrome);             // freezer handle
            k.fill_rect(l + 2, top + 17, 1, 10, chrome);           // door handle
            k.set(l + 3, top + 17, rgb(120, 126, 140));
            // A child's drawing held by a magnet: a house and a sun in crayon.
            k.fill_rect(ox - 3, top + 20, 8, 7, rgb(226, 222, 206));
            k.line(ox - 2, top + 24, ox + 1, top + 22, rgb(200, 60, 60));
            k.line(ox + 1, top + 22, ox + 3, top + 24, rgb(200, 60, 60));
            k.rect(ox - 1, top + 24, 4, 2, rgb(60, 90, 170));
            k.set(ox + 3, top + 21, rgb(230, 180, 40));
            k.set(ox + 1, top + 19, rgb(210, 60, 70));  // magnet
            k.fill_rect(ox - 4, top + 32, 3, 2, rgb(60, 120, 170));  // a second magnet
        } else {
            // Inside: shelves in cold light, the milk on the middle one.
            k.fill_rect(l + 1, top + 1, r - l - 3, oy - top - 5, cold);
            k.fill_rect(l + 1, top + 1, r - l - 3, 11, rgb(170, 196, 214));  // freezer box
            k.rect(l + 3, top + 3, r - l - 7, 7, rgb(140, 166, 190));
            for (int y : {top + 20, top + 29, top + 36}) k.line(l + 1, y, r - 3, y, rgb(150, 176, 196));
            k.fill_rect(l + 4, top + 14, 2, 6, rgb(240, 244, 250));   // milk bottle
            k.fill_rect(l + 4, top + 16, 2, 2, rgb(90, 140, 210));
            k.set(l + 4, top + 13, rgb(90, 140, 210));
            k.fill_rect(l + 9, top + 16, 4, 4, rgb(190, 90, 60));     // a jar
            k.fill_rect(l + 9, top + 15, 4, 1, rgb(160, 160, 170));
            k.fill_rect(l + 3, top + 25, 8, 4, rgb(230, 220, 180));   // a plate of leftovers
            k.fill_rect(l + 12, top + 23, 3, 6, rgb(120, 170, 90));
            k.fill_rect(l + 2, top + 32, 12, 4, rgb(150, 190, 110));  // vegetable drawer
            // The door swung wide on its hinge, seen edge-on beside the box.
            k.fill_polygon({{double(r + 1), double(top + 1)}, {double(r + 8), double(top + 4)}, {double(r + 8), double(oy - 3)},
                            {double(r + 1), double(oy - 1)}},
                           cream_lit);
            k.fill_rect(r + 2, top + 10, 5, 1, chrome);
            k.fill_rect(r + 2, top + 20, 5, 1, chrome);
            k.fill_rect(r + 2, top + 30, 5, 1, chrome);
            k.fill_rect(r + 3, top + 7, 3, 3, rgb(236, 230, 200));    // eggs in the door
            k.fill_rect(r + 3, top + 26, 2, 4, rgb(90, 150, 80));
        }
    });
}

Sprite paint_nevera() {
    Sprite s;
    s.name = "spr_nevera";
    const int W = 80, H = 60, ox = 40, oy = 52;
    for (bool open : {false, true}) {
        Canvas c(W, H);
        paint_fridge(c, ox, oy, open);
        s.frames.push_back(std::move(c));
    }
    s.xorig = ox;
    s.yorig = oy;
    crop_to_content(s, 1);
    return s;
}

// ---- bag, keys, photo -------------------------------------------------------------------

Sprite paint_bolso() {
    Canvas c(24, 20);
    const int ox = 12, oy = 17;
    outlined(c, [&](Canvas& k) {
        // The same burgundy bag she carries, its strap slack on the seat.
        k.fill_polygon({{ox - 6.0, oy - 7.0}, {ox + 6.0, oy - 7.0}, {ox + 7.0, oy + 0.0}, {ox - 7.0, oy + 0.0}}, rgb(128, 44, 56));
        k.fill_rect(ox - 6, oy - 7, 13, 1, rgb(150, 60, 70));
        k.fill_rect(ox - 6, oy - 4, 13, 1, rgb(100, 32, 44));  // flap edge
        k.set(ox, oy - 4, rgb(220, 190, 90));
        k.set(ox, oy - 3, rgb(180, 150, 70));
        k.thick_line({ox - 4.5, oy - 7.0}, {ox - 2.0, oy - 11.5}, 1, rgb(70, 24, 34));
        k.thick_line({ox - 2.0, oy - 11.5}, {ox + 3.0, oy - 11.5}, 1, rgb(70, 24, 34));
        k.thick_line({ox + 3.0, oy - 11.5}, {ox + 5.0, oy - 7.0}, 1, rgb(70, 24, 34));
    });
    return single("spr_bolso", std::move(c), ox, oy);
}

Sprite paint_llaves_casa() {
    Canvas c(16, 20);
    const int ox = 8, oy = 1;
    const Rgba brass = rgb(214, 174, 84), brass_dark = rgb(150, 112, 50), steel = rgb(176, 182, 196);
    outlined(c, [&](Canvas& k) {
        k.ellipse(ox + 0.5, oy + 3.5, 2.2, 2.2, steel);  // ring on the hook
        // Two keys hanging from the ring, one turned aside, and a red fob.
        k.thick_line({ox - 0.5, oy + 5.5}, {ox - 2.5, oy + 13.5}, 1.2, brass);
        k.fill_ellipse(ox - 0.3, oy + 6.5, 1.6, 1.6, brass);
        k.set(ox - 3, oy + 12, brass_dark);
        k.set(ox - 2, oy + 10, brass_dark);
        k.thick_line({ox + 1.5, oy + 5.5}, {ox + 2.5, oy + 14.5}, 1.2, steel);
        k.fill_ellipse(ox + 1.6, oy + 6.8, 1.5, 1.5, steel);
        k.set(ox + 3, oy + 12, rgb(120, 126, 140));
        k.fill_rect(ox + 3, oy + 4, 3, 4, rgb(190, 50, 60));
    });
    c.set(ox, oy, rgb(90, 70, 60));  // the hook itself
    return single("spr_llaves_casa", std::move(c), ox, oy);
}

Sprite paint_foto_hijo_marco() {
    Canvas c(20, 22);
    const int ox = 10, oy = 19;
    outlined(c, [&](Canvas& k) {
        const int l = ox - 6, t = oy - 15;
        k.fill_rect(l, t, 13, 16, rgb(120, 80, 50));            // wooden frame
        k.rect(l, t, 13, 16, rgb(150, 104, 66));
        k.fill_rect(l + 2, t + 2, 9, 12, rgb(150, 176, 200));   // pale sky of the photo
        k.fill_rect(l + 2, t + 10, 9, 4, rgb(110, 150, 100));   // a park
        // The boy: round face, dark fringe, red jumper, a smile.
        k.fill_ellipse(ox + 0.5, t + 7.5, 2.6, 2.8, rgb(236, 196, 168));
        k.fill_rect(ox - 2, t + 4, 5, 2, rgb(70, 46, 32));
        k.set(ox - 2, t + 6, rgb(70, 46, 32));
        k.set(ox - 1, t + 7, rgb(30, 20, 30));
        k.set(ox + 1, t + 7, rgb(30, 20, 30));
        k.set(ox, t + 9, rgb(170, 80, 80));
        k.fill_rect(ox - 3, t + 11, 7, 3, rgb(190, 56, 60));
        k.set(l + 10, t + 3, rgb(220, 230, 240));  // glint on the glass
        k.set(l + 9, t + 4, rgb(200, 214, 230));
    });
    return single("spr_foto_hijo_marco", std::move(c), ox, oy);
}

// ---- the beggar -------------------------------------------------------------------------

Look mendigo_look() {
    Look l;
    l.height = 47;
    l.build = 1.12;
    l.skin = rgb(198, 150, 120);
    l.hair = rgb(92, 86, 80);
    l.top = rgb(98, 88, 58);
    l.bottom = rgb(68, 60, 54);
    l.shoes = rgb(46, 36, 32);
    l.accent = rgb(128, 52, 44);
    l.lips = rgb(140, 80, 76);
    l.garment = Garment::Coat;
    l.hair_style = Hair::Long;
    l.scarf = true;
    l.beard = true;
    l.tired = true;
    return l;
}

// Patches on the coat and tatters hanging from its hem.
struct Rags : FrameExtra {
    Look look;
    explicit Rags(Look l) : look(l) {}
    void front(Canvas& c, int, int, int) const override {
        const Rgba coat = look.top, far = shade(look.top, 0.72);
        const Rgba patch1 = rgb(74, 80, 60), patch2 = rgb(116, 84, 58);
        // A knitted cap pulled over the crown: the top rows of hair become wool. The crown is
        // the highest hair, whatever he holds up above it.
        const int top = crown_row(c, look);
        if (top >= 0)
            for (int y = top; y < top + 4; ++y)
                for (int x = 0; x < c.width(); ++x) {
                    const Rgba p = c.at(x, y);
                    if (is_hair(look, p) || (y < top + 2 && p == look.skin))
                        c.set(x, y, y == top + 3 ? rgb(92, 36, 36) : ((x + y) % 3 ? rgb(132, 50, 46) : rgb(112, 42, 40)));
                }
        Canvas orig = c;
        for (int y = 0; y < c.height(); ++y)
            for (int x = 0; x < c.width(); ++x) {
                const Rgba p = orig.at(x, y);
                if (!(p == coat) && !(p == far)) continue;
                const double n = noise(x / 3, y / 3, 7);
                if (n < 0.12) c.set(x, y, p == coat ? patch1 : shade(patch1, 0.75));
                else if (n > 0.9) c.set(x, y, p == coat ? patch2 : shade(patch2, 0.75));
                // Hem: a coat pixel with the outline under it and nothing under that.
                if (y + 2 < c.height() && orig.at(x, y + 1) == kOut && orig.at(x, y + 2).a == 0 && noise(x, y, 3) < 0.45) {
                    c.set(x, y + 1, p);
                    c.set(x, y + 2, kOut);
                    c.set(x - 1, y + 2, orig.at(x - 1, y + 2).a ? orig.at(x - 1, y + 2) : kOut);
                }
            }
    }
};

Pose mendigo_rest() {
    Pose p;
    p.lean = 9;
    p.head = 10;
    p.near_arm = {22, 64};
    p.far_arm = {-6, 14};
    p.near_leg = {5, -6};
    p.far_leg = {-6, -5};
    p.near_hand = Prop::Bottle;
    p.prop_angle = 88;  // the bottle upright in his fist
    return p;
}

// The bottle put to his lips: the hand in front of his face, the neck pointing along `angle`
// (degrees, 180 = straight back) so that its tip touches the mouth.
Pose bottle_at_lips(const Look& look, Pose p, double angle) {
    constexpr int ox = 60, oy = 80;
    constexpr double kNeck = 6.5;  // from the fist to the bottle's lip
    const Point mouth = mouth_position(ox, oy, look, p);
    const double a = angle * kTau / 360;
    const Point hand{mouth.x - kNeck * std::cos(a) + 0.5, mouth.y + kNeck * std::sin(a)};
    p.near_arm = reach(ox, oy, look, p, hand, true);
    p.prop_angle = 0;
    p.prop_angle = angle - held_angle(look, p, true);
    return p;
}

// The back of his free hand across the beard, `dx` pixels ahead of the lips.
Pose wiping(const Look& look, Pose p, double dx) {
    constexpr int ox = 60, oy = 80;
    const Point mouth = mouth_position(ox, oy, look, p);
    p.far_in_front = true;
    p.far_arm = reach(ox, oy, look, p, {mouth.x + dx, mouth.y + 2}, false);
    return p;
}

Sprite paint_mendigo_bebiendo(const Look& look) {
    // He lifts the bottle in front of his face, tips its neck back to his lips and the bottom up
    // as his head goes back, swallows twice, lowers it and wipes his beard with the other hand.
    const Pose rest = mendigo_rest();
    Pose raise = rest;  // on the way up, the bottle still upright
    raise.near_arm = {46, 96};
    raise.prop_angle = 30;
    raise.head = 6;
    Pose lips = rest;
    lips.head = -6;
    lips.lean = 5;
    lips = bottle_at_lips(look, lips, 196);
    Pose tip = rest;
    tip.head = -20;
    tip.lean = 1;
    tip.eyes = 0;
    tip = bottle_at_lips(look, tip, 218);
    Pose gulp = tip;
    gulp.head = -28;
    gulp.lean = -2;
    gulp = bottle_at_lips(look, gulp, 232);
    Pose gulp2 = gulp;  // the second swallow: the bottle a touch higher
    gulp2.head = -26;
    gulp2 = bottle_at_lips(look, gulp2, 240);
    Pose off = lips;  // away from the lips, neck still toward him
    off.head = 2;
    off.eyes = 1;
    off.near_arm = {40, 92};
    off.prop_angle = 66;
    Pose low = rest;
    low.near_arm = {16, 58};
    low.head = 14;
    const Pose wipe1 = wiping(look, low, 3.5), wipe2 = wiping(look, low, -0.5), wipe3 = wiping(look, low, 2);
    std::vector<Pose> frames = {rest, blend(rest, raise, 0.6), raise, lips, tip, gulp, gulp2, gulp, gulp2, tip, off, low,
                                wipe1, wipe2, wipe3, rest};
    Rags rags(look);
    return figure_sprite("spr_mendigo_bebiendo", look, frames, &rags);
}

Sprite paint_mendigo_hablando(const Look& look) {
    static constexpr double kMouth[] = {0.9, 0.2, 0.7, 1.0, 0.1, 0.8, 0.4, 0.0, 0.9, 0.3};
    const Pose rest = mendigo_rest();
    std::vector<Pose> frames;
    for (int i = 0; i < 10; ++i) {
        const double s = std::sin(kTau * i / 10), co = std::cos(kTau * i / 10);
        Pose p = rest;
        p.mouth = kMouth[i];
        p.head = rest.head - 4 + 6 * s;
        // The free hand rises and turns over, as if weighing the words.
        p.far_arm = {40 + 14 * s, 70 + 26 * co};
        p.lean = rest.lean + 2 * s;
        frames.push_back(p);
    }
    Rags rags(look);
    return figure_sprite("spr_mendigo_hablando", look, frames, &rags);
}

// ---- the telephone booth, its handset, the stop sign --------------------------------------

Sprite paint_cabina() {
    const int W = 40, H = 74, ox = 20, oy = 70;
    Canvas c(W, H);
    const Rgba metal = rgb(84, 96, 122), metal_lit = rgb(128, 142, 168), metal_dark = rgb(52, 58, 80);
    // Glass back and side: the street shows dimly through it.
    c.fill_rect(ox - 9, oy - 55, 19, 40, rgb(110, 150, 190, 70));
    for (int y = oy - 54; y < oy - 16; y += 5) c.blend(ox - 8 + (y / 5) % 3, y, rgb(200, 220, 240, 90));
    outlined(c, [&](Canvas& k) {
        k.fill_rect(ox - 12, oy - 2, 25, 3, metal_dark);          // plinth
        k.fill_rect(ox - 12, oy - 62, 3, 61, metal);              // left post
        k.fill_rect(ox - 12, oy - 62, 1, 61, metal_lit);
        k.fill_rect(ox + 10, oy - 62, 3, 61, metal);              // right post
        k.fill_rect(ox + 12, oy - 62, 1, 61, metal_dark);
        k.fill_rect(ox - 14, oy - 70, 29, 9, metal);              // hood
        k.fill_rect(ox - 14, oy - 70, 29, 1, metal_lit);
        k.fill_rect(ox - 12, oy - 68, 25, 5, rgb(196, 222, 232)); // lit band
        // A handset pictogram on the band.
        k.fill_rect(ox - 3, oy - 67, 7, 1, rgb(40, 70, 110));
        k.fill_rect(ox - 3, oy - 66, 2, 2, rgb(40, 70, 110));
        k.fill_rect(ox + 2, oy - 66, 2, 2, rgb(40, 70, 110));
        k.fill_rect(ox - 9, oy - 16, 19, 2, metal_dark);          // the shelf for the directory
        k.fill_rect(ox - 6, oy - 19, 9, 3, rgb(170, 150, 90));     // the directory, swollen with rain
        // The telephone set on its back plate; the handset hangs at its right.
        k.fill_rect(ox + 2, oy - 38, 9, 15, rgb(150, 156, 168));
        k.fill_rect(ox + 3, oy - 37, 5, 2, rgb(90, 170, 120));     // display
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) k.set(ox + 3 + i * 2, oy - 33 + j * 2, rgb(60, 64, 76));
        k.fill_rect(ox + 9, oy - 37, 1, 4, rgb(60, 64, 76));       // coin slot
        k.fill_rect(ox + 3, oy - 26, 5, 2, rgb(90, 96, 110));      // return tray
    });
    // The hood's light falls on the set.
    for (int y = oy - 61; y < oy - 50; ++y)
        for (int x = ox - 9; x < ox + 10; ++x)
            if (bayer4(x, y) < 0.5 - (y - (oy - 61)) * 0.05) c.blend(x, y, rgb(196, 222, 232, 60));
    return single("spr_cabina", std::move(c), ox, oy);
}

Sprite paint_telefono() {
    Canvas c(10, 16);
    const int ox = 5, oy = 13;
    outlined(c, [&](Canvas& k) {
        const Rgba dark = rgb(40, 40, 50);
        k.fill_rect(ox - 1, oy - 9, 2, 9, dark);
        k.fill_rect(ox - 1, oy - 10, 3, 2, dark);  // earpiece
        k.fill_rect(ox - 1, oy - 1, 3, 2, dark);   // mouthpiece
        k.set(ox, oy - 6, rgb(80, 80, 96));
    });
    // Its curly cord, hanging to the set.
    for (int i = 0; i < 4; ++i) c.set(ox - 2 - (i % 2), oy - 1 - i, rgb(30, 30, 40));
    return single("spr_calle_lira_telefono", std::move(c), ox, oy);
}

Sprite paint_parada_bus() {
    Canvas c(30, 70);
    const int ox = 15, oy = 67;
    paint_bus_sign(c, ox, oy);
    return single("spr_parada_bus", std::move(c), ox, oy);
}

}  // namespace

namespace home_paint {

void paint_bus_sign(Canvas& c, int x, int y) {
    outlined(c, [&](Canvas& k) {
        k.fill_rect(x - 1, y - 50, 2, 51, rgb(150, 156, 170));
        k.fill_rect(x, y - 50, 1, 51, rgb(96, 102, 120));
        k.fill_rect(x - 2, y - 1, 4, 2, rgb(70, 74, 90));
        k.fill_rect(x - 10, y - 64, 21, 13, rgb(40, 78, 160));     // the plate
        k.rect(x - 10, y - 64, 21, 13, rgb(226, 234, 246));
        draw_pixel_text(k, x - 8, y - 61, "BUS", rgb(240, 244, 250));
        k.fill_rect(x - 6, y - 38, 12, 10, rgb(214, 216, 206));    // timetable
        for (int j = 0; j < 4; ++j) k.fill_rect(x - 5, y - 36 + j * 2, 4 + (j * 3) % 6, 1, rgb(90, 96, 110));
        k.fill_rect(x - 6, y - 38, 12, 2, rgb(40, 78, 160));
    });
}

}  // namespace home_paint

std::vector<Sprite> paint_home_things() {
    const Look mendigo = mendigo_look();
    std::vector<Sprite> out;
    out.push_back(paint_bebe());
    out.push_back(paint_nevera());
    out.push_back(paint_bolso());
    out.push_back(paint_llaves_casa());
    out.push_back(paint_foto_hijo_marco());
    out.push_back(paint_mendigo_bebiendo(mendigo));
    out.push_back(paint_mendigo_hablando(mendigo));
    out.push_back(paint_cabina());
    out.push_back(paint_telefono());
    out.push_back(paint_parada_bus());
    return out;
}

}  // namespace lira::assets
