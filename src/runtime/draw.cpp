/*
 * Turns sprite, shape and text requests into renderer calls, adding the current colour, alpha,
 * font and alignment where they apply. Without a renderer nothing is drawn. Both text calls share
 * one layout step, which yields line offsets from the anchor; one then rotates and sends each
 * line, the other hands over a single block.
 */
#include "runtime/draw.h"

#include <cmath>

#include "runtime/assets.h"
#include "runtime/entity.h"

namespace rt {

void Draw::set_font(const std::string& name) { font_ = &assets_.font(name); }

// The font is left as it was; only colour, alpha and alignment go back to their defaults.
void Draw::reset_state() {
  color_ = c_white;
  alpha_ = 1;
  halign_ = HAlign::left;
  valign_ = VAlign::top;
}

void Draw::sprite(const Sprite& s, double frame, double x, double y, double xs, double ys, double angle, Color blend,
                  double alpha) {
  if (!renderer_) return;
  // Must come before frames is read, since a picture out of memory is decoded here.
  s.need_pixels();
  if (s.frames.empty()) return;
  renderer_->image(s.frames[static_cast<std::size_t>(s.frame_for(frame))], x, y, s.xorigin, s.yorigin, xs, ys, angle,
                   blend, alpha);
}

void Draw::sprite(const std::string& name, double frame, double x, double y, double xs, double ys, double angle,
                  Color blend, double alpha) {
  // The lookup comes first, so an unknown name throws even when there is no renderer.
  sprite(assets_.sprite(name), frame, x, y, xs, ys, angle, blend, alpha);
}

void Draw::self(const Entity& e) {
  if (!e.sprite_index) return;
  sprite(*e.sprite_index, e.image_index, e.x, e.y, e.image_xscale, e.image_yscale, e.image_angle, e.image_blend,
         e.image_alpha);
}

void Draw::rect(double x1, double y1, double x2, double y2, bool outline) {
  if (renderer_) renderer_->rect(x1, y1, x2, y2, color_, alpha_, outline);
}

void Draw::line(double x1, double y1, double x2, double y2) {
  if (renderer_) renderer_->line(x1, y1, x2, y2, color_, alpha_);
}

// Callers must have checked font_, which is dereferenced here.
std::vector<TextBlock::Line> Draw::lines_of(std::string_view str, double sep, double width, double xs,
                                            double ys) const {
  std::vector<TextBlock::Line> out;
  const auto lines = layout_lines(*font_, str, width);
  const double lh = line_separation(*font_, sep);
  const double total = lh * static_cast<double>(lines.size());
  double oy = 0;  // offsets in font pixels from the anchor, before scale
  if (valign_ == VAlign::middle) oy = -total / 2;
  if (valign_ == VAlign::bottom) oy = -total;
  for (const auto& l : lines) {
    double w = font_->width_of(l);
    double ox = 0;
    if (halign_ == HAlign::centre) ox = -w / 2;
    if (halign_ == HAlign::right) ox = -w;
    // An empty line is not emitted but still moves oy down, so blank lines keep their height.
    if (!l.empty()) out.push_back({l, ox * xs, oy * ys});
    oy += lh;
  }
  return out;
}

void Draw::text(double x, double y, std::string_view str, double sep, double width, double xs, double ys, double angle) {
  if (!renderer_ || !font_) return;
  // At 90 degrees an offset of (10, 0) becomes (0, -10), straight up.
  const double c = std::cos(deg_to_rad(angle)), s = std::sin(deg_to_rad(angle));
  for (const auto& l : lines_of(str, sep, width, xs, ys)) {
    // Rotate the scaled offset counter-clockwise on screen (y down).
    double rx = x + l.dx * c + l.dy * s, ry = y - l.dx * s + l.dy * c;
    renderer_->text_line(*font_, l.text, rx, ry, xs, ys, angle, x, y, color_, alpha_);
  }
}

void Draw::text_copies(double x, double y, std::string_view str, double sep, double width, double xs, double ys,
                       const std::vector<TextBlock::Copy>& copies) {
  if (!renderer_ || !font_ || copies.empty()) return;
  TextBlock b;
  b.x = x;
  b.y = y;
  b.xscale = xs;
  b.yscale = ys;
  b.lines = lines_of(str, sep, width, xs, ys);
  if (b.lines.empty()) return;
  b.copies = copies;
  // color_ is not passed, because each copy carries its own colour.
  renderer_->text_block(*font_, b, alpha_);
}

}  // namespace rt
