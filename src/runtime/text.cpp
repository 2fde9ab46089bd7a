/*
 * Opens fonts through SDL_ttf, breaks text into lines, measures it and slices UTF-8 by code point.
 * Width, height and line count all go through layout_lines, so they agree on the breaks when given
 * the same font, text and width.
 */
#include "runtime/text.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace rt {

Font::~Font() {
  if (font_) TTF_CloseFont(font_);
  TTF_Quit();  // SDL_ttf counts its initialisations
}

std::shared_ptr<Font> Font::open(const std::string& name, const std::string& path, int pixel_size,
                                 std::string& error) {
  if (TTF_Init() != 0) {
    error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
    return nullptr;
  }
  // Created only once TTF_Init has succeeded, so the TTF_Quit in the destructor has its matching
  // start, also when opening the file fails below.
  std::shared_ptr<Font> f(new Font());
  f->name_ = name;
  f->size_ = pixel_size;
  f->font_ = TTF_OpenFont(path.c_str(), pixel_size);
  if (!f->font_) {
    error = "cannot open font " + path + ": " + TTF_GetError();
    return nullptr;
  }
  return f;
}

int Font::line_height() const { return font_ ? TTF_FontHeight(font_) : size_; }

int Font::width_of(std::string_view s) const {
  if (!font_ || s.empty()) return 0;
  int w = 0, h = 0;
  // SDL_ttf wants a terminated string, which a string_view doesn't promise.
  std::string tmp(s);
  TTF_SizeUTF8(font_, tmp.c_str(), &w, &h);
  return w;
}

std::vector<std::string> layout_lines(const Font& font, std::string_view text, double width) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (true) {
    // Both '#' and a newline end a line, and empty pieces count: "a##b" gives three lines and
    // empty text gives one.
    std::size_t end = text.find_first_of("#\n", start);
    std::string_view para = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (width < 0 || font.width_of(para) <= width) {
      out.emplace_back(para);
    } else {
      // Greedy wrap between words (spaces).
      std::string line;
      std::size_t i = 0;
      while (i <= para.size()) {
        std::size_t sp = para.find(' ', i);
        std::string_view word = para.substr(i, sp == std::string_view::npos ? std::string_view::npos : sp - i);
        std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        // A word wider than the limit is not split: an empty line takes it whatever its width, and
        // the next word then starts a new line.
        if (!line.empty() && font.width_of(candidate) > width) {
          out.push_back(line);
          line = std::string(word);
        } else {
          line = std::move(candidate);
        }
        if (sp == std::string_view::npos) break;
        i = sp + 1;
      }
      out.push_back(line);
    }
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return out;
}

// A negative sep selects the font's own line height; zero is taken as given.
double line_separation(const Font& font, double sep) { return sep < 0 ? font.line_height() : sep; }

double text_width(const Font& font, std::string_view text, double, double width) {
  double w = 0;
  for (auto& l : layout_lines(font, text, width)) w = std::max(w, static_cast<double>(font.width_of(l)));
  return w;
}

double text_height(const Font& font, std::string_view text, double sep, double width) {
  return static_cast<double>(layout_lines(font, text, width).size()) * line_separation(font, sep);
}

int text_line_count(const Font& font, std::string_view text, double width) {
  return static_cast<int>(layout_lines(font, text, width).size());
}

namespace {
// UTF-8 continuation bytes have 10 as their top two bits, so counting the other bytes counts code
// points.
bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }
// Byte offset of code point `cp` (or s.size()).
std::size_t offset_of(std::string_view s, int cp) {
  std::size_t i = 0;
  int n = 0;
  while (i < s.size() && n < cp) {
    ++i;
    while (i < s.size() && continuation(static_cast<unsigned char>(s[i]))) ++i;
    ++n;
  }
  return i;
}
}  // namespace

int utf8_length(std::string_view s) {
  int n = 0;
  for (unsigned char c : s)
    if (!continuation(c)) ++n;
  return n;
}

std::string utf8_substr(std::string_view s, int start, int count) {
  if (count <= 0) return {};
  start = std::max(start, 0);
  std::size_t a = offset_of(s, start);
  // The second offset is counted from a, then shifted back. For "aéb" with start 1 and count 1, a
  // is 1 and b is 2 + 1 = 3, which yields both bytes of "é".
  std::size_t b = offset_of(s.substr(a), count) + a;
  return std::string(s.substr(a, b - a));
}

}  // namespace rt
