// The three rooms of the hospital, under cold strip lights: the lobby with its glass doors,
// the guard's monitors, the waiting chairs, the reception counter and the corridor of doors;
// the consulting room; the operating theatre. And the counter's front, drawn over the man
// behind it.
#include <algorithm>
#include <cmath>

#include "assets/paint/palette.h"
#include "world/hospital/art/hospital_art.h"
#include "world/hospital/art/hospital_paint.h"

namespace lira::assets {

using namespace hospital_paint;
namespace L = hospital_layout;

namespace {

const Rgba kOut = colors::kOutline;
// The hospital's few colours: mint walls, a green dado, grey-green floor, chrome, cold white.
const Rgba kWall = rgb(178, 200, 192), kWallDark = rgb(150, 174, 168), kDado = rgb(86, 130, 118);
const Rgba kDadoDark = rgb(64, 104, 96), kFloorA = rgb(150, 164, 160), kFloorB = rgb(132, 148, 146);
const Rgba kChrome = rgb(190, 200, 208), kChromeDark = rgb(120, 132, 142), kCold = colors::kColdWhite;
const Rgba kCeiling = rgb(206, 216, 214);

// Wall, dado rail and tiled floor with the tubes' sheen, for any room of the hospital.
void shell(Canvas& c, int wall_bottom, Rgba wall, Rgba dado, int seed, int dado_h = 30) {
    const int W = c.width(), H = c.height();
    c.fill_rect(0, 0, W, 9, kCeiling);
    c.fill_rect(0, 9, W, 1, rgb(160, 172, 172));
    for (int y = 10; y < wall_bottom; ++y)
        for (int x = 0; x < W; ++x) {
            Rgba p = y < wall_bottom - dado_h ? wall : dado;
            if (noise(x / 2, y / 2, seed) < 0.05) p = shade(p, 0.96);
            c.set(x, y, p);
        }
    c.fill_rect(0, wall_bottom - dado_h - 1, W, 2, rgb(214, 226, 222));  // the rail
    c.fill_rect(0, wall_bottom - dado_h + 1, W, 1, shade(dado, 0.8));
    c.fill_rect(0, wall_bottom - 3, W, 3, shade(dado, 0.7));     // skirting
    // Floor tiles in rows that widen toward the front; a sheen where the tubes reflect.
    const int rows[] = {wall_bottom, wall_bottom + 4, wall_bottom + 9, wall_bottom + 15, wall_bottom + 22,
                        wall_bottom + 30, wall_bottom + 39, H};
    for (int r = 0; r + 1 < int(std::size(rows)); ++r) {
        const int y0 = rows[r], y1 = std::min(rows[r + 1], H), tw = 14 + r * 4;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < W; ++x) {
                const int col = (x + r * 7) / tw;
                Rgba p = ((col + r) % 2) ? kFloorA : kFloorB;
                if ((x + r * 7) % tw == 0 || y == y0) p = shade(p, 0.86);
                c.set(x, y, p);
            }
    }
}

// A swinging door with a round window, `label` over it.
void door(Canvas& c, int cx, int bottom, int w, int h, Rgba leaf, const char* label, int accent = -1) {
    const int l = cx - w / 2, t = bottom - h;
    box(c, l - 2, t - 2, w + 4, h + 2, kChromeDark, shade(kChromeDark, 0.7));
    box(c, l, t, w / 2, h, leaf, shade(leaf, 0.7));
    box(c, l + w / 2, t, w - w / 2, h, shade(leaf, 0.94), shade(leaf, 0.7));
    for (int k = 0; k < 2; ++k) {
        const double wx = l + w / 4.0 + k * (w / 2.0);
        c.fill_ellipse(wx, t + 10, 3, 3, rgb(40, 56, 70));
        c.set(int(wx) - 1, t + 9, rgb(120, 150, 170));
        c.fill_rect(int(wx) - 3, t + h / 2 + 2, 6, 2, kChrome);  // push plate
    }
    if (label) {
        const int lw = pixel_text_width(label);
        box(c, cx - lw / 2 - 3, t - 14, lw + 5, 10, rgb(40, 92, 84), rgb(30, 60, 56));
        sign_text(c, cx - lw / 2, t - 12, label, rgb(226, 240, 236), accent);
    }
}

// ---- the lobby --------------------------------------------------------------------------

Canvas paint_lobby() {
    const int W = L::kLobbyWidth, H = L::kHeight, wall = L::kLobbyWall;
    Canvas c(W, H);
    shell(c, wall, kWall, kDado, 3);

    // The glass doors to the street: night outside, an ambulance's light, the cross on the glass.
    {
        const int cx = L::kSalidaX, l = cx - 18, t = wall - 56;
        box(c, l - 3, t - 3, 42, 59, kChromeDark, rgb(80, 90, 100));
        c.vgradient(l, t, 36, 53, rgb(14, 16, 40), rgb(40, 34, 72), 5);
        c.fill_rect(l, t + 38, 36, 15, rgb(34, 34, 48));                 // the pavement outside
        c.fill_ellipse(l + 8, t + 30, 3, 2, rgb(230, 60, 60, 200));       // a far ambulance light
        c.fill_ellipse(l + 8, t + 30, 6, 4, rgb(230, 60, 60, 60));
        c.fill_rect(cx - 1, t, 2, 53, kChrome);                           // the two leaves meet
        for (int i = 0; i < 53; i += 7) c.blend(l + 3 + i / 3, t + i, rgb(220, 240, 255, 70));  // reflections
        c.fill_rect(l + 22, t + 16, 8, 2, rgb(220, 50, 60));              // the red cross
        c.fill_rect(l + 25, t + 13, 2, 8, rgb(220, 50, 60));
        box(c, cx - 20, t - 15, 40, 10, rgb(30, 120, 70), rgb(20, 80, 50));
        sign_text(c, cx - 17, t - 13, "SALIDA", rgb(220, 255, 230));
        c.fill_rect(l - 3, wall - 2, 42, 2, rgb(70, 76, 86));            // threshold
    }
    // The guard's corner: a desk with two monitors glowing blue.
    {
        box(c, 2, wall - 22, 34, 22, rgb(110, 118, 126), rgb(70, 76, 86));
        for (int k = 0; k < 2; ++k) {
            const int mx = 6 + k * 14;
            box(c, mx, wall - 36, 12, 10, rgb(40, 44, 50), rgb(20, 22, 28));
            c.fill_rect(mx + 1, wall - 35, 10, 8, rgb(90, 140, 190));
            for (int y = wall - 34; y < wall - 27; y += 2) c.fill_rect(mx + 2, y, 3 + (y + k) % 5, 1, rgb(160, 200, 230));
            c.fill_rect(mx + 5, wall - 26, 2, 4, rgb(40, 44, 50));
        }
        c.fill_rect(4, wall - 12, 30, 1, rgb(90, 96, 104));
        // Their glow on the wall.
        for (int y = wall - 50; y < wall - 20; ++y)
            for (int x = 0; x < 40; ++x)
                if (bayer4(x, y) < 0.25) c.blend(x, y, rgb(120, 170, 230, 40));
    }
    // The waiting chairs on their bar, a clock and a poster over them, a plant at the end.
    {
        const int seat = L::kEsperaY - 12;
        // Each chair faces left, its back on the right: she sits facing the counter.
        for (int i = 0; i < L::kSillasN; ++i) {
            const int x = L::kEsperaX + i * L::kSillasPaso;  // the feet of whoever sits there
            const Rgba shell_col = rgb(56, 138, 150), shell_dark = rgb(40, 100, 112);
            c.fill_rect(x + 9, seat - 16, 3, 17, shell_dark);             // the back
            c.fill_rect(x + 10, seat - 15, 1, 14, shell_col);
            c.fill_rect(x - 4, seat - 1, 15, 3, shell_col);               // the seat
            c.fill_rect(x - 4, seat + 2, 15, 1, shell_dark);
        }
        const int bar_l = L::kEsperaX - 2, bar_r = L::kEsperaX + (L::kSillasN - 1) * L::kSillasPaso + 10;
        c.fill_rect(bar_l, seat + 4, bar_r - bar_l, 2, kChromeDark);
        for (int x : {bar_l + 2, bar_r - 4}) c.fill_rect(x, seat + 6, 2, L::kEsperaY - seat - 6, kChromeDark);
        c.fill_rect(bar_l - 2, L::kEsperaY - 1, bar_r - bar_l + 6, 1, shade(kFloorB, 0.7));  // shadow
        // Clock at ten past three.
        c.fill_ellipse(170, 40, 7, 7, rgb(236, 240, 238));
        c.ellipse(170, 40, 7, 7, rgb(60, 64, 70));
        c.line(170, 40, 170, 35, rgb(30, 30, 36));
        c.line(170, 40, 174, 41, rgb(30, 30, 36));
        // A poster: a heart and a line of small print.
        box(c, 200, 30, 22, 30, rgb(232, 236, 230), rgb(160, 168, 164));
        c.fill_ellipse(208, 40, 3, 3, rgb(200, 60, 70));
        c.fill_ellipse(213, 40, 3, 3, rgb(200, 60, 70));
        c.fill_polygon({{205.0, 41.0}, {216.0, 41.0}, {210.5, 48.0}}, rgb(200, 60, 70));
        for (int j = 0; j < 3; ++j) c.fill_rect(203, 51 + j * 2, 15 - j * 3, 1, rgb(120, 128, 130));
        // The plant.
        c.fill_rect(232, wall - 10, 10, 10, rgb(170, 110, 80));
        for (int k = 0; k < 7; ++k) c.line(237, wall - 10, 231 + k * 2, wall - 26 + (k % 3) * 3, rgb(60, 120, 70));
    }
    // Behind the counter: shelves of files, the RECEPCIÓN light box, a calendar.
    {
        const int l = L::kMostradorL, r = L::kMostradorR;
        box(c, l + 4, 26, r - l - 8, 12, rgb(40, 92, 84), rgb(30, 60, 56));
        sign_text(c, (l + r) / 2 - pixel_text_width("RECEPCION") / 2, 29, "RECEPCION", rgb(226, 240, 236), 7);
        for (int s = 0; s < 2; ++s) {
            const int y = 50 + s * 16;
            c.fill_rect(l + 6, y + 12, r - l - 12, 2, rgb(140, 110, 80));
            for (int x = l + 7; x < r - 7; x += 3) {
                const int hgt = 8 + int(noise(x, s, 9) * 4);
                c.fill_rect(x, y + 12 - hgt, 2, hgt, noise(x, s, 10) < 0.5 ? rgb(200, 190, 150) : rgb(120, 150, 180));
            }
        }
        c.fill_rect(l - 2, wall - 18, r - l + 4, 18, shade(kDado, 0.85));  // the floor behind it, in shadow
    }
    // Between the counter and the corridor: a drinks machine humming, a notice board, the
    // fire extinguisher, and a sign asking for silence.
    {
        const int vx = 352, vt = wall - 50;
        box(c, vx, vt, 26, 50, rgb(150, 40, 50), rgb(90, 24, 32));
        c.fill_rect(vx + 3, vt + 4, 14, 30, rgb(200, 230, 240));         // the lit window of cans
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 3; ++i)
                c.fill_rect(vx + 4 + i * 5, vt + 6 + j * 7, 3, 5, (i + j) % 2 ? rgb(60, 120, 190) : rgb(230, 190, 60));
        c.fill_rect(vx + 19, vt + 8, 4, 10, rgb(60, 60, 66));            // the coin slot panel
        c.fill_rect(vx + 5, vt + 40, 14, 5, rgb(40, 30, 34));            // the tray
        for (int y = vt - 6; y < wall; ++y)
            for (int x = vx - 8; x < vx + 34; ++x)
                if (bayer4(x, y) < 0.18) c.blend(x, y, rgb(220, 240, 250, 30));
        box(c, 392, 40, 30, 24, rgb(170, 130, 90), rgb(120, 90, 60));    // cork board
        for (int k = 0; k < 5; ++k) {
            const int px = 394 + (k * 7) % 24, py = 42 + (k * 5) % 14;
            c.fill_rect(px, py, 6, 7, k % 2 ? rgb(240, 240, 230) : rgb(250, 230, 150));
            c.set(px + 3, py, rgb(200, 40, 40));
        }
        c.fill_rect(412, wall - 24, 5, 12, rgb(200, 40, 40));              // extinguisher
        c.fill_rect(413, wall - 27, 3, 3, rgb(40, 40, 44));
        box(c, 406, wall - 40, 17, 10, rgb(220, 60, 60), rgb(150, 30, 30));
        c.fill_rect(412, wall - 38, 5, 6, rgb(250, 240, 240));
        box(c, 494, 28, pixel_text_width("SILENCIO") + 6, 10, rgb(40, 92, 84), rgb(30, 60, 56));
        sign_text(c, 497, 30, "SILENCIO", rgb(226, 240, 236));
    }
    // The corridor: doors to the consulting rooms and the theatre, a wheelchair, a water cooler.
    {
        c.fill_rect(L::kDoctorEntraX - 26, 12, 2, wall - 12, kDadoDark);  // the corner where it begins
        // A handrail along the corridor wall, behind the door frames.
        c.fill_rect(L::kDoctorEntraX - 24, wall - 40, W - (L::kDoctorEntraX - 24), 2, kChrome);
        c.fill_rect(L::kDoctorEntraX - 24, wall - 38, W - (L::kDoctorEntraX - 24), 1, kChromeDark);
        door(c, L::kDoctorEntraX, wall, 28, 52, rgb(196, 206, 200), "CONSULTAS");
        sign_text(c, L::kDoctorEntraX + 20, 46, ">", rgb(40, 92, 84));
        door(c, 560, wall, 24, 50, rgb(196, 206, 200), "CONSULTA 1");
        door(c, 640, wall, 24, 50, rgb(196, 206, 200), "CONSULTA 2");
        door(c, 740, wall, 32, 54, rgb(150, 186, 170), "QUIROFANO", 4);
        c.fill_ellipse(740, wall - 76, 3, 2, rgb(120, 30, 30));          // the red light, off
        // Wheelchair folded against the wall.
        outlined(c, [&](Canvas& k) {
            k.ellipse(598, wall - 8, 7, 7, rgb(60, 64, 72));
            k.ellipse(598, wall - 8, 6, 6, rgb(90, 96, 106));
            k.fill_rect(592, wall - 26, 2, 20, kChromeDark);              // the push handle and back
            k.fill_rect(592, wall - 26, 5, 2, kChromeDark);
            k.fill_rect(594, wall - 22, 3, 10, rgb(40, 56, 90));          // the fabric
            k.fill_rect(594, wall - 14, 12, 3, rgb(40, 56, 90));          // the seat
            k.fill_rect(604, wall - 12, 2, 8, kChromeDark);               // the footrest
        });
        // Water cooler.
        box(c, 686, wall - 30, 10, 30, rgb(214, 220, 224), rgb(150, 156, 160));
        c.fill_ellipse(691, wall - 36, 5, 6, rgb(150, 200, 230, 200));
        c.set(689, wall - 20, rgb(60, 120, 200));
    }
    // The strip lights and their cold pools; the corridor's are fewer and weaker.
    for (int x : {40, 150, 280, 380}) strip_light(c, x, 10, 34);
    for (int x : {520, 660, 770}) strip_light(c, x, 10, 24, 0.7);
    // The tubes' sheen on the polished floor: soft pools under each one.
    for (int x : {57, 167, 297, 397, 532, 672})
        for (int y = wall + 2; y < H; ++y)
            for (int xx = x - 26; xx < x + 26; ++xx) {
                const double d = std::hypot((xx - x) / 26.0, (y - wall - 8) / 18.0);
                if (d < 1 && bayer4(xx, y) < (1 - d) * 0.45) c.blend(xx, y, rgb(236, 248, 248, 38));
            }
    return c;
}

