// What the station's three rooms share: hotspot boxes, obstacle boxes and the scripted paths of
// its scenes (level data, drawn to match the pictures of art/police_art.h).
#pragma once
#include <string>

#include "runtime/grid.h"
#include "runtime/room.h"
#include "runtime/world.h"

namespace lira {

// An invisible hotspot box of w x h with its origin at (xorig, h), made once.
void hotspot(rt::World& world, const std::string& name, int w, int h, int xorig);
// A box obstacle over a room rectangle.
rt::Placement caja(double left, double top, double right, double bottom);

// Relative paths, started where she is: one seat along the row toward the big man; the short
// lurch when the seat next to her is his; the walk off past him with his pen.
const rt::Path& camino_sentada_1();
const rt::Path& camino_golpe_boli();
const rt::Path& camino_boli();
// Paths in room coordinates: the inspector out of the office door into the lobby, and from the
// mirror to the table; the lawyer into the cell and out again.
const rt::Path& camino_comisario_1();
const rt::Path& camino_interrogatorio();
const rt::Path& camino_abogado_entrada();
const rt::Path& camino_abogado_salida();

}  // namespace lira
