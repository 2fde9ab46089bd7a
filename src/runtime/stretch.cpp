/*
 * Enlarges a canvas of 32-bit pixels by the whole factor s, with its top left corner at (dx, dy),
 * and writes only the part inside the given area. Each visible canvas row is expanded once, then
 * copied to the other output rows it covers. The output buffer must contain the clipped area,
 * since its size is not known here.
 */
#include "runtime/stretch.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace rt {

namespace {

// Output pixels [x, x1) of one row from canvas pixels starting at cx, `S` output pixels each,
// the first run `first` pixels long (the area may start inside a canvas pixel).
template <int S>
void expand_fixed(const std::uint32_t* src, int cx, std::uint32_t* o, int first, int n) {
  const std::uint32_t v0 = src[cx++];
  // The count n also ends this run, as an area may be narrower than one enlarged pixel.
  for (int i = 0; i < first && n > 0; ++i, --n) *o++ = v0;
  for (; n >= S; n -= S) {
    const std::uint32_t v = src[cx++];
    for (int i = 0; i < S; ++i) o[i] = v;
    o += S;
  }
  // Fewer than S pixels remain; src is read only if there are some, because cx may already be past
  // the row.
  if (n > 0) std::fill_n(o, n, src[cx]);
}

void expand_any(const std::uint32_t* src, int cx, std::uint32_t* o, int first, int n, int s) {
  int run = std::min(first, n);
  while (n > 0) {
    std::fill_n(o, run, src[cx++]);
    o += run;
    n -= run;
    run = std::min(s, n);
  }
}

}  // namespace

void stretch_canvas(const std::uint32_t* src, int src_w, int src_h, std::uint32_t* out, int out_pitch, int dx,
                    int dy, int s, StretchArea a) {
  // Also keeps the divisions by s below from dividing by zero.
  if (s < 1) return;
  const int x0 = std::max(a.x0, dx), x1 = std::min(a.x1, dx + src_w * s);
  if (x0 >= x1) return;
  // For example, with dx 10, s 3 and x0 14, cx0 is 1 and first is 2: outputs 14 and 15 finish
  // canvas pixel 1.
  const int n = x1 - x0;
  // One division per frame: where the area starts inside the canvas.
  const int cx0 = (x0 - dx) / s, first = s - (x0 - dx - cx0 * s);
  // out_pitch counts bytes, hence the byte pointer, while src rows are src_w pixels apart with no
  // padding.
  auto row = [&](int y) {
    return reinterpret_cast<std::uint32_t*>(reinterpret_cast<unsigned char*>(out) + static_cast<std::ptrdiff_t>(y) * out_pitch);
  };
  // With dy 10, s 3 and a.y0 17, this starts at canvas row 2, whose block begins at 16 and is
  // clipped to 17.
  int cy = std::max(0, (a.y0 - dy) / s);
  for (int y = dy + cy * s; cy < src_h && y < a.y1; ++cy, y += s) {
    const int r0 = std::max(a.y0, y), r1 = std::min(a.y1, y + s);
    if (r0 >= r1) continue;
    const std::uint32_t* line = src + static_cast<std::ptrdiff_t>(cy) * src_w;
    std::uint32_t* first_row = row(r0) + x0;
    switch (s) {
      case 1: std::memcpy(first_row, line + cx0, static_cast<std::size_t>(n) * 4); break;
      case 2: expand_fixed<2>(line, cx0, first_row, first, n); break;
      case 3: expand_fixed<3>(line, cx0, first_row, first, n); break;
      case 4: expand_fixed<4>(line, cx0, first_row, first, n); break;
      case 5: expand_fixed<5>(line, cx0, first_row, first, n); break;
      case 6: expand_fixed<6>(line, cx0, first_row, first, n); break;
      case 8: expand_fixed<8>(line, cx0, first_row, first, n); break;
      default: expand_any(line, cx0, first_row, first, n, s); break;
    }
    for (int r = r0 + 1; r < r1; ++r) std::memcpy(row(r) + x0, first_row, static_cast<std::size_t>(n) * 4);
  }
}

}  // namespace rt
