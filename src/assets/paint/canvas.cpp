/*
 * Draws shapes into a row-major pixel array. The shape, gradient and blit methods all end in
 * blend, which clips to the canvas and mixes by alpha, so callers may draw partly outside it. The
 * outline, inner_rim and replace methods write pixels directly instead, and work on what has
 * already been drawn, so they belong after the shapes. Reads outside the canvas give a clear
 * pixel, which the edge tests rely on.
 */
#include "assets/paint/canvas.h"

#include <algorithm>
#include <cmath>

namespace lira::assets {

Rgba mix(Rgba a, Rgba b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    auto m = [t](int x, int y) { return std::uint8_t(std::lround(x + (y - x) * t)); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

// Alpha is kept, and channels saturate: 200 at factor 1.5 gives 255.
Rgba shade(Rgba c, double f) {
    auto s = [f](int v) { return std::uint8_t(std::clamp<long>(std::lround(v * f), 0, 255)); };
    return {s(c.r), s(c.g), s(c.b), c.a};
}

double bayer4(int x, int y) {
    static constexpr int m[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // The half step keeps thresholds between 1/32 and 31/32, so t = 0 selects no pixel and t = 1
    // selects all of them. Masking with 3 repeats the tile, for negative coordinates too.
    return (m[y & 3][x & 3] + 0.5) / 16.0;
}

Canvas::Canvas(int w, int h, Rgba fill) : w_(w), h_(h), px_(std::size_t(w) * h, fill) {}

void Canvas::set(int x, int y, Rgba c) {
    if (inside(x, y)) px_[y * w_ + x] = c;
}

void Canvas::blend(int x, int y, Rgba c) {
    if (!inside(x, y) || c.a == 0) return;
    Rgba& d = px_[y * w_ + x];
    // Over a clear pixel the colour is taken whole, alpha included, so the black stored in kClear
    // never darkens an edge.
    if (c.a == 255 || d.a == 0) {
        d = c;
        return;
    }
    const double sa = c.a / 255.0, da = d.a / 255.0;
    // Colours are weighted by their alpha and divided by the combined one. Alpha 128 over alpha
    // 128 gives 192; value 200 at alpha 128 over an opaque 100 gives 150.
    const double oa = sa + da * (1 - sa);
    auto ch = [&](int s, int dd) { return std::uint8_t(std::lround((s * sa + dd * da * (1 - sa)) / oa)); };
    d = {ch(c.r, d.r), ch(c.g, d.g), ch(c.b, d.b), std::uint8_t(std::lround(oa * 255))};
}

// Bresenham's algorithm in integers for every direction; both end points are drawn, and equal ends
// give one pixel.
void Canvas::line(int x0, int y0, int x1, int y1, Rgba c) {
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        blend(x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x0 += sx; }
        if (e2 <= dx) { err += dx; y0 += sy; }
    }
}

void Canvas::thick_line(Point a, Point b, double width, Rgba c) {
    const double r = width / 2.0;
    const int x0 = int(std::floor(std::min(a.x, b.x) - r - 1)), x1 = int(std::ceil(std::max(a.x, b.x) + r + 1));
    const int y0 = int(std::floor(std::min(a.y, b.y) - r - 1)), y1 = int(std::ceil(std::max(a.y, b.y) + r + 1));
    const double vx = b.x - a.x, vy = b.y - a.y, len2 = vx * vx + vy * vy;
    // Pixel (x, y) covers [x, x+1); its centre is tested against the capsule.
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            // Position of the nearest point along the segment, clamped to its ends, which makes
            // the ends round. Equal end points would divide by zero, so they use 0 and draw a dot.
            double t = len2 > 0 ? ((px - a.x) * vx + (py - a.y) * vy) / len2 : 0;
            t = std::clamp(t, 0.0, 1.0);
            const double qx = a.x + vx * t - px, qy = a.y + vy * t - py;
            if (qx * qx + qy * qy <= r * r + 0.05) blend(x, y, c);
        }
}

void Canvas::rect(int x, int y, int w, int h, Rgba c) {
    if (w <= 0 || h <= 0) return;
    // The rows own the corners and the size tests skip a second side that would coincide with the
    // first, so a translucent colour lands once on each pixel.
    for (int i = 0; i < w; ++i) { blend(x + i, y, c); if (h > 1) blend(x + i, y + h - 1, c); }
    for (int j = 1; j < h - 1; ++j) { blend(x, y + j, c); if (w > 1) blend(x + w - 1, y + j, c); }
}

void Canvas::fill_rect(int x, int y, int w, int h, Rgba c) {
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) blend(x + i, y + j, c);
}

void Canvas::fill_ellipse(double cx, double cy, double rx, double ry, Rgba c) {
    if (rx <= 0 || ry <= 0) return;
    for (int y = int(std::floor(cy - ry)); y <= int(std::ceil(cy + ry)); ++y)
        for (int x = int(std::floor(cx - rx)); x <= int(std::ceil(cx + rx)); ++x) {
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0) blend(x, y, c);
        }
}

