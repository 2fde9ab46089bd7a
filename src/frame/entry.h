// How the program gets the game: src/app/main.cpp asks for it through this header.
#pragma once
#include <memory>

#include "frame/game.h"

namespace lira {

inline std::unique_ptr<rt::Game> make_game() { return std::make_unique<Game>(); }

}  // namespace lira
