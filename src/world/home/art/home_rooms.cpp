// The two rooms of the home: the flat at night and the home street, with the street's lamp
// layers (pools of light behind the people, haloes over them, the posts in front).
#include <algorithm>
#include <array>
#include <cmath>

#include "assets/paint/layers.h"
#include "assets/paint/palette.h"
#include "world/home/art/home_art.h"
#include "world/home/art/home_paint.h"

namespace lira::assets {

using namespace home_paint;
namespace L = home_layout;

namespace {

const Rgba kOut = colors::kOutline;

// Night outside a window or above the roofs: a violet horizon, stars, far roofs with a few
// lit windows.
void night_city(Canvas& c, int x0, int y0, int w, int h, int seed) {
    c.vgradient(x0, y0, w, h, colors::kNight1, rgb(74, 46, 104), 5);
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            const double n = noise(x, y, seed);
            if (n < 0.004) c.set(x, y, rgb(200, 200, 230));
            else if (n < 0.010) c.set(x, y, rgb(110, 104, 160));
        }
    // Far roofs.
    int x = x0;
    while (x < x0 + w) {
        const int bw = std::min(8 + int(noise(x, 1, seed) * 16), x0 + w - x), top = y0 + h - 6 - int(noise(x, 2, seed) * h * 0.45);
        c.fill_rect(x, top, bw, y0 + h - top, rgb(28, 22, 52));
        for (int wy = top + 2; wy < y0 + h - 1; wy += 3)
            for (int wx = x + 1; wx < x + bw - 1; wx += 3)
                if (noise(wx, wy, seed + 1) < 0.14) c.set(wx, wy, noise(wx, wy, seed + 2) < 0.7 ? colors::kSodium : rgb(150, 190, 230));
        x += bw + int(noise(x, 3, seed) * 3);
    }
}

// ---- casa_lira ------------------------------------------------------------------------------

// The flat is painted in its full colours, then lit: a bare bulb in the middle of the room, the
// little lamp on the table and the cold night from the window.
double bulb_light(int x, int y) {
    const double d1 = std::hypot(x - 300.0, (y - 22.0) * 1.25), d2 = std::hypot(x - 492.0, (y - 84.0) * 1.4);
    return std::min(1.0, std::exp(-std::pow(d1 / 185.0, 2)) + 0.55 * std::exp(-std::pow(d2 / 60.0, 2)));
}

Canvas paint_casa_albedo() {
    const int W = L::kCasaWidth, H = L::kHeight, wall = L::kCasaWallBottom;
    Canvas c(W, H);
    // Wallpaper: broad faded stripes of two close tones, a thin line between them and a small
    // sprig now and then; kept low in contrast so the lamp, not the paper, shapes the wall.
    for (int y = 0; y < wall; ++y)
        for (int x = 0; x < W; ++x) {
            const int col = x % 12;
            Rgba p = col < 6 ? rgb(152, 122, 129) : rgb(146, 117, 125);
            if (col == 0) p = rgb(160, 131, 134);
            const int row = (y + (x / 12 % 2) * 9) % 18;
            if (col == 9 && (row == 6 || row == 8)) p = rgb(158, 130, 131);
            if ((col == 8 || col == 10) && row == 7) p = rgb(158, 130, 131);
            c.set(x, y, p);
        }
    // Water stains under the ceiling: soft tide marks, darker at their rims.
    for (const auto& [sx, sy, rx, ry] : {std::array{70.0, 14.0, 26.0, 12.0}, std::array{262.0, 12.0, 18.0, 9.0},
                                         std::array{404.0, 16.0, 30.0, 14.0}, std::array{548.0, 12.0, 16.0, 8.0}})
        for (int y = 12; y < sy + ry; ++y)
            for (int x = int(sx - rx); x <= int(sx + rx); ++x) {
                const double d = std::hypot((x - sx) / rx, (y - sy) / ry) + 0.12 * noise(x / 4, y / 4, 11);
                if (d >= 1) continue;
                const Rgba p = c.at(x, y);
                c.set(x, y, shade(p, d > 0.86 ? 0.86 : 0.94));
            }
    c.fill_rect(0, 0, W, 9, rgb(98, 88, 102));    // ceiling
    c.fill_rect(0, 9, W, 2, rgb(170, 156, 150));  // cornice
    c.fill_rect(0, 11, W, 1, rgb(110, 96, 104));
    c.line(430, 12, 436, 30, rgb(110, 88, 96));   // a crack in the plaster
    c.line(436, 30, 433, 41, rgb(110, 88, 96));
    c.fill_ellipse(575, 60, 9, 12, rgb(186, 176, 160));  // plaster under peeled paper
    c.fill_rect(0, wall - 6, W, 6, rgb(112, 80, 62));    // skirting
    c.fill_rect(0, wall - 6, W, 1, rgb(140, 104, 80));
    // Floor boards, closer ones wider, joints staggered.
    const int rows[] = {wall, 113, 117, 122, 128, 135, 143, 152, H};
    for (int r = 0; r + 1 < int(std::size(rows)); ++r) {
        const int y0 = rows[r], y1 = rows[r + 1], len = 40 + r * 10;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < W; ++x) {
                const int seg = (x + r * 23) / len;
                Rgba p = mix(rgb(122, 86, 62), rgb(140, 100, 72), noise(seg, r, 5));
                if (noise(x / 4, y, 6) < 0.08) p = shade(p, 0.9);  // grain
                if ((x + r * 23) % len == 0) p = rgb(80, 56, 44);
                c.set(x, y, p);
            }
        c.line(0, y0, W, y0, rgb(84, 58, 46));
    }

