// The station's door in its street and the lobby: the desk officer and the report, the big man
// with his pen, the free seat and the seat sequence, the pen remark, and the inspector who walks
// in once the report is taken.
#pragma once
#include <string>

#include "conversation/dialogo.h"
#include "conversation/opciones.h"
#include "conversation/remarks.h"
#include "player/interactables.h"

namespace lira {

namespace comisaria {
// Hotspot boxes made in code (nothing is painted for them): origin at the bottom centre.
inline constexpr const char* kSprPuertaCalle = "spr_zona_puerta_comisaria";
inline constexpr const char* kSprPuertaDentro = "spr_zona_puerta_comisaria_dentro";
inline constexpr const char* kSprAsiento = "spr_zona_asiento";
// The street door: where the city paints it on the station's front.
inline constexpr double kPuertaCalleX = 340, kPuertaCalleY = 122;
inline constexpr int kPuertaCalleW = 24, kPuertaCalleH = 40;
// Where the inspector is created by the officer's line 14.
inline constexpr double kComisarioX = 400, kComisarioY = 140;
// The big man's moods.
inline constexpr int kCalmado = 1, kMuyEnfadado = 2, kGolpeado = 3;
// His blow: he lunges to stand this far from where she is struck, at this many px a frame.
inline constexpr double kAlcance = 22, kLanzada = 3;
}  // namespace comisaria

// --- the doors --------------------------------------------------------------------------------

// The station door seen from the street (placed into calle_comisaria).
struct obj_puerta_comisaria : obj_puerta_base {
  RT_KIND(obj_puerta_comisaria, obj_puerta_base)
  // Its name over the top of the door: the usual offsets (22, 80) were made for a hotspot hung
  // from its top-left corner and would put the name below the screen under this box's origin.
  Hover hover() const override { return {0, 0, -8, true, true}; }
  void on_create() override;
};

// The same door from inside the lobby; she leaves from 60 px to its right.
struct obj_puerta_comisaria_dentro : obj_puerta_base {
  RT_KIND(obj_puerta_comisaria_dentro, obj_puerta_base)
  Hover hover() const override { return {0, 0, -8, true, true}; }
  void on_create() override;
};

// --- the desk officer -------------------------------------------------------------------------

struct obj_policia_1 : obj_npc_base {
  RT_KIND(obj_policia_1, obj_npc_base)
  void on_create() override;
  void on_left_released() override;  // the hand-in of the filled form
  void on_end_step() override;       // she always faces left
  void on_animation_end() override;  // the search starts over
};

class obj_dialogo_policia_1 : public obj_conversacion_base {
  RT_KIND(obj_dialogo_policia_1, obj_conversacion_base)
 public:
  const ConversacionDef& def() const override;
 protected:
  void extras() override;
};

// --- the big man ------------------------------------------------------------------------------

struct obj_grandote : obj_npc_base {
  RT_KIND(obj_grandote, obj_npc_base)
  // His name just over his head: the offsets (-5, 5) put it down on his face.
  Hover hover() const override { return {1, -2, -4, false, true}; }
  int estado = 0;  // 0 at creation, 2 very angry, 1 calmed down, 3 has just struck her

  void on_create() override;
  void on_end_step() override;  // he always faces left
  void on_alarm(int index) override;
  void on_animation_end() override;
  void on_path_end() override;