// The reception counter's front, over the receptionist's legs: origin at its foot's centre.
Sprite paint_mostrador() {
    const int w = L::kMostradorR - L::kMostradorL, h = L::kMostradorFront - L::kMostradorTop;
    Canvas c(w + 2, h + 16);
    const int top = 14;
    outlined(c, [&](Canvas& k) {
        k.fill_rect(1, top, w, 4, rgb(214, 222, 220));                   // the worktop
        k.fill_rect(1, top + 4, w, h - 4, rgb(96, 140, 128));            // the front
        k.fill_rect(1, top + 4, w, 1, rgb(70, 110, 100));
        for (int x = 8; x < w - 4; x += 18) k.fill_rect(x, top + 8, 12, h - 12, rgb(106, 152, 140));  // panels
        k.fill_rect(1, top + h - 3, w, 3, rgb(60, 92, 84));               // kick strip
        // On the worktop: the computer, a bell, a stack of forms.
        k.fill_rect(w - 22, top - 13, 16, 11, rgb(210, 214, 206));
        k.fill_rect(w - 20, top - 11, 12, 7, rgb(60, 120, 110));
        k.fill_rect(w - 16, top - 2, 4, 2, rgb(180, 184, 176));
        k.fill_ellipse(12, top - 1.5, 3, 2, rgb(214, 180, 80));
        k.fill_rect(22, top - 3, 10, 3, rgb(240, 240, 232));
    });
    c.set(12, top - 4, rgb(120, 100, 60));
    // A cross on the front.
    c.fill_rect(w / 2 - 4, top + 11, 9, 3, rgb(220, 60, 70));
    c.fill_rect(w / 2 - 1, top + 8, 3, 9, rgb(220, 60, 70));
    return single("spr_hospital_mostrador", std::move(c), w / 2 + 1, top + h);
}

