// From the command line to a session: the options and the script checked before anything is
// played, so the desktop program and the web page give the same status for the same arguments.
#pragma once
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/options.h"
#include "runtime/script.h"

namespace app {

struct Launch {
  Options options;
  std::optional<rt::Script> script;
  // Set when the program ends here: --help and --version (0, their text on out), a malformed
  // command line or script, or an --assets folder with no manifest (2, one line on err).
  std::optional<int> exit;
};

Launch launch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace app
