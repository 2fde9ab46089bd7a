// How a game plugs into the program: it registers its kinds and rooms on the world.
#pragma once
#include <string>

#include "runtime/probe.h"

namespace rt {

class World;

class Game {
 public:
  virtual ~Game() = default;
  // Called once after the world's assets are loaded and before World::start(). Register kinds
  // and rooms here, name the first room (World::set_first_room) and check the assets;
  // false with `error` (naming what is missing) refuses to start.
  virtual bool install(World& world, std::string& error) = 0;
  // For the script runner; nullptr when the game offers none.
  virtual Probe* probe() { return nullptr; }
};

}  // namespace rt
