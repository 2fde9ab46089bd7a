// The pockets, the inventory button with its panel, the item icons and taking an item in hand.
#pragma once
#include <string>
#include <string_view>

#include "frame/game_state.h"
#include "player/control_ui.h"
#include "runtime/entity.h"
#include "runtime/kind.h"

namespace lira {

// --- pockets: GameState::bolsillos, item kind names in the order gained ---
// (bolsillo_buscar and bolsillo_tiene, which only read them, are in frame/game_state.h)
void bolsillo_agregar(GameState& st, const std::string& item);  // appends (no duplicates)
void bolsillo_quitar(GameState& st, int posicion);  // out of range: nothing
void bolsillo_quitar(GameState& st, const std::string& item);  // absent: nothing

// --- items ---
struct ItemInfo {
  std::string_view kind;      // "item_foto_hijo"
  std::string_view nombre;    // hover name: its interface key (the kind's own name)
  double escala;              // icon scale
  std::string_view mano;      // hand key (GameState::actividad_2)
  std::string_view sprite;    // icon picture (also the picture at the pointer)
};
// The ten item kinds in their fixed order; nullptr for an unknown kind.
const ItemInfo* item_info(std::string_view kind);
// The hand key of an item kind; "nada" for an unknown kind.
std::string_view clave_mano(std::string_view kind);

inline constexpr int kPanelSlots = 8;
// Why the pockets of `st` cannot be (an item of no kind, one twice, more than the panel holds);
// "" when they can. The saves ask it through Game::ganchos.
std::string bolsillos_imposibles(const GameState& st);
// Icon positions around the view's centre: slots 0-3 on the top row, 4-7 on the bottom row.
inline constexpr double kPanelColumnas[4] = {-72, -25, 25, 72};
inline constexpr double kPanelFilas[2] = {-27, 27};

struct obj_item_base : obj_del_interfaz {
  RT_KIND(obj_item_base, obj_del_interfaz)

  virtual std::string_view item() const { return {}; }  // its kind name
  int slot = 0;

  void on_create() override;
  void on_left_pressed() override;  // takes the item in hand
  void on_destroy() override;       // clears the hover state
  void on_draw() override;
};

#define LIRA_ITEM(name)                                     \
  struct name : obj_item_base {                             \
    RT_KIND(name, obj_item_base)                            \
    std::string_view item() const override { return #name; } \
  };
LIRA_ITEM(item_foto_hijo)
LIRA_ITEM(item_formulario)
LIRA_ITEM(item_formulario_rellenado)
LIRA_ITEM(item_llaves_casa)
LIRA_ITEM(item_dinero)
LIRA_ITEM(item_botella)
LIRA_ITEM(item_gas_pimienta)
LIRA_ITEM(item_pistola)
LIRA_ITEM(item_cuchillo)
LIRA_ITEM(item_tabaco)
#undef LIRA_ITEM

inline constexpr const char* kSprInventario = "spr_inventario";            // 3 frames, one a verb
inline constexpr const char* kSprInventarioGeneral = "spr_inventario_general";
inline constexpr const char* kSprDineroUi = "spr_dinero_ui";

// The inventory button (bottom-left of the view) with the money count, and its panel. The
// button and the Tab key open and close the panel; a click outside it, a right click and Escape
// close it too.
struct obj_inventario : obj_del_interfaz {
  RT_KIND(obj_inventario, obj_del_interfaz)

  int activado = 0;  // 1 while the panel is open
  // The locks when the panel opened (it opens only on free input); closing it restores them.
  int accion_hallada = 1;
  int conversacion_hallada = 0;

  void on_create() override;
  void on_step() override;  // frame by verb
  void on_left_released() override;
  void on_global_left_released() override;  // a click outside the panel
  void on_key_released(rt::Key k) override;
  void on_draw() override;

  bool panel_abierto() const override { return activado == 1; }
  void cerrar_panel() override { cerrar(); }

  // What the button does: opens the panel while the input is free, closes it when open.
  void alternar();
  void abrir();
  void cerrar();
  // Where the panel's picture stands (room coordinates); empty when there is none.
  rt::Box caja_panel() const;
};

// Closes the panel of every inventory button and removes every icon (taking an item in hand).
void cerrar_inventario(rt::World& world);

}  // namespace lira
