// The vagabond: tall, hunched, a filthy hood over matted hair, a beard, a long coat in tatters
// and pale eyes in the hood's shadow. He sways and mutters, begs with his palm up, and holds
// her up with his fists, a broken bottle or a pistol; six ways of going down.
#include <algorithm>
#include <cmath>

#include "world/shops/art/shops_art.h"
#include "world/shops/art/shops_paint.h"

namespace lira::assets {

using namespace shops_paint;

namespace {

// How far he lunges at her when his fists or his bottle strike: from where a hold-up stops her
// (45 to 60 pixels), his blow lands on her.
constexpr double kEmbestida = 24;

Look vagabundo_look() {
    Look l;
    l.height = 50;
    l.build = 1.1;
    l.skin = rgb(186, 164, 138);
    l.hair = rgb(50, 48, 42);  // the hood: the long hair the rig draws becomes its drape
    l.top = rgb(82, 76, 60);
    l.bottom = rgb(58, 52, 44);
    l.shoes = rgb(36, 30, 26);
    l.accent = rgb(112, 62, 48);
    l.lips = rgb(120, 80, 76);
    l.garment = Garment::Coat;
    l.hair_style = Hair::Long;
    l.scarf = true;
    l.beard = true;
    l.tired = true;
    return l;
}

const Rgba kBarba = rgb(70, 54, 44);
const Rgba kPupila = rgb(44, 28, 40);

// ---- poses ---------------------------------------------------------------------------------

Pose encorvado() {
    Pose p;
    p.lean = 12;
    p.head = 14;
    p.near_arm = {10, 22};
    p.far_arm = {-4, 16};
    p.near_leg = {6, -6};
    p.far_leg = {-7, -4};
    return p;
}

Pose guardia() {  // fists up by the chin, weight forward
    Pose p = encorvado();
    p.lean = 16;
    p.head = 8;
    p.near_arm = {76, 92};
    p.far_arm = {62, 100};
    p.near_leg = {14, -8};
    p.far_leg = {-12, -6};
    return p;
}

Pose botella_en_alto() {  // the jagged end pointed at her
    Pose p = encorvado();
    p.lean = 14;
    p.head = 6;
    p.near_arm = {62, 34};
    p.far_arm = {30, 40};
    p.near_leg = {12, -6};
    p.far_leg = {-10, -5};
    p.prop_angle = 0;
    return p;
}

Pose apuntando() {  // the pistol at arm's length
    Pose p = encorvado();
    p.lean = 6;
    p.head = 2;
    p.near_arm = {88, 2};
    p.far_arm = {20, 30};
    p.near_leg = {8, -4};
    p.far_leg = {-8, -4};
    return p;
}

Pose de_rodillas() {
    Pose p = encorvado();
    p.lean = 18;
    p.head = 20;
    p.near_leg = {0, -95};
    p.far_leg = {-4, -92};
    p.near_arm = {24, 24};
    p.far_arm = {14, 30};
    return p;
}

Pose cayendo() {  // from his knees, toppling backwards
    Pose p = de_rodillas();
    p.rot = -38;
    p.lean = -6;
    p.head = -16;
    p.near_arm = {40, 30};
    p.far_arm = {-30, 20};
    p.mouth = 1;
    return p;
}

Pose tendido() {  // flat on his back, away from her, his knees still bent a little
    Pose p = encorvado();
    p.rot = -88;
    p.lean = -4;
    p.head = -12;
    p.near_arm = {24, 16};
    p.far_arm = {-20, 10};
    p.near_leg = {18, -22};
    p.far_leg = {8, -10};
    p.eyes = 0;
    p.mouth = 0.4;
    return p;
}

// ---- his look on every frame ----------------------------------------------------------------

// The hood (the rig's hair, in the hood's colour) with his beard under it, his face in its
// shadow with pale eyes, and the rags of his coat.
Layers::Fn capucha_y_harapos(const Look& look, const std::vector<Pose>& poses) {
    return [look, poses](Canvas& c, int ox, int oy, int f) {
        Canvas orig = c;
        const Point m = mouth_position(ox, oy, look, poses[std::size_t(f)]);
        // The beard is drawn in the hair's colour: below the lips and around them it is his.
        for (int y = int(m.y) - 1; y < int(m.y) + 4; ++y)
            for (int x = int(m.x) - 6; x <= int(m.x) + 2; ++x)
                if (orig.at(x, y) == look.hair) c.set(x, y, grain(x, y, 4) < 0.3 ? shade(kBarba, 1.25) : kBarba);
        // The hood's shadow over his brow, pale eyes glinting in it, grime on his cheek.
        for (int y = 0; y < c.height(); ++y)
            for (int x = 0; x < c.width(); ++x) {
                const Rgba p = orig.at(x, y);
                if (p == kPupila) {
                    c.set(x, y, rgb(240, 232, 168));
                    if (orig.at(x - 1, y) == look.skin) c.set(x - 1, y, shade(look.skin, 0.45));
                } else if (p == look.skin && y < m.y - 3) {
                    c.set(x, y, shade(look.skin, 0.68));
                } else if (p == look.skin && grain(x, y, 8) < 0.15) {
                    c.set(x, y, shade(look.skin, 0.86));
                }
            }
        // Patches, stains and a hem torn into strips.
        const Rgba coat = look.top, far = shade(look.top, 0.72);
        for (int y = 0; y < c.height(); ++y)
            for (int x = 0; x < c.width(); ++x) {
                const Rgba p = orig.at(x, y);
                if (!(p == coat) && !(p == far)) continue;
                const double n = grain(x / 3, y / 4, 11);
                if (n < 0.07) c.set(x, y, p == coat ? rgb(64, 58, 46) : rgb(48, 42, 34));
                else if (n > 0.95) c.set(x, y, p == coat ? rgb(104, 84, 58) : rgb(76, 60, 42));
                const int len = 1 + int(grain(x, y, 6) * 2.5);
                // Torn strips hang from the hem, never below the floor he stands or lies on.
                if (y + len + 1 <= oy && orig.at(x, y + 1) == kOut && orig.at(x, y + 2).a == 0 && grain(x, y, 5) < 0.5) {
                    for (int k = 1; k <= len; ++k) c.set(x, y + k, p);
                    c.set(x, y + len + 1, kOut);
                    if (c.at(x - 1, y + len).a == 0) c.set(x - 1, y + len, kOut);
                    if (c.at(x + 1, y + len).a == 0) c.set(x + 1, y + len, kOut);
                }
            }
    };
}

// A broken bottle by its neck: green glass widening to a jagged edge along `angle` degrees.
void botella_rota(Canvas& c, Point h, double angle) {
    const double a = angle * kTau / 360, ux = std::cos(a), uy = -std::sin(a);
    auto P = [&](double f, double s) { return Point{h.x + ux * f - uy * s, h.y + uy * f + ux * s}; };
    outlined(c, [&](Canvas& l) {
        l.thick_line(P(-1, 0), P(2.5, 0), 1.3, rgb(40, 86, 52));
        l.fill_polygon({P(2.5, -0.8), P(2.5, 0.8), P(5.5, 1.8), P(6.5, 0.6), P(5.6, 0), P(7, -0.9), P(5.4, -1.8)}, rgb(58, 112, 68));
        l.set(int(P(4.5, -0.6).x), int(P(4.5, -0.6).y), rgb(180, 226, 186));
    });
}

// His pistol: a squat black automatic along `angle` degrees.
void pistola(Canvas& c, Point h, double angle) {
    const double a = angle * kTau / 360, ux = std::cos(a), uy = -std::sin(a);
    auto P = [&](double f, double s) { return Point{h.x + ux * f - uy * s, h.y + uy * f + ux * s}; };
    outlined(c, [&](Canvas& l) {
        l.thick_line(P(-0.5, -0.8), P(5.5, -0.8), 1.8, rgb(34, 34, 40));
        l.thick_line(P(0, 0), P(-0.8, 2.6), 1.8, rgb(50, 46, 44));
    });
}

void fogonazo(Canvas& c, Point boca, bool grande) {
    c.fill_ellipse(boca.x, boca.y, grande ? 3 : 2, grande ? 2 : 1.5, colors::kSodium);
    c.fill_ellipse(boca.x, boca.y, 1.2, 1, colors::kWhite);
}

enum class Arma { nada, botella, pistola };

// His weapon in his near hand on the frames where he still holds it; once dropped, on the
// ground beside him (`suelta` is the frame it leaves his hand, -1 never).
Layers::Fn arma_en_mano(const Look& look, const std::vector<Pose>& poses, Arma arma, int desde, int suelta = -1) {
    return [look, poses, arma, desde, suelta](Canvas& c, int ox, int oy, int f) {
        if (arma == Arma::nada || f < desde) return;
        auto draw = [&](Point at, double angle) {
            if (arma == Arma::botella) botella_rota(c, at, angle);
            else pistola(c, at, angle);
        };
        const Pose& p = poses[std::size_t(f)];
        if (suelta < 0 || f < suelta) {
            draw(hand_position(ox, oy, look, p, true), held_angle(look, p, true));
            return;
        }
        // Falling, then lying on the ground in front of him.
        const double t = std::min(1.0, (f - suelta + 1) / 3.0);
        const Point from = hand_position(ox, oy, look, poses[std::size_t(std::max(0, suelta - 1))], true);
        draw({from.x + (ox + 14 - from.x) * t, from.y + (oy - 3.5 - from.y) * t}, -160 * t);
    };
}

Sprite figura(const std::string& name, const Look& look, const std::vector<Pose>& frames, Layers layers) {
    layers.fore.insert(layers.fore.begin(), capucha_y_harapos(look, frames));
    return figure_sprite(name, look, frames, &layers);
}

// A held pose with a small menace: a bounce of the weight and the head, talking.
std::vector<Pose> amenaza(const Pose& base) {
    return hablando(base, [&](Pose& p, double s, double) {
        p.lean = base.lean + 1.5 * s;
        p.head = base.head + 3 * s;
        p.near_arm.shoulder += 4 * s;
    });
}

}  // namespace

std::vector<Sprite> paint_vagabundo() {
    namespace F = shops_frames;
    const Look look = vagabundo_look();
    const Pose rest = encorvado();
    std::vector<Sprite> out;

    // Standing: he sways, breathes heavily and scratches his beard.
    {
        const Point m = mouth_position(kOx, kOy, look, rest);
        std::vector<Pose> frames;
        for (int i = 0; i < 10; ++i) {
            const double s = std::sin(kTau * i / 10);
            Pose p = rest;
            p.lean = rest.lean + 2 * s;
            p.head = rest.head + 3 * std::sin(kTau * i / 10 - 0.7);
            p.near_arm.elbow += 6 * s;
            p.mouth = i % 5 == 2 ? 0.4 : 0;
            if (i >= 4 && i <= 7) {
                p.far_in_front = true;
                p.far_arm = reach(kOx, kOy, look, p, {m.x - 1 + (i % 2), m.y + 2.5}, false);
            }
            frames.push_back(p);
        }
        out.push_back(figura("spr_vagabundo_quieto", look, frames, {}));
    }
    // Talking: mumbling with his palm held out.
    {
        const std::vector<Pose> frames = hablando(rest, [&](Pose& p, double s, double) {
            p.head = rest.head - 2 + 4 * s;
            p.lean = rest.lean + 1.5 * s;
            p.near_arm = {54 + 6 * s, 34 + 8 * s};
        });
        out.push_back(figura("spr_vagabundo_hablar", look, frames, {}));
    }

    // Fists: he raises them into a guard, threatens from it, and lunges with two punches.
    {
        const Pose g = guardia();
        std::vector<Pose> raise = ease_to(rest, g, 6);
        Pose bob = g;
        bob.lean += 3;
        raise.push_back(bob);
        raise.push_back(g);
        out.push_back(figura("spr_vagabundo_boxeo_quieto", look, raise, {}));
        out.push_back(figura("spr_vagabundo_boxeo_hablar", look, amenaza(g), {}));
        Pose jab = g;
        jab.near_arm = {92, 4};
        jab.lean = 26;
        jab.near_leg = {26, -10};
        jab.mouth = 1;
        Pose hook = g;
        hook.far_arm = {86, 12};
        hook.near_arm = {60, 110};
        hook.lean = 24;
        hook.near_leg = {26, -10};
        std::vector<Pose> frames = {g, blend(g, jab, 0.6), jab, blend(jab, hook, 0.5), hook, blend(hook, jab, 0.5), jab, jab};
        // He closes the distance as he punches: she stands where the hold-up caught her.
        for (std::size_t i = 0; i < frames.size(); ++i) frames[i].dx = std::min(1.0, double(i) / 4) * kEmbestida;
        out.push_back(figura("spr_vagabundo_boxeo_atacar", look, frames, {}));
    }
    // A weapon he reaches for (`de`), draws in his near hand and holds on her (`en_alto`): the
    // idle pose ends there; the talking pose wags it at her, `vaiven` degrees each way.
    auto sacar_y_amenazar = [&](const std::string& nombre, const Pose& de, const Pose& en_alto, Arma arma, double vaiven) {
        std::vector<Pose> frames = joined({ease_to(rest, de, 3), ease_to(de, en_alto, 5)});
        Layers l;
        l.fore.push_back(arma_en_mano(look, frames, arma, 3));
        out.push_back(figura("spr_vagabundo_" + nombre + "_quieto", look, frames, l));
        std::vector<Pose> hab = amenaza(en_alto);
        for (std::size_t i = 0; i < hab.size(); ++i) hab[i].prop_angle = vaiven * std::sin(kTau * double(i) / 8);
        Layers lh;
        lh.fore.push_back(arma_en_mano(look, hab, arma, 0));
        out.push_back(figura("spr_vagabundo_" + nombre + "_hablar", look, hab, lh));
    };
    // The broken bottle: he pulls it from inside his coat, waves it, and lunges.
    {
        const Pose b = botella_en_alto();
        Pose coat = rest;
        coat.near_arm = reach(kOx, kOy, look, coat, sobre(5, 32), true);
        coat.head = 18;
        sacar_y_amenazar("botella", coat, b, Arma::botella, 10);
        Pose back = b;
        back.near_arm = {24, 70};
        back.lean = 6;
        Pose lunge = b;
        lunge.near_arm = {94, 0};
        lunge.lean = 30;
        lunge.near_leg = {30, -12};
        lunge.far_leg = {-20, -6};
        lunge.mouth = 1;
        std::vector<Pose> at = {b, back, back, blend(back, lunge, 0.5), lunge, lunge, blend(lunge, b, 0.3), lunge};
        for (std::size_t i = 0; i < at.size(); ++i) at[i].dx = std::clamp((double(i) - 2) / 2, 0.0, 1.0) * kEmbestida;
        Layers la;
        la.fore.push_back(arma_en_mano(look, at, Arma::botella, 0));
        out.push_back(figura("spr_vagabundo_botella_atacar", look, at, la));
    }
    // The pistol: drawn from his belt and aimed; then the shot on frame 3, with its recoil.
    {
        const Pose a = apuntando();
        Pose belt = rest;
        belt.near_arm = {-16, 64};
        belt.lean = 16;
        sacar_y_amenazar("pistola", belt, a, Arma::pistola, 6);
        Pose recoil = a;
        recoil.near_arm = {104, -14};
        recoil.lean = 2;
        recoil.head = -4;
        std::vector<Pose> at = {a, a, a, recoil, blend(recoil, a, 0.5), a, a, a};
        Layers la;
        la.fore.push_back(arma_en_mano(look, at, Arma::pistola, 0));
        la.fore.push_back([look, at](Canvas& c, int ox, int oy, int f) {
            if (f != F::kDisparoVagabundo && f != F::kDisparoVagabundo + 1) return;
            const Pose& p = at[std::size_t(f)];
            const Point h = hand_position(ox, oy, look, p, true);
            const double ang = held_angle(look, p, true) * kTau / 360;
            fogonazo(c, {h.x + 8 * std::cos(ang), h.y - 1 - 8 * std::sin(ang)}, f == F::kDisparoVagabundo);
        });
        out.push_back(figura("spr_vagabundo_pistola_atacar", look, at, la));
    }

    // Going down. Every defeat plays at half speed while her attack plays at full speed, so the
    // blow lands on his frame 1.
    auto caida = [&](const Pose& inicio, const Pose& golpe, const Pose& tambaleo) {
        return joined({{inicio, golpe, golpe, tambaleo}, ease_to(tambaleo, de_rodillas(), 3), {de_rodillas(), cayendo()},
                       ease_to(blend(cayendo(), tendido(), 0.6), tendido(), 3)});
    };
    // Struck by a bullet: thrown back with his arms flung out.
    auto tiro = [](Pose p) {
        p.lean = -22;
        p.head = -26;
        p.mouth = 1;
        p.near_arm = {60, 10};
        p.far_arm = {-50, 20};
        p.near_leg = {18, -10};
        p.far_leg = {-6, -4};
        return p;
    };
    // Cut: doubled over, clutching his belly.
    auto corte = [&](Pose p) {
        p.lean = 36;
        p.head = 24;
        p.mouth = 1;
        p.eyes = 0;
        p.near_arm = reach(kOx, kOy, look, p, sobre(4, 26), true);
        p.far_arm = reach(kOx, kOy, look, p, sobre(2, 24), false);
        p.near_leg = {14, -26};
        p.far_leg = {-4, -20};
        return p;
    };
    auto tambalea = [](Pose p) {
        p.dx = -3;
        p.lean = p.lean * 0.5;
        return p;
    };
    {  // fists against the pepper spray: blinded, hands to his eyes, down on his knees
        Pose ciego = guardia();
        ciego.lean = -8;
        ciego.head = -20;
        ciego.mouth = 1;
        ciego.eyes = 0;
        ciego.far_in_front = true;
        const Point m = mouth_position(kOx, kOy, look, ciego);
        ciego.near_arm = reach(kOx, kOy, look, ciego, {m.x - 1, m.y - 4}, true);
        ciego.far_arm = reach(kOx, kOy, look, ciego, {m.x - 2, m.y - 3}, false);
        std::vector<Pose> frames = caida(guardia(), ciego, tambalea(ciego));
        Layers l;
        l.fore.push_back([look, frames](Canvas& c, int ox, int oy, int f) {
            if (f > 5) return;  // the cloud of spray round his face, thinning
            const Point m = mouth_position(ox, oy, look, frames[std::size_t(f)]);
            for (int k = 0; k < 7 - f; ++k)
                c.blend(int(m.x) + 3 + int(grain(k, f, 1) * 6) - 2, int(m.y) - 4 + int(grain(k, f, 2) * 6),
                        rgb(240, 170, 150, 200 - f * 30));
        });
        out.push_back(figura("spr_vagabundo_boxeo_m_gas", look, frames, l));
    }
    out.push_back(figura("spr_vagabundo_boxeo_m_cuchillo", look, caida(guardia(), corte(guardia()), tambalea(corte(guardia()))), {}));
    out.push_back(figura("spr_vagabundo_boxeo_m_pistola", look, caida(guardia(), tiro(guardia()), tambalea(tiro(guardia()))), {}));
    {
        const Pose b = botella_en_alto();
        std::vector<Pose> c1 = caida(b, corte(b), tambalea(corte(b)));
        Layers l1;
        l1.fore.push_back(arma_en_mano(look, c1, Arma::botella, 0, 2));
        out.push_back(figura("spr_vagabundo_botella_m_cuchillo", look, c1, l1));
        std::vector<Pose> c2 = caida(b, tiro(b), tambalea(tiro(b)));
        Layers l2;
        l2.fore.push_back(arma_en_mano(look, c2, Arma::botella, 0, 1));
        out.push_back(figura("spr_vagabundo_botella_m_pistola", look, c2, l2));
    }
    {
        const Pose a = apuntando();
        std::vector<Pose> c3 = caida(a, tiro(a), tambalea(tiro(a)));
        Layers l3;
        l3.fore.push_back(arma_en_mano(look, c3, Arma::pistola, 0, 1));
        out.push_back(figura("spr_vagabundo_pistola_m_pistola", look, c3, l3));
    }
    return out;
}

}  // namespace lira::assets
