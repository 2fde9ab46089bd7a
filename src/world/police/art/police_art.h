// Pictures of the police station: the lobby, the interrogation room and the cell, the desk
// officer, the big man with the pen, the inspector and the lawyer, and the décor layers the
// rooms draw over their people (the counter front, the office door, the cell door).
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "assets/common/manifest.h"
#include "assets/paint/sprite.h"

namespace lira::assets {

// Where the backgrounds put the furniture the people stand, sit and lean on. The rooms place
// their entities at these points, so the painting and the layout line up. Every sprite has its
// origin at the bottom centre (the feet) unless said otherwise.
namespace police_layout {
inline constexpr int kHeight = 160;

// --- the lobby (comisaria) ---
inline constexpr int kComisariaWidth = 480;
inline constexpr int kComisariaWall = 120;  // the back wall meets the floor
inline constexpr int kComisariaLinea = 146;
inline constexpr int kEntradaX = 96;        // where she stands when she comes in from the street
// The street door seen from inside: a glass double door; its hotspot box, origin at the centre
// of the threshold. She leaves from 60 px to its right.
inline constexpr int kSalidaX = 40, kSalidaY = 121, kSalidaW = 30, kSalidaH = 50;
// The waiting seats: a row of plastic chairs on one beam. Seated, her feet are at kSentadaY and
// the chair she sits on spans 10 px behind to 3 px in front of them. She takes the free seat at
// kAsientoX + 10 and edges along the row kPasoSilla px at a time toward the big man.
inline constexpr int kAsientoX = 160, kSentadaY = 135;
inline constexpr int kSentadaX = kAsientoX + 10;
inline constexpr int kPasoSilla = 18;
inline constexpr int kSillas = 6;                                    // chairs in the row
inline constexpr int kPrimeraSillaX = kSentadaX - kPasoSilla - 3;    // centre of the first chair
inline constexpr int kGrandoteX = kSentadaX + 3 * kPasoSilla + 11;   // he faces her, feet first
inline constexpr int kGrandoteY = kSentadaY;
// The reception counter: the officer stands behind it, its front is a layer drawn over her.
inline constexpr int kMostradorL = 300, kMostradorR = 392;
inline constexpr int kMostradorTop = 107, kMostradorBottom = 133;
inline constexpr int kPoliciaX = 346, kPoliciaY = 130;
// The door to the offices the inspector comes out of.
inline constexpr int kOficinaX = 406, kOficinaY = 121, kOficinaW = 22, kOficinaH = 46;

// --- the interrogation room (sala_interrogatorios) ---
inline constexpr int kSalaWidth = 284;
inline constexpr int kSalaWall = 116;
inline constexpr int kSalaSentadaX = 100, kSalaSentadaY = 146;  // her feet, seated at the table
inline constexpr int kMesaL = 110, kMesaR = 178, kMesaTop = 123;  // the table, seen from the side
inline constexpr int kLamparaX = 144;                              // the lamp hangs over the table
inline constexpr int kEspejoL = 186, kEspejoR = 262, kEspejoTop = 38, kEspejoBottom = 96;
inline constexpr int kParedX = 230, kParedY = 126;  // the inspector leaning by the mirror
inline constexpr int kMesaX = 187, kMesaY = 142;    // the inspector at the table's far end

// --- the cell (celda) ---
inline constexpr int kCeldaWidth = 284;
inline constexpr int kCeldaWall = 118;
// The barred front of the cell: the corridor runs behind it, the door opens in it.
inline constexpr int kRejaL = 40, kRejaR = 124;
inline constexpr int kPuertaCeldaL = 98, kPuertaCeldaR = 120;  // its door, hinged on the left
inline constexpr int kPuertaCeldaTop = 26, kPuertaCeldaBottom = 146;
inline constexpr int kCeldaLiraX = 216, kCeldaLiraY = 146;
inline constexpr int kAbogadoX = 160, kAbogadoY = 146;  // where the lawyer stops, inside
inline constexpr int kAbogadoDesdeX = 4;  // where he comes out of the dark end of the corridor
inline constexpr int kBombillaX = 190, kBombillaY = 14;  // the caged bulb of the cell
}  // namespace police_layout

std::vector<Sprite> paint_police_pictures();
// Paints every picture above and writes the strips and their manifest lines into out_dir.
void paint_police(const std::filesystem::path& out_dir, Manifest& manifest);

}  // namespace lira::assets
