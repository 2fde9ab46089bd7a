// The interrogation room: the inspector by the mirror and at the table, his questions and the
// two choices that decide the cell.
#pragma once
#include <string>

#include "conversation/dialogo.h"
#include "conversation/opciones.h"
#include "player/interactables.h"

namespace lira {

struct obj_comisario_2 : obj_npc_base {
  RT_KIND(obj_comisario_2, obj_npc_base)
  double velocidad = 1;  // path speed factor
  void on_create() override;
  void on_step() override;
  void on_end_step() override;  // he always faces left
  void on_alarm(int index) override;
  void on_path_end() override;
};

class obj_dialogo_comisario_2 : public obj_conversacion_base {
  RT_KIND(obj_dialogo_comisario_2, obj_conversacion_base)
 public:
  const ConversacionDef& def() const override;
 protected:
  void extras() override;
};

#define LIRA_OPCION_COMISARIO(Name)            \
  struct Name : obj_dialogo_opciones_base {    \
    RT_KIND(Name, obj_dialogo_opciones_base)   \
    const OpcionDef& def() const override;     \
  };
LIRA_OPCION_COMISARIO(obj_dialogo_comisario_14_A)
LIRA_OPCION_COMISARIO(obj_dialogo_comisario_15_B)
LIRA_OPCION_COMISARIO(obj_dialogo_comisario_19_C)
LIRA_OPCION_COMISARIO(obj_dialogo_comisario_20_D)
#undef LIRA_OPCION_COMISARIO

}  // namespace lira
