#include "frame/game.h"

namespace lira {

// Registers this folder's kinds, rooms, texts' effects and required assets.
void install_conversation(rt::World& /*world*/, Game& /*game*/) {}

}  // namespace lira
