// Pictures of the home (casa_lira) and the home street (calle_lira): the two backgrounds, the
// street's lamp layers, the baby, the fridge, the things she takes, the beggar, the telephone
// booth and the bus stop sign.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "assets/common/manifest.h"
#include "assets/paint/sprite.h"

namespace lira::assets {

// Where the backgrounds put the furniture the entities stand on or against. A room layout that
// places the entities at these points lines them up with the painting. Every sprite has its
// origin at the bottom centre unless said otherwise.
namespace home_layout {
inline constexpr int kCasaWidth = 600, kCalleWidth = 960, kHeight = 160;
inline constexpr int kCasaWallBottom = 110;           // where the back wall meets the floor
inline constexpr int kNeveraX = 150, kNeveraY = 112;  // spr_nevera: frame 0 shut, frame 1 open
inline constexpr int kBebeX = 345, kBebeY = 100;      // spr_bebe: his feet on the cot's mattress
inline constexpr int kBolsoX = 420, kBolsoY = 101;    // spr_bolso: on the seat of the chair
inline constexpr int kFotoX = 470, kFotoY = 91;       // spr_foto_hijo_marco: on the table
inline constexpr int kLlavesX = 505, kLlavesY = 74;   // spr_llaves_casa: origin at the hook (top)
inline constexpr int kPuertaCasaX = 539, kPuertaCasaY = 111;  // front door, centre of its threshold
inline constexpr int kPuertaCasaW = 32, kPuertaCasaH = 58;
inline constexpr int kCalleWalkLine = 144;
inline constexpr int kPuertaLiraX = 192, kPuertaLiraY = 121;  // house door from outside
inline constexpr int kPuertaLiraW = 24, kPuertaLiraH = 38;
// The booth stands far enough from the street's left end that, taking the call beside it, she
// is clear of the bag button and the money in the view's bottom-left corner.
inline constexpr int kCabinaX = 72, kCabinaY = 134;   // spr_cabina
inline constexpr int kTelefonoX = kCabinaX + 11, kTelefonoY = 107;  // spr_calle_lira_telefono, on its cradle
inline constexpr int kMendigoX = 400, kMendigoY = 140;
inline constexpr int kParadaX = 704, kParadaY = 149;  // spr_parada_bus, also painted in the street
}  // namespace home_layout

std::vector<Sprite> paint_home_pictures();
std::vector<std::string> home_sprite_names();
// Paints every picture above and writes the strips and their manifest lines into out_dir.
void paint_home(const std::filesystem::path& out_dir, Manifest& manifest);

}  // namespace lira::assets
