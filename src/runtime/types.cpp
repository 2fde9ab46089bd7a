/*
 * Converts keys to names and back, and computes the angle between two points. Both key functions
 * try the table of irregular names first and then compute letters, digits and function keys by
 * offset, so those runs of the Key enum must stay contiguous and in order.
 */
#include "runtime/types.h"

#include <array>

namespace rt {

namespace {
struct KeyName { Key key; const char* name; };
constexpr std::array<KeyName, 11> named{{
    {Key::backspace, "backspace"}, {Key::escape, "escape"}, {Key::enter, "enter"},
    {Key::space, "space"},         {Key::tab, "tab"},       {Key::left, "left"},
    {Key::right, "right"},         {Key::up, "up"},         {Key::down, "down"},
    {Key::period, "period"},       {Key::unknown, "unknown"},
}};
}  // namespace

std::string key_name(Key k) {
  for (auto& n : named)
    if (n.key == k) return n.name;
  int v = static_cast<int>(k);
  if (v >= static_cast<int>(Key::f1) && v <= static_cast<int>(Key::f12))
    return "f" + std::to_string(v - static_cast<int>(Key::f1) + 1);
  if (v >= static_cast<int>(Key::a) && v <= static_cast<int>(Key::z))
    return std::string(1, static_cast<char>('a' + v - static_cast<int>(Key::a)));
  if (v >= static_cast<int>(Key::num0) && v <= static_cast<int>(Key::num9))
    return std::string(1, static_cast<char>('0' + v - static_cast<int>(Key::num0)));
  return "unknown";
}

std::optional<Key> key_from_name(std::string_view name) {
  for (auto& n : named)
    if (name == n.name && n.key != Key::unknown) return n.key;
  // Aliases accepted on input only; key_name gives back "enter" and "period".
  if (name == "return") return Key::enter;
  if (name == ".") return Key::period;
  if (name.size() == 1) {
    char c = name[0];
    if (c >= 'a' && c <= 'z') return static_cast<Key>(static_cast<int>(Key::a) + (c - 'a'));
    if (c >= '0' && c <= '9') return static_cast<Key>(static_cast<int>(Key::num0) + (c - '0'));
  }
  // A lone "f" was taken as the letter above. "f12" builds 1, then 12; "f0" and "f13" parse but
  // fall outside 1 to 12 and give nullopt.
  if (name.size() >= 2 && name.size() <= 3 && name[0] == 'f') {
    int n = 0;
    for (char c : name.substr(1)) {
      if (c < '0' || c > '9') return std::nullopt;
      n = n * 10 + (c - '0');
    }
    if (n >= 1 && n <= 12) return static_cast<Key>(static_cast<int>(Key::f1) + n - 1);
  }
  return std::nullopt;
}

double point_direction(double x1, double y1, double x2, double y2) {
  // Screen y grows downward, so it is negated: a point straight up gives 90, one straight down
  // gives -90, which becomes 270.
  double d = rad_to_deg(std::atan2(-(y2 - y1), x2 - x1));
  if (d < 0) d += 360;
  // A tiny negative angle plus 360 can round to exactly 360, which must read as 0.
  if (d >= 360) d -= 360;
  return d;
}

}  // namespace rt
