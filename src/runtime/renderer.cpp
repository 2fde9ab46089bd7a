/*
 * Provides the fallback drawing of multi-copy text, and a recorder that turns draw calls into a
 * list. A recording starts at begin_frame, grows by one entry per draw call and counts as whole
 * once end_frame has run. It can then be compared with another recording or played into a
 * renderer, which receives the calls in their original order. Fonts are held by plain pointer, so
 * they must outlive the recording.
 */
#include "runtime/renderer.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace rt {

void Renderer::text_block(const Font& font, const TextBlock& b, double alpha) {
  for (const TextBlock::Copy& c : b.copies) {
    const double ax = b.x + c.dx, ay = b.y + c.dy;
    // Line offsets are added unscaled: with the anchor at 10, a copy at 1 and a line at 5, the
    // line starts at 16 whatever xscale is.
    for (const TextBlock::Line& l : b.lines)
      text_line(font, l.text, ax + l.dx, ay + l.dy, b.xscale, b.yscale, 0, ax, ay, c.color, alpha);
  }
}

void FrameRecord::begin_frame(const ViewRect& view, Color clear) {
  view_ = view;
  clear_ = clear;
  complete_ = false;
  calls_.clear();
}

void FrameRecord::image(const std::shared_ptr<const Image>& img, double x, double y, double ox, double oy, double xs,
                        double ys, double angle, Color blend, double alpha) {
  calls_.push_back({Call::image, img, nullptr, {}, {x, y, ox, oy, xs, ys, angle}, blend, alpha});
}

void FrameRecord::rect(double x1, double y1, double x2, double y2, Color c, double alpha, bool outline) {
  calls_.push_back({outline ? Call::outline : Call::rect, nullptr, nullptr, {}, {x1, y1, x2, y2}, c, alpha});
}

void FrameRecord::line(double x1, double y1, double x2, double y2, Color c, double alpha) {
  calls_.push_back({Call::line, nullptr, nullptr, {}, {x1, y1, x2, y2}, c, alpha});
}

void FrameRecord::text_line(const Font& font, const std::string& s, double x, double y, double xs, double ys,
                            double angle, double px, double py, Color c, double alpha) {
  calls_.push_back({Call::text, nullptr, &font, s, {x, y, xs, ys, angle, px, py}, c, alpha});
}

void FrameRecord::text_block(const Font& font, const TextBlock& block, double alpha) {
  // The block is copied, so the caller may change or drop its own afterwards.
  calls_.push_back({Call::block, nullptr, &font, {}, {}, {}, alpha, std::make_shared<const TextBlock>(block)});
}

bool FrameRecord::same_as(const FrameRecord& o) const {
  if (!complete_ || !o.complete_ || !(view_ == o.view_) || !(clear_ == o.clear_) || calls_.size() != o.calls_.size())
    return false;
  for (std::size_t i = 0; i < calls_.size(); ++i) {
    const Call &c = calls_[i], &d = o.calls_[i];
    // The same picture, kept or let go (one let go never comes back: its place is its own).
    const std::weak_ptr<const Image> p = c.img ? c.img : c.seen, q = d.img ? d.img : d.seen;
    // Compares ownership, not addresses: a weak reference keeps its control block, so a new
    // picture at a freed address still differs. Two empty references match, which lets calls
    // without a picture pass.
    const bool same_picture = !std::owner_less<>{}(p, q) && !std::owner_less<>{}(q, p);
    if (c.type != d.type || !same_picture || c.font != d.font || c.str != d.str || !(c.color == d.color) ||
        c.alpha != d.alpha || !std::equal(std::begin(c.a), std::end(c.a), std::begin(d.a)))
      return false;
    // Each recording makes its own copy of a block, so different pointers still need a comparison
    // by value.
    if (c.text_block != d.text_block && !(c.text_block && d.text_block && *c.text_block == *d.text_block)) return false;
  }
  return true;
}

void FrameRecord::let_pictures_go() {
  // The check on img makes a second call harmless; without it, seen would be overwritten with
  // nothing.
  for (Call& c : calls_)
    if (c.img) c.seen = std::exchange(c.img, nullptr);
}

void FrameRecord::replay(Renderer& to) const {
  to.begin_frame(view_, clear_);
  for (const Call& c : calls_) {
    const double* a = c.a;
    switch (c.type) {
      case Call::image: to.image(c.img, a[0], a[1], a[2], a[3], a[4], a[5], a[6], c.color, c.alpha); break;
      case Call::rect: to.rect(a[0], a[1], a[2], a[3], c.color, c.alpha, false); break;
      case Call::outline: to.rect(a[0], a[1], a[2], a[3], c.color, c.alpha, true); break;
      case Call::line: to.line(a[0], a[1], a[2], a[3], c.color, c.alpha); break;
      case Call::text: to.text_line(*c.font, c.str, a[0], a[1], a[2], a[3], a[4], a[5], a[6], c.color, c.alpha); break;
      case Call::block: to.text_block(*c.font, *c.text_block, c.alpha); break;
    }
  }
  to.end_frame();
}

}  // namespace rt