    // Kitchen corner: wall cupboards, tiles, worktop, cooker, sink.
    for (int y = 58; y < 84; ++y)
        for (int x = 8; x < 139; ++x) c.set(x, y, (x % 6 == 0 || y % 6 == 3) ? rgb(140, 146, 142) : rgb(184, 194, 188));
    for (int i = 0; i < 4; ++i) {
        const int x = 12 + i * 22;
        box(c, x, 24, 21, 30, rgb(134, 110, 88), rgb(90, 70, 58));
        c.rect(x + 2, 26, 17, 26, rgb(112, 90, 72));
        c.set(i % 2 ? x + 3 : x + 17, 46, rgb(210, 196, 150));
    }
    box(c, 8, 84, 131, 4, rgb(172, 162, 150), rgb(120, 110, 104));  // worktop
    for (int i = 0; i < 5; ++i) {
        const int x = 10 + i * 26;
        box(c, x, 88, 25, 16, rgb(128, 104, 84), rgb(86, 66, 54));
        c.fill_rect(x + 11, 91, 3, 1, rgb(210, 196, 150));
    }
    box(c, 12, 80, 28, 4, rgb(70, 70, 78), rgb(40, 40, 48));        // hob
    c.fill_ellipse(19, 81, 3, 1, rgb(30, 30, 36));
    c.fill_ellipse(33, 81, 3, 1, rgb(30, 30, 36));
    box(c, 12, 88, 28, 16, rgb(150, 150, 156), rgb(90, 90, 100));   // oven
    box(c, 16, 92, 20, 9, rgb(50, 46, 56), rgb(110, 110, 120));
    c.fill_rect(15, 89, 22, 1, rgb(200, 200, 210));
    c.fill_ellipse(33, 76, 4, 4, rgb(180, 60, 50));                 // kettle
    c.fill_rect(29, 72, 8, 1, rgb(60, 40, 40));
    c.line(37, 76, 40, 73, rgb(180, 60, 50));
    c.fill_rect(78, 84, 26, 2, rgb(80, 84, 96));                    // sink
    c.line(98, 84, 98, 75, rgb(190, 196, 206));                     // tap
    c.line(98, 75, 94, 75, rgb(190, 196, 206));
    c.line(94, 75, 94, 77, rgb(190, 196, 206));
    for (int i = 0; i < 4; ++i) c.fill_rect(110 + i * 4, 76, 1, 8, rgb(220, 220, 226));  // plates in the rack
    c.fill_rect(108, 83, 20, 1, rgb(160, 160, 170));
    c.fill_rect(56, 88, 6, 12, rgb(200, 170, 120));                 // a tea towel on the door
    c.fill_rect(56, 91, 6, 1, rgb(170, 60, 60));
    // Behind the fridge the wall is darker with years of warm air.
    c.fill_rect(138, 60, 25, wall - 66, rgb(120, 94, 100));
    c.fill_rect(137, wall, 28, 3, rgb(70, 50, 40));                 // its shadow on the floor
    box(c, 168, 44, 13, 17, rgb(226, 220, 204), rgb(150, 140, 130));  // calendar
    c.fill_rect(169, 45, 11, 6, rgb(120, 150, 170));
    for (int j = 0; j < 3; ++j) c.fill_rect(170, 53 + j * 2, 9, 1, rgb(160, 150, 140));

