// Fonts (SDL2_ttf), text layout and UTF-8 helpers.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace rt {

enum class HAlign { left, centre, right };
enum class VAlign { top, middle, bottom };

// A TrueType font opened at one pixel size. Measurements are in font pixels (unscaled).
class Font {
 public:
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  // Opens path at pixel size; nullptr and error set when it cannot be opened.
  static std::shared_ptr<Font> open(const std::string& name, const std::string& path, int pixel_size,
                                    std::string& error);

  const std::string& name() const { return name_; }
  int pixel_size() const { return size_; }
  int line_height() const;                 // the font's own line height
  int width_of(std::string_view utf8) const;  // width of one line, no wrapping
  TTF_Font* handle() const { return font_; }

 private:
  Font() = default;
  std::string name_;
  int size_ = 0;
  TTF_Font* font_ = nullptr;
};

// Splits text into lines: '#' (and '\n') break, and words wrap at `width` font pixels
// (width < 0: no wrapping). A word longer than the width stays whole on its own line.
std::vector<std::string> layout_lines(const Font& font, std::string_view text, double width);
// Line separation used for a `sep` argument: sep < 0 means the font's line height.
double line_separation(const Font& font, double sep);
// Measurements in font pixels before scaling, with the same rules as drawing.
double text_width(const Font& font, std::string_view text, double sep = -1, double width = -1);
double text_height(const Font& font, std::string_view text, double sep = -1, double width = -1);
int text_line_count(const Font& font, std::string_view text, double width = -1);

// Code points, not bytes.
int utf8_length(std::string_view s);
// `count` code points starting at code point `start` (clamped to the string).
std::string utf8_substr(std::string_view s, int start, int count);

}  // namespace rt
