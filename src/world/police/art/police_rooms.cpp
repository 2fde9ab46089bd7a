// The station's three rooms under their cold light: the lobby with its counter, seats and doors,
// the interrogation room with its table, lamp and mirror, the cell with its bars and bench; and
// the layers drawn over the people (the counter front, the open office door, the cell door, the
// glow of the cell's bulb).
#include <algorithm>
#include <cmath>
#include <functional>

#include "assets/paint/layers.h"
#include "assets/paint/palette.h"
#include "assets/paint/pixel_font.h"
#include "assets/paint/texture.h"
#include "world/police/art/police_art.h"

namespace lira::assets {

using assets::banded;
using assets::noise;
using assets::single;
namespace L = police_layout;

namespace {

const Rgba kOut = colors::kOutline;

std::uint8_t ch(int v, double f) { return std::uint8_t(std::clamp(v * f, 0.0, 255.0)); }

// Lights a painted room: every pixel times a light colour from `light` (0 dark .. 1 full),
// stepped finely with ordered dithering so the falloff stays pixel art. `tint` is the colour of
// the light at full strength and `dark` the ambient colour at none.
// (ox, oy) is where the canvas stands in the room, for the layers painted apart.
void light(Canvas& c, const std::function<double(int, int)>& amount, Rgba dark, Rgba tint, int ox = 0, int oy = 0) {
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const Rgba p = c.at(x, y);
            if (p.a == 0) continue;
            const double q = std::floor(std::clamp(amount(ox + x, oy + y), 0.0, 1.2) * 16 + bayer4(ox + x, oy + y)) / 16;
            const double r = (dark.r + (tint.r - dark.r) * q) / 255.0, g = (dark.g + (tint.g - dark.g) * q) / 255.0,
                         b = (dark.b + (tint.b - dark.b) * q) / 255.0;
            c.set(x, y, {ch(p.r, r), ch(p.g, g), ch(p.b, b), p.a});
        }
}

// A soft pool of light, 1 at its centre.
double pool(double x, double y, double cx, double cy, double rx, double ry) {
    return std::exp(-std::pow(std::hypot((x - cx) / rx, (y - cy) / ry), 2));
}

// Floor tiles in rows that widen toward the front.
void tiled_floor(Canvas& c, int x0, int x1, int top, int bottom, Rgba a, Rgba b, Rgba joint, int seed) {
    int y = top, row = 0, h = 3;
    while (y < bottom) {
        const int y1 = std::min(bottom, y + h), w = 10 + row * 5;
        for (int yy = y; yy < y1; ++yy)
            for (int x = x0; x < x1; ++x) {
                const int col = (x + row * 7) / w;
                Rgba p = (col + row) % 2 ? a : b;
                if (noise(x / 3, yy, seed) < 0.06) p = shade(p, 0.92);  // scuffs
                if ((x + row * 7) % w == 0) p = joint;
                c.set(x, yy, p);
            }
        c.line(x0, y, x1 - 1, y, joint);
        y = y1;
        ++row;
        h += 1;
    }
}

// Concrete: a flat colour broken by grain, stains and a few cracks.
void concrete(Canvas& c, int x0, int y0, int x1, int y1, Rgba base, int seed) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const double n = noise(x / 2, y / 2, seed), m = noise(x / 9, y / 7, seed + 1);
            Rgba p = mix(base, shade(base, 0.82), m * 0.8);
            if (n < 0.07) p = shade(p, 0.88);
            else if (n > 0.95) p = shade(p, 1.08);
            c.set(x, y, p);
        }
}

// ---- the lobby --------------------------------------------------------------------------

// One waiting chair of the row, seen from the front: backrest, seat, the post to the beam.
void waiting_chair(Canvas& c, int cx, int seat_y) {
    const Rgba plastic = rgb(60, 96, 134), lit = rgb(96, 136, 172), dark = rgb(36, 58, 86);
    box(c, cx - 6, seat_y - 19, 13, 13, plastic, dark);               // backrest
    c.fill_rect(cx - 5, seat_y - 18, 11, 1, lit);
    c.fill_rect(cx - 1, seat_y - 6, 3, 6, rgb(70, 76, 84));          // its post
    box(c, cx - 7, seat_y, 15, 3, plastic, dark);                     // seat
    c.fill_rect(cx - 6, seat_y, 13, 1, lit);
    c.fill_rect(cx - 1, seat_y + 3, 3, 3, rgb(70, 76, 84));          // post to the beam
}

