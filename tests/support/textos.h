// Texts laid out with the game's own font (the harness loads it) as its boxes lay them out.
#pragma once
#include <string>
#include <vector>

#include "runtime/text.h"
#include "support/harness.h"

namespace lira::test {

inline const rt::Font& fuente_de_lineas(Harness& h) { return h.world().assets().font("fuente_1"); }

// The rows of a line or an option: 1200 px of text before the text scale.
inline std::vector<std::string> filas_de_linea(const rt::Font& font, const std::string& text) {
  return rt::layout_lines(font, text, 1200);
}
// The rows of a remark or a reply over her head: 800 px before the text scale.
inline std::vector<std::string> filas_de_comentario(const rt::Font& font, const std::string& text) {
  return rt::layout_lines(font, text, 800);
}

// Where the last of `filas` rows of a line ends in its band, which is 40 pixels high: the text
// starts 5 pixels in and the rows are 12 pixels apart.
inline constexpr double kAltoBanda = 40;
inline double fondo_en_la_banda(const rt::Font& font, int filas) {
  return 5 + (filas - 1) * 12 + font.line_height() * 0.2;
}

}  // namespace lira::test