    // Window: frame, bars, sill, thin curtains, radiator.
    box(c, 196, 26, 58, 56, rgb(190, 180, 164), rgb(110, 100, 96));
    c.fill_rect(190, 22, 70, 2, rgb(90, 70, 60));                   // curtain rod
    for (int x = 190; x < 200; ++x) c.fill_rect(x, 24, 1, 62 - (x % 3), (x % 3) ? rgb(170, 150, 180) : rgb(150, 130, 164));
    for (int x = 250; x < 262; ++x) c.fill_rect(x, 24, 1, 62 - (x % 4), (x % 3) ? rgb(170, 150, 180) : rgb(150, 130, 164));
    box(c, 192, 82, 66, 3, rgb(200, 190, 176), rgb(120, 110, 104));
    box(c, 204, 88, 42, 16, rgb(176, 176, 180), rgb(110, 110, 120));
    for (int x = 207; x < 244; x += 4) c.line(x, 89, x, 102, rgb(130, 130, 140));
    c.fill_rect(222, 79, 6, 3, rgb(120, 84, 60));                   // a pot on the sill
    c.fill_rect(223, 75, 1, 4, rgb(80, 120, 60));
    c.fill_rect(225, 76, 2, 3, rgb(90, 130, 60));

    // The lamp's shade hanging from its flex.
    c.line(300, 0, 300, 14, rgb(40, 36, 40));
    c.fill_polygon({{295.0, 15.0}, {306.0, 15.0}, {310.0, 22.0}, {291.0, 22.0}}, rgb(196, 160, 110));
    c.line(291, 22, 309, 22, rgb(150, 110, 70));

    // The cot against the wall, a mobile over it, a drawing by the son taped above.
    {
        const int l = 321, r = 368, top = 92;
        c.fill_rect(l + 3, top + 1, r - l - 5, 11, rgb(160, 176, 206));   // bumper
        for (int x = l + 4; x < r - 2; x += 6) c.fill_rect(x, top + 4, 2, 2, rgb(230, 210, 140));  // stars on it
        for (int x = l + 4; x < r - 1; x += 4) c.fill_rect(x, top + 1, 1, 11, rgb(236, 226, 210));  // bars
        c.fill_rect(l, top - 6, 3, L::kCasaWallBottom + 2 - (top - 6), rgb(230, 220, 206));        // posts
        c.fill_rect(r - 2, top - 6, 3, L::kCasaWallBottom + 2 - (top - 6), rgb(230, 220, 206));
        c.fill_rect(l - 1, top - 7, 5, 2, rgb(244, 236, 224));
        c.fill_rect(r - 3, top - 7, 5, 2, rgb(244, 236, 224));
        c.fill_rect(l, top, r - l + 1, 2, rgb(244, 236, 224));           // the rail
        c.fill_rect(l, top + 12, r - l + 1, 2, rgb(210, 200, 188));      // bottom rail
        c.fill_rect(l + 3, top + 14, r - l - 5, 6, rgb(54, 40, 50));      // under it, shadow
        c.fill_rect(l + 20, top + 13, 4, 3, rgb(150, 130, 90));           // a toy under the cot
        // A blanket thrown over the rail.
        c.fill_polygon({{356.0, 91.0}, {366.0, 91.0}, {364.0, 104.0}, {357.0, 102.0}}, rgb(200, 130, 140));
        c.line(357, 95, 364, 96, rgb(230, 170, 170));
        c.line(366, 60, 366, 86, rgb(80, 70, 70));                        // mobile
        c.line(352, 60, 368, 60, rgb(80, 70, 70));
        for (int i = 0; i < 3; ++i) {
            const int mx = 353 + i * 6;
            c.line(mx, 60, mx, 66 + i % 2 * 3, rgb(100, 90, 90));
            c.fill_rect(mx - 1, 66 + i % 2 * 3, 3, 3, i == 1 ? rgb(240, 220, 140) : rgb(170, 190, 230));
        }
        box(c, 296, 50, 14, 12, rgb(236, 232, 220), rgb(170, 160, 150));  // the son's drawing
        c.line(298, 59, 301, 54, rgb(60, 90, 180));                       // a tall figure and a small one
        c.line(301, 54, 301, 59, rgb(60, 90, 180));
        c.fill_rect(300, 53, 2, 2, rgb(60, 90, 180));
        c.line(305, 59, 305, 56, rgb(200, 60, 70));
        c.set(305, 55, rgb(200, 60, 70));
        c.fill_ellipse(308, 52, 1.5, 1.5, rgb(230, 190, 40));
        c.fill_rect(301, 49, 4, 2, rgb(210, 200, 160));                   // tape
    }