Canvas paint_comisaria_albedo() {
    const int W = L::kComisariaWidth, H = L::kHeight, wall = L::kComisariaWall;
    Canvas c(W, H);
    // Ceiling tiles and the tube fixtures.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < W; ++x) c.set(x, y, (x % 20 == 0 || y == 7) ? rgb(96, 100, 110) : rgb(128, 134, 142));
    // Upper wall: pale, with the damp of years at its top; the police-blue band; the lower
    // panelling; the skirting.
    for (int y = 8; y < wall; ++y)
        for (int x = 0; x < W; ++x) {
            Rgba p;
            if (y < 72) p = mix(rgb(176, 186, 190), rgb(158, 168, 174), noise(x / 3, y / 3, 3) * 0.35 + (y < 14 ? 0.5 : 0));
            else if (y < 75) p = rgb(40, 60, 100);
            else if (y < 114) p = (x % 24 == 0) ? rgb(84, 100, 102) : mix(rgb(112, 128, 128), rgb(100, 116, 118), noise(x / 4, y / 9, 4));
            else p = rgb(58, 64, 72);
            c.set(x, y, p);
        }
    // Scuffs along the panelling at chair-back height.
    for (int x = 140; x < 250; ++x)
        if (noise(x, 1, 9) < 0.4) c.set(x, 100 + int(noise(x, 2, 9) * 4), rgb(92, 104, 106));
    tiled_floor(c, 0, W, wall, H, rgb(130, 136, 146), rgb(114, 120, 132), rgb(92, 96, 108), 5);

    // The street door: glass leaves in a steel frame, the night behind.
    {
        const int l = L::kSalidaX - L::kSalidaW / 2, t = L::kSalidaY - L::kSalidaH;
        box(c, l - 2, t - 2, L::kSalidaW + 4, L::kSalidaH + 2, rgb(86, 94, 104), rgb(50, 56, 64));
        for (int leaf = 0; leaf < 2; ++leaf) {
            const int gx = l + 1 + leaf * (L::kSalidaW / 2), gw = L::kSalidaW / 2 - 2;
            c.vgradient(gx, t + 2, gw, L::kSalidaH - 4, colors::kNight2, rgb(40, 36, 80), 4);
            // The street outside: a lamp's glow and the kerb.
            c.fill_ellipse(gx + gw / 2.0 + (leaf ? -3 : 4), t + 16, 3, 3, rgb(120, 100, 70));
            c.fill_rect(gx, t + L::kSalidaH - 14, gw, 2, rgb(50, 48, 70));
            for (int k = 0; k < gw; ++k) c.set(gx + k, t + 6 + k, rgb(110, 120, 150));  // a reflection
            c.fill_rect(gx, t + 28, gw, 2, rgb(150, 156, 164));  // push bar
        }
        c.fill_rect(L::kSalidaX - 1, t, 2, L::kSalidaH, rgb(70, 76, 86));
        box(c, L::kSalidaX - 6, t - 8, 12, 5, rgb(40, 150, 90), rgb(20, 90, 50));  // exit sign
        c.fill_rect(L::kSalidaX - 4, t - 6, 8, 1, rgb(200, 250, 210));
        c.fill_rect(l - 2, L::kSalidaY, L::kSalidaW + 4, 3, rgb(70, 70, 78));  // door mat
    }

    // The notice board: orders, a wanted face and, among them, a missing child.
    {
        box(c, 68, 32, 58, 32, rgb(150, 112, 72), rgb(96, 70, 48));
        for (int y = 33; y < 63; ++y)
            for (int x = 69; x < 125; ++x)
                if (noise(x, y, 12) < 0.25) c.set(x, y, rgb(136, 100, 64));
        auto paper = [&](int x, int y, int w, int h) {
            box(c, x, y, w, h, rgb(226, 224, 210), rgb(170, 168, 156));
            for (int ly = y + 2; ly < y + h - 1; ly += 2) c.fill_rect(x + 1, ly, w - 3 - (ly % 3), 1, rgb(150, 150, 150));
            c.set(x + w / 2, y + 1, rgb(200, 40, 40));
        };
        paper(72, 36, 12, 14);
        paper(104, 44, 16, 16);
        paper(86, 50, 11, 10);
        // SE BUSCA: a hard face.
        box(c, 88, 35, 13, 13, rgb(232, 220, 180), rgb(170, 150, 120));
        c.fill_ellipse(94.5, 41.5, 2.5, 3, rgb(120, 100, 90));
        c.fill_rect(90, 36, 9, 1, rgb(40, 30, 30));
        // A child's face on a missing poster, half covered by another sheet.
        box(c, 106, 34, 12, 9, rgb(236, 236, 230), rgb(180, 180, 170));
        c.fill_ellipse(112, 38, 2, 2, rgb(220, 180, 150));
        c.fill_rect(110, 35, 4, 1, rgb(120, 70, 40));
        c.fill_rect(107, 42, 10, 1, rgb(190, 40, 40));
    }

    // The water cooler.
    {
        const int x = 130, foot = wall + 1;
        box(c, x - 5, foot - 25, 11, 25, rgb(196, 200, 206), rgb(140, 146, 154));
        c.fill_rect(x - 3, foot - 18, 3, 2, rgb(60, 90, 180));
        c.fill_rect(x + 1, foot - 18, 3, 2, rgb(190, 60, 50));
        for (int y = foot - 38; y < foot - 25; ++y) {
            const int hw = y < foot - 35 ? 2 : 4;
            c.fill_rect(x - hw, y, 2 * hw + 1, 1, rgb(120, 170, 220));
        }
        c.fill_rect(x - 3, foot - 33, 1, 6, rgb(190, 220, 250));
    }

    // The clock over the seats (nearly three) and the row of chairs on their beam.
    c.fill_ellipse(195, 30, 6.5, 6.5, rgb(60, 64, 72));
    c.fill_ellipse(195, 30, 5.5, 5.5, rgb(236, 236, 228));
    c.line(195, 30, 195, 26, rgb(30, 30, 30));
    c.line(195, 30, 198, 31, rgb(30, 30, 30));
    {
        const int seat = L::kSentadaY - 12, first = L::kPrimeraSillaX, last = first + (L::kSillas - 1) * L::kPasoSilla;
        c.fill_rect(first - 9, seat + 6, last - first + 19, 3, rgb(78, 84, 94));  // the beam
        c.fill_rect(first - 9, seat + 6, last - first + 19, 1, rgb(120, 126, 136));
        for (int x : {first - 8, last + 8}) {
            c.fill_rect(x - 1, seat + 6, 2, L::kSentadaY - seat - 5, rgb(70, 76, 86));
            c.fill_rect(x - 3, L::kSentadaY, 6, 1, rgb(50, 54, 62));
        }
        for (int i = 0; i < L::kSillas; ++i) waiting_chair(c, first + i * L::kPasoSilla, seat);
        c.fill_rect(first - 5, seat - 1, 8, 1, rgb(220, 216, 200));  // a paper left on the first chair
        c.fill_rect(first - 10, L::kSentadaY + 1, last - first + 21, 2, rgb(96, 100, 112));  // their shadow
    }

    // A tired plant in the corner by the counter.
    {
        const int x = 276, foot = wall + 1;
        c.fill_polygon({{x - 6.0, foot - 11.0}, {x + 7.0, foot - 11.0}, {x + 5.0, foot + 0.0}, {x - 4.0, foot + 0.0}}, rgb(150, 84, 56));
        for (int k = 0; k < 14; ++k) {
            const double a = -1.6 + k * 0.23, len = 10 + noise(k, 3, 8) * 12;
            const int ex = x + int(std::cos(a) * len * 0.7), ey = foot - 11 - int(std::abs(std::sin(a + 1.57)) * len + 6);
            c.line(x, foot - 11, ex, ey, rgb(64, 96, 60));
            c.fill_ellipse(ex, ey, 2, 1.2, noise(k, 5, 8) < 0.3 ? rgb(140, 130, 70) : rgb(74, 116, 66));
        }
    }

    // Behind the counter: filing cabinets, the turn display, the crest and the name.
    box(c, 302, 70, 20, 40, rgb(120, 126, 132), rgb(80, 86, 92));
    for (int y = 74; y < 108; y += 9) c.fill_rect(308, y, 8, 1, rgb(200, 200, 200));
    box(c, 374, 76, 16, 34, rgb(120, 126, 132), rgb(80, 86, 92));
    box(c, 284, 58, 12, 8, rgb(20, 20, 24), rgb(60, 60, 66));  // "now serving"
    draw_pixel_text(c, 285, 58, "0", rgb(230, 40, 30));
    draw_pixel_text(c, 290, 58, "7", rgb(230, 40, 30));
    {
        const int px = 318, py = 38;
        box(c, px, py, 56, 13, rgb(30, 52, 110), rgb(200, 200, 210));
        draw_pixel_text(c, px + 7, py + 3, "POLICIA", rgb(240, 240, 250));
        c.set(px + 7 + 5 * 6 + 3, py + 1, rgb(240, 240, 250));  // the accent on the second I
        c.set(px + 7 + 5 * 6 + 2, py + 2, rgb(240, 240, 250));
        // The crest: a shield with a crown.
        c.fill_polygon({{340.0, 18.0}, {352.0, 18.0}, {352.0, 28.0}, {346.0, 34.0}, {340.0, 28.0}}, rgb(40, 60, 120));
        c.polygon({{340.0, 18.0}, {352.0, 18.0}, {352.0, 28.0}, {346.0, 34.0}, {340.0, 28.0}}, rgb(210, 180, 90));
        c.fill_rect(342, 14, 9, 3, rgb(210, 180, 90));
        c.fill_rect(345, 22, 3, 6, rgb(210, 180, 90));
    }
    // The counter, as its front layer paints it, and what lies on it.
    {
        const int l = L::kMostradorL, r = L::kMostradorR, top = L::kMostradorTop, bottom = L::kMostradorBottom;
        c.fill_rect(l, top, r - l + 1, 4, rgb(176, 168, 150));
        c.fill_rect(l, top + 4, r - l + 1, bottom - top - 4, rgb(120, 96, 74));
        c.fill_rect(l, bottom - 5, r - l + 1, 5, rgb(70, 60, 56));
    }
    {
        const int top = L::kMostradorTop;
        box(c, 366, top - 16, 20, 16, rgb(200, 192, 170), rgb(140, 134, 120));  // the back of an old monitor
        c.fill_rect(372, top - 6, 8, 6, rgb(170, 162, 142));
        c.fill_rect(306, top - 4, 12, 4, rgb(232, 230, 222));                  // papers
        c.fill_rect(307, top - 5, 10, 1, rgb(214, 212, 204));
        c.fill_ellipse(333, top - 1.5, 2.5, 1.6, rgb(200, 170, 70));           // the bell
        c.fill_rect(332, top - 1, 3, 1, rgb(80, 70, 50));
    }

    // The office door, shut, with its frosted pane.
    {
        const int l = L::kOficinaX - L::kOficinaW / 2, t = L::kOficinaY - L::kOficinaH;
        box(c, l - 3, t - 3, L::kOficinaW + 6, L::kOficinaH + 3, rgb(90, 96, 104), rgb(60, 64, 72));
        c.fill_rect(l, t, L::kOficinaW, L::kOficinaH, rgb(104, 112, 122));
        box(c, l + 4, t + 5, L::kOficinaW - 8, 14, rgb(190, 186, 160), rgb(80, 86, 92));
        c.fill_rect(l + 16, t + 26, 3, 2, rgb(200, 190, 140));
        box(c, l + 5, t - 9, L::kOficinaW - 10, 4, rgb(210, 210, 200), rgb(90, 90, 90));  // plaque
    }

    // The window at the far end: blinds, the night and the station's blue lamp outside.
    {
        box(c, 438, 26, 30, 40, rgb(80, 88, 100), rgb(50, 56, 64));
        for (int y = 27; y < 65; ++y) {
            const bool slat = y % 3 != 0;
            for (int x = 439; x < 467; ++x) {
                const double blue = pool(x, y, 460, 30, 14, 20);
                Rgba p = slat ? mix(rgb(150, 156, 164), rgb(110, 150, 230), blue) : mix(colors::kNight2, rgb(60, 90, 200), blue);
                c.set(x, y, p);
            }
        }
        // A fire extinguisher on its bracket.
        box(c, 452, 90, 7, 18, rgb(196, 40, 36), rgb(120, 20, 20));
        c.fill_rect(453, 88, 5, 2, rgb(40, 40, 40));
        c.line(458, 90, 461, 96, rgb(30, 30, 30));
    }
    return c;
}

