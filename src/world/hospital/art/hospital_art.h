// Pictures of the hospital: the lobby, the consulting room and the operating theatre, the
// receptionist, the guard, the doctor in all his poses and the operation itself.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "assets/common/manifest.h"
#include "assets/paint/sprite.h"

namespace lira::assets {

// Where the backgrounds put the furniture the people stand at. The rooms place their entities
// at these points, so the pictures and the layout agree. Sprites have their origin at the
// bottom centre (the feet) unless said otherwise.
namespace hospital_layout {
inline constexpr int kHeight = 160;

// The lobby (room `hospital`).
inline constexpr int kLobbyWidth = 800;
inline constexpr int kLobbyWall = 114;                 // the back wall meets the floor
inline constexpr int kLobbyStartX = 120;               // where she stands coming in from the street
inline constexpr int kSalidaX = 92, kSalidaY = 116;    // glass doors to the street, threshold centre
inline constexpr int kSalidaW = 26, kSalidaH = 44;
inline constexpr int kSegurataX = 50, kSegurataY = 126;  // the guard by his monitors
inline constexpr int kSegurataStopX = 112, kSegurataStopY = 136;  // where he stops her
inline constexpr int kEsperaX = 140, kEsperaY = 125;   // her seat among the waiting chairs
inline constexpr int kSillasX0 = 126, kSillasN = 4, kSillasPaso = 22;  // the row of chairs
inline constexpr int kEscoltaX = 130, kEscoltaY = 136; // where the guard catches her
inline constexpr int kMostradorL = 262, kMostradorR = 340;  // the reception counter
inline constexpr int kMostradorTop = 100, kMostradorFront = 131;
inline constexpr int kRecepcionistaX = 312, kRecepcionistaY = 124;
inline constexpr int kDoctorEntraX = 460, kDoctorEntraY = 145;  // the corridor's first door
inline constexpr int kDoctorEsperaX = 172, kDoctorEsperaY = 130;  // beside her seat
inline constexpr int kVueltaX = 700, kDoctor4X = 740, kVueltaY = 146;

// The consulting room (room `consulta`).
inline constexpr int kConsultaWidth = 400;
inline constexpr int kConsultaWall = 112;
inline constexpr int kSillaX = 150, kSillaY = 146;     // her chair: she sits where she stands
inline constexpr int kDoctorSentadoX = 252, kDoctorSentadoY = 146;
inline constexpr int kMesaL = 172, kMesaR = 230, kMesaTop = 120;

// The operating theatre (room `trepanaciones`).
inline constexpr int kQuirofanoWidth = 400;
inline constexpr int kQuirofanoWall = 112;
inline constexpr int kEscenaX = 214, kEscenaY = 150;   // the operation scene, table and all
inline constexpr int kDoctor3X = 158, kDoctor3Y = 146;  // beside her head
}  // namespace hospital_layout

std::vector<Sprite> paint_hospital_pictures();
std::vector<std::string> hospital_sprite_names();
// Paints every picture above and writes the strips and their manifest lines into out_dir.
void paint_hospital(const std::filesystem::path& out_dir, Manifest& manifest);

}  // namespace lira::assets
