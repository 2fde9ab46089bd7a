#pragma once
// A small pixel-art painter: one canvas of RGBA pixels and the shapes our pictures are made of.
#include <cstdint>
#include <vector>

namespace lira::assets {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba&) const = default;
};

constexpr Rgba rgb(int r, int g, int b, int a = 255) {
    return {std::uint8_t(r), std::uint8_t(g), std::uint8_t(b), std::uint8_t(a)};
}
constexpr Rgba kClear{0, 0, 0, 0};

// Linear mix of two colours, t in [0, 1].
Rgba mix(Rgba a, Rgba b, double t);
// Darker or lighter by a factor (0.7 darkens by 30%, 1.2 lightens).
Rgba shade(Rgba c, double f);

struct Point {
    double x = 0, y = 0;
};

class Canvas {
public:
    Canvas() = default;
    Canvas(int w, int h, Rgba fill = kClear);

    int width() const { return w_; }
    int height() const { return h_; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
    Rgba at(int x, int y) const { return inside(x, y) ? px_[y * w_ + x] : kClear; }
    const std::vector<Rgba>& pixels() const { return px_; }

    // Writes the colour as is (no blending).
    void set(int x, int y, Rgba c);
    // Alpha-blends the colour over what is there.
    void blend(int x, int y, Rgba c);

    void line(int x0, int y0, int x1, int y1, Rgba c);
    // A line of a given width with round ends: limbs, poles, straps.
    void thick_line(Point a, Point b, double width, Rgba c);
    void rect(int x, int y, int w, int h, Rgba c);       // outline
    void fill_rect(int x, int y, int w, int h, Rgba c);
    void ellipse(double cx, double cy, double rx, double ry, Rgba c);       // outline
    void fill_ellipse(double cx, double cy, double rx, double ry, Rgba c);
    void fill_polygon(const std::vector<Point>& pts, Rgba c);               // even-odd, pixel centres
    void polygon(const std::vector<Point>& pts, Rgba c);                    // outline

    // Vertical gradient from top colour to bottom colour over the rectangle, broken into `steps`
    // flat bands joined by 4x4 ordered dithering so it stays pixel art.
    void vgradient(int x, int y, int w, int h, Rgba top, Rgba bottom, int steps = 6);
    void hgradient(int x, int y, int w, int h, Rgba left, Rgba right, int steps = 6);
    // Fills with `a` and `b` in an ordered-dither pattern: t = 0 is all a, 1 is all b.
    void dither_rect(int x, int y, int w, int h, Rgba a, Rgba b, double t);

    // A one-pixel outline: every clear pixel that touches an opaque one (4 neighbours) gets `c`.
    void outline(Rgba c);
    // Recolours the opaque pixels that touch a clear pixel: an inner rim, for shading edges.
    void inner_rim(Rgba c);

    // Draws `src` with its top-left corner at (x, y), alpha-blended; mirrored left-right if asked.
    void blit(const Canvas& src, int x, int y, bool mirror = false);
    Canvas mirrored() const;
    void replace(Rgba from, Rgba to);

private:
    int w_ = 0, h_ = 0;
    std::vector<Rgba> px_;
};

// 4x4 Bayer threshold in [0, 1) for ordered dithering.
double bayer4(int x, int y);

}  // namespace lira::assets
