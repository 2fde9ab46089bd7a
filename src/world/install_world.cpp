#include "frame/game.h"
#include "world/bus/bus.h"
#include "world/home/home.h"
#include "world/hospital/hospital.h"

namespace lira {

// Every location fills in its rooms and registers its kinds and effects.
void install_world(rt::World& world, Game& game) {
  install_casa_lira(world, game);
  install_calle_lira(world, game);
  install_hospital(world, game);
  install_bus(world, game);
}

}  // namespace lira
