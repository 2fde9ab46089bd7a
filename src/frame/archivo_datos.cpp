/*
 * Turns a list of key and value pairs into checksummed text, stores it on disk and reads it back.
 * Writing goes from escribir_archivo through texto_de_archivo to con_suma; reading goes from
 * leer_archivo to campos_de_texto, which tests the checksum first, then kind and version, then the
 * fields. Both directions share the hash, the key rule and a matched pair of escaping functions,
 * so a change on one side has to be matched on the other. Nothing is kept between calls.
 */
#include "frame/archivo_datos.h"

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "frame/game.h"

namespace lira {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSuma = "suma=";

// Each byte is xored in before the multiply, which wraps modulo 2^64. The cast to unsigned char
// gives bytes above 127 the same hash whether or not char is signed.
std::uint64_t fnv1a(std::string_view s) {
  std::uint64_t h = 1469598103934665603ULL;
  for (const char c : s) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ULL;
  }
  return h;
}

std::string hex(std::uint64_t v) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out(16, '0');
  for (int i = 15; i >= 0; --i, v >>= 4) out[static_cast<std::size_t>(i)] = kHex[v & 0xF];
  return out;
}

// The allowed set has no `=`, space or line break, so a key can neither end early at the separator
// nor spill onto another line.
bool clave_valida(std::string_view k) {
  if (k.empty() || k.size() > 64) return false;
  for (const char c : k)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.')) return false;
  return true;
}

// Keeps a value on a single line. The backslash is doubled too, so a backslash followed by a plain
// n does not come back from desescapar as a line break.
std::string escapar(std::string_view v) {
  std::string out;
  for (const char c : v) {
    if (c == '\\') out += "\\\\";
    else if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else out += c;
  }
  return out;
}

std::optional<std::string> desescapar(std::string_view v) {
  std::string out;
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (v[i] != '\\') {
      out += v[i];
      continue;
    }
    if (++i >= v.size()) return std::nullopt;
    if (v[i] == '\\') out += '\\';
    else if (v[i] == 'n') out += '\n';
    else if (v[i] == 'r') out += '\r';
    else return std::nullopt;
  }
  return out;
}

// The folder joined with one of the game's own plain file names: never anything else.
std::optional<fs::path> ruta(const std::string& carpeta, std::string_view nombre) {
  // An empty folder yields no path, which is how running without a data folder makes writing,
  // reading and deleting do nothing, without a message.
  if (carpeta.empty() || nombre.empty() || nombre.find('/') != std::string_view::npos ||
      nombre.find('\\') != std::string_view::npos || nombre == "." || nombre == "..")
    return std::nullopt;
  return fs::path(carpeta) / std::string(nombre);
}

}  // namespace

std::string con_suma(std::string cuerpo) {
  const std::string suma = hex(fnv1a(cuerpo));
  return cuerpo + std::string(kSuma) + suma + "\n";
}

std::string texto_de_archivo(std::string_view tipo, int version, const Campos& campos) {
  std::string t = std::string(tipo) + " " + std::to_string(version) + "\n";
  for (const auto& [k, v] : campos) t += k + "=" + escapar(v) + "\n";
  return con_suma(std::move(t));
}

