#include "frame/archivo_datos.h"

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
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

// The first `tope` bytes of a file ("" when it cannot be read).
std::string leer_prefijo(const fs::path& p, std::size_t tope) {
  std::ifstream in(p, std::ios::binary);
  std::string texto(tope, '\0');
  in.read(texto.data(), static_cast<std::streamsize>(tope));
  texto.resize(in.bad() ? 0 : static_cast<std::size_t>(in.gcount()));
  return texto;
}

std::string de_version_nueva(int v) {
  return "made by a newer version of the game (format " + std::to_string(v) + ")";
}

bool escribir_todo(int fd, std::string_view texto, std::string& porque) {
  for (std::size_t hecho = 0; hecho < texto.size();) {
    const ssize_t n = ::write(fd, texto.data() + hecho, texto.size() - hecho);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      porque = n < 0 ? std::strerror(errno) : "nothing was written";
      return false;
    }
    hecho += static_cast<std::size_t>(n);
  }
  return true;
}

// `texto` as the whole of `destino`: written under a new name beside it, on the disk, then
// renamed over it. On any failure the new copy goes and `destino` is left as it was.
bool escribir_entero(const fs::path& destino, const std::string& texto) {
  fs::path nuevo = destino;
  nuevo += ".nuevo";
  // A copy a crash left behind, or anything planted under its name, goes first; the open
  // below then refuses whatever stands there by the time it runs.
  ::unlink(nuevo.c_str());
  std::string porque;
  const int fd = crear_archivo_nuevo(nuevo.string());
  bool ok = fd >= 0;
  if (!ok) porque = std::strerror(errno);
  ok = ok && escribir_todo(fd, texto, porque);
  if (ok && ::fsync(fd) != 0) ok = false, porque = std::strerror(errno);  // on the disk before it takes the old one's place
  if (fd >= 0 && ::close(fd) != 0 && ok) ok = false, porque = std::strerror(errno);
  if (ok && ::rename(nuevo.c_str(), destino.c_str()) != 0) ok = false, porque = std::strerror(errno);
  if (!ok) {
    if (fd >= 0) ::unlink(nuevo.c_str());
    aviso("cannot write " + destino.string() + ": " + porque + " (the file is left as it was)");
    return false;
  }
  // The rename itself on the disk (best effort: not every file system lets a folder sync).
  if (const int dir = ::open(destino.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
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

std::optional<int> version_de_texto(std::string_view texto, std::string_view tipo) {
  const std::string_view cabecera = texto.substr(0, texto.find('\n'));
  if (cabecera.size() <= tipo.size() || cabecera.substr(0, tipo.size()) != tipo || cabecera[tipo.size()] != ' ')
    return std::nullopt;
  const std::string_view num = cabecera.substr(tipo.size() + 1);
  int v = 0;
  const auto [fin, ec] = std::from_chars(num.data(), num.data() + num.size(), v);
  if (ec != std::errc() || fin != num.data() + num.size() || v < 1) return std::nullopt;
  return v;
}

std::optional<Campos> campos_de_texto(std::string_view texto, std::string_view tipo, int version,
                                      std::string& porque) {
  // The version first: a newer format may have changed everything after its first line.
  if (const auto v = version_de_texto(texto, tipo); v && *v > version) {
    porque = de_version_nueva(*v);
    return std::nullopt;
  }
  if (texto.size() > kTamanoMaximo) {
    porque = "too big";
    return std::nullopt;
  }
  // The checksum line closes the file; anything cut short has lost it.
  if (texto.empty() || texto.back() != '\n') {
    porque = "cut short";
    return std::nullopt;
  }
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
  if (!version_de_texto(cuerpo, tipo)) {
    porque = "its version is unreadable";
    return std::nullopt;
  }
  Campos campos;
  while (pos != std::string_view::npos && pos + 1 < cuerpo.size()) {
    const std::size_t sig = cuerpo.find('\n', pos + 1);
    const std::string_view linea = cuerpo.substr(pos + 1, sig - pos - 1);
    pos = sig;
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

int crear_archivo_nuevo(const std::string& ruta) {
  return ::open(ruta.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}

bool escribir_archivo(const std::string& carpeta, std::string_view nombre, std::string_view tipo,
                      int version, const Campos& campos) {
  const auto destino = ruta(carpeta, nombre);
  if (!destino) return false;
  for (const auto& [k, v] : campos)
    if (!clave_valida(k)) {
      aviso("not writing " + destino->string() + ": bad key \"" + k + "\"");
      return false;
    }
  // What a newer version of the game wrote is not ours to replace.
  if (const auto v = version_de_texto(leer_prefijo(*destino, 128), tipo); v && *v > version) {
    aviso("not writing over " + destino->string() + ": " + de_version_nueva(*v));
    return false;
  }
  return escribir_entero(*destino, texto_de_archivo(tipo, version, campos));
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
  } else if (std::ifstream in(*origen, std::ios::binary); !in) {
    porque = "unreadable";
  } else {
    // One byte past the limit tells a file that is too big; its first line is read all the same.
    const std::string texto = leer_prefijo(*origen, kTamanoMaximo + 1);
    if (const auto v = version_de_texto(texto, tipo); v && *v > version) {
      r.estado = Lectura::mas_nuevo;
      aviso("keeping " + origen->string() + " as it is: " + de_version_nueva(*v) + "; nothing will be written over it");
      return r;
    }
    if (auto campos = campos_de_texto(texto, tipo, version, porque)) {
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
