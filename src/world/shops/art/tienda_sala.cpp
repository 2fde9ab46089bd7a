// The shop room: a cramped corner shop at night, lit warm by two hanging bulbs. Shelves of
// bottles and the tobacco cabinet behind the counter, a humming drinks fridge, groceries
// stacked to the ceiling and the glass door onto the dark street. The counter's front is a
// picture of its own so that it hides the shopkeeper's legs.
#include <algorithm>
#include <array>
#include <cmath>

#include "world/shops/art/shops_art.h"
#include "world/shops/art/shops_paint.h"

namespace lira::assets {

using namespace shops_paint;
namespace T = tienda_layout;

namespace {

// ---- light ----------------------------------------------------------------------------------

constexpr double kBombillas[2][2] = {{112, 12}, {292, 12}};

// Warm light of the two bulbs, [0, 1], and the cold spill of the drinks fridge.
double luz_calida(double x, double y) {
    double l = 0;
    for (const auto& b : kBombillas) {
        const double d = std::hypot(x - b[0], (y - b[1]) * 0.9);
        l += std::exp(-std::pow(d / 120.0, 2));
    }
    return std::min(1.0, l);
}
double luz_nevera(double x, double y) {
    const double d = std::hypot(x - 233, (y - 78) * 0.8);
    return std::exp(-std::pow(d / 34.0, 2));
}

// Lights a painted pixel at room position (x, y): dim, bluish ambient, warm in the bulbs'
// pools, a cold tint by the fridge. Quantised with a fine ordered dither so it stays pixel art.
Rgba alumbrar(Rgba p, int x, int y) {
    if (p.a == 0) return p;
    const double warm = luz_calida(x, y);
    const double q = std::floor(warm * 12 + bayer4(x, y)) / 12;
    double r = 0.32 + 0.72 * q, g = 0.28 + 0.56 * q, b = 0.40 + 0.30 * q;
    const double cold = std::floor(luz_nevera(x, y) * 6 + bayer4(x + 1, y)) / 6;
    r += 0.05 * cold;
    g += 0.16 * cold;
    b += 0.30 * cold;
    auto ch = [](int v, double f) { return std::uint8_t(std::clamp(v * f, 0.0, 255.0)); };
    return {ch(p.r, r), ch(p.g, g), ch(p.b, b), p.a};
}

// ---- what stands on the shelves -------------------------------------------------------------

// A bottle standing on a shelf at (x, foot y): body, shoulders, neck, cap and a label.
void botella(Canvas& c, int x, int y, int h, Rgba glass, Rgba liquid, Rgba label) {
    const int body = h * 6 / 10;
    c.fill_rect(x - 2, y - body, 5, body, glass);
    c.fill_rect(x - 1, y - body + 2, 3, body - 3, liquid);
    c.fill_rect(x - 1, y - h + 1, 3, h - body - 1, glass);
    c.set(x - 2, y - body, shade(glass, 0.8));
    c.set(x + 2, y - body, shade(glass, 0.8));
    c.fill_rect(x - 1, y - h, 3, 1, rgb(190, 160, 90));
    c.fill_rect(x - 2, y - body / 2 - 2, 5, 3, label);
    c.set(x - 2, y - body + 1, mix(glass, colors::kWhite, 0.5));  // a glint
}

void lata(Canvas& c, int x, int y, Rgba col) {
    c.fill_rect(x, y - 5, 4, 5, col);
    c.fill_rect(x, y - 5, 4, 1, rgb(200, 200, 206));
    c.fill_rect(x, y - 3, 4, 1, shade(col, 1.35));
}

void caja(Canvas& c, int x, int y, int w, int h, Rgba col, Rgba mark) {
    box(c, x, y - h, w, h, col, shade(col, 0.7));
    c.fill_rect(x + 1, y - h + h / 3, w - 2, std::max(1, h / 4), mark);
}

void balda(Canvas& c, int x0, int x1, int y) {
    c.fill_rect(x0, y, x1 - x0, 2, rgb(132, 92, 58));
    c.fill_rect(x0, y + 2, x1 - x0, 1, rgb(70, 46, 32));
    c.fill_rect(x0, y + 3, x1 - x0, 2, rgb(96, 76, 56));  // its shadow on the wall
}

// ---- the room -------------------------------------------------------------------------------

Canvas tienda_albedo() {
    const int W = T::kWidth, H = T::kHeight, pared = T::kParedAbajo;
    Canvas c(W, H);
    // Plaster, warm and stained by years of tobacco smoke; tiles below.
    for (int y = 0; y < pared; ++y)
        for (int x = 0; x < W; ++x) {
            Rgba p = mix(rgb(196, 170, 118), rgb(182, 152, 104), grain(x / 5, y / 5, 3));
            if (grain(x / 9, y / 7, 8) < 0.12) p = shade(p, 0.93);
            c.set(x, y, p);
        }
    for (int y = 80; y < pared; ++y)
        for (int x = 0; x < W; ++x) {
            const bool junta = x % 6 == 0 || (y - 80) % 6 == 0;
            const bool verde = ((x / 6) + ((y - 80) / 6)) % 2 == 0;
            c.set(x, y, junta ? rgb(150, 140, 120) : verde ? rgb(96, 140, 112) : rgb(214, 206, 178));
        }
    c.fill_rect(0, 79, W, 1, rgb(120, 96, 70));
    c.fill_rect(0, 0, W, 5, rgb(70, 50, 40));  // the ceiling beam
    c.fill_rect(0, 5, W, 1, rgb(120, 92, 66));
    c.fill_rect(0, pared - 3, W, 3, rgb(84, 60, 44));  // skirting

    // Floor: worn terracotta and cream tiles, the rows widening toward her.
    const int filas[] = {pared, 108, 113, 119, 126, 134, 143, 153, H};
    for (int r = 0; r + 1 < int(std::size(filas)); ++r) {
        const int y0 = filas[r], y1 = filas[r + 1], ancho = 8 + r * 3;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < W; ++x) {
                // The joints slant outward from the middle of the room: a little depth.
                const double sx = x + (x - W / 2.0) * (y - pared) * 0.004;
                const int col = int(std::floor(sx / ancho));
                Rgba p = (col + r) % 2 ? rgb(156, 82, 58) : rgb(206, 186, 148);
                if (grain(x / 2, y, 4) < 0.10) p = shade(p, 0.9);
                if (int(std::floor(sx)) % ancho == 0 || y == y0) p = rgb(96, 70, 56);
                c.set(x, y, p);
            }
    }
    // A path worn into the tiles from the door to the counter.
    for (int y = 112; y < 150; ++y)
        for (int x = 140; x < 380; ++x)
            if (std::abs((y - 131) * 2.4) < 19 - std::abs(x - 260) * 0.06 && grain(x, y, 9) < 0.5)
                c.set(x, y, shade(c.at(x, y), 0.92));

