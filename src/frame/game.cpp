/*
 * Plugs the game into the runtime and holds helpers that the entities share. Game::install runs
 * the folders' install functions, hands the filled rooms to the world and then checks the required
 * assets; a failure comes back as false with the reason in `error`. The helpers that need the game
 * reach it through the world they are handed, and an absent catalogue, hook or player has a
 * fallback: the key itself, nothing done, or nullptr.
 */
#include "frame/game.h"

#include "runtime/excerpt.h"

#include <cmath>
#include <iostream>
#include <set>
#include <stdexcept>

namespace lira {

Game::Game() = default;
Game::~Game() = default;

rt::RoomDef& Game::room(const std::string& name) {
  for (auto& r : rooms)
    if (r.name == name) return r;
  throw std::out_of_range("no room named " + name);
}

void Game::set_probe(std::unique_ptr<rt::Probe> p) { probe_ = std::move(p); }

int paced_frames(const GameState& st, double n) {
  // With n = 60 and vel_alarm 0.5 this is 30 frames; n = 1 with 0.4 rounds to 0 and is raised to 1
  // below.
  const long frames = std::lround(n * st.vel_alarm);
  return frames < 1 ? 1 : static_cast<int>(frames);
}

std::string texto_interfaz(rt::World& w, std::string_view clave,
                           const std::vector<std::string>& valores) {
  const Game& g = game(w);
  return g.texts ? g.texts->interface_text(clave, g.st, valores) : std::string(clave);
}

void tomar_pantalla(rt::World& w) {
  if (const auto& f = game(w).ganchos.tomar_pantalla) f(w);
}

rt::Entity* ella(rt::World& w) {
  const std::vector<rt::Entity*> v = w.all("obj_player");
  return v.empty() ? nullptr : v.front();
}

void aviso(const std::string& que) { std::cerr << "lira: " << que << '\n'; }

bool Game::install(rt::World& world, std::string& error) {
  // Both links are made before the folders run, since game(world) works only once the world knows
  // its game.
  world_ = &world;
  world.set_game(this);
  try {
    install_frame(world, *this);
    install_player(world, *this);
    install_conversation(world, *this);
    install_inventory(world, *this);
    install_world(world, *this);
    if (texts) texts->check();
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
  for (const auto& r : rooms) world.add_room(r);
  world.set_first_room("nivel_logo");

  // One line however much is missing: how many, the first, and where they were looked for.
  std::set<std::string> missing;
  std::string first;
  // The set drops repeats, so a name required twice counts once; the word in front keeps a picture
  // and a sound of the same name apart.
  auto check = [&](const std::vector<std::string>& names, const char* what, auto&& found) {
    for (const auto& n : names)
      if (!found(n) && missing.insert(std::string(what) + " " + n).second && first.empty())
        first = std::string(what) + " " + n;
  };
  const rt::Assets& a = world.assets();
  check(required_fonts, "font", [&](const std::string& n) { return a.find_font(n) != nullptr; });
  check(required_sprites, "picture", [&](const std::string& n) { return a.find_sprite(n) != nullptr; });
  check(required_sounds, "sound", [&](const std::string& n) { return a.find_sound(n) != nullptr; });
  if (!missing.empty()) {
    error = "missing assets: " + std::to_string(missing.size()) + " of the game's pictures, sounds and fonts are missing" +
            (a.directory().empty() ? std::string() : " from " + rt::excerpt(a.directory(), 160)) + " (the first: " + first + ")";
    return false;
  }
  return true;
}

}  // namespace lira