// ---- the consulting room ----------------------------------------------------------------

Canvas paint_consulta() {
    const int W = L::kConsultaWidth, H = L::kHeight, wall = L::kConsultaWall;
    Canvas c(W, H);
    shell(c, wall, rgb(186, 206, 198), rgb(110, 146, 136), 5, 16);
    // The window with its blinds shut on the night.
    box(c, 40, 50, 54, 40, rgb(200, 206, 204), rgb(120, 130, 130));
    c.vgradient(43, 53, 48, 34, rgb(20, 20, 50), rgb(44, 36, 80), 4);
    for (int y = 53; y < 87; y += 3) c.fill_rect(43, y, 48, 1, rgb(176, 186, 186));
    // The light box with a skull's X-ray, glowing.
    {
        box(c, 108, 56, 34, 30, rgb(60, 66, 72), rgb(40, 44, 50));
        c.fill_rect(110, 58, 30, 26, rgb(196, 226, 240));
        // A skull in profile-less front view: the dome, deep sockets, the nose, the teeth.
        c.fill_ellipse(124, 68, 8, 8, rgb(120, 140, 160));
        c.fill_ellipse(124, 67, 7, 7, rgb(176, 196, 210));
        c.fill_rect(119, 72, 11, 6, rgb(176, 196, 210));
        c.fill_ellipse(121, 70, 2, 2.2, rgb(50, 66, 86));
        c.fill_ellipse(127, 70, 2, 2.2, rgb(50, 66, 86));
        c.fill_polygon({{123.0, 73.0}, {125.0, 73.0}, {124.0, 75.5}}, rgb(60, 76, 96));
        for (int tx = 120; tx < 129; tx += 2) c.fill_rect(tx, 77, 1, 2, rgb(210, 226, 236));
        c.fill_rect(120, 79, 9, 2, rgb(140, 160, 176));  // the jaw
        // A pencil circle drawn on the forehead.
        c.ellipse(124, 64, 3, 2, rgb(200, 60, 60));
        for (int y = 56; y < 88; ++y)
            for (int x = 100; x < 150; ++x)
                if (bayer4(x, y) < 0.2) c.blend(x, y, rgb(200, 230, 250, 30));
    }
    // Diplomas in frames behind his chair, a shelf of thick books.
    box(c, 240, 58, 20, 16, rgb(236, 230, 210), rgb(140, 110, 70));
    box(c, 266, 62, 16, 12, rgb(236, 230, 210), rgb(140, 110, 70));
    for (int j = 0; j < 3; ++j) c.fill_rect(243, 63 + j * 3, 14, 1, rgb(120, 110, 100));
    c.fill_rect(160, 84, 56, 3, rgb(140, 104, 70));
    for (int x = 162; x < 212; x += 4) c.fill_rect(x, 70 + int(noise(x, 1, 3) * 4), 3, 14 - int(noise(x, 1, 3) * 4),
                                                     noise(x, 2, 3) < 0.5 ? rgb(120, 40, 50) : rgb(40, 70, 110));
    // The desk between the two chairs: a lamp, a brain model, a file, the pen set.
    {
        const int l = L::kMesaL, r = L::kMesaR, t = L::kMesaTop;
        outlined(c, [&](Canvas& k) {
            k.fill_rect(l, t, r - l, 4, rgb(120, 82, 56));
            k.fill_rect(l + 2, t + 4, r - l - 4, 10, rgb(100, 66, 46));
            k.fill_rect(l + 3, t + 14, 3, L::kSillaY - t - 14, rgb(90, 58, 40));
            k.fill_rect(r - 6, t + 14, 3, L::kSillaY - t - 14, rgb(90, 58, 40));
            k.fill_rect(l + 8, t + 6, r - l - 16, 1, rgb(150, 120, 80));  // the drawer
            // Green banker's lamp.
            k.fill_rect(l + 8, t - 2, 6, 2, rgb(160, 130, 60));
            k.fill_rect(l + 10, t - 10, 2, 8, rgb(160, 130, 60));
            k.fill_polygon({{l + 5.0, t - 10.0}, {l + 17.0, t - 10.0}, {l + 15.0, t - 14.0}, {l + 7.0, t - 14.0}}, rgb(40, 120, 80));
            // The brain model on its stand, pink and grooved.
            k.fill_ellipse(r - 14, t - 7, 7, 5, rgb(220, 160, 170));
            k.fill_rect(r - 15, t - 2, 2, 2, rgb(80, 80, 90));
            k.fill_rect(r - 19, t - 1, 10, 1, rgb(80, 80, 90));
            // A file.
            k.fill_rect(l + 22, t - 2, 12, 2, rgb(220, 200, 140));
        });
        for (int g = 0; g < 5; ++g) c.set(r - 18 + g * 2, int(t - 8 + (g % 2)), rgb(180, 110, 124));  // the brain's grooves
        // The lamp's pool on the desk and the floor.
        for (int y = t - 9; y < L::kSillaY; ++y)
            for (int x = l - 10; x < r + 10; ++x) {
                const double d = std::hypot((x - (l + 11)) / 40.0, (y - t) / 30.0);
                if (d < 1 && bayer4(x, y) < (1 - d) * 0.5) c.blend(x, y, rgb(255, 240, 190, 40));
            }
    }
    // The scales with their height rod, by the window.
    outlined(c, [&](Canvas& k) {
        k.fill_rect(58, wall + 4, 16, 4, rgb(210, 214, 216));
        k.fill_rect(70, wall - 52, 2, 56, rgb(180, 186, 192));
        k.fill_rect(64, wall - 52, 8, 2, rgb(180, 186, 192));
        k.fill_rect(67, wall - 30, 8, 6, rgb(226, 230, 232));
        k.set(70, wall - 28, rgb(40, 40, 50));
    });
    strip_light(c, 70, 10, 30, 0.8);
    strip_light(c, 280, 10, 30, 0.8);
    // A door at the back, shut.
    door(c, 340, wall, 26, 52, rgb(196, 206, 200), nullptr);
    return c;
}

