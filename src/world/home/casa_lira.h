// The home (casa_lira): the baby, the fridge and the kitchen talk, the collapse, the things she
// takes, the front door from inside and the two trigger zones.
#pragma once
#include <string>

#include "conversation/dialogo.h"
#include "conversation/opciones.h"
#include "conversation/remarks.h"
#include "player/interactables.h"

namespace lira {

// Where the home's things stand (their pictures are painted to match).
namespace casa {
inline constexpr int kLinea = 135;
inline constexpr double kNeveraSpotX = 131, kNeveraSpotY = 118;  // where she opens the fridge
inline constexpr double kCaidaX = 275;                            // where she collapses (on linea)
inline constexpr double kPuertaSpotX = 539, kPuertaSpotY = 114;   // where she opens the door
inline constexpr double kParedAbajo = 110;                        // the back wall meets the floor
// The first trigger stands on both sides of her start spot (x 300): every walk away from it,
// toward the fridge on the left or toward the things and the door on the right, crosses it.
inline constexpr double kTrigger1IzqX = 238, kTrigger1DerX = 320, kTrigger1Ancho = 10;
// The second trigger is the far end of the flat, past the front door.
inline constexpr double kTrigger2X = 578, kTrigger2Ancho = 22;
inline constexpr const char* kSprPuerta = "spr_puerta_casa_lira";  // the door's hotspot box
}  // namespace casa

struct obj_bebe : obj_npc_base {
  RT_KIND(obj_bebe, obj_npc_base)
  void on_create() override;
  void on_left_down() override;
  void on_alarm(int index) override;
};

struct obj_nevera : obj_objeto_base {
  RT_KIND(obj_nevera, obj_objeto_base)
  // Its name just over its top: the offsets (10, 70) were made for a picture hung from its top
  // corner, and under the painted fridge's origin (at its foot) they put the name on the floor.
  Hover hover() const override { return {0, 0, -8, false, true}; }
  void on_create() override;
  void on_left_down() override;
  void on_alarm(int index) override;
  void on_step() override;
};

struct obj_bolso : obj_objeto_base {
  RT_KIND(obj_bolso, obj_objeto_base)
  void on_create() override;
};

// The keys and the photo refuse to be taken before the bag: their take reply follows `bolso`
// at every call, on the click and again on arrival. (Not a kind: queries go by the two kinds.)
struct CosaDelBolso : obj_objeto_base {
  void on_left_down() override;
  void on_alarm(int index) override;

 protected:
  // Their keys: the take key and reply with the bag, the take key without it.
  struct Claves {
    const char* clave;
    const char* respuesta;
    const char* clave_sin_bolso;
  };
  virtual Claves claves() const = 0;
  void segun_bolso();
};

struct obj_llaves : CosaDelBolso {
  RT_KIND(obj_llaves, obj_objeto_base)
  // Their picture hangs from its origin at the hook: the usual offsets, made for a picture
  // standing on its origin, would float the name a whole picture above them.
  Hover hover() const override { return {0, 0, 12, false, true}; }
  void on_create() override;

 protected:
  Claves claves() const override { return {"llaves_casa", "obj_coger_llaves", "llaves_no_tengo_bolso"}; }
};

struct obj_foto_hijo : CosaDelBolso {
  RT_KIND(obj_foto_hijo, obj_objeto_base)
  // Its name takes two lines: one line higher, so that the second does not cover the frame.
  Hover hover() const override { return {0, 0, -12, false, true}; }
  void on_create() override;

 protected:
  Claves claves() const override { return {"foto_hijo", "obj_coger_foto_hijo", "foto_no_tengo_bolso"}; }
};

struct obj_puerta_casa_lira : obj_puerta_base {
  RT_KIND(obj_puerta_casa_lira, obj_puerta_base)
  // Its name over the top of its box: the doors' usual offsets are made for another shape of
  // hotspot and would put the name below the floor here.
  Hover hover() const override { return {0, 0, -8, true, true}; }
  void on_create() override;
  void on_left_down() override;
  void on_alarm(int index) override;
  void on_room_end() override;
};

struct obj_cambio_trama_1 : rt::Entity {
  RT_KIND(obj_cambio_trama_1, rt::Entity)
  void on_create() override;
  void on_overlap(rt::Entity& other) override;
  void on_draw() override {}
};

struct obj_cambio_trama_2 : rt::Entity {
  RT_KIND(obj_cambio_trama_2, rt::Entity)
  void on_create() override;
  void on_overlap(rt::Entity& other) override;
  void on_draw() override {}
};

// The mother's one line to the baby.
class obj_dialogo_bebe : public obj_conversacion_base {
  RT_KIND(obj_dialogo_bebe, obj_conversacion_base)

