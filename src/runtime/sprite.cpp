/*
 * Cuts raw RGBA strips into frames and answers which frame an index shows and which pixels
 * collide. from_strip finds the box around all opaque pixels and passes it to set_bbox, which also
 * rebuilds the masks from the frames already stored. solid_at tests that box first and reads a
 * mask only for a precise sprite, decoding dropped pixels if need be. The frames and masks are
 * mutable, so const methods can fill and release them.
 */
#include "runtime/sprite.h"

#include <algorithm>
#include <cmath>

namespace rt {

int Sprite::frame_for(double image_index) const {
  int n = frame_count();
  if (n <= 0) return 0;
  // A fractional speed that adds up to just under a whole frame has reached it.
  long long f = static_cast<long long>(std::floor(image_index + 1e-9));
  f %= n;
  // The remainder keeps the sign of f: with 4 frames, index -1 gives -1 here and becomes 3.
  if (f < 0) f += n;
  return static_cast<int>(f);
}

bool Sprite::solid_at(int frame, int px, int py) const {
  if (px < bbox_left || px > bbox_right || py < bbox_top || py > bbox_bottom) return false;
  if (!precise) return true;
  need_pixels();
  // Without masks a precise sprite is solid over its whole box; the clamp below also needs at
  // least one mask.
  if (masks.empty()) return true;
  const auto& m = masks[static_cast<std::size_t>(std::clamp(frame, 0, static_cast<int>(masks.size()) - 1))];
  return m[static_cast<std::size_t>(py) * width + px];
}

void Sprite::build_masks() const {
  masks.clear();
  if (!precise) return;
  for (auto& f : frames) {
    std::vector<bool> m(static_cast<std::size_t>(width) * height, false);
    // A frame smaller than the sprite leaves the rest of its mask clear, and a larger one is
    // cropped.
    for (int y = 0; y < height && y < f->height; ++y)
      for (int x = 0; x < width && x < f->width; ++x) m[static_cast<std::size_t>(y) * width + x] = f->alpha_at(x, y) > 0;
    masks.push_back(std::move(m));
  }
}

void Sprite::let_go() const {
  if (!source) return;
  // Swapping with an empty temporary releases the storage, which clear() would keep; an image
  // still held elsewhere lives on.
  std::vector<std::shared_ptr<const Image>>().swap(frames);
  std::vector<std::vector<bool>>().swap(masks);
}

void Sprite::set_bbox(int l, int t, int r, int b) {
  bbox_left = l;
  bbox_top = t;
  bbox_right = r;
  bbox_bottom = b;
  build_masks();
}

std::shared_ptr<Sprite> Sprite::from_strip(const std::string& name, int w, int h, int frames,
                                           const std::vector<std::uint8_t>& rgba, int xorigin, int yorigin,
                                           bool precise) {
  auto s = std::make_shared<Sprite>();
  s->name = name;
  s->width = w;
  s->height = h;
  s->xorigin = xorigin;
  s->yorigin = yorigin;
  s->precise = precise;
  const int strip_w = w * frames;
  // The box starts inside out, so the first opaque pixel sets all four sides and r stays -1 if
  // there is none.
  int l = w, t = h, r = -1, b = -1;
  for (int f = 0; f < frames; ++f) {
    auto img = std::make_shared<Image>();
    img->width = w;
    img->height = h;
    img->label = name + ":" + std::to_string(f);
    img->rgba.resize(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // With w 16 and 3 frames, pixel (2, 1) of frame 1 is at (48 + 16 + 2) * 4 = 264.
        std::size_t src = (static_cast<std::size_t>(y) * strip_w + f * w + x) * 4;
        std::size_t dst = (static_cast<std::size_t>(y) * w + x) * 4;
        // Pixels beyond the end of a short rgba keep the zeros from resize, so they are
        // transparent.
        if (src + 3 < rgba.size())
          std::copy(rgba.begin() + static_cast<long>(src), rgba.begin() + static_cast<long>(src) + 4,
                    img->rgba.begin() + static_cast<long>(dst));
        if (img->rgba[dst + 3] > 0) {
          l = std::min(l, x); t = std::min(t, y); r = std::max(r, x); b = std::max(b, y);
        }
      }
    s->frames.push_back(std::move(img));
  }
  if (r < 0) { l = 0; t = 0; r = w - 1; b = h - 1; }
  s->set_bbox(l, t, r, b);
  return s;
}

std::shared_ptr<Sprite> Sprite::rectangle(const std::string& name, int w, int h, Color c, std::uint8_t alpha,
                                          int xorigin, int yorigin) {
  std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4);
  for (std::size_t i = 0; i < px.size(); i += 4) {
    px[i] = c.r; px[i + 1] = c.g; px[i + 2] = c.b; px[i + 3] = alpha;
  }
  auto s = from_strip(name, w, h, 1, px, xorigin, yorigin, false);
  s->set_bbox(0, 0, w - 1, h - 1);
  return s;
}

}  // namespace rt
