// Pictures of the bar (La Penumbra): the room, the front of its counter, the barman, the drunk,
// the stools and the slot machine.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "assets/common/manifest.h"
#include "assets/paint/sprite.h"

namespace lira::assets {

// Where the painting puts the furniture the entities stand on or against. A room layout that
// places the entities at these points lines them up with the painting. Every sprite has its
// origin at the bottom centre unless said otherwise.
namespace bar_layout {
inline constexpr int kWidth = 500, kHeight = 160;
inline constexpr int kParedAbajo = 118;  // the back wall meets the floor
inline constexpr int kLinea = 146;       // the room's walk line
// The way in and out, in the back wall on the left; she comes in just in front of it.
inline constexpr int kPuertaX = 40, kPuertaY = 118, kPuertaW = 24, kPuertaH = 40;
inline constexpr int kEntradaX = 44, kEntradaY = kLinea;
// A table with two chairs against the wall between the door and the counter.
inline constexpr int kMesaX = 118, kMesaY = 123;
// The counter: its top from y 96 to 100, its front from 100 down to the floor at 128.
// spr_bar_barra (its front, drawn over the barman) has its origin at its bottom-left corner.
inline constexpr int kBarraIzq = 168, kBarraDer = 432;
inline constexpr int kBarraArriba = 96, kBarraCanto = 100, kBarraBase = 128;
// The stools stand just in front of the counter. spr_silla_bar: the seat 18 px above the feet.
inline constexpr int kTabureteY = 132;
inline constexpr int kTabureteX = 292;  // the free one
inline constexpr int kTaburetesX[] = {196, 228, 324, 356, 388};
inline constexpr int kTabureteSeat = 18;
// Seated, she stands 4 px right of the stool and 6 px above its feet (her pictures carry a
// stool of their own); she gets down in front of it.
inline constexpr int kSentadaDx = 4, kSentadaDy = -6;
inline constexpr int kBajarX = kTabureteX + kSentadaDx, kBajarY = kLinea;
// The drunk leans on the counter left of the free stool; the barman stands behind it on its
// right, near enough to put a glass down in front of her.
inline constexpr int kBorrachoX = 258, kBorrachoY = 131;
inline constexpr int kCamareroX = 326, kCamareroY = 120;
// The slot machine in the right-hand corner; the wall beyond it closes the floor.
inline constexpr int kMaquinaX = 466, kMaquinaY = 122;
inline constexpr int kParedDerecha = 486;
}  // namespace bar_layout

std::vector<Sprite> paint_bar_pictures();
// Paints every picture above and writes the strips and their manifest lines into out_dir.
void paint_bar(const std::filesystem::path& out_dir, Manifest& manifest);

}  // namespace lira::assets
