// The built-in demo room, played while no game is plugged in.
#pragma once
#include <memory>

#include "runtime/game.h"

namespace app {
std::unique_ptr<rt::Game> make_demo();
}
