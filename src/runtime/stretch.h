// The canvas stretch: a picture of room pixels onto an output of 32-bit pixels, each pixel
// made a square of `scale` x `scale`, with no division per pixel: a canvas row is expanded once
// into its first output row, which is then copied into the others.
#pragma once
#include <cstdint>

namespace rt {

struct StretchArea {
  int x0, y0, x1, y1;  // the output rectangle written, right and bottom exclusive
};

// Writes `area` of the output (rows `out_pitch` bytes apart) with the canvas (w x h pixels,
// rows `src_w` pixels apart) placed with its top-left corner at output (dx, dy), every pixel
// `scale` output pixels wide and high. Output pixels of `area` the canvas does not reach are
// left as they are. The area must lie at or right and below (dx, dy).
void stretch_canvas(const std::uint32_t* src, int src_w, int src_h, std::uint32_t* out, int out_pitch, int dx,
                    int dy, int scale, StretchArea area);

}  // namespace rt
