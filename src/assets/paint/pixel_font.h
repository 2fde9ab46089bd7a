#pragma once
// A 5x7 pixel font for the few words painted into pictures (the logo) and for labels of
// our looking tools. Letters are upper case; lower case maps to them.
#include <string_view>

#include "assets/paint/canvas.h"

namespace lira::assets {

// Draws text with its top-left at (x, y), each font pixel a `scale` x `scale` block.
// Returns the width drawn. Unknown characters draw as a blank.
int draw_pixel_text(Canvas& c, int x, int y, std::string_view text, Rgba col, int scale = 1);
int pixel_text_width(std::string_view text, int scale = 1);

}  // namespace lira::assets
