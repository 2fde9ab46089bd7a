/*
 * Runs the four install steps, which together register the hospital's kinds and rooms.
 */
#include "world/hospital/hospital.h"

namespace lira {

void install_hospital(rt::World& world, Game& game) {
  install_calle_hospital(world, game);
  install_recepcion(world, game);
  install_consulta(world, game);
  install_quirofano(world, game);
}

}  // namespace lira