    // Behind the counter: shelves of bottles, the tobacco cabinet in the middle.
    for (int y : {24, 46, 66}) balda(c, 12, 126, y);
    for (int y : {24, 46, 66}) balda(c, 180, 208, y);
    const Rgba vidrios[] = {rgb(150, 96, 40), rgb(44, 80, 52), rgb(110, 30, 40), rgb(200, 210, 214), rgb(70, 60, 30)};
    const Rgba liquidos[] = {rgb(214, 140, 46), rgb(30, 54, 36), rgb(80, 14, 30), rgb(224, 230, 232), rgb(160, 120, 40)};
    const Rgba etiquetas[] = {rgb(236, 224, 190), rgb(200, 60, 60), rgb(230, 210, 120), rgb(60, 90, 160), colors::kWhite};
    int n = 0;
    for (int y : {24, 46, 66}) {
        for (int x = 16; x < 124; x += 7 + n % 3, ++n) {
            const int k = int(grain(x, y, 1) * 5);
            botella(c, x, y, 14 + n % 3, vidrios[k], liquidos[k], etiquetas[(k + n) % 5]);
        }
        for (int x = 184; x < 206; x += 7, ++n) {
            const int k = int(grain(x, y, 2) * 5);
            botella(c, x, y, 13 + n % 2, vidrios[k], liquidos[k], etiquetas[(k + 2) % 5]);
        }
    }
    // The tobacco cabinet: a glass front over rows of packets, a plaque on top.
    box(c, 130, 12, 48, 60, rgb(96, 62, 40), rgb(58, 36, 26));
    c.fill_rect(133, 15, 42, 54, rgb(52, 40, 36));
    const Rgba paquetes[] = {rgb(220, 60, 50), colors::kWhite, rgb(230, 200, 80), rgb(60, 110, 190), rgb(40, 40, 44), rgb(110, 170, 110)};
    for (int fila = 0; fila < 6; ++fila) {
        const int y = 17 + fila * 9;
        for (int x = 135; x + 5 < 175; x += 7) {
            const Rgba col = paquetes[(x / 7 + fila * 2) % 6];
            c.fill_rect(x, y, 5, 7, col);
            c.fill_rect(x, y + 4, 5, 3, mix(col, colors::kWhite, 0.6));
            c.fill_rect(x + 1, y + 1, 3, 1, shade(col, 0.7));
        }
        c.fill_rect(133, y + 7, 42, 1, rgb(80, 60, 46));
    }
    for (int i = 0; i < 12; ++i) c.set(136 + i * 3, 16 + i * 4, rgb(200, 210, 220));  // a glint on the glass
    box(c, 140, 4, 28, 7, rgb(122, 80, 40), rgb(60, 36, 24));
    // "TABACO" in tiny block letters, 3 px high.
    {
        static constexpr const char* kLetras[] = {"111", "010", "010",   // T
                                                  "010", "111", "101",   // A
                                                  "110", "111", "111",   // B
                                                  "010", "111", "101",   // A
                                                  "011", "100", "011",   // C
                                                  "111", "101", "111"};  // O
        for (int l = 0; l < 6; ++l)
            for (int row = 0; row < 3; ++row)
                for (int col = 0; col < 3; ++col)
                    if (kLetras[l * 3 + row][col] == '1') c.set(142 + l * 4 + col, 6 + row, rgb(240, 210, 120));
    }
    // A calendar with a mountain lake, pinned left of the shelves.
    box(c, 2, 30, 9, 14, rgb(230, 226, 214), rgb(150, 140, 130));
    c.fill_rect(3, 31, 7, 5, rgb(90, 140, 180));
    c.fill_rect(3, 34, 7, 2, rgb(80, 110, 80));
    for (int j = 0; j < 3; ++j) c.fill_rect(3, 38 + j * 2, 7, 1, rgb(170, 160, 150));

