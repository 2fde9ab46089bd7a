// The home (casa_lira) and the home street (calle_lira).
#pragma once

namespace rt { class World; }

namespace lira {

class Game;

void install_casa_lira(rt::World& world, Game& game);   // casa_lira.cpp
void install_calle_lira(rt::World& world, Game& game);  // calle_lira.cpp

}  // namespace lira
