// The pause: Escape in a room of the game opens a small menu over the dimmed frame, and the
// world's clock stands still while it is open (timers, paths, animations, the typewriter).
// Escape again or "Continuar" closes it. "Volumen" leads to the music and effects volumes, five
// steps each; "Texto" cycles the typewriter's pace; "Idioma" the language of every text; all
// are kept in the user's settings. The rows' texts are looked up as they are drawn, so they
// change with the language at once.
#pragma once
#include <string>
#include <vector>

#include "runtime/entity.h"
#include "runtime/types.h"

namespace lira {

// Lives for the whole run, beside the pacing controller: opens the menu.
struct obj_pausa : rt::Entity {
  RT_KIND(obj_pausa, rt::Entity)
  void on_create() override;
  void on_key_released(rt::Key k) override;
};

enum class FilaPausa { continuar, volumen, texto, idioma, pantalla, salir, musica, efectos, volver };

struct obj_menu_pausa : rt::Entity {
  RT_KIND(obj_menu_pausa, rt::Entity)
  bool en_volumen = false;  // the page of the two volumes
  int elegida = -1;         // the row the keys or the pointer rest on; -1 none

  void on_create() override;   // pauses the world
  void on_destroy() override;  // and lets it run again
  void on_key_released(rt::Key k) override;
  void on_global_left_released() override;
  void on_step() override;
  void on_draw() override;

  std::vector<FilaPausa> filas() const;
  rt::Box caja(int fila) const;     // room coordinates
  std::string texto(FilaPausa f) const;
  // Acts on a row; `sentido` (+1 / -1) raises or lowers a volume, or steps the text pace or the
  // language forward or back.
  void activar(FilaPausa f, int sentido);

 private:
  int fila_bajo_puntero() const;
  double ultimo_x_ = 0, ultimo_y_ = 0;
};

}  // namespace lira
