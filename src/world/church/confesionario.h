// The confessional (confesionario): she stands at the lattice; the priest is heard, not seen. His
// questions turn to her guilt, two answers are asked of her, and he counts to three.
#pragma once

#include "world/church/final.h"

namespace lira {

// The booth. With the room it locks the scene in, and after 240 x vel_alarm frames (once no
// line or remark is up) it starts the confession.
struct obj_confesionario : rt::Entity {
  RT_KIND(obj_confesionario, rt::Entity)
  void on_create() override;
  void on_alarm(int index) override;
};

// Talk 11 to 30. Only her pose changes: "quieta" still, "Lira" talking, "mala" sad, "ojos"
// eyes closed.
class obj_dialogo_cura_2 : public obj_conversacion_base {
  RT_KIND(obj_dialogo_cura_2, obj_conversacion_base)
 public:
  const ConversacionDef& def() const override;
 protected:
  void extras() override;
};

// The two answers of each question.
LIRA_OPCION_FINAL(obj_dia_cura_16_J)
LIRA_OPCION_FINAL(obj_dia_cura_17_K)
LIRA_OPCION_FINAL(obj_dia_cura_22_L)
LIRA_OPCION_FINAL(obj_dia_cura_23_M)

}  // namespace lira
