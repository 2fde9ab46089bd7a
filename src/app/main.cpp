// lira: the command line, then one session: the game in a window or headless, playing a script
// or played by hand.
#include <SDL.h>

#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "app/launch.h"
#include "app/session.h"

int main(int argc, char** argv) {
  // A file-size limit fails the write that passes it (the save keeps its old file) instead of
  // killing the game.
  std::signal(SIGXFSZ, SIG_IGN);
  app::Launch l = app::launch(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
  if (l.exit) return *l.exit;
  int status = app::kExitDone;
  {
    std::string error;
    auto session = app::Session::open(l.options, error);
    if (!session) {
      std::cerr << "lira: " << error << "\n";
      return app::kExitFailed;
    }
    status = session->play(l.script ? &*l.script : nullptr, std::cout, std::cerr);
  }
  SDL_Quit();
  return status;
}