// Cold white tubes along the ceiling: a pool under each, bright on the wall near them and on
// the floor below; the ends of the room in shadow.
const Rgba kComisariaSombra = rgb(44, 52, 86), kComisariaLuz = rgb(246, 252, 255);

double comisaria_light(int x, int y) {
    double q = 0.16;
    for (int tx : {70, 190, 322, 432}) {
        q += 0.78 * pool(x, y, tx, 24, 62, 96);
        if (y > L::kComisariaWall) q += 0.18 * pool(x, y, tx, 150, 40, 8);  // the tube seen in the floor's shine
    }
    q -= 0.2 * std::max(0.0, (50 - std::min(x, L::kComisariaWidth - x)) / 50.0);
    return q;
}

Canvas paint_comisaria() {
    Canvas c = paint_comisaria_albedo();
    light(c, comisaria_light, kComisariaSombra, kComisariaLuz);
    // The tubes themselves, unlit by anything: they are the light.
    for (int tx : {70, 190, 322, 432}) {
        c.fill_rect(tx - 18, 7, 37, 3, rgb(170, 180, 190));
        c.fill_rect(tx - 17, 8, 35, 1, rgb(246, 252, 255));
    }
    // The frosted pane of the office door glows a little.
    const int l = L::kOficinaX - L::kOficinaW / 2, t = L::kOficinaY - L::kOficinaH;
    for (int y = t + 6; y < t + 18; ++y)
        for (int x = l + 5; x < l + L::kOficinaW - 4; ++x)
            if (bayer4(x, y) < 0.5) c.set(x, y, rgb(214, 200, 150));
    return c;
}

