// Choice options: one entity per reply of a menu, drawn as a band stacked from the bottom of
// the view (slots 1 to 4) or, compactly, from its top (slots 10 to 13). The pointer picks one
// with a click; so do the keys: 1 to 4 the bands from the top down, the up and down arrows mark
// one (shown as the pointer shows it) and Enter picks the marked one.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "conversation/dialogo.h"
#include "frame/boton_menu.h"
#include "frame/game_state.h"
#include "runtime/entity.h"
#include "runtime/kind.h"
#include "runtime/types.h"
#include "runtime/world.h"

namespace lira {

inline constexpr rt::Color kOpcionBlanco{255, 255, 255};  // 16777215
inline constexpr rt::Color kOpcionVerde{0, 255, 0};       // 65280

// How an option draws its band.
enum class Dibujo { opcion, combate };

struct OpcionDef {
  std::string clave;  // option key
  int slot = 1;       // fixed slot, unless slot_regla is set
  std::function<int(const GameState&)> slot_regla;
  int talk = 0;                // the value the pick gives `talk`
  std::string siguiente;       // kind of the next line ("" : no next line)
  std::string jefe;            // character kind handed to the next line as jefe
  Dibujo dibujo = Dibujo::opcion;
  bool al_pulsar = false;      // pick on the press instead of the release
};

struct obj_dialogo_opciones_base : rt::Entity {
  RT_KIND(obj_dialogo_opciones_base, rt::Entity)

  std::string blabla;
  rt::Color color = kOpcionBlanco;
  int slot = 1;
  int unavez = 0;
  std::string habla = "Lira";
  bool marcada = false;  // marked by the arrow keys

  // Option kinds return their data here.
  virtual const OpcionDef& def() const;

  void on_create() override;
  void on_step() override;
  // On the key going down: a key held from the line before the menu picks nothing.
  void on_key_pressed(rt::Key k) override;
  void on_alarm(int index) override;
  void on_left_released() override;
  void on_left_pressed() override;
  void on_draw() override;

  // The pick: talk, the next line with its jefe, every option removed. Kinds add their effects
  // by overriding and calling this (or replacing it entirely).
  virtual void elegir();
  // Timer 0, ten frames after creation; a kind may replace it.
  virtual void alarma_0();

 private:
  double ultimo_x_ = 0, ultimo_y_ = 0;  // the pointer, for the first option, which leads the keys
};

// Where a slot's band stands in the view: its top, its height (the band's vertical factor) and
// the y its text is centred on.
struct BandaOpcion {
  double top, alto, texto_y;
};
BandaOpcion banda_de_slot(const rt::View& v, Dibujo dibujo, int slot);
// The options on screen from the top of the view down.
std::vector<obj_dialogo_opciones_base*> opciones_de_arriba_abajo(rt::World& world);

// An option's data for its LIRA_OPCION row: its key and slot, the `talk` the pick gives, the
// kind of the next line and the character kind handed to it as jefe.
OpcionDef opcion(std::string clave, int slot, int talk = 0, std::string siguiente = "",
                 std::string jefe = "", bool al_pulsar = false);

// Setup: blabla from the option table (side effect included), opacity 0, unavez 0, timer 0 for
// 10 frames.
void dialogo_opciones(obj_dialogo_opciones_base& option, std::string_view key);
// Draw routines by slot: place the entity, highlight, band, text.
void dibujar_opcion(obj_dialogo_opciones_base& option, int slot);
void dibujar_opcion_combate(obj_dialogo_opciones_base& option, int slot);

// Writes an option kind's def() from an OpcionDef built once, e.g.
//   LIRA_OPCION(obj_dialogo_x_1, opcion_x("x_1", 1, 4))
#define LIRA_OPCION(Kind, ...)                      \
  const ::lira::OpcionDef& Kind::def() const {     \
    static const ::lira::OpcionDef d = __VA_ARGS__; \
    return d;                                       \
  }

// Removes every option on screen.
void quitar_opciones(rt::World& world);
// Nothing of a conversation on screen: no line and no choice option.
bool sin_dialogo(rt::World& world);
// Slot rule helper for menus that close their gaps: `primero` plus one for every option before
// this one that is on screen. Each earlier option stands for an item; it is shown while the item
// is absent from the pockets (`si_falta`, the shop and the black market) or while it is carried
// (`!si_falta`, the weapons of the robbery).
int slot_tras(const GameState& st, int primero, const std::vector<std::string>& items_antes,
              bool si_falta = true);

}  // namespace lira
