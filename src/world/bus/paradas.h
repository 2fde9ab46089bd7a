// The line: one table of its eight stops, in the order the bus calls at them.
#pragma once
#include <span>
#include <string_view>

namespace lira {

struct Parada {
  const char* calle;    // the street's room and door key
  int posicion;         // `parada` while the bus stands at this street
  const char* anuncio;  // the driver's line there (a line key that stores `posicion`)
  int cartel_x;         // the foot of its sign in the street (y kCartelY); -1: no sign (the
                        // home street has its own stop)
};

inline constexpr int kCartelY = 149;

inline constexpr Parada kParadas[] = {
    {"calle_lira", -1, "Calle Casa Lira", -1},
    {"calle_3", 0, "Calle 3", 456},
    {"calle_comisaria", 1, "Calle Comisaria", 112},
    {"calle_6", 2, "Calle 6", 646},
    {"calle_9", 3, "Calle 9", 596},
    {"calle_13", 4, "Calle 13", 596},
    {"calle_hospital", 5, "Calle Hospital", 112},
    {"calle_15", 6, "Calle 15", 876},
};

// The position after `p` along the loop: 6 is followed by -1, the home street.
constexpr int siguiente_posicion(int p) { return p + 1 >= 7 ? -1 : p + 1; }

// The stop of a position; a value outside -1..6 is brought back onto the loop.
constexpr const Parada& parada_en(int posicion) {
  int i = (posicion + 1) % 8;
  if (i < 0) i += 8;
  return kParadas[i];
}

// The stop in a street, or nullptr for a street the bus does not call at.
constexpr const Parada* parada_de_calle(std::string_view calle) {
  for (const Parada& p : kParadas)
    if (calle == p.calle) return &p;
  return nullptr;
}

}  // namespace lira
