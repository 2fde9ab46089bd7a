// The consulting room: the doctor at his desk, her chair, and his long conversation, whose last
// choice decides the operation.
#pragma once
#include "conversation/dialogo.h"
#include "conversation/opciones.h"
#include "player/interactables.h"

namespace lira {

inline constexpr const char* spr_doctor_sentado = "spr_doctor_sentado";
inline constexpr const char* spr_doctor_sentado_hablar = "spr_doctor_sentado_hablar";
inline constexpr const char* spr_lira_silla_h_sentandose = "spr_lira_silla_h_sentandose";
inline constexpr const char* spr_lira_silla_h_quieta = "spr_lira_silla_h_quieta";
inline constexpr const char* spr_lira_silla_h_hablar = "spr_lira_silla_h_hablar";

// Seated at his desk: no name over him and no verbs; the input stays locked from the room's
// first frame to the fade into the operation.
struct obj_doctor_2 : obj_npc_base {
  RT_KIND(obj_doctor_2, obj_npc_base)
  void on_create() override;
  void on_alarm(int index) override;
  void on_mouse_enter() override {}
  void on_left_down() override {}
  void on_left_released() override {}
};

class obj_dialogo_doctor_2 : public obj_conversacion_base {
  RT_KIND(obj_dialogo_doctor_2, obj_conversacion_base)
 public:
  const ConversacionDef& def() const override;
 protected:
  void extras() override;
};

#define LIRA_OPCION_DOCTOR(Name)                    \
  struct Name : obj_dialogo_opciones_base {         \
    RT_KIND(Name, obj_dialogo_opciones_base)        \
    const OpcionDef& def() const override;          \
  };
LIRA_OPCION_DOCTOR(obj_doctor_opcion_7_A)
LIRA_OPCION_DOCTOR(obj_doctor_opcion_8_B)
LIRA_OPCION_DOCTOR(obj_doctor_opcion_12_E)
LIRA_OPCION_DOCTOR(obj_doctor_opcion_13_F)
LIRA_OPCION_DOCTOR(obj_doctor_opcion_16_G)
LIRA_OPCION_DOCTOR(obj_doctor_opcion_17_H)
LIRA_OPCION_DOCTOR(obj_doctor_opcion_19_K)
LIRA_OPCION_DOCTOR(obj_doctor_opcion_20_L)
LIRA_OPCION_DOCTOR(obj_doctor_opcion_30_R)
LIRA_OPCION_DOCTOR(obj_doctor_opcion_31_S)
#undef LIRA_OPCION_DOCTOR

}  // namespace lira
