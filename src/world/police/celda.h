// The cell: the lawyer who comes, gives her the first clue and gets her out; or, after she
// stood up to the inspector, nobody.
#pragma once
#include <string>

#include "conversation/dialogo.h"
#include "player/interactables.h"

namespace lira {

struct obj_abogado : obj_npc_base {
  RT_KIND(obj_abogado, obj_npc_base)
  void on_create() override;
  void on_step() override;
  void on_end_step() override;  // he always faces right
  void on_alarm(int index) override;
  void on_animation_end() override;
  // Walks in or out along a path in step with his pose, fading in and out at the dark end of
  // the corridor.
  void caminar(const char* pose, const rt::Path& camino);
};

class obj_dialogo_abogado : public obj_conversacion_base {
  RT_KIND(obj_dialogo_abogado, obj_conversacion_base)
 public:
  const ConversacionDef& def() const override;
 protected:
  void extras() override;
};

// The barred door of the cell: shut, and swinging open for the lawyer.
struct obj_celda_puerta : rt::Entity {
  RT_KIND(obj_celda_puerta, rt::Entity)
  bool abierta = false;
  void on_create() override;
  void on_step() override;
};

// The bars of the cell's front, drawn over the people: the corridor runs behind them.
struct obj_celda_reja : rt::Entity {
  RT_KIND(obj_celda_reja, rt::Entity)
  void on_create() override;
};

// The glow of the caged bulb: it hums and flickers, and goes out with her.
struct obj_celda_luz : rt::Entity {
  RT_KIND(obj_celda_luz, rt::Entity)
  void on_create() override;
  void on_step() override;
};

}  // namespace lira
