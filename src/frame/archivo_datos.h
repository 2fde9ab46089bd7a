// The small files the game keeps in the user's folder (the autosave and the settings). Each is
// text: a first line with the file's kind and format version, then `key=value` lines, then a
// last line with a checksum of everything above it, so a damaged or cut file is told from a
// good one. A file is written whole under a new name, then renamed over the old one, so a
// crash, a full disk or a size limit mid-write leaves the old file as it was. A file that a
// newer version of the game wrote is never written over.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lira {

using Campos = std::vector<std::pair<std::string, std::string>>;

// Files bigger than this are not read at all.
inline constexpr std::size_t kTamanoMaximo = 64 * 1024;

// Writes `campos` as the file `nombre` of `carpeta`. The name is one of the game's own (a
// plain file name); keys are lower-case words, values any text (line breaks are escaped).
// False, with one line on standard error, when it cannot; the file on disk is then left as it
// was. A file of the same kind and a newer version than `version` is not written over.
bool escribir_archivo(const std::string& carpeta, std::string_view nombre, std::string_view tipo,
                      int version, const Campos& campos);

// Creates `ruta` for writing, and only as a new file: never one that is already there and
// never through a link planted under that name. The descriptor, or -1 with errno set.
int crear_archivo_nuevo(const std::string& ruta);

// `mas_nuevo`: a newer version of the game wrote it; it is kept as it is.
enum class Lectura { ausente, leido, ignorado, mas_nuevo };
struct Leido {
  Lectura estado = Lectura::ausente;
  Campos campos;
};

// Reads a file written by escribir_archivo. A missing file is `ausente`, quietly. A file of
// this kind from a newer version than `version` is `mas_nuevo`, with one line on standard
// error. A file that cannot be read, is too big, cut short, damaged or of another kind is
// `ignorado`, with one line on standard error naming why.
Leido leer_archivo(const std::string& carpeta, std::string_view nombre, std::string_view tipo,
                   int version);

// Removes the file; a missing one is no error.
void borrar_archivo(const std::string& carpeta, std::string_view nombre);

// The text of a file and back, for the two above (and for tests of damaged files).
std::string texto_de_archivo(std::string_view tipo, int version, const Campos& campos);
// The body of a file closed with its checksum line.
std::string con_suma(std::string cuerpo);
// The format version a text of kind `tipo` declares on its first line, if it has one.
std::optional<int> version_de_texto(std::string_view texto, std::string_view tipo);
// nullopt with the reason in `porque`.
std::optional<Campos> campos_de_texto(std::string_view texto, std::string_view tipo, int version,
                                      std::string& porque);

}  // namespace lira