// Drawn on a scratch canvas first, so pixels already on this one cannot affect which ones count as
// border.
void Canvas::ellipse(double cx, double cy, double rx, double ry, Rgba c) {
    // The filled shape's border pixels: inside, with a 4-neighbour outside.
    Canvas tmp(w_, h_);
    tmp.fill_ellipse(cx, cy, rx, ry, c);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            if (tmp.at(x, y).a && (!tmp.at(x - 1, y).a || !tmp.at(x + 1, y).a || !tmp.at(x, y - 1).a || !tmp.at(x, y + 1).a))
                blend(x, y, c);
}

void Canvas::fill_polygon(const std::vector<Point>& pts, Rgba c) {
    if (pts.size() < 3) return;
    double ymin = pts[0].y, ymax = pts[0].y;
    for (auto& p : pts) { ymin = std::min(ymin, p.y); ymax = std::max(ymax, p.y); }
    std::vector<double> xs;
    for (int y = int(std::floor(ymin)); y <= int(std::ceil(ymax)); ++y) {
        const double sy = y + 0.5;
        xs.clear();
        for (std::size_t i = 0; i < pts.size(); ++i) {
            const Point a = pts[i], b = pts[(i + 1) % pts.size()];
            // An edge counts when one end is at or above the scan line and the other strictly
            // below it. A shared vertex is thus not counted twice, horizontal edges drop out, and
            // crossings come in pairs. A span from 2.0 to 5.0 fills pixels 2, 3 and 4.
            if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy)) xs.push_back(a.x + (sy - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(xs.begin(), xs.end());
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2)
            for (int x = int(std::ceil(xs[i] - 0.5)); x + 0.5 < xs[i + 1]; ++x) blend(x, y, c);
    }
}

void Canvas::polygon(const std::vector<Point>& pts, Rgba c) {
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const Point a = pts[i], b = pts[(i + 1) % pts.size()];
        line(int(std::floor(a.x)), int(std::floor(a.y)), int(std::floor(b.x)), int(std::floor(b.y)), c);
    }
}

void Canvas::dither_rect(int x, int y, int w, int h, Rgba a, Rgba b, double t) {
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) blend(x + i, y + j, bayer4(x + i, y + j) < t ? b : a);
}

void Canvas::vgradient(int x, int y, int w, int h, Rgba top, Rgba bottom, int steps) {
    steps = std::max(steps, 1);
    for (int j = 0; j < h; ++j) {
        // The whole part of t picks the band and the fraction is the share of pixels taking the
        // next colour. With 13 rows and 6 steps, row 3 gives 1.5: half of band 1's colour, half of
        // band 2's. The last row is purely `bottom`, and a single row purely `top`.
        const double t = h > 1 ? double(j) / (h - 1) * steps : 0;
        const int band = std::min(int(t), steps);
        const Rgba c0 = mix(top, bottom, double(band) / steps), c1 = mix(top, bottom, double(std::min(band + 1, steps)) / steps);
        for (int i = 0; i < w; ++i) blend(x + i, y + j, bayer4(x + i, y + j) < (t - band) ? c1 : c0);
    }
}

void Canvas::hgradient(int x, int y, int w, int h, Rgba left, Rgba right, int steps) {
    steps = std::max(steps, 1);
    for (int i = 0; i < w; ++i) {
        // Same scheme as vgradient, with t fixed per column instead of per row.
        const double t = w > 1 ? double(i) / (w - 1) * steps : 0;
        const int band = std::min(int(t), steps);
        const Rgba c0 = mix(left, right, double(band) / steps), c1 = mix(left, right, double(std::min(band + 1, steps)) / steps);
        for (int j = 0; j < h; ++j) blend(x + i, y + j, bayer4(x + i, y + j) < (t - band) ? c1 : c0);
    }
}

void Canvas::outline(Rgba c) {
    // Pixels are collected first and painted afterwards; painting during the scan would make new
    // outline pixels count as opaque and spread the outline.
    std::vector<std::size_t> marks;
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            if (at(x, y).a < 128 && (at(x - 1, y).a >= 128 || at(x + 1, y).a >= 128 || at(x, y - 1).a >= 128 || at(x, y + 1).a >= 128))
                marks.push_back(std::size_t(y) * w_ + x);
    for (auto i : marks) px_[i] = c;
}

// Opaque pixels on the canvas border belong to the rim too, because their outside neighbour reads
// as clear.
void Canvas::inner_rim(Rgba c) {
    std::vector<std::size_t> marks;
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            if (at(x, y).a >= 128 && (at(x - 1, y).a < 128 || at(x + 1, y).a < 128 || at(x, y - 1).a < 128 || at(x, y + 1).a < 128))
                marks.push_back(std::size_t(y) * w_ + x);
    for (auto i : marks) px_[i] = c;
}

void Canvas::blit(const Canvas& src, int x, int y, bool mirror) {
    for (int j = 0; j < src.height(); ++j)
        for (int i = 0; i < src.width(); ++i) {
            // Clear source pixels leave the target untouched, since blend ignores alpha 0.
            const Rgba c = src.at(mirror ? src.width() - 1 - i : i, j);
            blend(x + i, y + j, c);
        }
}

Canvas Canvas::mirrored() const {
    // The new canvas starts clear, so blending copies translucent pixels unchanged.
    Canvas out(w_, h_);
    out.blit(*this, 0, 0, true);
    return out;
}

void Canvas::replace(Rgba from, Rgba to) {
    for (auto& p : px_)
        if (p == from) p = to;
}

}  // namespace lira::assets
