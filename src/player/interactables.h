// Characters, things and doors: the three archetypes, their creation routines, the approach
// routines that walk the player next to them and the arrival dispatch `accion_player`.
//
// A location kind derives from one archetype, calls its creation routine in on_create and
// either fills in `patron` (the standard verb pattern as data) or overrides the handlers.
//
//   struct obj_teodor : obj_npc_base {
//     RT_KIND(obj_teodor, obj_npc_base)
//     void on_create() override {
//       create_npc(*this, "spr_teodor_quieto", "izquierda", "Teodor");
//       patron = {.clave_hablar = "Teodor", .dialogo = "obj_dialogo_teodor",
//                 .descripcion = "obj_descripcion_teodor", .clave_coger = "Teodor",
//                 .coger = "obj_coger_no_A"};
//     }
//   };
#pragma once
#include <string>

#include "runtime/entity.h"
#include "runtime/world.h"

namespace lira {

struct obj_player;
struct GameState;

// The input is free: no conversation holds it and no item is in hand.
bool libre(const GameState& st);

// One owner of the screen at a time.
//
// Whatever opens a line, a menu, a hold-up, a boarding, a death or a scene takes the screen
// first (the line and option bases and bloquear do it): her own walk ends where she stands, in
// her idle pose and on a free cell of the walk grid, and what she had queued for its end is
// dropped. Scripted moves of hers (a seated slide, the walk to the collapse) are the scene's own
// and go on.
void tomar_pantalla(rt::World& w);
// Something holds the screen: a line or a menu, a scene that took the input (accion 0), an item
// in hand, a fade (a room change, or a room still opening), a death. A remark alone does not: it
// goes at the next press. What opens by itself (a bus, a stop, an arrival, a hold-up) waits
// while this holds, or gives up.
bool pantalla_ocupada(rt::World& w);
// Free for anything to open: the input free and nothing holding the screen.
bool libre(rt::World& w);
// A scene takes the screen: her walk ends (tomar_pantalla), no verbs, and a conversation holds
// the input until it gives it back.
void bloquear(rt::World& w);
// Her own walk stops where she stands, on a free cell: if the step she was on left her in a
// blocked one, she finishes it to the next point of her path that is free. Nothing queued stays.
void parar_en_el_sitio(obj_player& p);
// The use refusal on release: with an item in hand (accion = 2), the remark obj_usar_no at `e`.
void usar_no(rt::Entity& e);

// The hover rule of a kind: what entering it sets, and when.
struct Hover {
  int vivo = 0;
  int modificador_x = 0;
  int modificador_y = -5;
  bool solo_con_accion = false;  // entered only while accion = 1 (doors)
  bool cambia_cursor = true;     // false: the cursor picture stays (street passages)
};

// The standard verb pattern, as data. The pattern is on when any kind name below is set; an
// empty kind name does nothing for its verb.
//   "hablar": clave_hablar + dialogo, through empezar_dialogo (walks; timer 1 repeats it on
//             arrival), or at once through empezar_descripcion when hablar_camina is false
//   "mirar":  descripcion, at once through empezar_descripcion
//   "coger":  clave_coger + coger, through empezar_coger (walks; timer 2 repeats it)
//   release with an item in hand (accion = 2): the use refusal obj_usar_no, unless usar_no is false
struct Patron {
  std::string clave_hablar;
  std::string dialogo;
  bool hablar_camina = true;
  std::string descripcion;
  std::string clave_coger;
  std::string coger;
  bool usar_no = true;
  bool activo() const { return !dialogo.empty() || !descripcion.empty() || !coger.empty(); }
};

// The idle cycle of a character: timer 0 shows `accion` (when set) and starts animating; when
// the pose `fin` ends, the character shows the first frame of `quieta` (of `fin` when empty),
// stops, and timer 0 is armed for `pausa` x vel_alarm frames. Without `fin` the animation that
// timer 0 started just loops.
struct Reposo {
  std::string accion;
  std::string fin;
  std::string quieta;
  double pausa = 240;
};

// Shared by the three archetypes (not a kind of its own: queries go by the archetypes).
struct Interactable : rt::Entity {
  std::string nombre;             // hover name: its interface key ("" for none)
  std::string base_actual;        // idle pose (picture name)
  std::string direccion = "derecha";  // "izquierda" is mirrored for characters
  double vel_animacion = 0.1;
  Patron patron;
  Reposo reposo;
  // A character stopped by its creation routine or its idle pause stays still on that picture
  // (the character step keeps its picture speed at 0) until timer 0 starts it again, its
  // picture changes, or a line, remark or choice takes over its poses.
  bool parada = false;
  const rt::Sprite* parada_en = nullptr;  // the picture it stopped on; nullptr: the next one shown

