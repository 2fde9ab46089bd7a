// The studio's logo, the title picture and the desktop icon. Both big pictures are 239 px
// high and are drawn scaled to the 160 px view (x 0.67), so their details are painted broad.
#include <cmath>

#include "assets/paint/palette.h"
#include "assets/paint/pictures.h"
#include "assets/paint/pixel_font.h"

namespace lira::assets {
namespace {

using namespace colors;

constexpr int kW = 424, kH = 239;  // 424 x 0.67 fills the 284 px view

// Cheap deterministic noise for stars and windows.
unsigned hash(unsigned x) {
    // Zero hashes to zero, so a chain that feeds results back in has to add something on each
    // step, as skyline does with 17.
    x ^= x >> 16; x *= 0x7feb352dU; x ^= x >> 15; x *= 0x846ca68bU; x ^= x >> 16;
    return x;
}

// Paints nested ellipses from the outermost inwards, each smaller and less transparent: with 5
// rings alpha climbs from 26 to 66. The alpha of `col` is ignored, and the cap keeps the cast
// within a byte once there are more than 23 rings.
void glow(Canvas& c, double cx, double cy, double r, Rgba col, int rings = 5) {
    for (int i = rings; i >= 1; --i) {
        Rgba k = col;
        k.a = std::uint8_t(std::min(255.0, 26.0 + 10.0 * (rings - i)));
        c.fill_ellipse(cx, cy, r * i / rings, r * i / rings * 0.85, k);
    }
}

// A neon letter made of thick strokes, a dim tube glow behind a bright core.
void neon_strokes(Canvas& c, const std::vector<std::pair<Point, Point>>& strokes, double w) {
    // The halo is gathered on a canvas of its own and reaches the picture in one blit, beneath the
    // tubes.
    Canvas halo(c.width(), c.height());
    for (auto& [a, b] : strokes) halo.thick_line(a, b, w + 10, rgb(255, 77, 96, 60));
    for (auto& [a, b] : strokes) halo.thick_line(a, b, w + 4, rgb(255, 77, 96, 110));
    c.blit(halo, 0, 0);
    // Each layer runs over all strokes before the next begins. Finishing one stroke at a time
    // would let the dark rim of a later stroke cut across the bright core of an earlier one where
    // they meet. For w = 9 the layers are 9, 6 and 2 wide.
    for (auto& [a, b] : strokes) c.thick_line(a, b, w, kNeonDeep);
    for (auto& [a, b] : strokes) c.thick_line(a, b, w - 3, kNeon);
    for (auto& [a, b] : strokes) c.thick_line(a, b, std::max(1.5, w - 7), kNeonGlow);
}

// Fills the width with buildings standing on row `base`; the same seed gives the same row of
// houses. Heights run from min_h to max_h - 1, so max_h must be greater than min_h: equal values
// would divide by zero in the modulo.
void skyline(Canvas& c, int base, unsigned seed, Rgba body, Rgba lit, double lit_share, int min_h, int max_h) {
    int x = -4;
    unsigned n = seed;
    while (x < kW) {
        n = hash(n + 17);
        // Width, height, antenna and gap read different bit ranges of one hash, so a single step
        // of the chain settles a whole building.
        const int w = 22 + int(n % 30), h = min_h + int((n >> 8) % unsigned(max_h - min_h));
        c.fill_rect(x, base - h, w, h, body);
        if ((n >> 4) % 3 == 0) c.fill_rect(x + w / 2 - 1, base - h - 8, 2, 8, body);  // antenna
        for (int wy = base - h + 6; wy < base - 6; wy += 9)
            for (int wx = x + 4; wx < x + w - 5; wx += 7) {
                // Hashing the window's position leaves the building chain `n` untouched, so
                // changing the window spacing doesn't move any houses. A lit_share of 0.28 lights
                // roughly 28 windows in 100, about a fifth of those in cold white.
                const unsigned k = hash(unsigned(wx * 131 + wy * 7) + seed);
                if ((k % 1000) / 1000.0 < lit_share) c.fill_rect(wx, wy, 3, 4, (k >> 10) % 5 == 0 ? kColdWhite : lit);
                else c.fill_rect(wx, wy, 3, 4, shade(body, 1.25));
            }
        x += w + int((n >> 16) % 4);
    }
}

void night_sky(Canvas& c, int h) {
    c.vgradient(0, 0, kW, h, kNight1, kNight4, 8);
    for (int i = 0; i < 90; ++i) {
        const unsigned k = hash(unsigned(i) * 2654435761U);
        // Stars stay in the upper two thirds: for h = 239 the rows are 0..158.
        const int x = int(k % kW), y = int((k >> 12) % unsigned(h * 2 / 3));
        c.set(x, y, (k >> 5) % 4 == 0 ? kColdWhite : rgb(150, 150, 200));
    }
}

// Painted from back to front, since each layer covers the previous one: sky, moon, far houses,
// near houses, street, lamp, figure and finally the neon name.
Canvas title() {
    Canvas c(kW, kH);
    night_sky(c, kH);
    // Moon behind a veil of cloud.
    glow(c, 340, 44, 40, rgb(200, 210, 255), 6);
    c.fill_ellipse(340, 44, 16, 16, rgb(236, 236, 250));
    c.fill_ellipse(346, 40, 14, 14, rgb(200, 204, 232));
    c.dither_rect(280, 52, 120, 8, kClear, rgb(60, 50, 110, 200), 0.5);
    // The far row is paler, with fewer lit windows and a higher base; the near row, drawn second,
    // hides its feet and ends at 206, exactly where the pavement begins.
    skyline(c, 190, 7, rgb(30, 24, 66), shade(kSodium, 0.7), 0.18, 60, 120);
    skyline(c, 206, 21, rgb(16, 12, 38), kSodium, 0.28, 40, 90);
    // The street: pavement, a lamp post and its pool of light, and her small figure under it.
    c.vgradient(0, 206, kW, kH - 206, rgb(26, 20, 48), rgb(8, 6, 20), 4);
    c.fill_rect(0, 206, kW, 2, rgb(60, 50, 90));
    glow(c, 112, 132, 46, rgb(255, 196, 92), 6);
    c.fill_ellipse(112, 220, 44, 7, rgb(255, 196, 92, 70));
    c.fill_rect(110, 130, 4, 92, rgb(20, 16, 30));
    c.fill_rect(104, 124, 16, 7, rgb(20, 16, 30));
    c.fill_ellipse(112, 132, 5, 3, rgb(255, 230, 160));
    {
        Canvas fig(80, 80);
        Pose p;
        p.head = 14;
        p.lean = 3;
        // The upper arm hangs almost straight and the forearm bends 120 degrees, which points it
        // 116 degrees from hanging down, so the near hand is raised in front of her.
        p.near_arm = {-4, 120};
        p.far_arm = {-6, 10};
        p.near_leg = {6, -4};
        p.far_leg = {-5, -4};
        draw_figure(fig, 40, 70, lira_look(true), p);
        // Subtracting the figure's origin inside `fig` lands her feet at (132, 222), within the
        // pool of light centred on (112, 220).
        c.blit(fig, 132 - 40, 222 - 70);
    }
    // The name in pink-red neon across the sky.
    const double t = 9;
    // Top and foot of the letters. Strokes that continue each other repeat the shared end point,
    // so a corner has to be moved in both places.
    const double y0 = 58, y1 = 150;
    std::vector<std::pair<Point, Point>> s = {
        {{150, y0}, {150, y1}}, {{150, y1}, {196, y1}},                      // L
        {{218, y0}, {218, y1}},                                              // I
        {{240, y1}, {240, y0}}, {{240, y0}, {272, y0}}, {{272, y0}, {282, y0 + 12}}, {{282, y0 + 12}, {282, y0 + 32}},
        {{282, y0 + 32}, {272, y0 + 44}}, {{272, y0 + 44}, {240, y0 + 44}}, {{256, y0 + 44}, {286, y1}},  // R
        {{300, y1}, {326, y0}}, {{326, y0}, {352, y1}}, {{310, y1 - 30}, {342, y1 - 30}},              // A
    };
    // Moves the whole name 16 px left, so the coordinates above are not the painted ones: the L's
    // stem stands at 134, not 150.
    for (auto& seg : s) { seg.first.x -= 16; seg.second.x -= 16; }
    neon_strokes(c, s, t);
    // A broken tube: one stroke of the A flickers dark.
    c.thick_line({303, 122}, {306, 110}, 3, rgb(90, 30, 40));
    return c;
}

Canvas logo() {
    Canvas c(kW, kH, kNight1);
    c.vgradient(0, 0, kW, kH, rgb(6, 6, 18), rgb(18, 14, 40), 6);
    // A moth circling a bare lamp: the studio's mark.
    const double cx = kW / 2.0, cy = 92;
    glow(c, cx, cy, 60, rgb(255, 200, 110), 7);
    // The cord runs from 20 to 20 + 58 = 78, which is the lower edge of the shade (cy - 14); the
    // shade is painted afterwards and covers its end.
    c.fill_rect(int(cx) - 2, 20, 4, int(cy) - 34, rgb(40, 34, 50));
    c.fill_polygon({{cx - 14, cy - 14}, {cx + 14, cy - 14}, {cx + 8, cy - 22}, {cx - 8, cy - 22}}, rgb(50, 44, 64));
    c.fill_ellipse(cx, cy - 4, 10, 11, rgb(255, 236, 180));
    c.fill_ellipse(cx, cy - 6, 5, 6, kWhite);
    {
        Canvas m(kW, kH);
        // Every part of the moth is placed relative to (mx, my), with the wings mirrored around
        // mx, so these two values move it as a whole.
        const double mx = cx + 42, my = cy + 16;
        const Rgba wing = rgb(190, 160, 130), wing2 = rgb(150, 120, 100);
        m.fill_polygon({{mx, my}, {mx - 22, my - 18}, {mx - 26, my - 2}, {mx - 6, my + 4}}, wing);
        m.fill_polygon({{mx, my}, {mx + 22, my - 18}, {mx + 26, my - 2}, {mx + 6, my + 4}}, wing);
        m.fill_polygon({{mx, my + 2}, {mx - 14, my + 16}, {mx - 4, my + 10}}, wing2);
        m.fill_polygon({{mx, my + 2}, {mx + 14, my + 16}, {mx + 4, my + 10}}, wing2);
        m.fill_ellipse(mx - 14, my - 8, 3, 3, rgb(90, 60, 60));
        m.fill_ellipse(mx + 14, my - 8, 3, 3, rgb(90, 60, 60));
        m.fill_ellipse(mx, my + 3, 3, 9, rgb(80, 60, 50));
        m.line(int(mx) - 1, int(my) - 6, int(mx) - 6, int(my) - 14, rgb(80, 60, 50));
        m.line(int(mx) + 1, int(my) - 6, int(mx) + 6, int(my) - 14, rgb(80, 60, 50));
        // Runs while `m` holds nothing but the moth, so the lamp and background get no outline.
        m.outline(kOutline);
        c.blit(m, 0, 0);
    }
    const std::string_view name = "POLILLA", sub = "ESTUDIO";
    const int s1 = 6, s2 = 3;
    const int x1 = (kW - pixel_text_width(name, s1)) / 2 + s1 / 2, x2 = (kW - pixel_text_width(sub, s2)) / 2 + s2 / 2;
    // The dark copy, 3 px right and down, has to come first so that the bright name covers it and
    // leaves only a shadow.
    draw_pixel_text(c, x1 + 3, 163, name, rgb(60, 30, 20), s1);
    draw_pixel_text(c, x1, 160, name, rgb(250, 214, 140), s1);
    draw_pixel_text(c, x2, 212, sub, rgb(170, 150, 190), s2);
    return c;
}

}  // namespace

std::vector<Sprite> paint_title() {
    std::vector<Sprite> out;
    // Both pictures are painted before the loop starts. `auto` by value matters: list elements are
    // const, so the loop works on a copy, and that copy is what gets moved into the sprite.
    for (auto [name, pic] : {std::pair{"spr_logo", logo()}, std::pair{"spr_titulo", title()}}) {
        Sprite s;
        s.name = name;
        s.frames.push_back(std::move(pic));
        s.xorig = kW / 2;  // placed at the top centre of the view
        s.yorig = 0;
        out.push_back(std::move(s));
    }
    return out;
}

Canvas paint_icon() {
    Canvas c(64, 64);
    c.fill_ellipse(32, 32, 31, 31, kNight2);
    c.vgradient(0, 0, 64, 64, kNight1, kNight4, 4);
    // The gradient fills the full square, so this disc serves as a stencil to clear the corners.
    // It is applied before the lamp and figure are drawn, which are therefore not trimmed by it.
    Canvas mask(64, 64);
    mask.fill_ellipse(32, 32, 31.5, 31.5, kWhite);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if (!mask.at(x, y).a) c.set(x, y, kClear);
    glow(c, 40, 18, 20, rgb(255, 196, 92), 5);
    c.fill_rect(39, 18, 3, 40, rgb(20, 16, 30));
    c.fill_ellipse(40.5, 18, 3, 2, rgb(255, 230, 160));
    Pose p;
    p.head = 12;
    p.near_arm = {-4, 120};
    p.far_arm = {-6, 10};
    Look l = lira_look(true);
    Canvas fig(64, 64);
    // `fig` has the icon's size, so it is laid on without an offset. The feet rest on row 58, just
    // where the lamp post ends (18 + 40).
    draw_figure(fig, 24, 58, l, p);
    c.blit(fig, 0, 0);
    return c;
}

}  // namespace lira::assets
