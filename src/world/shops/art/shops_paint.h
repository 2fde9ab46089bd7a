// Small helpers shared by the shops' painting code.
#pragma once
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "assets/paint/canvas.h"
#include "assets/paint/layers.h"
#include "assets/paint/palette.h"
#include "assets/paint/rig.h"
#include "assets/paint/sprite.h"
#include "assets/paint/texture.h"

namespace lira::assets::shops_paint {

inline constexpr Rgba kOut = colors::kOutline;

// Repeatable noise in [0, 1) for grain, wear and stains.
inline double grain(int x, int y, int seed = 0) {
    std::uint32_t h = std::uint32_t(x) * 2654435761u ^ (std::uint32_t(y) * 2246822519u + std::uint32_t(seed) * 3266489917u);
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return (h & 0xffffff) / double(0x1000000);
}

// Where figure_sprite puts a figure's feet, and a point `dx` forward and `dy` up from them.
inline constexpr int kOx = 60, kOy = 80;
inline Point sobre(double dx, double dy) { return {kOx + dx, kOy - dy}; }

// `n` poses eased from a to b (both ends included).
inline std::vector<Pose> ease_to(const Pose& a, const Pose& b, int n) {
    std::vector<Pose> out;
    for (int i = 0; i < n; ++i) out.push_back(blend(a, b, n == 1 ? 1.0 : double(i) / (n - 1)));
    return out;
}

// Eight talking frames: the mouth opening and closing unevenly, and `gesto` moving the rest of
// the body by s and c, the sine and cosine of the frame's phase.
inline std::vector<Pose> hablando(const Pose& base, const std::function<void(Pose&, double s, double c)>& gesto) {
    static constexpr double kBoca[] = {0.8, 0.2, 1.0, 0.4, 0.0, 0.9, 0.3, 0.6};
    std::vector<Pose> out;
    for (int i = 0; i < 8; ++i) {
        Pose p = base;
        p.mouth = kBoca[i];
        gesto(p, std::sin(kTau * i / 8), std::cos(kTau * i / 8));
        out.push_back(p);
    }
    return out;
}

}  // namespace lira::assets::shops_paint