  // The hover name as it is drawn now, in the language shown (empty for none).
  virtual std::string nombre_visible() const;
  // The hover values of this kind; kinds with their own values override it.
  virtual Hover hover() const { return {}; }
  // Whether entering it now selects it (its kind's rule), and the selection itself: the hover
  // state, its label offsets and the verb cursor.
  bool puede_seleccionarse() const;
  void seleccionar();

  void on_mouse_enter() override;
  void on_mouse_leave() override;
  void on_destroy() override;
  void on_right_released() override;
  // The standard pattern (see Patron): verb handlers while the button is held, timers 1 and 2
  // after an arrival, the use refusal on release with an item in hand.
  void on_left_down() override;
  void on_left_released() override;
  void on_alarm(int index) override;

 private:
  void soltar_si_mio();
};

// Keeps the hover true to the pointer, every frame: the hovered entity gone, put to sleep or
// no longer under the pointer is let go, and the interactable under the pointer is selected as
// soon as its kind's rule allows (an entity entered while a line was up is selected when the
// line closes). Run by the pointer controller.
void refrescar_hover(rt::World& w);

// The home's telephone: she takes the call standing this far right of the booth.
inline constexpr double kCabinaLado = 18;

// The hover values of the kinds that have their own (the fridge, the phone, the bus stop, the
// named doors...), by kind name; nullptr for the others. The archetypes' hover() looks here
// first, so those kinds need not repeat them; a kind may still override hover().
const Hover* hover_de_kind(const std::string& kind_name);

struct obj_npc_base : Interactable {
  RT_KIND(obj_npc_base, Interactable)
  Hover hover() const override;
  void on_step() override;
  // Timer 0 runs the idle cycle (see Reposo); timers 1 and 2 the standard pattern.
  void on_alarm(int index) override;
  void on_animation_end() override;
};

struct obj_objeto_base : Interactable {
  RT_KIND(obj_objeto_base, Interactable)
  Hover hover() const override;
  void on_step() override;
};

// Doors are invisible hotspots; timer 0 and timer 5 create the fade-out that changes the room
// to the current `door` key.
struct obj_puerta_base : Interactable {
  RT_KIND(obj_puerta_base, Interactable)
  Hover hover() const override;
  void on_step() override { image_alpha = 1; }
  void on_draw() override {}
  void on_alarm(int index) override;
};

// Stops a character on the picture it shows now; starts it again at vel_animacion x vel_obj.
void parar_animacion(Interactable& e);
void animar(Interactable& e);

// Creation routines.
void create_npc(Interactable& e, const std::string& pose, const std::string& direccion,
                const std::string& nombre);
void create_item(Interactable& e, const std::string& pose, const std::string& nombre);
void create_puerta(Interactable& e, const std::string& nombre);

// Approach routines, run for the caller (the interactable acted on). `kind` is the NAME of the
// entity kind to open; an unregistered name opens nothing. All do nothing unless
// conversacion = 0 and accion = 1. The walking ones open at once, without walking, only when
// she stands where her last approach walk ended and that spot is this caller's own approach
// point (within a few pixels); empezar_dialogo also needs the caller within 80 pixels.
void empezar_dialogo(rt::Entity& caller, const std::string& key, const std::string& kind);
void empezar_descripcion(rt::Entity& caller, const std::string& key, const std::string& kind);
void empezar_coger(rt::Entity& caller, const std::string& key, const std::string& kind);
void empezar_abrir_nevera(rt::Entity& caller, const std::string& key, const std::string& kind);

// The arrival dispatch, run by the player at the end of her paths.
void accion_player(obj_player& p);

// Creates `kind` at (x, y) with its owner `jefe` set to `owner` (0 = none) when the created
// kind has an owner field. Returns nullptr for an unregistered kind.
rt::Entity* crear_con_jefe(rt::World& w, const std::string& kind, double x, double y,
                           rt::EntityId owner);

}  // namespace lira
