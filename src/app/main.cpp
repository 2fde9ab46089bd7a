// lira: the command line, then one session: the game in a window or headless, playing a script
// or played by hand.
#include <SDL.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/session.h"
#include "frame/entry.h"
#include "runtime/excerpt.h"
#include "runtime/script.h"

#ifndef LIRA_VERSION
#define LIRA_VERSION "0"
#endif

int main(int argc, char** argv) {
  // A file-size limit fails the write that passes it (the save keeps its old file) instead of
  // killing the game.
  std::signal(SIGXFSZ, SIG_IGN);
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto opt = app::parse_options(args, error);
  if (!opt) {
    std::cerr << "lira: " << error << "\n";
    return app::kExitMalformed;
  }
  if (opt->help) {
    std::cout << app::usage();
    return app::kExitDone;
  }
  if (opt->version) {
    std::cout << "lira " << LIRA_VERSION << "\n";
    return app::kExitDone;
  }
  if (!opt->lang.empty()) {
    const std::vector<std::string> idiomas = lira::idiomas_del_juego();
    if (std::find(idiomas.begin(), idiomas.end(), opt->lang) == idiomas.end()) {
      std::string lista;
      for (const std::string& i : idiomas) lista += (lista.empty() ? "" : ", ") + i;
      std::cerr << "lira: --lang: '" << rt::excerpt(opt->lang) << "' is not a language of the game (" << lista
                << ")\n";
      return app::kExitMalformed;
    }
  }
  std::optional<rt::Script> script;
  if (!opt->script.empty()) {
    script = rt::Script::load(opt->script, error);
    if (!script) {
      std::cerr << "lira: " << error << "\n";
      return app::kExitMalformed;
    }
  }
  if (!opt->assets.empty() && !std::filesystem::is_regular_file(std::filesystem::path(opt->assets) / "manifest.txt")) {
    std::cerr << "lira: --assets: no manifest.txt in " << rt::excerpt(opt->assets, 120) << "\n";
    return app::kExitMalformed;
  }

  int status = app::kExitDone;
  {
    auto session = app::Session::open(*opt, error);
    if (!session) {
      std::cerr << "lira: " << error << "\n";
      return app::kExitFailed;
    }
    status = session->play(script ? &*script : nullptr, std::cout, std::cerr);
  }
  SDL_Quit();
  return status;
}
