// The people of the ending: the priest in his cassock, the doctor at his desk with its
// telephone, and the two orderlies he calls in. The priest and the doctor share a face.
#include <algorithm>
#include <cmath>
#include <functional>

#include "assets/paint/layers.h"
#include "assets/paint/palette.h"
#include "assets/paint/rig.h"
#include "world/church/art/church_art.h"

namespace lira::assets {

namespace {

constexpr int kOx = 60, kOy = 80;  // where figure_sprite puts the feet on its scratch canvas
const Rgba kOut = colors::kOutline;

// The face the priest and the doctor share.
constexpr Rgba kPiel = rgb(226, 190, 168);
constexpr Rgba kCanas = rgb(168, 164, 170);

// Things painted over a figure frame by frame, knowing the frame's pose.
struct PoseExtras : FrameExtra {
    Look look;
    std::vector<Pose> poses;
};

template <class X>
Sprite posed_sprite(const std::string& name, const Look& look, const std::vector<Pose>& frames) {
    X x;
    x.look = look;
    x.poses = frames;
    return figure_sprite(name, look, frames, &x);
}

// Talking: the mouth opens unevenly and the head nods a little.
std::vector<Pose> talking(const Pose& base, int frames, const std::function<void(Pose&, double)>& gesture) {
    static constexpr double kMouth[] = {0.9, 0.2, 0.7, 1.0, 0.1, 0.6, 0.3, 0.9, 0.0, 0.7};
    std::vector<Pose> out;
    for (int i = 0; i < frames; ++i) {
        const double ph = kTau * i / frames;
        Pose p = base;
        p.mouth = kMouth[i % 10];
        p.head = base.head - 2 + 3 * std::sin(ph);
        if (gesture) gesture(p, ph);
        out.push_back(p);
    }
    return out;
}

// Both arms reaching for points (canvas coordinates on the scratch canvas).
Pose hands_at(const Look& look, Pose p, Point near, Point far) {
    p.near_arm = reach(kOx, kOy, look, p, near, true);
    p.far_arm = reach(kOx, kOy, look, p, far, false);
    return p;
}

// A light from one side catches the edge of a dark garment: the opaque pixels of `cloth` that
// touch a clear pixel on the `left` (or right) get `rim`.
void rim_light(Canvas& c, Rgba cloth, Rgba rim, bool left) {
    Canvas orig = c;
    const int dx = left ? -1 : 1;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            if (!(orig.at(x, y) == cloth)) continue;
            // The outline sits between the cloth and the clear: look one pixel further.
            const Rgba n1 = orig.at(x + dx, y), n2 = orig.at(x + 2 * dx, y);
            if (n1.a == 0 || (n1 == kOut && n2.a == 0)) c.set(x, y, rim);
        }
}

// ---- the priest ---------------------------------------------------------------------------

Look cura_look() {
    Look l;
    l.height = 47;
    l.build = 1.1;
    l.skin = kPiel;
    l.hair = kCanas;
    l.top = rgb(38, 32, 46);     // the cassock, black with a violet cast
    l.bottom = rgb(30, 26, 36);
    l.shoes = rgb(22, 18, 24);
    l.accent = rgb(240, 240, 244);  // the white collar
    l.lips = rgb(168, 116, 112);
    l.garment = Garment::Robe;
    l.hair_style = Hair::Short;
    l.scarf = true;
    return l;
}

// Hands joined low in front of him, head a little bowed: how he waits at the altar.
Pose cura_base(const Look& look) {
    Pose p;
    p.lean = 3;
    p.head = 10;
    p.near_leg = {2, -2};
    p.far_leg = {-2, -2};
    const Point m = mouth_position(kOx, kOy, look, p);
    const Point hands{m.x + 2, m.y + 14};
    return hands_at(look, p, hands, {hands.x - 1, hands.y});
}

// The cassock's rim of candlelight from behind him (the altar), and a small cross on his chest
// (hidden while his hand passes in front of it).
struct CuraExtras : PoseExtras {
    void front(Canvas& c, int ox, int oy, int f) const override {
        rim_light(c, look.top, rgb(92, 62, 70), true);
        rim_light(c, shade(look.top, 0.72), rgb(70, 48, 60), true);
        const Pose& p = poses[std::size_t(f)];
        // His breviary in the other hand: black, gilt-edged, a red ribbon.
        const Point b = hand_position(ox, oy, look, p, false);
        const int bx = int(std::floor(b.x)) - 1, by = int(std::floor(b.y)) - 2;
        c.fill_rect(bx, by, 4, 5, rgb(26, 22, 30));
        c.fill_rect(bx + 3, by + 1, 1, 3, rgb(214, 190, 120));
        c.set(bx + 1, by + 5, rgb(170, 30, 40));
        c.set(bx + 1, by + 2, rgb(150, 120, 60));
        const Point m = mouth_position(ox, oy, look, p);
        const Point cross{std::floor(m.x - 2.0), std::floor(m.y + 8.0)};
        const Point h = hand_position(ox, oy, look, p, true);
        if (std::hypot(h.x - cross.x, h.y - cross.y) < 4) return;
        const Rgba gold = rgb(214, 178, 96);
        c.set(int(cross.x), int(cross.y) - 1, gold);
        c.set(int(cross.x), int(cross.y), gold);
        c.set(int(cross.x), int(cross.y) + 1, gold);
        c.set(int(cross.x), int(cross.y) + 2, gold);
        c.set(int(cross.x) - 1, int(cross.y), gold);
        c.set(int(cross.x) + 1, int(cross.y), gold);
    }
};

Sprite cura_sprite(const std::string& name, const Look& look, const std::vector<Pose>& frames) {
    return posed_sprite<CuraExtras>(name, look, frames);
}

std::vector<Sprite> paint_cura() {
    const Look look = cura_look();
    const Pose base = cura_base(look);
    std::vector<Sprite> out;

    // Still: he breathes, his joined hands rise and settle with it.
    out.push_back(cura_sprite("spr_cura_quieto", look, breathing(base, 8, 1, 2, 0)));

    // The sign of the cross with his right hand (the near one): forehead, chest, left shoulder,
    // right shoulder, then the hands meet again. The book stays in the other hand.
    {
        const Point m = mouth_position(kOx, kOy, look, base);
        const Point waist = hand_position(kOx, kOy, look, base, false);
        auto at = [&](Point near, double head) {
            Pose p = base;
            p.head = head;
            p.near_arm = reach(kOx, kOy, look, p, near, true);
            return p;
        };
        auto arm = [&](Arm a, double head) {
            Pose p = base;
            p.head = head;
            p.near_arm = a;
            return p;
        };
        const Pose frente = at({m.x - 0.5, m.y - 6}, 4);
        const Pose pecho = at({m.x + 0.5, m.y + 8}, 12);
        // At the shoulders the hand comes back toward him: in profile the elbow stays out in
        // front and the hand rises to the shoulder, the far one first, then the near one.
        const Pose hombro_izq = arm({30, 160}, 14);
        const Pose hombro_der = arm({42, 140}, 12);
        Pose suelta = base;  // the hand leaves the other before the sign
        suelta.near_arm = reach(kOx, kOy, look, base, {waist.x + 4, waist.y - 3}, true);
        const std::vector<Pose> frames = {base, suelta, blend(suelta, frente, 0.6), frente, frente, pecho, pecho,
                                          hombro_izq, hombro_der, hombro_der, suelta, base};
        out.push_back(cura_sprite("spr_cura_santiguar", look, frames));
    }

    // Talking: he unclasps his hands and opens the right one toward her (once), then speaks on
    // with that open hand rising and falling softly.
    {
        const Point waist = hand_position(kOx, kOy, look, base, false);
        Pose open = base;
        open.near_arm = reach(kOx, kOy, look, base, {waist.x + 7, waist.y - 4}, true);
        open.far_arm = reach(kOx, kOy, look, base, {waist.x - 1, waist.y + 1}, false);
        open.head = 6;
        auto gesture = [&](Pose& p, double ph) {
            const Point to{waist.x + 7 + 1.0 * std::cos(ph), waist.y - 4 - 2.0 * std::sin(ph)};
            p.near_arm = reach(kOx, kOy, look, p, to, true);
        };
        auto loop = talking(open, 8, gesture);
        Pose half = blend(base, open, 0.5);
        half.mouth = 0.4;
        Pose first = loop.front();
        auto opening = tween({base, half, first}, 6, false);
        opening.pop_back();  // the talking loop's first frame follows
        for (std::size_t i = 3; i < opening.size(); ++i) opening[i].mouth = i % 2 ? 0.8 : 0.2;
        out.push_back(cura_sprite("spr_cura_hablar", look, opening));
        out.push_back(cura_sprite("spr_cura_hablar_2", look, loop));
    }
    return out;
}

// ---- the doctor at his desk -----------------------------------------------------------------

Look malo_look() {
    Look l;
    l.height = 49;
    l.build = 1.04;
    l.skin = kPiel;
    l.hair = kCanas;
    l.top = rgb(222, 230, 234);    // the white coat
    l.bottom = rgb(84, 90, 104);
    l.shoes = rgb(36, 30, 32);
    l.accent = rgb(70, 92, 128);   // shirt collar and tie under the coat
    l.lips = rgb(166, 112, 110);
    l.garment = Garment::Coat;
    l.hair_style = Hair::Short;
    l.scarf = true;
    return l;
}

// The desk stands in front of his legs; the telephone on it toward her.
constexpr int kMesaIzq = -14, kMesaDer = 34, kMesaAlto = 21;
constexpr int kTelX = 17;  // the cradle's centre, from his feet

Point cradle_point(int ox, int oy) { return {ox + kTelX + 0.5, oy - kMesaAlto - 3.0}; }

void paint_desk(Canvas& c, int ox, int oy, bool receiver_on_cradle) {
    const Rgba wood = rgb(112, 84, 70), wood_lit = rgb(146, 114, 92), wood_dark = rgb(72, 52, 46);
    outlined(c, [&](Canvas& l) {
        const int top = oy - kMesaAlto, left = ox + kMesaIzq, right = ox + kMesaDer;
        l.fill_rect(left, top, right - left + 1, 3, wood_lit);            // the top, seen edge on
        l.fill_rect(left + 1, top + 3, right - left - 1, 11, wood);        // the side panel
        l.fill_rect(left + 1, top + 3, right - left - 1, 1, wood_dark);
        l.fill_rect(left + 3, top + 6, 10, 5, wood_dark);                  // a drawer front
        l.fill_rect(left + 7, top + 8, 2, 1, rgb(200, 180, 120));          // its handle
        l.fill_rect(left + 2, top + 14, 3, oy - top - 12, wood_dark);      // legs
        l.fill_rect(right - 4, top + 14, 3, oy - top - 12, wood_dark);
        // On the desk: her file under his hands, a pen, the telephone toward her.
        l.fill_rect(ox + 4, top - 1, 12, 1, rgb(214, 196, 150));
        l.fill_rect(ox + 5, top - 2, 10, 1, rgb(232, 220, 186));
        l.fill_rect(ox + 26, top - 1, 5, 1, rgb(40, 60, 150));
        const Rgba tel = rgb(34, 32, 38);
        l.fill_rect(ox + kTelX - 4, top - 2, 9, 2, tel);
        l.fill_rect(ox + kTelX - 3, top - 3, 7, 1, tel);
        l.set(ox + kTelX, top - 1, rgb(190, 190, 200));  // the dial
    });
    if (receiver_on_cradle) draw_prop(c, Prop::Handset, cradle_point(ox, oy), 0, kOut);
}

// His glasses: a small dark frame around the eye, found where the painter put the pupil.
void glasses(Canvas& c) {
    const Rgba pupil = rgb(44, 28, 40), frame = rgb(58, 56, 66), glass = rgb(200, 220, 236);
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.at(x, y) == pupil) {
                c.set(x + 1, y, glass);
                c.set(x - 1, y - 1, frame);
                c.set(x, y - 1, frame);
                c.set(x + 1, y - 1, frame);
                for (int k = 2; k <= 4; ++k) c.set(x - k, y - 1, shade(frame, 0.9));  // the arm to his ear
                return;
            }
}

