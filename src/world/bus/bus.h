// The night bus: the signs at its stops, the bus that drives in and out of a street, the ride
// room lv_autobus with its driver and its passenger.
#pragma once

namespace rt { class World; }

namespace lira {

class Game;

void install_paradas(rt::World& world, Game& game);  // parada.cpp: the stop streets
void install_autobus(rt::World& world, Game& game);  // autobus.cpp: the ride room
inline void install_bus(rt::World& world, Game& game) {
  install_paradas(world, game);
  install_autobus(world, game);
}

}  // namespace lira
