// The people of the station, drawn with the rig: the bored desk officer in her uniform and cap,
// the huge bald man in black leather with his clipboard and pen, the inspector in his long coat
// with his moustache, and the thin, grey, tired lawyer with his glasses and briefcase.
#include <algorithm>
#include <cmath>
#include <functional>

#include "assets/paint/layers.h"
#include "assets/paint/palette.h"
#include "assets/paint/rig.h"
#include "world/police/art/police_art.h"

namespace lira::assets {

namespace L = police_layout;

namespace {

// Where every frame is painted: the origin of the rig's canvas (an odd width, so a mirrored
// frame keeps its origin).
constexpr int kW = 121, kH = 96, kOx = 60, kOy = 80;

constexpr double kMouth[] = {0.9, 0.2, 0.7, 1.0, 0.1, 0.8, 0.4, 0.0, 0.9, 0.3, 0.6, 0.1};

// Like the rig's figure sprite, with frames that may be mirrored (a figure walking away while
// the entity keeps facing right).
Sprite figura(const std::string& name, const Look& look, const std::vector<Pose>& frames, const FrameExtra* extra = nullptr,
              const std::vector<bool>& mirror = {}) {
    Sprite s;
    s.name = name;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        Canvas c(kW, kH);
        if (extra) extra->behind(c, kOx, kOy, int(i));
        draw_figure(c, kOx, kOy, look, frames[i]);
        if (extra) extra->front(c, kOx, kOy, int(i));
        if (i < mirror.size() && mirror[i]) c = c.mirrored();
        s.frames.push_back(std::move(c));
    }
    s.xorig = kOx;
    s.yorig = kOy;
    crop_to_content(s, 1);
    return s;
}

Pose standing() {
    Pose p;
    p.lean = 2;
    p.head = 4;
    p.near_arm = {6, 12};
    p.far_arm = {-6, 10};
    p.near_leg = {3, -3};
    p.far_leg = {-3, -3};
    return p;
}

Pose seated() {
    Pose p = standing();
    p.lean = 8;
    p.head = 8;
    p.hip_dx = -3;
    p.near_leg = {80, -90};
    p.far_leg = {76, -84};
    p.near_arm = {16, 56};
    p.far_arm = {10, 62};
    return p;
}

// The talking variations of a pose: mouth, a nod, one hand turning over.
std::vector<Pose> talking(const Pose& base, int frames, bool near_hand, double lift = 1) {
    std::vector<Pose> out;
    for (int i = 0; i < frames; ++i) {
        const double s = std::sin(kTau * i / frames), c = std::cos(kTau * i / frames);
        Pose p = base;
        p.mouth = kMouth[i % 12];
        p.head = base.head - 2 + 3 * s;
        if (near_hand) p.near_arm = {base.near_arm.shoulder + lift * (10 + 8 * s), base.near_arm.elbow + lift * (50 + 18 * c)};
        out.push_back(p);
    }
    return out;
}

// Both hands put on a surface point (canvas coordinates), the far one a little behind.
Pose hands_on(const Look& look, Pose p, Point at, double far_back = 3) {
    p.near_arm = reach(kOx, kOy, look, p, at, true);
    p.far_arm = reach(kOx, kOy, look, p, {at.x - far_back, at.y}, false);
    return p;
}

// ---- the desk officer ---------------------------------------------------------------------

Look policia_look() {
    Look l;
    l.height = 47;
    l.build = 0.96;
    l.skin = rgb(222, 182, 152);
    l.hair = rgb(56, 38, 32);
    l.top = rgb(38, 50, 88);
    l.bottom = rgb(34, 42, 72);
    l.shoes = rgb(20, 20, 26);
    l.accent = rgb(214, 178, 76);
    l.lips = rgb(180, 78, 92);
    l.garment = Garment::Uniform;
    l.hair_style = Hair::Bun;
    l.cap = true;
    return l;
}

// The counter top seen from her side: 30 px above her feet, a few px in front of her.
Point counter(double dx = 8) { return {kOx + dx, kOy - (L::kPoliciaY - L::kMostradorTop) - 0.5}; }

// Her badge and the shirt's collar on the uniform, and the gum she chews.
struct PoliciaExtras : FrameExtra {
    Look look;
    std::vector<Pose> poses;
    std::vector<double> bubble;  // per frame: the gum bubble's radius (0: none)
    void front(Canvas& c, int ox, int oy, int f) const override {
        const Point m = mouth_position(ox, oy, look, poses[f]);
        // The badge sits a little below and behind the chin.
        const Point badge{m.x - 4, m.y + 9};
        if (c.at(int(badge.x), int(badge.y)) == look.top) c.set(int(badge.x), int(badge.y), look.accent);
        if (f < int(bubble.size()) && bubble[f] > 0) {
            c.fill_ellipse(m.x + 0.5 + bubble[f] * 0.7, m.y + 0.5, bubble[f], bubble[f], rgb(240, 150, 190));
            c.set(int(m.x + bubble[f] * 0.7), int(m.y - bubble[f] * 0.4), rgb(255, 220, 236));
        }
    }
};

Sprite policia_sprite(const std::string& name, const Look& look, const std::vector<Pose>& frames,
                      std::vector<double> bubble = {}) {
    PoliciaExtras ex;
    ex.look = look;
    ex.poses = frames;
    ex.bubble = std::move(bubble);
    return figura(name, look, frames, &ex);
}

std::vector<Sprite> paint_policia() {
    const Look look = policia_look();
    std::vector<Sprite> out;
    // Bored, leaning on her forearms, chewing.
    Pose lean = standing();
    lean.lean = 10;
    lean.head = 10;
    lean = hands_on(look, lean, counter(9), 4);

    // Still: she chews, blinks, blows a bubble that pops.
    {
        std::vector<Pose> f;
        std::vector<double> bubble;
        for (int i = 0; i < 12; ++i) {
            Pose p = lean;
            p.mouth = (i % 2) ? 0.4 : 0;
            p.head = lean.head + (i % 4 == 1 ? 1 : 0);
            if (i == 3) p.eyes = 0;
            f.push_back(p);
            bubble.push_back(i >= 7 && i <= 9 ? 0.8 + (i - 7) * 0.8 : 0);
        }
        f[7].mouth = f[8].mouth = f[9].mouth = 0.4;
        out.push_back(policia_sprite("spr_policia_quieta", look, f, bubble));
    }
    // Talking: one hand waves her off while the other stays on the counter.
    {
        Pose talk = lean;
        talk.lean = 6;
        talk.head = 6;
        std::vector<Pose> f = talking(talk, 8, true, 1.0);
        for (auto& p : f) p.far_arm = lean.far_arm;
        out.push_back(policia_sprite("spr_policia_hablando", look, f));
    }
    // Papers: she picks a sheet up, looks it over, taps it square and stamps it.
    {
        Pose hold = standing();
        hold.lean = 8;
        hold.head = 16;
        Pose lift = hands_on(look, hold, {counter(10).x, counter().y - 6}, 3);
        lift.near_hand = Prop::Paper;
        lift.far_hand = Prop::Paper;
        Pose read = lift;
        read.head = 20;
        Pose tap = hands_on(look, hold, counter(10), 3);
        tap.near_hand = Prop::Paper;
        Pose up = hold;
        up.near_arm = reach(kOx, kOy, look, hold, {counter(10).x, counter().y - 9}, true);
        up.far_arm = tap.far_arm;
        Pose stamp = hold;
        stamp.near_arm = reach(kOx, kOy, look, hold, counter(11), true);
        stamp.far_arm = tap.far_arm;
        stamp.head = 22;
        std::vector<Pose> f = {tap, lift, read, read, lift, tap, tap, up, stamp, stamp};
        out.push_back(policia_sprite("spr_policia_documentos", look, f));
    }
    // Searching: she bends down behind the counter into a drawer, comes up with a file,
    // thumbs it, and goes down again.
    {
        Pose bend = standing();
        bend.lean = 48;
        bend.head = 20;
        bend.near_arm = {20, 10};
        bend.far_arm = {10, 14};
        Pose dig = bend;
        dig.lean = 56;
        dig.near_arm = {30, -10};
        Pose up = lean;
        up.head = 18;
        Pose file = hands_on(look, up, {counter(9).x, counter().y - 4}, 3);
        file.near_hand = Prop::Paper;
        Pose thumb = file;
        thumb.near_arm.elbow += 20;
        thumb.head = 22;
        auto f = joined({tween({lean, bend, dig}, 3, false), tween({dig, bend}, 3, true), tween({bend, up, file}, 3, false),
                       {thumb, file, thumb}, tween({file, bend}, 2, false)});
        out.push_back(policia_sprite("spr_policia_buscando", look, f));
    }
    return out;
}

// ---- the big man ----------------------------------------------------------------------------

Look grandote_look() {
    Look l;
    l.height = 52;
    l.build = 1.5;
    l.skin = rgb(198, 146, 116);
    l.hair = rgb(38, 28, 24);
    l.top = rgb(42, 38, 42);
    l.bottom = rgb(56, 66, 96);
    l.shoes = rgb(32, 26, 24);
    l.accent = rgb(190, 190, 196);
    l.lips = rgb(150, 92, 82);
    l.garment = Garment::Trousers;
    l.hair_style = Hair::Bald;
    l.beard = true;
    return l;
}

// The clipboard on his thighs, in canvas coordinates.
Point clipboard() { return {kOx + 4, kOy - 21}; }

struct GrandoteExtras : FrameExtra {
    Look look;
    std::vector<Pose> poses;
    std::vector<int> board;   // per frame: 1 the clipboard on his lap
    std::vector<int> pen;     // 1 the pen in his near hand
    std::vector<int> blood;   // 1 a scratch of blood on his near hand
    std::vector<int> swoosh;  // 1 the arc of a swing
    void front(Canvas& c, int ox, int oy, int f) const override {
        const Pose& p = poses[f];
        const Point hand = hand_position(ox, oy, look, p, true);
        if (board[f]) {
            const Point b = clipboard();
            c.fill_rect(int(b.x) - 4, int(b.y) - 1, 10, 2, rgb(118, 84, 54));
            c.fill_rect(int(b.x) - 3, int(b.y) - 2, 8, 1, rgb(232, 230, 220));
            c.set(int(b.x) - 4, int(b.y) - 2, rgb(180, 180, 186));
            // The near hand over the board again, with what it holds.
            if (std::abs(hand.x - b.x) < 8 && std::abs(hand.y - b.y) < 6) c.fill_ellipse(hand.x, hand.y, 1.25, 1.25, look.skin);
        }
        if (pen[f]) draw_prop(c, Prop::Pen, hand, held_angle(look, p, true) - 60, look.outline);
        if (blood[f]) {
            c.set(int(hand.x), int(hand.y), rgb(170, 20, 24));
            c.set(int(hand.x) + 1, int(hand.y) + 1, rgb(200, 30, 34));
        }
        if (swoosh[f]) {
            for (int k = 0; k < 9; ++k) {
                const double a = -0.9 + k * 0.2;
                c.blend(int(hand.x - 8 + 9 * std::cos(a)), int(hand.y + 9 * std::sin(a)), rgb(230, 230, 240, 150));
            }
        }
        // A heavy brow over the eye, and a silver chain at his neck.
        const Point m = mouth_position(ox, oy, look, p);
        for (int k = -2; k <= 0; ++k)
            if (c.at(int(m.x) + k, int(m.y) - 5) == look.skin) c.set(int(m.x) + k, int(m.y) - 5, rgb(70, 44, 36));
        if (c.at(int(m.x) - 3, int(m.y) + 5) == look.top) c.set(int(m.x) - 3, int(m.y) + 5, look.accent);
    }
};

struct Cuadro {
    Pose pose;
    int board = 1, pen = 1, blood = 0, swoosh = 0;
};

Sprite grandote_sprite(const std::string& name, const Look& look, const std::vector<Cuadro>& cuadros) {
    GrandoteExtras ex;
    ex.look = look;
    for (const Cuadro& q : cuadros) {
        ex.poses.push_back(q.pose);
        ex.board.push_back(q.board);
        ex.pen.push_back(q.pen);
        ex.blood.push_back(q.blood);
        ex.swoosh.push_back(q.swoosh);
    }
    return figura(name, look, ex.poses, &ex);
}

std::vector<Sprite> paint_grandote() {
    const Look look = grandote_look();
    std::vector<Sprite> out;
    Pose sit = seated();
    sit.lean = 14;
    sit.head = 14;
    const Point b = clipboard();
    // The far hand holds the board's edge; the near hand works on it.
    sit.far_arm = reach(kOx, kOy, look, sit, {b.x - 3, b.y}, false);
    auto near_at = [&](Pose p, Point at) {
        p.near_arm = reach(kOx, kOy, look, p, at, true);
        return p;
    };

    for (const bool with_pen : {true, false}) {
        const int pen = with_pen ? 1 : 0;
        // Idle: tapping the pen (or a finger) on the board, a look up now and then.
        {
            std::vector<Cuadro> f;
            for (int i = 0; i < 8; ++i) {
                Pose p = near_at(sit, {b.x + 2, b.y - (i % 2 ? 2.0 : 0.5)});
                if (i >= 4 && i <= 6) p.head = sit.head - 10;  // he looks up
                if (!with_pen && i >= 4 && i <= 6) p = near_at(p, {b.x - 2, b.y - 12});  // scratching his chin
                f.push_back({p, 1, pen});
            }
            out.push_back(grandote_sprite(with_pen ? "spr_grandote_quieto" : "spr_grandote_quieto_sin", look, f));
        }
        // Writing: head down, the hand in short strokes along the line; without the pen the
        // finger goes through the motions and he stares at it.
        {
            std::vector<Cuadro> f;
            for (int i = 0; i < 8; ++i) {
                Pose p = sit;
                p.head = sit.head + 6;
                p = near_at(p, {b.x - 2 + (i % 4) * 1.5, b.y - 1 - (i % 2)});
                if (!with_pen && (i == 6 || i == 7)) {
                    p = near_at(p, {b.x + 3, b.y - 9});  // the finger held up, puzzled
                    p.head = sit.head - 2;
                }
                f.push_back({p, 1, pen});
            }
            out.push_back(grandote_sprite(with_pen ? "spr_grandote_escribir" : "spr_grandote_escribir_sin", look, f));
        }
    }
    // Angry: he sits back, arms folded, glaring at her, breathing hard.
    {
        Pose back = seated();
        back.lean = 2;
        back.head = -2;
        back.near_arm = {30, 110};
        back.far_arm = {26, 106};
        std::vector<Cuadro> f;
        for (int i = 0; i < 6; ++i) {
            Pose p = back;
            p.lean = back.lean + 2 * std::sin(kTau * i / 6);
            f.push_back({p, 1, 0});
        }
        out.push_back(grandote_sprite("spr_grandote_enfadado", look, f));
    }
    // Very angry: half up off the chair toward her, his fist raised, snarling, shaking.
    Pose rise = seated();
    rise.lean = 26;
    rise.head = 0;
    rise.hip_dy = 3;
    rise.near_leg = {62, -70};
    rise.near_arm = {46, 92};  // the fist up in front of his face
    rise.far_arm = {40, 40};
    rise.mouth = 1;
    {
        std::vector<Cuadro> f;
        for (int i = 0; i < 6; ++i) {
            Pose p = rise;
            p.dx = (i % 2) ? 0.6 : -0.4;
            p.mouth = (i % 3 == 2) ? 0.5 : 1;
            p.lean = rise.lean + (i % 2);
            f.push_back({p, 0, 0});  // the board has slid off his knees
        }
        out.push_back(grandote_sprite("spr_grandote_muy_enfadado", look, f));
    }
    // The blow: he heaves himself up out of the chair, lunges at her with his fist drawn back,
    // drives it down at her and stands over her, fist still up. (The lunge itself is his path.)
    {
        Pose up = standing();
        up.lean = 22;
        up.head = 4;
        up.near_arm = {-40, 70};
        up.far_arm = {30, 40};
        up.mouth = 1;
        std::vector<Pose> lunge = walk_cycle(up, 8, 26, 0, true, true, 1);
        Pose punch = standing();
        punch.lean = 36;
        punch.head = 10;
        punch.near_arm = {62, 8};
        punch.far_arm = {-20, 30};
        punch.near_leg = {24, -8};
        punch.far_leg = {-20, -6};
        punch.mouth = 1;
        Pose follow = punch;
        follow.near_arm = {52, 14};
        follow.lean = 30;
        Pose glare = standing();
        glare.lean = 8;
        glare.head = 6;
        glare.near_arm = {40, 96};
        glare.far_arm = {4, 20};
        glare.mouth = 0.6;
        std::vector<Cuadro> f = {{rise, 0, 0}, {up, 0, 0}, {lunge[1], 0, 0}, {lunge[3], 0, 0}, {lunge[5], 0, 0},
                                 {punch, 0, 0, 0, 1}, {follow, 0, 0}, {glare, 0, 0}};
        out.push_back(grandote_sprite("spr_grandote_golpe", look, f));
        // Back to his chair: he turns his back on her and walks off, fists still closed.
        Pose back = standing();
        back.lean = 6;
        back.near_arm = {-6, 30};
        back.far_arm = {-8, 26};
        GrandoteExtras ex;
        ex.look = look;
        ex.poses = walk_cycle(back, 8, 22, 10, false, false, 1);
        ex.board = ex.pen = ex.blood = ex.swoosh = std::vector<int>(8, 0);
        out.push_back(figura("spr_grandote_volver", look, ex.poses, &ex, std::vector<bool>(8, true)));
    }
    // The pen snatched: his hand jerks after it, comes back empty and scratched; he stares at it.
    {
        Pose write = sit;
        write.head = sit.head + 6;
        write = near_at(write, {b.x, b.y - 1});
        Pose jerk = near_at(sit, {b.x + 9, b.y - 4});
        jerk.head = sit.head - 6;
        Pose look_at = near_at(sit, {b.x + 2, b.y - 14});
        look_at.head = sit.head + 2;
        Pose shake = near_at(sit, {b.x + 4, b.y - 10});
        shake.head = sit.head;
        shake.mouth = 0.6;
        std::vector<Cuadro> f = {{write, 1, 1}, {jerk, 1, 0}, {jerk, 1, 0, 1}, {look_at, 1, 0, 1}, {look_at, 1, 0, 1},
                                 {shake, 1, 0, 1}, {look_at, 1, 0, 1}, {look_at, 1, 0, 1}, {near_at(sit, {b.x, b.y - 1}), 1, 0, 1}};
        out.push_back(grandote_sprite("spr_grandote_sangre", look, f));
    }
    return out;
}

// ---- the inspector --------------------------------------------------------------------------

Look comisario_look() {
    Look l;
    l.height = 51;
    l.build = 1.12;
    l.skin = rgb(212, 170, 142);
    l.hair = rgb(58, 54, 58);
    l.top = rgb(98, 90, 78);
    l.bottom = rgb(46, 46, 54);
    l.shoes = rgb(24, 20, 20);
    l.accent = rgb(66, 60, 54);
    l.lips = rgb(150, 96, 90);
    l.garment = Garment::Coat;
    l.hair_style = Hair::Short;
    l.scarf = true;  // the turned-up collar
    return l;
}

// His moustache over the lips, and the smoke of his cigarette.
struct ComisarioExtras : FrameExtra {
    Look look;
    std::vector<Pose> poses;
    bool smoke = false;
    void front(Canvas& c, int ox, int oy, int f) const override {
        const Point m = mouth_position(ox, oy, look, poses[f]);
        for (int k = -2; k <= 0; ++k) c.set(int(m.x) + k, int(m.y) - 1, rgb(50, 44, 44));
        if (!smoke) return;
        const Point h = hand_position(ox, oy, look, poses[f], true);
        c.set(int(h.x) + 1, int(h.y) - 1, rgb(236, 232, 220));
        c.set(int(h.x) + 2, int(h.y) - 1, rgb(220, 90, 40));
        for (int k = 0; k < 4; ++k) {
            const double t = f * 0.9 + k * 2.1;
            c.blend(int(h.x + 2 + std::sin(t) * 1.5), int(h.y - 3 - k * 3 - std::fmod(f, 2.0)), rgb(200, 200, 210, 110 - k * 22));
        }
    }
};

Sprite comisario_sprite(const std::string& name, const Look& look, const std::vector<Pose>& frames, bool smoke = false) {
    ComisarioExtras ex;
    ex.look = look;
    ex.poses = frames;
    ex.smoke = smoke;
    return figura(name, look, frames, &ex);
}

// The table's edge from his side: 19 px above his feet, 10 px in front.
Point table(double dx = 10) { return {kOx + dx, kOy - (L::kMesaY - L::kMesaTop) - 0.5}; }

std::vector<Sprite> paint_comisario() {
    const Look look = comisario_look();
    std::vector<Sprite> out;
    const Pose st = standing();
    // Walking with his hands in his coat pockets, chin up.
    Pose pockets = st;
    pockets.near_arm = {-8, 34};
    pockets.far_arm = {-10, 30};
    pockets.head = -2;
    out.push_back(comisario_sprite("spr_comisario_andar", look, walk_cycle(pockets, 8, 22, 0, true, true, 1)));
    // Standing, talking: frame 0 has his mouth shut, for waiting.
    {
        std::vector<Pose> f = talking(st, 8, true);
        f[0].mouth = 0;
        out.push_back(comisario_sprite("spr_comisario_hablar", look, f));
    }
    // By the wall: leaning back on it, one ankle over the other, smoking while she talks.
    Pose wall = st;
    wall.lean = -7;
    wall.head = 2;
    wall.near_leg = {12, -6};
    wall.far_leg = {-8, -2};
    wall.far_arm = {14, 100};  // across his chest
    wall.near_arm = {16, 96};  // the cigarette at his chest
    {
        std::vector<Pose> f;
        for (int i = 0; i < 8; ++i) {
            Pose p = wall;
            if (i == 2 || i == 3) p.near_arm = {28, 132};  // a pull on it
            p.lean = wall.lean + 0.6 * std::sin(kTau * i / 8);
            f.push_back(p);
        }
        out.push_back(comisario_sprite("spr_comisario_pared_1", look, f, true));
    }
    {
        Pose talk = wall;
        std::vector<Pose> f = talking(talk, 8, true, 0.6);
        out.push_back(comisario_sprite("spr_comisario_pared_2", look, f, true));
    }
    // At the table, menacing: both fists planted on it, leaning in over her, slowly closer.
    {
        Pose loom = st;
        loom.lean = 40;
        loom.head = 8;
        loom.far_leg = {-14, -4};
        std::vector<Pose> f;
        for (int i = 0; i < 8; ++i) {
            Pose p = loom;
            p.lean = loom.lean + 5 * (0.5 - 0.5 * std::cos(kTau * i / 8));
            p.mouth = kMouth[(i * 5) % 12] * 0.8;
            f.push_back(hands_on(look, p, table(13), 5));
        }
        out.push_back(comisario_sprite("spr_comisario_mesa_1", look, f));
    }
    // At the table, talking: one hand on it, the other turning over as he speaks. Frame 0 is
    // his still look at her.
    {
        Pose lean = st;
        lean.lean = 22;
        lean.head = 8;
        lean.far_leg = {-10, -4};
        lean = hands_on(look, lean, table(11), 2);
        std::vector<Pose> f = talking(lean, 8, true, 0.8);
        for (auto& p : f) p.far_arm = lean.far_arm;
        f[0] = lean;
        out.push_back(comisario_sprite("spr_comisario_mesa_2", look, f));
    }
    return out;
}

// ---- the lawyer -----------------------------------------------------------------------------

Look abogado_look() {
    Look l;
    l.height = 49;
    l.build = 0.86;
    l.skin = rgb(210, 184, 166);
    l.hair = rgb(156, 152, 146);
    l.top = rgb(110, 94, 72);
    l.bottom = rgb(92, 80, 64);
    l.shoes = rgb(52, 38, 30);
    l.accent = rgb(120, 130, 70);
    l.lips = rgb(150, 104, 100);
    l.garment = Garment::Trousers;
    l.hair_style = Hair::Short;
    l.tired = true;
    return l;
}

// His glasses, the loose tie and the briefcase in his far hand.
struct AbogadoExtras : FrameExtra {
    Look look;
    std::vector<Pose> poses;
    std::vector<int> maletin;
    void behind(Canvas& c, int ox, int oy, int f) const override {
        if (!maletin[f]) return;
        const Point h = hand_position(ox, oy, look, poses[f], false);
        c.fill_rect(int(h.x) - 4, int(h.y) + 1, 8, 5, rgb(70, 44, 30));
        c.fill_rect(int(h.x) - 4, int(h.y) + 1, 8, 1, rgb(100, 66, 44));
        c.set(int(h.x), int(h.y), rgb(60, 40, 30));
        c.rect(int(h.x) - 5, int(h.y), 10, 7, look.outline);
    }
    void front(Canvas& c, int ox, int oy, int f) const override {
        const Point m = mouth_position(ox, oy, look, poses[f]);
        // The frame of his glasses at eye height, and its arm back to the ear.
        for (int k = -1; k <= 0; ++k) c.set(int(m.x) + k, int(m.y) - 4, rgb(40, 36, 34));
        c.set(int(m.x) - 3, int(m.y) - 4, rgb(40, 36, 34));
        const Point t{m.x - 3, m.y + 5};
        if (c.at(int(t.x), int(t.y)) == look.top) {
            c.set(int(t.x), int(t.y), look.accent);
            c.set(int(t.x), int(t.y) + 1, look.accent);
        }
    }
};

Sprite abogado_sprite(const std::string& name, const Look& look, const std::vector<Pose>& frames,
                      const std::vector<int>& maletin, const std::vector<bool>& mirror = {}) {
    AbogadoExtras ex;
    ex.look = look;
    ex.poses = frames;
    ex.maletin = maletin;
    return figura(name, look, frames, &ex, mirror);
}

std::vector<Sprite> paint_abogado() {
    const Look look = abogado_look();
    std::vector<Sprite> out;
    Pose st = standing();
    st.lean = 5;  // a stoop
    st.head = 10;
    st.far_arm = {-4, 6};  // the briefcase hangs from it
    // In: two strides across the corridor and through the door, then he stops and looks at her.
    {
        std::vector<Pose> walk = walk_cycle(st, 8, 18, 14, false, true, 1);
        std::vector<Pose> f = joined({walk, walk});
        Pose stop = st;
        stop.near_leg = {6, -4};
        f.push_back(blend(walk[0], stop, 0.5));
        f.push_back(stop);
        out.push_back(abogado_sprite("spr_celda_entrada", look, f, std::vector<int>(f.size(), 1)));
    }
    // Out: he turns away and walks off, still talking over his shoulder.
    {
        std::vector<Pose> walk = walk_cycle(st, 8, 18, 14, false, true, 1);
        std::vector<Pose> f = {st, st};
        std::vector<bool> mirror = {false, true};
        for (int i = 0; i < 16; ++i) {
            Pose p = walk[i % 8];
            p.mouth = i < 10 ? kMouth[i % 12] : 0;
            f.push_back(p);
            mirror.push_back(true);
        }
        out.push_back(abogado_sprite("spr_celda_salida", look, f, std::vector<int>(f.size(), 1), mirror));
    }
    // Talking: a weary hand, the head tilting, the words dragged out.
    {
        std::vector<Pose> f = talking(st, 8, true, 0.7);
        out.push_back(abogado_sprite("spr_celda_hablar", look, f, std::vector<int>(f.size(), 1)));
    }
    // Listening: he glances at his watch, rubs his eyes under the glasses, sighs.
    {
        Pose watch = st;
        watch.far_arm = {40, 80};  // the briefcase set down, the wrist up
        watch.head = 24;
        Pose rub = st;
        rub.near_arm = {26, 140};
        rub.head = 18;
        rub.eyes = 0;
        Pose sigh = st;
        sigh.head = 4;
        sigh.lean = 2;
        std::vector<Pose> f = {st, st, blend(st, watch, 0.5), watch, watch, blend(watch, st, 0.5), rub, rub, sigh, st};
        std::vector<int> maletin = {1, 1, 0, 0, 0, 0, 1, 1, 1, 1};
        out.push_back(abogado_sprite("spr_celda_escuchar", look, f, maletin));
    }
    return out;
}

}  // namespace

std::vector<Sprite> paint_police_people() {
    std::vector<Sprite> out;
    for (auto* painter : {paint_policia, paint_grandote, paint_comisario, paint_abogado})
        for (auto& s : painter()) out.push_back(std::move(s));
    return out;
}

}  // namespace lira::assets