    // The table with its oilcloth, a chair for the bag, letters and a cup, the small lamp.
    {
        const int ty = L::kFotoY;
        c.fill_rect(440, ty, 62, 3, rgb(176, 190, 196));
        for (int x = 440; x < 502; ++x)
            for (int y = ty + 3; y < ty + 8; ++y) c.set(x, y, ((x / 3 + y / 3) % 2) ? rgb(196, 70, 76) : rgb(224, 210, 200));
        c.fill_rect(444, ty + 8, 3, 24, rgb(108, 76, 58));
        c.fill_rect(495, ty + 8, 3, 24, rgb(108, 76, 58));
        c.fill_rect(452, ty + 8, 2, 18, rgb(80, 56, 44));
        c.fill_rect(448, ty - 2, 10, 2, rgb(236, 232, 220));   // letters (unpaid)
        c.fill_rect(450, ty - 3, 8, 1, rgb(220, 210, 190));
        c.fill_rect(482, ty - 4, 4, 4, rgb(220, 220, 230));    // cup
        c.set(486, ty - 3, rgb(220, 220, 230));
        c.fill_rect(490, ty - 1, 5, 1, rgb(90, 70, 60));       // lamp foot and stem
        c.fill_rect(492, ty - 7, 1, 6, rgb(90, 70, 60));
        c.fill_polygon({{488.0, ty - 7.0}, {497.0, ty - 7.0}, {495.0, ty - 12.0}, {490.0, ty - 12.0}}, rgb(226, 190, 120));
        const int cx = L::kBolsoX, sy = L::kBolsoY;  // chair, side on, facing the table
        c.fill_rect(cx - 8, sy, 17, 2, rgb(128, 90, 64));
        c.fill_rect(cx - 8, sy - 20, 2, 34, rgb(110, 76, 56));
        c.fill_rect(cx - 8, sy - 18, 2, 4, rgb(140, 100, 74));
        c.fill_rect(cx + 7, sy + 2, 2, 12, rgb(110, 76, 56));
        c.fill_rect(cx - 2, sy + 2, 1, 10, rgb(84, 58, 44));
        c.fill_rect(cx - 9, sy + 14, 19, 2, rgb(60, 42, 40));  // its shadow
    }

    // The key board by the door, the door itself, the mat, a coat hook, the wardrobe.
    box(c, L::kLlavesX - 5, L::kLlavesY - 4, 11, 8, rgb(140, 104, 76), rgb(100, 72, 54));
    {
        const int l = L::kPuertaCasaX - L::kPuertaCasaW / 2, t = L::kPuertaCasaY - L::kPuertaCasaH;
        c.fill_rect(l - 3, t - 3, L::kPuertaCasaW + 6, L::kPuertaCasaH + 3, rgb(150, 120, 96));  // frame
        c.fill_rect(l, t, L::kPuertaCasaW, L::kPuertaCasaH, rgb(112, 76, 60));
        c.rect(l + 4, t + 4, L::kPuertaCasaW - 8, 20, rgb(90, 60, 48));
        c.rect(l + 4, t + 30, L::kPuertaCasaW - 8, 22, rgb(90, 60, 48));
        c.fill_rect(l + 5, t + 5, L::kPuertaCasaW - 10, 1, rgb(132, 92, 72));
        c.fill_rect(l + 5, t + 31, L::kPuertaCasaW - 10, 1, rgb(132, 92, 72));
        c.fill_rect(l + 4, t + 28, 3, 4, rgb(210, 190, 120));           // handle and lock
        c.fill_rect(l + 5, t + 25, 1, 1, rgb(60, 50, 40));
        c.fill_rect(L::kPuertaCasaX, t + 10, 1, 1, rgb(40, 30, 30));     // spyhole
        c.line(l + 2, t + 18, l + 8, t + 20, rgb(200, 196, 190));        // chain
        c.fill_rect(l - 2, L::kPuertaCasaY + 1, L::kPuertaCasaW + 4, 4, rgb(96, 70, 56));  // mat
        for (int x = l; x < l + L::kPuertaCasaW; x += 3) c.set(x, L::kPuertaCasaY + 2, rgb(120, 90, 70));
    }
    c.fill_rect(562, 56, 4, 2, rgb(90, 80, 70));
    c.fill_rect(564, 58, 1, 3, rgb(90, 80, 70));
    box(c, 570, 36, 30, 74, rgb(92, 66, 56), rgb(60, 42, 36));          // wardrobe
    c.line(585, 38, 585, 106, rgb(60, 42, 36));
    c.set(583, 70, rgb(200, 180, 120));
    c.set(587, 70, rgb(200, 180, 120));
    return c;
}

