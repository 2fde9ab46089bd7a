// Lamp posts of several kinds and the light they throw: haloes and cones over her, glows on the
// walls and pools on the pavement behind her.
#include <algorithm>
#include <cmath>

#include "world/streets/art/kit.h"

namespace lira::assets::street_kit {

namespace {

// Where the light of a lamp comes from.
struct Source {
  double x, y;
};
// Lantern, broken and bracket lamps fall to the default, the middle of the pane. The double arm
// gets the point midway between its two heads, which suits one shared pool on the ground;
// paint_halo_layer places its two haloes itself.
Source source(const LampPost& l) {
  switch (l.style) {
    case Lamp::cobra: return {l.x + 12.0, l.top + 3.0};
    case Lamp::double_arm: return {double(l.x), l.top + 4.0};
    case Lamp::globe: return {l.x + 0.5, l.top + 4.0};
    default: return {l.x + 0.5, l.top + 4.0};
  }
}

}  // namespace

// Paints an ellipse of light that fades from the middle outwards in dithered steps. Only the red,
// green and blue of col count, since its alpha is replaced by one worked out from peak. Rows below
// ymax are left alone. Both radii are divisors, so neither may be zero.
void pool(Canvas& c, double cx, double cy, double rx, double ry, Rgba col, int peak, int ymax) {
  for (int y = int(cy - ry); y <= int(cy + ry); ++y)
    for (int x = int(cx - rx); x <= int(cx + rx); ++x) {
      if (y > ymax) continue;
      // Measured from the pixel's centre, with each axis scaled by its radius, so d reaches 1 on
      // the rim of the ellipse whatever its shape.
      const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry, d = dx * dx + dy * dy;
      if (d >= 1) continue;
      const double t = 1 - std::sqrt(d);
      // Rounds the strength to quarters, the dither threshold deciding which way. With t = 0.6 the
      // sum is 2.4 plus the threshold, so a pixel gets 0.75 where the threshold is 0.6 or more and
      // 0.5 elsewhere; at a peak of 40 those are alphas 30 and 20.
      const double q = std::floor(t * 4 + bayer4(x, y)) / 4;
      if (q <= 0) continue;
      Rgba p = col;
      p.a = std::uint8_t(std::min(255.0, peak * q));
      c.blend(x, y, p);
    }
}

// Each lamp is built on an empty layer the size of the canvas, so the outline follows that lamp
// alone and the layer goes back at 0, 0 with no shift. Later lamps in the list cover earlier ones.
void paint_lamps(Canvas& c, const std::vector<LampPost>& lamps, Rgba iron) {
  const Rgba iron_lit = shade(iron, 1.9), glass = rgb(255, 196, 92), core = rgb(255, 240, 190);
  for (const LampPost& lp : lamps) {
    Canvas l(c.width(), c.height());
    const int x = lp.x, t = lp.top, f = lp.foot;
    switch (lp.style) {
      case Lamp::lantern:
      case Lamp::broken: {
        l.fill_rect(x - 3, f - 8, 7, 8, iron);
        l.fill_rect(x - 2, f - 12, 5, 4, iron);
        // The shaft fills exactly the gap between collar and base. With top 60 and foot 140 it is
        // 58 rows tall, from 70 to 127, and the neck starts at 128. A foot less than 23 rows below
        // the top leaves no shaft.
        l.fill_rect(x - 1, t + 10, 3, f - 12 - t - 10, iron);
        l.fill_rect(x - 1, t + 10, 1, f - 12 - t - 10, iron_lit);
        l.fill_rect(x - 2, t + 30, 5, 2, iron);
        l.fill_rect(x - 3, t + 8, 7, 3, iron);
        const bool off = lp.style == Lamp::broken;
        // The + 0.0 terms make doubles of the int coordinates, which the braces would otherwise
        // refuse as narrowing.
        l.fill_polygon({{x - 4.0, t + 0.0}, {x + 5.0, t + 0.0}, {x + 3.0, t + 8.0}, {x - 2.0, t + 8.0}},
                       off ? rgb(54, 58, 76) : glass);
        if (!off) l.fill_rect(x - 1, t + 1, 3, 5, core);
        else l.line(x - 2, t + 1, x + 2, t + 6, rgb(90, 96, 120));  // the cracked pane
        l.fill_polygon({{x - 5.0, t + 0.0}, {x + 6.0, t + 0.0}, {x + 0.5, t - 5.0}}, iron);
        l.set(x, t - 6, iron);
        break;
      }
      case Lamp::globe:
        l.fill_rect(x - 3, f - 6, 7, 6, iron);
        l.fill_rect(x - 1, t + 9, 3, f - 6 - t - 9, iron);
        l.fill_rect(x - 1, t + 9, 1, f - 6 - t - 9, iron_lit);
        l.fill_rect(x - 3, t + 8, 7, 2, iron);
        l.fill_ellipse(x + 0.5, t + 4, 4.5, 4.5, rgb(250, 236, 200));
        l.fill_ellipse(x + 0.5, t + 4, 2.5, 2.5, rgb(255, 250, 230));
        break;
      case Lamp::cobra:
        // A tall modern pole, its arm reaching over the road.
        l.fill_rect(x - 2, f - 4, 5, 4, iron);
        l.fill_rect(x - 1, t + 2, 3, f - 4 - t - 2, iron);
        l.fill_rect(x - 1, t + 2, 1, f - 4 - t - 2, iron_lit);
        l.line(x, t + 2, x + 4, t, iron);
        l.line(x + 4, t, x + 14, t, iron);
        l.line(x, t + 3, x + 4, t + 1, iron);
        l.fill_rect(x + 8, t + 1, 9, 2, iron);
        // The lit strip spans x + 9 to x + 15, so its middle is the x + 12 that source() returns;
        // move both together.
        l.fill_rect(x + 9, t + 3, 7, 1, rgb(250, 236, 210));
        break;
      case Lamp::double_arm:
        l.fill_rect(x - 3, f - 8, 7, 8, iron);
        l.fill_rect(x - 1, t + 6, 3, f - 8 - t - 6, iron);
        l.fill_rect(x - 1, t + 6, 1, f - 8 - t - 6, iron_lit);
        l.line(x - 9, t + 6, x + 9, t + 6, iron);
        for (int s : {-9, 9}) {
          l.fill_polygon({{x + s - 3.0, t + 0.0}, {x + s + 3.0, t + 0.0}, {x + s + 2.0, t + 5.0}, {x + s - 2.0, t + 5.0}}, glass);
          l.fill_rect(x + s - 1, t + 1, 2, 3, core);
          l.fill_polygon({{x + s - 4.0, t + 0.0}, {x + s + 4.0, t + 0.0}, {x + s + 0.0, t - 3.0}}, iron);
        }
        l.fill_ellipse(x + 0.5, t + 2, 1.5, 3, iron);
        break;
      case Lamp::bracket:
        // A lantern on an iron arm fixed to the wall: no post on the pavement.
        l.fill_rect(x - 8, t + 8, 2, 8, iron);
        l.line(x - 7, t + 9, x, t + 9, iron);
        l.line(x - 7, t + 14, x - 1, t + 9, iron);
        l.fill_polygon({{x - 3.0, t + 0.0}, {x + 4.0, t + 0.0}, {x + 3.0, t + 8.0}, {x - 2.0, t + 8.0}}, glass);
        l.fill_rect(x - 1, t + 1, 3, 5, core);
        l.fill_polygon({{x - 4.0, t + 0.0}, {x + 5.0, t + 0.0}, {x + 0.5, t - 4.0}}, iron);
        break;
    }
    l.outline(kOut);
    c.blit(l, 0, 0);
  }
}

// Each light gets a wide soft halo, a small brighter one over it and then the cone. Broken lamps
// give none.
void paint_halo_layer(Canvas& c, const std::vector<LampPost>& lamps, Rgba light) {
  for (const LampPost& lp : lamps) {
    if (lp.style == Lamp::broken) continue;
    std::vector<Source> src;
    // One source per head, at the same 9 pixels either side as the heads in paint_lamps, plus half
    // a pixel to reach the pixel's centre.
    if (lp.style == Lamp::double_arm) src = {{lp.x - 8.5, lp.top + 3.0}, {lp.x + 9.5, lp.top + 3.0}};
    else src = {source(lp)};
    const bool cold = lp.style == Lamp::cobra || lp.style == Lamp::globe;
    const Rgba col = cold ? mix(light, rgb(240, 240, 255), 0.5) : light;
    for (const Source& s : src) {
      pool(c, s.x, s.y, 20, 18, col, 64);
      pool(c, s.x, s.y, 7, 7, mix(col, rgb(255, 255, 230), 0.5), 90);
      // A faint cone down to the pavement, over whoever passes under it.
      for (int y = int(s.y) + 6; y < 150; ++y) {
        // The half-width grows from 4 to 38 on the way down. For a source at row 54, row 60 gives
        // t = 0 and 4 pixels, row 105 gives t = 0.5 and 21. From row 144 down the loop does not
        // run, so the divisor stays above zero.
        const double t = (y - s.y - 6) / (150 - s.y - 6), half = 4 + 34 * t;
        for (int xx = int(s.x - half); xx <= int(s.x + half); ++xx)
          if (bayer4(xx, y) < 0.32 * (1 - std::abs(xx - s.x) / half)) c.blend(xx, y, rgb(col.r, col.g, col.b, 30));
      }
    }
  }
}

void paint_pool_layer(Canvas& c, const std::vector<LampPost>& lamps, Rgba light) {
  for (const LampPost& lp : lamps) {
    if (lp.style == Lamp::broken) continue;
    const Source s = source(lp);
    const bool cold = lp.style == Lamp::cobra || lp.style == Lamp::globe;
    const Rgba col = cold ? mix(light, rgb(240, 240, 255), 0.5) : light;
    const int width = lp.style == Lamp::double_arm ? 70 : 56;
    // This ellipse would reach row 134; the limit of 121 stops it before the pavement pool, which
    // begins at row 123.
    pool(c, s.x, 88, width * 0.8, 46, col, 40, 121);  // on the wall behind
    pool(c, s.x, 137, width, 14, col, 74);            // on the pavement
    pool(c, s.x, 153, width * 0.7, 4, col, 56);       // the kerb catches it
  }
}

}  // namespace lira::assets::street_kit