// The front of the counter: the officer stands behind it.
Sprite paint_mostrador() {
    const int l = L::kMostradorL, r = L::kMostradorR, top = L::kMostradorTop, bottom = L::kMostradorBottom;
    const int w = r - l + 1, h = bottom - top + 1;
    Canvas c(w, h);
    c.fill_rect(0, 0, w, 4, rgb(176, 168, 150));
    c.fill_rect(0, 0, w, 1, rgb(206, 200, 186));
    c.fill_rect(0, 3, w, 1, rgb(130, 122, 108));
    for (int y = 4; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Rgba p = mix(rgb(124, 98, 74), rgb(110, 86, 66), noise(x / 5, y, 21));
            if (y >= 8 && y < 10) p = rgb(40, 60, 104);  // the blue band
            if (y >= h - 6) p = rgb(68, 58, 54);
            if (x % 23 == 0 && y > 10 && y < h - 6) p = shade(p, 0.85);
            c.set(x, y, p);
        }
    c.fill_rect(36, 13, 20, 7, rgb(210, 206, 190));  // a notice taped to the front
    for (int y = 15; y < 19; y += 2) c.fill_rect(38, y, 16, 1, rgb(130, 130, 130));
    light(c, comisaria_light, kComisariaSombra, kComisariaLuz, l, top);  // lit like the room around it
    return single("spr_comisaria_mostrador", std::move(c), w / 2, h - 1);
}