// The telephone's coiled cord, from the receiver in his hand down to the set on the desk.
void cord(Canvas& c, Point from, Point to) {
    const int n = int(std::hypot(to.x - from.x, to.y - from.y));
    for (int i = 0; i <= n; ++i) {
        const double t = double(i) / std::max(1, n);
        const double wobble = std::sin(i * 1.6) * 0.8;
        c.set(int(from.x + (to.x - from.x) * t + wobble), int(from.y + (to.y - from.y) * t), rgb(52, 50, 58));
    }
}

// The receiver at his ear is drawn small and by hand: the earpiece by his ear, the mouthpiece
// by his chin, his fingers round the middle; the coiled cord falls to the set.
struct MaloExtras : PoseExtras {
    std::vector<bool> al_oido;  // the receiver is at his ear in this frame
    void front(Canvas& c, int ox, int oy, int f) const override {
        const Pose& p = poses[std::size_t(f)];
        glasses(c);
        const bool held = p.near_hand == Prop::Handset || al_oido[std::size_t(f)];
        paint_desk(c, ox, oy, !held);
        if (!held) return;
        const Rgba tel = rgb(40, 38, 46);
        Point mouthpiece;
        if (al_oido[std::size_t(f)]) {
            const Point m = mouth_position(ox, oy, look, p);
            const Point ear{std::floor(m.x) - 4, std::floor(m.y) - 4}, chin{std::floor(m.x) - 1, std::floor(m.y) + 1};
            c.fill_rect(int(ear.x) - 1, int(ear.y) - 1, 2, 2, tel);
            c.fill_rect(int(chin.x), int(chin.y), 2, 2, tel);
            mouthpiece = {chin.x + 1, chin.y + 2};
        } else {
            const Point h = hand_position(ox, oy, look, p, true);
            const double a = held_angle(look, p, true) * kTau / 360;
            mouthpiece = {h.x + 4 * std::cos(a), h.y - 4 * std::sin(a)};
        }
        cord(c, mouthpiece, {ox + kTelX - 4.0, oy - kMesaAlto - 2.0});
    }
};

