// The things of the ending that are pictures of their own: the confessional booth (a candle
// flickers behind its lattice) and the office door that opens for the two men.
#include <cmath>

#include "assets/paint/palette.h"
#include "world/church/art/church_art.h"
#include "world/church/art/church_paint.h"

namespace lira::assets {

using namespace church_paint;
namespace L = church_layout;

namespace {

const Rgba kOut = colors::kOutline;
const Rgba kWood = rgb(96, 52, 44), kWoodDark = rgb(58, 30, 30), kWoodLit = rgb(140, 84, 62);
const Rgba kGold = rgb(196, 150, 70), kGoldDark = rgb(122, 86, 40);

// ---- the confessional -----------------------------------------------------------------------

// The booth stands a little turned: its front toward us, its left side, with the penitent's
// lattice, toward her. Depth runs up and to the left.
constexpr int kCw = 96, kCh = 118, kOxC = 48, kOyC = 114;
constexpr int kFrontL = -20, kFrontR = 30, kSide = 12, kRise = 6, kAlto = 98;

Canvas paint_booth(int f) {
    Canvas c(kCw, kCh);
    const int ox = kOxC, oy = kOyC;
    const int fl = ox + kFrontL, fr = ox + kFrontR, top = oy - kAlto;
    // The side face, a parallelogram: lit by the candles on her side.
    for (int x = fl - kSide; x < fl; ++x) {
        const double t = double(fl - x) / kSide;  // 0 at the front edge, 1 at the back
        const int y0 = int(std::lround(top - kRise * t)), y1 = int(std::lround(oy - kRise * t));
        for (int y = y0; y < y1; ++y) c.set(x, y, (x - fl) % 4 == 0 ? kWood : kWoodLit);
    }
    // The front: two curtained wings and the priest's door between pilasters.
    c.fill_rect(fl, top, fr - fl, oy - top, kWood);
    for (int side : {fl + 2, fr - 14})
        for (int y = top + 14; y < oy - 4; ++y)
            for (int x = side; x < side + 12; ++x) {
                const double fold = std::sin((x - side) * 1.1 + y * 0.04);
                c.set(x, y, mix(rgb(70, 14, 28), rgb(120, 28, 46), 0.5 + 0.5 * fold));
            }
    const int dl = ox - 5, dr = ox + 15;
    c.fill_rect(dl, top + 12, dr - dl, oy - top - 12, kWoodDark);
    c.rect(dl, top + 12, dr - dl, oy - top - 12, shade(kWoodDark, 0.7));
    for (int y = top + 16; y < top + 30; ++y)
        for (int x = dl + 4; x < dr - 4; ++x) c.set(x, y, (x + y) % 3 == 0 ? kWood : rgb(24, 14, 14));
    c.rect(dl + 3, top + 40, dr - dl - 6, 30, shade(kWoodDark, 1.3));
    c.set(dr - 4, top + 54, kGold);
    for (int px : {fl, dl - 2, dr, fr - 2}) c.fill_rect(px, top + 8, 2, oy - top - 8, kWoodLit);
    // Cornice, crest and a small cross on top.
    c.fill_rect(fl - 2, top, fr - fl + 4, 5, kWoodLit);
    c.fill_rect(fl - 2, top + 5, fr - fl + 4, 1, kGoldDark);
    for (int x = fl - kSide; x < fl; ++x) {
        const double t = double(fl - x) / kSide;
        const int y0 = int(std::lround(top - kRise * t));
        c.fill_rect(x, y0, 1, 5, kWood);
    }
    c.fill_rect(ox + 4, top - 8, 2, 8, kGold);
    c.fill_rect(ox + 2, top - 6, 6, 2, kGold);
    c.fill_rect(ox - 4, top - 2, 18, 2, kWoodLit);
    // The shadow it casts on the floor, away from the candles.
    c.fill_rect(fl, oy, fr - fl + 6, 2, rgb(20, 14, 26, 160));
    c.outline(kOut);
    // Lit as the corner it stands in.
    const int rx = L::kCabinaX - ox, ry = L::kCabinaY - oy;
    light_pass(c, [rx, ry](int x, int y) { return confesionario_light(x + rx, y + ry); });
    // The lattice where she speaks, lit from within: a framed grille, and behind it the priest's candle.
    const int lx = fl - 10, ly = oy - 58;
    const double flick[] = {1.0, 0.8, 0.92, 0.74};
    auto on_side = [&](int x, int y) {
        const double t = double(fl - x) / kSide;
        return y - int(std::lround(kRise * t));
    };
    for (int x = lx - 1; x < lx + 9; ++x)
        for (int y = ly - 1; y < ly + 14; ++y) c.set(x, on_side(x, y), kWoodDark);
    for (int x = lx; x < lx + 8; ++x)
        for (int y = ly; y < ly + 13; ++y) {
            const bool slat = (x - lx) % 2 == 1 || (y - ly) % 3 == 2;
            const Rgba behind = mix(rgb(60, 26, 18), rgb(240, 160, 76), flick[f] * (0.5 + 0.3 * (y - ly) / 13.0));
            c.set(x, on_side(x, y), slat ? kWoodDark : behind);
        }
    // A head's shadow moves behind it now and then: he is there, listening.
    if (f == 1 || f == 2)
        for (int y = ly + 3; y < ly + 12; ++y)
            for (int x = lx + 3 + (f == 2); x < lx + 6 + (f == 2); ++x)
                if ((x - lx) % 2 == 0 && (y - ly) % 3 != 2 && !(y < ly + 5 && x == lx + 5 + (f == 2)))
                    c.set(x, on_side(x, y), rgb(50, 24, 18));
    return c;
}

// ---- the office door ------------------------------------------------------------------------

constexpr int kDw = L::kPuertaW, kDh = L::kPuertaH;

Canvas paint_door(int f) {
    Canvas c(kDw, kDh);
    const Rgba leaf = rgb(186, 196, 188), leaf_dark = rgb(140, 152, 146), corridor = rgb(214, 230, 222);
    // The corridor beyond, lit cold and white, its floor running away.
    for (int y = 0; y < kDh; ++y)
        for (int x = 0; x < kDw; ++x) c.set(x, y, y > kDh - 12 ? rgb(170, 184, 176) : corridor);
    c.fill_rect(0, kDh - 12, kDw, 1, rgb(140, 150, 146));
    const int width = f == 0 ? kDw : f == 1 ? 15 : 5;  // the leaf swings in on its hinges (left)
    for (int y = 0; y < kDh; ++y)
        for (int x = 0; x < width; ++x) {
            Rgba p = f == 0 ? leaf : mix(leaf_dark, leaf, double(x) / width);
            if (x == 0 || y == 0) p = leaf_dark;
            c.set(x, y, p);
        }
    if (f < 2) {
        // The wired glass window and the handle, squeezed as the leaf turns.
        const int gw = f == 0 ? 10 : 6, gx = f == 0 ? 9 : 5;
        for (int y = 8; y < 22; ++y)
            for (int x = gx; x < gx + gw; ++x) c.set(x, y, (x + y) % 4 == 0 ? rgb(120, 140, 140) : rgb(70, 90, 96));
        c.fill_rect(width - 5, 30, 3, 2, rgb(200, 200, 190));
        c.fill_rect(gx, 25, gw, 3, rgb(230, 232, 220));  // a name plate
    }
    c.rect(0, 0, kDw, kDh, shade(leaf_dark, 0.7));
    return c;
}

}  // namespace

std::vector<Sprite> paint_church_things() {
    std::vector<Sprite> out;
    Sprite booth;
    booth.name = "spr_confesionario";
    for (int f = 0; f < 4; ++f) booth.frames.push_back(paint_booth(f));
    booth.xorig = kOxC;
    booth.yorig = kOyC;
    crop_to_content(booth, 1);
    out.push_back(std::move(booth));
    Sprite door;
    door.name = "spr_despacho_puerta";
    for (int f = 0; f < 3; ++f) door.frames.push_back(paint_door(f));
    door.xorig = kDw / 2;
    door.yorig = kDh;
    out.push_back(std::move(door));
    return out;
}

}  // namespace lira::assets
