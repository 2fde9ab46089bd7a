// How the program gets the game: src/app/main.cpp asks for it through this header.
#pragma once
#include <memory>
#include <string>

#include "frame/game.h"

namespace lira {

// `carpeta_datos`: where the autosave and the settings live ("" keeps nothing on disk).
inline std::unique_ptr<rt::Game> make_game(const std::string& carpeta_datos = {}) {
  auto g = std::make_unique<Game>();
  g->carpeta_datos = carpeta_datos;
  return g;
}

}  // namespace lira
