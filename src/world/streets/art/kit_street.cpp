// The sky over the roofs, the pavement and the road, the side streets at the ends and what
// stands on the pavement.
#include <algorithm>
#include <cmath>

#include "assets/paint/palette.h"
#include "world/streets/art/kit.h"
#include "world/streets/street_layout.h"

namespace lira::assets::street_kit {

// Painted from far to near: gradient, stars, clouds, moon, then the roofs, which hide whatever
// lies behind them. The details are drawn from noise keyed by the seed and position, so no random
// state is kept between calls.
void paint_sky(Canvas& c, int width, int height, const Sky& s) {
  c.vgradient(0, 0, width, height, s.top, s.bottom, 6);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const double n = noise(x, y, s.seed);
      const double fade = 1 - double(y) / height;  // fewer stars down in the city's glow
      // One noise value serves both kinds of star: the lowest values give bright ones and the next
      // band dim ones. Halfway down, where fade is 0.5, the limits have shrunk to 0.002 and
      // 0.0055.
      if (n < 0.004 * fade) c.set(x, y, rgb(210, 210, 236));
      else if (n < 0.011 * fade) c.set(x, y, rgb(112, 106, 164));
    }
  for (int i = 0; i < s.clouds; ++i) {
    // The last argument, 1 to 3, gives each cloud separate draws for its row, column and width.
    const int cy = 8 + int(noise(i, s.seed, 1) * (height * 0.5));
    const int cx = int(noise(i, s.seed, 2) * width), cw = 60 + int(noise(i, s.seed, 3) * 120);
    for (int y = cy - 3; y <= cy + 3; ++y)
      for (int x = cx - cw / 2; x < cx + cw / 2; ++x) {
        // The sides count for less than the height: at the tip of the middle row d is about 0.6,
        // so the dither limit there is still 0.22, while three rows up it starts at 0.86 and soon
        // runs out.
        const double d = std::abs(y - cy) / 3.5 + std::abs(x - cx) / (cw / 2.0) * 0.6;
        if (d < 1 && bayer4(x, y) < (1 - d) * 0.55) c.blend(x, y, rgb(120, 96, 150, 90));
      }
  }
  // A negative moon_x means no moon tonight.
  if (s.moon_x >= 0) {
    const double r = 5;
    c.fill_ellipse(s.moon_x, s.moon_y, r, r, rgb(236, 232, 206));
    c.fill_ellipse(s.moon_x + 1, s.moon_y - 1, 1.2, 1.2, rgb(214, 208, 184));
    // The dark part: a disc of sky moved across the face.
    if (s.moon_phase < 0.95) c.fill_ellipse(s.moon_x + r * 2 * s.moon_phase, s.moon_y - 1, r, r, mix(s.top, s.bottom, 0.3));
    // A dithered glow in the ring between 5.5 and 12 pixels from the centre, thinning from about a
    // quarter to nothing. It comes after the dark disc because that disc sticks out past the moon
    // and would blot out the glow there.
    for (int y = s.moon_y - 12; y <= s.moon_y + 12; ++y)
      for (int x = s.moon_x - 12; x <= s.moon_x + 12; ++x) {
        const double d = std::hypot(x - s.moon_x, y - s.moon_y);
        if (d > r + 0.5 && d < 12 && bayer4(x, y) < (12 - d) / 24) c.blend(x, y, rgb(200, 190, 230, 60));
      }
  }
  // Zero leaves the horizon empty, 1 gives houses and 2 mixes towers in among them.
  if (s.skyline > 0) {
    // Far roofs, their lit windows; towers and a blinking mast on some.
    int x = 0;
    while (x < width) {
      const bool tower = s.skyline == 2 && noise(x, 4, s.seed) < 0.3;
      const int bw = std::min(width - x, (tower ? 10 : 8) + int(noise(x, 1, s.seed) * 18));
      // With a height of 100, houses stand from 18 to 45 rows tall and towers from 36 to 90.
      const int bh = int((tower ? 0.9 : 0.45) * height * (0.4 + noise(x, 2, s.seed) * 0.6));
      const int top = height - bh;
      c.fill_rect(x, top, bw, bh, mix(rgb(24, 18, 48), s.top, 0.2));
      // Whether a window is lit and what colour it has come from different seeds. With one shared
      // value each lit window, being under 0.12, would also be under 0.7 and none would be blue.
      for (int wy = top + 2; wy < height - 1; wy += 3)
        for (int wx = x + 1; wx < x + bw - 1; wx += 3)
          if (noise(wx, wy, s.seed + 1) < 0.12)
            c.set(wx, wy, noise(wx, wy, s.seed + 2) < 0.7 ? colors::kSodium : rgb(150, 190, 230));
      if (tower && noise(x, 5, s.seed) < 0.5) {
        c.line(x + bw / 2, top, x + bw / 2, top - 6, rgb(30, 26, 50));
        c.set(x + bw / 2, top - 7, rgb(255, 60, 60));
      }
      // The next building starts after a gap of up to 3 pixels. The width is at least 1 even when
      // clipped at the right edge, so the loop always ends.
      x += bw + int(noise(x, 3, s.seed) * 4);
    }
  }
}

