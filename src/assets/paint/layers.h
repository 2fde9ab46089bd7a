// Painter helpers every place's art shares: boxes, shapes painted on a layer of their own and
// outlined, dithered pools of light, and the pieces of a figure's frames (the things painted
// around it frame by frame, walk cycles, poses one after another).
#pragma once
#include <climits>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "assets/paint/canvas.h"
#include "assets/paint/palette.h"
#include "assets/paint/rig.h"
#include "assets/paint/sprite.h"

namespace lira::assets {

inline constexpr double kTau = 6.283185307179586;

// A filled rectangle with a one-pixel edge.
inline void box(Canvas& c, int x, int y, int w, int h, Rgba fill, Rgba edge) {
    c.fill_rect(x, y, w, h, fill);
    c.rect(x, y, w, h, edge);
}

// Paints into a clear layer of the canvas's size, lines what it painted with `edge` and lays it
// over the canvas.
inline void outlined(Canvas& c, const std::function<void(Canvas&)>& paint, Rgba edge = colors::kOutline) {
    Canvas l(c.width(), c.height());
    paint(l);
    l.outline(edge);
    c.blit(l, 0, 0);
}

// A dithered translucent light: alpha falls from `peak` (0..255) at the centre to 0 at the rim
// of the ellipse, in four ordered-dither steps; rows below `ymax` are left alone.
void light_pool(Canvas& c, double cx, double cy, double rx, double ry, Rgba col, int peak, int ymax = INT_MAX);

// Things painted behind and in front of a figure, frame by frame, in order.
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

// One thing painted behind and one in front of a figure, knowing each frame's pose.
struct PoseLayers : FrameExtra {
    using Fn = std::function<void(Canvas&, const Look&, const Pose&, int frame)>;
    Look look;
    std::vector<Pose> poses;
    Fn fore, back;
    void behind(Canvas& c, int, int, int f) const override { if (back) back(c, look, poses[f], f); }
    void front(Canvas& c, int, int, int f) const override { if (fore) fore(c, look, poses[f], f); }
};
// The rig's figure sprite with PoseLayers.
Sprite posed_figure(const std::string& name, const Look& look, const std::vector<Pose>& poses,
                    PoseLayers::Fn fore = nullptr, PoseLayers::Fn back = nullptr);

// Quiet breathing over `frames` frames: with each breath the body leans up to `lean` degrees,
// the head nods up to `head` and both elbows bend up to `elbow` further; `depth` scales it all.
std::vector<Pose> breathing(const Pose& base, int frames, double lean, double head, double elbow, double depth = 1);

// The frames of several parts, one part after another.
std::vector<Pose> joined(std::initializer_list<std::vector<Pose>> parts);

// A walk cycle: the legs swing in opposition with the swinging knee bent, the arms
// counter-swing (an arm that holds something keeps the base pose's angles), and the body leans
// `lean` degrees further forward, a degree more at each stride.
std::vector<Pose> walk_cycle(const Pose& base, int frames, double stride, double swing, bool hold_near,
                             bool hold_far, double lean);

}  // namespace lira::assets
