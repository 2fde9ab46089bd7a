/*
 * Decodes UTF-8 one sequence at a time for two callers: the validity check stops at the first bad
 * sequence, while the excerpt replaces it and goes on.
 */
#include "runtime/excerpt.h"

namespace rt {

namespace {

// Length of the UTF-8 sequence starting at s[i] and its code point; 0 when it is not one.
std::size_t sequence(std::string_view s, std::size_t i, unsigned& cp) {
  const auto c = static_cast<unsigned char>(s[i]);
  std::size_t extra = 0;
  if (c < 0x80) {
    cp = c;
    return 1;
  } else if (c >= 0xC2 && c <= 0xDF) {
    extra = 1;
    cp = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    extra = 2;
    cp = c & 0x0F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    extra = 3;
    cp = c & 0x07;
  } else {
    return 0;
  }
  // The sequence would run past the end of the text.
  if (i + extra >= s.size()) return 0;
  for (std::size_t k = 1; k <= extra; ++k) {
    const auto cc = static_cast<unsigned char>(s[i + k]);
    if ((cc & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: C3 A9 gives 3, then 0xE9.
    cp = (cp << 6) | (cc & 0x3F);
  }
  // The lead byte alone cannot rule these out: E0 80 80 decodes to 0, which is an overlong form.
  if ((extra == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
      (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
    return 0;
  return extra + 1;
}

}  // namespace

bool valid_utf8(std::string_view s) {
  unsigned cp = 0;
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = sequence(s, i, cp);
    if (!n) return false;
    i += n;
  }
  return true;
}

std::string excerpt(std::string_view s, std::size_t max_chars) {
  std::string out;
  std::size_t chars = 0, i = 0;
  unsigned cp = 0;
  while (i < s.size() && chars < max_chars) {
    const std::size_t n = sequence(s, i, cp);
    const bool control = cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0);
    if (!n || control) out += '?';
    else out.append(s.substr(i, n));
    // A bad sequence skips one byte only, so a valid character right after it is still found.
    i += n ? n : 1;
    ++chars;
  }
  if (i < s.size()) out += "...";
  return out;
}

}  // namespace rt