// Fills the ground from the foot of the houses to the bottom of the picture. The plain surfaces go
// down first, and the shadow, kerb, joints, road markings and grates are painted over them, so the
// order matters.
void paint_pavement(Canvas& c, int width, const Pavement& p) {
  namespace S = lira::streets;
  const int top = S::kFrontBottom, kerb = S::kKerbY;
  for (int y = top; y < kerb; ++y)
    for (int x = 0; x < width; ++x) {
      Rgba px = p.base;
      const double n = noise(x, y, p.seed);
      switch (p.paving) {
        case Paving::slabs: {
          // Every other row shifts by half a slab, so the seams do not line up: they fall at x = 0
          // and 16 in row 0, at 8 and 24 in row 1. The noise below is asked per slab, not per
          // pixel, which keeps each slab one even tone.
          const int row = (y - top) / 14, off = row % 2 ? 8 : 0;
          if ((x + off) % 16 == 0 || (y - top) % 14 == 0) px = shade(p.base, 0.76);
          else if (noise((x + off) / 16, row, p.seed) < 0.3) px = shade(p.base, 0.93);
          break;
        }
        case Paving::tiles:
          // Joints come first; the remaining pixels get a chequerboard from the parity of tile
          // column plus tile row.
          if (x % 6 == 0 || (y - top) % 6 == 0) px = shade(p.base, 0.82);
          else if (((x / 6) + (y - top) / 6) % 2) px = shade(p.base, 1.05);
          break;
        case Paving::hexes: {
          // Square tiles with a pressed flower: the old city pattern.
          const int lx = x % 10, ly = (y - top) % 10;
          if (lx == 0 || ly == 0) px = shade(p.base, 0.78);
          else if ((lx == 5 && (ly == 3 || ly == 7)) || (ly == 5 && (lx == 3 || lx == 7))) px = shade(p.base, 0.86);
          break;
        }
        case Paving::cobbles: {
          const int row = (y - top) / 4, off = row % 2 ? 3 : 0;
          // The last row and column of each stone are mortar. A stone then either turns lighter as
          // a whole or keeps its base tone with a bright top left corner.
          if ((y - top) % 4 == 3 || (x + off) % 6 == 5) px = shade(p.base, 0.7);
          else if (noise((x + off) / 6, row, p.seed) < 0.35) px = shade(p.base, 1.08);
          else if ((x + off) % 6 == 0 && (y - top) % 4 == 0) px = shade(p.base, 1.15);
          break;
        }
        case Paving::bricks: {
          const int row = (y - top) / 3, off = row % 2 ? 4 : 0;
          // Bricks are 8 by 3 with the mortar in the last row and column, and odd rows shift by
          // half a brick.
          if ((y - top) % 3 == 2 || (x + off) % 8 == 7) px = shade(p.base, 0.75);
          break;
        }
        case Paving::asphalt:
          if (n < 0.2) px = shade(p.base, 0.92);
          break;
      }
      // Wear darkens the colour already chosen, so it shows on joints as well. On asphalt these
      // pixels are also under 0.2 and are darkened twice.
      if (n < 0.03) px = shade(px, 0.86);
      c.set(x, y, px);
    }
  c.fill_rect(0, top, width, 2, shade(p.base, 0.55));  // the wall's foot in shadow
  // Kerb, gutter and road.
  c.fill_rect(0, kerb, width, 3, rgb(112, 108, 128));
  c.fill_rect(0, kerb, width, 1, rgb(142, 138, 156));
  for (int x = 0; x < width; x += 18) c.set(x, kerb + 1, rgb(84, 80, 100));
  c.fill_rect(0, kerb + 3, width, 1, rgb(24, 22, 36));
  // The road takes its grain from a shifted seed, so its specks do not repeat those of the
  // pavement above.
  for (int y = kerb + 4; y < S::kHeight; ++y)
    for (int x = 0; x < width; ++x) c.set(x, y, noise(x, y, p.seed + 13) < 0.08 ? rgb(50, 48, 70) : rgb(36, 34, 52));
  // Lane dashes 24 long, at 20 to 43, 80 to 103 and so on. Their row is a fixed number and does
  // not follow the kerb if the layout moves.
  for (int x = 0; x < width; x += 60) c.fill_rect(x + 20, 158, 24, 1, rgb(120, 116, 120));
  // Six bars, starting 0, 8, 16, 24, 32 and 40 pixels from zebra_x, each 5 wide. They run to the
  // bottom edge and cover the lane dashes they meet.
  if (p.zebra)
    for (int x = p.zebra_x; x < p.zebra_x + 44; x += 8) c.fill_rect(x, kerb + 5, 5, S::kHeight - kerb - 5, rgb(150, 148, 156));
  // Drain grates in the gutter.
  for (int x = 40 + int(noise(1, 1, p.seed) * 80); x < width - 20; x += 190) {
    // Each grate covers the gutter row and the first row of road, so it has to come after both.
    c.fill_rect(x, kerb + 3, 8, 2, rgb(20, 18, 30));
    for (int k = x + 1; k < x + 8; k += 2) c.set(k, kerb + 3, rgb(70, 68, 86));
  }
}

