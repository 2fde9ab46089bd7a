// The bus seen from the street, running and standing, and the stop sign.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "assets/paint/pixel_font.h"
#include "world/bus/art/bus_art.h"
#include "world/bus/art/bus_paint.h"

namespace lira::assets {

using namespace bus_paint;
namespace L = bus_layout;

namespace {

// Canvas rows of the bus (origin row L::kBusYOrig).
constexpr int kTechoY = 4;        // top of the body, under the roof units
constexpr int kVentanaTop = 15, kVentanaBottom = 47;
constexpr int kFranjaTop = 57, kFranjaBottom = 61;
constexpr int kBajos = 79;       // the skirt over the road
constexpr int kRuedaY = 82, kRuedaR = 9;  // wheel centres; their bottom is the road
constexpr int kRuedaDelante = 66, kRuedaDetras = 252;
constexpr int kPuertaDelante = 24, kPuertaAncho = 26;  // left edge of the front door
constexpr int kPuertaMedio = L::kBusXOrig - 13;        // the middle door, round the origin

struct BusFrame {
    double puertas = 0;   // 0 shut .. 1 open
    double rueda = 0;     // the wheels' turn, radians
    int bote = 0;         // the body bobbing on its springs, pixels up
    bool intermitente = false;
    bool freno = false;
};

void rueda(Canvas& c, int cx, int cy, double giro) {
    c.fill_ellipse(cx, cy, kRuedaR, kRuedaR, rgb(22, 20, 28));          // the tyre
    c.ellipse(cx, cy, kRuedaR - 1, kRuedaR - 1, rgb(40, 38, 48));
    c.fill_ellipse(cx, cy, 5.5, 5.5, rgb(150, 156, 170));               // the rim
    c.fill_ellipse(cx, cy, 4.2, 4.2, rgb(110, 116, 132));
    // Ten nuts round the hub, turning with the wheel; one is painted red so the turn shows.
    for (int i = 0; i < 10; ++i) {
        const double a = giro + i * kTau / 10;
        const Rgba n = i == 0 ? rgb(214, 90, 90) : rgb(200, 204, 214);
        c.set(int(std::lround(cx + 3.4 * std::cos(a))), int(std::lround(cy + 3.4 * std::sin(a))), n);
    }
    c.fill_ellipse(cx, cy, 1.6, 1.6, rgb(60, 62, 74));
    // A spoke-like glint across the rim, turning too.
    const double g = giro * 0.5;
    c.set(int(std::lround(cx + 5 * std::cos(g))), int(std::lround(cy + 5 * std::sin(g))), rgb(200, 206, 220));
}

// The lit inside seen through a window: tube light, seat backs, a pole, sometimes a passenger.
void interior_visto(Canvas& c, int x0, int x1, int top, int bottom, int seed, bool pasajero) {
    for (int y = top; y < bottom; ++y)
        for (int x = x0; x < x1; ++x) {
            const double t = double(y - top) / (bottom - top);
            c.set(x, y, banded(kLuzInterior, kLuzInteriorBaja, t * 1.2, x, y, 4));
        }
    c.fill_rect(x0, top, x1 - x0, 2, rgb(250, 252, 236));  // the tubes
    // Through the far side's windows, the night; a lamp beyond now and then.
    const int far_top = top + 4, far_bottom = top + (bottom - top) * 11 / 20;
    for (int y = far_top; y < far_bottom; ++y)
        for (int x = x0; x < x1; ++x) c.set(x, y, banded(rgb(40, 44, 82), rgb(22, 22, 52), double(y - far_top) / (far_bottom - far_top), x, y, 3));
    for (int x = x0 + (seed * 5) % 9; x < x1; x += 23) c.fill_rect(x, far_top, 2, far_bottom - far_top, rgb(150, 156, 150));
    if (seed % 3 == 1) c.fill_rect(x0 + 4 + seed % 11, far_top + 3, 2, 2, colors::kSodium);
    // Seat backs at the foot of the window.
    for (int x = x0 + 3 + seed % 5; x < x1 - 2; x += 13) {
        c.fill_rect(x, bottom - 9, 5, 9, kTapiz);
        c.fill_rect(x, bottom - 9, 5, 1, kTapizClaro);
        c.set(x + 2, bottom - 6, kTapizDibujo);
    }
    // Straps from the rail.
    for (int x = x0 + 6 + seed % 7; x < x1 - 2; x += 11) {
        c.fill_rect(x, top + 2, 1, 5, rgb(120, 120, 130));
        c.fill_rect(x - 1, top + 7, 3, 2, rgb(80, 80, 90));
    }
    if (pasajero) {
        // A man in a hat, seen through the glass, facing the front.
        const int px = x0 + (x1 - x0) / 2, py = bottom - 4;
        const Rgba s = rgb(52, 58, 66);
        c.fill_rect(px - 3, py - 14, 7, 14, s);
        c.fill_ellipse(px, py - 18, 3, 3.2, rgb(200, 176, 160));
        c.fill_rect(px - 5, py - 22, 10, 1, s);
        c.fill_rect(px - 3, py - 25, 6, 3, s);
    }
}

void puerta(Canvas& c, int x, int w, double abierta) {
    // The doorway: lit steps and floor, the inside behind.
    interior_visto(c, x, x + w, kVentanaTop - 2, kBajos, 3, false);
    c.fill_rect(x, kBajos - 10, w, 10, rgb(70, 72, 80));       // the steps
    c.fill_rect(x, kBajos - 10, w, 1, rgb(236, 196, 80));      // their yellow nosing
    c.fill_rect(x, kBajos - 5, w, 1, rgb(236, 196, 80));
    c.fill_rect(x + w / 2, kVentanaTop, 1, kBajos - kVentanaTop - 10, kBarra);  // a pole
    // Two leaves folding to the sides.
    const int hoja = std::max(1, int(std::lround((w / 2) * (1 - abierta))));
    for (int lado = 0; lado < 2; ++lado) {
        const int lx = lado == 0 ? x : x + w - hoja;
        c.fill_rect(lx, kVentanaTop - 2, hoja, kBajos - kVentanaTop + 2, rgb(150, 160, 176));
        if (hoja > 2) {
            for (int y = kVentanaTop; y < kBajos - 2; ++y)
                for (int xx = lx + 1; xx < lx + hoja - 1; ++xx) {
                    const Rgba in = c.at(xx, y);
                    c.set(xx, y, mix(in, rgb(120, 150, 180), 0.35));  // the glass over the light
                }
            c.fill_rect(lx + 1, (kVentanaTop + kBajos) / 2, hoja - 2, 1, rgb(150, 160, 176));
        }
        c.rect(lx, kVentanaTop - 2, hoja, kBajos - kVentanaTop + 2, rgb(70, 76, 96));
    }
    c.rect(x - 1, kVentanaTop - 3, w + 2, kBajos - kVentanaTop + 4, kOut);
}

Canvas pintar_bus(const BusFrame& f) {
    const int W = L::kBusLength, H = L::kBusHeight;
    Canvas c(W, H);
    // Its shadow on the road.
    for (int y = H - 4; y < H; ++y)
        for (int x = 3; x < W - 3; ++x)
            if (bayer4(x, y) < 0.75 - (H - 1 - y) * 0.15) c.blend(x, y, rgb(6, 6, 14, 150));

    Canvas b(W, H);
    // The body: the front rounded at the top, the windscreen raked back a little.
    const double base = kBajos + 3;
    b.fill_polygon({{7, double(kTechoY)}, {W - 4.0, double(kTechoY)}, {W - 0.5, kTechoY + 4.0}, {W - 0.5, base},
                    {1, base}, {0.5, 70}, {1.5, 18}, {3, kTechoY + 2.5}},
                   kCarroceria);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (b.at(x, y).a == 0) continue;
            const double t = double(y - kTechoY) / (kBajos - kTechoY);
            Rgba p = banded(shade(kCarroceria, 1.22), kCarroceriaSombra, t, x, y, 5);
            if (y == kTechoY) p = kTecho;
            if (y > kTechoY && y < kTechoY + 3) p = shade(kTecho, 0.85);
            if (y >= kFranjaTop && y < kFranjaBottom) p = y == kFranjaTop ? shade(kFranja, 1.25) : kFranja;
            if (y >= kBajos - 3) p = kFaldon;
            b.set(x, y, p);
        }
    // Units on the roof.
    b.fill_rect(118, 0, 84, kTechoY, shade(kTecho, 0.9));
    b.fill_rect(118, 0, 84, 1, kTecho);
    b.fill_rect(236, 1, 30, kTechoY - 1, shade(kTecho, 0.8));
    // Wheel arches.
    for (int wx : {kRuedaDelante, kRuedaDetras}) b.fill_ellipse(wx, kRuedaY, kRuedaR + 2.5, kRuedaR + 2.5, rgb(16, 14, 22));
    for (int wx : {kRuedaDelante, kRuedaDetras})  // the arches open below the axles
        for (int y = kRuedaY; y < H; ++y)
            for (int x = wx - 13; x <= wx + 13; ++x) b.set(x, y, kClear);

