// Lira: a tired young mother in a worn mustard coat with a teal scarf and long auburn hair.
// Every pose the game shows her in, drawn with the rig.
#include <cmath>
#include <functional>

#include "assets/paint/layers.h"
#include "assets/paint/palette.h"
#include "assets/paint/pictures.h"

namespace lira::assets {

Look lira_look(bool with_bag) {
    Look l;
    l.height = 48;
    l.build = 0.95;
    l.skin = rgb(238, 198, 170);
    l.hair = rgb(128, 50, 36);
    l.top = rgb(198, 148, 62);
    l.bottom = rgb(62, 50, 78);
    l.shoes = rgb(54, 32, 36);
    l.accent = rgb(40, 116, 124);
    l.lips = rgb(168, 84, 90);
    l.garment = Garment::Coat;
    l.hair_style = Hair::Long;
    l.scarf = true;
    l.tired = true;
    l.shoulder_bag = with_bag;
    return l;
}

namespace {

Pose standing() {
    Pose p;
    p.lean = 2;
    p.head = 6;
    p.near_arm = {6, 12};
    p.far_arm = {-6, 10};
    p.near_leg = {3, -3};
    p.far_leg = {-3, -3};
    return p;
}

// Seated on a chair, a bench or a stool: the weight on the hips, thighs sloping a little down to
// the knees, shins back under them so the feet rest flat, the back slightly rounded and the
// hands in her lap.
Pose seated() {
    Pose p = standing();
    p.lean = 7;
    p.head = 10;
    p.hip_dx = -3;
    p.near_leg = {80, -90};
    p.far_leg = {76, -84};
    p.near_arm = {16, 56};
    p.far_arm = {10, 62};
    return p;
}

Pose lying_back() {  // fallen backwards, head to the left
    Pose p = standing();
    p.rot = -90;
    p.head = -10;
    p.lean = -4;
    p.near_arm = {60, 20};
    p.far_arm = {120, 10};
    p.near_leg = {10, -8};
    p.far_leg = {22, -20};
    p.eyes = 0;
    return p;
}

Pose lying_side() {  // collapsed forwards onto her front, head to the right, one arm by her face
    Pose p = standing();
    p.rot = 88;
    p.head = 14;
    p.near_arm = {120, 60};
    p.far_arm = {70, 30};
    p.near_leg = {-4, -8};
    p.far_leg = {6, -14};
    p.eyes = 0;
    return p;
}

// On hands and knees: thighs down, shins back along the floor, arms straight to the floor.
Pose all_fours() {
    Pose p = standing();
    p.lean = 72;
    p.head = -30;
    p.near_leg = {4, -92};
    p.far_leg = {-2, -90};
    p.near_arm = {-36, 0};
    p.far_arm = {-30, 4};
    return p;
}

Pose kneeling() {
    Pose p = standing();
    p.lean = 12;
    p.head = 16;
    p.near_leg = {0, -95};
    p.far_leg = {-4, -92};
    p.near_arm = {30, 20};
    p.far_arm = {20, 30};
    return p;
}

// Quiet breathing: a small rise and fall of the head and shoulders.
std::vector<Pose> breathe(const Pose& base, int frames) { return breathing(base, frames, 1.2, 2.5, 3); }

// Sitting still is never quite still: she breathes, her shoulders settle, the hand in her lap
// slides a little along the thigh and the far foot shifts on the floor.
std::vector<Pose> sit_idle(const Pose& base, int frames) {
    std::vector<Pose> out;
    for (int i = 0; i < frames; ++i) {
        const double ph = kTau * i / frames, s = std::sin(ph), c = std::cos(ph);
        Pose p = base;
        p.lean = base.lean + 1.5 * s;
        p.head = base.head + 3 * std::sin(ph - 0.8);
        p.near_arm.shoulder += 3 * c;
        p.near_arm.elbow += 4 * s;
        p.far_arm.elbow += 3 * s;
        p.far_leg.knee += 5 * std::max(0.0, c);
        out.push_back(p);
    }
    return out;
}

// Talking: the mouth opens and closes unevenly, one hand rises and turns.
std::vector<Pose> talk(const Pose& base, int frames, bool near_hand, bool far_hand) {
    static constexpr double kMouth[] = {0.9, 0.2, 0.6, 1.0, 0.1, 0.7, 0.3, 0.9, 0.0, 0.6, 0.8, 0.2};
    std::vector<Pose> out;
    for (int i = 0; i < frames; ++i) {
        const double s = std::sin(kTau * i / frames);
        Pose p = base;
        p.mouth = kMouth[i % 12];
        p.head = base.head - 3 + 4 * s;
        const double c = std::cos(kTau * i / frames);
        if (near_hand) p.near_arm = {base.near_arm.shoulder + 8 + 8 * s, base.near_arm.elbow + 70 + 20 * c};
        if (far_hand) p.far_arm = {base.far_arm.shoulder + 8 + 8 * s, base.far_arm.elbow + 70 + 20 * c};
        out.push_back(p);
    }
    return out;
}

const Rgba kWood = rgb(104, 64, 46), kWoodDark = rgb(66, 38, 30), kSteel = rgb(120, 128, 150);

// The consulting room chair, its seat under her when she sits.
void paint_chair(Canvas& c, int ox, int oy) {
    outlined(c, [&](Canvas& l) {
        const int seat_y = oy - 12, left = ox - 10, right = ox + 3;
        l.fill_rect(left, seat_y, right - left + 1, 2, kSteel);
        l.fill_rect(left, seat_y - 16, 2, 17, kSteel);             // back post
        l.fill_rect(left, seat_y - 16, 3, 6, rgb(60, 110, 120));    // padded back
        l.fill_rect(left + 1, seat_y + 2, 1, oy - seat_y - 1, shade(kSteel, 0.7));
        l.fill_rect(right - 1, seat_y + 2, 1, oy - seat_y - 1, shade(kSteel, 0.7));
    });
}

// The bar stool she sits on: she stands 6 px above the floor, 4 px right of its centre.
void paint_stool(Canvas& c, int ox, int oy) {
    outlined(c, [&](Canvas& l) {
        const int floor = oy + 6, cx = ox - 4, seat = oy - 12;
        l.fill_rect(cx - 5, seat, 11, 2, rgb(150, 40, 52));
        l.fill_rect(cx - 4, seat + 2, 9, 1, kWoodDark);
        l.line(cx - 3, seat + 3, cx - 5, floor, kWood);
        l.line(cx + 3, seat + 3, cx + 5, floor, kWood);
        l.line(cx - 4, floor - 6, cx + 4, floor - 6, kWood);  // footrest
    });
}

Sprite make(const std::string& name, const Look& look, const std::vector<Pose>& frames, const FrameExtra* extra = nullptr) {
    return figure_sprite(name, look, frames, extra);
}

}  // namespace

std::vector<Sprite> paint_protagonist() {
    const Look plain = lira_look(false), bag = lira_look(true);
    std::vector<Sprite> out;
    auto add = [&](Sprite s) { out.push_back(std::move(s)); };

    const Pose st = standing();

    // The first minutes at home: arms folded tight, head low.
    Pose hug = st;
    hug.head = 16;
    hug.lean = 5;
    hug.near_arm = {-22, 112};
    hug.far_arm = {-16, 108};
    add(make("spr_mujer_quieta_inicio", plain, breathe(hug, 6)));
    add(make("spr_mujer_andar_inicio", plain, walk_cycle(hug, 8, 14, 0, true, true, 2)));

    add(make("spr_mujer_quieta_normal", plain, breathe(st, 6)));
    add(make("spr_mujer_andar_normal", plain, walk_cycle(st, 8, 20, 18, false, false, 2)));
    add(make("spr_mujer_hablar_normal", plain, talk(st, 8, true, false)));

    Pose milk = st;
    milk.near_arm = {22, 70};
    milk.near_hand = Prop::Milk;
    milk.prop_angle = 0;
    add(make("spr_mujer_quieta_leche", plain, breathe(milk, 6)));
    add(make("spr_mujer_andar_leche", plain, walk_cycle(milk, 8, 18, 16, true, false, 2)));

    Pose strap = st;
    strap.near_arm = {-4, 120};  // hand on the strap at the chest
    add(make("spr_mujer_quieta_bolso", bag, breathe(strap, 6)));
    add(make("spr_mujer_andar_bolso", bag, walk_cycle(strap, 8, 20, 18, true, false, 2)));
    add(make("spr_mujer_hablar_bolso", bag, talk(strap, 8, false, true)));

    // Locked in the cell: sitting on the floor, hugging her knees, rocking.
    {
        Pose p = st;
        p.hip_dx = -4;
        p.lean = 22;
        p.head = 24;
        p.near_leg = {150, -150};
        p.far_leg = {142, -146};
        // Her arms wrapped round her shins, hands clasped in front of them.
        p.near_arm = {-22, 104};
        p.far_arm = {-26, 108};
        Pose q = p;
        q.lean = 30;
        q.head = 32;
        q.near_arm = {-30, 110};
        q.far_arm = {-34, 114};
        q.eyes = 0;
        add(make("spr_mujer_quieta_celda", plain, tween({p, q}, 8, true)));
    }

    // Opening the fridge: reach, grip, pull the door wide; frame 8 holds it open in its cold light.
    {
        Pose reach = st;
        reach.near_arm = {75, 10};
        reach.lean = 8;
        Pose grip = reach;
        grip.near_arm = {82, 0};
        grip.lean = 10;
        Pose pull = st;
        pull.near_arm = {55, -10};
        pull.lean = -4;
        pull.head = 0;
        Pose open = st;
        open.near_arm = {62, 4};
        open.lean = 0;
        open.head = 10;
        auto frames = joined({tween({st, reach, grip}, 4, false), tween({grip, pull, open}, 5, false)});
        Layers light;
        light.fore.push_back([](Canvas& c, int ox, int, int f) {
            if (f < 6) return;
            const double k = f == 6 ? 0.10 : f == 7 ? 0.16 : 0.22;
            for (int y = 0; y < c.height(); ++y)
                for (int x = ox + 1; x < c.width(); ++x) {
                    const Rgba p = c.at(x, y);
                    if (p.a == 255 && !(p == colors::kOutline)) c.set(x, y, mix(p, rgb(200, 230, 255), k));
                }
        });
        add(make("spr_abrir_nevera", plain, frames, &light));
    }

    // The collapse with the milk: her knees give, she sinks to her knees, catches herself on
    // her hands for a moment and slides down onto her front; the bottle rolls and spills.
    {
        Pose a = milk;
        Pose b = milk;
        b.near_leg = {30, -60};
        b.far_leg = {20, -56};
        b.lean = 14;
        b.head = 20;
        b.near_arm = {40, 40};
        Pose c = kneeling();
        c.near_hand = Prop::Milk;
        c.near_arm = {50, 10};
        c.lean = 26;
        c.head = 26;
        Pose d = all_fours();
        d.head = 10;
        d.eyes = 0;
        Pose e = lying_side();
        auto frames = tween({a, b, c, d, e}, 12, false);
        for (int i = 8; i < 12; ++i) frames[i].near_hand = Prop::None;
        Layers spill;
        spill.back.push_back([](Canvas& c, int ox, int oy, int f) {
            if (f < 8) return;
            const int grow = f - 8;
            c.fill_ellipse(ox + 26, oy - 0.5, 2 + grow * 1.5, 1.2, rgb(236, 240, 248));
            draw_prop(c, Prop::Milk, {ox + 22.0 + grow, oy - 1.5}, 0, colors::kOutline);
        });
        add(make("spr_mujer_leche_desplomandose", plain, frames, &spill));
    }

    // Getting up alone, slowly: she pushes herself onto her hands, draws her knees in, kneels,
    // sets one foot down and rises with a hand on her knee.
    {
        Pose a = lying_side();
        Pose b = a;  // chest pushed up off the floor, hips still down
        b.rot = 80;
        b.lean = -35;
        b.head = -20;
        b.eyes = 1;
        b.near_arm = {96, 0};  // straight down to the floor, against the body's turn
        b.far_arm = {90, 4};
        Pose c = all_fours();
        Pose d = kneeling();
        d.near_leg = {82, -84};  // one foot on the floor
        d.lean = 30;
        d.head = 18;
        d.near_arm = {62, -40};  // hand on that knee
        Pose e = st;
        e.near_leg = {40, -46};
        e.far_leg = {-16, -36};
        e.lean = 22;
        e.head = 20;
        e.near_arm = {44, -10};
        Pose f = st;
        f.head = 12;
        add(make("spr_mujer_normal_levantandose", plain, tween({a, b, c, d, e, f}, 12, false)));
    }

    // The street telephone: lift the handset to her ear (0-3), talk (4-10), listen (11).
    {
        Pose reach = st;
        reach.near_arm = {110, 10};
        reach.near_hand = Prop::Handset;
        reach.prop_angle = 90;
        Pose ear = st;
        ear.near_arm = {28, 150};
        ear.near_hand = Prop::Handset;
        ear.prop_angle = 90;
        ear.head = 4;
        auto frames = tween({st, reach, ear}, 4, false);
        frames[0].near_hand = Prop::None;
        auto speak = talk(ear, 7, false, true);
        for (auto& p : speak) p.near_arm = ear.near_arm;
        frames.insert(frames.end(), speak.begin(), speak.end());
        Pose listen = ear;
        listen.head = 14;
        listen.mouth = 0;
        listen.far_arm = {10, 60};
        frames.push_back(listen);
        add(make("spr_mujer_hablar_cabina", plain, frames));
    }

    // Opening a door: reach for the handle, push, lean into it.
    {
        Pose reach = st;
        reach.near_arm = {70, 20};
        Pose push = st;
        push.near_arm = {90, 0};
        push.lean = 12;
        push.near_leg = {18, -6};
        push.far_leg = {-14, -8};
        Pose through = push;
        through.lean = 16;
        through.near_arm = {96, -4};
        through.near_leg = {24, -10};
        add(make("spr_abrir_puerta", bag, tween({st, reach, push, through}, 7, false)));
    }

    // Waiting at the police station: seated, bag on her lap, glancing at the big man's pen.
    {
        Pose sit = seated();
        sit.head = 12;
        add(make("spr_mujer_sentada", bag, sit_idle(sit, 6)));
        // She leans in to look at the pen, her hand lifting off her lap, and settles back.
        Pose look = sit;
        look.head = 28;
        look.lean = 12;
        look.near_arm = {26, 50};
        Pose look2 = look;
        look2.head = 22;
        look2.lean = 10;
        look2.near_arm = {34, 44};
        look2.far_leg = {76, -94};
        add(make("spr_mujer_sentada_mirar", bag, tween({look, look2, look}, 6, false)));
        // The blow: her head snaps back, she slumps sideways on the seat and stays there.
        Pose hit = sit;
        hit.head = -40;
        hit.lean = -14;
        hit.mouth = 1;
        hit.eyes = 0;
        hit.near_arm = {60, 80};
        Pose slump = sit;
        slump.lean = -55;
        slump.head = -10;
        slump.eyes = 0;
        slump.near_arm = {10, 20};
        slump.far_arm = {40, 10};
        add(make("spr_mujer_sentada_golpe", bag, tween({sit, hit, slump}, 9, false)));
        // Getting up with the bag, a step to the left, ending 15 px left and 3 px up.
        Pose up1 = sit;
        up1.lean = 20;
        up1.head = 20;
        up1.near_arm = {40, 60};
        Pose up2 = st;
        up2.near_arm = strap.near_arm;
        up2.dx = -6;
        up2.dy = 1;
        up2.near_leg = {-14, -10};
        up2.far_leg = {12, -20};
        Pose up3 = strap;
        up3.dx = -15;
        up3.dy = 3;
        add(make("spr_mujer_bolso_levantandose", bag, tween({slump, up1, up2, up3}, 10, false)));
    }

    // The interrogation: seated at the table, talking, frightened, harassed.
    {
        Pose sit = seated();
        sit.head = 16;
        sit.lean = 9;
        sit.near_arm = {36, 50};  // forearm on the table
        add(make("spr_sentada_int", plain, sit_idle(sit, 6)));
        add(make("spr_sentada_hablar", plain, talk(sit, 8, true, false)));
        // Frightened: she pulls back from the table, shoulders up, hands to her chest, knees
        // drawn together and feet tucked under the chair.
        Pose flinch = sit;
        flinch.lean = -4;
        flinch.head = 4;
        flinch.near_arm = {20, 110};
        flinch.far_arm = {16, 104};
        flinch.mouth = 0.8;
        flinch.eyes = 1;
        Pose scared = sit;
        scared.lean = -2;
        scared.head = 14;
        scared.near_arm = {26, 136};
        scared.far_arm = {22, 130};
        scared.near_leg = {78, -104};
        scared.far_leg = {74, -100};
        scared.mouth = 0.5;
        add(make("spr_sentada_asustada", plain, tween({sit, flinch, scared}, 8, false)));
        // Cringing under his hand: she hunches forward, head down, arms folded in, feet pulled back.
        Pose cringe = sit;
        cringe.lean = 18;
        cringe.head = 34;
        cringe.near_arm = {8, 118};
        cringe.far_arm = {4, 114};
        cringe.near_leg = {80, -100};
        cringe.eyes = 0;
        Pose cringe2 = cringe;  // a small shrink away
        cringe2.lean = 21;
        cringe2.head = 38;
        cringe2.hip_dx = sit.hip_dx - 0.6;
        Layers shadow;
        shadow.back.push_back([](Canvas& c, int ox, int oy, int f) {
            // A man's dark shape bends over her from behind; his hand rests on her shoulder. Over
            // the last three frames he draws back into the dark, so that when the pose gives way
            // to her plain seated one his voice goes on from somewhere behind her.
            const double away = f <= 6 ? 0.0 : (f - 6) / 3.0;
            const double lean = 4 + 3 * std::sin(f * 0.7) - 7 * away;
            if (away >= 1) return;
            Canvas l(c.width(), c.height());
            const Rgba dark = rgb(28, 22, 40, static_cast<int>(235 * (1 - away)));
            l.fill_polygon({{ox - 18.0, oy + 0.0}, {ox - 9.0, oy + 0.0}, {ox - 7.0 + lean, oy - 40.0}, {ox - 18.0 + lean, oy - 42.0}}, dark);
            l.fill_ellipse(ox - 10 + lean, oy - 47, 4.5, 5, dark);
            l.thick_line({ox - 8.0 + lean, oy - 36.0}, {ox - 1.0 - 8 * away, oy - 30.0 - 4 * away}, 3, dark);
            c.blit(l, 0, 0);
        });
        add(make("spr_sentada_acoso", plain, tween({sit, cringe, cringe2, cringe, sit}, 10, false), &shadow));
    }

    // The consulting room chair.
    {
        Layers chair;
        chair.back.push_back([](Canvas& c, int ox, int oy, int) { paint_chair(c, ox, oy); });
        Pose sit = seated();
        sit.head = 10;
        // Lowering herself: knees bend, hips go back over the seat, a hand reaches for it.
        Pose bend = st;
        bend.lean = 24;
        bend.hip_dx = -1.5;
        bend.near_leg = {46, -60};
        bend.far_leg = {42, -58};
        bend.near_arm = {24, 20};
        bend.head = 16;
        Pose down = sit;  // just landed, still leaning forward
        down.lean = 14;
        down.head = 16;
        add(make("spr_lira_silla_h_sentandose", bag, tween({strap, bend, down, sit}, 8, false), &chair));
        add(make("spr_lira_silla_h_quieta", bag, sit_idle(sit, 6), &chair));
        add(make("spr_lira_silla_h_hablar", bag, talk(sit, 8, true, false), &chair));
    }

    // At the bar: on a stool drawn with her (the room's own stool is hidden while she sits).
    {
        Layers stool;
        stool.back.push_back([](Canvas& c, int ox, int oy, int) { paint_stool(c, ox, oy); });
        Pose sit = seated();
        sit.head = 10;
        sit.lean = 9;
        sit.near_leg = {74, -92};  // heels hooked on the footrest
        sit.far_leg = {70, -88};
        // Her forearm along the edge of the counter, 26 px above her (her stool's feet are 6
        // below her origin, the counter's edge 32 above them).
        constexpr int ox = 60, oy = 80;  // where figure_sprite paints her feet
        sit.near_arm = assets::reach(ox, oy, bag, sit, {ox + 13.5, oy - 26.0}, true);
        // Climbing on: standing on the floor below, a foot up on the rung, the hips onto the seat.
        Pose climb = st;
        climb.dy = -6;
        climb.dx = 4;
        Pose climb2 = st;
        climb2.near_leg = {70, -80};
        climb2.far_leg = {-4, -6};
        climb2.lean = 16;
        climb2.head = 14;
        climb2.near_arm = {50, 20};
        climb2.dy = -3;
        climb2.dx = 2;
        Pose perch = sit;  // hips on the seat, not yet settled
        perch.lean = 16;
        perch.near_arm = {40, 30};
        add(make("spr_bar_sentarse", bag, tween({climb, climb2, perch, sit}, 8, false), &stool));
        add(make("spr_bar_quieta", bag, sit_idle(sit, 6), &stool));
        add(make("spr_bar_hablar", bag, talk(sit, 8, false, true), &stool));
        Pose glass = sit;
        glass.near_arm = {50, 60};
        glass.near_hand = Prop::Glass;
        add(make("spr_bar_quieta_vaso", bag, breathe(glass, 6), &stool));
        add(make("spr_bar_hablar_vaso", bag, talk(glass, 8, false, true), &stool));
        Pose reach = sit;
        reach.near_arm = {85, 5};
        reach.lean = 8;
        Pose take = reach;
        take.near_hand = Prop::Glass;
        add(make("spr_bar_coger_vaso", bag, joined({tween({sit, reach}, 3, false), tween({take, glass}, 3, false)}), &stool));
        Pose sip = sit;
        sip.near_arm = {40, 125};
        sip.near_hand = Prop::Glass;
        sip.head = -18;
        sip.lean = -6;
        Pose down = reach;
        down.near_hand = Prop::Glass;
        auto drink = tween({glass, sip, sip, glass, down}, 10, false);
        drink.back().near_hand = Prop::None;
        add(make("spr_bar_beber", bag, drink, &stool));
    }

    // The slot machine: she stands 30 px left of it, leaning in, a hand on the edge of its
    // cabinet; a coin from her coat pocket goes into the slot on its front.
    {
        constexpr int ox = 60, oy = 80;  // where figure_sprite paints her feet
        const Point edge{ox + 16.5, oy - 29.0}, slot_at{ox + 19.5, oy - 25.0}, pocket{ox + 3.5, oy - 21.0};
        Pose at = strap;
        at.lean = 8;
        at.head = 12;
        at.near_arm = assets::reach(ox, oy, bag, at, edge, true);
        add(make("spr_bar_lira_maquina", bag, breathe(at, 4)));
        Pose dig = at;
        dig.near_arm = assets::reach(ox, oy, bag, dig, pocket, true);
        Pose coin = at;
        coin.near_arm = assets::reach(ox, oy, bag, coin, {pocket.x + 5, pocket.y - 7}, true);
        coin.near_hand = Prop::Coin;
        Pose slot = at;
        slot.lean = 11;
        slot.head = 16;
        slot.near_arm = assets::reach(ox, oy, bag, slot, {slot_at.x - 2, slot_at.y}, true);
        slot.near_hand = Prop::Coin;
        Pose in = slot;
        in.near_arm = assets::reach(ox, oy, bag, in, slot_at, true);
        in.near_hand = Prop::None;
        add(make("spr_bar_lira_maquina_echar", bag, tween({at, dig, coin, slot, in, at}, 10, false)));
    }

    // The hold-up: hands up, drawing a weapon from the bag, using it.
    {
        Pose up = strap;
        // Both hands up and apart, one each side of her head, so the two arms read in profile.
        up.near_arm = {138, 34};
        up.far_arm = {206, -18};
        up.head = 0;
        up.lean = -4;
        up.mouth = 0.4;
        Pose up2 = up;  // a small tremble
        up2.near_arm = {142, 28};
        up2.far_arm = {202, -12};
        up2.head = 4;
        add(make("spr_manos_arriba", bag, tween({up, up2}, 4, true)));

        struct W { const char* name; Prop prop; };
        const W weapons[] = {{"gas", Prop::Spray}, {"pistola", Prop::Revolver}, {"cuchillo", Prop::Knife}};
        for (const W& w : weapons) {
            Pose dig = strap;
            dig.near_arm = {-30, 60};  // hand into the bag at her hip
            dig.lean = 8;
            dig.head = 20;
            Pose pulled = dig;
            pulled.near_hand = w.prop;
            Pose aim = strap;
            aim.near_arm = {88, 0};
            aim.near_hand = w.prop;
            aim.lean = w.prop == Prop::Knife ? 8 : 2;
            aim.head = 4;
            aim.near_leg = {12, -4};
            aim.far_leg = {-10, -4};
            if (w.prop == Prop::Spray) aim.prop_angle = 0;
            add(make(std::string("spr_sacar_") + w.name, bag, joined({tween({strap, dig}, 3, false), tween({pulled, aim}, 5, false)})));

            std::vector<Pose> attack;
            Layers fx;
            if (w.prop == Prop::Knife) {
                Pose back = aim;
                back.near_arm = {50, 20};
                back.lean = -2;
                Pose lunge = aim;
                lunge.near_arm = {95, -4};
                lunge.lean = 20;
                lunge.near_leg = {30, -10};
                lunge.far_leg = {-22, -6};
                lunge.mouth = 1;
                attack = tween({aim, back, lunge, lunge, aim}, 8, false);
            } else {
                attack = tween({aim, aim}, 8, false);
                for (int i = 0; i < 8; ++i) {
                    if (w.prop == Prop::Revolver && (i == 2 || i == 3)) attack[i].near_arm = {100, -6};  // recoil
                    attack[i].mouth = i >= 2 ? 0.5 : 0;
                }
                const Look look = bag;
                const bool gun = w.prop == Prop::Revolver;
                std::vector<Pose> poses = attack;
                fx.fore.push_back([poses, look, gun](Canvas& c, int ox, int oy, int f) {
                    const Point h = hand_position(ox, oy, look, poses[f], true);
                    if (gun) {
                        if (f == 1 || f == 2) {
                            c.fill_ellipse(h.x + 9, h.y - 0.5, f == 1 ? 3 : 2, f == 1 ? 2 : 1.5, colors::kSodium);
                            c.fill_ellipse(h.x + 9, h.y - 0.5, 1.2, 1, colors::kWhite);
                        }
                        if (f >= 3) c.fill_ellipse(h.x + 8 + (f - 3) * 0.5, h.y - 2 - (f - 3), 1.2, 1.2, rgb(180, 180, 190, 150));
                    } else if (f >= 1) {
                        const int n = std::min(f, 6);
                        for (int k = 0; k < n; ++k)
                            c.fill_ellipse(h.x + 4 + k * 2.5, h.y - 4 - std::sin(k * 1.3) * 1.5, 1.2 + k * 0.5, 1 + k * 0.4,
                                           rgb(236, 200, 170, std::max(70, 190 - k * 20)));
                    }
                });
            }
            add(make(std::string("spr_atacar_") + w.name, bag, attack, w.prop == Prop::Knife ? nullptr : &fx));
        }

        // Deaths: struck, she staggers back, her knees go and she falls on her back.
        auto death = [&](const std::string& name, Prop held) {
            Pose a = held == Prop::None ? up : strap;
            if (held != Prop::None) { a.near_arm = {88, 0}; a.near_hand = held; }
            Pose b = a;
            b.lean = -20;
            b.head = -30;
            b.mouth = 1;
            b.near_arm = {120, 20};
            b.far_arm = {100, 30};
            b.near_leg = {20, -20};
            Pose c = kneeling();
            c.lean = -25;
            c.head = -20;
            c.eyes = 0;
            Pose d = lying_back();
            auto frames = tween({a, b, c, d}, 12, false);
            for (int i = 3; i < 12; ++i) frames[i].near_hand = Prop::None;
            Layers drop;
            if (held != Prop::None)
                drop.back.push_back([held](Canvas& cv, int ox, int oy, int f) {
                    if (f < 3) return;
                    const double t = std::min(1.0, (f - 3) / 3.0);
                    draw_prop(cv, held, {ox + 10 + 6 * t, oy - 14 + 12.5 * t}, -90 * t, colors::kOutline);
                });
            add(make(name, bag, frames, held == Prop::None ? nullptr : &drop));
        };
        death("spr_muerte_normal", Prop::None);
        death("spr_muerte_gas", Prop::Spray);
        death("spr_muerte_pistola", Prop::Revolver);
        death("spr_muerte_cuchillo", Prop::Knife);
    }

    // The ending: standing before the priest and the doctor.
    {
        Pose still = strap;
        still.head = 22;
        add(make("spr_final_quieta", bag, breathe(still, 6)));
        add(make("spr_final_hablar", bag, talk(still, 8, false, true)));
        Pose closed = still;
        closed.eyes = 0;
        closed.head = 14;
        add(make("spr_final_ojos", bag, breathe(closed, 6)));
        Pose face = still;
        face.near_arm = {40, 140};
        face.far_arm = {36, 140};
        face.head = 40;
        face.lean = 12;
        face.eyes = 0;
        add(make("spr_final_triste", bag, tween({still, face}, 8, false)));
    }
    return out;
}

}  // namespace lira::assets