    // The wall clock above the way between counter and fridge: ten past three.
    c.fill_ellipse(210, 14, 5, 5, rgb(60, 40, 30));
    c.fill_ellipse(210, 14, 4, 4, rgb(236, 230, 214));
    c.line(210, 14, 210, 11, rgb(30, 24, 24));
    c.line(210, 14, 212, 14, rgb(30, 24, 24));

    // The drinks fridge: a white cabinet, bottles and cans behind the glass, its motor grille.
    box(c, 214, 36, 40, 68, rgb(226, 230, 232), rgb(120, 130, 140));
    c.fill_rect(217, 40, 34, 50, rgb(150, 196, 214));
    for (int y : {52, 64, 76, 88}) {
        c.fill_rect(217, y, 34, 1, rgb(200, 214, 222));
        for (int x = 219; x < 250; x += 4) {
            const int k = (x / 4 + y / 12) % 4;
            const Rgba col = k == 0 ? rgb(200, 40, 40) : k == 1 ? rgb(60, 160, 70) : k == 2 ? rgb(240, 170, 40) : rgb(80, 90, 200);
            c.fill_rect(x, y - 8, 3, 8, col);
            c.fill_rect(x + 1, y - 10, 1, 2, col);
        }
    }
    c.fill_rect(217, 40, 2, 50, rgb(236, 246, 250));  // the glass edge catching the light
    c.fill_rect(250, 60, 1, 10, rgb(160, 160, 170));  // handle
    for (int x = 218; x < 250; x += 2) c.fill_rect(x, 94, 1, 6, rgb(90, 96, 104));
    c.fill_rect(218, 37, 32, 2, rgb(200, 40, 50));    // the red strip on its top