// ---- the operating theatre --------------------------------------------------------------

Canvas paint_quirofano() {
    const int W = L::kQuirofanoWidth, H = L::kHeight, wall = L::kQuirofanoWall;
    Canvas c(W, H);
    // Green tiles to the ceiling, a darker wet floor.
    c.fill_rect(0, 0, W, 8, rgb(150, 168, 164));
    for (int y = 8; y < wall; ++y)
        for (int x = 0; x < W; ++x) {
            Rgba p = rgb(110, 156, 140);
            if (x % 8 == 0 || y % 8 == 0) p = rgb(90, 132, 118);
            else if (noise(x / 8, y / 8, 2) < 0.15) p = rgb(118, 164, 148);
            c.set(x, y, p);
        }
    for (int y = wall; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            Rgba p = ((x / 12 + y / 6) % 2) ? rgb(92, 118, 112) : rgb(84, 108, 104);
            if (x % 12 == 0) p = rgb(70, 92, 88);
            c.set(x, y, p);
        }
    c.fill_rect(0, wall - 2, W, 2, rgb(60, 86, 80));
    c.fill_ellipse(300, 150, 4, 1.5, rgb(50, 60, 60));  // the drain
    // The observation window high on the wall: dark, and nobody behind it.
    box(c, 36, 18, 70, 30, rgb(70, 90, 90), rgb(50, 64, 66));
    c.vgradient(39, 21, 64, 24, rgb(16, 22, 30), rgb(30, 40, 48), 4);
    c.line(44, 22, 60, 40, rgb(60, 80, 90));
    // Gas bottles and the instrument cabinet.
    for (int k = 0; k < 2; ++k) {
        const int x = 330 + k * 12;
        c.fill_rect(x, wall - 40, 9, 40, k ? rgb(60, 100, 170) : rgb(230, 230, 230));
        c.fill_rect(x + 2, wall - 44, 5, 4, rgb(120, 120, 130));
    }
    box(c, 360, wall - 60, 32, 60, rgb(200, 210, 212), rgb(130, 140, 146));
    for (int j = 0; j < 3; ++j) c.fill_rect(363, wall - 56 + j * 18, 26, 14, rgb(170, 200, 210));
    // A trolley of covered instruments by the wall.
    box(c, 20, wall - 24, 30, 4, kChrome, kChromeDark);
    c.fill_rect(21, wall - 30, 28, 6, rgb(90, 140, 120));
    c.line(22, wall - 20, 22, wall + 10, kChromeDark);
    c.line(48, wall - 20, 48, wall + 10, kChromeDark);
    // The cold light from above fills the middle of the room.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const double d = std::hypot((x - L::kEscenaX) / 150.0, (y - 60) / 120.0);
            if (d < 1 && bayer4(x, y) < (1 - d) * 0.6) c.blend(x, y, rgb(230, 250, 250, 36));
            else if (d > 1.1 && bayer4(x, y) < 0.3) c.blend(x, y, rgb(10, 20, 30, 50));
        }
    return c;
}

}  // namespace

std::vector<Sprite> paint_hospital_rooms() {
    std::vector<Sprite> out;
    out.push_back(single("hospital", paint_lobby(), 0, 0));
    out.push_back(paint_mostrador());
    out.push_back(single("consulta", paint_consulta(), 0, 0));
    out.push_back(single("trepanaciones", paint_quirofano(), 0, 0));
    return out;
}

}  // namespace lira::assets
