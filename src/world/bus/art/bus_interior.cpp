// The ride room: the city going by outside (one picture that repeats without a seam) and the
// bus around her, its windows clear so the city shows through them.
#include <algorithm>
#include <cmath>
#include <vector>

#include "world/bus/art/bus_art.h"
#include "world/bus/art/bus_paint.h"

namespace lira::assets {

using namespace bus_paint;
namespace L = bus_layout;

namespace {

// ---- the city outside ---------------------------------------------------------------------

// Every x is taken round the picture's width, so what leaves one edge comes in at the other.
struct Envolvente {
    Canvas& c;
    int w;
    void set(int x, int y, Rgba p) { c.set(((x % w) + w) % w, y, p); }
    void blend(int x, int y, Rgba p) { c.blend(((x % w) + w) % w, y, p); }
    void rect(int x, int y, int rw, int rh, Rgba p) {
        for (int yy = y; yy < y + rh; ++yy)
            for (int xx = x; xx < x + rw; ++xx) set(xx, yy, p);
    }
};

constexpr int kAcera = 92;  // where the far pavement meets the house fronts

void fachada(Envolvente& e, int x0, int w, int top, Rgba pared, int seed) {
    const int H = L::kHeight;
    for (int y = top; y < kAcera; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            Rgba p = banded(shade(pared, 1.1), shade(pared, 0.7), double(y - top) / (kAcera - top), x, y, 4);
            if (noise(x / 2, y / 2, seed) < 0.05) p = shade(p, 0.9);
            e.set(x, y, p);
        }
    e.rect(x0, top, w, 2, shade(pared, 1.3));     // the cornice
    e.rect(x0, top + 2, w, 1, shade(pared, 0.6));
    // Storeys of windows, some lit: lamps behind curtains, a television's blue.
    const int piso = 13, ventana_w = 5, paso = 11;
    for (int y = top + 6; y + 8 < kAcera - 18; y += piso)
        for (int x = x0 + 4; x + ventana_w < x0 + w - 2; x += paso) {
            const double n = noise(x, y, seed + 3);
            Rgba v = rgb(16, 18, 40);
            if (n < 0.3) v = colors::kSodium;
            else if (n < 0.36) v = rgb(120, 160, 230);
            for (int yy = 0; yy < 8; ++yy)
                for (int xx = 0; xx < ventana_w; ++xx) {
                    Rgba q = v;
                    if (n < 0.3 && yy > 4) q = colors::kSodiumDeep;
                    if (n < 0.3 && (xx == 0 || xx == ventana_w - 1)) q = rgb(190, 110, 60);  // curtains
                    e.set(x + xx, y + yy, q);
                }
            e.rect(x - 1, y + 8, ventana_w + 2, 1, shade(pared, 1.25));  // the sill
        }
    // The ground floor: a shop front or a doorway, most shut at this hour.
    const double n = noise(x0, 7, seed);
    const int sy = kAcera - 16;
    if (n < 0.35) {
        e.rect(x0 + 3, sy, w - 6, 16, rgb(255, 222, 150));         // a lit shop window
        e.rect(x0 + 3, sy, w - 6, 3, colors::kNeonDeep);           // its awning
        for (int x = x0 + 6; x < x0 + w - 6; x += 4) e.rect(x, sy + 9, 2, 7, rgb(200, 150, 90));
    } else if (n < 0.75) {
        for (int y = sy; y < kAcera; ++y)                          // a rolled-down shutter
            e.rect(x0 + 3, y, w - 6, 1, y % 2 ? rgb(84, 86, 100) : rgb(64, 66, 80));
    } else {
        e.rect(x0 + w / 2 - 4, sy, 8, 16, rgb(60, 40, 36));        // a street door
        e.rect(x0 + w / 2 - 4, sy, 8, 1, rgb(120, 100, 90));
        e.set(x0 + w / 2 + 2, sy + 9, rgb(220, 190, 120));
    }
    (void)H;
}

Canvas paint_paisaje() {
    const int W = L::kPaisajeWidth, H = L::kHeight;
    Canvas c(W, H);
    c.vgradient(0, 0, W, 70, colors::kNight1, rgb(74, 46, 104), 5);
    c.fill_rect(0, 70, W, H - 70, rgb(74, 46, 104));
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < W; ++x) {
            const double n = noise(x, y, 71);
            if (n < 0.003) c.set(x, y, rgb(200, 200, 230));
            else if (n < 0.008) c.set(x, y, rgb(110, 104, 160));
        }
    Envolvente e{c, W};
    // Far roofs, dark, with a few windows still lit.
    for (int x = 0; x < W;) {
        const int bw = 14 + int(noise(x, 1, 72) * 22), top = 14 + int(noise(x, 2, 72) * 22);
        e.rect(x, top, bw, kAcera - top, rgb(30, 24, 56));
        for (int wy = top + 3; wy < kAcera; wy += 4)
            for (int wx = x + 2; wx < x + bw - 1; wx += 4)
                if (noise(wx, wy, 73) < 0.1) e.set(wx, wy, noise(wx, wy, 74) < 0.7 ? colors::kSodium : rgb(150, 190, 230));
        x += bw;
    }
    // The house fronts along the far pavement, their widths adding up to the picture's width.
    const Rgba paredes[] = {rgb(96, 84, 112), rgb(120, 92, 96), rgb(84, 96, 120), rgb(110, 100, 90),
                            rgb(90, 76, 100), rgb(104, 112, 126)};
    int x = 0, k = 0;
    while (x < W) {
        int w = 52 + int(noise(k, 5, 75) * 50);
        if (W - (x + w) < 52) w = W - x;
        const int top = 22 + int(noise(k, 6, 75) * 26);
        fachada(e, x, w, top, paredes[k % 6], 80 + k);
        e.rect(x, top, 1, kAcera - top, rgb(36, 30, 52));  // the seam between two houses
        x += w;
        ++k;
    }
    // The pavement and the kerb, then the road in the dark.
    e.rect(0, kAcera, W, 8, rgb(70, 66, 84));
    for (int xx = 0; xx < W; xx += 16) e.rect(xx, kAcera, 1, 8, rgb(56, 52, 70));
    e.rect(0, kAcera + 8, W, 2, rgb(120, 116, 130));
    e.rect(0, kAcera + 10, W, H - kAcera - 10, rgb(30, 30, 40));
    // Street lamps, with their pools of light on the fronts and the pavement.
    for (int lx = 60; lx < W; lx += 160) {
        for (int y = 28; y < kAcera + 8; ++y) {
            e.set(lx, y, rgb(30, 30, 40));
            e.set(lx + 1, y, rgb(50, 50, 64));
        }
        e.rect(lx - 3, 26, 8, 3, rgb(30, 30, 40));
        e.rect(lx - 2, 29, 6, 2, rgb(255, 236, 170));
        for (int y = 20; y < kAcera + 8; ++y)
            for (int xx = lx - 34; xx <= lx + 35; ++xx) {
                const double d = std::hypot((xx - lx) / 34.0, (y - 32) / 60.0);
                if (d >= 1) continue;
                const double q = std::floor((1 - d) * (1 - d) * 4 + bayer4(xx, y)) / 4;
                if (q > 0) e.blend(xx, y, rgb(255, 200, 110, int(70 * q)));
            }
    }
    // A tree now and then between the lamps.
    for (int tx = 140; tx < W; tx += 320) {
        for (int y = 54; y < kAcera + 6; ++y) e.rect(tx, y, 2, 1, rgb(40, 30, 30));
        for (int y = 30; y < 60; ++y)
            for (int xx = tx - 12; xx < tx + 14; ++xx)
                if (std::hypot((xx - tx) / 12.0, (y - 44) / 14.0) < 1 && noise(xx, y, 76) < 0.8)
                    e.set(xx, y, noise(xx / 2, y / 2, 77) < 0.3 ? rgb(34, 60, 52) : rgb(22, 40, 40));
    }
    return c;
}

// ---- the bus around her -------------------------------------------------------------------

// Canvas rows and columns of the inside (the room's own coordinates).
constexpr int kTechoBajo = 13, kAnuncios = 21, kBarraY = 23;
constexpr int kSuelo = L::kAsientoY;           // the far wall meets the floor
constexpr int kBordeCerca = 150;               // the near side, cut away below its windows
constexpr int kVentanas[][2] = {{99, 146}, {150, 196}, {200, 246}, {250, 268}};

void cristal(Canvas& c, int x0, int x1, int top, int bottom, int alpha) {
    // Clear glass over the city: a faint cool tint and the tubes' reflections.
    for (int y = top; y < bottom; ++y)
        for (int x = x0; x < x1; ++x) c.set(x, y, rgb(150, 190, 220, alpha));
    for (int k = 0; k < 3; ++k) {
        const int sx = x0 + 5 + k * 13 % std::max(1, x1 - x0 - 8);
        for (int d = 0; d < 6; ++d)
            if (sx + d < x1 && top + 4 + d * 2 < bottom) c.set(sx + d, top + 4 + d * 2, rgb(230, 240, 250, 60));
    }
}

// A seat seen from the side, facing the front: the sitter's feet go at (x, kSuelo).
void asiento(Canvas& c, int x) {
    outlined(c, [&](Canvas& k) {
        k.fill_rect(x + 5, kSuelo - 10, 2, 10, rgb(150, 156, 170));         // the pedestal
        k.fill_rect(x + 2, kSuelo - 2, 9, 2, rgb(110, 116, 130));
        k.fill_rect(x - 2, kSuelo - 14, 15, 4, kTapiz);                     // the cushion
        k.fill_rect(x - 2, kSuelo - 14, 15, 1, kTapizClaro);
        k.fill_rect(x + 11, kSuelo - 38, 5, 26, kTapiz);                    // the back
        k.fill_rect(x + 11, kSuelo - 38, 5, 1, kTapizClaro);
        k.fill_rect(x + 12, kSuelo - 41, 3, 3, rgb(160, 164, 176));         // its handle
        for (int y = kSuelo - 34; y < kSuelo - 14; y += 5) k.set(x + 13, y, kTapizDibujo);
        for (int xx = x + 1; xx < x + 11; xx += 4) k.set(xx, kSuelo - 12, kTapizDibujo);
    });
}

void barra(Canvas& c, int x, int top, int bottom, bool boton) {
    for (int y = top; y < bottom; ++y) {
        c.set(x, y, kBarra);
        c.set(x + 1, y, shade(kBarra, 0.7));
    }
    if (boton) {
        c.fill_rect(x - 1, 66, 4, 4, rgb(200, 40, 50));
        c.set(x, 67, rgb(255, 140, 140));
    }
}

Canvas paint_interior() {
    const int W = L::kRideWidth, H = L::kHeight;
    Canvas c(W, H);
    // The far wall and the ceiling, lit by the tubes.
    for (int y = 0; y < kSuelo; ++y)
        for (int x = 0; x < W; ++x) {
            Rgba p = banded(rgb(200, 204, 196), rgb(150, 156, 158), double(y) / kSuelo, x, y, 5);
            if (y < kTechoBajo) p = banded(rgb(186, 190, 184), rgb(160, 164, 162), double(y) / kTechoBajo, x, y, 3);
            c.set(x, y, p);
        }
    c.fill_rect(0, 0, W, 2, rgb(70, 74, 86));
    c.fill_rect(L::kCabinaRight, 5, L::kFondoL - L::kCabinaRight, 3, rgb(250, 252, 232));  // the tubes
    c.fill_rect(L::kCabinaRight, 8, L::kFondoL - L::kCabinaRight, 1, rgb(200, 206, 190));
    for (int x = L::kCabinaRight + 40; x < L::kFondoL; x += 48) c.fill_rect(x, 5, 1, 3, rgb(200, 206, 190));
    // The strip over the windows: the line's map over the door, posters along the rest.
    c.fill_rect(0, kTechoBajo, W, kAnuncios - kTechoBajo, rgb(224, 226, 218));
    c.fill_rect(0, kAnuncios, W, 1, rgb(140, 146, 150));
    {
        const int x0 = L::kPuertaL - 2, x1 = L::kPuertaR + 26;
        c.fill_rect(x0, kTechoBajo + 1, x1 - x0, 6, rgb(246, 246, 240));
        c.fill_rect(x0 + 3, kTechoBajo + 4, x1 - x0 - 6, 1, colors::kNeonDeep);
        for (int i = 0; i < 8; ++i) {
            const int px = x0 + 3 + i * (x1 - x0 - 7) / 7;
            c.fill_rect(px - 1, kTechoBajo + 3, 3, 3, i == 0 ? colors::kNeonDeep : rgb(250, 250, 250));
            c.rect(px - 1, kTechoBajo + 3, 3, 3, colors::kNeonDeep);
        }
    }
    const Rgba carteles[] = {rgb(120, 160, 190), rgb(210, 170, 90), rgb(160, 110, 150), rgb(110, 150, 120)};
    for (int i = 0; i < 4; ++i) {
        const int x = 130 + i * 36;
        c.fill_rect(x, kTechoBajo + 1, 30, 6, carteles[i]);
        c.fill_rect(x + 2, kTechoBajo + 2, 8, 4, shade(carteles[i], 1.3));
        c.fill_rect(x + 12, kTechoBajo + 2, 14, 1, rgb(250, 250, 250));
        c.fill_rect(x + 12, kTechoBajo + 4, 10, 1, shade(carteles[i], 0.6));
        c.rect(x, kTechoBajo + 1, 30, 6, shade(carteles[i], 0.6));
    }

    // The windows: frames, then clear glass.
    for (const auto& v : kVentanas) {
        c.fill_rect(v[0] - 2, L::kVentanaTop - 2, v[1] - v[0] + 4, L::kVentanaBottom - L::kVentanaTop + 4, rgb(96, 100, 112));
        cristal(c, v[0], v[1], L::kVentanaTop, L::kVentanaBottom, 40);
        c.fill_rect(v[0], (L::kVentanaTop + L::kVentanaBottom) / 2 - 12, v[1] - v[0], 1, rgb(96, 100, 112, 200));  // the sliding pane
    }
    // The front door: two glass leaves down to the step.
    c.fill_rect(L::kPuertaL - 2, L::kVentanaTop - 2, L::kPuertaR - L::kPuertaL + 4, kSuelo - L::kVentanaTop + 2, rgb(80, 84, 98));
    const int mitad = (L::kPuertaL + L::kPuertaR) / 2;
    cristal(c, L::kPuertaL, mitad - 1, L::kVentanaTop, kSuelo - 8, 50);
    cristal(c, mitad + 1, L::kPuertaR, L::kVentanaTop, kSuelo - 8, 50);
    c.fill_rect(L::kPuertaL, 66, L::kPuertaR - L::kPuertaL, 2, rgb(80, 84, 98));
    c.fill_rect(mitad - 1, L::kVentanaTop, 2, kSuelo - 8 - L::kVentanaTop, rgb(40, 42, 50));  // the rubber seal
    c.fill_rect(L::kPuertaL - 2, kSuelo - 8, L::kPuertaR - L::kPuertaL + 4, 8, rgb(70, 72, 80));  // the step
    c.fill_rect(L::kPuertaL - 2, kSuelo - 8, L::kPuertaR - L::kPuertaL + 4, 1, rgb(236, 196, 80));

    // The wall under the windows: a heater grille along the floor.
    c.fill_rect(L::kPuertaR + 2, L::kVentanaBottom + 1, L::kFondoL - L::kPuertaR - 2, 2, rgb(130, 136, 146));
    for (int x = L::kPuertaR + 4; x < L::kFondoL; x += 3) c.fill_rect(x, kSuelo - 7, 2, 5, rgb(120, 124, 134));

    // The driver's cab: the windscreen, his side window, the dashboard and the glass behind him.
    for (int y = 10; y < 96; ++y)
        for (int x = 0; x < 12 - (y - 10) / 12; ++x) c.set(x, y, rgb(20, 28, 52, 170));
    c.fill_rect(12, 12, 2, 84, rgb(60, 64, 76));                            // its pillar
    c.fill_rect(14, L::kVentanaTop - 2, 42, L::kVentanaBottom - L::kVentanaTop - 6, rgb(96, 100, 112));
    cristal(c, 16, 54, L::kVentanaTop, L::kVentanaBottom - 10, 40);
    c.fill_rect(0, 88, 20, 14, rgb(52, 54, 64));                            // the dashboard
    c.fill_rect(0, 88, 20, 2, rgb(80, 84, 96));
    c.fill_rect(2, 92, 7, 4, rgb(30, 60, 50));                              // its screen
    c.fill_rect(3, 93, 3, 1, rgb(90, 220, 140));
    c.set(12, 92, rgb(255, 190, 60));
    c.set(14, 92, rgb(90, 220, 140));
    c.set(16, 92, rgb(220, 60, 60));
    c.fill_rect(0, 102, L::kCabinaRight, kSuelo - 102, rgb(64, 66, 76));     // the raised floor of the cab
    c.fill_rect(0, 102, L::kCabinaRight, 1, rgb(96, 100, 112));
    for (int y = 36; y < kSuelo; ++y)                                        // the partition
        for (int x = L::kCabinaRight - 6; x < L::kCabinaRight; ++x)
            c.set(x, y, y < 90 ? rgb(170, 200, 220, 90) : rgb(120, 124, 136));
    c.fill_rect(L::kCabinaRight - 7, 36, 1, kSuelo - 36, rgb(150, 156, 170));
    c.fill_rect(L::kCabinaRight - 1, 36, 1, kSuelo - 36, rgb(150, 156, 170));
    c.fill_rect(L::kCabinaRight - 7, 36, 7, 1, rgb(150, 156, 170));
    c.fill_rect(L::kCabinaRight, 80, 4, 20, rgb(60, 62, 72));                // the ticket machine
    c.fill_rect(L::kCabinaRight + 1, 82, 2, 3, rgb(255, 168, 52));
    c.fill_rect(L::kCabinaRight + 1, 88, 2, 1, rgb(20, 20, 24));

    // The back: a panel and the rear window's dark glass.
    c.fill_rect(L::kFondoL, kAnuncios, W - L::kFondoL, kSuelo - kAnuncios, rgb(150, 154, 160));
    c.fill_rect(L::kFondoL, kAnuncios, 2, kSuelo - kAnuncios, rgb(110, 114, 122));
    for (int y = 30; y < 64; ++y)
        for (int x = L::kFondoL + 4; x < W - 2; ++x) c.set(x, y, rgb(30, 34, 60, 200));

    // The floor: grey rubber with its studs, darker toward the cut-away near side.
    for (int y = kSuelo; y < kBordeCerca; ++y)
        for (int x = 0; x < W; ++x) {
            Rgba p = banded(rgb(112, 114, 122), rgb(74, 76, 88), double(y - kSuelo) / (kBordeCerca - kSuelo), x, y, 4);
            if ((x + (y / 4) * 2) % 6 == 0 && y % 4 == 1) p = shade(p, 1.2);
            c.set(x, y, p);
        }
    c.fill_rect(0, kSuelo, W, 1, rgb(90, 92, 100));
    // The tubes mirrored faintly in the worn floor, and what the night's riders left on it.
    for (int x = L::kCabinaRight + 8; x < L::kFondoL - 8; x += 48)
        for (int y = kSuelo + 18; y < kSuelo + 24; ++y)
            for (int xx = x; xx < x + 30; ++xx)
                if (bayer4(xx, y) < 0.3) c.set(xx, y, shade(c.at(xx, y), 1.12));
    c.fill_polygon({{236, 136}, {250, 134}, {252, 140}, {238, 142}}, rgb(214, 210, 196));  // a newspaper
    c.line(239, 137, 248, 136, rgb(120, 120, 130));
    c.line(240, 139, 249, 138, rgb(120, 120, 130));
    c.fill_rect(150, 141, 4, 2, rgb(230, 220, 150));  // a ticket
    c.set(151, 141, rgb(200, 60, 70));
    c.fill_rect(L::kPuertaL - 2, kSuelo + 1, L::kPuertaR - L::kPuertaL + 4, 2, rgb(236, 196, 80));  // mind the step
    // The near side: its lower wall, seen from above, with its rail.
    c.fill_rect(0, kBordeCerca, W, H - kBordeCerca, kCarroceriaSombra);
    c.fill_rect(0, kBordeCerca, W, 2, rgb(170, 176, 190));
    c.fill_rect(0, kBordeCerca + 2, W, 1, rgb(96, 100, 116));

    // Seats and grab poles.
    for (int i = 0; i < L::kAsientosN; ++i) asiento(c, L::kAsientoX0 + i * L::kAsientoPaso);
    barra(c, L::kPuertaR + 2, kBarraY, kSuelo, false);
    for (int i = 1; i < L::kAsientosN; i += 2) barra(c, L::kAsientoX0 + i * L::kAsientoPaso + 18, kBarraY, kSuelo - 38, i == 3);
    // The rail along the ceiling and its straps.
    c.fill_rect(L::kCabinaRight, kBarraY, L::kFondoL - L::kCabinaRight, 1, rgb(200, 206, 220));
    c.fill_rect(L::kCabinaRight, kBarraY + 1, L::kFondoL - L::kCabinaRight, 1, rgb(120, 126, 140));
    for (int x = L::kPuertaR + 10; x < L::kFondoL - 4; x += 17) {
        c.fill_rect(x, kBarraY + 2, 1, 7, rgb(60, 62, 70));
        c.rect(x - 2, kBarraY + 9, 5, 4, rgb(70, 72, 82));
    }
    return c;
}

}  // namespace

std::vector<Sprite> paint_bus_interior() {
    return {single("lv_autobus_paisaje", paint_paisaje(), 0, 0), single("lv_autobus", paint_interior(), 0, 0)};
}

}  // namespace lira::assets