Canvas paint_casa_lira() {
    const int W = L::kCasaWidth, H = L::kHeight;
    Canvas c = paint_casa_albedo();
    // Light: a cool, dim ambient everywhere, the warm lamps in bands, the window's cold spill.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const Rgba p = c.at(x, y);
            // Many fine steps: the ordered dither between two of them stays a faint texture.
            const double warm = bulb_light(x, y);
            const double q = std::floor(warm * 14 + bayer4(x, y)) / 14;
            double r = 0.27 + 0.70 * q, g = 0.25 + 0.48 * q, b = 0.43 + 0.20 * q;
            // Moonlight on the floor under the window.
            const double mx = x - 225 - (y - 110) * 0.6;
            if (y > L::kCasaWallBottom && std::abs(mx) < 26 - (y - 110) * 0.1 && bayer4(x, y) < 0.6) { r += 0.06; g += 0.10; b += 0.2; }
            auto ch = [](int v, double f) { return std::uint8_t(std::clamp(v * f, 0.0, 255.0)); };
            c.set(x, y, {ch(p.r, r), ch(p.g, g), ch(p.b, b), 255});
        }
    // Things that shine: the city through the window, the bulb, the table lamp, the stairwell
    // light under the door.
    night_city(c, 198, 28, 54, 52, 21);
    c.fill_rect(224, 28, 2, 52, rgb(120, 110, 104));
    c.fill_rect(198, 52, 54, 2, rgb(120, 110, 104));
    c.fill_ellipse(240, 36, 3, 3, rgb(230, 226, 200));  // a thin moon
    c.fill_ellipse(241.5, 35, 3, 3, rgb(26, 18, 52));
    c.fill_ellipse(300.5, 23, 2.5, 1.8, rgb(255, 236, 180));
    for (int y = 15; y < 36; ++y)
        for (int x = 286; x < 316; ++x) {
            const double d = std::hypot(x + 0.5 - 300.5, (y + 0.5 - 24) * 1.2);
            if (y > 22 && d < 12 && bayer4(x, y) < 0.5 - d / 24) c.blend(x, y, rgb(255, 220, 150, 110));
        }
    c.fill_rect(490, L::kFotoY - 7, 5, 1, rgb(255, 226, 160));
    c.fill_rect(L::kPuertaCasaX - L::kPuertaCasaW / 2 + 1, L::kPuertaCasaY - 1, L::kPuertaCasaW - 2, 1, rgb(170, 186, 210));
    return c;
}

// ---- calle_lira -----------------------------------------------------------------------------

struct Facade {
    int x0, x1, roof;
    Rgba wall;
    bool bricks;
    int seed;
};

void window(Canvas& c, int x, int y, int w, int h, int kind) {
    // kind 0 dark, 1 lit warm, 2 lit with a figure behind the curtain, 3 a television's blue
    box(c, x - 1, y - 1, w + 2, h + 2, rgb(96, 88, 110), kOut);
    if (kind == 0) {
        c.fill_rect(x, y, w, h, rgb(18, 18, 42));
        c.line(x + 1, y + h - 2, x + w - 2, y + 1, rgb(40, 44, 80));  // a faint reflection
    } else if (kind == 3) {
        c.vgradient(x, y, w, h, rgb(90, 130, 200), rgb(40, 60, 130), 3);
    } else {
        c.vgradient(x, y, w, h, rgb(255, 214, 130), rgb(214, 138, 60), 3);
        c.fill_rect(x, y, 2, h, rgb(190, 110, 60));      // curtains
        c.fill_rect(x + w - 2, y, 2, h, rgb(190, 110, 60));
        if (kind == 2) {
            c.fill_ellipse(x + w / 2.0 + 0.5, y + 4.5, 1.8, 2, rgb(110, 60, 40));
            c.fill_rect(x + w / 2 - 2, y + 6, 5, h - 6, rgb(110, 60, 40));
        }
    }
    c.fill_rect(x, y + h / 2, w, 1, rgb(96, 88, 110));    // transom
    c.fill_rect(x - 2, y + h + 1, w + 4, 1, rgb(120, 112, 134));  // sill
}

void street_door(Canvas& c, int cx, int bottom, int w, int h, Rgba wood) {
    const int l = cx - w / 2, t = bottom - h;
    c.fill_rect(l - 2, t - 3, w + 4, h + 3, rgb(110, 104, 124));  // stone surround
    c.fill_rect(l, t, w, h, wood);
    c.rect(l + 2, t + 2, w - 4, h / 2 - 3, shade(wood, 0.75));
    c.rect(l + 2, t + h / 2 + 1, w - 4, h / 2 - 3, shade(wood, 0.75));
    c.line(cx, t, cx, bottom - 1, shade(wood, 0.6));
    c.set(cx - 2, t + h / 2 + 1, rgb(200, 180, 110));
    c.set(cx + 1, t + h / 2 + 1, rgb(200, 180, 110));
    c.fill_rect(l - 3, bottom, w + 6, 2, rgb(100, 96, 112));       // step
}

