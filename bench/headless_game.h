// The whole game on the headless backend, for benchmarks that measure real frames.
#pragma once
#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "frame/entry.h"
#include "frame/game.h"
#include "runtime/backend.h"
#include "runtime/world.h"

namespace bench {

// The whole game on a backend of the caller's choice (make_headless_backend by default).
struct HeadlessGame {
  using MakeBackend = std::unique_ptr<rt::Backend> (*)(const rt::BackendOptions&, std::string&);
  std::unique_ptr<rt::Backend> backend;
  std::unique_ptr<rt::Game> game;
  std::unique_ptr<rt::World> world;

  explicit HeadlessGame(const rt::BackendOptions& options, MakeBackend make = rt::make_headless_backend) {
    if (make == rt::make_headless_backend) SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);  // a sound device that plays nowhere
    std::string error;
    world = std::make_unique<rt::World>();
    world->rng().set_fixed_seed(1);
    if (!world->assets().load_manifest(LIRA_ASSET_BUILD_DIR, error)) throw std::runtime_error(error);
    backend = make(options, error);
    if (!backend) throw std::runtime_error(error);
    backend->attach(*world);
    game = lira::make_game();
    world->set_game(game.get());
    if (!game->install(*world, error)) throw std::runtime_error(error);
    world->start();
  }
  ~HeadlessGame() { world.reset(); }  // entities go before the game and the backend

  void frames(int n) {
    for (int i = 0; i < n; ++i) backend->frame(*world);
  }
  // Enters the room as a door would and waits until the fade-in has cleared.
  void enter(const std::string& room) {
    auto& st = lira::game(*world).st;
    st.door = room == "trepanaciones" ? "operacion" : room;
    st.door_anterior = "????";
    world->goto_room(room);
    frames(130);
  }
};

}  // namespace bench
