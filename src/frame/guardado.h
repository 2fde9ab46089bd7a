// The autosave: the state at the door of the last room where the input became free, so that a
// player can go on after a death. The file (partida.txt in the user's folder) holds the room
// and every game-state field by its probe name, the pockets among them.
#pragma once
#include <optional>
#include <string>

#include "frame/archivo_datos.h"
#include "frame/game_state.h"
#include "runtime/entity.h"

namespace lira {

class Game;

inline constexpr const char* kArchivoPartida = "partida.txt";
inline constexpr const char* kTipoPartida = "lira-partida";
inline constexpr int kVersionPartida = 1;

// The room and every game-state field.
Campos campos_de_partida(const GameState& st, const std::string& sala);
// The state a save gives back, built over `base` (the new game the title made): every field the
// file holds, but those that belong to this run of the program rather than to the story (the
// pacing factors, the hovered entity's id). Fields a file lacks keep their value in `base`, and
// keys the game does not know are left alone. nullopt, with the reason, when a value is
// malformed or out of its range, the pockets are not what the game's can hold (what the
// inventory's hook says: a game that was never installed takes any), or the room is not the one
// the door key leads to.
std::optional<GameState> partida_de_campos(const Game& g, const Campos& campos, const GameState& base,
                                           std::string& porque);

// Continuing: `st` takes every field of `partida` but those of this run of the program.
void restaurar_partida(GameState& st, const GameState& partida);

// A state that can only end in death (the cell after refusing the chief, the operation without
// consent) is never saved.
bool sin_salida(const GameState& st);

// Why the title could not continue `st` in `sala` were it saved (the loader's own rules, through
// the file's text); nullopt when it could.
std::optional<std::string> por_que_no_se_continuaria(const Game& g, const GameState& st, const std::string& sala);

// Writes the save, unless the title could not continue it (one line on stderr, and the last
// save stays) or the folder holds a save of a newer format.
bool guardar_partida(const Game& g, const GameState& st, const std::string& sala);
// The saved state over `base`; nullopt when there is none or it is ignored (one line on stderr).
// A save of a newer format is kept as it is: from then on this run neither writes nor removes
// it (`partida_mas_nueva`), and says so only the once.
std::optional<GameState> leer_partida(Game& g, const GameState& base);
// Removes the save (not one of a newer format).
void borrar_partida(const Game& g);

// The title's note (an interface text) when the save is of a newer format and this run will
// not be saved.
inline constexpr const char* kTextoPartidaMasNueva = "aviso_partida_mas_nueva";

// Lives for the whole run, beside the pacing controller. At every room change it keeps the state
// as it stands at the door (before the new room charges a fare or starts a scene), and writes it
// the first time the input is free in the room it led to: no fade on screen, the player there,
// `accion` 1 and `conversacion` 0. The ending ("final") removes the save. With a save of a newer
// format it writes and removes nothing, and shows kTextoPartidaMasNueva on the title.
struct obj_autoguardado : rt::Entity {
  RT_KIND(obj_autoguardado, rt::Entity)
  GameState en_la_puerta;
  bool pendiente = false;
  bool final_visto = false;
  void on_create() override;
  void on_room_end() override;
  void on_end_step() override;
  void on_draw() override;
};

}  // namespace lira
