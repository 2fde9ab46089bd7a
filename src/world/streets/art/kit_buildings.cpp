// Façades: walls, roofs, windows, balconies, house doors, shop fronts, shutters and what the
// night has written on them.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "world/streets/art/kit.h"

namespace lira::assets::street_kit {

// The coordinates are cast to unsigned before they are multiplied, so negative positions and
// overflow wrap in a defined way and still give a steady value. The result depends on nothing but
// the three arguments, so a street repainted with the same seeds comes out the same, pixel for
// pixel.
double noise(int x, int y, int seed) {
  std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + std::uint32_t(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  // Keeping 24 bits and dividing by 2^24 makes the largest result 16777215 / 16777216, just under
  // 1. Callers rely on that: int(noise * 7) reaches 6 at most and can index a table of seven.
  return (h & 0xffffff) / double(0x1000000);
}

// Scaling by hi - lo + 1 and truncating makes both ends reachable: pick(3, 5, a, b) adds 0, 1 or 2
// to 3. It needs hi >= lo. The same a and b give the same fraction, so two picks meant to differ
// need different pairs.
int pick(int lo, int hi, int a, int b) { return lo + int(noise(a, b, 977) * (hi - lo + 1)); }

void box(Canvas& c, int x, int y, int w, int h, Rgba fill, Rgba edge) {
  c.fill_rect(x, y, w, h, fill);
  c.rect(x, y, w, h, edge);
}

// ---- the small sign font ---------------------------------------------------------------------

namespace {

// The rows are run together in one string, top row first, so a pattern is 15 characters long and
// on() finds a pixel by its index.
struct Glyph3 {
  char c;
  const char* rows;  // 5 rows of 3, '#' set
};
// Letters are stored as capitals only, since decode() folds lower case before the lookup. A
// character with no entry, a space for instance, is drawn as an empty cell.
constexpr Glyph3 kTiny[] = {
    {'A', ".#.#.#####.##.#"}, {'B', "##.#.###.#.###."}, {'C', ".###..#..#...##"}, {'D', "##.#.##.##.###."},
    {'E', "####..##.#..###"}, {'F', "####..##.#..#.."}, {'G', ".###..#.##.#.##"}, {'H', "#.##.#####.##.#"},
    {'I', "###.#..#..#.###"}, {'J', "..#..#..##.#.#."}, {'K', "#.##.###.#.##.#"}, {'L', "#..#..#..#..###"},
    {'M', "#.########.##.#"}, {'N', "##.#.##.##.##.#"}, {'O', ".#.#.##.##.#.#."}, {'P', "##.#.###.#..#.."},
    {'Q', ".#.#.##.###..##"}, {'R', "##.#.###.#.##.#"}, {'S', ".###...#...###."}, {'T', "###.#..#..#..#."},
    {'U', "#.##.##.##.####"}, {'V', "#.##.##.##.#.#."}, {'W', "#.##.########.#"}, {'X', "#.##.#.#.#.##.#"},
    {'Y', "#.##.#.#..#..#."}, {'Z', "###..#.#.#..###"}, {'0', "####.##.##.####"}, {'1', ".#.##..#..#.###"},
    {'2', "##...#.#.#..###"}, {'3', "##...#.#...###."}, {'4', "#.##.####..#..#"}, {'5', "####..##...###."},
    {'6', ".###..####.####"}, {'7', "###..#.#..#..#."}, {'8', "####.#####.####"}, {'9', "####.####..###."},
    {'.', ".............#."}, {'-', "......###......"}, {'+', "....#.###.#...."}, {'&', ".#.#.#.#.#.#.##"},
};

const Glyph3* glyph(char ch) {
  for (const Glyph3& g : kTiny)
    if (g.c == ch) return &g;
  // Null means there is no such glyph. tiny_text() then draws nothing but still moves on by one
  // cell.
  return nullptr;
}

bool on(const Glyph3& g, int col, int row) {
  // Column 1 of row 2 is index 7, which falls in the crossbar of the A. The size check below makes
  // a pattern that is too short read as unset pixels instead of running past its end.
  const int i = row * 3 + col;
  const std::string_view r = g.rows;
  return i < int(r.size()) && r[std::size_t(i)] == '#';
}

// Base letter and mark (0 none, 1 acute, 2 tilde, 3 diaeresis) of a UTF-8 character at s[i];
// advances i past it.
char decode(std::string_view s, std::size_t& i, int& mark) {
  // The caller must make sure that i is inside the string, as the loops of tiny_text() and
  // tiny_text_width() do. At least one byte is consumed on each call, so those loops end whatever
  // the text holds.
  mark = 0;
  const auto c = static_cast<unsigned char>(s[i++]);
  // Only the lead byte 0xC3 starts a pair here. Other bytes, and a 0xC3 cut off at the end of the
  // text, go back one at a time, so a character with another lead byte takes one blank cell for
  // each of its bytes.
  if (c != 0xC3 || i >= s.size()) return char(c >= 'a' && c <= 'z' ? c - 32 : c);
  // In this UTF-8 block a small letter's second byte is its capital's plus 0x20. For ñ, 0xB1 &
  // 0xDF gives 0x91, the same case as Ñ.
  const auto n = static_cast<unsigned char>(s[i++]) & 0xDF;  // fold to the capital
  switch (n) {
    case 0x81: mark = 1; return 'A';
    case 0x89: mark = 1; return 'E';
    case 0x8D: mark = 1; return 'I';
    case 0x93: mark = 1; return 'O';
    case 0x9A: mark = 1; return 'U';
    case 0x9C: mark = 3; return 'U';
    case 0x91: mark = 2; return 'N';
    // Both bytes are already consumed, so a letter without a case here, such as ç, leaves one
    // blank cell and the text after it stays in step.
    default: return ' ';
  }
}

}  // namespace

int tiny_text(Canvas& c, int x, int y, std::string_view text, Rgba col) {
  int cx = x;
  for (std::size_t i = 0; i < text.size();) {
    int mark = 0;
    const char ch = decode(text, i, mark);
    if (const Glyph3* g = glyph(ch)) {
      for (int r = 0; r < 5; ++r)
        for (int k = 0; k < 3; ++k)
          if (on(*g, k, r)) c.set(cx + k, y + r, col);
      // Marks go on row y - 1, so accented text needs a free row above the five of the letters.
      if (mark == 1) c.set(cx + 2, y - 1, col);
      if (mark == 2) c.line(cx, y - 1, cx + 2, y - 1, col);
      if (mark == 3) c.set(cx, y - 1, col), c.set(cx + 2, y - 1, col);
    }
    // The step of 4 is three columns of glyph and one of gap, and unknown characters take it too.
    // tiny_text_width() counts by the same rule, so change both together or centred signs will
    // drift.
    cx += 4;
  }
  // This advance includes the gap after the last letter, so it is one more than tiny_text_width()
  // for any text that isn't empty. A second call placed at x plus this value continues the line
  // with the right spacing.
  return cx - x;
}

// The width is counted in decoded characters, not bytes: "ÑU" is three bytes but two cells, so 2 *
// 4 - 1 = 7 pixels. The last gap is left off so that centring is true, and empty text gives 0
// instead of -1.
int tiny_text_width(std::string_view text) {
  int n = 0;
  for (std::size_t i = 0; i < text.size();) {
    int mark = 0;
    decode(text, i, mark);
    ++n;
  }
  return n ? n * 4 - 1 : 0;
}

// ---- walls and roofs -------------------------------------------------------------------------

namespace {

Rgba wall_pixel(const Building& b, int x, int y) {
  Rgba p = b.wall;
  // Joints are measured from the façade's own corner, so the pattern moves with the building.
  // paint_building() passes only pixels at or beyond x0 and top, which keeps both values from
  // going negative and the remainders below valid.
  const int lx = x - b.x0, ly = y - b.top;
  switch (b.mat) {
    case Wall::brick:
      // Courses are four rows high with the mortar on the last, and every second course is shifted
      // half a brick. In course 0 the upright joints stand at lx 0, 8, 16, and in course 1 (ly 4
      // to 7) at lx 4, 12, 20.
      if (ly % 4 == 3 || (lx + (ly / 4 % 2) * 4) % 8 == 0) p = shade(b.wall, 0.8);
      else if (noise(lx / 8 + (ly / 4 % 2), ly / 4, b.seed) < 0.25) p = shade(b.wall, 1.07);
      break;
    case Wall::stone:
      // This is the same bond at a larger scale: courses of 7 rows, blocks of 14, odd courses
      // shifted by 7. The first row of each course is lightened below, so a block seems to catch
      // light along its top edge.
      if (ly % 7 == 6 || (lx + (ly / 7 % 2) * 7) % 14 == 0) p = shade(b.wall, 0.78);
      else if (ly % 7 == 0) p = shade(b.wall, 1.08);
      else if (noise(lx / 14, ly / 7, b.seed) < 0.3) p = shade(b.wall, 0.94);
      break;
    case Wall::tiles:
      if (lx % 4 == 3 || ly % 4 == 3) p = shade(b.wall, 0.86);
      else if (noise(lx / 4, ly / 4, b.seed) < 0.18) p = shade(b.wall, 1.12);
      break;
    case Wall::panels:
      if (lx % 26 == 0 || ly % 22 == 0) p = shade(b.wall, 0.76);
      else if (noise(lx / 26, ly / 22, b.seed) < 0.4) p = shade(b.wall, 0.95);
      break;
    case Wall::wood:
      if (lx % 5 == 0) p = shade(b.wall, 0.8);
      break;
    // Plaster has no joints and gets only the grain and damp below. The chance of damp climbs from
    // nothing at row 100 to 21/60, or 35 percent, at row 121, the last wall row.
    case Wall::plaster:
      break;
  }
  // Grain comes after the material so that it also breaks up the joints. It works in 2 x 2 blocks
  // of canvas pixels, darkening about 5 percent of them and lightening about 3. The seed offset
  // keeps it from repeating the choices made per brick or tile.
  const double n = noise(x / 2, y / 2, b.seed + 5);
  if (n < 0.05) p = shade(p, 0.9);
  else if (n > 0.97) p = shade(p, 1.07);
  // Old damp rising from the pavement.
  if (b.mat == Wall::plaster && y > 100 && noise(x / 3, y / 6, b.seed + 9) < (y - 100) / 60.0) p = shade(p, 0.93);
  return p;
}

// Most of a roof rises above b.top, so the building needs sky left over it: 4 rows for a cornice,
// 8 for tiles, 16 for a mansard with its dormers and up to 21 for a parapet with its tallest
// aerial. Several kinds also overwrite the first wall rows, so the wall has to be painted before.
void roof(Canvas& c, const Building& b) {
  const int w = b.x1 - b.x0;
  switch (b.roof) {
    case Roof::cornice:
      c.fill_rect(b.x0 - 1, b.top - 3, w + 2, 3, shade(b.wall, 1.3));
      c.fill_rect(b.x0 - 1, b.top - 4, w + 2, 1, shade(b.wall, 0.7));
      c.fill_rect(b.x0, b.top, w, 2, shade(b.wall, 0.6));
      for (int x = b.x0 + 2; x < b.x1 - 2; x += 5) c.set(x, b.top - 1, shade(b.wall, 0.9));  // dentils
      break;
    case Roof::tiles: {
      const Rgba t = rgb(128, 62, 52), t2 = rgb(100, 46, 42);
      for (int y = b.top - 8; y < b.top; ++y) {
        // The ends slope in by one pixel for every two rows: the eaves row starts at x0 - 2 and
        // the top row, eight above b.top, at x0 + 2.
        const int inset = (b.top - y) / 2;
        for (int x = b.x0 - 2 + inset; x < b.x1 + 2 - inset; ++x)
          c.set(x, y, (x + (y % 2) * 2) % 4 == 0 || y % 2 == 0 ? t2 : t);
      }
      c.fill_rect(b.x0 - 3, b.top - 1, w + 6, 2, rgb(70, 40, 44));
      c.fill_rect(b.x0, b.top + 1, w, 1, shade(b.wall, 0.6));
      break;
    }
    case Roof::mansard: {
      const Rgba slate = rgb(52, 56, 78), slate2 = rgb(40, 44, 64);
      for (int y = b.top - 14; y < b.top; ++y) {
        // The slope is steeper than that of the tiled roof, one pixel for three rows, so the top
        // row is 4 pixels in on each side and the lowest is flush with the wall.
        const int inset = (b.top - y) / 3;
        for (int x = b.x0 + inset; x < b.x1 - inset; ++x) c.set(x, y, (y % 3 == 0) ? slate2 : slate);
      }
      // Dormers share b.step with the windows but start from a fixed margin, so they need not line
      // up with them. The loop depends on a step above zero to end.
      for (int x = b.x0 + 10; x + 10 < b.x1 - 6; x += b.step) {  // dormers
        box(c, x, b.top - 12, 9, 9, rgb(150, 146, 160), kOut);
        // Whether a dormer is lit depends on its own fixed 40 percent, so b.lit has no effect on
        // the attic.
        const bool lit = noise(x, b.top, b.seed + 3) < 0.4;
        c.fill_rect(x + 2, b.top - 10, 5, 6, lit ? rgb(240, 190, 110) : rgb(22, 22, 48));
        c.fill_polygon({{x - 1.0, b.top - 12.0}, {x + 10.0, b.top - 12.0}, {x + 4.5, b.top - 16.0}}, slate2);
      }
      c.fill_rect(b.x0 - 1, b.top - 1, w + 2, 2, shade(b.wall, 1.25));
      break;
    }
    case Roof::parapet:
      c.fill_rect(b.x0, b.top - 5, w, 5, shade(b.wall, 0.9));
      c.fill_rect(b.x0, b.top - 6, w, 1, shade(b.wall, 1.25));
      for (int i = 0; i < 3; ++i) {  // aerials against the sky
        // Masts stay at least 6 pixels in from either end, which assumes a façade wider than 12.
        const int ax = b.x0 + 6 + int(noise(i, b.seed, 2) * (w - 12));
        // Masts are 6 to 15 pixels high. Even on the shortest, the lower crossbar falls on b.top -
        // 7, one row clear of the coping at b.top - 6.
        const int ah = 6 + int(noise(i, b.seed, 3) * 10);
        c.line(ax, b.top - 6, ax, b.top - 6 - ah, rgb(30, 28, 48));
        c.line(ax - 3, b.top - 4 - ah, ax + 3, b.top - 4 - ah, rgb(30, 28, 48));
        c.line(ax - 2, b.top - 1 - ah, ax + 2, b.top - 1 - ah, rgb(30, 28, 48));
      }
      break;
    case Roof::flat:
      c.fill_rect(b.x0, b.top - 1, w, 1, shade(b.wall, 1.2));
      break;
  }
}

}  // namespace

// The order is the layering: wall, roof, bands, edges, then each window followed by its balcony.
// Anything meant to stand in front of the façade, such as a door or a shop front, has to be
// painted after this call, because the wall fills its whole area down to row 121.
void paint_building(Canvas& c, const Building& b) {
  const int bottom = 122;
  // A building may run off the sides or the top of the canvas, so the loops are clipped here. The
  // layout further down still uses the unclipped x0 and x1, so a façade cut by the edge keeps its
  // windows where they belong.
  for (int y = std::max(0, b.top); y < bottom; ++y)
    for (int x = std::max(0, b.x0); x < std::min(c.width(), b.x1); ++x) c.set(x, y, wall_pixel(b, x, y));
  roof(c, b);
  if (b.ground_band) {
    c.fill_rect(b.x0, 84, b.x1 - b.x0, 1, shade(b.wall, 1.15));  // the string course
    c.fill_rect(b.x0, 85, b.x1 - b.x0, 1, shade(b.wall, 0.75));
    c.fill_rect(b.x0, bottom - 8, b.x1 - b.x0, 8, shade(b.wall, 0.72));
    c.fill_rect(b.x0, bottom - 8, b.x1 - b.x0, 1, shade(b.wall, 1.05));
  }
  // A dark last column and a light first one give two façades that touch a visible seam, even when
  // their colours match.
  c.line(b.x1 - 1, b.top, b.x1 - 1, bottom - 1, shade(b.wall, 0.55));  // where it meets the next
  c.line(b.x0, b.top, b.x0, bottom - 1, shade(b.wall, 1.12));

  // Rows of windows, centred in the façade, above the ground floor.
  const int first = b.first_y > 0 ? b.first_y : b.top + 8;
  // With x0 = 0, x1 = 100, a step of 24 and windows 10 wide, cols is 92 / 24 = 3, span is 2 * 24 +
  // 10 = 58 and left is 21. Windows start at 21, 45 and 69, with 21 pixels of wall at both ends. A
  // narrow façade still gets one column, and b.step must not be zero.
  const int cols = std::max(1, (b.x1 - b.x0 - 8) / b.step);
  const int span = (cols - 1) * b.step + b.win_w;
  const int left = b.x0 + (b.x1 - b.x0 - span) / 2;
  const Rgba frame = shade(b.wall, 1.35);
  for (int r = 0; r < b.floors; ++r) {
    // The 11 rows between windows hold the sill and the balcony.
    const int y = first + r * (b.win_h + 11);
    // b.floors is an upper limit. Rows that would pass y 80 are dropped to keep clear of the
    // string course at 84: with windows 14 high starting at 38, the rows at 38 and 63 fit and a
    // third at 88 does not.
    if (y + b.win_h > 80) break;
    for (int i = 0; i < cols; ++i) {
      const int x = left + i * b.step;
      WinState st = window_state(b, x, y);
      // In a cold building every state but dark and a full blind is drawn again: about 70 percent
      // become strip light and the rest go dark. That removes the figures, televisions, curtains
      // and plants.
      if (b.cold && st != WinState::dark && st != WinState::blind) st = noise(x, y, b.seed + 2) < 0.7 ? WinState::cold : WinState::dark;
      // Mixing the position into the seed gives each window its own choice of slats, figure and
      // plant while keeping it the same on every repaint.
      window(c, x, y, b.win_w, b.win_h, b.win, st, frame, b.seed + x * 7 + y);
      const Rgba iron = rgb(28, 24, 42);
      if (b.balconies == 1) {
        // The slab lies on the row of the sill that window() has just drawn and is wider, so it
        // replaces it. The railing crosses the bottom of the glass and must also come after the
        // window.
        c.fill_rect(x - 3, y + b.win_h + 1, b.win_w + 6, 2, shade(b.wall, 1.2));
        c.line(x - 3, y + b.win_h - 4, x + b.win_w + 2, y + b.win_h - 4, iron);
        for (int k = x - 3; k <= x + b.win_w + 2; k += 2) c.line(k, y + b.win_h - 4, k, y + b.win_h, iron);
      } else if (b.balconies == 3) {
        c.fill_rect(x - 3, y + b.win_h - 3, b.win_w + 6, 5, shade(b.wall, 1.2));
        for (int k = x - 2; k <= x + b.win_w + 1; k += 3) c.fill_rect(k, y + b.win_h - 2, 1, 3, shade(b.wall, 0.8));
      }
    }
    // The long balcony waits until the whole row of windows is done. Drawn inside the loop above,
    // its rail would be painted over by the next window.
    if (b.balconies == 2) {
      const Rgba iron = rgb(28, 24, 42);
      const int by = y + b.win_h;
      c.fill_rect(b.x0 + 3, by + 1, b.x1 - b.x0 - 6, 2, shade(b.wall, 1.2));
      c.fill_rect(b.x0 + 3, by + 3, b.x1 - b.x0 - 6, 1, shade(b.wall, 0.6));
      c.line(b.x0 + 3, by - 4, b.x1 - 4, by - 4, iron);
      for (int k = b.x0 + 3; k < b.x1 - 3; k += 2) c.line(k, by - 4, k, by, iron);
      // Pots on the long balcony.
      for (int k = b.x0 + 8; k < b.x1 - 8; k += 17)
        if (noise(k, by, b.seed) < 0.5) {
          c.fill_rect(k, by - 2, 3, 2, rgb(150, 80, 60));
          c.fill_rect(k - 1, by - 5, 5, 3, rgb(50, 90, 70));
          if (noise(k, by, b.seed + 1) < 0.5) c.set(k + 1, by - 5, rgb(220, 90, 120));
        }
    }
  }
}

// One random number is cut into bands, so the shares can't overlap. With lit 35 and shutters 20, n
// below 0.12 is a blind, below 0.20 a half blind, and the rest is shared out by m. The cold state
// is not chosen here; paint_building() substitutes it afterwards.
WinState window_state(const Building& b, int x, int y) {
  const double n = noise(x, y, b.seed + 40);
  const double lit = b.lit / 100.0, blind = b.shutters / 100.0;
  if (n < blind * 0.6) return WinState::blind;
  if (n < blind) return WinState::half_blind;
  // The range left over by the blinds is stretched back to 0..1: with blind 0.2, n = 0.6 becomes m
  // = 0.5. So b.lit is a share of the windows without blinds, and 35 with 20 shuttered lights
  // about 28 percent of them all.
  const double m = (n - blind) / std::max(0.01, 1 - blind);
  if (m < lit * 0.55) return WinState::lit;
  if (m < lit * 0.7) return WinState::figure;
  if (m < lit * 0.85) return WinState::tv;
  if (m < lit) return WinState::curtain;
  return noise(x, y, b.seed + 41) < 0.12 ? WinState::plant : WinState::dark;
}

void window(Canvas& c, int x, int y, int w, int h, Win style, WinState st, Rgba frame, int seed) {
  // The frame, and the opening's shape.
  const bool arched = style == Win::arched;
  // An arched opening is a half circle of radius w / 2 on top of a rectangle. For w = 10 the top
  // row keeps only the four middle pixels, and from the fifth row down the full width is open.
  auto inside = [&](int px, int py) {
    if (!arched) return true;
    const double r = w / 2.0;
    if (py - y >= r) return true;
    return std::hypot(px + 0.5 - (x + r), py + 0.5 - (y + r)) <= r;
  };
  for (int py = y - 1; py <= y + h; ++py)
    for (int px = x - 1; px <= x + w; ++px) {
      // A border pixel takes the answer of the nearest pixel of the opening, so the frame follows
      // the curve of an arch. The whole shape is filled with the frame colour, and the glass
      // painted next leaves only the rim showing.
      const bool in = inside(std::clamp(px, x, x + w - 1), std::clamp(py, y, y + h - 1));
      if (in) c.set(px, py, style == Win::modern ? shade(frame, 0.6) : frame);
    }
  if (style != Win::modern) c.fill_rect(x - 2, y + h + 1, w + 4, 1, shade(frame, 1.1));  // sill
  // Glass, blinds, side curtains and bars go through this test so that they stay inside an arch.
  // The figure, the pot and the reflection are drawn straight on the canvas and depend on sitting
  // low enough in the window.
  auto glass = [&](int px, int py, Rgba p) {
    if (inside(px, py)) c.set(px, py, p);
  };
  for (int py = y; py < y + h; ++py)
    for (int px = x; px < x + w; ++px) {
      // t runs from 0 on the top row to 1 on the bottom one. The max() avoids dividing by zero in
      // a window one row high.
      const double t = double(py - y) / std::max(1, h - 1);
      Rgba p;
      switch (st) {
        case WinState::lit:
        case WinState::figure:
        case WinState::plant:
          // The noise takes only the seed, so the choice holds for the whole window: about half
          // the plants stand before a dark room and half before a lit one.
          p = st == WinState::plant && noise(seed, 1, 2) < 0.5 ? mix(rgb(24, 22, 50), rgb(18, 18, 40), t)
                                                              : mix(rgb(255, 214, 130), rgb(214, 138, 60), t);
          break;
        case WinState::tv:
          p = mix(rgb(110, 150, 220), rgb(44, 64, 140), t);
          break;
        case WinState::cold:
          p = mix(rgb(226, 240, 246), rgb(160, 190, 206), t);
          break;
        case WinState::curtain:
          p = (px - x) % 3 == 0 ? rgb(190, 96, 110) : rgb(232, 140, 140);
          break;
        default:
          // Dark windows and both kinds of blind start from night glass. The slats are painted
          // over it further down, and a half blind leaves it showing below.
          p = mix(rgb(26, 26, 56), rgb(16, 16, 40), t);
          break;
      }
      glass(px, py, p);
    }
  if (st == WinState::lit) {  // curtains drawn aside
    for (int py = y; py < y + h; ++py) {
      glass(x, py, rgb(190, 110, 60));
      glass(x + w - 1, py, rgb(190, 110, 60));
    }
  } else if (st == WinState::figure) {
    // The figure stands one pixel left or right of the middle so that the central glazing bar,
    // drawn later, doesn't split it evenly. The body starts at y + 6, so the window has to be more
    // than 6 high to show one.
    const double cx = x + w / 2.0 - 0.5 + (noise(seed, 3, 1) < 0.5 ? -1 : 1);
    c.fill_ellipse(cx + 0.5, y + 4.5, 1.7, 2, rgb(110, 60, 40));
    c.fill_rect(int(cx) - 2, y + 6, 5, h - 6, rgb(110, 60, 40));
  } else if (st == WinState::dark) {
    // The streak rises at 45 degrees from the lower left. In a 10 x 14 window it goes from (x + 1,
    // y + 12) to (x + 8, y + 5).
    c.line(x + 1, y + h - 2, x + std::min(w, h) - 2, y + h - std::min(w, h) + 1, rgb(46, 50, 88));  // a faint reflection
  } else if (st == WinState::blind || st == WinState::half_blind) {
    // A half blind covers one row more than half: 8 of 14.
    const int down = st == WinState::blind ? h : h / 2 + 1;
    const Rgba slat = noise(seed, 5, 5) < 0.5 ? rgb(118, 96, 80) : rgb(96, 104, 112);
    for (int py = y; py < y + down; ++py)
      for (int px = x; px < x + w; ++px) glass(px, py, py % 2 ? shade(slat, 0.82) : slat);
    // About half of the half blinds show a warm room beneath; the others keep the dark glass.
    if (st == WinState::half_blind && noise(seed, 6, 6) < 0.5)
      for (int py = y + down; py < y + h; ++py)
        for (int px = x; px < x + w; ++px) glass(px, py, rgb(226, 170, 96));
  }
  if (st == WinState::plant) {
    c.fill_rect(x + 1, y + h - 2, 3, 2, rgb(150, 80, 60));
    c.fill_rect(x, y + h - 5, 5, 3, rgb(50, 96, 70));
  }
  // Glazing bars.
  if (style == Win::plain || style == Win::tall || style == Win::arched) {
    // Bars come last so that they cross the figure, the blinds and the plant. Tall windows get
    // only the upright, wide ones get two at the thirds, and small and modern ones have none.
    for (int py = y; py < y + h; ++py) glass(x + w / 2, py, frame);
    if (style != Win::tall) for (int px = x; px < x + w; ++px) glass(px, y + h / 2, frame);
  } else if (style == Win::wide) {
    for (int py = y; py < y + h; ++py) glass(x + w / 3, py, frame), glass(x + 2 * w / 3, py, frame);
  }
}

// ---- doors -----------------------------------------------------------------------------------

void house_door(Canvas& c, int cx, int bottom, int w, int h, DoorStyle style, Rgba wood, int seed) {
  // The threshold row belongs to the leaf, hence the + 1: with bottom = 121 and h = 30 the leaf
  // fills rows 92 to 121.
  const int l = cx - w / 2, t = bottom - h + 1;
  const Rgba stone = rgb(112, 106, 126), dark = shade(wood, 0.7), brass = rgb(206, 178, 104);
  // Surround.
  if (style == DoorStyle::arched) {
    for (int y = t - 4; y <= bottom; ++y)
      for (int x = l - 3; x < l + w + 3; ++x) {
        // The surround and the leaf share a centre, w / 2 below the top of the leaf, and differ by
        // 3 in radius, which leaves an even ring of stone. The circle is tested only above that
        // centre (dy > 0); below it the jambs run straight down.
        const double r = w / 2.0 + 3, dy = (t + w / 2.0) - y;
        if (dy > 0 && std::hypot(x + 0.5 - cx, dy) > r) continue;
        c.set(x, y, (x + y) % 5 == 0 ? shade(stone, 0.86) : stone);
      }
  } else {
    c.fill_rect(l - 2, t - 3, w + 4, h + 3, stone);
    c.fill_rect(l - 3, t - 4, w + 6, 2, shade(stone, 1.15));  // lintel
  }
  // Leaf.
  for (int y = t; y <= bottom; ++y)
    for (int x = l; x < l + w; ++x) {
      if (style == DoorStyle::arched) {
        const double r = w / 2.0, dy = (t + r) - y;
        if (dy > 0 && std::hypot(x + 0.5 - cx, dy) > r) continue;
      }
      Rgba p = wood;
      if (style == DoorStyle::plank && (x - l) % 4 == 0) p = dark;
      if (style == DoorStyle::metal && (y - t) % 3 == 0) p = shade(wood, 0.85);
      c.set(x, y, p);
    }
  switch (style) {
    case DoorStyle::panels:
      // The two panels leave a rail between them for the knob. At h = 30 they cover t + 2 to t +
      // 13 and t + 16 to t + 27, and the knob is at t + 15.
      c.rect(l + 2, t + 2, w - 4, h / 2 - 3, dark);
      c.rect(l + 2, t + h / 2 + 1, w - 4, h / 2 - 3, dark);
      c.set(l + w - 4, t + h / 2, brass);
      break;
    case DoorStyle::glazed:
      c.fill_rect(l + 3, t + 3, w - 6, h / 3, rgb(40, 44, 78));
      c.line(l + 3, t + 3 + h / 6, l + w - 4, t + 3 + h / 6, dark);
      c.line(cx, t + 3, cx, t + 2 + h / 3, dark);
      c.rect(l + 3, t + h / 2 + 2, w - 6, h / 2 - 5, dark);
      c.fill_rect(l + w - 5, t + h / 2, 2, 1, brass);
      break;
    case DoorStyle::arched:
      c.line(cx, t, cx, bottom, dark);
      c.rect(l + 2, t + h / 2, w / 2 - 3, h / 2 - 3, dark);
      c.rect(cx + 2, t + h / 2, w / 2 - 3, h / 2 - 3, dark);
      c.set(cx - 2, t + h / 2 - 1, brass), c.set(cx + 2, t + h / 2 - 1, brass);
      break;
    case DoorStyle::double_leaf:
      c.line(cx, t, cx, bottom, dark);
      c.rect(l + 2, t + 3, w / 2 - 3, h - 8, dark);
      c.rect(cx + 2, t + 3, w / 2 - 4, h - 8, dark);
      c.fill_rect(l + 3, t + 5, w / 2 - 5, 6, rgb(40, 44, 78));
      c.fill_rect(cx + 3, t + 5, w / 2 - 6, 6, rgb(40, 44, 78));
      c.set(cx - 2, t + h / 2 + 1, brass), c.set(cx + 1, t + h / 2 + 1, brass);
      break;
    case DoorStyle::metal:
      c.fill_rect(l + 3, t + 4, w - 6, 10, rgb(36, 40, 70));
      for (int x = l + 4; x < l + w - 3; x += 3) c.line(x, t + 4, x, t + 13, rgb(90, 96, 110));
      c.fill_rect(l + w - 5, t + h / 2 + 1, 2, 2, rgb(170, 170, 180));
      break;
    case DoorStyle::plank:
      c.fill_rect(l, t + 6, w, 1, dark);
      c.fill_rect(l, bottom - 6, w, 1, dark);
      c.set(l + w - 4, t + h / 2, brass);
      break;
  }
  // Kick plate, the step, a door knocker on some.
  c.fill_rect(l, bottom - 2, w, 2, shade(wood, 0.6));
  // The step lies on the two rows below the threshold, outside the height given by h, so whatever
  // is painted there afterwards will hide it.
  c.fill_rect(l - 3, bottom + 1, w + 6, 2, rgb(100, 96, 112));
  c.fill_rect(l - 3, bottom + 1, w + 6, 1, rgb(130, 126, 142));
  if (noise(cx, seed, 4) < 0.3 && style != DoorStyle::metal) c.fill_rect(cx - 1, t + h / 3, 2, 2, brass);
}

void number_plate(Canvas& c, int cx, int y, int number, Rgba plate) {
  const std::string n = std::to_string(number);
  // Two pixels are added on each side, one for the border and one clear. The number 128 is 11
  // wide, so its plate is 15. The height of 9 leaves the same margin around the 5 rows of digits.
  const int w = tiny_text_width(n) + 4;
  box(c, cx - w / 2, y, w, 9, plate, shade(plate, 0.6));
  tiny_text(c, cx - w / 2 + 2, y + 2, n, rgb(30, 40, 90));
}

// ---- shop fronts -----------------------------------------------------------------------------

namespace {

void goods(Canvas& c, Goods g, int x0, int x1, int y0, int y1, int seed) {
  // Each item gets its place and one random number for all its choices. The loop asks only for
  // half a step of room, so the last item may reach a little past x1; shop_front() paints the jamb
  // and the door afterwards and covers that.
  auto each = [&](int step, auto&& f) {
    for (int x = x0 + 2; x + step / 2 < x1 - 1; x += step) f(x, noise(x, y1, seed));
  };
  switch (g) {
    case Goods::bread:
      each(7, [&](int x, double n) { c.fill_ellipse(x + 2.5, y1 - 3.0, 3, 2, n < 0.5 ? rgb(196, 140, 70) : rgb(170, 110, 56)); });
      c.fill_rect(x0 + 1, y1 - 1, x1 - x0 - 2, 1, rgb(120, 90, 70));
      break;
    case Goods::shoes:
      each(8, [&](int x, double n) {
        // n * 2 truncates to 0 or 1, which picks the upper or the lower shelf. The same n picks
        // the colour, so the red shoes (n below 0.4) all stand on the upper one.
        const int yy = y0 + 4 + int(n * 2) * ((y1 - y0) / 3);
        c.fill_rect(x, yy, 5, 2, n < 0.4 ? rgb(150, 40, 50) : rgb(60, 50, 50));
        c.fill_rect(x + 3, yy - 2, 2, 2, n < 0.4 ? rgb(150, 40, 50) : rgb(60, 50, 50));
        c.fill_rect(x - 1, yy + 2, 7, 1, rgb(200, 200, 210));
      });
      break;
    case Goods::books:
      // The window of shop_front() is 23 rows high, so shelves of books start 3, 10 and 17 rows
      // down. The last board lands on y1, where the stall riser is painted later, so the goods
      // have to be drawn before it.
      for (int row = y0 + 3; row < y1 - 3; row += 7) {
        for (int x = x0 + 2; x < x1 - 2; x += 2) {
          const double n = noise(x, row, seed);
          const int bh = 4 + int(n * 2);
          // Subtracting the height from a fixed foot makes books of 4 and 5 rows stand on the same
          // board.
          c.fill_rect(x, row + 6 - bh, 2, bh, n < 0.3 ? rgb(140, 50, 50) : n < 0.6 ? rgb(50, 70, 120) : rgb(150, 130, 70));
        }
        c.fill_rect(x0 + 1, row + 6, x1 - x0 - 2, 1, rgb(90, 70, 50));
      }
      break;
    case Goods::clocks:
      each(10, [&](int x, double n) {
        const int yy = y0 + 5 + int(n * 8);
        c.fill_ellipse(x + 3.5, yy + 0.5, 3, 3, rgb(210, 190, 120));
        c.fill_ellipse(x + 3.5, yy + 0.5, 2, 2, rgb(236, 232, 214));
        c.set(x + 3, yy, rgb(40, 30, 30));
        c.set(x + 3, yy - 1, rgb(40, 30, 30));
      });
      break;
    case Goods::flowers:
      each(5, [&](int x, double n) {
        c.fill_rect(x + 1, y1 - 5, 3, 4, rgb(70, 80, 100));
        c.fill_ellipse(x + 2.5, y1 - 7.0, 2.5, 2, rgb(50, 110, 70));
        c.set(x + 1, y1 - 8, n < 0.5 ? rgb(230, 90, 120) : rgb(240, 220, 110));
        c.set(x + 3, y1 - 7, n < 0.3 ? rgb(240, 240, 240) : rgb(200, 80, 160));
      });
      break;
    case Goods::bottles:
      for (int row = y0 + 2; row < y1 - 4; row += 8) {
        for (int x = x0 + 2; x < x1 - 2; x += 3) {
          const double n = noise(x, row, seed);
          const Rgba b = n < 0.3 ? rgb(60, 110, 70) : n < 0.6 ? rgb(130, 60, 40) : rgb(200, 190, 150);
          c.fill_rect(x, row + 2, 2, 5, b);
          c.set(x, row + 1, b);
        }
        c.fill_rect(x0 + 1, row + 7, x1 - x0 - 2, 1, rgb(120, 110, 100));
      }
      break;
    case Goods::fruit:
      each(9, [&](int x, double n) {
        c.fill_rect(x, y1 - 5, 8, 4, rgb(130, 100, 60));
        for (int k = 0; k < 3; ++k)
          c.fill_ellipse(x + 1.5 + k * 2.5, y1 - 6.0, 1.4, 1.3, n < 0.3 ? rgb(220, 120, 40) : n < 0.6 ? rgb(190, 40, 40) : rgb(150, 190, 60));
      });
      break;
    case Goods::clothes:
      c.line(x0 + 2, y0 + 3, x1 - 3, y0 + 3, rgb(160, 160, 170));
      each(9, [&](int x, double n) {
        const Rgba cl = n < 0.3 ? rgb(170, 60, 90) : n < 0.6 ? rgb(60, 90, 150) : rgb(200, 190, 160);
        c.fill_polygon({{x + 1.0, y0 + 4.0}, {x + 7.0, y0 + 4.0}, {x + 8.0, y0 + 16.0}, {x + 0.0, y0 + 16.0}}, cl);
      });
      break;
    case Goods::tools:
      each(6, [&](int x, double n) {
        c.line(x + 2, y0 + 4, x + 2, y0 + 12, rgb(150, 110, 70));
        c.fill_rect(x, y0 + 3, 5, 2, n < 0.5 ? rgb(170, 170, 180) : rgb(200, 60, 50));
      });
      break;
    case Goods::tv:
      each(12, [&](int x, double n) {
        box(c, x, y0 + 4, 10, 8, rgb(30, 30, 36), rgb(70, 70, 80));
        c.fill_rect(x + 1, y0 + 5, 8, 6, n < 0.5 ? rgb(90, 130, 200) : rgb(40, 50, 90));
      });
      break;
    case Goods::none:
      break;
  }
}

}  // namespace

void metal_shutter(Canvas& c, int x, int y, int w, int bottom, Rgba col, int tags, int seed) {
  box(c, x, y, w, bottom - y, col, kOut);
  // Slats start below the housing, and the housing is painted after the shutter's outline so that
  // it hides the top edge.
  for (int yy = y + 6; yy < bottom; yy += 3) c.line(x + 1, yy, x + w - 2, yy, shade(col, 0.75));
  c.fill_rect(x, y, w, 4, shade(col, 0.6));  // the box it rolls into
  c.fill_rect(x, y + 4, w, 1, kOut);
  c.fill_rect(x + w / 2 - 2, bottom - 3, 4, 2, rgb(60, 60, 70));  // the lock
  for (int i = 0; i < tags; ++i) {
    // Tags are 18 to 33 wide but leave 3 pixels at each side. On a shutter 20 wide the tag is cut
    // to 14, the room left is 0, and the max() in the next line turns that into a shift of 0.
    const int gw = std::min(w - 6, 18 + int(noise(i, seed, 8) * 16));
    const int gx = x + 3 + int(noise(i, seed, 9) * std::max(1, w - gw - 6));
    // The changed seed gives each tag its own inks and lettering; with a shared one they would all
    // look alike.
    graffiti(c, gx, y + 4 + int(noise(i, seed, 10) * std::max(1, bottom - y - 18)), gw, 10, seed + i * 13);
  }
}

void graffiti(Canvas& c, int x, int y, int w, int h, int seed) {
  static constexpr Rgba kInks[] = {rgb(230, 80, 160), rgb(90, 200, 170), rgb(240, 220, 80), rgb(120, 140, 240),
                                   rgb(240, 240, 240), rgb(250, 120, 60), rgb(170, 90, 220)};
  // The factor 7 is the number of inks and has to change with the table. The two draws are
  // independent, so ink and fill may be the same colour.
  const Rgba ink = kInks[int(noise(seed, 1, 1) * 7)];
  const Rgba fill = kInks[int(noise(seed, 2, 1) * 7)];
  const int kind = int(noise(seed, 3, 1) * 4);
  if (kind == 0) {  // bubble letters: squat, crowded and outlined in black, so they read as
                   // spray paint rather than as a row of lights
    const int n = std::max(1, (w - 4) / 5);
    // The centres are kept because the letters overlap: they are 5 apart and their outlines have a
    // radius of 3.6. All the black goes down first and then all the colour, or each outline would
    // cut into the letter before it.
    std::vector<Point> at;
    for (int i = 0; i < n; ++i)
      at.push_back({x + 3 + i * 5.0, y + h / 2.0 + (noise(i, seed, 4) - 0.5) * 3});
    for (const Point& p : at) c.fill_ellipse(p.x, p.y, 3.6, h / 2.0 - 1.5, kOut);
    for (const Point& p : at) c.fill_ellipse(p.x, p.y, 2.8, h / 2.0 - 2.5, ink);
    for (const Point& p : at) c.fill_rect(int(p.x) - 1, int(p.y) - 1, 2, 2, fill);
    // n is at least 1, even for a very narrow tag, so there is a middle letter to drip from.
    const Point& d = at[n / 2];
    c.line(int(d.x), int(d.y + h / 2.0 - 2), int(d.x), int(d.y + h / 2.0 + 1), ink);  // a drip
  } else if (kind == 1) {  // a fast tag: a looping line
    int px = x, py = y + h / 2;
    for (int i = 0; i < w; i += 2) {
      // The sine is shifted to 0..1 and scaled, which keeps the line between y + 1 and y + h - 1.
      // The seed sets the phase, so tags with different seeds loop differently.
      const int nx = x + i, ny = y + int((std::sin(i * 0.7 + seed) * 0.5 + 0.5) * (h - 2)) + 1;
      c.line(px, py, nx, ny, ink);
      px = nx, py = ny;
    }
    c.line(x, y + h - 1, x + w - 1, y + h - 2, ink);
  } else if (kind == 2) {  // blocky letters with a shadow
    for (int i = 0; i * 5 < w - 4; ++i) {
      // Heights vary by up to two rows but the letters share a foot at y + h - 1. The shadow is
      // drawn first, one pixel right and down, so it takes one row below the area asked for.
      const int bh = h - 2 - int(noise(i, seed, 5) * 3);
      c.fill_rect(x + i * 5 + 1, y + h - bh + 1, 4, bh, kOut);
      c.fill_rect(x + i * 5, y + h - bh, 4, bh, fill);
      c.fill_rect(x + i * 5 + 1, y + h - bh + 1, 2, 1, ink);
    }
  } else {  // a crowned heart
    // The heart has a fixed size; w and h only set where its centre goes.
    const double cx = x + w / 2.0, cy = y + h / 2.0 + 1;
    c.fill_ellipse(cx - 2, cy - 1, 2.5, 2.5, ink);
    c.fill_ellipse(cx + 2, cy - 1, 2.5, 2.5, ink);
    c.fill_polygon({{cx - 4.5, cy}, {cx + 4.5, cy}, {cx, cy + 5}}, ink);
    c.line(int(cx) - 3, int(cy) - 6, int(cx) + 3, int(cy) - 6, fill);
    for (int k = -3; k <= 3; k += 3) c.set(int(cx) + k, int(cy) - 7, fill);
  }
}

// The front fills the 38 rows above bottom, over a wall that must already be painted. Later layers
// hide earlier ones: goods, night tint, riser and door, shutter, awning. Moving a step changes
// what is covered.
void shop_front(Canvas& c, const Shop& s, int bottom) {
  const int w = s.x1 - s.x0, top = bottom - 38;
  // The fascia with the shop's name.
  box(c, s.x0, top, w, 8, s.sign, kOut);
  // The name is centred but not clipped. A text of n characters takes 4n - 1 pixels, so a front 60
  // wide holds 14 of them inside the sign's border.
  const int tw = tiny_text_width(s.name);
  tiny_text(c, s.x0 + (w - tw) / 2, top + 2, s.name, s.letters);
  // Pillars, the window and its door.
  c.fill_rect(s.x0, top + 8, 2, bottom - top - 8, s.frame);
  c.fill_rect(s.x1 - 2, top + 8, 2, bottom - top - 8, s.frame);
  // With x0 = 0, x1 = 60 and bottom = 122 the door starts at 44, and the glass covers columns 2 to
  // 42 and rows 93 to 115. The door width is fixed, so a narrow front loses its window first.
  const int door_w = 12, door_x = s.x1 - 4 - door_w;
  const int wx0 = s.x0 + 2, wx1 = door_x - 1, wy0 = top + 9, wy1 = bottom - 6;
  for (int y = wy0; y < wy1; ++y)
    for (int x = wx0; x < wx1; ++x)
      c.set(x, y, s.lit ? mix(rgb(250, 236, 190), rgb(220, 190, 130), double(y - wy0) / (wy1 - wy0))
                        : mix(rgb(30, 30, 58), rgb(20, 20, 42), double(y - wy0) / (wy1 - wy0)));
  goods(c, s.goods, wx0, wx1, wy0, wy1, s.seed);
  if (!s.lit) {
    // The tint reads back what is on the canvas and blends it towards night blue, so it has to
    // follow the goods. The reflection comes after it and keeps its full strength.
    for (int y = wy0; y < wy1; ++y)
      for (int x = wx0; x < wx1; ++x) {
        const Rgba p = c.at(x, y);
        c.set(x, y, mix(p, rgb(20, 20, 44), 0.55));  // the goods only just seen in the dark
      }
    c.line(wx0 + 2, wy1 - 3, wx0 + 10, wy0 + 2, rgb(60, 64, 100));
  }
  c.fill_rect(wx0, wy1, wx1 - wx0, 6, shade(s.frame, 0.8));  // stall riser
  c.fill_rect(door_x - 1, wy0, 1, bottom - wy0, s.frame);
  c.fill_rect(door_x, wy0, door_w, bottom - wy0, s.lit ? rgb(236, 214, 160) : rgb(28, 30, 56));
  c.rect(door_x, wy0, door_w, bottom - wy0, s.frame);
  c.fill_rect(door_x + 2, wy0 + 14, 2, 1, rgb(200, 200, 210));
  if (s.shutter > 0) {
    // The shutter spans the window and the door between the pillars. Half down with bottom = 122
    // it ends at 93 + 29 / 2 = 107. Only a fully closed one is given a tag.
    const int down = s.shutter == 2 ? bottom : wy0 + (bottom - wy0) / 2;
    metal_shutter(c, s.x0 + 2, wy0, w - 4, down, rgb(104, 108, 122), s.shutter == 2 ? 1 : 0, s.seed);
  }
  // The awning under the fascia: let down over the window, or rolled up in its box.
  if (s.awning == 1) {
    for (int y = top + 8; y < top + 13; ++y)
      for (int x = s.x0 - 2 - (y - top - 8); x < s.x1 + 2 + (y - top - 8); ++x)
        c.set(x, y, ((x - s.x0 + 40) / 4) % 2 ? s.awning_b : s.awning_a);
    for (int x = s.x0 - 6; x < s.x1 + 6; x += 4) c.fill_rect(x, top + 13, 2, 1, s.awning_a);  // scalloped edge
    // The cloth widens by one pixel a side on each of its five rows and ends at x0 - 6, so the
    // edge and the shadow use that same overhang.
    c.fill_rect(s.x0 - 6, top + 14, w + 12, 1, rgb(20, 16, 30));  // its shadow
  } else if (s.awning == 2) {
    box(c, s.x0 - 1, top + 8, w + 2, 3, s.awning_a, kOut);
    c.fill_rect(s.x0, top + 9, w, 1, shade(s.awning_a, 1.25));
  }
}

// The layout has the same 38 rows and sign as shop_front(), but the rolled awning sits above the
// fascia, so this front needs 4 more free rows on top.
void closed_cafe(Canvas& c, int x0, int x1, int bottom, std::string_view name, Rgba awning, int seed) {
  const int w = x1 - x0, top = bottom - 38;
  box(c, x0, top, w, 8, rgb(40, 34, 40), kOut);
  const int tw = tiny_text_width(name);
  tiny_text(c, x0 + (w - tw) / 2, top + 2, name, kCafeLetters);  // its letters, unlit
  // The rolled awning.
  box(c, x0 - 1, top - 4, w + 2, 4, awning, kOut);
  c.fill_rect(x0, top - 3, w, 1, shade(awning, 1.2));
  // Dark glass, and inside tables with chairs upside down on them.
  const int gy0 = top + 9, gy1 = bottom - 3;
  box(c, x0 + 1, gy0 - 1, w - 2, gy1 - gy0 + 2, rgb(70, 50, 40), kOut);
  c.fill_rect(x0 + 2, gy0, w - 4, gy1 - gy0, rgb(22, 20, 44));
  const Rgba chair = rgb(64, 58, 90);
  // A table is drawn only if all its 14 pixels fit before x1 - 4: a front 60 wide gets two, at 8
  // and 28.
  for (int x = x0 + 8; x + 14 < x1 - 4; x += 20) {
    const int ty = gy1 - 11;
    c.fill_rect(x, ty, 14, 1, chair);          // table top
    c.fill_rect(x + 6, ty + 1, 2, 10, chair);  // its foot
    c.fill_rect(x + 3, gy1 - 1, 8, 1, chair);
    // Two chairs upside down on it: the seat on the table, legs up, the back hanging down.
    for (int k : {0, 8}) {
      // The chairs are 6 wide and take columns 0 to 5 and 8 to 13 of the table top, so the gap
      // falls over the table's foot. k also picks the side, so that both backs hang outside the
      // table's edges.
      const int cx = x + k;
      c.fill_rect(cx, ty - 1, 6, 1, chair);
      c.line(cx, ty - 2, cx, ty - 6, chair), c.line(cx + 5, ty - 2, cx + 5, ty - 6, chair);
      c.line(k ? cx + 6 : cx - 1, ty - 1, k ? cx + 6 : cx - 1, ty + 5, chair);
    }
  }
  c.fill_rect(x0 + w / 2, gy0, 1, gy1 - gy0, rgb(70, 50, 40));  // the mullion
  // A menu board chained by the door, and its chalk.
  box(c, x1 - 10, bottom - 14, 7, 11, rgb(30, 34, 32), rgb(120, 90, 60));
  // Chalk lines are 2 to 5 pixels long, and 5 is the full width inside the board's border.
  for (int j = 0; j < 4; ++j) c.fill_rect(x1 - 9, bottom - 12 + j * 2, 2 + int(noise(j, seed, 1) * 4), 1, rgb(200, 200, 190));
}

void posters(Canvas& c, int x, int y, int w, int seed) {
  for (int px = x; px + 8 <= x + w;) {
    // Posters are 8 to 13 wide, but the loop only checks for 8, so the last may pass x + w by up
    // to 5. Their drop and height together need up to 18 rows from y.
    const int pw = 8 + int(noise(px, seed, 1) * 6), ph = 10 + int(noise(px, seed, 2) * 6);
    const int py = y + int(noise(px, seed, 3) * 4);
    const double n = noise(px, seed, 4);
    const Rgba paper = n < 0.3 ? rgb(180, 160, 120) : n < 0.6 ? rgb(140, 160, 180) : rgb(190, 120, 120);
    box(c, px, py, pw, ph, paper, kOut);
    c.fill_rect(px + 2, py + 2, pw - 4, 3, shade(paper, 0.6));
    for (int j = py + 7; j < py + ph - 2; j += 2) c.fill_rect(px + 2, j, pw - 4 - (j % 3), 1, shade(paper, 0.75));
    // About four in ten have their lower right corner covered by a dark triangle, as if it had
    // come away.
    if (noise(px, seed, 5) < 0.4) c.fill_polygon({{px + pw - 4.0, py + ph + 0.0}, {px + pw + 0.0, py + ph - 4.0}, {px + pw + 0.0, py + ph + 0.0}}, rgb(60, 56, 80));
    // The gap is 1 to 3 pixels, so posters don't overlap. Each position feeds the noise of the
    // next, so moving x or changing a width rearranges the whole row.
    px += pw + 1 + int(noise(px, seed, 6) * 3);
  }
}

void drainpipe(Canvas& c, int x, int top, int bottom, Rgba col) {
  c.fill_rect(x, top, 2, bottom - top, col);
  c.fill_rect(x, top, 1, bottom - top, shade(col, 1.3));
  // Brackets begin 12 rows down and repeat every 20: a pipe from 40 to 122 has them at 52, 72, 92
  // and 112. They are a pixel wider than the pipe on each side.
  for (int y = top + 12; y < bottom; y += 20) c.fill_rect(x - 1, y, 4, 1, shade(col, 0.7));
  c.fill_rect(x - 1, bottom - 2, 4, 2, shade(col, 0.8));
}

void air_conditioner(Canvas& c, int x, int y) {
  box(c, x, y, 9, 6, rgb(170, 170, 176), kOut);
  c.fill_ellipse(x + 3, y + 3, 2, 2, rgb(90, 90, 100));
  // The drip hangs four rows below the casing, so the unit takes 10 rows from y in all.
  c.line(x + 4, y + 6, x + 4, y + 9, rgb(60, 80, 110));  // its drip
}

void wall_lantern(Canvas& c, int x, int y, bool lit) {
  c.fill_rect(x - 3, y, 6, 1, rgb(30, 28, 40));
  c.fill_rect(x, y, 1, 3, rgb(30, 28, 40));
  // Being lit changes only the colour of the glass; no light is cast on the wall here.
  box(c, x - 2, y + 3, 5, 6, lit ? rgb(255, 214, 120) : rgb(60, 60, 80), rgb(30, 28, 40));
  c.fill_rect(x - 3, y + 2, 7, 1, rgb(30, 28, 40));
}

}  // namespace lira::assets::street_kit