    // Groceries up to the ceiling: cans, tins of fish, boxes, packets, bread in a basket.
    box(c, 258, 10, 80, 94, rgb(120, 84, 54), rgb(76, 52, 36));
    for (int y : {32, 54, 76, 100}) c.fill_rect(258, y, 80, 3, rgb(146, 104, 64));
    const Rgba latas[] = {rgb(190, 50, 40), rgb(220, 200, 90), rgb(60, 120, 170), rgb(200, 120, 50), rgb(110, 150, 80)};
    for (int x = 261; x < 334; x += 5) lata(c, x, 32, latas[(x / 5) % 5]);
    for (int x = 261; x < 334; x += 5) lata(c, x, 27, latas[(x / 5 + 2) % 5]);
    for (int x = 261, k = 0; x < 330; x += 12, ++k)
        caja(c, x, 54, 10, 16, k % 3 == 0 ? rgb(230, 190, 60) : k % 3 == 1 ? rgb(200, 80, 60) : rgb(90, 150, 200),
             colors::kWhite);
    for (int x = 261, k = 0; x < 334; x += 7, ++k) {  // tins of sardines, stacked flat
        c.fill_rect(x, 74, 6, 2, k % 2 ? rgb(210, 200, 170) : rgb(70, 110, 150));
        c.fill_rect(x, 72, 6, 2, k % 2 ? rgb(70, 110, 150) : rgb(210, 200, 170));
        c.fill_rect(x, 70, 6, 2, rgb(190, 60, 50));
    }
    for (int x = 261, k = 0; x < 332; x += 9, ++k) {  // crisps and rolls
        c.fill_polygon({{x + 0.0, 100.0}, {x + 8.0, 100.0}, {x + 7.0, 86.0}, {x + 1.0, 86.0}},
                       k % 2 ? rgb(230, 210, 80) : rgb(220, 100, 60));
        c.fill_rect(x + 1, 90, 6, 3, colors::kWhite);
    }
    c.fill_ellipse(280, 9, 14, 3, rgb(150, 110, 60));  // the bread basket on top
    for (int i = 0; i < 4; ++i) c.fill_ellipse(270 + i * 7, 6, 4, 2.5, rgb(214, 168, 96));

    // The door: a wooden frame round a glass pane onto the night street; a bell above it.
    {
        const int l = T::kPuertaX - T::kPuertaW / 2, t = T::kPuertaY - T::kPuertaH;
        c.fill_rect(l - 4, t - 4, T::kPuertaW + 8, T::kPuertaH + 4, rgb(110, 70, 44));
        c.fill_rect(l, t, T::kPuertaW, T::kPuertaH, rgb(132, 88, 56));
        // Through the glass: the night, the house across the street with two lit windows, a
        // street lamp and the wet pavement shining under it.
        const int gx = l + 3, gy = t + 3, gw = T::kPuertaW - 6, gh = 38;
        c.vgradient(gx, gy, gw, gh, rgb(14, 14, 40), rgb(40, 30, 78), 4);
        c.fill_rect(gx, gy + 12, gw, gh - 12, rgb(34, 26, 60));
        c.fill_rect(gx, gy + 12, gw, 1, rgb(52, 40, 84));
        c.fill_rect(gx + 3, gy + 17, 4, 5, rgb(255, 204, 120));
        c.fill_rect(gx + 3, gy + 19, 4, 1, rgb(200, 140, 80));
        c.fill_rect(gx + 11, gy + 17, 4, 5, rgb(44, 44, 90));
        c.fill_rect(gx + 3, gy + 26, 4, 5, rgb(44, 44, 90));
        c.fill_rect(gx + 11, gy + 26, 4, 5, rgb(255, 214, 140));
        c.fill_rect(gx + 19, gy + 6, 1, gh - 10, rgb(24, 22, 40));  // the lamp post
        c.fill_rect(gx + 17, gy + 5, 4, 2, rgb(255, 222, 150));
        for (int y = gy + 7; y < gy + 16; ++y)
            for (int x = gx + 14; x < gx + gw; ++x)
                if (bayer4(x, y) < 0.45 - std::hypot(x - gx - 19.0, y - gy - 6.0) / 20) c.set(x, y, rgb(160, 130, 110));
        c.fill_rect(gx, gy + gh - 4, gw, 4, rgb(30, 28, 50));
        c.fill_rect(gx + 17, gy + gh - 4, 4, 3, rgb(150, 120, 90));     // the lamp in the puddle
        for (int i = 0; i < 7; ++i) c.set(gx + 1 + i, gy + 8 - i, rgb(110, 110, 150));  // a glint on the glass
        c.rect(gx - 1, gy - 1, gw + 2, gh + 2, rgb(90, 58, 38));
        box(c, l + 3, t + 45, T::kPuertaW - 6, 13, rgb(120, 80, 50), rgb(90, 58, 38));
        c.fill_rect(l + 3, t + 42, 3, 2, rgb(214, 190, 110));          // the handle
        c.fill_ellipse(T::kPuertaX, t - 7, 2.5, 2.5, rgb(214, 176, 80));  // the shop bell
        c.set(T::kPuertaX, t - 10, rgb(90, 70, 50));
        c.fill_rect(l - 5, T::kPuertaY - 1, T::kPuertaW + 10, 2, rgb(96, 70, 50));  // threshold
    }
    // A broom and a stack of crates by the door.
    c.line(392, 40, 396, 100, rgb(150, 110, 60));
    c.fill_polygon({{392.0, 96.0}, {400.0, 96.0}, {399.0, 104.0}, {393.0, 104.0}}, rgb(190, 160, 90));
    box(c, 384, 90, 10, 14, rgb(160, 120, 70), rgb(100, 70, 40));
    box(c, 385, 78, 9, 12, rgb(150, 110, 64), rgb(100, 70, 40));

