// The program as a player starts it: what it says when it cannot start (no display, assets
// missing or broken), in one short line and with status 1, and a save that fails under a
// file-size limit failing alone, not the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "support/aislado.h"

namespace {

namespace fs = std::filesystem;

struct Programa : ::testing::Test {
  const std::string lira = std::string(LIRA_BINARY_DIR) + "/src/app/lira";
  const std::string assets = LIRA_ASSET_BUILD_DIR;
  std::string dir;

  void SetUp() override {
    dir = ::testing::TempDir() + "lira_programa_" + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
          "_" + std::to_string(::getpid());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  static std::string leer(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  // Runs `cmd` under bash (its pipeline failing as its first command does), standard error in
  // `err`: the exit status, or -1 when it did not exit.
  int correr(const std::string& cmd, std::string& err) {
    const std::string f = dir + "/err.txt";
    const std::string todo = "bash -c 'set -o pipefail; " + cmd + "' 2>" + f;
    const int rc = std::system(todo.c_str());
    err = leer(f);
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  }
  // A copy of the build's asset set in `carpeta` (its files linked), the manifest passed through
  // `filtro` and the file `nombre` replaced by `contenido` when given.
  void copia_de_assets(const std::string& carpeta, const std::function<bool(const std::string&)>& filtro,
                       const std::string& nombre = "", const std::string& contenido = "") {
    fs::create_directories(carpeta);
    for (const auto& e : fs::directory_iterator(assets)) {
      const std::string n = e.path().filename().string();
      if (n != "manifest.txt" && n != nombre) fs::create_symlink(e.path(), fs::path(carpeta) / n);
    }
    if (!nombre.empty()) std::ofstream(carpeta + "/" + nombre, std::ios::binary) << contenido;
    std::ifstream in(assets + "/manifest.txt");
    std::ofstream out(carpeta + "/manifest.txt");
    for (std::string linea; std::getline(in, linea);)
      if (filtro(linea)) out << linea << "\n";
  }
};

std::size_t lineas(const std::string& s) { return static_cast<std::size_t>(std::count(s.begin(), s.end(), '\n')); }

// With no display the window cannot open: one line, status 1, at once (a run that went on
// would play its 600 frames and end with status 0). No display named, one named that is not
// there, a Wayland one that is not there.
TEST_F(Programa, WithNoDisplayItSaysSoInOneLineAndFails) {
  const std::string runtime = dir + "/runtime";
  fs::create_directories(runtime);
  for (const std::string& donde : {std::string("-u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR"),
                                   std::string("-u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR DISPLAY=:97"),
                                   "-u DISPLAY WAYLAND_DISPLAY=lira-no-such-display XDG_RUNTIME_DIR=" + runtime}) {
    SCOPED_TRACE(donde);
    std::string err;
    const int status = correr("env -u SDL_VIDEODRIVER " + donde + " SDL_AUDIODRIVER=dummy " + lira +
                                  " --no-save --frames 600 >/dev/null", err);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(err, "lira: no display; use --headless for a run without a window\n");
  }
}

// Assets missing or broken: one short line naming where it looked, the first thing missing
// and how many, or the broken file; status 1. Nothing starts with its texts invisible or its
// music cut short.
TEST_F(Programa, MissingOrBrokenAssetsAreOneShortLine) {
  const std::string vacio = dir + "/vacio", sin_fuentes = dir + "/sin_fuentes", cortado = dir + "/cortado";
  fs::create_directories(vacio);
  std::ofstream(vacio + "/manifest.txt") << "# nothing here\n";
  copia_de_assets(sin_fuentes, [](const std::string& l) { return l.rfind("font ", 0) != 0; });
  const std::string ogg = leer(assets + "/bso_bar.ogg");
  ASSERT_GT(ogg.size(), 10000u);
  copia_de_assets(cortado, [](const std::string&) { return true; }, "bso_bar.ogg", ogg.substr(0, ogg.size() / 2));
  struct Caso {
    std::string carpeta;
    std::vector<std::string> dice;  // what the line holds
  };
  const Caso casos[] = {
      {vacio, {"lira: missing assets: ", " of the game's pictures, sounds and fonts are missing from " + vacio,
               "(the first: font fuente_1)"}},
      {sin_fuentes, {"lira: missing assets: 2 of the game's pictures, sounds and fonts are missing from " + sin_fuentes +
                     " (the first: font fuente_1)\n"}},
      {cortado, {"lira: " + cortado + "/manifest.txt:", ": cannot use " + cortado + "/bso_bar.ogg: ", "cut short"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.carpeta);
    std::string err;
    EXPECT_EQ(correr("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + lira + " --headless --no-save --frames 5 --assets " +
                         c.carpeta + " >/dev/null", err),
              1);
    EXPECT_EQ(lineas(err), 1u) << err;
    EXPECT_LT(err.size(), 300u) << err;
    for (const std::string& d : c.dice) EXPECT_NE(err.find(d), std::string::npos) << d << "\n" << err;
  }
}

// Moved away from its assets (here: the build's folder hidden from it), it names the folders
// it looked in.
TEST_F(Programa, AwayFromItsAssetsItNamesTheFoldersItLookedIn) {
  const std::string err_file = dir + "/err.txt";
  const int status = lira::test::en_un_hijo(err_file, [&] {
    if (!lira::test::montar_aparte(assets, "size=16k")) return lira::test::kNoSePuede;
    const std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + lira + " --headless --no-save --frames 5 >/dev/null";
    const int rc = std::system(cmd.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : 100;
  });
  if (status == lira::test::kNoSePuede) GTEST_SKIP() << "this machine cannot hide a folder from a program";
  const std::string err = leer(err_file);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(lineas(err), 1u) << err;
  EXPECT_LT(err.size(), 400u) << err;
  EXPECT_EQ(err.rfind("lira: missing assets: no manifest.txt in " + assets + ", ", 0), 0u) << err;
  EXPECT_NE(err.find(" of the game's pictures, sounds and fonts are missing (the first: font fuente_1)"),
            std::string::npos) << err;
}

// A file-size limit fails the autosave, not the game: one line, the old save as it was, no
// copy left beside it, and the run goes on to its end.
TEST_F(Programa, ASizeLimitFailsTheSaveButNotTheGame) {
  const std::string datos = dir + "/datos", partida = datos + "/lira/partida.txt";
  const std::string guardar = dir + "/guardar.txt", limitado = dir + "/limitado.txt";
  std::ofstream(guardar) << "wait 5\ngoto calle_2 calle_1\nwait-until room=calle_2 300\nwait 200\n";
  std::ofstream(limitado) << "wait 5\ngoto calle_1 calle_lira\nwait-until room=calle_1 300\nwait 200\nexpect room=calle_1\n";
  const std::string env = "XDG_DATA_HOME=" + datos + " SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ";
  std::string err;
  ASSERT_EQ(correr(env + lira + " --headless --seed 1 --scale 1 --script " + guardar + " >/dev/null", err), 0) << err;
  const std::string antes = leer(partida);
  ASSERT_NE(antes.find("sala=calle_2"), std::string::npos) << antes;
  // Standard error goes through a pipe, which the limit does not touch.
  EXPECT_EQ(correr("(ulimit -f 0; exec env " + env + lira + " --headless --seed 1 --scale 1 --script " + limitado +
                       ") 2>&1 >/dev/null | cat >&2",
                   err),
            0);
  EXPECT_EQ(lineas(err), 1u) << err;
  EXPECT_NE(err.find("cannot write " + partida + ": File too large"), std::string::npos) << err;
  EXPECT_EQ(leer(partida), antes);
  EXPECT_FALSE(fs::exists(partida + ".nuevo"));
}

}  // namespace