    // The windscreen and the driver's window: dark glass with the cab's dim light.
    for (int y = 7; y < 52; ++y)
        for (int x = 2; x < 21; ++x) {
            if (b.at(x, y).a == 0) continue;
            b.set(x, y, banded(rgb(58, 70, 92), rgb(24, 30, 48), double(y - 7) / 45, x, y, 4));
        }
    b.fill_rect(8, 30, 10, 6, rgb(40, 46, 60));   // the driver's shoulder and cap in the dark
    b.fill_ellipse(13, 25, 3, 3, rgb(52, 56, 70));
    b.fill_rect(9, 21, 8, 2, rgb(30, 34, 48));
    b.line(4, 12, 9, 40, rgb(96, 110, 140));       // a streak of lamplight on the glass
    b.rect(1, 6, 21, 47, kOut);

    // The passengers' windows.
    struct Vano { int x0, x1; };
    const Vano vanos[] = {{54, 76}, {78, 100}, {102, 124}, {126, 144}, {176, 198}, {200, 222},
                          {224, 246}, {248, 270}, {272, 294}, {296, 312}};
    int n = 0;
    for (const Vano& v : vanos) {
        interior_visto(b, v.x0, v.x1, kVentanaTop, kVentanaBottom, n * 7 + 1, n == 5);
        // The street's lamps caught in the glass.
        for (int k = 0; k < 3; ++k) {
            const int sx = v.x0 + 4 + (n * 5 + k * 7) % (v.x1 - v.x0 - 6);
            b.blend(sx, kVentanaTop + 3 + k, rgb(255, 255, 255, 70));
            b.blend(sx + 1, kVentanaTop + 2 + k, rgb(255, 255, 255, 50));
        }
        b.rect(v.x0 - 1, kVentanaTop - 1, v.x1 - v.x0 + 2, kVentanaBottom - kVentanaTop + 2, kOut);
        ++n;
    }
    // The side display: the night line.
    b.fill_rect(54, 5, 70, 9, rgb(16, 14, 18));
    draw_pixel_text(b, 57, 6, "N1 NOCTURNO", rgb(255, 168, 52));
    // The line's emblem under the windows, and the fuel flap.
    b.ellipse(206, 67, 3.5, 3.5, shade(kFranja, 1.3));
    b.fill_ellipse(206, 67, 1.5, 1.5, rgb(255, 161, 177));
    b.rect(292, 63, 8, 7, shade(kCarroceria, 0.8));

