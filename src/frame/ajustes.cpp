/*
 * Keeps the player's settings between runs and applies them to the running game. Settings travel
 * as named text fields: loading parses each known field into a fresh copy and hands it back only
 * if all of them are valid, while saving writes the same keys back. Volume and language take
 * effect only through their own apply routines, so loading alone changes nothing audible or
 * visible. The text speed is read by the typewriter arithmetic, and one table ties each speed to
 * its stored key and its on-screen name.
 */
#include "frame/ajustes.h"

#include <algorithm>
#include <charconv>

#include "frame/archivo_datos.h"
#include "frame/game.h"

namespace lira {

namespace {

constexpr int kLetrasRapido = 3;

struct NombreVelocidad {
  VelocidadTexto v;
  std::string_view clave;   // in the file
  std::string_view nombre;  // its name on screen, an interface key
};
// The first row is also the fallback of both name lookups, so normal has to stay first.
constexpr NombreVelocidad kVelocidades[] = {
    {VelocidadTexto::normal, "normal", "velocidad_normal"},
    {VelocidadTexto::rapido, "rapido", "velocidad_rapido"},
    {VelocidadTexto::instantaneo, "instantaneo", "velocidad_instantaneo"},
};

// A language code as the catalogue folders name them: a few lower-case letters.
bool leer_idioma(const std::string& s, std::string& out) {
  if (s.empty() || s.size() > 8) return false;
  for (const char c : s)
    if (c < 'a' || c > 'z') return false;
  out = s;
  return true;
}

// The whole string must be a number from 0 to `mayor`: "", "7x", "-1" and a value too big for int
// all fail and leave `out` untouched.
bool leer_entero(const std::string& s, int mayor, int& out) {
  int v = 0;
  const auto [fin, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || fin != s.data() + s.size() || v < 0 || v > mayor) return false;
  out = v;
  return true;
}

bool leer_si_no(const std::string& s, bool& out) {
  if (s != "si" && s != "no") return false;
  out = s == "si";
  return true;
}

}  // namespace

std::string_view nombre_velocidad(VelocidadTexto v) {
  for (const auto& n : kVelocidades)
    if (n.v == v) return n.nombre;
  return kVelocidades[0].nombre;
}

std::string_view clave_velocidad(VelocidadTexto v) {
  for (const auto& n : kVelocidades)
    if (n.v == v) return n.clave;
  return kVelocidades[0].clave;
}

VelocidadTexto siguiente_velocidad(VelocidadTexto v) {
  switch (v) {
    case VelocidadTexto::normal: return VelocidadTexto::rapido;
    case VelocidadTexto::rapido: return VelocidadTexto::instantaneo;
    default: return VelocidadTexto::normal;
  }
}

// With 5 hidden, rapido gives 3, then 2, and instantaneo gives 5 at once. At 1 or fewer hidden the
// answer is still 1, so a countdown that uses it can go on below 0.
int letras_por_tick(VelocidadTexto v, int ocultas) {
  if (ocultas <= 1 || v == VelocidadTexto::normal) return 1;
  return v == VelocidadTexto::rapido ? std::min(kLetrasRapido, ocultas) : ocultas;
}

void aplicar_volumen(rt::World& w, const Ajustes& a) {
  // Dividing by a double keeps the steps between silence and full; integer division would give
  // only 0 or 1.
  const auto ganancia = [](int paso) { return std::clamp(paso, 0, kPasosVolumen) / double(kPasosVolumen); };
  w.audio().set_bus_gain("", ganancia(a.efectos));
  w.audio().set_bus_gain("bso_", ganancia(a.musica));
}

const std::string& idioma_elegido(const Game& g) {
  return g.idioma_pedido.empty() ? g.ajustes.idioma : g.idioma_pedido;
}

void aplicar_idioma(Game& g) {
  const std::string& idioma = idioma_elegido(g);
  Texts* t = g.texts.get();
  // Without a catalogue, only the base language counts as available.
  if (t ? t->set_language(idioma) : idioma == kBaseLanguage) return;
  aviso("no texts in the language \"" + idioma + "\": showing \"" + std::string(kBaseLanguage) + "\"");
  if (t) t->set_language(kBaseLanguage);
}

Ajustes leer_ajustes(const std::string& carpeta) {
  Ajustes a;
  if (carpeta.empty()) return a;
  const Leido l = leer_archivo(carpeta, kArchivoAjustes, kTipoAjustes, kVersionAjustes);
  if (l.estado != Lectura::leido) return a;
  Ajustes leidos;
  bool ok = true;
  for (const auto& [k, v] : l.campos) {
    // The parser stands left of `&&` so that it runs even after an earlier failure, and one bad
    // value keeps `ok` false to the end.
    if (k == "musica") ok = leer_entero(v, kPasosVolumen, leidos.musica) && ok;
    else if (k == "efectos") ok = leer_entero(v, kPasosVolumen, leidos.efectos) && ok;
    else if (k == "escala") ok = leer_entero(v, kEscalaMaxima, leidos.escala) && ok;
    else if (k == "pantalla_completa") ok = leer_si_no(v, leidos.pantalla_completa) && ok;
    else if (k == "texto") {
      const std::string& clave = v;  // (older clangs cannot capture a structured binding in a lambda)
      const auto it = std::find_if(std::begin(kVelocidades), std::end(kVelocidades),
                                   [&](const NombreVelocidad& n) { return n.clave == clave; });
      if (it == std::end(kVelocidades)) ok = false;
      else leidos.texto = it->v;
    } else if (k == "idioma") {
      ok = leer_idioma(v, leidos.idioma) && ok;
    }
    // Keys of a later version of the same format are left alone.
  }
  // One bad value drops the whole file: the defaults in `a` are returned, not the half-filled
  // `leidos`.
  if (!ok) {
    aviso("ignoring the settings in " + carpeta + ": a value is out of range");
    return a;
  }
  return leidos;
}

bool guardar_ajustes(const std::string& carpeta, const Ajustes& a) {
  if (carpeta.empty()) return false;
  const std::string_view texto = clave_velocidad(a.texto);
  // The scale is clamped because the reader would refuse one out of range, and every other setting
  // with it.
  return escribir_archivo(carpeta, kArchivoAjustes, kTipoAjustes, kVersionAjustes,
                          {{"musica", std::to_string(a.musica)},
                           {"efectos", std::to_string(a.efectos)},
                           {"texto", std::string(texto)},
                           {"idioma", a.idioma},
                           {"escala", std::to_string(std::clamp(a.escala, 0, kEscalaMaxima))},
                           {"pantalla_completa", a.pantalla_completa ? "si" : "no"}});
}

}  // namespace lira