 public:
  const ConversacionDef& def() const override;
};

// The kitchen talk: the son's voice, two menus, then the walk, the collapse and the blackout.
class obj_dialogo_nevera : public obj_conversacion_base {
  RT_KIND(obj_dialogo_nevera, obj_conversacion_base)

 public:
  const ConversacionDef& def() const override;
  // Presses count only until the collapse: the last line cannot be clicked away.
  void pulsar() override;
  void on_alarm(int index) override;  // timer 1 closes the last line by itself

 protected:
  void extras() override;
};

#define LIRA_NEVERA_OPCION(name)                     \
  struct name : obj_dialogo_opciones_base {          \
    RT_KIND(name, obj_dialogo_opciones_base)         \
    const OpcionDef& def() const override;           \
  };
LIRA_NEVERA_OPCION(obj_dialogo_nevera_opcion_1_1)
LIRA_NEVERA_OPCION(obj_dialogo_nevera_opcion_1_2)
LIRA_NEVERA_OPCION(obj_dialogo_nevera_opcion_1_3)
LIRA_NEVERA_OPCION(obj_dialogo_nevera_opcion_2_1)
LIRA_NEVERA_OPCION(obj_dialogo_nevera_opcion_2_2)
LIRA_NEVERA_OPCION(obj_dialogo_nevera_opcion_2_3)
#undef LIRA_NEVERA_OPCION

// Remarks and replies of the home.
#define LIRA_COMENTARIO(name, base, key)                \
  struct name : base {                                  \
    RT_KIND(name, base)                                 \
    std::string clave() const override { return key; }  \
  };
LIRA_COMENTARIO(obj_descripcion_bebe, obj_descripcion_base, "bebe")
LIRA_COMENTARIO(obj_coger_bebe, obj_descripcion_base, "bebe_coger")
LIRA_COMENTARIO(obj_descripcion_nevera, obj_descripcion_base, "nevera")
LIRA_COMENTARIO(obj_coger_nevera_no, obj_descripcion_base, "nevera_no")
LIRA_COMENTARIO(obj_descripcion_bolso, obj_descripcion_base, "bolso_descripcion")
LIRA_COMENTARIO(obj_coger_foto_hijo, obj_coger_base, "foto_hijo_coger")
LIRA_COMENTARIO(obj_coger_llaves, obj_coger_base, "llaves_casa")
LIRA_COMENTARIO(obj_descripcion_puerta_casa_lira, obj_descripcion_base, "puerta_casa_lira")
LIRA_COMENTARIO(obj_no_2_puerta_casa_lira, obj_descripcion_base, "puerta_casa_lira_no_salir_2")
#undef LIRA_COMENTARIO

// Remarks that put the thing back in its idle pose when they close.
#define LIRA_COMENTARIO_REPOSO(name, key)              \
  struct name : obj_descripcion_base {                 \
    RT_KIND(name, obj_descripcion_base)                \
    std::string clave() const override { return key; } \
    void al_cerrar() override { jefe_a_reposo(); }     \
  };
LIRA_COMENTARIO_REPOSO(obj_descripcion_foto_hijo, "foto_hijo_descripcion")
LIRA_COMENTARIO_REPOSO(obj_dialogo_foto_hijo, "foto_hijo_hablar")
LIRA_COMENTARIO_REPOSO(obj_descripcion_llaves, "llaves_casa")
#undef LIRA_COMENTARIO_REPOSO

// Taking the bag: the reply's effect gives the bag poses and the inventory; its close gives the
// input back.
struct obj_coger_bolso : obj_coger_base {
  RT_KIND(obj_coger_bolso, obj_coger_base)
  std::string clave() const override { return "bolso_coger"; }
  void al_cerrar() override;
};

}  // namespace lira
