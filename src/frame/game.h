// The game context: one per world. It owns the game-state record, the game's texts, the walk
// grid of the current room, the table of rooms and the hooks of the folders above the frame,
// and plugs the game into the runtime.
// Every entity reaches it through its world: `game(*this)`, `gs(*this)`.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/ajustes.h"
#include "frame/game_state.h"
#include "frame/texts.h"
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
  // The texts: the catalogue, put here by the conversation folder (`catalogue(game)`); none in a
  // game that was never installed, which shows every interface key as it is.
  std::unique_ptr<Texts> texts;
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

  // What the folders below player/ and inventory/ ask of them. Each hook is set by the install
  // function of the folder that owns the behaviour; one left empty does nothing (a game that was
  // never installed, as a test of the saves makes, has none).
  struct Ganchos {
    // player/: her animation speed before pacing, shown on this very frame (the blackout).
    std::function<void(rt::World&, double)> velocidad_de_ella;
    // player/: a line, a menu or a scene takes the screen: her walk ends where she stands.
    std::function<void(rt::World&)> tomar_pantalla;
    // player/: a remark under way stops her: a walk on the spot, anything else at its path's end.
    std::function<void(rt::World&)> parar;
    // player/: whether she is walking now.
    std::function<bool(rt::World&)> andando;
    // player/: her talking pose; her idle pose (`parada` also stops its picture).
    std::function<void(rt::World&)> pose_hablar;
    std::function<void(rt::World&, bool parada)> pose_quieta;
    // player/: the idle pose of an interactable ("" for any other entity), and its animation
    // speed before pacing (false, and nothing done, for any other entity).
    std::function<std::string(const rt::Entity&)> reposo;
    std::function<bool(rt::Entity&, double)> velocidad;
    // inventory/: why a save's pockets cannot be continued (an item of no kind, one twice, more
    // than the panel holds); "" when they can.
    std::function<std::string(const GameState&)> bolsillos_imposibles;
  } ganchos;

  rt::World& world() const { return *world_; }

  bool install(rt::World& world, std::string& error) override;
  rt::Probe* probe() override { return probe_.get(); }
  void set_probe(std::unique_ptr<rt::Probe> p);

 private:
  rt::World* world_ = nullptr;
  std::unique_ptr<rt::Probe> probe_;
};

// Each folder registers its kinds, fills its rooms, adds its catalogue texts and effects, its
// hooks and its required assets. Called by Game::install in this order, before the rooms go to
// the world; the texts are checked after the last.
void install_frame(rt::World& world, Game& game);         // src/frame
void install_player(rt::World& world, Game& game);        // src/player
void install_conversation(rt::World& world, Game& game);  // src/conversation (loads the texts)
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

// Whatever opens a line, a menu or a scene takes the screen first: her walk ends where she
// stands (the hook player/ sets).
void tomar_pantalla(rt::World& w);

// Her, the player of the room (the kind obj_player of player/, found by its name), or nullptr.
rt::Entity* ella(rt::World& w);

// One line on standard error ("lira: ..."), for a state the game gets over with a fallback of
// its own: a missing row, a failed path, an unknown key. Game code never throws for these.
void aviso(const std::string& que);

}  // namespace lira
