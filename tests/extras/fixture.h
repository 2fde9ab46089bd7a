// A folder of its own for the files a test writes (never the user's), and a harness whose game
// keeps its autosave and settings there.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "frame/archivo_datos.h"
#include "frame/guardado.h"
#include "frame/titulo.h"
#include "support/harness.h"

namespace lira::test {

class Carpeta {
 public:
  Carpeta() {
    std::string plantilla = (std::filesystem::temp_directory_path() / "lira_extras_XXXXXX").string();
    if (!::mkdtemp(plantilla.data())) throw std::runtime_error("mkdtemp");
    ruta_ = plantilla + "/";
  }
  ~Carpeta() {
    std::error_code ec;
    std::filesystem::remove_all(ruta_, ec);
  }
  const std::string& ruta() const { return ruta_; }
  std::string archivo(const std::string& nombre) const { return ruta_ + nombre; }
  void escribir(const std::string& nombre, const std::string& texto) const {
    std::ofstream(archivo(nombre), std::ios::binary) << texto;
  }
  std::string leer(const std::string& nombre) const {
    std::ifstream in(archivo(nombre), std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  bool existe(const std::string& nombre) const { return std::filesystem::exists(archivo(nombre)); }

 private:
  std::string ruta_;
};

// The harness with its game saving into `c`; started at the logo as the program starts.
struct ConCarpeta {
  Carpeta c;
  Harness h;
  explicit ConCarpeta(Harness::Options o = {}) : h(std::move(o)) { h.game().carpeta_datos = c.ruta(); }
  obj_titulo* titulo() { return h.first<obj_titulo>(); }
  // From the logo to the title picture (the fade cut short by a click).
  void hasta_el_titulo() {
    h.start();
    h.until([&] { return titulo() && titulo()->unavez == 1; }, 400);
    h.point_view(142, 40);  // on neither button
    h.click();
  }
  void clic_en(const rt::Box& b) { h.click_at(b); }
};

// A game state of a new game with a drawn street, as the title makes it.
inline GameState estado_nuevo() {
  Harness h;
  h.start();
  return h.st();
}

}  // namespace lira::test
