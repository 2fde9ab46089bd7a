// The tower of folders under src/: what each one may include (its README says why), and a
// README in each top folder. A place that includes another, or a runtime that includes the
// game, fails here with the file and the line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace lira {
namespace {

namespace fs = std::filesystem;

const fs::path kSrc = fs::path(LIRA_TEST_DIR) / ".." / "src";

bool empieza(const std::string& s, const std::string& prefijo) { return s.rfind(prefijo, 0) == 0; }

// The folders a file may include from, by where it stands ("world/home/casa_lira.cpp").
std::vector<std::string> permitidos(const std::string& donde) {
  const std::vector<std::string> juego = {"runtime/", "frame/", "player/", "conversation/", "inventory/"};
  if (empieza(donde, "runtime/")) return {"runtime/"};
  for (const char* capa : {"frame/", "player/", "conversation/", "inventory/"})
    if (empieza(donde, capa)) return juego;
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

TEST(Layers, EveryFolderIncludesOnlyWhatItsLayerMay) {
  ASSERT_TRUE(fs::is_directory(kSrc)) << kSrc;
  int ficheros = 0;
  for (const auto& e : fs::recursive_directory_iterator(kSrc)) {
    const std::string ext = e.path().extension().string();
    if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    const std::string donde = fs::relative(e.path(), kSrc).generic_string();
    const std::vector<std::string> v = permitidos(donde);
    if (v.empty()) continue;
    ++ficheros;
    std::ifstream in(e.path());
    std::string linea;
    for (int n = 1; std::getline(in, linea); ++n) {
      if (!empieza(linea, "#include \"")) continue;
      const std::string incluido = linea.substr(10, linea.find('"', 10) - 10);
      bool ok = false;
      for (const std::string& p : v) ok = ok || cabe(incluido, p);
      EXPECT_TRUE(ok) << donde << ":" << n << " includes " << incluido;
    }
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
