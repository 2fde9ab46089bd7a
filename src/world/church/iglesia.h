// The church (iglesia): the nave the target street's door opens on, the priest at the altar, his
// welcome and the way to the confessional. There is no door out: the only way on is the priest.
#pragma once

#include "world/church/final.h"

namespace lira {

// The priest, before the altar, facing the nave. He animates at half the standard rate; between
// visits to his idle cycle he crosses himself.
struct obj_cura : obj_npc_base {
  RT_KIND(obj_cura, obj_npc_base)
  void on_create() override;
  void on_alarm(int index) override;
  // Crossing himself ends in the still pose, the opening gesture of a talk in the talking loop.
  void on_animation_end() override;
};

// Talk 1 to 10: the welcome, faith as the only way out, and off to confession.
class obj_dialogo_cura : public obj_conversacion_base {
  RT_KIND(obj_dialogo_cura, obj_conversacion_base)
 public:
  const ConversacionDef& def() const override;
};

}  // namespace lira