// Fills the columns from x0 up to but not including x1, from the sky down to the foot of the
// houses. It works from far to near, and the corner posts go last to frame the view.
void side_street(Canvas& c, int x0, int x1, int top, int seed, Rgba far_wall) {
  namespace S = lira::streets;
  c.vgradient(x0, top, x1 - x0, S::kFrontBottom - top, rgb(30, 26, 58), rgb(58, 46, 80), 4);
  // Far façades down the side street, smaller the farther they are.
  for (int x = x0; x < x1;) {
    // Façades are 8 pixels wide or more, so the loop always moves on. The last one keeps its full
    // width here and is clipped to x1 only when it and its windows are painted.
    const int bw = 8 + int(noise(x, 1, seed) * 12), bt = top + 8 + int(noise(x, 2, seed) * 26);
    // Up to half of the sky's upper colour is mixed into the wall, which sets the façades at
    // different depths of haze.
    c.fill_rect(x, bt, std::min(bw, x1 - x), S::kFrontBottom - bt, mix(far_wall, rgb(30, 26, 58), noise(x, 3, seed) * 0.5));
    for (int y = bt + 3; y < S::kFrontBottom - 4; y += 5)
      for (int wx = x + 2; wx < std::min(x + bw, x1) - 1; wx += 4)
        if (noise(wx, y, seed + 1) < 0.22) c.fill_rect(wx, y, 2, 2, noise(wx, y, seed + 2) < 0.7 ? colors::kSodium : rgb(150, 190, 230));
    x += bw;
  }
  // Its own lamp far away, and the pavement running off into it.
  const int lx = (x0 + x1) / 2;
  // The post ends at the row where the pavement strip below begins.
  c.fill_rect(lx, S::kFrontBottom - 24, 1, 20, rgb(30, 26, 50));
  c.set(lx, S::kFrontBottom - 25, colors::kSodium);
  // The glow is centred on the lamp's head, 25 rows above the foot of the houses. Its density
  // falls from 0.3 to nothing at 7.2 pixels sideways, which is why 7 columns on each side are
  // enough, and at 6 rows up or down.
  for (int y = S::kFrontBottom - 30; y < S::kFrontBottom - 16; ++y)
    for (int x = lx - 7; x <= lx + 7; ++x)
      if (bayer4(x, y) < 0.3 - std::hypot(x - lx, (y - S::kFrontBottom + 25) * 1.2) / 24) c.blend(x, y, rgb(255, 196, 92, 120));
  c.fill_rect(x0, S::kFrontBottom - 4, x1 - x0, 4, rgb(60, 56, 84));
  c.fill_rect(x0, S::kFrontBottom - 4, x1 - x0, 1, rgb(80, 76, 104));
  // The corners of the houses on either side.
  c.fill_rect(x0, top - 2, 2, S::kFrontBottom - top + 2, rgb(28, 24, 46));
  c.fill_rect(x1 - 2, top - 2, 2, S::kFrontBottom - top + 2, rgb(28, 24, 46));
}

