// The black-market seller: a furtive man who turns up among the passers-by of any street and
// sells a revolver, a knife and a pepper spray. He needs nothing of the room he stands in: a
// spawner creates him by name at a spawn point and everything he sells lives in the game state.
#pragma once
#include <string>

#include "conversation/dialogo.h"
#include "conversation/opciones.h"
#include "conversation/remarks.h"
#include "player/interactables.h"

namespace lira {

inline constexpr const char* spr_mercadonegro_quieto = "spr_mercadonegro_quieto";
inline constexpr const char* spr_mercadonegro_hablar = "spr_mercadonegro_hablar";
// He opens his coat on his goods; from frame 22 on he holds it open (the menu's loop).
inline constexpr const char* spr_mercadonegro_mercancia = "spr_mercadonegro_mercancia";

struct obj_mercadonegro : obj_npc_base {
  RT_KIND(obj_mercadonegro, obj_npc_base)
  void on_create() override;
  void on_animation_end() override;
};

class obj_dialogo_mercadonegro : public obj_conversacion_base {
  RT_KIND(obj_dialogo_mercadonegro, obj_conversacion_base)
 public:
  const ConversacionDef& def() const override;
 protected:
  void extras() override;
};

#define LIRA_OPCION_MERCADONEGRO(Name)            \
  struct Name : obj_dialogo_opciones_base {       \
    RT_KIND(Name, obj_dialogo_opciones_base)      \
    const OpcionDef& def() const override;        \
  };
LIRA_OPCION_MERCADONEGRO(obj_dia_mercadonegro_6_A)
LIRA_OPCION_MERCADONEGRO(obj_dia_mercadonegro_7_B)
LIRA_OPCION_MERCADONEGRO(obj_dia_mercadonegro_8_C)
LIRA_OPCION_MERCADONEGRO(obj_dia_mercadonegro_9_D)
#undef LIRA_OPCION_MERCADONEGRO

struct obj_descripcion_mercadonegro : obj_descripcion_base {
  RT_KIND(obj_descripcion_mercadonegro, obj_descripcion_base)
  std::string clave() const override { return "mercadonegro"; }
};

}  // namespace lira
