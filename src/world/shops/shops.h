// The shops: the corner shop in calle_12 (tienda.*), the black-market seller who turns up in the
// streets (mercadonegro.*) and the vagabond who begs, robs or kills (vagabundo.*).
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "conversation/dialogo.h"

namespace rt { class World; }

namespace lira {

class Game;

void install_tienda(rt::World& world, Game& game);        // tienda.cpp
void install_mercadonegro(rt::World& world, Game& game);  // mercadonegro.cpp
void install_vagabundo(rt::World& world, Game& game);     // vagabundo.cpp

// Every kind, room, text effect and picture of the shops.
inline void install_shops(rt::World& world, Game& game) {
  install_tienda(world, game);
  install_mercadonegro(world, game);
  install_vagabundo(world, game);
}

// --- close steps shared by the three conversations (compras.cpp) ----------------------------

// A menu whose options are each created only while their condition holds, in the order given.
struct OpcionSi {
  std::string kind;
  std::function<bool(const GameState&)> si;
};
CierreConv menu_si(int talk, std::vector<OpcionSi> opciones,
                   std::function<void(obj_conversacion_base&)> despues = nullptr);

// A purchase at the close of the line that repeats her choice: with the price in hand, the
// money is taken, the article goes into the pockets, the till rings, the character shows
// `pose_entrega` (if any) and the line `si` follows; short of it, nothing changes and the line
// `no` follows.
struct Articulo {
  const char* item;
  int precio;
  const char* pose_entrega = nullptr;
};
CierreConv compra(int talk, Articulo articulo, int si, int no);

}  // namespace lira
