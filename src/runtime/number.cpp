#include "runtime/number.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace rt {

bool parse_finite(std::string_view t, double& out) {
  if (t.empty() || t.size() > 64) return false;
  std::size_t i = t[0] == '-' ? 1 : 0, digits = 0;
  auto run = [&] {
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++digits;
  };
  run();
  if (i < t.size() && t[i] == '.') ++i, run();
  if (digits == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    const std::size_t before = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
    if (i == before) return false;
  }
  if (i != t.size()) return false;
  // strtod rounds correctly, as from_chars does; the text is plain decimal by now.
  const std::string copy(t);
  char* end = nullptr;
  const double v = std::strtod(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size() || !std::isfinite(v)) return false;
  out = v;
  return true;
}

std::string format_shortest(double value) {
  if (!std::isfinite(value)) return "0";
  if (value == 0) return std::signbit(value) ? "-0" : "0";
  const std::string sign = value < 0 ? "-" : "";
  const double a = std::fabs(value);
  for (int digits = 1; digits <= 17; ++digits) {
    // The nearest decimal of this many digits, m x 10^e ...
    char sci[48];
    std::snprintf(sci, sizeof sci, "%.*e", digits - 1, a);
    unsigned long long m = 0;
    const char* c = sci;
    for (; *c != 'e'; ++c)
      if (*c != '.') m = m * 10 + static_cast<unsigned>(*c - '0');
    int e = std::atoi(c + 1) - (digits - 1);
    // ... else a neighbour: next to a power of two the numbers that read back lie unevenly.
    for (const int step : {0, 1, -1}) {
      unsigned long long n = m + static_cast<unsigned long long>(static_cast<long long>(step));
      if (n == 0) continue;
      char text[48];
      std::snprintf(text, sizeof text, "%llue%d", n, e);
      if (std::strtod(text, nullptr) != a) continue;
      while (n % 10 == 0) n /= 10, ++e;
      if (e >= 0) {
        // A whole number: all of its digits, exact (of the texts that long that read back, the
        // one nearest the number).
        char whole[400];
        std::snprintf(whole, sizeof whole, "%.0f", a);
        return sign + whole;
      }
      const std::string d = std::to_string(n);
      const int point = static_cast<int>(d.size()) + e;  // digits before the point
      if (point > 0) return sign + d.substr(0, static_cast<std::size_t>(point)) + "." + d.substr(static_cast<std::size_t>(point));
      return sign + "0." + std::string(static_cast<std::size_t>(-point), '0') + d;
    }
  }
  return "0";  // (17 digits always read back)
}

}  // namespace rt
