// Writes one headless shot of every room of the game, as a player entering it would see it once
// the fade-in has cleared: <build>/roomshots/NN_room.png. Usage: roomshots [OUT_DIR]
#include <SDL.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "frame/entry.h"
#include "frame/game.h"
#include "frame/target_street.h"
#include "runtime/backend.h"
#include "runtime/world.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  const fs::path out = argc > 1 ? fs::path(argv[1]) : fs::path(LIRA_BINARY_DIR) / "roomshots";
  fs::create_directories(out);
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);

  std::string error;
  int status = 0;
  {
    auto world = std::make_unique<rt::World>();
    world->rng().set_fixed_seed(1);
    if (!world->assets().load_manifest(LIRA_ASSET_BUILD_DIR, error)) {
      std::cerr << "roomshots: " << error << "\n";
      return 1;
    }
    auto backend = rt::make_headless_backend(rt::BackendOptions{}, error);
    if (!backend) {
      std::cerr << "roomshots: " << error << "\n";
      return 1;
    }
    backend->attach(*world);
    auto game = lira::make_game();
    world->set_game(game.get());
    if (!game->install(*world, error)) {
      std::cerr << "roomshots: " << error << "\n";
      return 1;
    }
    world->start();
    auto frames = [&](int n) {
      for (int i = 0; i < n; ++i) backend->frame(*world);
    };
    frames(2);
    int n = 0;
    for (const auto& name : lira::kRoomNames) {
      std::string room(name);
      if (room == "nivel_logo") {
        frames(240);  // the logo has faded into the title
      } else {
        auto& st = lira::game(*world).st;
        st.door = room == "trepanaciones" ? "operacion" : room;
        st.door_anterior = "????";
        world->goto_room(room);
        frames(130);  // 60 frames of black, 40 of clearing, and a little more
      }
      char prefix[8];
      std::snprintf(prefix, sizeof prefix, "%02d_", n++);
      const fs::path file = out / (prefix + room + ".png");
      if (!backend->save_png(file.string(), error)) {
        std::cerr << "roomshots: " << error << "\n";
        status = 1;
      }
    }
    std::cout << "roomshots: " << n << " rooms in " << out.string() << "\n";
    world.reset();
  }
  SDL_Quit();
  return status;
}
