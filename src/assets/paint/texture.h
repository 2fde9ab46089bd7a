// Texture helpers every painter shares: repeatable noise, dithered bands, a one-frame sprite.
#pragma once
#include <cstdint>
#include <string>

#include "assets/paint/canvas.h"
#include "assets/paint/sprite.h"

namespace lira::assets {

// Repeatable noise in [0, 1) for texture (stains, bricks, lit windows).
inline double noise(int x, int y, int seed = 0) {
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + std::uint32_t(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xffffff) / double(0x1000000);
}

// A colour between dark and bright in a few flat bands joined by ordered dithering.
inline Rgba banded(Rgba dark, Rgba bright, double t, int x, int y, int bands = 5) {
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    const double q = t * bands;
    int band = int(q);
    if (band < bands && bayer4(x, y) < q - band) ++band;
    return mix(dark, bright, double(band) / bands);
}

inline Sprite single(const std::string& name, Canvas c, int xorig, int yorig) {
    Sprite s;
    s.name = name;
    s.frames.push_back(std::move(c));
    s.xorig = xorig;
    s.yorig = yorig;
    return s;
}

}  // namespace lira::assets