void paint_facade(Canvas& c, const Facade& f, int ground) {
    for (int y = f.roof; y < ground; ++y)
        for (int x = f.x0; x < f.x1; ++x) {
            Rgba p = f.wall;
            if (f.bricks && (y % 4 == 0 || (x + (y / 4 % 2) * 4) % 8 == 0)) p = shade(f.wall, 0.84);
            const double n = noise(x / 2, y / 2, f.seed);
            if (n < 0.06) p = shade(p, 0.9);
            else if (n > 0.96) p = shade(p, 1.08);
            c.set(x, y, p);
        }
    // Cornice and its shadow; the plinth.
    c.fill_rect(f.x0 - 1, f.roof - 3, f.x1 - f.x0 + 2, 3, shade(f.wall, 1.3));
    c.fill_rect(f.x0, f.roof, f.x1 - f.x0, 2, shade(f.wall, 0.6));
    c.fill_rect(f.x0, ground - 10, f.x1 - f.x0, 10, shade(f.wall, 0.72));
    c.fill_rect(f.x0, ground - 10, f.x1 - f.x0, 1, shade(f.wall, 1.1));
    c.line(f.x1 - 1, f.roof, f.x1 - 1, ground - 1, shade(f.wall, 0.55));  // where it meets the next
}

Canvas paint_calle_lira() {
    const int W = L::kCalleWidth, H = L::kHeight, ground = 120;
    Canvas c(W, H);
    night_city(c, 0, 0, W, 70, 3);
    // Façades, left to right. Lira's house holds the door at x 192.
    const Facade houses[] = {
        {0, 62, 44, rgb(70, 62, 92), false, 1},     {62, 150, 22, rgb(62, 58, 96), true, 2},
        {150, 236, 36, rgb(96, 74, 88), false, 3},  {236, 330, 16, rgb(58, 64, 98), false, 4},
        {330, 468, 30, rgb(74, 58, 84), true, 5},   {468, 562, 24, rgb(88, 78, 104), false, 6},
        {562, 630, 40, rgb(64, 54, 82), true, 7},   {630, 764, 26, rgb(72, 70, 100), false, 8},
        {764, 866, 20, rgb(84, 64, 90), false, 9},  {926, 960, 30, rgb(66, 60, 94), true, 10},
    };
    for (const Facade& f : houses) paint_facade(c, f, ground);
    // Windows: two rows on most houses, lit here and there.
    auto windows_of = [&](const Facade& f, int first_y, int rows, int w, int h, int step) {
        for (int r = 0; r < rows; ++r)
            for (int x = f.x0 + 8; x + w < f.x1 - 5; x += step) {
                const double n = noise(x, r, f.seed + 40);
                const int kind = n < 0.55 ? 0 : n < 0.8 ? 1 : n < 0.9 ? 2 : 3;
                window(c, x, first_y + r * 26, w, h, kind);
            }
    };
    windows_of(houses[0], 58, 1, 10, 14, 24);
    windows_of(houses[1], 32, 3, 10, 14, 24);
    windows_of(houses[3], 26, 3, 10, 14, 26);
    windows_of(houses[4], 40, 2, 12, 14, 30);
    windows_of(houses[5], 34, 2, 10, 16, 28);
    windows_of(houses[6], 50, 2, 10, 12, 22);
    windows_of(houses[7], 36, 2, 10, 14, 26);
    windows_of(houses[8], 30, 3, 10, 14, 24);
    windows_of(houses[9], 40, 2, 8, 14, 16);
    // Lira's house: her window lit (the lamp she left on), the neighbour's dark, and the door.
    window(c, 160, 48, 12, 16, 1);
    window(c, 214, 48, 12, 16, 0);
    window(c, 160, 80, 10, 12, 0);
    window(c, 216, 80, 10, 12, 3);
    street_door(c, L::kPuertaLiraX, L::kPuertaLiraY - 1, L::kPuertaLiraW, L::kPuertaLiraH, rgb(94, 58, 46));
    c.fill_rect(L::kPuertaLiraX - 2, L::kPuertaLiraY - L::kPuertaLiraH - 8, 5, 4, rgb(200, 196, 180));  // number plate
    c.fill_rect(L::kPuertaLiraX - 1, L::kPuertaLiraY - L::kPuertaLiraH - 7, 1, 2, rgb(40, 50, 90));
    c.fill_rect(L::kPuertaLiraX + 1, L::kPuertaLiraY - L::kPuertaLiraH - 7, 1, 2, rgb(40, 50, 90));
    // Balconies with iron railings on the house of balconies.
    for (int x = 474; x < 556; x += 28) {
        c.fill_rect(x - 3, 51, 18, 2, rgb(110, 104, 124));
        for (int i = 0; i < 18; i += 2) c.set(x - 3 + i, 47, kOut), c.line(x - 3 + i, 47, x - 3 + i, 50, rgb(30, 26, 44));
        c.line(x - 3, 46, x + 14, 46, rgb(30, 26, 44));
    }
    // Street doors of the other houses.
    street_door(c, 100, ground - 1, 20, 34, rgb(70, 54, 62));
    street_door(c, 282, ground - 1, 22, 36, rgb(60, 62, 84));
    street_door(c, 516, ground - 1, 20, 34, rgb(86, 60, 50));
    street_door(c, 596, ground - 1, 18, 32, rgb(66, 50, 60));
    street_door(c, 810, ground - 1, 22, 36, rgb(80, 52, 58));
    // The closed-down shop where the beggar drinks: a rolled-down shutter, old tags on it.
    box(c, 356, 80, 88, 40, rgb(96, 100, 114), kOut);
    for (int y = 82; y < 120; y += 3) c.line(357, y, 442, y, rgb(70, 74, 90));
    box(c, 352, 74, 96, 6, rgb(60, 50, 70), kOut);
    c.fill_rect(362, 92, 18, 6, rgb(150, 60, 110));
    c.fill_rect(366, 94, 10, 2, rgb(90, 180, 160));
    c.fill_rect(406, 100, 24, 5, rgb(200, 200, 90));
    c.fill_rect(409, 101, 4, 3, rgb(80, 60, 120));
    c.fill_rect(420, 101, 6, 3, rgb(80, 60, 120));
    // Old posters on the blank wall by the booth.
    box(c, 6, 84, 14, 18, rgb(170, 150, 120), kOut);
    box(c, 24, 78, 12, 16, rgb(130, 150, 170), kOut);
    box(c, 40, 88, 16, 14, rgb(180, 110, 110), kOut);
    c.fill_polygon({{40.0, 95.0}, {47.0, 102.0}, {40.0, 102.0}}, rgb(70, 62, 92));  // torn corner
    // Drainpipes.
    for (int x : {148, 234, 466, 628}) c.fill_rect(x, 20, 2, ground - 20, rgb(50, 46, 64));
    // The bus shelter: roof, glass back with a lit poster, bench.
    {
        const int l = 636, r = 694;
        c.fill_rect(l, 86, r - l, 3, rgb(150, 156, 170));
        c.fill_rect(l, 89, r - l, 1, kOut);
        c.fill_rect(l, 90, 2, 40, rgb(130, 136, 150));
        c.fill_rect(r - 2, 90, 2, 40, rgb(130, 136, 150));
        for (int y = 90; y < 126; ++y)
            for (int x = l + 2; x < r - 2; ++x) c.blend(x, y, rgb(150, 190, 220, 60));
        box(c, l + 6, 94, 18, 26, rgb(200, 214, 226), kOut);  // the lit poster
        c.fill_rect(l + 8, 98, 14, 10, rgb(110, 140, 190));
        c.fill_ellipse(l + 15, 112, 4, 3, rgb(220, 120, 130));
        c.fill_rect(l + 28, 118, 26, 2, rgb(120, 90, 70));     // bench
        c.fill_rect(l + 30, 120, 1, 6, rgb(80, 80, 96));
        c.fill_rect(l + 51, 120, 1, 6, rgb(80, 80, 96));
    }
    // The corner on the right: the street goes on, lit far away.
    c.vgradient(866, 60, 60, ground - 60, rgb(30, 26, 58), rgb(60, 46, 80), 4);
    c.fill_rect(876, 74, 18, 46, rgb(46, 40, 72));
    c.fill_rect(900, 84, 22, 36, rgb(40, 36, 66));
    for (int y = 80; y < 116; y += 6) c.set(880 + y % 10, y, colors::kSodium), c.set(906 + y % 7, y + 2, colors::kSodium);
    c.fill_ellipse(896, 104, 4, 2, rgb(255, 196, 92, 120));
    // Pavement, kerb, gutter and road.
    for (int y = ground; y < 149; ++y)
        for (int x = 0; x < W; ++x) {
            Rgba p = rgb(76, 72, 96);
            const int slab = (x + (y > 134 ? 7 : 0)) / 14;
            if ((x + (y > 134 ? 7 : 0)) % 14 == 0 || y == 134 || y == ground) p = rgb(56, 52, 76);
            else if (noise(slab, y > 134, 9) < 0.3) p = rgb(70, 66, 90);
            if (noise(x, y, 10) < 0.04) p = shade(p, 0.85);
            c.set(x, y, p);
        }
    c.fill_rect(0, ground, W, 2, rgb(40, 36, 60));  // the wall's foot in shadow
    c.fill_rect(0, 149, W, 3, rgb(112, 108, 128));
    c.fill_rect(0, 149, W, 1, rgb(140, 136, 154));
    c.fill_rect(0, 152, W, 1, rgb(24, 22, 36));
    for (int y = 153; y < H; ++y)
        for (int x = 0; x < W; ++x) c.set(x, y, noise(x, y, 13) < 0.08 ? rgb(50, 48, 70) : rgb(36, 34, 52));
    for (int x = 0; x < W; x += 60) c.fill_rect(x + 20, 157, 24, 1, rgb(120, 116, 120));  // worn road markings
    // A litter bin by the stop, a cardboard bed where the beggar sleeps.
    box(c, 720, 130, 7, 10, rgb(70, 100, 80), kOut);
    c.fill_polygon({{370.0, 122.0}, {420.0, 122.0}, {426.0, 130.0}, {364.0, 130.0}}, rgb(150, 120, 80));
    c.line(364, 130, 426, 130, kOut);
    c.fill_rect(374, 118, 3, 5, rgb(60, 120, 70));  // empty bottles
    c.fill_rect(379, 120, 3, 3, rgb(110, 70, 40));
    paint_bus_sign(c, L::kParadaX, L::kParadaY);
    return c;
}

