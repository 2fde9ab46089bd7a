/*
 * Blends dithered light into a canvas and builds the pose lists that become a figure's frames.
 * breathing and walk_cycle vary copies of a base pose over one sine period, and joined puts lists
 * end to end. posed_figure hands such a list to the rig together with painters that find their
 * pose by frame number.
 */
#include "assets/paint/layers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace lira::assets {

void light_pool(Canvas& c, double cx, double cy, double rx, double ry, Rgba col, int peak, int ymax) {
    for (int y = int(cy - ry); y <= int(cy + ry); ++y)
        for (int x = int(cx - rx); x <= int(cx + rx); ++x) {
            if (y > ymax) continue;
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry, d = dx * dx + dy * dy;
            if (d >= 1) continue;
            const double t = 1 - std::sqrt(d);
            // The dither value decides which step a pixel takes: at t 0.6, a value of 0.7 gives
            // 0.75 and a value of 0.5 gives 0.5.
            const double q = std::floor(t * 4 + bayer4(x, y)) / 4;
            if (q <= 0) continue;
            Rgba p = col;
            p.a = std::uint8_t(std::min(255.0, peak * q));
            c.blend(x, y, p);
        }
}

Sprite posed_figure(const std::string& name, const Look& look, const std::vector<Pose>& poses, PoseLayers::Fn fore,
                    PoseLayers::Fn back) {
    // The extra holds the same poses as the sprite, because its painters index them by frame.
    PoseLayers o;
    o.look = look;
    o.poses = poses;
    o.fore = std::move(fore);
    o.back = std::move(back);
    return figure_sprite(name, look, poses, &o);
}

std::vector<Pose> breathing(const Pose& base, int frames, double lean, double head, double elbow, double depth) {
    std::vector<Pose> out;
    for (int i = 0; i < frames; ++i) {
        // Dividing by frames stops one step short of a full turn, so the loop does not repeat its
        // first frame.
        const double s = std::sin(kTau * i / frames);
        Pose p = base;
        p.lean = base.lean + lean * s * depth;
        p.head = base.head + head * s * depth;
        if (elbow != 0) {
            p.near_arm.elbow += elbow * s * depth;
            p.far_arm.elbow += elbow * s * depth;
        }
        out.push_back(p);
    }
    return out;
}

std::vector<Pose> joined(std::initializer_list<std::vector<Pose>> parts) {
    std::vector<Pose> out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

std::vector<Pose> walk_cycle(const Pose& base, int frames, double stride, double swing, bool hold_near,
                             bool hold_far, double lean) {
    std::vector<Pose> out;
    for (int i = 0; i < frames; ++i) {
        const double ph = kTau * i / frames, s = std::sin(ph), c = std::cos(ph);
        Pose p = base;
        // A knee bends while its leg swings forward: with 8 frames, frame 0 has the near knee at
        // -36 and the far one at -6.
        p.near_leg = {stride * s, -6 - 30 * std::max(0.0, c)};
        p.far_leg = {-stride * s, -6 - 30 * std::max(0.0, -c)};
        if (!hold_near) p.near_arm = {-swing * s, 14 + 6 * std::max(0.0, -s)};
        if (!hold_far) p.far_arm = {swing * s, 14 + 6 * std::max(0.0, s)};
        p.lean = base.lean + lean + 1.0 * std::abs(c);
        out.push_back(p);
    }
    return out;
}

}  // namespace lira::assets
