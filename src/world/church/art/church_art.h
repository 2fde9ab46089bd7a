// Pictures of the ending: the church with its nave, pews, candles and altarpiece, the
// confessional, the doctor's office; the priest, the doctor at his desk and the two orderlies.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "assets/common/manifest.h"
#include "assets/paint/sprite.h"

namespace lira::assets {

// Where the backgrounds put what the entities stand on or against. People have their origin
// at their feet (bottom centre); the other sprites say where theirs is.
namespace church_layout {
inline constexpr int kHeight = 160;
inline constexpr int kLinea = 120;  // the walk line of the three rooms

// iglesia: the nave runs from the door on the left to the altar on the right.
inline constexpr int kIglesiaWidth = 520;
inline constexpr int kIglesiaPared = 100;       // the back wall meets the floor
inline constexpr int kPasilloArriba = 108;      // the aisle between the two rows of pews
inline constexpr int kPasilloAbajo = 136;
inline constexpr int kEntradaX = 56;            // where she stands when the door closes behind her
inline constexpr int kCuraX = 420, kCuraY = 118;  // before the altar, facing the nave
inline constexpr int kAltarX = 470;             // centre of the altar and its altarpiece
inline constexpr int kPuertaIglesiaX = 24;      // the church door she came in by (painted only)
inline constexpr int kVotivasX = 132;           // the rack of votive candles by the back wall
inline constexpr int kConfesionarioFondoX = 300;  // the confessional, far down the nave

// confesionario: she stands at the side of the booth, her face at its lattice.
inline constexpr int kConfesionarioWidth = 284;
inline constexpr int kConfesionarioPlayerX = 116;
inline constexpr int kCabinaX = 164, kCabinaY = 124;  // spr_confesionario: bottom centre
inline constexpr int kCabinaAlto = 104;

// despacho: the doctor behind his desk on the left, she in the middle facing the door.
inline constexpr int kDespachoWidth = 284;
inline constexpr int kDespachoPared = 100;
inline constexpr int kMaloX = 58, kMaloY = 116;  // spr_malo_*: his feet, the desk painted in front
inline constexpr int kDespachoPlayerX = 148;
inline constexpr int kPuertaX = 246, kPuertaY = 101;  // spr_despacho_puerta: bottom centre
inline constexpr int kPuertaW = 28, kPuertaH = 56;
inline constexpr int kMaton1X = 196, kMaton1Y = 124;  // where the two men stop, facing her
inline constexpr int kMaton2X = 224, kMaton2Y = 115;
}  // namespace church_layout

std::vector<Sprite> paint_church_pictures();
std::vector<std::string> church_sprite_names();
// Paints every picture above and writes the strips and their manifest lines into out_dir.
void paint_church(const std::filesystem::path& out_dir, Manifest& manifest);

}  // namespace lira::assets