// The crown is first laid down in one flat dark green, then parts of it are recoloured. The
// recolouring finds leaves by exact colour, so nothing else on the layer may use leaf_dark.
void tree(Canvas& c, int cx, int foot, int height, int seed) {
  Canvas l(c.width(), c.height());
  const Rgba bark = rgb(46, 36, 46), leaf_dark = rgb(24, 42, 50), leaf = rgb(36, 62, 64), leaf_lit = rgb(64, 92, 74);
  // A grating round the foot.
  l.fill_rect(cx - 6, foot - 1, 13, 2, rgb(40, 38, 52));
  l.fill_rect(cx - 2, foot - height / 2, 4, height / 2, bark);
  l.line(cx, foot - height / 2, cx - 5, foot - height / 2 - 8, bark);
  l.line(cx + 1, foot - height / 2, cx + 6, foot - height / 2 - 6, bark);
  const int crown_y = foot - height / 2 - 10;
  // Nine overlapping blobs make the crown. Their centres stray up to 11 pixels sideways and sit
  // higher more often than lower, from about 10 rows above crown_y to 6 below.
  for (int i = 0; i < 9; ++i) {
    const double ox = (noise(i, seed, 1) - 0.5) * 22, oy = (noise(i, seed, 2) - 0.6) * 16;
    const double r = 6 + noise(i, seed, 3) * 5;
    l.fill_ellipse(cx + ox, crown_y + oy, r, r * 0.8, leaf_dark);
  }
  for (int y = 0; y < l.height(); ++y)
    for (int x = 0; x < l.width(); ++x)
      if (l.at(x, y) == leaf_dark) {
        // Halving the coordinates gives each block of 2 by 2 pixels one value, so the light falls
        // in clumps and not in single specks.
        const double n = noise(x / 2, y / 2, seed + 4);
        // Lit from below by the street, dark at the top.
        if (n < 0.45 && y > crown_y - 4) l.set(x, y, leaf);
        // The same value with a lower limit: the brightest leaves always lie inside the lighter
        // patches, never alone on the dark.
        if (n < 0.12 && y > crown_y + 2) l.set(x, y, leaf_lit);
      }
  l.outline(kOut);
  c.blit(l, 0, 0);
}

// Any kind other than 0, 1 or 2 gives the igloo. x is the left edge of the body, though some parts
// reach a pixel further left.
void bin(Canvas& c, int x, int foot, int kind) {
  Canvas l(c.width(), c.height());
  switch (kind) {
    case 0:  // a green wheelie bin, its lid half open
      box(l, x, foot - 13, 10, 13, rgb(50, 96, 72), rgb(30, 60, 48));
      l.fill_rect(x - 1, foot - 15, 12, 2, rgb(60, 110, 84));
      l.fill_rect(x + 1, foot - 1, 2, 2, rgb(20, 20, 24)), l.fill_rect(x + 7, foot - 1, 2, 2, rgb(20, 20, 24));
      l.fill_rect(x + 2, foot - 17, 5, 2, rgb(200, 200, 190));  // a bag sticking out
      break;
    case 1:  // a blue paper container
      box(l, x, foot - 16, 16, 16, rgb(44, 70, 140), rgb(28, 44, 96));
      l.fill_rect(x + 3, foot - 13, 10, 2, rgb(20, 24, 40));
      l.fill_rect(x + 1, foot - 18, 14, 2, rgb(54, 84, 160));
      break;
    case 2:  // bags by the wall
      l.fill_ellipse(x + 3, foot - 4, 4, 4, rgb(36, 34, 44));
      l.fill_ellipse(x + 9, foot - 3, 3.5, 3, rgb(60, 60, 70));
      l.fill_ellipse(x + 6, foot - 7, 3, 3, rgb(46, 44, 56));
      l.fill_rect(x + 5, foot - 11, 2, 2, rgb(46, 44, 56));
      break;
    default:  // a glass igloo
      l.fill_ellipse(x + 8, foot - 8, 8, 8, rgb(64, 120, 84));
      // Cuts the round bottom flat so that it stands on the ground. It must come before the
      // outline, which then follows the cut.
      l.fill_rect(x, foot - 1, 17, 2, kClear);
      l.fill_rect(x + 5, foot - 11, 6, 2, rgb(20, 30, 24));
      break;
  }
  l.outline(kOut);
  c.blit(l, 0, 0);
}

