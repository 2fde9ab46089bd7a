// The operating theatre: one scene plays the operation while Lira herself is not shown; with
// her consent the doctor is there and speaks, and she wakes in the lobby; without it she does
// not survive.
#pragma once
#include "conversation/dialogo.h"
#include "player/interactables.h"

namespace lira {

inline constexpr const char* spr_lobotomia_0 = "spr_lobotomia_0";  // before: she lies waiting
inline constexpr const char* spr_lobotomia_1 = "spr_lobotomia_1";  // the operation itself
// spr_lobotomia_1 carries on from its sixth-last frame whenever it ends.
inline constexpr int kLobotomiaBucle = 6;

struct obj_lobotomia : rt::Entity {
  RT_KIND(obj_lobotomia, rt::Entity)
  void on_create() override;
  void on_step() override;
  void on_alarm(int index) override;
  void on_animation_end() override;
  // The operation starts: its picture from the first frame, and the drill.
  void operar();
};

// The operating doctor: present only with her consent; no verbs.
struct obj_doctor_3 : obj_npc_base {
  RT_KIND(obj_doctor_3, obj_npc_base)
  void on_create() override;
  void on_mouse_enter() override;
  void on_left_down() override {}
  void on_left_released() override {}
};

class obj_dialogo_doctor_3 : public obj_conversacion_base {
  RT_KIND(obj_dialogo_doctor_3, obj_conversacion_base)
 public:
  const ConversacionDef& def() const override;
};

}  // namespace lira
