// The three rooms of the ending: the nave at night, lit by candles and a little moonlight; the
// dark side chapel of the confessional; the doctor's cold office. And the candles' flicker.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "assets/paint/palette.h"
#include "world/church/art/church_art.h"
#include "world/church/art/church_paint.h"

namespace lira::assets {

using namespace church_paint;
namespace L = church_layout;

// ---- helpers shared by the pictures of the ending ------------------------------------------

namespace church_paint {

void flame(Canvas& c, int x, int y, int h, int lean) {
    // A teardrop: orange rim, yellow body, a white heart low in it.
    for (int i = 0; i < h; ++i) {
        const double t = double(i) / std::max(1, h - 1);  // 0 at the wick, 1 at the tip
        const int fx = x + int(std::lround(lean * t * t));
        const int fy = y - i;
        const bool wide = t > 0.2 && t < 0.65 && h >= 4;
        c.set(fx, fy, t > 0.75 ? colors::kSodiumDeep : colors::kSodium);
        if (wide) c.set(fx - 1, fy, colors::kSodiumDeep);
        if (i == 1 || (i == 2 && h >= 5)) c.set(fx, fy, rgb(255, 246, 214));
    }
}

}  // namespace church_paint

namespace {

const Rgba kOut = colors::kOutline;

// A pointed arch of width w whose springing line is at y (the point rises w * 0.6 above it):
// true for pixels inside it.
bool in_lancet(int x, int y, int cx, int spring, int w) {
    const double half = w / 2.0;
    const double dx = std::abs(x + 0.5 - cx);
    if (dx > half) return false;
    if (y >= spring) return true;
    // Two arcs of radius w centred on the opposite sides.
    const double r = w;
    const double ox = half - r;  // the centre of the arc on the far side, relative to cx
    return std::hypot(dx - ox, (spring - (y + 0.5))) <= r;
}

// Stained glass: leaded panes of deep colours, a small figure's halo in the middle.
void stained_glass(Canvas& c, int cx, int top, int w, int h, int seed) {
    const std::array<Rgba, 5> glass = {rgb(132, 28, 52), rgb(40, 58, 138), rgb(176, 122, 44), rgb(36, 96, 70),
                                       rgb(92, 36, 112)};
    const int spring = top + int(w * 0.6);
    for (int y = top; y < top + h; ++y)
        for (int x = cx - w / 2; x < cx + w / 2; ++x) {
            if (!in_lancet(x, y, cx, spring, w)) continue;
            const int px = (x - cx + 64) / 4, py = (y - top) / 5;
            Rgba g = glass[std::size_t(int(noise(px, py, seed) * 5) % 5)];
            if ((x - cx + 64) % 4 == 0 || (y - top) % 5 == 0) g = rgb(22, 16, 28);  // lead
            c.set(x, y, g);
        }
    // A pale halo and robe in the upper panes: a saint, hard to make out at night.
    c.fill_ellipse(cx + 0.5, top + 12.5, 3, 3, rgb(214, 190, 120));
    c.fill_rect(cx - 2, top + 16, 5, 14, rgb(150, 140, 168));
    c.fill_rect(cx, top + 16, 1, 14, rgb(22, 16, 28));
}

// A pew seen end on, facing the altar (to the right): its carved end board is the pew's
// profile, a tall back on the left and the seat in front of it. Its feet stand at (x, foot).
void pew_end(Canvas& c, int x, int foot, int h, Rgba wood, Rgba dark, Rgba lit) {
    const int back = std::max(2, h / 6), seat = h / 2, len = h * 3 / 5;
    // The kneeler of the pew behind, low in front of the board.
    c.fill_rect(x + len + 1, foot - h / 5, h / 4, 2, dark);
    c.fill_polygon({{double(x), double(foot)}, {double(x), double(foot - h)}, {double(x + back), double(foot - h)},
                    {double(x + back + 1), double(foot - seat)}, {double(x + len), double(foot - seat)},
                    {double(x + len), double(foot)}},
                   wood);
    // The carved recess of the board, the lit edges of the top rail and the seat.
    c.fill_rect(x + back + 2, foot - seat + 2, len - back - 4, seat - 4, dark);
    c.fill_rect(x, foot - h, back, 1, lit);
    c.fill_rect(x + back + 1, foot - seat, len - back - 1, 1, lit);
    c.fill_rect(x, foot - h, 1, h - 1, shade(lit, 0.9));
    c.fill_rect(x - 1, foot, len + 3, 1, shade(dark, 0.8));  // its shadow
}

const Rgba kStone = rgb(96, 82, 108), kStoneDark = rgb(70, 58, 84), kStoneLit = rgb(122, 106, 128);

// Ashlar down to `wall`: courses of 8 rows, blocks of 16 staggered, each block a shade of its own.
void ashlar(Canvas& c, int wall, int seed) {
    for (int y = 0; y < wall; ++y)
        for (int x = 0; x < c.width(); ++x) {
            const int course = y / 8, bx = (x + (course % 2) * 8) / 16;
            Rgba p = mix(kStoneDark, kStone, 0.42 + 0.4 * noise(bx, course, seed));
            if (y % 8 == 0 || (x + (course % 2) * 8) % 16 == 0) p = shade(kStoneDark, 0.8);
            if (noise(x, y, seed + 1) < 0.05) p = shade(p, 0.9);
            c.set(x, y, p);
        }
}

// Stone flags from `wall` down, in courses that widen toward us; `marble_from` onward (the
// chancel) they are pale marble.
void flagstones(Canvas& c, int wall, int seed, int marble_from = 1 << 20) {
    const int rows[] = {wall, 104, 109, 115, 122, 130, 139, 149, c.height()};
    for (int r = 0; r + 1 < int(std::size(rows)); ++r) {
        const int y0 = rows[r], y1 = rows[r + 1], len = 14 + r * 5;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < c.width(); ++x) {
                const int seg = (x + r * 11) / len;
                Rgba p = mix(rgb(66, 56, 74), rgb(84, 72, 90), noise(seg, r, seed));
                if (x >= marble_from) p = mix(rgb(104, 92, 104), rgb(120, 108, 116), noise(seg, r, seed + 1));
                if ((x + r * 11) % len == 0) p = shade(p, 0.7);
                c.set(x, y, p);
            }
        c.line(0, y0, c.width(), y0, rgb(48, 40, 56));
    }
}

// ---- iglesia ----------------------------------------------------------------------------------

constexpr int kPilastras[] = {78, 182, 262, 404};
constexpr int kVentanas[] = {130, 222, 364};
constexpr int kVelaAltarIzq = 452, kVelaAltarDer = 488, kVelaAltarPie = 78;
constexpr int kCandelabros[] = {436, 506};
constexpr int kCandelabroPie = 58;  // the top of the tall stands, where the candle sits
constexpr int kLamparaX = 412, kLamparaY = 52;
constexpr int kVotivaFilas = 3;

const Rgba kWood = rgb(96, 52, 44), kWoodDark = rgb(58, 30, 30), kWoodLit = rgb(134, 78, 58);
const Rgba kGold = rgb(196, 150, 70), kGoldDark = rgb(122, 86, 40), kGoldLit = rgb(246, 208, 130);

// The small flames of the votive rack, row by row.
std::vector<Point> votive_flames() {
    std::vector<Point> out;
    for (int row = 0; row < kVotivaFilas; ++row)
        for (int i = 0; i < 5 - row; ++i) out.push_back({double(L::kVotivasX - 12 + row * 3 + i * 6), double(96 - row * 6)});
    return out;
}

Canvas paint_iglesia_albedo() {
    const int W = L::kIglesiaWidth, H = L::kHeight, wall = L::kIglesiaPared;
    Canvas c(W, H);
    ashlar(c, wall, 3);
    // The vault: ribs springing from each pilaster, the webs in shadow between them.
    for (int y = 0; y < 22; ++y)
        for (int x = 0; x < W; ++x) c.set(x, y, mix(rgb(30, 24, 42), c.at(x, y), y / 22.0));
    for (int i = 0; i + 1 < int(std::size(kPilastras)); ++i) {
        const double a = kPilastras[i] + 6, b = kPilastras[i + 1] + 6, mid = (a + b) / 2, half = (b - a) / 2;
        for (int x = int(a); x <= int(b); ++x) {
            const double t = (x - mid) / half;
            const int y = int(std::lround(26 - 22 * std::sqrt(std::max(0.0, 1 - t * t))));
            c.set(x, y, kStoneLit);
            c.set(x, y + 1, kStoneDark);
        }
    }
    // Pilasters with capitals and bases.
    for (int px : kPilastras) {
        const int w = px == 404 ? 14 : 12;
        for (int y = 20; y < wall; ++y)
            for (int x = px; x < px + w; ++x) c.set(x, y, mix(kStone, kStoneLit, (x - px) / double(w) * 0.8));
        c.fill_rect(px, 20, 1, wall - 20, kStoneLit);
        c.fill_rect(px + w - 1, 20, 1, wall - 20, kStoneDark);
        box(c, px - 2, 26, w + 4, 4, kStoneLit, kStoneDark);
        box(c, px - 2, wall - 6, w + 4, 6, kStoneLit, kStoneDark);
    }
    // Lancet windows with their stained glass and deep stone reveals.
    for (int i = 0; i < int(std::size(kVentanas)); ++i) {
        const int cx = kVentanas[i], top = 30, w = 18, h = 44;
        for (int y = top - 2; y < top + h + 2; ++y)
            for (int x = cx - w / 2 - 2; x < cx + w / 2 + 2; ++x)
                if (in_lancet(x, y, cx, top + int(w * 0.6), w + 4)) c.set(x, y, kStoneDark);
        stained_glass(c, cx, top, w, h, 20 + i);
        c.fill_rect(cx - w / 2 - 2, top + h, w + 4, 2, kStoneLit);  // sill
    }
    // The church door she came in by, closed behind her: two leaves under a round arch.
    {
        const int cx = L::kPuertaIglesiaX, w = 28, top = 48;
        for (int y = top - 16; y < wall; ++y)
            for (int x = cx - w / 2 - 3; x < cx + w / 2 + 3; ++x) {
                const double dx = x + 0.5 - cx, dy = (top + 0.5) - (y + 0.5);
                if (y < top && std::hypot(dx, dy) > w / 2.0 + 3) continue;
                c.set(x, y, kStoneLit);
            }
        for (int y = top - 14; y < wall; ++y)
            for (int x = cx - w / 2; x < cx + w / 2; ++x) {
                const double dx = x + 0.5 - cx, dy = (top + 0.5) - (y + 0.5);
                if (y < top && std::hypot(dx, dy) > w / 2.0) continue;
                Rgba p = (x - cx + 20) % 5 == 0 ? kWoodDark : kWood;
                if (x == cx || x == cx - 1) p = kWoodDark;
                c.set(x, y, p);
            }
        for (int y = top + 4; y < wall - 4; y += 8)
            for (int x : {cx - 10, cx - 5, cx + 4, cx + 9}) c.set(x, y, rgb(60, 60, 70));  // studs
        c.fill_rect(cx - 4, top + 26, 2, 3, rgb(60, 60, 70));
        c.fill_rect(cx + 2, top + 26, 2, 3, rgb(60, 60, 70));
    }
    // The organ in its gallery over the door: a wooden case, a row of pipes rising to the middle.
    {
        const int l = 6, r = 74, base = 30;
        box(c, l - 2, base, r - l + 4, 4, kWoodLit, kWoodDark);
        c.fill_rect(l - 2, base + 4, r - l + 4, 1, kGoldDark);
        c.fill_rect(l, 8, r - l, base - 8, kWoodDark);
        for (int i = 0; i < 13; ++i) {
            const int x = l + 2 + i * 5, h = 10 + 2 * std::min(i, 12 - i);
            const int top = base - h;
            c.fill_rect(x, top, 3, h, rgb(150, 150, 166));
            c.fill_rect(x, top, 1, h, rgb(200, 200, 214));
            c.fill_rect(x + 2, top, 1, h, rgb(100, 100, 118));
            c.fill_rect(x, base - 5, 3, 1, rgb(40, 36, 50));  // its mouth
            c.set(x + 1, top - 1, rgb(120, 120, 136));
        }
        c.fill_rect(l - 3, 6, r - l + 6, 2, kWoodLit);
    }
    // The holy water font by the door.
    box(c, 50, 86, 4, 14, kStoneLit, kStoneDark);
    c.fill_ellipse(52, 85, 6, 2.5, kStoneLit);
    c.fill_rect(47, 84, 10, 1, rgb(90, 110, 140));
    // Stations of the way of the cross: small dark plaques with a cross on them.
    for (int x : {104, 156, 204, 244, 290, 340, 390}) {
        if (x == 340) continue;
        box(c, x - 4, 40, 9, 11, kWoodDark, shade(kWoodDark, 0.7));
        c.fill_rect(x, 42, 1, 7, kGoldDark);
        c.fill_rect(x - 2, 44, 5, 1, kGoldDark);
    }
    // The rack of votive candles: an iron frame, three rows of red glass cups.
    {
        const int cx = L::kVotivasX;
        const Rgba iron = rgb(36, 32, 42);
        c.fill_rect(cx - 15, 100, 2, 1, iron);
        c.fill_rect(cx - 14, 84, 1, 16, iron);
        c.fill_rect(cx + 14, 84, 1, 16, iron);
        for (int row = 0; row < kVotivaFilas; ++row) c.fill_rect(cx - 15 + row * 3, 99 - row * 6, 31 - row * 6, 1, iron);
        for (const Point f : votive_flames()) {
            c.fill_rect(int(f.x) - 1, int(f.y) + 1, 3, 2, rgb(168, 34, 44));
            c.set(int(f.x), int(f.y), rgb(236, 226, 200));
        }
        box(c, cx + 17, 92, 6, 8, kWoodDark, shade(kWoodDark, 0.7));  // the offering box
        c.fill_rect(cx + 18, 93, 4, 1, rgb(20, 16, 20));
    }
    // The confessional, far down the nave, its curtain drawn.
    {
        const int cx = L::kConfesionarioFondoX, l = cx - 20, top = 40;
        box(c, l, top, 40, wall - top, kWood, kWoodDark);
        c.fill_rect(l - 2, top - 4, 44, 4, kWoodLit);
        c.fill_rect(cx - 1, top - 9, 2, 5, kGoldDark);
        c.fill_rect(cx - 3, top - 7, 6, 1, kGoldDark);
        c.fill_rect(l + 13, top + 6, 14, wall - top - 6, kWoodDark);  // the priest's door
        for (int y = top + 10; y < top + 22; ++y)
            for (int x = l + 16; x < l + 24; ++x)
                if ((x + y) % 3 == 0) c.set(x, y, kWoodLit);  // its lattice
        for (int side : {l + 2, l + 29})
            for (int y = top + 6; y < wall - 2; ++y)
                for (int x = side; x < side + 9; ++x) c.set(x, y, (x - side) % 3 == 0 ? rgb(90, 20, 36) : rgb(122, 30, 48));
    }
    // The chancel: its arch, the red wall of the apse and the altarpiece.
    {
        const int l = 418;
        for (int y = 22; y < wall; ++y)
            for (int x = l; x < W; ++x) {
                Rgba p = (x / 3 + y / 9) % 2 ? rgb(96, 26, 40) : rgb(88, 22, 36);  // damask
                c.set(x, y, p);
            }
        // The retablo: gilded frames, three streets and two tiers of dark niches.
        const int rl = 438, rr = 502, rt = 16, rb = 84;
        c.fill_rect(rl - 2, rt - 4, rr - rl + 4, rb - rt + 4, kGoldDark);
        c.fill_rect(rl, rt, rr - rl, rb - rt, kGold);
        const int cols[] = {rl + 3, rl + 24, rl + 45};
        for (int i = 0; i < 3; ++i)
            for (int tier = 0; tier < 2; ++tier) {
                const int x = cols[i], y = rt + 4 + tier * 32, w = 16, h = 28;
                for (int yy = y; yy < y + h; ++yy)
                    for (int xx = x; xx < x + w; ++xx) {
                        const double dx = xx + 0.5 - (x + w / 2.0), dy = (y + 6.5) - (yy + 0.5);
                        if (yy < y + 6 && std::hypot(dx, dy) > w / 2.0) continue;
                        c.set(xx, yy, rgb(34, 30, 60));
                    }
                c.fill_rect(x - 1, y + h, w + 2, 1, kGoldLit);
                if (i == 1 && tier == 0) {
                    // The crucifix in the middle niche.
                    c.fill_rect(x + 7, y + 2, 2, 24, rgb(70, 40, 30));
                    c.fill_rect(x + 2, y + 8, 12, 2, rgb(70, 40, 30));
                    c.fill_rect(x + 7, y + 9, 2, 8, rgb(196, 170, 150));
                    c.set(x + 7, y + 8, rgb(196, 170, 150));
                } else {
                    // A saint's pale figure in each other niche.
                    c.fill_ellipse(x + 8, y + 9, 2, 2, rgb(180, 160, 150));
                    c.fill_rect(x + 6, y + 12, 5, 14, tier == 0 ? rgb(90, 70, 120) : rgb(120, 60, 60));
                }
            }
        for (int x = rl; x < rr; x += 3) c.set(x, rt + 1, kGoldLit);
        for (int y = rt; y < rb; y += 3) {
            c.set(rl + 1, y, kGoldLit);
            c.set(rr - 2, y, kGoldLit);
        }
        // The altar: its white cloth over a red frontal with a gold cross.
        const int al = L::kAltarX - 24, ar = L::kAltarX + 24, at = 84;
        c.fill_rect(al, at, ar - al, wall - at, rgb(130, 24, 42));
        c.fill_rect(al, at, ar - al, 2, rgb(236, 232, 222));
        c.fill_rect(al, at + 2, ar - al, 3, rgb(220, 214, 204));
        c.fill_rect(al, at + 5, ar - al, 1, kGold);
        c.fill_rect(L::kAltarX - 1, at + 7, 2, 8, kGold);
        c.fill_rect(L::kAltarX - 3, at + 9, 6, 2, kGold);
        c.rect(al, at, ar - al, wall - at, shade(rgb(130, 24, 42), 0.6));
        // Candlesticks on the altar, the tabernacle between them.
        for (int x : {kVelaAltarIzq, kVelaAltarDer}) {
            c.fill_rect(x - 2, at - 1, 5, 1, kGoldDark);
            c.fill_rect(x, kVelaAltarPie, 1, at - kVelaAltarPie, kGold);
            c.fill_rect(x - 1, kVelaAltarPie - 6, 3, 6, rgb(240, 232, 210));
        }
        box(c, L::kAltarX - 5, at - 9, 11, 9, kGold, kGoldDark);
        c.fill_rect(L::kAltarX - 2, at - 7, 5, 5, kGoldLit);
        // Tall candle stands on the floor.
        for (int x : kCandelabros) {
            c.fill_rect(x - 4, wall - 1, 9, 2, kGoldDark);
            c.fill_rect(x - 1, kCandelabroPie, 3, wall - kCandelabroPie, kGold);
            c.fill_rect(x - 3, kCandelabroPie, 7, 2, kGoldLit);
            c.fill_rect(x - 1, kCandelabroPie - 8, 3, 8, rgb(240, 232, 210));
        }
        // The sanctuary lamp on its chain.
        for (int y = 0; y < kLamparaY - 3; y += 2) c.set(kLamparaX, y, rgb(120, 100, 60));
        c.fill_rect(kLamparaX - 2, kLamparaY - 3, 5, 4, rgb(150, 20, 30));
        c.fill_rect(kLamparaX - 3, kLamparaY - 4, 7, 1, kGoldDark);
    }
    // The floor, the pale marble of the chancel, the runner up the aisle.
    flagstones(c, wall, 9, 404);
    c.fill_rect(404, wall, 1, H - wall, rgb(50, 42, 56));  // the chancel's step
    for (int y = L::kPasilloArriba + 3; y < L::kPasilloAbajo - 3; ++y)
        for (int x = 40; x < 404; ++x) {
            Rgba p = rgb(104, 26, 42);
            const int my = L::kPasilloArriba + 3 + (L::kPasilloAbajo - L::kPasilloArriba - 6) / 2;
            // A row of worn diamonds down the middle, a gold border each side.
            if (std::abs(x % 12 - 6) + std::abs(y - my) == 4) p = rgb(130, 44, 52);
            if (y == L::kPasilloArriba + 4 || y == L::kPasilloAbajo - 5) p = rgb(160, 120, 60);
            else if (noise(x / 2, y, 12) < 0.12) p = shade(p, 0.85);
            c.set(x, y, p);
        }
    // The pews: the far row by their carved ends beyond the aisle, the near row larger and
    // darker along the bottom, cut by the frame.
    for (int x = 92; x < 396; x += 22)
        if (x < L::kConfesionarioFondoX - 32 || x > L::kConfesionarioFondoX + 22)
            pew_end(c, x, L::kPasilloArriba - 1, 17, kWood, kWoodDark, kWoodLit);
    for (int x = 64; x < 400; x += 34) pew_end(c, x, H + 6, 30, shade(kWood, 0.7), shade(kWoodDark, 0.8), kWood);
    return c;
}

// How the nave is lit: a dim violet everywhere, warm around the candles, the moon through the
// windows on the floor.
Light iglesia_light(int x, int y) {
    double warm = 0;
    warm += 1.0 * glow(x, y, L::kAltarX, 78, 110, 1.1);
    warm += 0.55 * glow(x, y, L::kVotivasX, 90, 62, 1.2);
    for (int cx : kCandelabros) warm += 0.45 * glow(x, y, cx, kCandelabroPie - 10, 46);
    warm += 0.25 * glow(x, y, L::kPuertaIglesiaX + 24, 90, 40);
    warm = std::min(warm, 1.2);
    double moon = 0;
    for (int cx : kVentanas) {
        // A slanting shaft from the window down onto the floor.
        if (y > L::kIglesiaPared) {
            const double sx = cx + (y - L::kIglesiaPared) * 0.7;
            moon += 0.8 * std::max(0.0, 1 - std::abs(x - sx) / 10.0) * std::max(0.0, 1 - (y - 100) / 60.0);
        }
        moon += 0.3 * glow(x, y, cx, 50, 24);
    }
    return {0.36 + 0.85 * warm + 0.12 * moon, 0.30 + 0.58 * warm + 0.20 * moon, 0.48 + 0.26 * warm + 0.38 * moon};
}

Canvas paint_iglesia() {
    Canvas c = paint_iglesia_albedo();
    light_pass(c, iglesia_light);
    // The glass glows with what little night there is outside.
    for (int i = 0; i < int(std::size(kVentanas)); ++i) {
        const int cx = kVentanas[i], top = 30, w = 18, h = 44;
        for (int y = top; y < top + h; ++y)
            for (int x = cx - w / 2; x < cx + w / 2; ++x)
                if (in_lancet(x, y, cx, top + int(w * 0.6), w)) {
                    const Rgba p = c.at(x, y);
                    c.set(x, y, mix(p, rgb(255, 255, 255), 0.06));
                }
    }
    return c;
}

// The flames and their glow, in four frames that flicker.
Canvas paint_iglesia_luces(int f) {
    Canvas c(L::kIglesiaWidth, L::kHeight);
    const int sway[] = {0, 1, 0, -1};
    const int tall[] = {0, 1, -1, 0};
    auto candle = [&](int x, int y, int h, int glow_r, int peak, int k) {
        const int s = sway[(f + k) % 4], t = tall[(f + 2 * k) % 4];
        light_pool(c, x + 0.5, y - h / 2.0, glow_r + t, glow_r + t, colors::kSodium, peak + 6 * t);
        flame(c, x, y, h + t, s);
    };
    int k = 0;
    for (const Point p : votive_flames()) candle(int(p.x), int(p.y) - 1, 3, 5, 70, k++);
    light_pool(c, L::kVotivasX + 0.5, 88, 22 + (f % 2), 16, colors::kSodium, 34);
    candle(kVelaAltarIzq, kVelaAltarPie - 7, 5, 8, 80, k++);
    candle(kVelaAltarDer, kVelaAltarPie - 7, 5, 8, 80, k++);
    for (int x : kCandelabros) candle(x, kCandelabroPie - 9, 5, 9, 80, k++);
    // The red sanctuary lamp breathes slowly.
    light_pool(c, kLamparaX + 0.5, kLamparaY - 1, 6 + (f % 2), 6 + (f % 2), rgb(255, 60, 60), 90);
    c.set(kLamparaX, kLamparaY - 2, rgb(255, 200, 160));
    return c;
}

// ---- confesionario ----------------------------------------------------------------------------

}  // namespace

