// The bar's things: the stools at the counter and the slot machine in the corner, with its
// lights, its reels, its spin, its win and its loss.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "assets/paint/palette.h"
#include "world/bar/art/bar_art.h"
#include "assets/paint/texture.h"

namespace lira::assets {

namespace L = bar_layout;

namespace {

const Rgba kOut = colors::kOutline;

// ---- the stools ----------------------------------------------------------------------------

// The stool she sits on is painted with her, from the same lines: seat 18 px above the feet,
// red leather on a wooden frame with a footrest. Origin at the middle of its feet.
Sprite paint_silla_bar() {
    constexpr int w = 20, h = 24, cx = 10, floor = 21;
    Canvas l(w, h);
    const Rgba wood = rgb(104, 64, 46), dark = rgb(66, 38, 30);
    const int seat = floor - L::kTabureteSeat;
    l.fill_rect(cx - 5, seat, 11, 2, rgb(150, 40, 52));
    l.fill_rect(cx - 4, seat + 2, 9, 1, dark);
    l.line(cx - 3, seat + 3, cx - 5, floor, wood);
    l.line(cx + 3, seat + 3, cx + 5, floor, wood);
    l.line(cx - 4, floor - 6, cx + 4, floor - 6, wood);
    l.outline(kOut);
    Sprite s = assets::single("spr_silla_bar", l, cx, floor);
    return s;
}

// ---- the slot machine ----------------------------------------------------------------------

// The cabinet: 28 px wide and 56 tall, feet at the origin; a marquee ringed with bulbs, a
// glass of prizes, the three reels behind their window, the buttons and the coin slot, the
// tray, and the lever on its right side.
constexpr int kMW = 40, kMH = 64, kMX = 19, kMY = 62;  // canvas and origin
constexpr int kCabL = kMX - 14, kCabR = kMX + 13, kCabT = kMY - 56;
constexpr int kReelT = kMY - 37, kReelH = 11, kReelW = 6;
constexpr std::array<int, 3> kReelX = {kMX - 10, kMX - 3, kMX + 4};

const Rgba kBody = rgb(150, 30, 44), kBodyDark = rgb(96, 18, 32), kChrome = rgb(196, 200, 214),
           kGold = rgb(232, 184, 70), kBulbOff = rgb(120, 84, 40), kBulbOn = rgb(255, 236, 150);

enum Sym { kSiete, kCereza, kCampana, kBarra, kLimon };
constexpr std::array<Sym, 10> kTira = {kSiete, kCereza, kLimon, kCampana, kBarra, kCereza, kSiete, kLimon, kBarra, kCampana};

// One symbol, 6 x 7, its top-left at (x, y); clipped to the reel window by the caller.
void symbol(Canvas& c, int x, int y, Sym s, int clip_top, int clip_bottom) {
    auto put = [&](int px, int py, Rgba col) {
        if (y + py >= clip_top && y + py < clip_bottom) c.set(x + px, y + py, col);
    };
    auto P = [&](int px, int py, Rgba col) { put(px, py, col); };
    switch (s) {
        case kSiete:
            for (int i = 0; i < 5; ++i) P(i, 0, rgb(220, 30, 40));
            P(4, 1, rgb(220, 30, 40));
            P(3, 2, rgb(220, 30, 40));
            P(3, 3, rgb(220, 30, 40));
            P(2, 4, rgb(220, 30, 40));
            P(2, 5, rgb(220, 30, 40));
            P(2, 6, rgb(160, 20, 30));
            break;
        case kCereza:
            P(3, 0, rgb(60, 150, 60));
            P(2, 1, rgb(60, 150, 60));
            P(4, 1, rgb(60, 150, 60));
            P(1, 2, rgb(60, 150, 60));
            P(4, 2, rgb(60, 150, 60));
            for (int dy = 3; dy < 6; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    P(dx, dy, rgb(210, 30, 50));
                    P(dx + 4, dy, rgb(210, 30, 50));
                }
            P(0, 3, rgb(255, 140, 150));
            P(4, 3, rgb(255, 140, 150));
            break;
        case kCampana:
            P(2, 0, rgb(200, 150, 40));
            P(3, 0, rgb(200, 150, 40));
            for (int dy = 1; dy < 5; ++dy)
                for (int dx = 2 - (dy + 1) / 2; dx <= 3 + (dy + 1) / 2; ++dx) P(dx, dy, rgb(246, 200, 60));
            for (int dx = 0; dx < 6; ++dx) P(dx, 5, rgb(200, 150, 40));
            P(2, 6, rgb(140, 100, 30));
            P(3, 6, rgb(140, 100, 30));
            P(2, 2, rgb(255, 250, 200));
            break;
        case kBarra:
            for (int dy = 1; dy < 6; ++dy)
                for (int dx = 0; dx < 6; ++dx) P(dx, dy, dy == 1 || dy == 5 ? rgb(30, 30, 40) : rgb(236, 236, 236));
            P(1, 3, rgb(30, 30, 40));
            P(3, 3, rgb(30, 30, 40));
            P(4, 3, rgb(30, 30, 40));
            break;
        case kLimon:
            for (int dy = 1; dy < 6; ++dy)
                for (int dx = dy == 1 || dy == 5 ? 1 : 0; dx < (dy == 1 || dy == 5 ? 5 : 6); ++dx) P(dx, dy, rgb(240, 220, 60));
            P(1, 2, rgb(255, 250, 190));
            P(5, 3, rgb(190, 170, 40));
            break;
    }
}

// A reel: `pos` is its turn in symbol heights (fractions show the strip between two symbols);
// a spinning reel is smeared along its length.
void reel(Canvas& c, int x, double pos, bool spinning) {
    const int top = kReelT, bottom = kReelT + kReelH;
    c.fill_rect(x - 1, top, kReelW + 2, kReelH, rgb(246, 240, 226));
    for (int y = top; y < bottom; ++y) {  // curved: darker to the top and bottom
        const double t = std::abs((y + 0.5 - (top + bottom) / 2.0) / (kReelH / 2.0));
        if (t > 0.6) for (int xx = x - 1; xx < x + kReelW + 1; ++xx) c.set(xx, y, shade(c.at(xx, y), 1 - 0.35 * (t - 0.6) / 0.4));
    }
    const int step = 9;
    const double base = pos * step;
    const int first = int(std::floor(base / step)) - 1;
    for (int k = first; k < first + 4; ++k) {
        const Sym s = kTira[((k % 10) + 10) % 10];
        const int sy = int(std::lround(top + 2 + k * step - base));
        symbol(c, x, sy, s, top, bottom);
    }
    if (spinning)  // the blur: every pixel of the reel dragged down two pixels
        for (int xx = x - 1; xx < x + kReelW + 1; ++xx) {
            std::array<Rgba, 16> col{};
            for (int y = top; y < bottom; ++y) col[y - top] = c.at(xx, y);
            for (int y = top; y < bottom; ++y) {
                const Rgba a = col[y - top], b = col[(y - top + kReelH - 2) % kReelH], d = col[(y - top + kReelH - 4) % kReelH];
                c.set(xx, y, mix(mix(a, b, 0.5), d, 0.33));
            }
        }
}

// What one frame of the machine shows.
struct Estado {
    std::array<double, 3> reels{};  // positions on the strip
    bool spinning = false;
    int bulbs = 0;        // 0 all dim, 1 all lit, 2 chase (one lit and its neighbours), 3 every other
    int phase = 0;        // where the chase is, or which half of "every other" is lit
    double glow = 0.4;    // the light of the reels' window and the marquee, 0..1
    bool win_light = false;  // the lamp on top
    int coins = 0;        // coins in the tray
    int falling = -1;     // a coin on its way down the chute (its height), -1 none
    bool payline = false;
};

void bulb_ring(Canvas& c, const Estado& e) {
    // Bulbs around the marquee, clockwise from the top-left.
    std::vector<std::pair<int, int>> pts;
    for (int x = kCabL + 2; x <= kCabR - 2; x += 3) pts.push_back({x, kCabT + 1});
    for (int y = kCabT + 4; y <= kCabT + 9; y += 3) pts.push_back({kCabR - 1, y});
    for (int x = kCabR - 2; x >= kCabL + 2; x -= 3) pts.push_back({x, kCabT + 11});
    for (int y = kCabT + 9; y >= kCabT + 4; y -= 3) pts.push_back({kCabL + 1, y});
    const int n = int(pts.size());
    for (int i = 0; i < n; ++i) {
        bool on = false;
        if (e.bulbs == 1) on = true;
        else if (e.bulbs == 2) on = (i - e.phase + n) % n < 3 || (i - e.phase - n / 2 + 2 * n) % n < 3;
        else if (e.bulbs == 3) on = (i + e.phase) % 2 == 0;
        const auto [x, y] = pts[i];
        c.set(x, y, on ? kBulbOn : kBulbOff);
        if (on) {
            for (auto [ax, ay] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}})
                c.blend(x + ax, y + ay, rgb(255, 220, 120, 150));
        }
    }
}

