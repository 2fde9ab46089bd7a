// The bar, La Penumbra: its door in calle_8 and its way out, the barman and his habits, the drunk
// at the counter, the stools, and the long talk on the free stool where the drinks are paid one
// by one until her purse is empty and the drunk tells her the second clue.
#pragma once
#include <string>

#include "conversation/dialogo.h"
#include "conversation/opciones.h"
#include "conversation/remarks.h"
#include "player/interactables.h"

namespace rt { class World; }

namespace lira {

class Game;

void install_bar(rt::World& world, Game& game);          // bar.cpp: the room, calle_8's door
void install_tragaperras(rt::World& world, Game& game);  // tragaperras.cpp: the slot machine

// Pictures.
inline constexpr const char* spr_camarero = "spr_camarero";
inline constexpr const char* spr_camarero_navaja = "spr_camarero_navaja";
inline constexpr const char* spr_camarero_hablar = "spr_camarero_hablar";
inline constexpr const char* spr_camarero_poner_bebida = "spr_camarero_poner_bebida";
inline constexpr const char* spr_camarero_guardar_vaso = "spr_camarero_guardar_vaso";
inline constexpr const char* spr_borracho_quieto = "spr_borracho_quieto";
inline constexpr const char* spr_borracho_beber = "spr_borracho_beber";
inline constexpr const char* spr_borracho_hablar = "spr_borracho_hablar";
inline constexpr const char* spr_silla_bar = "spr_silla_bar";
inline constexpr const char* spr_bar_barra = "spr_bar_barra";
inline constexpr const char* spr_zona_puerta_bar = "spr_zona_puerta_bar";  // door hotspot, made in code

// Her poses at the bar: seated on the stool, with and without a glass, and standing at the
// machine.
inline constexpr const char* spr_bar_sentarse = "spr_bar_sentarse";
inline constexpr const char* spr_bar_quieta = "spr_bar_quieta";
inline constexpr const char* spr_bar_hablar = "spr_bar_hablar";
inline constexpr const char* spr_bar_quieta_vaso = "spr_bar_quieta_vaso";
inline constexpr const char* spr_bar_hablar_vaso = "spr_bar_hablar_vaso";
inline constexpr const char* spr_bar_beber = "spr_bar_beber";

// --- the doors ---------------------------------------------------------------------------------

// Both are invisible hotspots over a painted door; their names go just over its top.
struct PuertaBar : obj_puerta_base {
  Hover hover() const override { return {0, 0, -8, true, true}; }
  void on_create() override;

 protected:
  virtual const char* nombre_puerta() const = 0;  // the hover name's interface key
  virtual const char* clave() const = 0;      // the take key, also the reply's key
  virtual const char* respuesta() const = 0;  // the take reply's kind
};

struct obj_puerta_bar_fuera : PuertaBar {
  RT_KIND(obj_puerta_bar_fuera, obj_puerta_base)

 protected:
  const char* nombre_puerta() const override { return "nombre_entrar_bar"; }
  const char* clave() const override { return "entrar_bar"; }
  const char* respuesta() const override { return "obj_entrar_bar"; }
};

struct obj_puerta_bar_dentro : PuertaBar {
  RT_KIND(obj_puerta_bar_dentro, obj_puerta_base)

 protected:
  const char* nombre_puerta() const override { return "nombre_salir_bar"; }
  const char* clave() const override { return "salir_bar"; }
  const char* respuesta() const override { return "obj_salir_bar"; }
};

// --- the barman and the drunk ------------------------------------------------------------------

struct obj_camarero : obj_npc_base {
  RT_KIND(obj_camarero, obj_npc_base)
  void on_create() override;
  void on_step() override;
  void on_alarm(int index) override;
  void on_animation_end() override;

 private:
  const rt::Sprite* antes_ = nullptr;  // the picture of the last frame
};

struct obj_borracho : obj_npc_base {
  RT_KIND(obj_borracho, obj_npc_base)
  void on_create() override;
  void on_step() override;
  void on_end_step() override;
  void on_alarm(int index) override;
  void on_animation_end() override;
};

// --- the stools --------------------------------------------------------------------------------

// The free stool: gone once the drunk has told his story.
struct obj_silla_bar_usar : obj_npc_base {
  RT_KIND(obj_silla_bar_usar, obj_npc_base)
  // Its name in two rows above the seat, not over it: the stool is much lower than a person.
  Hover hover() const override { return {1, 0, -14, false, true}; }
  void on_create() override;
  void on_step() override;
  void on_left_down() override;
  void on_alarm(int index) override;