// Frames whose near hand holds Prop::Handset with prop_angle kAlOido have it at his ear.
constexpr double kAlOido = 999;

Sprite malo_sprite(const std::string& name, const Look& look, std::vector<Pose> frames) {
    MaloExtras x;
    x.look = look;
    for (Pose& p : frames) {
        const bool ear = p.near_hand == Prop::Handset && p.prop_angle == kAlOido;
        x.al_oido.push_back(ear);
        if (ear) p.near_hand = Prop::None;
    }
    x.poses = frames;
    return figure_sprite(name, look, frames, &x);
}

std::vector<Sprite> paint_malo() {
    const Look look = malo_look();
    std::vector<Sprite> out;
    const double top = kOy - kMesaAlto - 1;
    // Both hands on the desk, leaning on it a little, looking at her back.
    Pose base;
    base.lean = 7;
    base.head = 6;
    base.near_leg = {2, -2};
    base.far_leg = {-3, -2};
    base = hands_at(look, base, {kOx + 13.5, top}, {kOx + 6.5, top});

    // Still: he breathes, looks at her, and now and then taps her file twice with a finger.
    {
        auto frames = breathing(base, 10, 1, 2, 0, 0.7);
        for (int i : {5, 7}) {
            Pose& p = frames[std::size_t(i)];
            p.near_arm = reach(kOx, kOy, look, p, {kOx + 12.5, top - 4}, true);
        }
        for (int i : {6, 8}) {
            Pose& p = frames[std::size_t(i)];
            p.near_arm = reach(kOx, kOy, look, p, {kOx + 12.5, top - 1}, true);
        }
        out.push_back(malo_sprite("spr_malo_quieto", look, frames));
    }
    // Talking: the near hand leaves the desk and turns as he explains.
    {
        auto gesture = [&](Pose& p, double ph) {
            p.near_arm = reach(kOx, kOy, look, p, {kOx + 15 + 2 * std::cos(ph), top - 7 - 3 * std::sin(ph)}, true);
        };
        out.push_back(malo_sprite("spr_malo_hablar", look, talking(base, 8, gesture)));
    }
    // The telephone: he reaches for the receiver, puts it to his ear and speaks into it; hanging
    // up puts it back on its cradle and his hand back on the desk.
    {
        const Point cradle = cradle_point(kOx, kOy);
        Pose reach_it = base;
        reach_it.near_arm = reach(kOx, kOy, look, base, {cradle.x, cradle.y - 0.5}, true);
        reach_it.lean = 12;
        Pose lifted = reach_it;
        lifted.near_hand = Prop::Handset;
        lifted.lean = 9;
        Pose ear = base;
        ear.head = 2;
        const Point m = mouth_position(kOx, kOy, look, ear);
        // The receiver from his ear down to his chin, his hand round its middle.
        ear.near_arm = reach(kOx, kOy, look, ear, {m.x - 2, m.y - 1}, true);
        ear.near_hand = Prop::Handset;
        ear.prop_angle = kAlOido;
        // On its way up, in front of his chest.
        Pose half = lifted;
        half.lean = 8;
        half.near_arm = reach(kOx, kOy, look, half, {m.x + 2, m.y + 7}, true);
        half.prop_angle = 0;
        half.prop_angle = 60 - held_angle(look, half, true);
        std::vector<Pose> frames = {base, blend(base, reach_it, 0.6), reach_it, lifted, half, ear};
        std::vector<Pose> call = talking(ear, 6, nullptr);
        for (Pose& p : call) p.head = ear.head + (p.head - ear.head) * 0.5;
        frames.insert(frames.end(), call.begin(), call.end());
        out.push_back(malo_sprite("spr_malo_hablar_tel", look, frames));

        Pose down = lifted;
        down.lean = 11;
        std::vector<Pose> hang = {ear, half, down, reach_it, blend(reach_it, base, 0.5), base};
        hang[0].mouth = 0;
        out.push_back(malo_sprite("spr_malo_colgar", look, hang));
    }
    return out;
}

