// Drawing API for draw handlers, in room coordinates. Reached as world().draw().
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "runtime/renderer.h"
#include "runtime/sprite.h"
#include "runtime/text.h"

namespace rt {

class Assets;
class Entity;

class Draw {
 public:
  explicit Draw(const Assets& assets) : assets_(assets) {}
  void set_renderer(Renderer* r) { renderer_ = r; }
  Renderer* renderer() const { return renderer_; }

  // State: colour (rectangles, lines, text), alpha, font, alignment.
  void set_color(Color c) { color_ = c; }
  Color color() const { return color_; }
  void set_alpha(double a) { alpha_ = a; }
  double alpha() const { return alpha_; }
  void set_font(const std::string& name);  // throws AssetError when missing
  void set_font(Font* f) { font_ = f; }
  Font* font() const { return font_; }
  void set_halign(HAlign h) { halign_ = h; }
  HAlign halign() const { return halign_; }
  void set_valign(VAlign v) { valign_ = v; }
  VAlign valign() const { return valign_; }
  void reset_state();

  // Sprites: frame is floor(frame) mod count.
  void sprite(const Sprite& s, double frame, double x, double y, double xscale = 1, double yscale = 1,
              double angle = 0, Color blend = c_white, double alpha = 1);
  void sprite(const std::string& name, double frame, double x, double y, double xscale = 1,
              double yscale = 1, double angle = 0, Color blend = c_white, double alpha = 1);
  // The entity's sprite with its own index, scales, angle, blend and alpha.
  void self(const Entity& e);

  void rect(double x1, double y1, double x2, double y2, bool outline = false);  // colour & alpha state
  void line(double x1, double y1, double x2, double y2);

  // Text in the current font, colour, alpha and alignment at anchor (x, y). sep and width are
  // font pixels before scaling (sep < 0: the font's line height; width < 0: no wrapping).
  // '#' breaks lines. No font set: nothing is drawn.
  void text(double x, double y, std::string_view text, double sep = -1, double width = -1,
            double xscale = 1, double yscale = 1, double angle = 0);
  // The text as copies of itself drawn one after the other, each offset from (x, y) by its
  // (dx, dy) in room pixels and in its own colour, all at the current alpha: the same as one
  // text() call per copy, but given as one block that the renderer may draw once for them all.
  void text_copies(double x, double y, std::string_view text, double sep, double width, double xscale,
                   double yscale, const std::vector<TextBlock::Copy>& copies);

 private:
  // The laid-out lines of a text at anchor (x, y), unrotated: each line's top-left corner from
  // the anchor, in room pixels.
  std::vector<TextBlock::Line> lines_of(std::string_view text, double sep, double width, double xscale,
                                        double yscale) const;

  const Assets& assets_;
  Renderer* renderer_ = nullptr;
  Color color_ = c_white;
  double alpha_ = 1;
  Font* font_ = nullptr;
  HAlign halign_ = HAlign::left;
  VAlign valign_ = VAlign::top;
};

}  // namespace rt
