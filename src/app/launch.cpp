/*
 * Checks a command line in stages and gathers the outcome in a Launch. parse_options reads the
 * text, then the language is looked up, the script loaded and the asset folder checked for its
 * manifest. The first failing stage writes to err and sets exit. Options are stored before those
 * checks, so a caller must test exit before opening a session.
 */
#include "app/launch.h"

#include <algorithm>
#include <filesystem>
#include <ostream>

#include "app/session.h"
#include "conversation/catalogue.h"
#include "frame/entry.h"
#include "runtime/excerpt.h"

#ifndef LIRA_VERSION
// Must be a string literal, since launch() joins it to its neighbours by adjacency.
#define LIRA_VERSION "0"
#endif

namespace app {

Launch launch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Launch l;
  std::string error;
  auto opt = parse_options(args, error);
  if (!opt) {
    err << "lira: " << error << "\n";
    l.exit = kExitMalformed;
    return l;
  }
  l.options = *opt;
  // Reached only when the whole line parsed, so `--help --bogus` ends in the error above.
  if (opt->help || opt->version) {
    out << (opt->help ? usage() : "lira " LIRA_VERSION "\n");
    l.exit = kExitDone;
    return l;
  }
  if (!opt->lang.empty()) {
    const std::vector<std::string> idiomas = lira::embedded_languages();  // "es" first
    if (std::find(idiomas.begin(), idiomas.end(), opt->lang) == idiomas.end()) {
      std::string lista;
      for (const std::string& i : idiomas) lista += (lista.empty() ? "" : ", ") + i;
      err << "lira: --lang: '" << rt::excerpt(opt->lang) << "' is not a language of the game (" << lista << ")\n";
      l.exit = kExitMalformed;
      return l;
    }
  }
  if (!opt->script.empty()) {
    l.script = rt::Script::load(opt->script, error);
    if (!l.script) {
      err << "lira: " << error << "\n";
      l.exit = kExitMalformed;
      return l;
    }
  }
  if (!opt->assets.empty() && !std::filesystem::is_regular_file(std::filesystem::path(opt->assets) / "manifest.txt")) {
    err << "lira: --assets: no manifest.txt in " << rt::excerpt(opt->assets, 120) << "\n";
    l.exit = kExitMalformed;
  }
  return l;
}

}  // namespace app