    puerta(b, kPuertaDelante, kPuertaAncho, f.puertas);
    puerta(b, kPuertaMedio, kPuertaAncho, f.puertas);

    // Lamps: the headlight and the front indicator, the tail lights and the rear one.
    b.fill_rect(0, 69, 4, 4, rgb(255, 246, 214));
    b.fill_rect(1, 70, 2, 2, rgb(255, 255, 255));
    b.fill_rect(0, 64, 2, 3, f.intermitente ? rgb(255, 190, 60) : rgb(150, 96, 40));
    b.fill_rect(W - 4, 66, 4, 9, f.freno ? rgb(255, 70, 70) : rgb(170, 34, 44));
    b.fill_rect(W - 3, 62, 3, 3, f.intermitente ? rgb(255, 190, 60) : rgb(150, 96, 40));
    b.outline(kOut);
    c.blit(b, 0, -f.bote);

    for (int wx : {kRuedaDelante, kRuedaDetras}) rueda(c, wx, kRuedaY, f.rueda);
    // The lights' glow.
    glow(c, 2, 71, 10, 6, rgb(255, 240, 200), 150);
    if (f.freno) glow(c, W - 2, 70 - f.bote, 7, 8, rgb(255, 60, 60), 140);
    if (f.intermitente) {
        glow(c, 1, 65 - f.bote, 5, 4, rgb(255, 190, 60), 170);
        glow(c, W - 2, 63 - f.bote, 5, 4, rgb(255, 190, 60), 170);
    }
    return c;
}

Sprite bus_sprite(const std::string& name, const std::vector<BusFrame>& frames) {
    Sprite s;
    s.name = name;
    for (const BusFrame& f : frames) s.frames.push_back(pintar_bus(f));
    s.xorig = L::kBusXOrig;
    s.yorig = L::kBusYOrig;
    return s;
}

Sprite paint_bus_run() {
    // The wheels turn (the red nut goes round backwards: it drives to the left); the body
    // rides up and down on the road.
    std::vector<BusFrame> frames;
    for (int i = 0; i < L::kBusRunFrames; ++i) {
        BusFrame f;
        f.rueda = -i * kTau / L::kBusRunFrames;
        f.bote = i >= L::kBusRunFrames / 2 ? 1 : 0;
        frames.push_back(f);
    }
    return bus_sprite("spr_bus_run", frames);
}

Sprite paint_bus_quieto() {
    // Brakes on: the doors fold open, then it idles, shaking a little, its indicators blinking.
    std::vector<BusFrame> frames;
    for (int i = 0; i < L::kBusQuietoFrames; ++i) {
        BusFrame f;
        f.freno = true;
        f.puertas = i < L::kBusPuertasAbiertas ? double(i) / (L::kBusPuertasAbiertas - 1) : 1;
        if (i >= L::kBusPuertasAbiertas) {
            const int k = i - L::kBusPuertasAbiertas;
            f.intermitente = (k / 2) % 2 == 0;
            f.bote = k % 4 == 1 ? 1 : 0;
        }
        frames.push_back(f);
    }
    return bus_sprite("spr_bus_quieto", frames);
}

// The stop: a pole with the line's plate, the night line's badge and the timetable.
Sprite paint_cartel_bus() {
    const int W = 26, H = 70, ox = 13, oy = 68;
    Canvas c(W, H);
    outlined(c, [&](Canvas& k) {
        k.fill_rect(ox - 1, oy - 52, 2, 53, rgb(150, 156, 170));       // the pole
        k.fill_rect(ox, oy - 52, 1, 53, rgb(96, 102, 120));
        k.fill_rect(ox - 3, oy - 1, 6, 2, rgb(70, 74, 90));             // its foot
        k.fill_rect(ox - 11, oy - 67, 23, 15, rgb(40, 78, 160));        // the plate
        k.rect(ox - 11, oy - 67, 23, 15, rgb(226, 234, 246));
        draw_pixel_text(k, ox - 8, oy - 64, "BUS", rgb(240, 244, 250));
        k.fill_rect(ox - 7, oy - 51, 14, 9, rgb(16, 14, 20));           // the night line's badge
        draw_pixel_text(k, ox - 5, oy - 50, "N1", rgb(255, 168, 52));
        k.fill_rect(ox - 6, oy - 40, 12, 12, rgb(214, 216, 206));       // the timetable
        k.fill_rect(ox - 6, oy - 40, 12, 2, rgb(40, 78, 160));
        for (int j = 0; j < 4; ++j) k.fill_rect(ox - 5, oy - 37 + j * 2, 4 + (j * 3) % 6, 1, rgb(90, 96, 110));
        for (int j = 0; j < 4; ++j) k.fill_rect(ox + 1, oy - 37 + j * 2, 3 + (j * 2) % 3, 1, rgb(90, 96, 110));
    });
    return single("spr_cartel_bus", std::move(c), ox, oy);
}

}  // namespace

std::vector<Sprite> paint_bus_exterior() { return {paint_cartel_bus(), paint_bus_run(), paint_bus_quieto()}; }

}  // namespace lira::assets