Canvas machine_frame(const Estado& e) {
    Canvas c(kMW, kMH);
    // The glow it throws on the wall and floor behind it.
    for (int y = 0; y < kMH; ++y)
        for (int x = 0; x < kMW; ++x) {
            const double d = std::hypot(x - kMX + 0.5, (y - kReelT - 4) * 0.8) / 22.0;
            if (d < 1) c.set(x, y, rgb(255, 110, 100, int((1 - d) * (1 - d) * (30 + 50 * e.glow))));
        }
    Canvas l(kMW, kMH);
    // Plinth, body, marquee with a rounded top.
    l.fill_rect(kCabL + 1, kMY - 5, 26, 5, rgb(40, 20, 26));
    l.fill_rect(kCabL, kCabT + 12, 28, kMY - 5 - kCabT - 12, kBody);
    l.fill_rect(kCabL, kCabT + 2, 28, 10, rgb(120, 20, 36));
    l.fill_rect(kCabL + 2, kCabT, 24, 2, rgb(120, 20, 36));
    // Chrome trim and a gold band.
    l.fill_rect(kCabL, kCabT + 12, 28, 1, kChrome);
    l.fill_rect(kCabL, kMY - 22, 28, 1, kChrome);
    l.fill_rect(kCabL, kMY - 14, 28, 2, kGold);
    // Side shading: the right side turns away.
    for (int y = kCabT + 12; y < kMY - 5; ++y) {
        l.set(kCabR, y, kBodyDark);
        l.set(kCabR - 1, y, shade(kBody, 0.8));
    }
    // The lever, on its right side.
    l.fill_rect(kCabR + 1, kMY - 30, 2, 4, kChrome);
    l.fill_rect(kCabR + 2, kMY - 44, 1, 15, kChrome);
    l.fill_ellipse(kCabR + 2.5, kMY - 45.5, 1.8, 1.8, rgb(220, 30, 40));
    l.outline(kOut);
    c.blit(l, 0, 0);

    // The marquee's lit panel: a star and three sevens.
    const Rgba panel = mix(rgb(90, 30, 60), rgb(255, 200, 120), 0.25 + 0.5 * e.glow);
    c.fill_rect(kCabL + 3, kCabT + 3, 22, 7, panel);
    for (int k = 0; k < 3; ++k) {
        const int x = kMX - 8 + k * 6;
        c.fill_rect(x, kCabT + 4, 3, 1, rgb(200, 20, 40));
        c.set(x + 2, kCabT + 5, rgb(200, 20, 40));
        c.set(x + 1, kCabT + 6, rgb(200, 20, 40));
        c.set(x + 1, kCabT + 7, rgb(200, 20, 40));
        c.set(x + 1, kCabT + 8, rgb(200, 20, 40));
    }
    bulb_ring(c, e);
    // The win lamp on top.
    c.fill_rect(kMX - 2, kCabT - 3, 5, 3, e.win_light ? rgb(255, 80, 60) : rgb(110, 40, 40));
    c.set(kMX - 1, kCabT - 3, e.win_light ? rgb(255, 220, 200) : rgb(150, 70, 70));
    c.rect(kMX - 3, kCabT - 4, 7, 5, kOut);
    if (e.win_light)
        for (int y = kCabT - 10; y < kCabT + 2; ++y)
            for (int x = kMX - 8; x < kMX + 9; ++x) {
                const double d = std::hypot(x - kMX, (y - kCabT + 2) * 1.2) / 8.0;
                if (d < 1) c.blend(x, y, rgb(255, 90, 70, int(120 * (1 - d))));
            }

    // The prize table behind glass.
    c.fill_rect(kCabL + 3, kCabT + 14, 22, 6, rgb(40, 24, 40));
    for (int k = 0; k < 3; ++k) {
        c.fill_rect(kCabL + 5, kCabT + 15 + k * 2, 3, 1, k == 0 ? rgb(220, 40, 50) : k == 1 ? rgb(240, 200, 60) : rgb(230, 230, 230));
        c.fill_rect(kCabL + 12, kCabT + 15 + k * 2, 10 - k * 3, 1, kGold);
    }
    // The reels behind their window.
    c.fill_rect(kCabL + 2, kReelT - 2, 24, kReelH + 4, rgb(30, 20, 24));
    for (int i = 0; i < 3; ++i) reel(c, kReelX[i], e.reels[i], e.spinning);
    if (e.payline) c.fill_rect(kCabL + 2, kReelT + kReelH / 2, 24, 1, rgb(255, 60, 60));
    // The glass over them shines.
    for (int y = kReelT; y < kReelT + kReelH; ++y) c.blend(kCabL + 3 + (y - kReelT) / 3, y, rgb(255, 255, 255, 60));
    c.rect(kCabL + 2, kReelT - 2, 24, kReelH + 4, kChrome);
    // The coin slot on the left, where she stands, and the buttons.
    c.fill_rect(kCabL + 3, kMY - 21, 3, 4, rgb(60, 60, 70));
    c.fill_rect(kCabL + 4, kMY - 20, 1, 2, rgb(16, 12, 16));
    for (int k = 0; k < 3; ++k)
        c.fill_rect(kCabL + 10 + k * 5, kMY - 20, 3, 2, k == 1 ? rgb(60, 160, 220) : rgb(250, 230, 120));
    // The tray: a dark mouth with a chrome lip; coins in it.
    c.fill_rect(kMX - 7, kMY - 11, 14, 4, rgb(24, 16, 20));
    c.fill_rect(kMX - 8, kMY - 7, 16, 1, kChrome);
    for (int k = 0; k < e.coins; ++k) {
        const int x = kMX - 6 + (k * 5) % 12, y = kMY - 8 - (k / 3);
        c.fill_rect(x, y, 2, 1, kGold);
        c.set(x, y - 1, rgb(255, 230, 140));
    }
    if (e.falling >= 0) c.fill_rect(kMX - 1, kMY - 11 + e.falling, 2, 1, rgb(255, 220, 110));
    return c;
}

