// The ending: the church (iglesia), the confessional (confesionario) and the doctor's office
// (despacho). Each install function registers its room's kinds, texts' effects and pictures,
// and fills in its room.
#pragma once

namespace rt { class World; }

namespace lira {

class Game;

void install_iglesia(rt::World& world, Game& game);        // iglesia.cpp
void install_confesionario(rt::World& world, Game& game);  // confesionario.cpp
void install_despacho(rt::World& world, Game& game);       // despacho.cpp

// All three, in room order.
void install_church(rt::World& world, Game& game);

}  // namespace lira