void bench(Canvas& c, int x, int foot, Rgba wood) {
  Canvas l(c.width(), c.height());
  l.fill_rect(x, foot - 8, 22, 2, wood);
  l.fill_rect(x, foot - 13, 22, 2, wood);
  l.fill_rect(x, foot - 16, 22, 2, shade(wood, 0.85));
  // The two uprights go on after the slats and cross them, from the top of the back down to the
  // ground.
  l.fill_rect(x + 2, foot - 16, 1, 16, rgb(40, 40, 50));
  l.fill_rect(x + 19, foot - 16, 1, 16, rgb(40, 40, 50));
  l.outline(kOut);
  c.blit(l, 0, 0);
}

// Built round its centre column. Later parts overlap earlier ones: the sign sits across the roof
// and the covers hang over the shutter.
void kiosk(Canvas& c, int cx, int foot, int seed) {
  Canvas l(c.width(), c.height());
  const Rgba green = rgb(40, 80, 70), green_lit = rgb(60, 110, 90);
  l.fill_polygon({{cx - 18.0, foot - 36.0}, {cx + 18.0, foot - 36.0}, {cx + 14.0, foot - 44.0}, {cx - 14.0, foot - 44.0}}, green);
  l.fill_rect(cx - 19, foot - 37, 38, 2, green_lit);
  l.fill_rect(cx - 15, foot - 35, 30, 35, green);
  // The slats stop above the plinth, which takes the last 4 rows.
  for (int y = foot - 33; y < foot - 4; y += 3) l.line(cx - 13, y, cx + 12, y, rgb(70, 100, 90));  // its shutter
  l.fill_rect(cx - 15, foot - 4, 30, 4, shade(green, 0.7));
  box(l, cx - 14, foot - 45, 28, 8, rgb(200, 190, 150), kOut);
  tiny_text(l, cx - tiny_text_width("PRENSA") / 2, foot - 43, "PRENSA", rgb(50, 40, 40));
  // Old magazine covers pasted on its side.
  for (int i = 0; i < 3; ++i) {
    // One value sets both the drop and the colour: under 0.5 a cover is red and hangs 0 or 1 rows
    // down, otherwise it is blue and hangs 2 or 3.
    const double n = noise(i, seed, 1);
    box(l, cx - 13 + i * 9, foot - 30 + int(n * 4), 7, 9, n < 0.5 ? rgb(170, 70, 80) : rgb(80, 120, 160), kOut);
  }
  l.outline(kOut);
  c.blit(l, 0, 0);
}

void post_box(Canvas& c, int x, int foot) {
  Canvas l(c.width(), c.height());
  l.fill_rect(x, foot - 18, 10, 18, rgb(214, 170, 40));
  // Centred on the top row of the body: the upper half makes the dome, and the lower half ends
  // just above the slot.
  l.fill_ellipse(x + 4.5, foot - 18, 5, 3, rgb(226, 184, 50));
  l.fill_rect(x + 2, foot - 14, 6, 1, rgb(40, 30, 20));
  l.fill_rect(x + 1, foot - 8, 8, 3, rgb(180, 140, 30));
  l.outline(kOut);
  c.blit(l, 0, 0);
}

void planter(Canvas& c, int x, int foot, int w, int seed) {
  Canvas l(c.width(), c.height());
  box(l, x, foot - 8, w, 8, rgb(110, 104, 120), rgb(80, 76, 92));
  // Stalks are 2 wide and 2 apart, so the greenery has no gaps, only an uneven top from 3 to 8
  // pixels high. They grow from the upper edge of the box.
  for (int k = x + 1; k < x + w - 1; k += 2) {
    const int h = 3 + int(noise(k, seed, 1) * 6);
    l.fill_rect(k, foot - 8 - h, 2, h, noise(k, seed, 2) < 0.5 ? rgb(40, 80, 64) : rgb(56, 96, 70));
  }
  l.outline(kOut);
  c.blit(l, 0, 0);
}