Light church_paint::confesionario_light(int x, int y) {
    const double warm = 0.7 * glow(x, y, 48, 80, 70) + 0.45 * glow(x, y, L::kCabinaX - 30, 76, 60);
    const double moon = 0.5 * glow(x, y, 221, 34, 44);
    return {0.28 + 0.8 * warm + 0.1 * moon, 0.23 + 0.55 * warm + 0.16 * moon, 0.38 + 0.24 * warm + 0.34 * moon};
}

namespace {

Canvas paint_confesionario() {
    const int W = L::kConfesionarioWidth, H = L::kHeight, wall = 100;
    Canvas c(W, H);
    ashlar(c, wall, 31);
    // A heavy curtain on the left: the nave is behind it.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < 34; ++x) {
            const double fold = std::sin((x + y * 0.05) * 0.7);
            c.set(x, y, mix(rgb(70, 16, 30), rgb(128, 32, 50), 0.5 + 0.5 * fold));
        }
    c.fill_rect(0, 2, 40, 2, kGoldDark);
    // A pilaster and a narrow window, high up.
    for (int y = 0; y < wall; ++y)
        for (int x = 246; x < 258; ++x) c.set(x, y, mix(kStone, kStoneLit, (x - 246) / 12.0 * 0.8));
    box(c, 244, wall - 6, 16, 6, kStoneLit, kStoneDark);
    for (int y = 12; y < 54; ++y)
        for (int x = 210; x < 232; ++x)
            if (in_lancet(x, y, 221, 22, 14)) c.set(x, y, kStoneDark);
    for (int y = 14; y < 52; ++y)
        for (int x = 212; x < 230; ++x)
            if (in_lancet(x, y, 221, 22, 10)) c.set(x, y, y % 5 == 0 || x % 4 == 0 ? rgb(22, 16, 28) : rgb(40, 58, 130));
    c.fill_rect(214, 52, 15, 2, kStoneLit);
    // A dim painting of the Virgin over the candles, in a gilt frame.
    box(c, 38, 34, 22, 30, kGoldDark, shade(kGoldDark, 0.7));
    c.fill_rect(40, 36, 18, 26, rgb(40, 34, 60));
    c.fill_ellipse(49, 43, 2.5, 2.5, rgb(200, 170, 150));
    c.fill_ellipse(49, 42, 4, 4, rgb(40, 60, 130));
    c.fill_ellipse(49, 43, 2.5, 2.5, rgb(200, 170, 150));
    c.fill_polygon({{45, 47}, {53, 47}, {56, 62}, {42, 62}}, rgb(40, 60, 130));
    c.fill_ellipse(49, 39, 4, 1, rgb(214, 190, 120));
    // A small stand with three candles, on the left by the curtain.
    const Rgba iron = rgb(36, 32, 42);
    c.fill_rect(48, 84, 1, 16, iron);
    c.fill_rect(40, 84, 17, 1, iron);
    for (int x : {42, 48, 54}) {
        c.fill_rect(x - 1, 81, 3, 3, rgb(168, 34, 44));
        c.set(x, 80, rgb(236, 226, 200));
    }
    flagstones(c, wall, 39);
    // The curtain hangs in front of the floor's edge.
    for (int y = wall; y < H; ++y)
        for (int x = 0; x < 34; ++x) {
            const double fold = std::sin((x + y * 0.05) * 0.7);
            c.set(x, y, mix(rgb(70, 16, 30), rgb(128, 32, 50), 0.5 + 0.5 * fold));
        }
    light_pass(c, confesionario_light);
    return c;
}

