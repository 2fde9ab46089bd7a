// The logo room's title entity: starts a new game on creation, shows the logo then the title
// picture, and takes the start click. When an autosave can be continued, the title picture
// offers "Continuar" beside "Nueva partida" instead, and only a click on one of them starts.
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
  void on_create() override;  // the new game
  void on_alarm(int index) override;
  void on_step() override;
  void on_global_left_released() override;
  void on_draw() override;

  // Where the two choices stand, in room coordinates.
  rt::Box caja_continuar() const;
  rt::Box caja_nueva_partida() const;

 private:
  void empezar(bool continuar);
};

// Interface keys of the two choices.
inline constexpr const char* kTextoContinuar = "titulo_continuar";
inline constexpr const char* kTextoNuevaPartida = "titulo_nueva_partida";

}  // namespace lira
