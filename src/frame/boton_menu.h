// The buttons of the game's own menus (the title's choice, the pause menu): an option band
// with its text outlined in the game's text style, white, green under the pointer.
#pragma once
#include <string_view>

#include "runtime/types.h"
#include "runtime/world.h"

namespace lira {

// The band under a choice option (conversation/opciones.h) and under every menu button.
inline constexpr const char* kBandaOpcion = "spr_banda_opcion";

// `caja` in room coordinates. The text stands centred, or from the left edge when not.
void dibujar_boton(rt::World& w, const rt::Box& caja, std::string_view texto, bool encima,
                   bool centrado = true);
// The same text alone, at (x, y) (vertically centred there).
void dibujar_texto_boton(rt::World& w, double x, double y, std::string_view texto, bool encima,
                         bool centrado = true);
// Whether the pointer is inside the box.
bool puntero_en(rt::World& w, const rt::Box& caja);

// The answers of a question (interface keys).
inline constexpr const char* kTextoSi = "confirmar_si";
inline constexpr const char* kTextoNo = "confirmar_no";

// A question with its two answers, as the game's menus ask it: the question on a band across
// the middle of the view, "Sí" and "No" side by side under it.
struct CajasPregunta {
  rt::Box pregunta, si, no;
};
CajasPregunta cajas_pregunta(const rt::View& v);
// `elegida`: 0 "Sí", 1 "No" shown under the pointer or the keys; -1 neither. The frame under it
// is dimmed first when `oscurecer`.
// `pregunta` is an interface key.
void dibujar_pregunta(rt::World& w, std::string_view pregunta, int elegida, bool oscurecer);
// How much a menu dims the frame under it.
inline constexpr double kOscuroMenu = 0.55;

}  // namespace lira
