// The slot machine in the corner of the bar: she checks her money, plays, wins 20 or loses 10;
// the more she carries, the less it pays, and above 100 it never does.
#pragma once
#include <string>

#include "conversation/dialogo.h"
#include "conversation/opciones.h"
#include "conversation/remarks.h"
#include "player/interactables.h"

namespace lira {

inline constexpr const char* spr_tragaperras = "spr_tragaperras";  // its own picture; rests on frame 17
inline constexpr const char* spr_tragaperras_quieta = "spr_tragaperras_quieta";
inline constexpr const char* spr_tragaperras_encendida = "spr_tragaperras_encendida";
inline constexpr const char* spr_tragaperras_ganar = "spr_tragaperras_ganar";
inline constexpr const char* spr_tragaperras_perder = "spr_tragaperras_perder";
inline constexpr const char* spr_bar_lira_maquina = "spr_bar_lira_maquina";
inline constexpr const char* spr_bar_lira_maquina_echar = "spr_bar_lira_maquina_echar";
inline constexpr const char* snd_moneda = "snd_moneda";
inline constexpr const char* snd_premio = "snd_premio";

inline constexpr int kTragaperrasFrame = 17;  // the frame it shows until first played
inline constexpr int kLineaMaquina = 127;     // the walk line while she goes to it

// The highest draw of one play for the money she has: a draw above 50 wins.
int tope_tragaperras(int dinero);

// A character that is never mirrored and is drawn behind everything else of the bar.
struct obj_tragaperras : obj_npc_base {
  RT_KIND(obj_tragaperras, obj_npc_base)
  void on_create() override;
  void on_step() override;
  void on_left_down() override;
  void on_left_released() override;
  void on_alarm(int index) override;
  void on_animation_end() override;

 private:
  void acercarse();
  bool linea_puesta_ = false;  // the walk line is the machine's until she is done with it
};

class obj_dialogo_tragaperras : public obj_conversacion_base {
  RT_KIND(obj_dialogo_tragaperras, obj_conversacion_base)
 public:
  const ConversacionDef& def() const override;
 protected:
  void extras() override;
};

// One play: the spin, the draw, the result, then her line about it.
struct obj_partida_tragaperras : rt::Entity {
  RT_KIND(obj_partida_tragaperras, rt::Entity)
  void on_create() override;
  void on_step() override;
  void on_alarm(int index) override;
  void on_draw() override {}
};

// The play options; the stop options are plain ones.
struct OpcionJugar : obj_dialogo_opciones_base {
  void elegir() override;
};
struct obj_tragaperras_dia_2_A : OpcionJugar {
  RT_KIND(obj_tragaperras_dia_2_A, obj_dialogo_opciones_base)
  const OpcionDef& def() const override;
};
struct obj_tragaperras_dia_7_C : OpcionJugar {
  RT_KIND(obj_tragaperras_dia_7_C, obj_dialogo_opciones_base)
  const OpcionDef& def() const override;
};
// Not enough money: she just leaves it.
struct obj_tragaperras_dia_3_A : obj_dialogo_opciones_base {
  RT_KIND(obj_tragaperras_dia_3_A, obj_dialogo_opciones_base)
  const OpcionDef& def() const override;
  void elegir() override;
};
struct obj_tragaperras_dia_4_B : obj_dialogo_opciones_base {
  RT_KIND(obj_tragaperras_dia_4_B, obj_dialogo_opciones_base)
  const OpcionDef& def() const override;
};
struct obj_tragaperras_dia_8_D : obj_dialogo_opciones_base {
  RT_KIND(obj_tragaperras_dia_8_D, obj_dialogo_opciones_base)
  const OpcionDef& def() const override;
};

struct obj_descripcion_tragaperras : obj_descripcion_base {
  RT_KIND(obj_descripcion_tragaperras, obj_descripcion_base)
  std::string clave() const override { return "maquina_tragaperras"; }
};

}  // namespace lira