Canvas paint_confesionario_luces(int f) {
    Canvas c(L::kConfesionarioWidth, L::kHeight);
    const int sway[] = {0, 1, 0, -1};
    int k = 0;
    for (int x : {42, 48, 54}) {
        flame(c, x, 79, 3 + (f + k) % 2, sway[(f + k) % 4]);
        ++k;
    }
    light_pool(c, 48.5, 78, 14 + f % 2, 12, colors::kSodium, 44);
    return c;
}

// ---- despacho ---------------------------------------------------------------------------------

Canvas paint_despacho() {
    const int W = L::kDespachoWidth, H = L::kHeight, wall = L::kDespachoPared;
    Canvas c(W, H);
    const Rgba paint = rgb(170, 186, 172), paint_dark = rgb(118, 138, 126), skirting = rgb(84, 100, 96);
    // Institutional paint above, a darker washable band below, a rail between.
    for (int y = 0; y < wall; ++y)
        for (int x = 0; x < W; ++x) {
            Rgba p = y < 62 ? paint : paint_dark;
            if (noise(x / 3, y / 3, 51) < 0.06) p = shade(p, 0.96);
            c.set(x, y, p);
        }
    c.fill_rect(0, 0, W, 8, rgb(196, 204, 196));  // ceiling
    c.fill_rect(0, 8, W, 1, rgb(130, 140, 134));
    c.fill_rect(0, 61, W, 2, rgb(140, 160, 150));
    c.fill_rect(0, wall - 4, W, 4, skirting);
    // The cold tube light on the ceiling.
    box(c, 118, 8, 48, 3, rgb(240, 248, 250), rgb(160, 170, 170));
    // The window with its blinds, bars outside, the night and a street lamp through the slats.
    {
        const int l = 150, t = 18, w = 40, h = 34;
        box(c, l - 2, t - 2, w + 4, h + 4, rgb(206, 212, 206), rgb(120, 130, 126));
        for (int y = t; y < t + h; ++y)
            for (int x = l; x < l + w; ++x) {
                Rgba p = mix(colors::kNight1, rgb(60, 44, 90), (y - t) / double(h));
                if ((y - t) % 3 == 0) p = rgb(200, 206, 200);  // a slat
                if ((x - l) % 10 == 5) p = rgb(50, 52, 60);     // the bars beyond
                c.set(x, y, p);
            }
        c.fill_rect(l - 3, t + h + 2, w + 6, 2, rgb(206, 212, 206));
    }
    // A filing cabinet behind him, his diploma, a calendar.
    box(c, 6, 56, 22, wall - 56, rgb(120, 126, 130), rgb(70, 76, 82));
    for (int d = 0; d < 3; ++d) {
        c.rect(8, 59 + d * 13, 18, 11, rgb(90, 96, 102));
        c.fill_rect(15, 63 + d * 13, 4, 1, rgb(200, 200, 190));
    }
    box(c, 40, 26, 20, 15, rgb(120, 90, 50), rgb(80, 60, 36));
    c.fill_rect(42, 28, 16, 11, rgb(232, 226, 206));
    for (int y = 30; y < 38; y += 2) c.fill_rect(44, y, 12, 1, rgb(150, 140, 130));
    c.fill_ellipse(54, 37, 1.5, 1.5, rgb(180, 40, 40));
    box(c, 92, 30, 14, 17, rgb(236, 234, 226), rgb(150, 150, 144));
    c.fill_rect(93, 31, 12, 4, rgb(170, 60, 60));
    for (int y = 37; y < 46; y += 2)
        for (int x = 94; x < 104; x += 2) c.set(x, y, rgb(150, 150, 144));
    // A clock over the door frame, stopped.
    c.fill_ellipse(212, 30, 6, 6, rgb(236, 238, 232));
    c.ellipse(212, 30, 6, 6, rgb(70, 76, 80));
    c.line(212, 30, 212, 26, rgb(40, 40, 44));
    c.line(212, 30, 215, 31, rgb(40, 40, 44));
    // The door frame (the leaf is its own picture), a sign beside it.
    box(c, L::kPuertaX - L::kPuertaW / 2 - 3, L::kPuertaY - L::kPuertaH - 3, L::kPuertaW + 6, L::kPuertaH + 3,
        rgb(206, 212, 206), rgb(120, 130, 126));
    c.fill_rect(L::kPuertaX - L::kPuertaW / 2, L::kPuertaY - L::kPuertaH, L::kPuertaW, L::kPuertaH, rgb(30, 34, 38));
    // Linoleum squares in two tones, in rows that widen toward us.
    const int filas[] = {wall, 106, 113, 121, 130, 140, 151, H};
    for (int r = 0; r + 1 < int(std::size(filas)); ++r)
        for (int y = filas[r]; y < filas[r + 1]; ++y)
            for (int x = 0; x < W; ++x) {
                const int size = 12 + r * 3, col = (x + r * 5) / size;
                Rgba p = (col + r) % 2 == 0 ? rgb(128, 142, 134) : rgb(152, 164, 154);
                if (noise(x / 2, y, 55) < 0.05) p = shade(p, 0.95);
                c.set(x, y, p);
            }
    c.fill_rect(0, wall, W, 1, rgb(70, 80, 78));
    light_pass(c, [](int x, int y) {
        const double tube = glow(x, y, 142, 10, 210, 0.9);
        const double lamp = 0.35 * glow(x, y, 170, 60, 50);
        return Light{0.34 + 0.66 * tube + 0.3 * lamp, 0.38 + 0.64 * tube + 0.2 * lamp, 0.46 + 0.58 * tube};
    });
    return c;
}

}  // namespace

std::vector<Sprite> paint_church_rooms() {
    std::vector<Sprite> out;
    out.push_back(single("iglesia", paint_iglesia(), 0, 0));
    out.push_back(single("confesionario", paint_confesionario(), 0, 0));
    out.push_back(single("despacho", paint_despacho(), 0, 0));
    Sprite luces;
    luces.name = "spr_iglesia_luces";
    for (int f = 0; f < 4; ++f) luces.frames.push_back(paint_iglesia_luces(f));
    out.push_back(std::move(luces));
    Sprite velas;
    velas.name = "spr_confesionario_luces";
    for (int f = 0; f < 4; ++f) velas.frames.push_back(paint_confesionario_luces(f));
    out.push_back(std::move(velas));
    return out;
}

}  // namespace lira::assets
