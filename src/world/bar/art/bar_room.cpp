// The bar at night: wine-red walls gone brown with smoke, a back bar of bottles under the pink
// neon of its name, three lamps low over the counter, a table by the door, worn tiles; then the
// front of the counter as its own picture, drawn over the barman.
#include <algorithm>
#include <array>
#include <cmath>

#include "assets/paint/layers.h"
#include "assets/paint/palette.h"
#include "assets/paint/pixel_font.h"
#include "world/bar/art/bar_art.h"
#include "assets/paint/texture.h"

namespace lira::assets {

using assets::noise;
using assets::single;
namespace L = bar_layout;

namespace {

const Rgba kOut = colors::kOutline;
constexpr int kW = L::kWidth, kH = L::kHeight, kWall = L::kParedAbajo;

// The lamps over the counter, and where the name hangs.
constexpr std::array<int, 3> kLamparas = {226, 300, 374};
constexpr int kLamparaY = 34;  // the bulb under its shade
constexpr int kNeonX = 300, kNeonY = 19;
constexpr const char* kNeonTexto = "LA PENUMBRA";
// The back bar: a mirror with shelves of bottles.
constexpr int kEstanteIzq = 180, kEstanteDer = 420, kEspejoArriba = 36, kEspejoAbajo = 92;
constexpr std::array<int, 3> kBaldas = {52, 71, 90};
constexpr int kMesaX = L::kMesaX, kMesaY = L::kMesaY;

// Smooth value noise in [0, 1): the lattice noise blended across cells of `cell` pixels.
double soft_noise(double x, double y, double cell, int seed) {
    const double u = x / cell, v = y / cell;
    const int i = int(std::floor(u)), j = int(std::floor(v));
    const double fu = u - i, fv = v - j, su = fu * fu * (3 - 2 * fu), sv = fv * fv * (3 - 2 * fv);
    const double a = noise(i, j, seed), b = noise(i + 1, j, seed), c = noise(i, j + 1, seed), d = noise(i + 1, j + 1, seed);
    return (a + (b - a) * su) * (1 - sv) + (c + (d - c) * su) * sv;
}

// ---- the room's colours, unlit -----------------------------------------------------------

void wallpaper(Canvas& c) {
    // Old flocked paper: a lattice of small diamonds, two close tones, stained toward the top.
    for (int y = 12; y < kWall; ++y)
        for (int x = 0; x < kW; ++x) {
            const int u = (x + (y / 8 % 2) * 5) % 10, v = y % 8;
            const bool motif = std::abs(u - 5) + std::abs(v - 4) == 3;
            Rgba p = motif ? rgb(122, 52, 62) : rgb(110, 44, 56);
            if ((x / 10 + y / 8) % 2 == 0 && motif) p = rgb(126, 58, 64);
            const double stain = noise(x / 6, y / 6, 41);
            if (stain < 0.18 && y < 60) p = mix(p, rgb(96, 60, 44), 0.35);
            c.set(x, y, p);
        }
    c.fill_rect(0, 0, kW, 9, rgb(52, 34, 34));  // ceiling
    for (int x = 8; x < kW; x += 64) c.fill_rect(x, 0, 10, 9, rgb(70, 46, 40));  // beam ends
    c.fill_rect(0, 9, kW, 2, rgb(150, 110, 74));  // cornice
    c.fill_rect(0, 11, kW, 1, rgb(80, 50, 42));
}

void wainscot(Canvas& c, int x0, int x1) {
    // Dark varnished panels below the dado rail.
    const int top = 80;
    c.fill_rect(x0, top - 2, x1 - x0, 2, rgb(150, 104, 60));  // rail
    c.fill_rect(x0, top, x1 - x0, kWall - top, rgb(74, 42, 30));
    for (int x = x0 + 3; x + 20 < x1; x += 24) {
        c.rect(x, top + 5, 20, kWall - top - 12, rgb(58, 32, 24));
        c.fill_rect(x + 1, top + 6, 18, 1, rgb(96, 58, 40));
    }
    c.fill_rect(x0, kWall - 4, x1 - x0, 4, rgb(48, 28, 22));  // skirting
}

void floor_tiles(Canvas& c) {
    // Rows widen toward the front; a worn checker of oxblood and dirty cream.
    const int rows[] = {kWall, 121, 125, 130, 136, 143, 151, kH};
    for (int r = 0; r + 1 < int(std::size(rows)); ++r) {
        const int y0 = rows[r], y1 = rows[r + 1], tw = 12 + r * 3;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < kW; ++x) {
                // Tiles lean out from the middle of the room, as floors seen from above do.
                const double sx = x + (x - 250) * (y - kWall) / 160.0;
                const int col = int(std::floor(sx / tw));
                Rgba p = (col + r) % 2 ? rgb(124, 104, 84) : rgb(86, 34, 34);
                const double n = noise(x / 3, y / 2, 7 + r);
                if (n < 0.16) p = shade(p, 0.86);
                else if (n > 0.94) p = shade(p, 1.08);
                if (int(std::floor(sx)) % tw == 0) p = rgb(54, 34, 30);
                c.set(x, y, p);
            }
        c.line(0, y0, kW, y0, rgb(54, 34, 30));
    }
    // Years of feet along the counter.
    for (int y = kWall + 10; y < kWall + 26; ++y)
        for (int x = L::kBarraIzq; x < L::kBarraDer; ++x)
            if (noise(x / 2, y, 9) < 0.22) c.set(x, y, shade(c.at(x, y), 0.82));
}

Rgba bottle_colour(int i) {
    static constexpr Rgba kGlass[] = {rgb(70, 120, 60),  rgb(120, 70, 30), rgb(150, 120, 60), rgb(60, 80, 120),
                                      rgb(130, 40, 40),  rgb(200, 190, 160), rgb(90, 50, 30), rgb(60, 110, 90)};
    return kGlass[i % 8];
}

void bottle(Canvas& c, int x, int base, int kind, Rgba glass) {
    // Tall wine bottle, squat spirit bottle or a square one, with its label and a glint.
    outlined(c, [&](Canvas& l) {
        const int h = kind == 0 ? 14 : kind == 1 ? 10 : 12, w = kind == 1 ? 5 : 4;
        l.fill_rect(x - w / 2, base - h + 4, w, h - 4, glass);
        l.fill_rect(x - 1, base - h, 2, 4, glass);
        if (kind == 0) l.fill_rect(x - 1, base - h - 1, 2, 1, rgb(150, 40, 40));
        l.fill_rect(x - w / 2, base - 6, w, 3, kind == 2 ? rgb(30, 26, 24) : rgb(220, 206, 170));
        l.set(x - w / 2, base - h + 5, shade(glass, 1.6));
        l.set(x - w / 2, base - h + 6, shade(glass, 1.4));
    }, rgb(26, 14, 18));
}

void back_bar(Canvas& c) {
    // The mirror: it gives back the dark room, the lamps and a blur of the neon.
    const int l = kEstanteIzq, r = kEstanteDer;
    c.fill_rect(l - 6, kEspejoArriba - 6, r - l + 12, kWall - kEspejoArriba + 6, rgb(70, 40, 28));  // frame
    c.fill_rect(l - 4, kEspejoArriba - 4, r - l + 8, 2, rgb(150, 104, 60));
    for (int y = kEspejoArriba; y < kEspejoAbajo; ++y)
        for (int x = l; x < r; ++x) {
            Rgba p = mix(rgb(34, 26, 40), rgb(58, 40, 52), double(y - kEspejoArriba) / (kEspejoAbajo - kEspejoArriba));
            // Diagonal sheen.
            const int d = (x - y * 2) % 90;
            if (d > 0 && d < 3) p = mix(p, rgb(120, 96, 110), 0.35);
            if (noise(x / 5, y / 5, 13) < 0.08) p = shade(p, 0.9);
            c.set(x, y, p);
        }
    for (int x = l + 60; x < r; x += 60) c.fill_rect(x, kEspejoArriba, 1, kEspejoAbajo - kEspejoArriba, rgb(90, 60, 40));
    // Shelves with their bottles.
    int i = 0;
    for (int s = 0; s < int(kBaldas.size()); ++s) {
        const int y = kBaldas[s];
        for (int x = l + 4; x < r - 4;) {
            const int kind = int(noise(x, s, 5) * 3);
            const bool gap = noise(x, s, 6) < 0.12;
            if (!gap) bottle(c, x + 2, y, kind, bottle_colour(i++ + s * 3));
            x += kind == 1 ? 7 : 6;
            if (noise(x, s, 8) < 0.1) x += 4;
        }
        box(c, l - 2, y, r - l + 4, 3, rgb(120, 78, 46), rgb(62, 36, 26));
    }
    // A till at the end of the counter, and glasses upside down by the taps.
    box(c, 404, 80, 16, 12, rgb(60, 58, 66), kOut);
    c.fill_rect(406, 82, 12, 4, rgb(140, 190, 150));
    for (int k = 0; k < 4; ++k) c.fill_rect(407 + k * 3, 88, 2, 2, rgb(190, 180, 160));
    c.fill_rect(402, 92, 20, 4, rgb(56, 54, 62));
    for (int k = 0; k < 5; ++k) {
        const int gx = 186 + k * 5;
        c.fill_rect(gx, 89, 3, 4, rgb(170, 190, 200));
        c.set(gx, 89, rgb(230, 240, 246));
    }
    // Below the shelves the cupboard behind the counter.
    c.fill_rect(l - 6, kEspejoAbajo + 3, r - l + 12, kWall - kEspejoAbajo - 3, rgb(58, 34, 26));
    for (int x = l; x + 26 < r; x += 30) c.rect(x, kEspejoAbajo + 6, 26, kWall - kEspejoAbajo - 10, rgb(44, 24, 20));
}

void street_door(Canvas& c) {
    // A heavy wooden door, glazed in small panes in its top half: the night outside shows
    // through, with the glow of the bar's own sign on the street. A fanlight above it.
    const int cx = L::kPuertaX, w = L::kPuertaW + 2, h = L::kPuertaH + 4, left = cx - w / 2, top = kWall - h;
    box(c, left - 4, top - 10, w + 8, h + 10, rgb(70, 42, 30), kOut);          // frame
    c.fill_rect(left - 3, top - 9, w + 6, 1, rgb(130, 86, 52));
    c.vgradient(left, top - 8, w, 6, rgb(20, 18, 46), rgb(48, 34, 82), 3);     // fanlight
    for (int k = 1; k < 4; ++k) c.fill_rect(left + k * w / 4, top - 8, 1, 6, rgb(70, 42, 30));
    c.fill_rect(left, top, w, h, rgb(92, 54, 34));
    for (int x = left + 3; x < left + w; x += 5) c.fill_rect(x, top + h / 2, 1, h / 2, rgb(74, 42, 28));  // boards
    const int gl = left + 3, gt = top + 3, gw = w - 6, gh = h / 2 - 5;
    c.vgradient(gl, gt, gw, gh, rgb(14, 14, 40), rgb(60, 40, 96), 4);
    for (int x = gl; x < gl + gw; ++x)
        if (noise(x, 3, 17) < 0.35) c.set(x, gt + gh - 2, colors::kSodiumDeep);  // far windows
    c.fill_rect(gl + 2, gt + 3, 9, 1, shade(colors::kNeon, 0.8));               // the sign outside
    c.fill_rect(gl + 2, gt + 4, 9, 1, shade(colors::kNeonDeep, 0.6));
    c.fill_rect(gl + gw / 2, gt, 1, gh, rgb(80, 48, 32));                       // glazing bars
    c.fill_rect(gl, gt + gh / 2, gw, 1, rgb(80, 48, 32));
    c.rect(gl - 1, gt - 1, gw + 2, gh + 2, rgb(62, 36, 24));
    c.fill_rect(left + w - 6, top + h / 2 + 3, 3, 6, rgb(196, 160, 80));         // push plate
    c.fill_rect(left + w - 6, top + h / 2 + 3, 1, 6, rgb(230, 200, 120));
    c.fill_rect(left - 6, kWall - 1, w + 12, 2, rgb(60, 40, 34));                 // threshold
}

void coat_stand(Canvas& c, int x) {
    // A bentwood stand with a hat and a scarf someone left behind.
    outlined(c, [&](Canvas& l) {
        const Rgba wood = rgb(70, 40, 26);
        l.fill_rect(x, 72, 2, kWall - 72, wood);
        l.line(x - 5, kWall, x + 6, kWall, wood);
        l.line(x - 4, kWall - 1, x + 5, kWall - 1, wood);
        l.line(x - 4, 75, x + 5, 75, wood);
        l.set(x - 5, 74, wood);
        l.set(x + 6, 74, wood);
        l.fill_ellipse(x + 5.5, 73, 4, 1.2, rgb(44, 40, 44));  // the hat on its hook
        l.fill_rect(x + 3, 69, 5, 4, rgb(44, 40, 44));
        l.fill_rect(x + 3, 71, 5, 1, rgb(110, 40, 40));
        l.fill_rect(x - 5, 75, 3, 14, rgb(50, 90, 96));   // the scarf hanging down
        l.fill_rect(x - 5, 89, 1, 2, rgb(50, 90, 96));
        l.fill_rect(x - 3, 89, 1, 2, rgb(50, 90, 96));
    });
}

void table_and_chairs(Canvas& c) {
    const int x = kMesaX, y = kMesaY;
    outlined(c, [&](Canvas& l) {
        const Rgba wood = rgb(110, 66, 40), dark = rgb(70, 40, 28);
        auto chair = [&](int cx, bool right) {
            const int back = right ? cx + 5 : cx - 6;
            l.fill_rect(back, y - 24, 2, 24, dark);
            l.fill_rect(cx - 6, y - 12, 13, 2, wood);
            l.fill_rect(cx - 5, y - 10, 1, 10, dark);
            l.fill_rect(cx + 5, y - 10, 1, 10, dark);
            l.fill_rect(back, y - 24, 2, 8, wood);
        };
        chair(x - 17, false);
        chair(x + 17, true);
        l.fill_ellipse(x + 0.5, y - 19, 12, 2.5, wood);        // the round top
        l.fill_rect(x - 12, y - 19, 25, 2, shade(wood, 0.8));
        l.fill_rect(x - 1, y - 17, 3, 15, dark);                  // pedestal
        l.fill_rect(x - 6, y - 2, 13, 2, dark);
    });
    // On it: a candle in a bottle, an ashtray, a glass left behind.
    c.fill_rect(x - 4, y - 27, 3, 7, rgb(60, 100, 60));
    c.fill_rect(x - 3, y - 30, 1, 3, rgb(230, 220, 190));
    c.fill_rect(x + 3, y - 22, 5, 1, rgb(120, 120, 130));
    c.fill_rect(x + 4, y - 23, 3, 1, rgb(90, 90, 100));
    c.fill_rect(x - 9, y - 24, 2, 3, rgb(180, 200, 210));
}

void frames_on_the_wall(Canvas& c) {
    // A boxing bill, a football team, a faded seaside; nobody has looked at them for years.
    box(c, 92, 34, 18, 26, rgb(214, 196, 150), rgb(60, 36, 26));
    c.fill_rect(95, 37, 12, 3, rgb(160, 50, 40));
    c.fill_ellipse(98, 48, 2.5, 3.5, rgb(90, 60, 50));
    c.fill_ellipse(104, 48, 2.5, 3.5, rgb(60, 50, 60));
    for (int k = 0; k < 3; ++k) c.fill_rect(95, 54 + k * 2, 12, 1, rgb(120, 100, 80));
    box(c, 132, 44, 22, 15, rgb(120, 110, 90), rgb(60, 36, 26));
    for (int k = 0; k < 6; ++k) c.fill_rect(135 + k * 3, 50, 2, 6, k % 2 ? rgb(190, 40, 50) : rgb(230, 230, 230));
    box(c, 440, 40, 18, 14, rgb(110, 140, 160), rgb(60, 36, 26));
    c.fill_rect(441, 49, 16, 4, rgb(180, 160, 110));
    // The right-hand wall turns away into shadow past the machine.
    for (int y = 0; y < kWall; ++y)
        for (int x = L::kParedDerecha; x < kW; ++x) c.set(x, y, mix(c.at(x, y), rgb(40, 20, 26), 0.6));
    c.fill_rect(L::kParedDerecha, 0, 2, kWall, rgb(60, 30, 34));
}

Canvas paint_albedo() {
    Canvas c(kW, kH);
    wallpaper(c);
    wainscot(c, 0, L::kBarraIzq);
    wainscot(c, L::kBarraDer, kW);
    floor_tiles(c);
    back_bar(c);
    street_door(c);
    coat_stand(c, 68);
    frames_on_the_wall(c);
    table_and_chairs(c);
    return c;
}

// ---- light ---------------------------------------------------------------------------------

// Warm light from the lamps over the counter and the candle, a little pink near the name, a
// cool breath at the door. Returns a multiplier per channel.
struct Light {
    double r, g, b;
};
Light light_at(int x, int y) {
    double warm = 0.1;
    for (int lx : kLamparas) {
        // Each lamp throws a cone down to the counter and the floor in front of it.
        const double dx = x - lx, dy = y - kLamparaY;
        const double cone = dy > 0 ? std::exp(-std::pow(dx / (18 + dy * 0.55), 2)) * std::exp(-dy / 150.0) : 0;
        const double glow = std::exp(-(dx * dx + dy * dy * 2) / (2 * 40.0 * 40.0));
        warm += 0.75 * cone + 0.35 * glow;
    }
    const double dm = std::hypot(x - kMesaX + 3.0, (y - kMesaY + 28.0) * 1.3);
    warm += 0.55 * std::exp(-std::pow(dm / 34.0, 2));
    const double dmq = std::hypot(x - L::kMaquinaX, (y - 96.0) * 1.2);
    warm += 0.25 * std::exp(-std::pow(dmq / 36.0, 2));
    warm = std::min(warm, 1.15);
    const double pink = std::exp(-std::pow(std::hypot(x - kNeonX, (y - kNeonY) * 1.6) / 70.0, 2));
    // The front of the room, nearest the viewer, falls into shadow.
    const double front = y > 128 ? 1 - 0.35 * (y - 128) / 32.0 : 1;
    warm *= front;
    const double door = std::exp(-std::pow(std::hypot(x - L::kPuertaX, (y - 100) * 0.8) / 30.0, 2));
    return {0.22 + 0.8 * warm + 0.35 * pink, 0.18 + 0.58 * warm + 0.08 * pink + 0.05 * door,
            0.26 + 0.34 * warm + 0.22 * pink + 0.18 * door};
}

void apply_light(Canvas& c) {
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const Rgba p = c.at(x, y);
            const Light l = light_at(x, y);
            // Fine steps joined by dithering: the light shades the room without banding.
            auto q = [&](double f) { return std::floor(f * 16 + bayer4(x, y)) / 16; };
            auto ch = [](int v, double f) { return std::uint8_t(std::clamp(v * f, 0.0, 255.0)); };
            c.set(x, y, {ch(p.r, q(l.r)), ch(p.g, q(l.g)), ch(p.b, q(l.b)), 255});
        }
}

