// Small helpers shared by the hospital's painting code.
#pragma once
#include <cmath>
#include <functional>
#include <string>
#include <string_view>

#include "assets/paint/canvas.h"
#include "assets/paint/layers.h"
#include "assets/paint/palette.h"
#include "assets/paint/pixel_font.h"
#include "assets/paint/sprite.h"
#include "assets/paint/texture.h"

namespace lira::assets::hospital_paint {

using assets::banded;
using assets::noise;
using assets::single;

// Capitals of the pixel font with an acute accent over the letter at `accent_at` (the font has
// no accented letters): "QUIROFANO" with 3 gives QUIRÓFANO. Returns the width drawn.
inline int sign_text(Canvas& c, int x, int y, std::string_view text, Rgba col, int accent_at = -1) {
    const int w = draw_pixel_text(c, x, y, text, col);
    if (accent_at >= 0) {
        const int ax = x + pixel_text_width(text.substr(0, std::size_t(accent_at))) + 2;
        c.set(ax + 1, y - 2, col);
        c.set(ax, y - 1, col);
    }
    return w;
}

// Fluorescent strip light: a tube on the ceiling and the cold halo under it.
inline void strip_light(Canvas& c, int x, int y, int w, double strength = 1) {
    for (int yy = y; yy < y + 40; ++yy)
        for (int xx = x - 30; xx < x + w + 30; ++xx) {
            const double dx = xx < x ? x - xx : (xx > x + w ? xx - x - w : 0);
            const double d = std::hypot(dx / 30.0, (yy - y) / 40.0);
            if (d >= 1) continue;
            const double t = (1 - d) * (1 - d) * 0.35 * strength;
            if (bayer4(xx, yy) < t * 2) c.blend(xx, yy, rgb(236, 248, 250, int(40 * strength)));
        }
    c.fill_rect(x, y, w, 2, rgb(248, 252, 252));
    c.fill_rect(x - 1, y - 1, w + 2, 1, rgb(150, 160, 164));
}

}  // namespace lira::assets::hospital_paint