// Drawn straight on the canvas with no outline. step must be above zero or the loop never ends,
// and x1 limits only the left edge, so the last post may reach 2 pixels beyond it.
void bollard_row(Canvas& c, int x0, int x1, int foot, int step) {
  for (int x = x0; x < x1; x += step) {
    c.fill_rect(x, foot - 8, 3, 8, rgb(40, 40, 56));
    c.fill_rect(x, foot - 8, 1, 8, rgb(80, 80, 100));
    c.fill_rect(x, foot - 6, 3, 1, rgb(170, 170, 180));
  }
}

// It always faces right: the column and handlebar stand over the wheel at x + 17.
void scooter(Canvas& c, int x, int foot, Rgba body) {
  Canvas l(c.width(), c.height());
  l.fill_ellipse(x + 3, foot - 3, 3, 3, rgb(24, 24, 30));
  l.fill_ellipse(x + 17, foot - 3, 3, 3, rgb(24, 24, 30));
  l.fill_polygon({{x + 1.0, foot - 7.0}, {x + 12.0, foot - 7.0}, {x + 14.0, foot - 12.0}, {x + 4.0, foot - 13.0}}, body);
  l.fill_rect(x + 12, foot - 6, 6, 2, body);
  l.line(x + 17, foot - 5, x + 15, foot - 17, rgb(60, 60, 70));
  l.fill_rect(x + 13, foot - 18, 5, 2, rgb(60, 60, 70));
  l.fill_rect(x + 4, foot - 15, 8, 2, rgb(30, 30, 36));  // the seat
  l.outline(kOut);
  c.blit(l, 0, 0);
}

// Cabin, windows and wheels are all symmetrical about x + 23, so turning the car round only means
// swapping the lamps at its ends.
void car(Canvas& c, int x, int foot, Rgba body, bool facing_right) {
  Canvas l(c.width(), c.height());
  const int w = 46;
  l.fill_rect(x, foot - 11, w, 7, body);
  l.fill_polygon({{x + 10.0, foot - 11.0}, {x + 36.0, foot - 11.0}, {x + 31.0, foot - 18.0}, {x + 15.0, foot - 18.0}}, shade(body, 0.9));
  l.fill_polygon({{x + 13.0, foot - 11.0}, {x + 22.0, foot - 11.0}, {x + 22.0, foot - 17.0}, {x + 16.0, foot - 17.0}}, rgb(30, 34, 60));
  // The panes stop at x + 22 and start again at x + 24, which leaves a strip of bodywork between
  // them as the pillar.
  l.fill_polygon({{x + 24.0, foot - 11.0}, {x + 33.0, foot - 11.0}, {x + 30.0, foot - 17.0}, {x + 24.0, foot - 17.0}}, rgb(30, 34, 60));
  l.fill_ellipse(x + 9, foot - 3, 4, 4, rgb(20, 20, 26));
  l.fill_ellipse(x + 37, foot - 3, 4, 4, rgb(20, 20, 26));
  l.fill_ellipse(x + 9, foot - 3, 1.5, 1.5, rgb(120, 120, 130));
  l.fill_ellipse(x + 37, foot - 3, 1.5, 1.5, rgb(120, 120, 130));
  l.fill_rect(facing_right ? x + w - 2 : x, foot - 9, 2, 2, rgb(240, 230, 190));  // headlamp, off
  l.fill_rect(facing_right ? x : x + w - 2, foot - 9, 2, 2, rgb(140, 30, 30));
  l.outline(kOut);
  c.blit(l, 0, 0);
}

// Lies flat in the ground, so it is painted directly, with a lighter rim in place of the dark
// outline that standing things get.
void manhole(Canvas& c, int cx, int cy) {
  c.fill_ellipse(cx, cy, 6, 2, rgb(40, 38, 52));
  c.ellipse(cx, cy, 6, 2, rgb(90, 88, 104));
  c.line(cx - 3, cy, cx + 3, cy, rgb(60, 58, 76));
}

}  // namespace lira::assets::street_kit
