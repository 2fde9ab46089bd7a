// The player's settings: the music and effects volumes, the pace of the typewriter and the
// language and the window (its whole factor and whether it is fullscreen), kept in the user's
// folder (ajustes.txt) by the same rules as the autosave.
#pragma once
#include <string>
#include <string_view>

#include "frame/texts.h"
#include "runtime/world.h"

namespace lira {

class Game;

inline constexpr int kPasosVolumen = 4;  // five steps: 0 (silence) to 4 (full)
inline constexpr int kEscalaMaxima = 16;  // as --scale
inline constexpr const char* kArchivoAjustes = "ajustes.txt";
inline constexpr const char* kTipoAjustes = "lira-ajustes";
inline constexpr int kVersionAjustes = 1;

enum class VelocidadTexto { normal, rapido, instantaneo };

struct Ajustes {
  int musica = kPasosVolumen;
  int efectos = kPasosVolumen;
  VelocidadTexto texto = VelocidadTexto::normal;
  std::string idioma{kBaseLanguage};  // a catalogue language: "es", "en"
  int escala = 0;  // the window's whole factor; 0: none kept (the command line's or the default)
  bool pantalla_completa = false;
  bool operator==(const Ajustes&) const = default;
};

// The interface key of the pace's name: "velocidad_normal", "velocidad_rapido", ...
std::string_view nombre_velocidad(VelocidadTexto v);
// The pace as the settings file keeps it: "normal", "rapido", "instantaneo".
std::string_view clave_velocidad(VelocidadTexto v);
VelocidadTexto siguiente_velocidad(VelocidadTexto v);

// How many hidden characters the typewriter shows at its next tick: one at the normal pace
// (and once the line is whole, so its count goes on falling by one), more when fast, all of
// them when instant. Never more than are hidden, so the count lands on 0.
int letras_por_tick(VelocidadTexto v, int ocultas);

// The music ("bso_...") and effects volumes as the audio's mixer buses.
void aplicar_volumen(rt::World& w, const Ajustes& a);
// The language the texts are shown in: the one --lang asked for, until the player picks one in
// the pause menu, else the settings' one. A language the game has no texts for (a settings file
// of a later version) shows the base language, with one line on stderr.
void aplicar_idioma(Game& g);
// The language aplicar_idioma shows.
const std::string& idioma_elegido(const Game& g);

// Reads the settings (the defaults when there is no file, or it is ignored) and writes them;
// an empty folder keeps nothing on disk.
Ajustes leer_ajustes(const std::string& carpeta);
bool guardar_ajustes(const std::string& carpeta, const Ajustes& a);

}  // namespace lira
