// The game context: one per world. It owns the game-state record, the text catalogue, the walk
// grid of the current room and the table of rooms, and plugs the game into the runtime.
// Every entity reaches it through its world: `game(*this)`, `gs(*this)`.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "conversation/catalogue.h"
#include "frame/ajustes.h"
#include "frame/game_state.h"
#include "runtime/game.h"
#include "runtime/grid.h"
#include "runtime/room.h"
#include "runtime/world.h"

namespace lira {

class Game : public rt::Game {
 public:
  Game();
  ~Game() override;

  GameState st;
  Catalogue catalogue;
  rt::Grid grid;  // walk grid of the current room (built at room start by the pointer controller)

  // The user's folder for the autosave and the settings; empty keeps nothing on disk.
  std::string carpeta_datos;
  // The folder holds a save of a newer format: this run plays without saving and keeps it.
  bool partida_mas_nueva = false;
  Ajustes ajustes;
  // The language --lang asked for; it wins over the settings' until the player picks one in the
  // pause menu (see aplicar_idioma). Empty: the settings decide.
  std::string idioma_pedido;
  bool ajustes_leidos = false;  // read once a run: by the program before the window opens, else by the title

  // The 32 rooms in room-number order. Filled with plain placeholder rooms first; every folder's
  // install function then fills in the rooms it owns (layout, background, creation code) before
  // they are handed to the world.
  std::vector<rt::RoomDef> rooms;
  rt::RoomDef& room(const std::string& name);  // throws std::out_of_range for an unknown name

  // Pictures, sounds and fonts the game asks for; checked against the assets at start-up.
  std::vector<std::string> required_sprites;
  std::vector<std::string> required_sounds;
  std::vector<std::string> required_fonts;

  rt::World& world() const { return *world_; }

  bool install(rt::World& world, std::string& error) override;
  rt::Probe* probe() override { return probe_.get(); }
  void set_probe(std::unique_ptr<rt::Probe> p);

 private:
  rt::World* world_ = nullptr;
  std::unique_ptr<rt::Probe> probe_;
};

// Each folder registers its kinds, fills its rooms, adds its catalogue effects and its required
// assets. Called by Game::install in this order, after the catalogue texts are loaded and the
// placeholder rooms made, before the rooms go to the world.
void install_frame(rt::World& world, Game& game);         // src/frame
void install_player(rt::World& world, Game& game);        // src/player
void install_conversation(rt::World& world, Game& game);  // src/conversation
void install_inventory(rt::World& world, Game& game);     // src/inventory
void install_world(rt::World& world, Game& game);         // src/world (every location)

inline Game& game(rt::World& w) { return static_cast<Game&>(*w.game()); }
inline Game& game(const rt::Entity& e) { return game(e.world()); }
inline GameState& gs(const rt::Entity& e) { return game(e).st; }

// A timer meant to last n frames at 60 frames per second: n x vel_alarm rounded to the nearest
// whole frame, never below 1.
int paced_frames(const GameState& st, double n);
inline void arm(rt::Entity& e, int timer, double n) { e.alarm[timer] = paced_frames(gs(e), n); }

// The interface text of `clave` (a name, a label, a menu row) in the language shown now: looked
// up each time it is drawn, so a change of language shows on the next frame. {1}... in the text
// are `valores`. A missing key shows the key itself, with one line on stderr.
std::string texto_interfaz(rt::World& w, std::string_view clave,
                           const std::vector<std::string>& valores = {});

// One line on standard error ("lira: ..."), for a state the game gets over with a fallback of
// its own: a missing row, a failed path, an unknown key. Game code never throws for these.
void aviso(const std::string& que);

}  // namespace lira
