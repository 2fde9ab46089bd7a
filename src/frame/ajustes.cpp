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
  std::string_view nombre;  // on screen
};
constexpr NombreVelocidad kVelocidades[] = {
    {VelocidadTexto::normal, "normal", "Normal"},
    {VelocidadTexto::rapido, "rapido", "Rápido"},
    {VelocidadTexto::instantaneo, "instantaneo", "Instantáneo"},
};

bool leer_paso(const std::string& s, int& out) {
  int v = 0;
  const auto [fin, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || fin != s.data() + s.size() || v < 0 || v > kPasosVolumen) return false;
  out = v;
  return true;
}

}  // namespace

std::string_view nombre_velocidad(VelocidadTexto v) {
  for (const auto& n : kVelocidades)
    if (n.v == v) return n.nombre;
  return kVelocidades[0].nombre;
}

VelocidadTexto siguiente_velocidad(VelocidadTexto v) {
  switch (v) {
    case VelocidadTexto::normal: return VelocidadTexto::rapido;
    case VelocidadTexto::rapido: return VelocidadTexto::instantaneo;
    default: return VelocidadTexto::normal;
  }
}

int letras_por_tick(VelocidadTexto v, int ocultas) {
  if (ocultas <= 1 || v == VelocidadTexto::normal) return 1;
  return v == VelocidadTexto::rapido ? std::min(kLetrasRapido, ocultas) : ocultas;
}

void aplicar_volumen(rt::World& w, const Ajustes& a) {
  const auto ganancia = [](int paso) { return std::clamp(paso, 0, kPasosVolumen) / double(kPasosVolumen); };
  w.audio().set_bus_gain("", ganancia(a.efectos));
  w.audio().set_bus_gain("bso_", ganancia(a.musica));
}

Ajustes leer_ajustes(const std::string& carpeta) {
  Ajustes a;
  if (carpeta.empty()) return a;
  const Leido l = leer_archivo(carpeta, kArchivoAjustes, kTipoAjustes, kVersionAjustes);
  if (l.estado != Lectura::leido) return a;
  Ajustes leidos;
  bool ok = true;
  for (const auto& [k, v] : l.campos) {
    if (k == "musica") ok = leer_paso(v, leidos.musica) && ok;
    else if (k == "efectos") ok = leer_paso(v, leidos.efectos) && ok;
    else if (k == "texto") {
      const std::string& clave = v;  // (older clangs cannot capture a structured binding in a lambda)
      const auto it = std::find_if(std::begin(kVelocidades), std::end(kVelocidades),
                                   [&](const NombreVelocidad& n) { return n.clave == clave; });
      if (it == std::end(kVelocidades)) ok = false;
      else leidos.texto = it->v;
    }
    // Keys of a later version of the same format are left alone.
  }
  if (!ok) {
    aviso("ignoring the settings in " + carpeta + ": a value is out of range");
    return a;
  }
  return leidos;
}

bool guardar_ajustes(const std::string& carpeta, const Ajustes& a) {
  if (carpeta.empty()) return false;
  std::string_view texto = kVelocidades[0].clave;
  for (const auto& n : kVelocidades)
    if (n.v == a.texto) texto = n.clave;
  return escribir_archivo(carpeta, kArchivoAjustes, kTipoAjustes, kVersionAjustes,
                          {{"musica", std::to_string(a.musica)},
                           {"efectos", std::to_string(a.efectos)},
                           {"texto", std::string(texto)}});
}

}  // namespace lira