void lamps(Canvas& c) {
    for (int lx : kLamparas) {
        c.fill_rect(lx, 0, 1, kLamparaY - 7, rgb(30, 20, 22));  // flex
        outlined(c, [&](Canvas& l) {
            l.fill_polygon({{lx - 2.0, kLamparaY - 8.0}, {lx + 3.0, kLamparaY - 8.0}, {lx + 8.0, kLamparaY - 1.0},
                            {lx - 7.0, kLamparaY - 1.0}},
                           rgb(150, 60, 40));
            l.fill_rect(lx - 7, kLamparaY - 2, 16, 1, rgb(200, 100, 60));
        });
        c.fill_rect(lx - 2, kLamparaY - 1, 5, 2, rgb(255, 236, 180));  // the bulb under the shade
        light_pool(c, lx + 0.5, kLamparaY + 2, 20, 12, colors::kSodium, 60);
    }
    // The candle on the table.
    c.set(kMesaX - 3, kMesaY - 32, rgb(255, 220, 120));
    c.set(kMesaX - 3, kMesaY - 31, rgb(255, 250, 210));
    light_pool(c, kMesaX - 2.5, kMesaY - 30, 9, 8, colors::kSodium, 70);
}

void neon(Canvas& c) {
    // Tubes on a dark backboard; the glow spills onto the paper around.
    const int tw = pixel_text_width(kNeonTexto, 2), x0 = kNeonX - tw / 2 - 8, y0 = kNeonY - 7;
    box(c, x0 - 6, y0 - 4, tw + 30, 22, rgb(30, 16, 22), rgb(20, 10, 16));
    light_pool(c, x0 + tw / 2.0, y0 + 7, tw * 0.8, 26, colors::kNeon, 60);
    Canvas tubes(c.width(), c.height());
    draw_pixel_text(tubes, x0, y0, kNeonTexto, colors::kNeon, 2);
    // A martini glass in neon after the name.
    const int gx = x0 + tw + 10, gy = y0;
    for (int k = 0; k < 6; ++k) {
        tubes.fill_rect(gx - 5 + k, gy + k, 1, 1, colors::kNeon);
        tubes.fill_rect(gx + 5 - k, gy + k, 1, 1, colors::kNeon);
    }
    tubes.fill_rect(gx - 5, gy, 11, 1, colors::kNeon);
    tubes.fill_rect(gx, gy + 6, 1, 6, colors::kNeon);
    tubes.fill_rect(gx - 3, gy + 12, 7, 1, colors::kNeon);
    tubes.set(gx + 2, gy + 2, colors::kNeonGlow);  // the olive
    // Each tube glows two pixels around it, then burns white-pink at its heart.
    for (int y = y0 - 3; y <= y0 + 16; ++y)
        for (int x = x0 - 3; x <= gx + 8; ++x) {
            if (tubes.at(x, y).a) continue;
            int near = 0;
            for (int ay = -2; ay <= 2; ++ay)
                for (int ax = -2; ax <= 2; ++ax)
                    if (tubes.at(x + ax, y + ay).a) near = std::max(near, 3 - std::max(std::abs(ax), std::abs(ay)));
            if (near) c.blend(x, y, rgb(255, 77, 96, near == 2 ? 120 : 50));
        }
    for (int y = y0 - 1; y <= y0 + 14; ++y)
        for (int x = x0 - 1; x <= gx + 6; ++x) {
            if (!tubes.at(x, y).a) continue;
            const bool inner = (tubes.at(x - 1, y).a && tubes.at(x + 1, y).a) || (tubes.at(x, y - 1).a && tubes.at(x, y + 1).a);
            c.set(x, y, inner ? colors::kNeonGlow : colors::kNeon);
        }
}