Sprite machine(const char* name, int frames, const std::function<Estado(int)>& at) {
    Sprite s;
    s.name = name;
    for (int f = 0; f < frames; ++f) s.frames.push_back(machine_frame(at(f)));
    s.xorig = kMX;
    s.yorig = kMY;
    return s;
}

constexpr int kFrames = 18;  // every picture of the machine; its own rests on frame 17
constexpr std::array<double, 3> kReposo = {1, 6, 2};   // cherry, seven, lemon
constexpr std::array<double, 3> kPremio = {0, 6, 0};   // three sevens
constexpr std::array<double, 3> kNada = {6, 1, 4};     // seven, cherry, bar

std::vector<Sprite> paint_tragaperras() {
    std::vector<Sprite> out;
    // Its own picture: the lights chase round the marquee, and come to rest all lit softly.
    out.push_back(machine("spr_tragaperras", kFrames, [](int f) {
        Estado e;
        e.reels = kReposo;
        e.bulbs = f == kFrames - 1 ? 3 : 2;
        e.phase = f == kFrames - 1 ? 0 : f;
        e.glow = f == kFrames - 1 ? 0.35 : 0.5;
        return e;
    }));
    // Waiting for a coin: every other bulb, slowly turning over.
    out.push_back(machine("spr_tragaperras_quieta", kFrames, [](int f) {
        Estado e;
        e.reels = kReposo;
        e.bulbs = 3;
        e.phase = f / 3;
        e.glow = 0.45 + 0.1 * std::sin(f * 6.283 / kFrames);
        return e;
    }));
    // The reels spin at their own speeds; every light runs.
    out.push_back(machine("spr_tragaperras_encendida", kFrames, [](int f) {
        Estado e;
        e.spinning = true;
        for (int i = 0; i < 3; ++i) e.reels[i] = f * (0.55 + 0.12 * i);
        e.bulbs = 2;
        e.phase = f * 2;
        e.glow = 0.8 + 0.2 * (f % 2);
        return e;
    }));
    // Three sevens: the lamp on top, the bulbs flashing, coins dropping into the tray; it ends
    // where it began, the sevens on the line.
    out.push_back(machine("spr_tragaperras_ganar", kFrames, [](int f) {
        Estado e;
        e.reels = kPremio;
        e.payline = true;
        e.bulbs = f == 0 ? 1 : 3;
        e.phase = f;
        e.glow = 1;
        e.win_light = f == 0 || f % 4 < 2;
        e.coins = f == 0 ? 6 : std::min(6, f / 2);
        e.falling = f > 0 && f < 13 ? (f % 2) * 2 : -1;
        return e;
    }));
    // Nothing: the lights go out one after another, and the machine waits again, dim.
    out.push_back(machine("spr_tragaperras_perder", kFrames, [](int f) {
        Estado e;
        e.reels = kNada;
        e.bulbs = f == 0 ? 0 : f < 8 ? (f % 2 ? 1 : 0) : 0;
        e.glow = f == 0 ? 0.25 : std::max(0.2, 0.8 - f * 0.06);
        return e;
    }));
    return out;
}

}  // namespace

std::vector<Sprite> paint_bar_things() {
    std::vector<Sprite> out;
    out.push_back(paint_silla_bar());
    for (auto& s : paint_tragaperras()) out.push_back(std::move(s));
    return out;
}

}  // namespace lira::assets