  // The idle and writing poses for the pen flag.
  std::string quieto() const;
  std::string escribiendo() const;
  // A seat move provokes him: very angry for 300 x vel_alarm frames.
  void provocar();
  // The blow, when she moves while he is very angry: he lunges out of his chair to `hasta`.
  void golpear(double hasta);
};

class obj_dialogo_grandote : public obj_conversacion_base {
  RT_KIND(obj_dialogo_grandote, obj_conversacion_base)
 public:
  const ConversacionDef& def() const override;
};

// --- the free seat and the seat sequence ------------------------------------------------------

// Invisible: the chairs are painted in the lobby.
struct obj_asiento : obj_npc_base {
  RT_KIND(obj_asiento, obj_npc_base)
  // Its name over the chair's back.
  Hover hover() const override { return {0, 0, -4, false, true}; }
  void on_create() override;
  void on_left_down() override;
  void on_alarm(int index) override;
  void on_draw() override {}
  // The take: the options of the sequence, and she sits down.
  void tomar();
};

// The four options of the sequence keep the screen while she is seated: their timer 0 never
// lets go of `conversacion`.
struct SentadaBase : obj_dialogo_opciones_base {
  void alarma_0() override {}
};

struct obj_sentada_0 : SentadaBase {  // stand up
  RT_KIND(obj_sentada_0, obj_dialogo_opciones_base)
  const OpcionDef& def() const override;
  void elegir() override;
};
struct obj_sentada_1 : SentadaBase {  // to the next seat
  RT_KIND(obj_sentada_1, obj_dialogo_opciones_base)
  const OpcionDef& def() const override;
  void on_create() override;
  void elegir() override;
};
struct obj_sentada_2 : SentadaBase {  // to the next seat again
  RT_KIND(obj_sentada_2, obj_dialogo_opciones_base)
  const OpcionDef& def() const override;
  void on_create() override;
  void alarma_0() override;
  void elegir() override;
};
struct obj_sentada_3 : SentadaBase {  // the pen
  RT_KIND(obj_sentada_3, obj_dialogo_opciones_base)
  const OpcionDef& def() const override;
  void on_create() override;
  void alarma_0() override;
  void elegir() override;
};

// --- the inspector walking in -----------------------------------------------------------------

struct obj_comisario_1 : obj_npc_base {
  RT_KIND(obj_comisario_1, obj_npc_base)
  double velocidad = 2;  // path speed factor
  void on_create() override;
  void on_step() override;
  void on_alarm(int index) override;
  void on_path_end() override;
  void on_animation_end() override;
};

class obj_dialogo_comisario_1 : public obj_conversacion_base {
  RT_KIND(obj_dialogo_comisario_1, obj_conversacion_base)
 public:
  const ConversacionDef& def() const override;
 protected:
  void extras() override;
};

// --- décor drawn over the people --------------------------------------------------------------

// The front of the reception counter, in front of the officer.
struct obj_comisaria_mostrador : rt::Entity {
  RT_KIND(obj_comisaria_mostrador, rt::Entity)
  void on_create() override;
};
// The office door, shown open while the inspector comes out of it.
struct obj_comisaria_oficina : rt::Entity {
  RT_KIND(obj_comisaria_oficina, rt::Entity)
  void on_create() override;
  void on_step() override;
};

// --- remarks and replies ----------------------------------------------------------------------

#define LIRA_COMENTARIO_POLICIA(name, base, key, habla_pose) \
  struct name : base {                                       \
    RT_KIND(name, base)                                      \
    std::string clave() const override { return key; }       \
    bool pose_hablar() const override { return habla_pose; } \
  };
LIRA_COMENTARIO_POLICIA(obj_descripcion_puerta_comisaria, obj_descripcion_base, "puerta_comisaria", true)
LIRA_COMENTARIO_POLICIA(obj_descripcion_policia_1, obj_descripcion_base, "Policia_1", true)
LIRA_COMENTARIO_POLICIA(obj_descripcion_grandote_1, obj_descripcion_base, "maton_des", true)
LIRA_COMENTARIO_POLICIA(obj_descripcion_asiento, obj_descripcion_base, "Silla", true)
// The door replies leave her pose alone.
LIRA_COMENTARIO_POLICIA(obj_coger_comisaria, obj_coger_base, "entrar_comisaria", false)
LIRA_COMENTARIO_POLICIA(obj_coger_comisaria_salir, obj_coger_base, "salir_comisaria", false)
#undef LIRA_COMENTARIO_POLICIA

// The form is filled in: the seat is gone for the rest of the visit.
struct obj_boli_cogido : obj_descripcion_base {
  RT_KIND(obj_boli_cogido, obj_descripcion_base)
  std::string clave() const override { return "boli_cogido"; }
  void on_create() override;
};

}  // namespace lira