    // The counter's shadow on the floor, under its foot.
    for (int y = T::kMostradorAbajo; y < T::kMostradorAbajo + 4; ++y)
        for (int x = T::kMostradorIzq - 2; x < T::kMostradorDer + 3; ++x)
            if (bayer4(x, y) < 0.9 - (y - T::kMostradorAbajo) * 0.2) c.set(x, y, shade(c.at(x, y), 0.62));

    // The two bulbs under their enamel shades, on their flexes.
    for (const auto& b : kBombillas) {
        const int bx = int(b[0]);
        c.line(bx, 0, bx, 6, rgb(40, 36, 34));
        c.fill_polygon({{bx - 3.0, 7.0}, {bx + 4.0, 7.0}, {bx + 7.0, 12.0}, {bx - 6.0, 12.0}}, rgb(60, 96, 80));
        c.line(bx - 6, 12, bx + 7, 12, rgb(40, 70, 60));
    }
    return c;
}

Canvas paint_tienda() {
    Canvas c = tienda_albedo();
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) c.set(x, y, alumbrar(c.at(x, y), x, y));
    // What shines: the bulbs themselves and their glow, the fridge's light.
    for (const auto& b : kBombillas) {
        c.fill_ellipse(b[0] + 0.5, 13, 2.5, 1.6, rgb(255, 240, 190));
        for (int y = 8; y < 30; ++y)
            for (int x = int(b[0]) - 12; x < int(b[0]) + 13; ++x) {
                const double d = std::hypot(x + 0.5 - b[0] - 0.5, (y - 13) * 1.3);
                if (y > 12 && d < 12 && bayer4(x, y) < 0.45 - d / 28) c.blend(x, y, rgb(255, 226, 160, 110));
            }
    }
    for (int y = 40; y < 90; ++y)
        for (int x = 219; x < 250; ++x)
            if (bayer4(x, y) < 0.25) c.blend(x, y, rgb(220, 246, 255, 90));
    return c;
}

// ---- the counter ----------------------------------------------------------------------------

constexpr int kMostradorTop = 74;  // the top of the till, the highest thing on the counter

