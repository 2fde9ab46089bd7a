#include "frame/game.h"

namespace lira {

// Registers this folder's kinds, rooms, texts' effects and required assets.
void install_inventory(rt::World& /*world*/, Game& /*game*/) {}

}  // namespace lira
