// Pictures of the night bus: the stop sign, the bus seen from the street (running and
// standing), the ride room (the bus around her and the city going by outside), the driver and
// the passenger Teodor with his bird.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "assets/common/manifest.h"
#include "assets/paint/sprite.h"

namespace lira::assets {

// Where the pictures put what the rooms place entities on. Sprites have their origin at the
// bottom centre (the feet) unless said otherwise.
namespace bus_layout {
inline constexpr int kHeight = 160;

// The ride room: the bus seen from inside, its front on the left.
inline constexpr int kRideWidth = 284;
inline constexpr int kVentanaTop = 25, kVentanaBottom = 77;  // the glass of the side windows
inline constexpr int kPasilloTop = 112, kPasilloBottom = 128;  // the aisle she walks in
inline constexpr int kCabinaRight = 62;  // the driver's cab ends at its glass partition
inline constexpr int kPuertaL = 66, kPuertaR = 95;  // the front door, where she gets on and off
inline constexpr int kFondoL = 270;  // the back of the bus
inline constexpr int kConductorX = 30, kConductorY = 110;  // the driver's feet, at his pedals
// Seats face the front; a passenger sits with his feet at a seat's x, at kAsientoY.
inline constexpr int kAsientoY = 112;
inline constexpr int kAsientoX0 = 108, kAsientoPaso = 28, kAsientosN = 6;
inline constexpr int kTeodorX = kAsientoX0 + 4 * kAsientoPaso;
inline constexpr int kAsientosLibres[] = {kAsientoX0 + 2 * kAsientoPaso, kAsientoX0 + 5 * kAsientoPaso};
// The city outside: one picture that repeats without a seam.
inline constexpr int kPaisajeWidth = 1280;

// The bus from the street: its front on the left, its middle door at the origin, its wheels on
// the road at y 159 when the origin is at y 90.
inline constexpr int kBusLength = 320, kBusHeight = 92;
inline constexpr int kBusXOrig = 160, kBusYOrig = 21;
inline constexpr int kBusRunFrames = 8;
// spr_bus_quieto: the doors open on frames 0 to 3, then it idles with them open (4 to 11).
inline constexpr int kBusQuietoFrames = 12, kBusPuertasAbiertas = 4;
}  // namespace bus_layout

std::vector<Sprite> paint_bus_pictures();
std::vector<std::string> bus_sprite_names();
// Paints every picture above and writes the strips and their manifest lines into out_dir.
void paint_bus(const std::filesystem::path& out_dir, Manifest& manifest);

}  // namespace lira::assets
