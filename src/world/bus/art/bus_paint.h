// Small helpers shared by the bus's painting code.
#pragma once
#include <cmath>
#include <functional>

#include "assets/paint/canvas.h"
#include "assets/paint/layers.h"
#include "assets/paint/palette.h"
#include "assets/paint/sprite.h"
#include "assets/paint/texture.h"

namespace lira::assets::bus_paint {

using assets::banded;
using assets::noise;
using assets::single;

inline constexpr Rgba kOut = colors::kOutline;

// The livery of the line: a deep night blue, the city's red, a pale roof.
inline constexpr Rgba kCarroceria = rgb(40, 78, 132);
inline constexpr Rgba kCarroceriaSombra = rgb(26, 50, 92);
inline constexpr Rgba kFranja = colors::kNeonDeep;
inline constexpr Rgba kTecho = rgb(178, 186, 200);
inline constexpr Rgba kFaldon = rgb(40, 42, 56);
// The light inside the bus: the cold, slightly green glow of its tubes.
inline constexpr Rgba kLuzInterior = rgb(232, 240, 214);
inline constexpr Rgba kLuzInteriorBaja = rgb(188, 204, 178);
// The seats' fabric.
inline constexpr Rgba kTapiz = rgb(58, 52, 112);
inline constexpr Rgba kTapizClaro = rgb(86, 78, 150);
inline constexpr Rgba kTapizDibujo = rgb(190, 70, 90);
inline constexpr Rgba kBarra = rgb(230, 186, 52);  // the yellow grab poles

// A soft light: `col` blended in with an opacity falling from `peak` (0..255) at the centre to 0
// at the radii, in ordered-dither steps so it stays pixel art.
inline void glow(Canvas& c, double cx, double cy, double rx, double ry, Rgba col, int peak) {
    for (int y = int(cy - ry); y <= int(cy + ry); ++y)
        for (int x = int(cx - rx); x <= int(cx + rx); ++x) {
            const double d = std::hypot((x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry);
            if (d >= 1) continue;
            const double t = (1 - d) * (1 - d);
            const double q = std::floor(t * 4 + bayer4(x, y)) / 4;
            if (q <= 0) continue;
            c.blend(x, y, rgb(col.r, col.g, col.b, int(peak * q)));
        }
}

}  // namespace lira::assets::bus_paint
