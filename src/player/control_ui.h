// The pointer controller (the verb cursor, the hover label, the item in hand), the verb button
// and the interface areas over which a click never walks.
#pragma once
#include <string>

#include "runtime/entity.h"
#include "runtime/world.h"

namespace lira {

struct Interactable;

// Parent of every on-screen area a click must not also send the player walking to: the verb
// button here, the inventory button and panel elsewhere. One that opens a panel says so, and
// closes it when the player goes back (Escape, a right click).
struct obj_del_interfaz : rt::Entity {
  RT_KIND(obj_del_interfaz, rt::Entity)
  virtual bool panel_abierto() const { return false; }
  virtual void cerrar_panel() {}
};

// Whether an interface area has its panel open; closing every open one.
bool panel_abierto(rt::World& w);
void cerrar_paneles(rt::World& w);

// The verb button: frame 0 "mirar", 1 "hablar", 2 "coger". Stands at the bottom-right corner
// of the view at scale 0.6; hidden and deaf while a choice option is on screen.
struct obj_accion_activa : obj_del_interfaz {
  RT_KIND(obj_accion_activa, obj_del_interfaz)
  void on_create() override;
  void on_step() override;
  void on_left_released() override;
  void on_draw() override;
};

struct obj_control_ui : rt::Entity {
  RT_KIND(obj_control_ui, rt::Entity)
  void on_create() override;
  void on_global_right_released() override;
  void on_global_left_released() override;
  void on_end_step() override;  // the hover follows the pointer (refrescar_hover)
  void on_draw() override;
};

// "mirar" -> "hablar" -> "coger" -> "mirar".
std::string siguiente_verbo(const std::string& verbo);
void avanzar_verbo(rt::World& w);
// The cursor picture of a verb ("spr_raton_mirar"...); unknown verbs give the plain cursor.
std::string cursor_de_verbo(const std::string& verbo);
// Sets the pointer controller's picture (nothing when there is no controller).
void poner_cursor(rt::World& w, const std::string& sprite_name);
// Whether the cursor shows the plain picture (the player may walk); true without a controller.
bool cursor_es_base(rt::World& w);
// Clears the hover state: seleccionado = 0 and the plain cursor. For removal handlers of
// interactables and inventory icons.
void soltar_hover(rt::World& w);
// Whether a choice option is on screen (kind "obj_dialogo_opciones_base" by name).
bool hay_opciones(rt::World& w);
// The picture drawn at the pointer for a hand key, or "" for none.
std::string dibujo_en_mano(const std::string& hand_key);

// Where the hover label of `e` stands with these offsets: the top centre of its name, kept whole
// inside the view; `caja`, when given, gets the box the name covers.
rt::Point lugar_de_etiqueta(rt::World& w, const Interactable& e, int modificador_x, int modificador_y,
                            const rt::Font& f, rt::Box* caja = nullptr);
// A name in the hover label's style, its top centre at (x, y); the draw state is left as it was.
void dibujar_etiqueta(rt::World& w, const rt::Font& f, double x, double y, const std::string& texto);

}  // namespace lira