// Smoke gathers under the ceiling, drifts in slow bands and shows in the lamps' cones.
void smoke(Canvas& c) {
    for (int y = 9; y < kWall + 10; ++y)
        for (int x = 0; x < kW; ++x) {
            const double band = std::exp(-std::pow((y - 30 - 7 * std::sin(x / 41.0)) / 20.0, 2));
            // Long thin drifts, not clouds.
            const double wisp = 0.7 * soft_noise(x * 0.35 + y * 0.3, y * 2.6, 12, 3) + 0.3 * soft_noise(x * 0.6, y * 3, 6, 4);
            double a = band * std::max(0.0, wisp - 0.45) * 1.6;
            for (int lx : kLamparas) {
                const double dy = y - kLamparaY;
                if (dy <= 0) continue;
                const double half = 6 + dy * 0.42;
                const double t = 1 - std::abs(x - lx) / half;
                if (t > 0) a += 0.3 * std::sqrt(t) * std::exp(-dy / 60.0) * (0.5 + wisp);
            }
            if (a <= 0.02) continue;
            c.blend(x, y, rgb(236, 196, 150, int(std::min(70.0, 100 * a))));
        }
}

Canvas paint_bar_room_bg() {
    Canvas c = paint_albedo();
    apply_light(c);
    lamps(c);
    neon(c);
    smoke(c);
    return c;
}

