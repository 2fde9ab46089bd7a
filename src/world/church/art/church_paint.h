// Small helpers shared by the ending's painting code: candlelight and the flames.
#pragma once
#include <cmath>
#include <cstdint>
#include <algorithm>

#include "assets/paint/canvas.h"
#include "assets/paint/layers.h"
#include "assets/paint/sprite.h"
#include "assets/paint/texture.h"

namespace lira::assets::church_paint {

// The home's texture noise and single-frame sprites serve here too.
using assets::noise;
using assets::single;

// A point light: 1 at the centre, falling smoothly to 0 at `radius` (y squashed by `flat`).
inline double glow(double x, double y, double cx, double cy, double radius, double flat = 1) {
    const double d = std::hypot(x - cx, (y - cy) * flat) / radius;
    return d >= 1 ? 0 : (1 - d) * (1 - d);
}

// A candle flame of `h` pixels standing on (x, y), leaning `lean` pixels at its tip.
void flame(Canvas& c, int x, int y, int h, int lean);

// The picture painted at its full colours is lit: every pixel is multiplied by the light
// `light(x, y)` gives (r, g, b factors), stepped finely and joined by ordered dithering.
struct Light {
    double r = 0, g = 0, b = 0;
};
template <class F>
void light_pass(Canvas& c, F&& light) {
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const Rgba p = c.at(x, y);
            if (p.a == 0) continue;
            const Light l = light(x, y);
            auto ch = [&](int v, double f) {
                const double q = std::floor(f * 16 + bayer4(x, y)) / 16;
                return std::uint8_t(std::clamp(v * q, 0.0, 255.0));
            };
            c.set(x, y, {ch(p.r, l.r), ch(p.g, l.g), ch(p.b, l.b), p.a});
        }
}

// The light of the confessional's corner: the candles on the left, the moon in its window.
Light confesionario_light(int x, int y);

}  // namespace lira::assets::church_paint