// Lamp posts at the kerb: their feet, heights and the lanterns' centres.
constexpr int kLampX[] = {110, 300, 540, 780, 944};
constexpr int kLampFoot = 154, kLampTop = 42;

Canvas paint_farolas() {
    Canvas c(L::kCalleWidth, L::kHeight);
    for (int x : kLampX) {
        outlined(c, [&](Canvas& l) {
            const Rgba iron = rgb(34, 36, 54), iron_lit = rgb(70, 72, 96);
            l.fill_rect(x - 3, kLampFoot - 8, 7, 8, iron);          // base
            l.fill_rect(x - 2, kLampFoot - 12, 5, 4, iron);
            l.fill_rect(x - 1, kLampTop + 10, 3, kLampFoot - 12 - kLampTop - 10, iron);  // shaft
            l.fill_rect(x - 1, kLampTop + 10, 1, kLampFoot - 12 - kLampTop - 10, iron_lit);
            l.fill_rect(x - 2, kLampTop + 30, 5, 2, iron);          // collar
            l.fill_rect(x - 3, kLampTop + 8, 7, 3, iron);           // lantern seat
            l.fill_polygon({{x - 4.0, kLampTop + 0.0}, {x + 5.0, kLampTop + 0.0}, {x + 3.0, kLampTop + 8.0}, {x - 2.0, kLampTop + 8.0}},
                           colors::kSodium);                        // the glass, alight
            l.fill_rect(x - 1, kLampTop + 1, 3, 5, rgb(255, 240, 190));
            l.fill_polygon({{x - 5.0, kLampTop + 0.0}, {x + 6.0, kLampTop + 0.0}, {x + 0.5, kLampTop - 5.0}}, iron);  // cap
            l.set(x, kLampTop - 6, iron);
        });
    }
    return c;
}

