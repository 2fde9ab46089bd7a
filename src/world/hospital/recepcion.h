// The hospital lobby: the exit door, the receptionist and his insistence, the guard, the two
// figures of Lira that walk for her while she is hidden (to the waiting seats, or toward the
// exit until the guard stops her), the doctor who fetches her, and the doctor's farewell after
// the operation.
#pragma once
#include <string>

#include "conversation/dialogo.h"
#include "conversation/opciones.h"
#include "conversation/remarks.h"
#include "player/interactables.h"
#include "runtime/grid.h"

namespace lira {

// Pictures of the lobby's people.
inline constexpr const char* spr_recepcionista_moco = "spr_recepcionista_moco";
inline constexpr const char* spr_recepcionista_hablar = "spr_recepcionista_hablar";
inline constexpr const char* spr_recepcionista_disculpa = "spr_recepcionista_disculpa";
inline constexpr const char* spr_poli_andar = "spr_poli_andar";
inline constexpr const char* spr_poli_parar = "spr_poli_parar";
inline constexpr const char* spr_poli_hablar = "spr_poli_hablar";
inline constexpr const char* spr_poli_quieto = "spr_poli_quieto";
inline constexpr const char* spr_doctor_caminar = "spr_doctor_caminar";
inline constexpr const char* spr_doctor_hablar = "spr_doctor_hablar";
inline constexpr const char* spr_doctor_quieto = "spr_doctor_quieto";
inline constexpr const char* spr_hospital_mostrador = "spr_hospital_mostrador";

// The frame of spr_poli_parar on which the guard holds her while the receptionist calls.
inline constexpr int kPoliSujeta = 12;
// spr_poli_parar carries on from its sixth-last frame whenever it ends.
inline constexpr int kPoliBucle = 6;

// The guard's walk from his post to between her and the exit, and the doctor's walk from the
// corridor to her seat (room coordinates).
rt::Path camino_policia();
rt::Path camino_doctor();

// --- the exit door --------------------------------------------------------------------------

struct obj_puerta_hospital_dentro : obj_puerta_base {
  RT_KIND(obj_puerta_hospital_dentro, obj_puerta_base)
  Hover hover() const override { return {0, 0, -8, true, true}; }
  void on_create() override;
};
struct obj_puerta_hospital_salir : obj_coger_base {
  RT_KIND(obj_puerta_hospital_salir, obj_coger_base)
  std::string clave() const override { return "salir_hospital"; }
  bool pose_hablar() const override { return false; }
};

// The front of the reception counter, drawn over the receptionist's legs and under her.
struct obj_hospital_mostrador : rt::Entity {
  RT_KIND(obj_hospital_mostrador, rt::Entity)
  void on_create() override;
};

// --- the receptionist -------------------------------------------------------------------------

struct obj_recepcionista : obj_npc_base {
  RT_KIND(obj_recepcionista, obj_npc_base)
  void on_create() override;
  void on_left_down() override;
  void on_left_released() override;
  void on_alarm(int index) override;
};

class obj_dialogo_recepcionista : public obj_conversacion_base {
  RT_KIND(obj_dialogo_recepcionista, obj_conversacion_base)
 public:
  const ConversacionDef& def() const override;
 protected:
  void extras() override;
};

#define LIRA_OPCION_RECE(Name)                      \
  struct Name : obj_dialogo_opciones_base {         \
    RT_KIND(Name, obj_dialogo_opciones_base)        \
    const OpcionDef& def() const override;          \
  };
LIRA_OPCION_RECE(obj_dia_rece_10_A)
LIRA_OPCION_RECE(obj_dia_rece_11_B)
LIRA_OPCION_RECE(obj_dia_rece_14_D)
LIRA_OPCION_RECE(obj_dia_rece_15_E)
LIRA_OPCION_RECE(obj_dia_rece_19_G)
LIRA_OPCION_RECE(obj_dia_rece_20_H)
#undef LIRA_OPCION_RECE

// --- the guard --------------------------------------------------------------------------------

struct obj_segurata : obj_npc_base {
  RT_KIND(obj_segurata, obj_npc_base)
  void on_create() override;
  void on_left_down() override;
  void on_left_released() override;
  void on_alarm(int index) override;
  void on_path_end() override;
  void on_animation_end() override;
  // The escort: his walk to the exit, at 1 px per frame, facing right.
  void interceptar();
};

class obj_dialogo_segurata : public obj_conversacion_base {
  RT_KIND(obj_dialogo_segurata, obj_conversacion_base)
 public:
  const ConversacionDef& def() const override;
};

// --- the figures of Lira ----------------------------------------------------------------------

// A figure that walks for her while she is hidden: it takes the camera, searches its path on
// the walk grid and follows it at 1 px per frame. A search that finds no path puts it on its
// spot at once, and it arrives there all the same. (Not a kind: the two figures are.)
struct FiguraLira : rt::Entity {
  int ruta = 0;  // 1 while walking, 0 once arrived
  void on_create() override;
  void on_step() override;
  void on_path_end() override;

 protected:
  virtual rt::Point destino() const = 0;
  // Facing while it walks: true mirrors it.
  virtual bool hacia_la_izquierda() const;
  virtual void al_llegar() = 0;

 private:
  void llegar();
};

// To the waiting seats; the doctor comes 180 x vel_alarm frames after she sits.
struct obj_clon_lira_hospital : FiguraLira {
  RT_KIND(obj_clon_lira_hospital, rt::Entity)
  void on_alarm(int index) override;
 protected:
  rt::Point destino() const override;
  void al_llegar() override;
};

// Toward the exit, stopped by the guard.
struct obj_clon_lira_hospital_2 : FiguraLira {
  RT_KIND(obj_clon_lira_hospital_2, rt::Entity)
 protected:
  rt::Point destino() const override;
  void al_llegar() override;
};

// --- the doctor who fetches her --------------------------------------------------------------

struct obj_doctor_1 : obj_npc_base {
  RT_KIND(obj_doctor_1, obj_npc_base)
  void on_create() override;
  void on_step() override;
  void on_path_end() override;
  void on_alarm(int index) override;
  void on_left_down() override {}
  void on_left_released() override {}
};

class obj_dialogo_doctor_1 : public obj_conversacion_base {
  RT_KIND(obj_dialogo_doctor_1, obj_conversacion_base)
 public:
  const ConversacionDef& def() const override;
 protected:
  void extras() override;
};

// --- the farewell after the operation --------------------------------------------------------

struct obj_doctor_4 : obj_npc_base {
  RT_KIND(obj_doctor_4, obj_npc_base)
  void on_create() override;
  void on_left_down() override;
  void on_left_released() override;
  void on_alarm(int index) override;
};

class obj_dialogo_doctor_4 : public obj_conversacion_base {
  RT_KIND(obj_dialogo_doctor_4, obj_conversacion_base)
 public:
  const ConversacionDef& def() const override;
 protected:
  void extras() override;
};

// --- remarks -----------------------------------------------------------------------------------

struct obj_descripcion_recepcionista : obj_descripcion_base {
  RT_KIND(obj_descripcion_recepcionista, obj_descripcion_base)
  std::string clave() const override { return "recepcionista"; }
};
struct obj_descripcion_segurata : obj_descripcion_base {
  RT_KIND(obj_descripcion_segurata, obj_descripcion_base)
  std::string clave() const override { return "segurata"; }
};
struct obj_descripcion_doctor : obj_descripcion_base {
  RT_KIND(obj_descripcion_doctor, obj_descripcion_base)
  std::string clave() const override { return "Doctor"; }
};

}  // namespace lira
