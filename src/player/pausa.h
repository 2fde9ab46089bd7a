// The pause: Escape in a room of the game opens a small menu over the dimmed frame, and the
// world's clock stands still while it is open (timers, paths, animations, the typewriter).
// Escape or a right click goes back one page, and closes it from its first; so does
// "Continuar". "Volumen" leads to the music and effects volumes, five steps each; "Texto" cycles
// the typewriter's pace; "Idioma" the language of every text; "Pantalla completa" says whether
// it is on and switches it; all are kept in the user's settings. "Salir" and Backspace (in the
// menu or in play) ask before quitting. The rows' texts are looked up as they are drawn, so
// they change with the language at once.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "runtime/entity.h"
#include "runtime/types.h"
#include "runtime/world.h"

namespace lira {

inline constexpr const char* kPreguntaSalir = "confirmar_salir";  // interface keys

// Lives for the whole run, beside the pacing controller: opens the menu (Escape; Backspace on
// the question to quit), closes an open panel first (Escape), and keeps the window's state in
// the settings when the player changes it (fullscreen, the window's size).
struct obj_pausa : rt::Entity {
  RT_KIND(obj_pausa, rt::Entity)
  void on_create() override;
  void on_key_released(rt::Key k) override;
  void on_end_step() override;

 private:
  std::optional<rt::DisplayState> visto_;
};

enum class PaginaPausa { principal, volumen, salir };
enum class FilaPausa { continuar, volumen, texto, idioma, pantalla, salir, musica, efectos, volver, si, no };

struct obj_menu_pausa : rt::Entity {
  RT_KIND(obj_menu_pausa, rt::Entity)
  PaginaPausa pagina = PaginaPausa::principal;
  PaginaPausa primera = PaginaPausa::principal;  // going back from it closes the menu
  int elegida = -1;  // the row the keys or the pointer rest on; -1 none

  void on_create() override;   // pauses the world
  void on_destroy() override;  // and lets it run again
  void on_key_released(rt::Key k) override;
  void on_global_left_released() override;
  void on_global_right_released() override;
  void on_step() override;
  void on_draw() override;

  // Opens on `p`: back from it closes the menu.
  void abrir_en(PaginaPausa p);
  std::vector<FilaPausa> filas() const;
  rt::Box caja(int fila) const;     // room coordinates
  std::string texto(FilaPausa f) const;
  // Acts on a row; `sentido` (+1 / -1) raises or lowers a volume, or steps the text pace or the
  // language forward or back.
  void activar(FilaPausa f, int sentido);
  // One page back; from the first page the menu closes.
  void atras();

 private:
  void ir_a(PaginaPausa p);
  int fila_bajo_puntero() const;
  double ultimo_x_ = 0, ultimo_y_ = 0;
};

}  // namespace lira
