// The hospital: its door in calle_hospital, the lobby (hospital), the consulting room
// (consulta) and the operating theatre (trepanaciones).
#pragma once

namespace rt { class World; }

namespace lira {

class Game;

// Registers every kind, text effect and picture of the hospital and fills in its three rooms
// and its door in the street.
void install_hospital(rt::World& world, Game& game);

// Sounds of the hospital.
inline constexpr const char* snd_sirena = "snd_sirena";        // far off, in the street
inline constexpr const char* snd_operacion = "snd_operacion";  // the drill

// The walk lines the receptionist and the guard use for her approach.
inline constexpr int kLineaRecepcion = 135;
inline constexpr int kLineaSegurata = 124;
inline constexpr int kLineaHospital = 146;

// Install steps, one per file.
void install_calle_hospital(rt::World& world, Game& game);  // calle_hospital.cpp
void install_recepcion(rt::World& world, Game& game);       // recepcion.cpp
void install_consulta(rt::World& world, Game& game);        // consulta.cpp
void install_quirofano(rt::World& world, Game& game);       // quirofano.cpp

}  // namespace lira
