// The doctor's office (despacho): she opens her eyes facing its door, the doctor behind her at
// his desk. He tells her what her night is, telephones for his two men, asks one last question,
// and the game ends ("final").
#pragma once

#include "world/church/final.h"

namespace lira {

// The doctor. With the room he locks the scene in; after 240 x vel_alarm frames, once no line
// or remark is up, his talk starts. He answers only "mirar", should the input ever be free here.
struct obj_malo : obj_npc_base {
  RT_KIND(obj_malo, obj_npc_base)
  void on_create() override;
  void on_alarm(int index) override;
  // On the telephone ends in hanging up; hanging up holds its last frame.
  void on_animation_end() override;
};

// The two men he calls: they wait outside until the call, then come in by the door and stand
// facing her. (Not a kind: queries go by the two kinds.)
struct Celador : obj_npc_base {
  void on_create() override;
  void on_path_end() override;
  // Through the door to the spot the layout gives.
  void entrar();

 protected:
  virtual const char* quieto() const = 0;
  virtual const char* andar() const = 0;

 private:
  double destino_x_ = 0, destino_y_ = 0;
};

struct obj_maton_1 : Celador {
  RT_KIND(obj_maton_1, obj_npc_base)
 protected:
  const char* quieto() const override { return spr_celador_1_quieto; }
  const char* andar() const override { return spr_celador_1_andar; }
};

struct obj_maton_2 : Celador {
  RT_KIND(obj_maton_2, obj_npc_base)
 protected:
  const char* quieto() const override { return spr_celador_2_quieto; }
  const char* andar() const override { return spr_celador_2_andar; }
};

// The office door: it opens for the two men, one after the other, and shuts behind them.
struct obj_despacho_puerta : rt::Entity {
  RT_KIND(obj_despacho_puerta, rt::Entity)
  void on_create() override;
  void on_alarm(int index) override;
  void llamar();  // the doctor's call has been made
};

// Talk 31 to 43: the revelation, the call, the last question, the end.
class obj_dialogo_malo : public obj_conversacion_base {
  RT_KIND(obj_dialogo_malo, obj_conversacion_base)
 public:
  const ConversacionDef& def() const override;
 protected:
  void extras() override;
};

LIRA_OPCION_FINAL(obj_dia_cura_41_N)
LIRA_OPCION_FINAL(obj_dia_cura_42_O)

// The music dies away with the last fade-out, so the black before the restart is silent.
struct obj_despacho_silencio : rt::Entity {
  RT_KIND(obj_despacho_silencio, rt::Entity)
  double ganancia = 1;
  void on_step() override;
  void on_draw() override {}
};

}  // namespace lira
