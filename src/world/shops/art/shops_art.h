// Pictures of the shops: the shop room tienda and its counter, the shopkeeper, the black-market
// seller and the vagabond with his three weapons.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "assets/common/manifest.h"
#include "assets/paint/sprite.h"

namespace lira::assets {

// Where the shop's painting puts what the entities stand on or against; the room layout places
// them at these points. Sprites have their origin at the bottom centre.
namespace tienda_layout {
inline constexpr int kWidth = 400, kHeight = 160;
inline constexpr int kParedAbajo = 104;  // where the back wall meets the floor
// The counter: a separate picture drawn in front of the shopkeeper, its foot on the floor.
inline constexpr int kMostradorIzq = 22, kMostradorDer = 200;
inline constexpr int kMostradorArriba = 90;  // the counter top
inline constexpr int kMostradorAbajo = 126;  // the foot of its front, on the floor
inline constexpr int kMostradorX = (kMostradorIzq + kMostradorDer) / 2;
// The shopkeeper stands behind it, by the till and the tobacco rack.
inline constexpr int kTenderoX = 112, kTenderoY = 108;
// The glass door out, in the right of the back wall: centre of its threshold and its size.
inline constexpr int kPuertaX = 364, kPuertaY = kParedAbajo, kPuertaW = 30, kPuertaH = 62;
// Where she comes in, just inside the door.
inline constexpr int kEntradaX = 344;
}  // namespace tienda_layout

// The shop door in calle_12 as the street contract places it: centre of its threshold and the
// hotspot's size.
namespace calle_12_layout {
inline constexpr int kPuertaTiendaX = 480, kPuertaTiendaY = 122;
inline constexpr int kPuertaTiendaW = 24, kPuertaTiendaH = 40;
}  // namespace calle_12_layout

// The frame at which each picture's moment comes (the game reads them).
namespace shops_frames {
inline constexpr int kMercanciaBucle = 22;  // spr_mercadonegro_mercancia goes on from here
inline constexpr int kMercanciaFrames = 28;
inline constexpr int kDisparoVagabundo = 3;  // spr_vagabundo_pistola_atacar fires on this frame
inline constexpr int kDisparoLira = 1;       // spr_atacar_pistola fires on this frame
}  // namespace shops_frames

std::vector<Sprite> paint_shops_pictures();
// Paints every picture above and writes the strips and their manifest lines into out_dir.
void paint_shops(const std::filesystem::path& out_dir, Manifest& manifest);

}  // namespace lira::assets