// ---- the two orderlies ----------------------------------------------------------------------

Look celador_look(int which) {
    Look l;
    l.top = rgb(178, 196, 188);     // the pale hospital tunic
    l.bottom = rgb(70, 82, 86);
    l.shoes = rgb(230, 232, 230);   // white clogs
    l.accent = rgb(120, 140, 136);
    l.outline = kOut;
    l.garment = Garment::Uniform;
    if (which == 1) {  // the big one: bald, broad, hands clasped before him
        l.height = 52;
        l.build = 1.42;
        l.skin = rgb(214, 166, 136);
        l.hair = rgb(80, 60, 50);
        l.hair_style = Hair::Bald;
        l.lips = rgb(150, 96, 92);
    } else {  // the other: lean, black hair and beard, hands behind his back
        l.height = 50;
        l.build = 1.08;
        l.skin = rgb(196, 150, 120);
        l.hair = rgb(34, 28, 30);
        l.hair_style = Hair::Short;
        l.beard = true;
        l.lips = rgb(140, 90, 86);
    }
    return l;
}

Pose celador_base(int which) {
    Pose p;
    p.lean = which == 1 ? 2 : 0;
    p.head = which == 1 ? 4 : -2;
    p.near_leg = {4, -2};
    p.far_leg = {-5, -2};
    if (which == 1) {
        // Hands clasped in front of his belt, as men stand at a door.
        p.near_arm = {24, 30};
        p.far_arm = {18, 38};
    } else {
        p.near_arm = {-28, 40};  // hands clasped behind his back
        p.far_arm = {-32, 46};
    }
    return p;
}