 private:
  void sentarse();
};

// The other stools at the counter: pictures only.
struct obj_silla_bar : rt::Entity {
  RT_KIND(obj_silla_bar, rt::Entity)
  void on_create() override;
  void on_step() override;
};

// The front of the counter, drawn over the barman and under everyone in front of it.
struct obj_barra_bar : rt::Entity {
  RT_KIND(obj_barra_bar, rt::Entity)
  void on_create() override;
};

// --- the talks ---------------------------------------------------------------------------------

class obj_dialogo_camarero : public obj_conversacion_base {
  RT_KIND(obj_dialogo_camarero, obj_conversacion_base)
 public:
  const ConversacionDef& def() const override;
};

class obj_dialogo_borracho : public obj_conversacion_base {
  RT_KIND(obj_dialogo_borracho, obj_conversacion_base)
 public:
  const ConversacionDef& def() const override;
 protected:
  void extras() override;
};

// The talk on the stool: every line seats her and sets the poses of the three of them. Its
// speaker keys name those pose sets ("Barman_0", "Lira_0", "Lira", "Borracho",
// "Borracho_servir_bebida", "Borracho_beber").
class obj_dialogo_bar : public obj_conversacion_base {
  RT_KIND(obj_dialogo_bar, obj_conversacion_base)
 public:
  const ConversacionDef& def() const override;
  void on_create() override;
  void on_step() override;
 protected:
  void extras() override;
};

#define LIRA_OPCION_BAR(Name)                      \
  struct Name : obj_dialogo_opciones_base {        \
    RT_KIND(Name, obj_dialogo_opciones_base)       \
    const OpcionDef& def() const override;         \
  };
LIRA_OPCION_BAR(obj_dia_bar_2_A)
LIRA_OPCION_BAR(obj_dia_bar_3_B)
LIRA_OPCION_BAR(obj_dia_bar_4_C)
LIRA_OPCION_BAR(obj_dia_bar_8_D)
LIRA_OPCION_BAR(obj_dia_bar_9_E)
LIRA_OPCION_BAR(obj_dia_bar_14_F)
LIRA_OPCION_BAR(obj_dia_bar_15_G)
LIRA_OPCION_BAR(obj_dia_bar_18_B)
LIRA_OPCION_BAR(obj_dia_bar_23_H)
LIRA_OPCION_BAR(obj_dia_bar_24_I)
#undef LIRA_OPCION_BAR

// Another drink: paid when it is chosen.
struct obj_dia_bar_18_A : obj_dialogo_opciones_base {
  RT_KIND(obj_dia_bar_18_A, obj_dialogo_opciones_base)
  const OpcionDef& def() const override;
  void elegir() override;
};

// --- remarks and replies -----------------------------------------------------------------------

#define LIRA_COMENTARIO_BAR(Name, Base, Key)              \
  struct Name : Base {                                    \
    RT_KIND(Name, Base)                                   \
    std::string clave() const override { return Key; }    \
  };
LIRA_COMENTARIO_BAR(obj_descripcion_bar, obj_descripcion_base, "bar")
LIRA_COMENTARIO_BAR(obj_descripcion_silla_bar, obj_descripcion_base, "silla_bar")
LIRA_COMENTARIO_BAR(obj_silla_bar_no, obj_descripcion_base, "silla_bar_no")
LIRA_COMENTARIO_BAR(obj_descripcion_camarero, obj_descripcion_base, "camarero")
LIRA_COMENTARIO_BAR(obj_descripcion_borracho, obj_descripcion_base, "borracho")
#undef LIRA_COMENTARIO_BAR

// The blank door replies: their keys change the room; they leave her pose alone.
struct obj_entrar_bar : obj_coger_base {
  RT_KIND(obj_entrar_bar, obj_coger_base)
  std::string clave() const override { return "entrar_bar"; }
  bool pose_hablar() const override { return false; }
};
struct obj_salir_bar : obj_coger_base {
  RT_KIND(obj_salir_bar, obj_coger_base)
  std::string clave() const override { return "salir_bar"; }
  bool pose_hablar() const override { return false; }
};

// --- shared by the bar and its machine ---------------------------------------------------------

// The seated poses: her base poses on the stool, without or with a glass.
void poses_taburete(rt::World& world, bool vaso);
// True while she sits on the stool (her idle pose is one of the seated ones).
bool sentada_en_la_barra(rt::World& world);

}  // namespace lira