Canvas paint_luces_2() {
    Canvas c(L::kCalleWidth, L::kHeight);
    for (int x : kLampX) {
        light_pool(c, x, 90, 46, 48, colors::kSodium, 46, 119);        // glow on the wall behind
        light_pool(c, x, 136, 58, 14, colors::kSodium, 80);            // pool on the pavement
        light_pool(c, x, 152, 40, 4, colors::kSodium, 60);             // the kerb catches it
    }
    return c;
}

Canvas paint_luces() {
    Canvas c(L::kCalleWidth, L::kHeight);
    for (int x : kLampX) {
        light_pool(c, x + 0.5, kLampTop + 4, 22, 20, colors::kSodium, 70);  // halo around the lantern
        light_pool(c, x + 0.5, kLampTop + 4, 8, 8, rgb(255, 230, 170), 90);
        // A faint cone down to the pavement, over whoever passes under it.
        for (int y = kLampTop + 10; y < 150; ++y) {
            const double t = double(y - kLampTop - 10) / (150 - kLampTop - 10), half = 5 + 38 * t;
            for (int xx = int(x - half); xx <= int(x + half); ++xx)
                if (bayer4(xx, y) < 0.35 * (1 - std::abs(xx - x) / half)) c.blend(xx, y, rgb(255, 196, 92, 34));
        }
    }
    return c;
}

}  // namespace

std::vector<Sprite> paint_home_rooms() {
    std::vector<Sprite> out;
    out.push_back(single("casa_lira", paint_casa_lira(), 0, 0));
    out.push_back(single("calle_lira", paint_calle_lira(), 0, 0));
    out.push_back(single("spr_calle_lira_luces", paint_luces(), 0, 0));
    out.push_back(single("spr_calle_lira_luces_2", paint_luces_2(), 0, 0));
    out.push_back(single("spr_calle_lira_farolas", paint_farolas(), 0, 0));
    return out;
}

}  // namespace lira::assets
