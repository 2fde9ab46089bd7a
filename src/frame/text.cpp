#include "frame/text.h"

#include <cmath>
#include <vector>

#include "frame/state_probe.h"

namespace lira {

void draw_text_outline(rt::Draw& d, double x, double y, std::string_view text, double radius,
                       rt::Color outline, int count, double sep, double width, double xscale,
                       double yscale, double angle) {
  const rt::Color fill = d.color();
  // The copies' offsets, stepped by index so that rounding cannot add or drop a copy at the 405
  // degree bound.
  std::vector<rt::TextBlock::Copy> copies;
  if (count > 0) {
    const double step = 360.0 / count;
    for (int i = 0; 45.0 + i * step < 405.0 - 1e-9; ++i) {
      const double a = rt::deg_to_rad(45.0 + i * step);
      copies.push_back({radius * std::cos(a), -radius * std::sin(a), outline});
    }
  }
  if (angle == 0) {
    // Upright, the outline and the text go as one block (drawn once, kept while it is shown).
    copies.push_back({0, 0, fill});
    d.text_copies(x, y, text, sep, width, xscale, yscale, copies);
    return;
  }
  d.set_color(outline);
  for (const rt::TextBlock::Copy& c : copies) d.text(x + c.dx, y + c.dy, text, sep, width, xscale, yscale, angle);
  d.set_color(fill);
  d.text(x, y, text, sep, width, xscale, yscale, angle);
}

void draw_text_outline(rt::Draw& d, double x, double y, double number, double radius,
                       rt::Color outline, int count, double sep, double width, double xscale,
                       double yscale, double angle) {
  draw_text_outline(d, x, y, format_number(number), radius, outline, count, sep, width, xscale,
                    yscale, angle);
}

// The text takes the colour the caller has set. The font and alignment set here stay in force
// afterwards.
void draw_styled_text(rt::Draw& d, const TextStyle& style, double x, double y, std::string_view text) {
  if (!d.font() || d.font()->name() != kFont) {
    try {
      d.set_font(kFont);
    } catch (...) {
      return;  // no font loaded: nothing to draw with
    }
  }
  d.set_halign(style.halign);
  d.set_valign(style.valign);
  if (style.outline)
    draw_text_outline(d, x, y, text, kOutlineRadius, kOutlineColor, kOutlineCount, style.sep,
                      style.width, kTextScale, kTextScale, 0);
  else
    d.text(x, y, text, style.sep, style.width, kTextScale, kTextScale, 0);
}

}  // namespace lira
