// How the program gets the game: src/app/main.cpp asks for it through this header.
#pragma once
#include <memory>
#include <string>

#include "frame/game.h"

namespace lira {

// `carpeta_datos`: where the autosave and the settings live ("" keeps nothing on disk);
// `idioma`: the language of --lang ("" lets the settings decide).
inline std::unique_ptr<rt::Game> make_game(const std::string& carpeta_datos = {},
                                           const std::string& idioma = {}) {
  auto g = std::make_unique<Game>();
  g->carpeta_datos = carpeta_datos;
  g->idioma_pedido = idioma;
  return g;
}

// The languages the game has texts in, for --lang: "es" first.
inline std::vector<std::string> idiomas_del_juego() { return embedded_languages(); }

}  // namespace lira
