#include "frame/game.h"
#include "world/home/home.h"
#include "world/shops/shops.h"

namespace lira {

// Every location fills in its rooms and registers its kinds and effects.
void install_world(rt::World& world, Game& game) {
  install_casa_lira(world, game);
  install_calle_lira(world, game);
  install_shops(world, game);
}

}  // namespace lira