// ---- the front of the counter ---------------------------------------------------------------

// The counter's top from 96 to 100 and its front down to the floor at 128; beer taps stand up
// from it. Canvas origin: the top-left of the picture, 12 px above the counter's top.
constexpr int kBarraAlto = L::kBarraBase - L::kBarraArriba + 12;

Canvas paint_barra() {
    const int w = L::kBarraDer - L::kBarraIzq, top = 12, edge = top + (L::kBarraCanto - L::kBarraArriba);
    Canvas c(w, kBarraAlto);
    // Taps: chrome columns with their handles, on the far side of the top.
    for (int tx : {196, 204, 212}) {
        Canvas l(w, kBarraAlto);
        l.fill_rect(tx, top - 9, 3, 9, rgb(170, 176, 186));
        l.fill_rect(tx + 3, top - 7, 2, 1, rgb(170, 176, 186));
        l.fill_rect(tx, top - 12, 3, 4, tx == 204 ? rgb(40, 60, 140) : rgb(150, 40, 40));
        l.set(tx, top - 8, rgb(240, 244, 250));
        l.outline(kOut);
        c.blit(l, 0, 0);
    }
    // The top: polished wood catching the lamps, a bright nosing on its edge.
    for (int y = top; y < edge; ++y)
        for (int x = 0; x < w; ++x) {
            const double lit = std::max({std::exp(-std::pow((x + L::kBarraIzq - kLamparas[0]) / 26.0, 2)),
                                         std::exp(-std::pow((x + L::kBarraIzq - kLamparas[1]) / 26.0, 2)),
                                         std::exp(-std::pow((x + L::kBarraIzq - kLamparas[2]) / 26.0, 2))});
            Rgba p = mix(rgb(96, 52, 32), rgb(196, 120, 70), lit * (0.6 + 0.1 * (y - top)));
            if (noise(x / 6, y, 21) < 0.1) p = shade(p, 0.9);
            c.set(x, y, p);
        }
    c.fill_rect(0, edge - 1, w, 1, rgb(230, 170, 110));
    // The front: vertical boards in panels, darker toward the floor, a brass foot rail.
    for (int y = edge; y < kBarraAlto; ++y)
        for (int x = 0; x < w; ++x) {
            const double t = double(y - edge) / (kBarraAlto - edge);
            Rgba p = mix(rgb(96, 54, 34), rgb(44, 24, 20), t);
            if (x % 6 == 0) p = shade(p, 0.8);
            if (noise(x / 2, y / 5, 22) < 0.12) p = shade(p, 0.9);
            c.set(x, y, p);
        }
    for (int x = 6; x + 36 < w; x += 44) {
        c.rect(x, edge + 4, 36, kBarraAlto - edge - 10, rgb(40, 22, 18));
        c.fill_rect(x + 1, edge + 5, 34, 1, rgb(126, 76, 46));
    }
    c.fill_rect(0, edge, w, 2, rgb(60, 32, 24));  // shadow under the nosing
    c.fill_rect(0, kBarraAlto - 8, w, 2, rgb(200, 160, 80));  // foot rail
    c.fill_rect(0, kBarraAlto - 6, w, 1, rgb(110, 80, 40));
    for (int x = 8; x < w; x += 40) c.fill_rect(x, kBarraAlto - 6, 2, 6, rgb(150, 116, 60));
    c.fill_rect(0, 0, 1, kBarraAlto, kClear);
    // An ashtray and a forgotten glass on the top.
    c.fill_rect(70, top, 6, 1, rgb(90, 90, 100));
    c.fill_rect(71, top - 1, 4, 1, rgb(130, 130, 140));
    c.fill_rect(236, top - 4, 3, 4, rgb(180, 200, 210));
    c.fill_rect(236, top - 2, 3, 2, rgb(190, 140, 60));
    // Outline its ends.
    for (int y = top; y < kBarraAlto; ++y) {
        c.set(0, y, kOut);
        c.set(w - 1, y, kOut);
    }
    return c;
}

}  // namespace

std::vector<Sprite> paint_bar_room() {
    std::vector<Sprite> out;
    out.push_back(single("bar", paint_bar_room_bg(), 0, 0));
    out.push_back(single("spr_bar_barra", paint_barra(), 0, kBarraAlto));
    return out;
}

}  // namespace lira::assets
