// What the backends draw through. All coordinates are room coordinates; a renderer maps them
// through the view given to begin_frame. Text goes through its own call so that a renderer can
// draw glyphs at the output resolution, finer than the art.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "runtime/sprite.h"
#include "runtime/text.h"
#include "runtime/types.h"

namespace rt {

struct ViewRect {
  double x = 0, y = 0, w = 284, h = 160;
  bool operator==(const ViewRect&) const = default;
};

// A text drawn as several copies of itself, each offset and in a colour of its own (an outline
// and the text over it, a sign's glow): the copies are drawn in order, each one whole (every
// line) before the next.
struct TextBlock {
  struct Line {
    std::string text;
    double dx, dy;  // its top-left corner from the anchor, room pixels
    bool operator==(const Line&) const = default;
  };
  struct Copy {
    double dx, dy;  // from the anchor, room pixels
    Color color;
    bool operator==(const Copy&) const = default;
  };
  double x = 0, y = 0;  // the anchor, room pixels
  double xscale = 1, yscale = 1;
  std::vector<Line> lines;
  std::vector<Copy> copies;
  bool operator==(const TextBlock&) const = default;
};

class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void begin_frame(const ViewRect& view, Color clear) = 0;
  // Draws img with its (ox, oy) pixel at room (x, y), scaled (negative mirrors), rotated
  // `angle` degrees counter-clockwise about that point, colour-multiplied by blend.
  virtual void image(const std::shared_ptr<const Image>& img, double x, double y, double ox, double oy,
                     double xscale, double yscale, double angle, Color blend, double alpha) = 0;
  virtual void rect(double x1, double y1, double x2, double y2, Color color, double alpha, bool outline) = 0;
  virtual void line(double x1, double y1, double x2, double y2, Color color, double alpha) = 0;
  // One laid-out line of text whose top-left corner is at room (x, y) before rotation;
  // rotation is about (pivot_x, pivot_y).
  virtual void text_line(const Font& font, const std::string& utf8, double x, double y, double xscale,
                         double yscale, double angle, double pivot_x, double pivot_y, Color color,
                         double alpha) = 0;
  // By default each copy's lines one by one through text_line; a renderer may instead draw the
  // copies once into one picture, kept while it is drawn, and that picture at `alpha` (so that
  // copies partly seen through each other then show as one).
  virtual void text_block(const Font& font, const TextBlock& block, double alpha);
  virtual void end_frame() = 0;
};

// Keeps one frame's draw calls whole, pictures and fonts included, to play them into another
// renderer later: the headless backend draws a frame only when a shot asks for it.
class FrameRecord : public Renderer {
 public:
  void begin_frame(const ViewRect& view, Color clear) override;
  void image(const std::shared_ptr<const Image>& img, double x, double y, double ox, double oy, double xscale,
             double yscale, double angle, Color blend, double alpha) override;
  void rect(double x1, double y1, double x2, double y2, Color color, double alpha, bool outline) override;
  void line(double x1, double y1, double x2, double y2, Color color, double alpha) override;
  void text_line(const Font& font, const std::string& utf8, double x, double y, double xscale, double yscale,
                 double angle, double pivot_x, double pivot_y, Color color, double alpha) override;
  void text_block(const Font& font, const TextBlock& block, double alpha) override;
  void end_frame() override { complete_ = true; }

  // True once a whole frame is kept.
  bool complete() const { return complete_; }
  void replay(Renderer& to) const;
  // The same drawing as another frame: the same calls, in the same order, of the same pictures
  // (a picture never changes), so that drawing it again would give the same pixels.
  bool same_as(const FrameRecord& o) const;
  // Keeps no picture alive any longer (a room left lets its pictures go at once); the frame can
  // still be compared, no longer replayed.
  void let_pictures_go();

 private:
  struct Call {
    enum Type : unsigned char { image, rect, outline, line, text, block } type;
    std::shared_ptr<const Image> img;
    const Font* font = nullptr;
    std::string str;
    double a[9] = {};
    Color color;
    double alpha = 1;
    std::shared_ptr<const TextBlock> text_block = nullptr;
    std::weak_ptr<const Image> seen = {};  // the picture, once let go
  };
  ViewRect view_;
  Color clear_;
  bool complete_ = false;
  std::vector<Call> calls_;
};

// Keeps the draw calls without pixels, for unit tests.
class RecordingRenderer : public Renderer {
 public:
  struct Call {
    enum Type { image, rect, line, text } type;
    std::string what;  // image label or text
    double x = 0, y = 0, x2 = 0, y2 = 0;
    double xscale = 1, yscale = 1, angle = 0;
    Color color;
    double alpha = 1;
    std::string font;
  };
  std::vector<Call> calls;
  int frames = 0;
  ViewRect view;

  void begin_frame(const ViewRect& v, Color) override { calls.clear(); view = v; }
  void image(const std::shared_ptr<const Image>& img, double x, double y, double, double, double xs,
             double ys, double angle, Color blend, double alpha) override {
    calls.push_back({Call::image, img ? img->label : "", x, y, 0, 0, xs, ys, angle, blend, alpha, ""});
  }
  void rect(double x1, double y1, double x2, double y2, Color c, double a, bool) override {
    calls.push_back({Call::rect, "", x1, y1, x2, y2, 1, 1, 0, c, a, ""});
  }
  void line(double x1, double y1, double x2, double y2, Color c, double a) override {
    calls.push_back({Call::line, "", x1, y1, x2, y2, 1, 1, 0, c, a, ""});
  }
  void text_line(const Font& f, const std::string& s, double x, double y, double xs, double ys, double angle,
                 double, double, Color c, double a) override {
    calls.push_back({Call::text, s, x, y, 0, 0, xs, ys, angle, c, a, f.name()});
  }
  void end_frame() override { ++frames; }
};

}  // namespace rt
