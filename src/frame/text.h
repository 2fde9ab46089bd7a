// Outlined text and the text conventions every on-screen text follows.
#pragma once
#include <string>
#include <string_view>

#include "runtime/draw.h"
#include "runtime/types.h"

namespace lira {

inline constexpr const char* kFont = "fuente_1";
inline constexpr const char* kStreetFont = "fuente_calles";
inline constexpr double kTextScale = 0.2;
inline constexpr double kStreetTextScale = 0.25;
inline constexpr double kOutlineRadius = 1;
inline constexpr int kOutlineCount = 8;
inline constexpr rt::Color kTextColor = rt::c_white;
inline constexpr rt::Color kOutlineColor = rt::c_black;
inline constexpr rt::Color kOptionHoverColor = rt::c_green;

// Separation and wrap width (font pixels before scaling) of each kind of text.
struct TextStyle {
  rt::HAlign halign;
  rt::VAlign valign;
  double sep;
  double width;
  bool outline;
};
inline constexpr TextStyle kHoverLabel{rt::HAlign::centre, rt::VAlign::top, 35, 240, true};
inline constexpr TextStyle kDialogueLine{rt::HAlign::left, rt::VAlign::top, 60, 1200, false};
inline constexpr TextStyle kRemark{rt::HAlign::centre, rt::VAlign::middle, 60, 800, true};
inline constexpr TextStyle kChoiceOption{rt::HAlign::left, rt::VAlign::middle, 40, 1200, false};
inline constexpr TextStyle kItemName{rt::HAlign::centre, rt::VAlign::top, 40, 200, true};
inline constexpr TextStyle kMoneyCount{rt::HAlign::centre, rt::VAlign::top, 40, 200, true};

// Draws `count` copies in the outline colour at `radius` around (x, y), from 45 degrees in
// steps of 360 / count while below 405, then the text in the colour that was current. Font,
// alignment and colour are left as they were.
void draw_text_outline(rt::Draw& d, double x, double y, std::string_view text, double radius,
                       rt::Color outline, int count, double sep, double width, double xscale,
                       double yscale, double angle);
void draw_text_outline(rt::Draw& d, double x, double y, double number, double radius,
                       rt::Color outline, int count, double sep, double width, double xscale,
                       double yscale, double angle);

// Sets font fuente_1 and the style's alignment (if the font is loaded), then draws the text in
// the current colour, outlined when the style says so.
void draw_styled_text(rt::Draw& d, const TextStyle& style, double x, double y, std::string_view text);

}  // namespace lira
