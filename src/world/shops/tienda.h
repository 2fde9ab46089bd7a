// The corner shop: its door in calle_12 and its door out, the shopkeeper behind the counter
// with his whisky and tobacco, his conversation, its menu and the remarks of the shop.
#pragma once
#include <string>

#include "conversation/dialogo.h"
#include "conversation/opciones.h"
#include "conversation/remarks.h"
#include "player/interactables.h"

namespace lira {

inline constexpr const char* spr_vendedor_quieto = "spr_vendedor_quieto";
inline constexpr const char* spr_vendedor_hablar = "spr_vendedor_hablar";
inline constexpr const char* spr_vendedor_botella = "spr_vendedor_botella";
inline constexpr const char* spr_vendedor_tabaco = "spr_vendedor_tabaco";
inline constexpr const char* spr_tienda_mostrador = "spr_tienda_mostrador";

// Invisible hotspots over the two painted doors, origin at the bottom centre of the threshold.
// Their names stand over the door's top: the offsets of the hover table were made for boxes
// hung from their top-left corner.
struct obj_puerta_tienda_fuera : obj_puerta_base {
  RT_KIND(obj_puerta_tienda_fuera, obj_puerta_base)
  Hover hover() const override { return {0, 0, -8, true, true}; }
  void on_create() override;
};
struct obj_puerta_tienda_dentro : obj_puerta_base {
  RT_KIND(obj_puerta_tienda_dentro, obj_puerta_base)
  Hover hover() const override { return {0, 0, -8, true, true}; }
  void on_create() override;
};

// The front of the counter, drawn in front of the shopkeeper and behind her.
struct obj_tienda_mostrador : rt::Entity {
  RT_KIND(obj_tienda_mostrador, rt::Entity)
  void on_create() override;
};

struct obj_tendero : obj_npc_base {
  RT_KIND(obj_tendero, obj_npc_base)
  void on_create() override;
  // The hand-overs end holding the article out.
  void on_animation_end() override;
};

class obj_dialogo_tendero : public obj_conversacion_base {
  RT_KIND(obj_dialogo_tendero, obj_conversacion_base)
 public:
  const ConversacionDef& def() const override;
 protected:
  void extras() override;
};

struct obj_dia_tendero_4_A : obj_dialogo_opciones_base {
  RT_KIND(obj_dia_tendero_4_A, obj_dialogo_opciones_base)
  const OpcionDef& def() const override;
};
struct obj_dia_tendero_5_B : obj_dialogo_opciones_base {
  RT_KIND(obj_dia_tendero_5_B, obj_dialogo_opciones_base)
  const OpcionDef& def() const override;
};
struct obj_dia_tendero_6_C : obj_dialogo_opciones_base {
  RT_KIND(obj_dia_tendero_6_C, obj_dialogo_opciones_base)
  const OpcionDef& def() const override;
};

struct obj_descripcion_tienda : obj_descripcion_base {
  RT_KIND(obj_descripcion_tienda, obj_descripcion_base)
  std::string clave() const override { return "tienda"; }
};
struct obj_descripcion_tendero : obj_descripcion_base {
  RT_KIND(obj_descripcion_tendero, obj_descripcion_base)
  std::string clave() const override { return "tendero"; }
};
// The blank door replies: their keys set the door keys and arm the door's timer 5.
struct obj_entrar_tienda : obj_coger_base {
  RT_KIND(obj_entrar_tienda, obj_coger_base)
  std::string clave() const override { return "entrar_tienda"; }
  bool pose_hablar() const override { return false; }
};
struct obj_salir_tienda : obj_coger_base {
  RT_KIND(obj_salir_tienda, obj_coger_base)
  std::string clave() const override { return "salir_tienda"; }
  bool pose_hablar() const override { return false; }
};

}  // namespace lira
