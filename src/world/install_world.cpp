#include "frame/game.h"
#include "world/church/church.h"
#include "world/bar/bar.h"
#include "world/bus/bus.h"
#include "world/home/home.h"
#include "world/hospital/hospital.h"
#include "world/police/police.h"
#include "world/streets/streets.h"
#include "world/shops/shops.h"

namespace lira {

// Every location fills in its rooms and registers its kinds and effects.
void install_world(rt::World& world, Game& game) {
  install_casa_lira(world, game);
  install_calle_lira(world, game);
  // The streets first: the places then add their doors to them.
  install_streets(world, game);
  install_hospital(world, game);
  install_church(world, game);
  install_police(world, game);
  install_bar(world, game);
  install_shops(world, game);
  install_bus(world, game);
}

}  // namespace lira