std::optional<Campos> campos_de_texto(std::string_view texto, std::string_view tipo, int version,
                                      std::string& porque) {
  if (texto.size() > kTamanoMaximo) {
    porque = "too big";
    return std::nullopt;
  }
  // The checksum line closes the file; anything cut short has lost it.
  if (texto.empty() || texto.back() != '\n') {
    porque = "cut short";
    return std::nullopt;
  }
  // Starts the search just before the closing newline, so it finds the one that ends the body. For
  // `t 1\na=5\n` plus the checksum line it finds index 7, and the checksum line starts at 8.
  const std::size_t ultima = texto.rfind('\n', texto.size() - 2);
  const std::size_t inicio_suma = ultima == std::string_view::npos ? 0 : ultima + 1;
  const std::string_view suma = texto.substr(inicio_suma, texto.size() - 1 - inicio_suma);
  if (suma.substr(0, kSuma.size()) != kSuma) {
    porque = "cut short";
    return std::nullopt;
  }
  const std::string_view cuerpo = texto.substr(0, inicio_suma);
  if (suma.substr(kSuma.size()) != hex(fnv1a(cuerpo))) {
    porque = "damaged (its checksum does not match)";
    return std::nullopt;
  }
  std::size_t pos = cuerpo.find('\n');
  const std::string_view cabecera = cuerpo.substr(0, pos);
  const std::string prefijo = std::string(tipo) + " ";
  if (cabecera.substr(0, prefijo.size()) != prefijo) {
    porque = "not a " + std::string(tipo) + " file";
    return std::nullopt;
  }
  const std::string_view num = cabecera.substr(prefijo.size());
  int v = 0;
  const auto [fin, ec] = std::from_chars(num.data(), num.data() + num.size(), v);
  // The number must fill the rest of the line, so `1x` or a trailing space fails; the lowest
  // version is 1.
  if (ec != std::errc() || fin != num.data() + num.size() || v < 1) {
    porque = "its version is unreadable";
    return std::nullopt;
  }
  if (v > version) {
    porque = "made by a newer version of the game (format " + std::to_string(v) + ")";
    return std::nullopt;
  }
  Campos campos;
  // pos stands on the newline before the next line. With body `t 1\na=5\n` (8 bytes) it goes from
  // 3 to 7, and 7 + 1 < 8 ends the loop. A header alone gives an empty list, not an error.
  while (pos != std::string_view::npos && pos + 1 < cuerpo.size()) {
    const std::size_t sig = cuerpo.find('\n', pos + 1);
    const std::string_view linea = cuerpo.substr(pos + 1, sig - pos - 1);
    pos = sig;
    // Only the first `=` splits, so `a=b=c` is key `a` with value `b=c`.
    const std::size_t igual = linea.find('=');
    const std::string_view clave = linea.substr(0, igual);
    if (igual == std::string_view::npos || !clave_valida(clave)) {
      porque = "a line is malformed";
      return std::nullopt;
    }
    auto valor = desescapar(linea.substr(igual + 1));
    if (!valor) {
      porque = "a value is malformed";
      return std::nullopt;
    }
    campos.emplace_back(std::string(clave), std::move(*valor));
  }
  return campos;
}

bool escribir_archivo(const std::string& carpeta, std::string_view nombre, std::string_view tipo,
                      int version, const Campos& campos) {
  const auto destino = ruta(carpeta, nombre);
  if (!destino) return false;
  // One bad key would make campos_de_texto refuse the whole file, so it is stopped before the disk
  // is touched.
  for (const auto& [k, v] : campos)
    if (!clave_valida(k)) {
      aviso("not writing " + destino->string() + ": bad key \"" + k + "\"");
      return false;
    }
  const std::string texto = texto_de_archivo(tipo, version, campos);
  // Same folder as the target, so the rename stays within one file system and can replace the old
  // file in one step.
  fs::path nuevo = *destino;
  nuevo += ".nuevo";
  std::FILE* f = std::fopen(nuevo.c_str(), "wb");
  if (!f) {
    aviso("cannot write " + nuevo.string() + ": " + std::strerror(errno));
    return false;
  }
  // Each later call stands before `&& ok`, so flush, sync and close still run after a failure and
  // the handle is not leaked.
  bool ok = std::fwrite(texto.data(), 1, texto.size(), f) == texto.size();
  ok = std::fflush(f) == 0 && ok;
  ok = ::fsync(fileno(f)) == 0 && ok;  // on the disk before it takes the old one's place
  ok = std::fclose(f) == 0 && ok;
  std::error_code ec;
  if (ok) fs::rename(nuevo, *destino, ec);
  if (!ok || ec) {
    aviso("cannot write " + destino->string() + (ec ? ": " + ec.message() : std::string()));
    fs::remove(nuevo, ec);
    return false;
  }
  return true;
}

Leido leer_archivo(const std::string& carpeta, std::string_view nombre, std::string_view tipo,
                   int version) {
  Leido r;
  const auto origen = ruta(carpeta, nombre);
  if (!origen) return r;
  std::error_code ec;
  const auto estado = fs::status(*origen, ec);
  if (ec || !fs::exists(estado)) return r;
  r.estado = Lectura::ignorado;
  std::string porque;
  if (!fs::is_regular_file(estado)) {
    porque = "not a file";
  } else if (fs::file_size(*origen, ec) > kTamanoMaximo || ec) {
    // file_size returns the largest unsigned value on error, so a failure lands in this branch too
    // and ec picks the message.
    porque = ec ? ec.message() : "too big";
  } else {
    std::ifstream in(*origen, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    if (!in && !in.eof()) {
      porque = "unreadable";
    } else if (auto campos = campos_de_texto(ss.str(), tipo, version, porque)) {
      r.estado = Lectura::leido;
      r.campos = std::move(*campos);
      return r;
    }
  }
  aviso("ignoring " + origen->string() + ": " + porque);
  return r;
}

void borrar_archivo(const std::string& carpeta, std::string_view nombre) {
  if (const auto p = ruta(carpeta, nombre)) {
    std::error_code ec;
    fs::remove(*p, ec);
  }
}

}  // namespace lira
