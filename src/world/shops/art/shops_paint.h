// Small helpers shared by the shops' painting code.
#pragma once
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "assets/paint/canvas.h"
#include "assets/paint/palette.h"
#include "assets/paint/rig.h"
#include "assets/paint/sprite.h"

namespace lira::assets::shops_paint {

inline constexpr double kTau = 6.283185307179586;
inline constexpr Rgba kOut = colors::kOutline;

// Repeatable noise in [0, 1) for grain, wear and stains.
inline double grain(int x, int y, int seed = 0) {
    std::uint32_t h = std::uint32_t(x) * 2654435761u ^ (std::uint32_t(y) * 2246822519u + std::uint32_t(seed) * 3266489917u);
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return (h & 0xffffff) / double(0x1000000);
}

// Paints on a scratch layer, rings it with the outline and lays it on the canvas.
inline void ringed(Canvas& c, const std::function<void(Canvas&)>& paint, Rgba edge = kOut) {
    Canvas l(c.width(), c.height());
    paint(l);
    l.outline(edge);
    c.blit(l, 0, 0);
}

inline Sprite one_frame(const std::string& name, Canvas c, int xorig, int yorig) {
    Sprite s;
    s.name = name;
    s.frames.push_back(std::move(c));
    s.xorig = xorig;
    s.yorig = yorig;
    return s;
}

// Several per-frame paintings on one figure, behind it and in front of it, in order.
struct Layers : FrameExtra {
    using Fn = std::function<void(Canvas&, int ox, int oy, int frame)>;
    std::vector<Fn> back, fore;
    void behind(Canvas& c, int ox, int oy, int f) const override {
        for (const Fn& fn : back) fn(c, ox, oy, f);
    }
    void front(Canvas& c, int ox, int oy, int f) const override {
        for (const Fn& fn : fore) fn(c, ox, oy, f);
    }
};

// `n` poses eased from a to b (both ends included).
inline std::vector<Pose> ease_to(const Pose& a, const Pose& b, int n) {
    std::vector<Pose> out;
    for (int i = 0; i < n; ++i) out.push_back(blend(a, b, n == 1 ? 1.0 : double(i) / (n - 1)));
    return out;
}

inline std::vector<Pose> joined(std::initializer_list<std::vector<Pose>> parts) {
    std::vector<Pose> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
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
