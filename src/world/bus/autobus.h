// The ride room lv_autobus: the bus front that runs the ride, the driver, the passenger with his
// bird and the driver's announcements with the choice to get off (the riders come from the streets' spawner).
#pragma once
#include <string>

#include "conversation/dialogo.h"
#include "conversation/opciones.h"
#include "conversation/remarks.h"
#include "player/interactables.h"

namespace lira {

inline constexpr const char* spr_conductor_quieto = "spr_conductor_quieto";
inline constexpr const char* spr_conductor_hablar = "spr_conductor_hablar";
inline constexpr const char* spr_teodor_vivo_quieto = "spr_teodor_vivo_quieto";
inline constexpr const char* spr_teodor_vivo_hablando = "spr_teodor_vivo_hablando";
inline constexpr const char* spr_teodor_vivo_pajaro = "spr_teodor_vivo_pajaro";
inline constexpr const char* spr_teodor_mata_pajaro = "spr_teodor_mata_pajaro";
inline constexpr const char* spr_teodor_muerto_quieto = "spr_teodor_muerto_quieto";
inline constexpr const char* spr_teodor_muerto_hablando = "spr_teodor_muerto_hablando";
inline constexpr const char* spr_teodor_muerto_pajaro = "spr_teodor_muerto_pajaro";
// The room's two layers: the city going by (tiled, it scrolls) and the bus around her.
inline constexpr const char* kPaisaje = "lv_autobus_paisaje";
inline constexpr const char* kInterior = "lv_autobus";

// Scenery speed while the bus moves, pixels per frame before pacing (the city goes by to the
// right: the bus drives to the left).
inline constexpr double kPaisajeVelocidad = 4;

// Invisible: scrolls the city past the windows while en_marcha is 1, calls the stops (timer 0)
// and lets her off (timer 1). It arms its own first stop, whoever else is on board.
struct obj_bus_delante : rt::Entity {
  RT_KIND(obj_bus_delante, rt::Entity)
  void on_create() override;
  void on_step() override;
  void on_alarm(int index) override;
  void on_draw() override {}
};

// The driver at the wheel, a picture only. Between announcements he drives: his hands move with
// the wheel while the bus moves and rest while it stands.
struct obj_conductor : rt::Entity {
  RT_KIND(obj_conductor, rt::Entity)
  double vel_animacion = 0.1;  // picture frames per frame before pacing
  void on_create() override;
  void on_step() override;
};

// The passenger with the bird in his hand, seated, facing the front.
struct obj_teodor : obj_npc_base {
  RT_KIND(obj_teodor, obj_npc_base)
  void on_create() override;
  void on_step() override;
  void on_alarm(int index) override;
};

struct obj_descripcion_teodor : obj_descripcion_base {
  RT_KIND(obj_descripcion_teodor, obj_descripcion_base)
  std::string clave() const override { return "Teodor"; }
};

// The driver's announcement of a stop and her answer. Its first line is the announcement of
// the stop the bus stands at (`parada`).
class obj_dialogo_bus : public obj_conversacion_base {
  RT_KIND(obj_dialogo_bus, obj_conversacion_base)
 public:
  const ConversacionDef& def() const override;
 protected:
  void extras() override;
};

struct obj_dialogo_bus_bajar : obj_dialogo_opciones_base {
  RT_KIND(obj_dialogo_bus_bajar, obj_dialogo_opciones_base)
  const OpcionDef& def() const override;
};
struct obj_dialogo_bus_no_bajar : obj_dialogo_opciones_base {
  RT_KIND(obj_dialogo_bus_no_bajar, obj_dialogo_opciones_base)
  const OpcionDef& def() const override;
};

}  // namespace lira
