// The logo room's title entity: starts a new game on creation, shows the logo then the title
// picture with "Nueva partida" on it, and takes the start click. When an autosave can be
// continued, the title picture offers "Continuar" beside "Nueva partida" instead, and only a
// click on one of them starts; "Nueva partida" then asks first, since the save will be lost
// (Enter or "Sí" starts anew; Escape, a right click or "No" go back to the two choices).
#pragma once
#include <optional>

#include "frame/game_state.h"
#include "runtime/entity.h"
#include "runtime/types.h"

namespace lira {

inline constexpr const char* kLogoSprite = "spr_logo";
inline constexpr const char* kTitleSprite = "spr_titulo";
inline constexpr double kTitlePictureHeight = 239;

struct obj_titulo : rt::Entity {
  RT_KIND(obj_titulo, rt::Entity)
  int unavez = 0;    // 0 logo, 1 logo fading, 2 title picture, 3 started
  int activado = 0;  // 1 once the start click has been taken
  std::optional<GameState> partida;  // what "Continuar" gives back; none: a click starts anew
  bool preguntando = false;  // asking before a new game throws the save away
  int elegida = 0;           // the answer the keys or the pointer rest on: 0 "Sí", 1 "No"
  void on_create() override;  // the new game
  void on_alarm(int index) override;
  void on_step() override;
  void on_global_left_released() override;
  void on_global_right_released() override;
  void on_key_released(rt::Key k) override;
  void on_draw() override;

  // Where the two choices stand, in room coordinates.
  rt::Box caja_continuar() const;
  rt::Box caja_nueva_partida() const;

 private:
  void empezar(bool continuar);
  double ultimo_x_ = -1, ultimo_y_ = -1;
};

// Interface keys of the two choices and of the question before a new game.
inline constexpr const char* kTextoContinuar = "titulo_continuar";
inline constexpr const char* kTextoNuevaPartida = "titulo_nueva_partida";
inline constexpr const char* kPreguntaNuevaPartida = "confirmar_nueva_partida";

}  // namespace lira
