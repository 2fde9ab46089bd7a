// The buttons of the game's own menus (the title's choice, the pause menu): an option band
// with its text outlined in the game's text style, white, green under the pointer.
#pragma once
#include <string_view>

#include "runtime/types.h"
#include "runtime/world.h"

namespace lira {

// `caja` in room coordinates. The text stands centred, or from the left edge when not.
void dibujar_boton(rt::World& w, const rt::Box& caja, std::string_view texto, bool encima,
                   bool centrado = true);
// The same text alone, at (x, y) (vertically centred there).
void dibujar_texto_boton(rt::World& w, double x, double y, std::string_view texto, bool encima,
                         bool centrado = true);
// Whether the pointer is inside the box.
bool puntero_en(rt::World& w, const rt::Box& caja);

}  // namespace lira
