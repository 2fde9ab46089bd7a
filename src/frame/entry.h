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

// The window as the player left it, read with the rest of the settings before the window opens:
// its whole factor (0: none kept) and whether it was fullscreen.
struct VentanaGuardada {
  int escala = 0;
  bool pantalla_completa = false;
};
inline VentanaGuardada leer_ventana(rt::Game& juego) {
  Game& g = static_cast<Game&>(juego);
  if (!g.ajustes_leidos) g.ajustes = leer_ajustes(g.carpeta_datos);
  g.ajustes_leidos = true;
  return {g.ajustes.escala, g.ajustes.pantalla_completa};
}

}  // namespace lira
