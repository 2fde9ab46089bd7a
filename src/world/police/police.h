// The police station: its door in calle_comisaria, the lobby (comisaria), the interrogation
// room (sala_interrogatorios) and the cell (celda).
#pragma once

namespace rt { class World; }

namespace lira {

class Game;

void install_comisaria(rt::World& world, Game& game);       // comisaria.cpp (and the street door)
void install_interrogatorio(rt::World& world, Game& game);  // interrogatorio.cpp
void install_celda(rt::World& world, Game& game);           // celda.cpp

// All three, in that order.
void install_police(rt::World& world, Game& game);

}  // namespace lira
