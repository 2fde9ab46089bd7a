// Small value types shared by the whole runtime: colours, points, boxes, keys, angle maths.
#pragma once
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

struct Color {
  std::uint8_t r = 255, g = 255, b = 255;
  constexpr bool operator==(const Color&) const = default;
};
inline constexpr Color c_white{255, 255, 255};
inline constexpr Color c_black{0, 0, 0};
inline constexpr Color c_red{255, 0, 0};
inline constexpr Color c_green{0, 255, 0};
inline constexpr Color c_blue{0, 0, 255};
inline constexpr Color c_yellow{255, 255, 0};
inline constexpr Color c_gray{128, 128, 128};

struct Point {
  double x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

// Axis-aligned box in room coordinates; right and bottom are exclusive edges.
struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;
  bool empty() const { return right <= left || bottom <= top; }
  bool contains(double x, double y) const { return x >= left && x < right && y >= top && y < bottom; }
  bool intersects(const Box& o) const {
    return !empty() && !o.empty() && left < o.right && o.left < right && top < o.bottom && o.top < bottom;
  }
  double centre_x() const { return (left + right) / 2; }
  double centre_y() const { return (top + bottom) / 2; }
};

// Keys the game and the scripts can name. key_name/key_from_name use lower-case names:
// "backspace", "f11", "escape", "enter", "space", "tab", "left", "right", "up", "down",
// "f1".."f12", "a".."z", "0".."9", "period" (also ".").
enum class Key : int {
  unknown = 0,
  backspace, escape, enter, space, tab, left, right, up, down,
  f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12,
  a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z,
  num0, num1, num2, num3, num4, num5, num6, num7, num8, num9,
  period,
};
std::string key_name(Key k);
std::optional<Key> key_from_name(std::string_view name);

inline constexpr double pi = 3.14159265358979323846;
inline double deg_to_rad(double d) { return d * pi / 180.0; }
inline double rad_to_deg(double r) { return r * 180.0 / pi; }
inline double point_distance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }
// Degrees, 0 = right, counter-clockwise on screen (y grows downward), in [0, 360).
double point_direction(double x1, double y1, double x2, double y2);
inline double lengthdir_x(double len, double dir) { return len * std::cos(deg_to_rad(dir)); }
inline double lengthdir_y(double len, double dir) { return -len * std::sin(deg_to_rad(dir)); }

}  // namespace rt