// A heavy, unhurried walk; the arms keep to the base pose (folded, or behind his back).
std::vector<Pose> plod(const Pose& base, int frames, double stride) {
    std::vector<Pose> out;
    for (int i = 0; i < frames; ++i) {
        const double ph = kTau * i / frames, s = std::sin(ph), c = std::cos(ph);
        Pose p = base;
        p.near_leg = {stride * s, -6 - 26 * std::max(0.0, c)};
        p.far_leg = {-stride * s, -6 - 26 * std::max(0.0, -c)};
        p.lean = base.lean + 2 + 1.0 * std::abs(c);
        p.head = base.head + std::abs(s);
        out.push_back(p);
    }
    return out;
}

// The tunic's seams: a pocket and a name badge that tell it from a shirt.
struct CeladorExtras : PoseExtras {
    void front(Canvas& c, int ox, int oy, int f) const override {
        const Point m = mouth_position(ox, oy, look, poses[std::size_t(f)]);
        const int bx = int(m.x) - 3, by = int(m.y) + 9;
        if (c.at(bx, by) == look.top && c.at(bx + 1, by) == look.top) {
            c.set(bx, by, rgb(236, 236, 230));
            c.set(bx + 1, by, rgb(90, 120, 170));
        }
    }
};

Sprite celador_sprite(const std::string& name, const Look& look, const std::vector<Pose>& frames) {
    return posed_sprite<CeladorExtras>(name, look, frames);
}

std::vector<Sprite> paint_celadores() {
    std::vector<Sprite> out;
    for (int which : {1, 2}) {
        const Look look = celador_look(which);
        const Pose base = celador_base(which);
        const std::string n = "spr_celador_" + std::to_string(which);
        // Standing: he breathes, shifts his weight, looks at her and waits.
        auto still = breathing(base, 8, 1, 2, 0, which == 1 ? 1.2 : 0.8);
        for (std::size_t i = 4; i < 8; ++i) {
            still[i].near_leg.hip += 2;
            still[i].far_leg.hip += 1;
        }
        out.push_back(celador_sprite(n + "_quieto", look, still));
        out.push_back(celador_sprite(n + "_andar", look, plod(base, 8, which == 1 ? 16 : 18)));
    }
    return out;
}

}  // namespace

std::vector<Sprite> paint_church_people() {
    std::vector<Sprite> out;
    for (auto part : {paint_cura, paint_malo, paint_celadores})
        for (Sprite& s : part()) out.push_back(std::move(s));
    return out;
}

}  // namespace lira::assets