Canvas mostrador_albedo() {
    const int l = T::kMostradorIzq, r = T::kMostradorDer, top = T::kMostradorArriba, foot = T::kMostradorAbajo;
    Canvas c(r - l + 4, foot - kMostradorTop + 1);
    auto px = [&](int x) { return x - l + 2; };
    auto py = [&](int y) { return y - kMostradorTop; };
    // The top: worn varnished wood with a light front edge.
    c.fill_rect(px(l - 2), py(top), r - l + 4, 4, rgb(150, 104, 64));
    c.fill_rect(px(l - 2), py(top), r - l + 4, 1, rgb(190, 146, 96));
    c.fill_rect(px(l - 2), py(top + 3), r - l + 4, 1, rgb(96, 62, 40));
    // The front: panels, and the glass case of sweets toward the customer's side.
    c.fill_rect(px(l), py(top + 4), r - l, foot - top - 4, rgb(112, 72, 44));
    for (int x = l + 3; x + 22 < 120; x += 26) {
        c.rect(px(x), py(top + 8), 22, foot - top - 16, rgb(84, 52, 34));
        c.fill_rect(px(x + 1), py(top + 9), 20, 1, rgb(140, 96, 60));
    }
    box(c, px(124), py(top + 7), 72, 18, rgb(60, 44, 40), rgb(170, 140, 100));
    const Rgba dulces[] = {rgb(230, 70, 90), rgb(250, 210, 60), rgb(90, 190, 120), rgb(120, 150, 240), rgb(240, 140, 50)};
    for (int y = top + 10; y < top + 23; y += 4)
        for (int x = 127; x < 194; x += 3) {
            const Rgba d = dulces[int(grain(x, y, 5) * 5)];
            c.fill_rect(px(x), py(y), 2, 2, d);
        }
    c.fill_rect(px(124), py(top + 16), 72, 1, rgb(150, 130, 110));
    for (int i = 0; i < 8; ++i) c.set(px(128 + i * 2), py(top + 8 + i), rgb(220, 220, 230));  // glint
    c.fill_rect(px(124), py(top + 27), 72, foot - top - 32, rgb(98, 62, 40));
    c.fill_rect(px(l), py(foot - 4), r - l, 4, rgb(62, 40, 30));  // the kick plate
    c.fill_rect(px(l), py(top + 4), 2, foot - top - 4, rgb(132, 88, 56));

    // On top: the old till, a jar of lollipops, the newspaper and the bell.
    box(c, px(140), py(80), 24, 10, rgb(120, 124, 130), rgb(70, 74, 80));
    c.fill_polygon({{double(px(142)), double(py(80))}, {double(px(162)), double(py(80))}, {double(px(160)), double(py(kMostradorTop))},
                    {double(px(146)), double(py(kMostradorTop))}},
                   rgb(140, 144, 150));
    c.fill_rect(px(147), py(75), 10, 3, rgb(30, 40, 30));
    c.fill_rect(px(148), py(76), 8, 1, rgb(120, 220, 120));  // the drum of figures
    for (int x = 142; x < 162; x += 3) c.fill_rect(px(x), py(83), 2, 2, rgb(220, 220, 210));
    for (int x = 142; x < 162; x += 3) c.fill_rect(px(x), py(86), 2, 2, rgb(40, 40, 44));
    c.fill_rect(px(176), py(78), 10, 12, rgb(200, 220, 230));
    c.fill_rect(px(177), py(80), 8, 9, rgb(170, 196, 208));
    for (int i = 0; i < 5; ++i) {
        c.line(px(178 + i * 2), py(80), px(178 + i * 2), py(74 + i % 2), rgb(236, 232, 220));
        c.fill_ellipse(px(178 + i * 2) + 0.5, py(73 + i % 2), 1.3, 1.3, dulces[i]);
    }
    c.fill_rect(px(176), py(77), 10, 1, rgb(210, 60, 60));
    c.fill_rect(px(36), py(88), 22, 2, rgb(220, 216, 200));  // the newspaper
    c.fill_rect(px(38), py(88), 16, 1, rgb(130, 126, 120));
    c.fill_ellipse(px(196), py(88), 2.5, 1.5, rgb(210, 176, 80));  // the counter bell
    c.set(px(196), py(86), rgb(120, 96, 50));
    return c;
}

Sprite paint_mostrador() {
    Canvas c = mostrador_albedo();
    const int ox = T::kMostradorIzq - 2, oy = kMostradorTop;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) c.set(x, y, alumbrar(c.at(x, y), x + ox, y + oy));
    return single("spr_tienda_mostrador", std::move(c), T::kMostradorX - ox, T::kMostradorAbajo - oy);
}

}  // namespace

std::vector<Sprite> paint_tienda_sala() {
    std::vector<Sprite> out;
    out.push_back(single("tienda", paint_tienda(), 0, 0));
    out.push_back(paint_mostrador());
    return out;
}

}  // namespace lira::assets
