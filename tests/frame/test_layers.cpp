// The tower of folders under src/: what each one may include (its README says why), and a
// README in each top folder. A place that includes another, a runtime that includes the game, or
// a folder of the genre layer that includes one above it (frame < conversation < player <
// inventory) fails here with the file and the line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace lira {
namespace {

namespace fs = std::filesystem;

const fs::path kSrc = fs::path(LIRA_TEST_DIR) / ".." / "src";

bool empieza(const std::string& s, const std::string& prefijo) { return s.rfind(prefijo, 0) == 0; }

// The genre layer from the bottom up: each folder includes only the ones before it.
const std::vector<std::string> kGenero = {"frame/", "conversation/", "player/", "inventory/"};

// The folders a file may include from, by where it stands ("world/home/casa_lira.cpp").
std::vector<std::string> permitidos(const std::string& donde) {
  std::vector<std::string> juego = {"runtime/"};
  if (empieza(donde, "runtime/")) return juego;
  for (const std::string& capa : kGenero) {
    juego.push_back(capa);
    if (empieza(donde, capa)) return juego;
  }
  if (donde == "world/install_world.cpp") return {"runtime/", "frame/", "world/"};
  if (empieza(donde, "world/")) {
    const std::string lugar = "world/" + donde.substr(6, donde.find('/', 6) - 6) + "/";
    // Art is painted by the generator, which links no game code: its own place's headers (the
    // layout the rooms and the art share) and the street table are header-only data.
    if (empieza(donde, lugar + "art/")) return {"assets/", lugar, "frame/target_street.h"};
    std::vector<std::string> v = juego;
    v.push_back(lugar);
    return v;
  }
  if (empieza(donde, "assets/")) return {"assets/", "world/*/art/"};
  return {};  // app/: the top of the tower
}

bool cabe(const std::string& incluido, const std::string& permitido) {
  if (permitido == "world/*/art/") {
    if (!empieza(incluido, "world/")) return false;
    const std::size_t barra = incluido.find('/', 6);
    return barra != std::string::npos && empieza(incluido.substr(barra), "/art/");
  }
  return empieza(incluido, permitido);
}

// Every include of `in` that the file at `donde` may not make: "donde:line includes path".
std::vector<std::string> faltas(const std::string& donde, std::istream& in) {
  const std::vector<std::string> v = permitidos(donde);
  std::vector<std::string> out;
  std::string linea;
  for (int n = 1; std::getline(in, linea); ++n) {
    if (!empieza(linea, "#include \"")) continue;
    const std::string incluido = linea.substr(10, linea.find('"', 10) - 10);
    bool ok = empieza(donde, "app/");  // the top of the tower
    for (const std::string& p : v) ok = ok || cabe(incluido, p);
    if (!ok) out.push_back(donde + ":" + std::to_string(n) + " includes " + incluido);
  }
  return out;
}

// The rule itself, on one include line at a time (and the line it is reported on).
TEST(Layers, EachFolderMayIncludeOnlyTheFoldersBelowIt) {
  struct Caso {
    const char* donde;
    const char* incluido;
    bool permitido;
  };
  const Caso casos[] = {
      // The genre layer points down only.
      {"frame/fades.cpp", "player/player.h", false},
      {"frame/game.h", "conversation/catalogue.h", false},
      {"frame/guardado.cpp", "inventory/inventario.h", false},
      {"conversation/dialogo.cpp", "player/interactables.h", false},
      {"conversation/opciones.cpp", "inventory/inventario.h", false},
      {"player/pausa.cpp", "inventory/inventario.h", false},
      {"frame/game.cpp", "frame/texts.h", true},
      {"conversation/catalogue.h", "frame/texts.h", true},
      {"player/pausa.cpp", "conversation/catalogue.h", true},
      {"inventory/game_probe.cpp", "player/pausa.h", true},
      {"inventory/game_probe.cpp", "conversation/opciones.h", true},
      // Below it the runtime, above it the places and the program.
      {"runtime/world.cpp", "frame/game.h", false},
      {"frame/rooms.cpp", "world/home/home.h", false},
      {"inventory/inventario.cpp", "app/session.h", false},
      {"world/home/casa_lira.cpp", "inventory/inventario.h", true},
      {"world/home/casa_lira.cpp", "world/bar/bar.h", false},
      {"world/home/art/home_art.cpp", "frame/target_street.h", true},
      {"world/home/art/home_art.cpp", "frame/game.h", false},
      {"assets/generator.cpp", "world/bar/art/bar_art.h", true},
      {"app/main.cpp", "inventory/inventario.h", true},
  };
  for (const Caso& c : casos) {
    std::istringstream in(std::string("#include <vector>\n\n#include \"") + c.incluido + "\"\n");
    const std::vector<std::string> f = faltas(c.donde, in);
    const std::vector<std::string> esperado =
        c.permitido ? std::vector<std::string>{} : std::vector<std::string>{std::string(c.donde) + ":3 includes " + c.incluido};
    EXPECT_EQ(f, esperado) << c.donde << " -> " << c.incluido;
  }
}

TEST(Layers, EveryFolderIncludesOnlyWhatItsLayerMay) {
  ASSERT_TRUE(fs::is_directory(kSrc)) << kSrc;
  int ficheros = 0;
  for (const auto& e : fs::recursive_directory_iterator(kSrc)) {
    const std::string ext = e.path().extension().string();
    if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    const std::string donde = fs::relative(e.path(), kSrc).generic_string();
    if (permitidos(donde).empty()) continue;
    ++ficheros;
    std::ifstream in(e.path());
    for (const std::string& f : faltas(donde, in)) ADD_FAILURE() << f;
  }
  EXPECT_GT(ficheros, 50);
}

TEST(Layers, EveryTopFolderSaysWhatItOwns) {
  for (const auto& e : fs::directory_iterator(kSrc)) {
    if (e.is_directory()) {
      EXPECT_TRUE(fs::exists(e.path() / "README.md")) << e.path().filename();
    }
  }
}

}  // namespace
}  // namespace lira
