/*
 * Forwards each draw call to target_ at once and, while recording_ is on, also appends its
 * arguments to calls_ as a flat record. replay turns the records back into calls in their original
 * order and sends them straight to target_, so replaying records nothing. The slots a to h change
 * meaning with the call type, so each method and its case in replay must agree on their order.
 */
#include "runtime/still_frame.h"

namespace rt {

void StillFrame::image(const std::shared_ptr<const Image>& img, double x, double y, double ox, double oy,
                       double xscale, double yscale, double angle, Color blend, double alpha) {
  // Passing on and recording are independent: calls are kept even when no target is set.
  if (target_) target_->image(img, x, y, ox, oy, xscale, yscale, angle, blend, alpha);
  // The shared pointer keeps the image alive for replay even if its sprite lets its frames go.
  if (recording_) calls_.push_back({Call::image, img, nullptr, {}, x, y, ox, oy, xscale, yscale, angle, 0, blend, alpha});
}

void StillFrame::rect(double x1, double y1, double x2, double y2, Color color, double alpha, bool outline) {
  if (target_) target_->rect(x1, y1, x2, y2, color, alpha, outline);
  if (recording_) calls_.push_back({Call::rect, nullptr, nullptr, {}, x1, y1, x2, y2, 0, 0, 0, 0, color, alpha, outline});
}

void StillFrame::line(double x1, double y1, double x2, double y2, Color color, double alpha) {
  if (target_) target_->line(x1, y1, x2, y2, color, alpha);
  if (recording_) calls_.push_back({Call::line, nullptr, nullptr, {}, x1, y1, x2, y2, 0, 0, 0, 0, color, alpha});
}

void StillFrame::text_line(const Font& font, const std::string& utf8, double x, double y, double xscale,
                           double yscale, double angle, double pivot_x, double pivot_y, Color color, double alpha) {
  if (target_) target_->text_line(font, utf8, x, y, xscale, yscale, angle, pivot_x, pivot_y, color, alpha);
  // The string is copied but the font is kept by address, so it must outlive the record.
  if (recording_)
    calls_.push_back({Call::text, nullptr, &font, utf8, x, y, xscale, yscale, angle, pivot_x, pivot_y, 0, color, alpha});
}

void StillFrame::text_block(const Font& font, const TextBlock& block, double alpha) {
  if (target_) target_->text_block(font, block, alpha);
  // The block is copied, so the caller may change or destroy its own before replay; the colour
  // slot is unused here.
  if (recording_)
    calls_.push_back({Call::block, nullptr, &font, {}, 0, 0, 0, 0, 0, 0, 0, 0, {}, alpha, false,
                      std::make_shared<const TextBlock>(block)});
}

void StillFrame::replay() const {
  if (!target_) return;
  // The list is left as it is, so the same frame can be replayed repeatedly until clear() empties
  // it.
  for (const Call& k : calls_) {
    switch (k.type) {
      case Call::image: target_->image(k.img, k.a, k.b, k.c, k.d, k.e, k.f, k.g, k.color, k.alpha); break;
      case Call::rect: target_->rect(k.a, k.b, k.c, k.d, k.color, k.alpha, k.outline); break;
      case Call::line: target_->line(k.a, k.b, k.c, k.d, k.color, k.alpha); break;
      case Call::text: target_->text_line(*k.font, k.utf8, k.a, k.b, k.c, k.d, k.e, k.f, k.g, k.color, k.alpha); break;
      case Call::block: target_->text_block(*k.font, *k.text_block, k.alpha); break;
    }
  }
}

}  // namespace rt
