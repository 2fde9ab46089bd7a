// A renderer in between: passes every call on to the real one and, while recording, keeps
// them, so that a frame can be shown again without running a single draw handler (the picture
// under a pause).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "runtime/renderer.h"

namespace rt {

class StillFrame : public Renderer {
 public:
  void set_target(Renderer* r) { target_ = r; }
  void set_recording(bool on) { recording_ = on; }
  void clear() { calls_.clear(); }
  // Draws the kept calls again on the real renderer (between its begin_frame and end_frame).
  void replay() const;

  // Frames are begun and ended on the real renderer by the world itself.
  void begin_frame(const ViewRect&, Color) override {}
  void end_frame() override {}
  void image(const std::shared_ptr<const Image>& img, double x, double y, double ox, double oy, double xscale,
             double yscale, double angle, Color blend, double alpha) override;
  void rect(double x1, double y1, double x2, double y2, Color color, double alpha, bool outline) override;
  void line(double x1, double y1, double x2, double y2, Color color, double alpha) override;
  void text_line(const Font& font, const std::string& utf8, double x, double y, double xscale, double yscale,
                 double angle, double pivot_x, double pivot_y, Color color, double alpha) override;
  void text_block(const Font& font, const TextBlock& block, double alpha) override;

 private:
  struct Call {
    enum Type { image, rect, line, text, block } type;
    std::shared_ptr<const Image> img;
    const Font* font = nullptr;
    std::string utf8;
    double a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0, h = 0;
    Color color;
    double alpha = 1;
    bool outline = false;
    std::shared_ptr<const TextBlock> text_block = nullptr;
  };
  Renderer* target_ = nullptr;
  bool recording_ = false;
  std::vector<Call> calls_;
};

}  // namespace rt