// The office door open: a warm lamp inside, the door leaf swung in.
Sprite paint_oficina() {
    const int w = L::kOficinaW, h = L::kOficinaH;
    Canvas c(w, h);
    c.vgradient(0, 0, w, h, rgb(70, 56, 44), rgb(40, 32, 30), 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (pool(x, y, w * 0.7, h * 0.45, 8, 14) * 0.9 > bayer4(x, y)) c.set(x, y, rgb(150, 116, 70));
    c.fill_rect(w - 7, h - 20, 6, 2, rgb(90, 64, 44));  // a desk's corner
    c.fill_rect(0, 0, 4, h, rgb(86, 94, 104));           // the leaf, swung in
    c.fill_rect(1, 4, 2, 12, rgb(160, 156, 130));
    return single("spr_comisaria_oficina", std::move(c), w / 2, h - 1);
}

// ---- the interrogation room ---------------------------------------------------------------

Canvas paint_sala_albedo() {
    const int W = L::kSalaWidth, H = L::kHeight, wall = L::kSalaWall;
    Canvas c(W, H);
    concrete(c, 0, 0, W, 7, rgb(70, 70, 72), 30);
    for (int y = 7; y < wall; ++y)
        for (int x = 0; x < W; ++x) {
            Rgba p;
            if (y < 70) {
                p = mix(rgb(112, 114, 100), rgb(92, 94, 82), noise(x / 5, y / 4, 31) * 0.7);
                if (noise(x / 3, y / 11, 32) < 0.08) p = shade(p, 0.85);  // runs of damp
            } else if (y < 110) {
                const bool joint = (x % 6 == 0) || ((y - 70) % 6 == 0);
                p = joint ? rgb(60, 74, 66) : mix(rgb(84, 108, 96), rgb(74, 96, 86), noise(x / 6, (y - 70) / 6, 33));
                if (!joint && noise(x, y, 34) < 0.02) p = rgb(60, 70, 62);  // chips
            } else {
                p = rgb(50, 54, 54);
            }
            c.set(x, y, p);
        }
    concrete(c, 0, wall, W, H, rgb(82, 82, 86), 35);
    c.line(200, 130, 224, 141, rgb(56, 56, 60));  // cracks
    c.line(224, 141, 229, 152, rgb(56, 56, 60));
    c.fill_ellipse(150, 154, 5, 1.5, rgb(40, 40, 44));  // the drain
    for (int x = 146; x < 155; x += 2) c.set(x, 154, rgb(90, 90, 94));

    // The steel door they came in through.
    box(c, 14, 48, 34, wall - 48, rgb(96, 100, 106), rgb(56, 60, 66));
    box(c, 24, 56, 14, 10, rgb(24, 26, 30), rgb(56, 60, 66));
    for (int x = 27; x < 37; x += 3) c.fill_rect(x, 56, 1, 10, rgb(110, 114, 120));
    for (int y = 52; y < wall - 2; y += 12) {
        c.set(17, y, rgb(140, 144, 150));
        c.set(44, y, rgb(140, 144, 150));
    }
    c.fill_rect(41, 82, 4, 2, rgb(150, 150, 156));

    // The one-way mirror: dark glass that gives back only a smear of the lamp.
    {
        box(c, L::kEspejoL - 2, L::kEspejoTop - 2, L::kEspejoR - L::kEspejoL + 4, L::kEspejoBottom - L::kEspejoTop + 4,
            rgb(130, 134, 140), rgb(70, 74, 80));
        for (int y = L::kEspejoTop; y < L::kEspejoBottom; ++y)
            for (int x = L::kEspejoL; x < L::kEspejoR; ++x) {
                Rgba p = mix(rgb(22, 26, 34), rgb(38, 44, 56), (y - L::kEspejoTop) / 60.0);
                const int d = (x - L::kEspejoL) + (y - L::kEspejoTop);
                if (d % 23 < 3 && bayer4(x, y) < 0.5) p = rgb(56, 64, 78);  // streaks on the glass
                c.set(x, y, p);
            }
        // The lamp's reflection and the shape of the table in it.
        c.fill_ellipse(L::kEspejoL + 12, L::kEspejoTop + 20, 3, 2, rgb(120, 124, 110));
        c.fill_rect(L::kEspejoL, L::kEspejoBottom - 12, 24, 2, rgb(44, 50, 60));
    }
    // A camera in the corner, its light off.
    box(c, 266, 10, 10, 6, rgb(70, 72, 78), rgb(40, 40, 46));
    c.fill_rect(263, 12, 3, 2, rgb(40, 40, 46));
    c.set(274, 12, rgb(60, 20, 20));

    // Her chair, side on, its back behind her.
    {
        const int ox = L::kSalaSentadaX, oy = L::kSalaSentadaY, seat = oy - 12, left = ox - 10, right = ox + 3;
        const Rgba steel = rgb(110, 116, 126);
        c.fill_rect(left, seat, right - left + 1, 2, steel);
        c.fill_rect(left, seat - 16, 2, 17, steel);
        c.fill_rect(left + 1, seat + 2, 1, oy - seat - 1, shade(steel, 0.7));
        c.fill_rect(right - 1, seat + 2, 1, oy - seat - 1, shade(steel, 0.7));
    }
    // The table, side on: its top, the apron, two legs; a tape recorder, an ashtray, a file.
    {
        const Rgba metal = rgb(120, 124, 118), dark = rgb(70, 74, 70);
        c.fill_rect(L::kMesaL, L::kMesaTop, L::kMesaR - L::kMesaL + 1, 3, metal);
        c.fill_rect(L::kMesaL, L::kMesaTop, L::kMesaR - L::kMesaL + 1, 1, rgb(160, 164, 156));
        c.fill_rect(L::kMesaL + 2, L::kMesaTop + 3, L::kMesaR - L::kMesaL - 3, 3, dark);
        for (int x : {L::kMesaL + 3, L::kMesaR - 4}) c.fill_rect(x, L::kMesaTop + 3, 2, L::kSalaSentadaY - L::kMesaTop - 3, dark);
        c.fill_rect(L::kMesaL + 6, L::kSalaSentadaY - 2, L::kMesaR - L::kMesaL - 11, 2, rgb(56, 56, 60));  // its shadow
        box(c, 150, L::kMesaTop - 5, 14, 5, rgb(50, 50, 56), rgb(30, 30, 34));  // tape recorder
        c.fill_ellipse(154, L::kMesaTop - 3, 1.5, 1.5, rgb(150, 150, 150));
        c.fill_ellipse(160, L::kMesaTop - 3, 1.5, 1.5, rgb(150, 150, 150));
        c.fill_rect(126, L::kMesaTop - 2, 7, 2, rgb(150, 150, 156));            // ashtray
        c.fill_rect(128, L::kMesaTop - 3, 3, 1, rgb(220, 210, 190));
        c.fill_rect(134, L::kMesaTop - 1, 12, 1, rgb(200, 170, 110));           // the file
    }
    // The lamp's cord and shade.
    c.fill_rect(L::kLamparaX, 0, 1, 52, rgb(40, 40, 40));
    c.fill_polygon({{L::kLamparaX - 3.0, 52.0}, {L::kLamparaX + 4.0, 52.0}, {L::kLamparaX + 11.0, 60.0}, {L::kLamparaX - 10.0, 60.0}},
                   rgb(50, 76, 60));
    return c;
}

// One lamp over the table: a hard pool, the corners lost in the dark.
double sala_light(int x, int y) {
    const double cone = (y > 60) ? std::max(0.0, 1 - std::abs(x - L::kLamparaX) / (14.0 + (y - 60) * 0.75)) : 0;
    return 0.18 + 0.75 * std::pow(cone, 0.6) + 0.25 * pool(x, y, L::kLamparaX, 62, 40, 20);
}

Canvas paint_sala() {
    Canvas c = paint_sala_albedo();
    light(c, sala_light, rgb(44, 52, 60), rgb(255, 255, 236));
    c.fill_ellipse(L::kLamparaX + 0.5, 61, 3, 1.5, rgb(255, 250, 220));  // the bulb
    return c;
}

// ---- the cell -------------------------------------------------------------------------------

Canvas paint_celda_albedo() {
    const int W = L::kCeldaWidth, H = L::kHeight, wall = L::kCeldaWall;
    Canvas c(W, H);
    concrete(c, 0, 0, L::kRejaR, wall, rgb(84, 86, 94), 40);             // the corridor, behind the bars
    concrete(c, L::kRejaR, 0, W, wall, rgb(104, 100, 96), 41);           // inside the cell
    concrete(c, 0, wall, W, H, rgb(80, 78, 78), 42);
    c.fill_rect(0, wall - 4, L::kRejaR, 4, rgb(56, 58, 64));
    c.fill_rect(L::kRejaR, wall - 3, W - L::kRejaR, 3, rgb(70, 66, 64));
    // The days someone counted on the wall, and what else they scratched there.
    for (int g = 0; g < 4; ++g) {
        const int x0 = 146 + g * 9;
        for (int k = 0; k < 4; ++k) c.line(x0 + k * 2, 76, x0 + k * 2, 84, rgb(70, 66, 62));
        c.line(x0 - 1, 83, x0 + 7, 77, rgb(70, 66, 62));
    }
    c.line(160, 94, 166, 100, rgb(72, 68, 64));
    c.line(166, 94, 160, 100, rgb(72, 68, 64));
    // The high window: bars across a little moonlight.
    box(c, 236, 24, 20, 16, rgb(60, 66, 90), rgb(50, 48, 50));
    c.vgradient(237, 25, 18, 14, rgb(60, 70, 120), rgb(30, 34, 70), 3);
    for (int x = 240; x < 255; x += 4) c.fill_rect(x, 24, 1, 16, rgb(40, 40, 46));
    // The bench along the wall and the steel toilet.
    c.fill_rect(172, 112, 102, 4, rgb(140, 134, 126));
    c.fill_rect(172, 116, 102, 12, rgb(96, 92, 88));
    c.fill_rect(172, 112, 102, 1, rgb(166, 160, 150));
    c.fill_rect(176, 128, 94, 2, rgb(60, 58, 58));
    box(c, 134, 122, 14, 10, rgb(150, 156, 162), rgb(90, 94, 100));
    c.fill_rect(136, 132, 10, 6, rgb(130, 136, 142));
    c.fill_rect(136, 122, 10, 2, rgb(60, 64, 70));
    // A wet patch under the window, the drain.
    for (int y = 140; y < 150; ++y)
        for (int x = 226; x < 262; ++x)
            if (pool(x, y, 244, 145, 16, 4) > 0.5 + 0.3 * bayer4(x, y)) c.set(x, y, rgb(66, 66, 70));
    c.fill_ellipse(200, 154, 4, 1.2, rgb(40, 40, 44));
    // The corridor: a strip of light under a far door, lost in the dark.
    c.fill_rect(30, 60, 18, 58, rgb(70, 72, 80));
    c.rect(30, 60, 18, 58, rgb(50, 52, 58));

    // The doorway's frame (the bars and the door are layers of their own).
    {
        const Rgba iron = rgb(58, 60, 68);
        c.fill_rect(L::kPuertaCeldaL - 2, L::kPuertaCeldaTop - 2, 2, L::kPuertaCeldaBottom - L::kPuertaCeldaTop + 2, iron);
        c.fill_rect(L::kPuertaCeldaR + 1, L::kPuertaCeldaTop - 2, 2, L::kPuertaCeldaBottom - L::kPuertaCeldaTop + 2, iron);
        c.fill_rect(L::kPuertaCeldaL - 2, L::kPuertaCeldaTop - 3, L::kPuertaCeldaR - L::kPuertaCeldaL + 5, 2, iron);
    }
    // The caged bulb.
    c.fill_rect(L::kBombillaX, 0, 1, L::kBombillaY - 3, rgb(40, 40, 40));
    c.rect(L::kBombillaX - 3, L::kBombillaY - 3, 7, 7, rgb(60, 60, 60));
    return c;
}

double celda_light(int x, int y) {
    double q = 0.16 + 0.7 * pool(x, y, L::kBombillaX, 60, 70, 90);
    // The moonlight falls in a slant from the window onto the floor.
    const double mx = x - 246 + (y - 40) * 0.35;
    if (y > 40 && std::abs(mx) < 9 + (y - 40) * 0.05) q += 0.12;
    if (x < 40) q *= x / 40.0;  // the corridor runs off into the dark
    return q;
}

Canvas paint_celda() {
    Canvas c = paint_celda_albedo();
    light(c, celda_light, rgb(30, 34, 56), rgb(250, 240, 214));
    c.fill_ellipse(L::kBombillaX + 0.5, L::kBombillaY + 0.5, 1.8, 2, rgb(255, 246, 200));
    return c;
}

// The bars of the cell's front, a layer over the people: the lawyer walks the corridor behind
// them and comes in through the door.
Sprite paint_celda_reja() {
    Canvas c(L::kCeldaWidth, L::kHeight);
    const Rgba iron = rgb(58, 60, 68), lit = rgb(124, 128, 140);
    for (int x = L::kRejaL; x < L::kPuertaCeldaL - 3; x += 5) {
        c.fill_rect(x, 18, 2, 130, iron);
        c.fill_rect(x, 18, 1, 130, lit);
    }
    for (int y : {16, 84}) {
        c.fill_rect(L::kRejaL - 2, y, L::kPuertaCeldaL - L::kRejaL, 3, iron);
        c.fill_rect(L::kRejaL - 2, y, L::kPuertaCeldaL - L::kRejaL, 1, lit);
    }
    c.fill_rect(L::kRejaL - 2, 148, L::kPuertaCeldaL - L::kRejaL, 3, iron);
    light(c, celda_light, rgb(30, 34, 56), rgb(250, 240, 214));
    return single("spr_celda_reja", std::move(c), 0, 0);
}

// The cell door, hinged at its left edge: shut, then swinging toward the corridor until it
// shows only its edge.
Sprite paint_celda_puerta() {
    const int w = L::kPuertaCeldaR - L::kPuertaCeldaL + 1, h = L::kPuertaCeldaBottom - L::kPuertaCeldaTop + 1;
    Sprite s;
    s.name = "spr_celda_puerta";
    for (const int width : {w, 19, 15, 10, 6, 4}) {
        Canvas f(w + 2, h);
        const Rgba iron = rgb(54, 56, 64), lit = rgb(118, 122, 134);
        const double k = double(width) / w;
        for (int b = 0; b <= 5; ++b) {
            const int x = int(std::lround(b * 4 * k));
            f.fill_rect(x, 0, width > 6 ? 2 : 1, h, iron);
            f.fill_rect(x, 0, 1, h, lit);
        }
        for (int y : {0, h / 2 - 2, h - 4}) f.fill_rect(0, y, width + 1, 3, iron);
        f.fill_rect(std::max(0, width - 5), h / 2 - 6, std::max(2, int(5 * k)), 8, rgb(70, 70, 76));  // the lock
        light(f, celda_light, rgb(30, 34, 56), rgb(250, 240, 214), L::kPuertaCeldaL, L::kPuertaCeldaTop);
        s.frames.push_back(std::move(f));
    }
    s.xorig = 0;
    s.yorig = h - 1;
    return s;
}

// The bulb's glow, drawn over the people.
Sprite paint_celda_luz() {
    const int w = 140, h = 150, ox = 70, oy = 2;
    Canvas c(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double halo = pool(x, y, ox, oy + 10, 10, 9);
            const double cone = y > 10 ? std::max(0.0, 1 - std::abs(x - ox) / (6.0 + y * 0.42)) * (1 - y / double(h)) : 0;
            const double a = 120 * halo + 26 * cone;
            if (a > 6 + 10 * bayer4(x, y)) c.set(x, y, rgb(255, 240, 200, int(std::min(140.0, a))));
        }
    return single("spr_celda_luz", std::move(c), ox, oy);
}

}  // namespace

std::vector<Sprite> paint_police_rooms() {
    std::vector<Sprite> out;
    out.push_back(single("comisaria", paint_comisaria(), 0, 0));
    out.push_back(single("sala_interrogatorios", paint_sala(), 0, 0));
    out.push_back(single("celda", paint_celda(), 0, 0));
    out.push_back(paint_mostrador());
    out.push_back(paint_oficina());
    out.push_back(paint_celda_reja());
    out.push_back(paint_celda_puerta());
    out.push_back(paint_celda_luz());
    return out;
}

}  // namespace lira::assets
