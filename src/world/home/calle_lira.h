// The home street: the house door seen from outside, the ringing telephone booth and its call,
// the beggar and his talk, the home bus stop and the street's lamp layers.
#pragma once
#include <string>

#include "conversation/dialogo.h"
#include "conversation/opciones.h"
#include "conversation/remarks.h"
#include "player/interactables.h"

namespace lira {

// Sounds of the street.
inline constexpr const char* snd_telefono = "snd_telefono";  // the ring, looping
inline constexpr const char* snd_mendigo = "snd_mendigo";    // the beggar's mumbling
inline constexpr const char* snd_llave = "snd_llave";        // the lock

// Hotspot boxes made in code (nothing is painted for them): origin at the bottom centre.
inline constexpr const char* spr_zona_puerta_lira = "spr_zona_puerta_lira";
inline constexpr const char* spr_zona_parada = "spr_zona_parada";

// Gains of the two sounds that fade with distance; d is pixels between source and player.
inline double ganancia_timbre(double d) { return (400 - d) / 400; }
inline double ganancia_mendigo(double d) { return (200 - d) / 200; }

// --- décor --------------------------------------------------------------------------------------

struct obj_calle_lira_luces : rt::Entity {
  RT_KIND(obj_calle_lira_luces, rt::Entity)
  void on_create() override;
};
// Behind every character and thing.
struct obj_calle_lira_luces_2 : rt::Entity {
  RT_KIND(obj_calle_lira_luces_2, rt::Entity)
  void on_create() override;
};
struct obj_calle_lira_farolas : rt::Entity {
  RT_KIND(obj_calle_lira_farolas, rt::Entity)
  void on_create() override;
};
// The handset on the booth; the call hides it for the rest of the room's life.
struct obj_calle_lira_telefono : rt::Entity {
  RT_KIND(obj_calle_lira_telefono, rt::Entity)
  void on_create() override;
};

// --- the house door ---------------------------------------------------------------------------

struct obj_puerta_lira_fuera : obj_puerta_base {
  RT_KIND(obj_puerta_lira_fuera, obj_puerta_base)
  // Its name over the top of the door: the offsets (22, 80) were made for a hotspot hung from
  // its top-left corner, and under this box's origin (its threshold) they put the name below
  // the bottom of the screen.
  Hover hover() const override { return {0, 0, -8, false, true}; }
  void on_create() override;
  void on_left_down() override;
  void on_left_released() override;
  void on_alarm(int index) override;
};

// --- the telephone booth ----------------------------------------------------------------------

struct obj_cabina : obj_objeto_base {
  RT_KIND(obj_cabina, obj_objeto_base)
  void on_create() override;
  void on_step() override;
  void on_left_down() override;
  void on_left_released() override;
  void on_alarm(int index) override;
  void on_room_end() override;
};

class obj_dialogo_cabina : public obj_conversacion_base {
  RT_KIND(obj_dialogo_cabina, obj_conversacion_base)
 public:
  const ConversacionDef& def() const override;
 protected:
  void extras() override;
};

struct obj_dialogo_cabina_9_A_1 : obj_dialogo_opciones_base {
  RT_KIND(obj_dialogo_cabina_9_A_1, obj_dialogo_opciones_base)
  const OpcionDef& def() const override;
};
struct obj_dialogo_cabina_10_A_2 : obj_dialogo_opciones_base {
  RT_KIND(obj_dialogo_cabina_10_A_2, obj_dialogo_opciones_base)
  const OpcionDef& def() const override;
};

// --- the beggar -------------------------------------------------------------------------------

struct obj_mendigo : obj_npc_base {
  RT_KIND(obj_mendigo, obj_npc_base)
  void on_create() override;
  void on_left_down() override;
  void on_left_released() override;
  void on_alarm(int index) override;
};

class obj_dialogo_mendigo : public obj_conversacion_base {
  RT_KIND(obj_dialogo_mendigo, obj_conversacion_base)
 public:
  const ConversacionDef& def() const override;
 protected:
  void extras() override;
};

#define LIRA_OPCION_MENDIGO(Name)                           \
  struct Name : obj_dialogo_opciones_base {                 \
    RT_KIND(Name, obj_dialogo_opciones_base)                \
    const OpcionDef& def() const override;                  \
  };
LIRA_OPCION_MENDIGO(obj_dialogo_mendigo_opcion_1_1)
LIRA_OPCION_MENDIGO(obj_dialogo_mendigo_opcion_1_2)
LIRA_OPCION_MENDIGO(obj_dialogo_mendigo_opcion_2_1)
LIRA_OPCION_MENDIGO(obj_dialogo_mendigo_opcion_2_2)
LIRA_OPCION_MENDIGO(obj_dialogo_mendigo_opcion_3_1)
LIRA_OPCION_MENDIGO(obj_dialogo_mendigo_opcion_3_2)
#undef LIRA_OPCION_MENDIGO

// --- the home bus stop ------------------------------------------------------------------------

// Invisible: the stop is painted in the street.
struct obj_parada_de_bus : obj_objeto_base {
  RT_KIND(obj_parada_de_bus, obj_objeto_base)
  void on_create() override;
  void on_left_down() override;
  void on_left_released() override;
  void on_draw() override {}
};

// --- remarks and replies of the street --------------------------------------------------------

struct obj_descripcion_casa_lira : obj_descripcion_base {
  RT_KIND(obj_descripcion_casa_lira, obj_descripcion_base)
  std::string clave() const override { return "casa_lira"; }
};
struct obj_entrar_casa_lira : obj_coger_base {
  RT_KIND(obj_entrar_casa_lira, obj_coger_base)
  std::string clave() const override { return "entrar_casa_lira"; }
  void antes() override;
};
// Made directly on the release of the keys: it takes no lock and the game goes on under it.
struct obj_cerrar_casa_lira : obj_coger_base {
  RT_KIND(obj_cerrar_casa_lira, obj_coger_base)
  std::string clave() const override { return "cerrar_casa_lira"; }
  bool directo() const override { return true; }
};
struct obj_descripcion_cabina : obj_descripcion_base {
  RT_KIND(obj_descripcion_cabina, obj_descripcion_base)
  std::string clave() const override { return "cabina"; }
};
struct obj_descripcion_cabina_no : obj_descripcion_base {
  RT_KIND(obj_descripcion_cabina_no, obj_descripcion_base)
  std::string clave() const override { return "cabina_no"; }
};
struct obj_descripcion_mendigo_001 : obj_descripcion_base {
  RT_KIND(obj_descripcion_mendigo_001, obj_descripcion_base)
  std::string clave() const override { return "mendigo_1"; }
};
// Its close boards the bus.
struct obj_descripcion_parada : obj_descripcion_base {
  RT_KIND(obj_descripcion_parada, obj_descripcion_base)
  std::string clave() const override { return "parada"; }
  void al_cerrar() override;
};

}  // namespace lira
