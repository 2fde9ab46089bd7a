// The vagabond, the dangerous passer-by: silent, begging for a cigarette or holding her up.
// Created by name at a spawn point in any street (or in the bus, or in the home left
// unlocked, where he always attacks), with a random attitude and a random weapon.
#pragma once
#include <string>

#include "conversation/dialogo.h"
#include "conversation/opciones.h"
#include "conversation/remarks.h"
#include "player/interactables.h"

namespace lira {

inline constexpr const char* spr_vagabundo_quieto = "spr_vagabundo_quieto";
inline constexpr const char* spr_vagabundo_hablar = "spr_vagabundo_hablar";
inline constexpr const char* snd_disparo = "snd_disparo";

// His three weapons, as his `arma` numbers them, and hers as the poses and pockets name them.
enum ArmaVagabundo { kPunos = 0, kBotellaRota = 1, kPistola = 2 };
// The word of his weapon in his pose names: spr_vagabundo_<word>_quieto, _hablar, _atacar and
// the defeat poses spr_vagabundo_<word>_m_<hers>.
const char* nombre_arma_vagabundo(int arma);

struct ArmaLira {
  const char* nombre;  // in her poses: spr_sacar_<nombre>, spr_atacar_<nombre>, spr_muerte_<nombre>
  const char* item;
  bool vence[3];       // against his fists, bottle, pistol
};
inline constexpr ArmaLira kGas{"gas", "item_gas_pimienta", {true, false, false}};
inline constexpr ArmaLira kCuchillo{"cuchillo", "item_cuchillo", {true, true, false}};
inline constexpr ArmaLira kRevolver{"pistola", "item_pistola", {true, true, true}};

struct obj_vagabundo : obj_npc_base {
  RT_KIND(obj_vagabundo, obj_npc_base)

  int actitud = 0;  // 0 silent, 1 begging, 2 robbing
  int arma = 0;     // ArmaVagabundo
  std::string arma_quieto, arma_hablar, arma_atacar;
  int muerto = 0;   // 0 present; 2 beaten, until his animation ends; 1 fading away
  int una = 0;      // 1 once a hold-up has started
  std::string arma_lira;  // her weapon in the fight, by its pose word ("" : none)

  // Takes weapon `a` and the three poses that go with it.
  void con_arma(int a);
  // The line a talk opens with: 0, 1 or 9 by his attitude.
  int talk_de_actitud() const { return actitud == 0 ? 0 : actitud == 1 ? 1 : 9; }

  void on_create() override;
  void on_step() override;
  void on_left_down() override;
  void on_left_released() override;
  void on_alarm(int index) override;
  void on_animation_end() override;

  // The hold-up by proximity: they face each other, her hands go up, line 9 opens.
  void atraco();
  // She fights with `arma_de_ella` (nullptr: she resists with nothing): the weapon is used up
  // and pays 50; then she draws it and wins, or she dies.
  void pelea(const ArmaLira* arma_de_ella);
  // She dies: he attacks, she falls; the death pose leads back to the logo.
  void matar(const ArmaLira* arma_de_ella);
  // He goes: the locks stay taken until he has faded out.
  void irse();

 private:
  // A shot not yet heard: the entity firing, its pose and the frame the flash is on.
  struct Disparo {
    rt::EntityId quien = 0;
    std::string pose;
    int frame = 0;
  };
  Disparo disparo_;
  void esperar_disparo(rt::Entity& quien, const std::string& pose, int frame);
};

class obj_dialogo_vagabundo : public obj_conversacion_base {
  RT_KIND(obj_dialogo_vagabundo, obj_conversacion_base)
 public:
  const ConversacionDef& def() const override;
 protected:
  void extras() override;
};

// The cigarette menu.
#define LIRA_OPCION_VAGABUNDO(Name)               \
  struct Name : obj_dialogo_opciones_base {       \
    RT_KIND(Name, obj_dialogo_opciones_base)      \
    const OpcionDef& def() const override;        \
  };
LIRA_OPCION_VAGABUNDO(obj_dialogo_vagabundo_opcion_4_A)
LIRA_OPCION_VAGABUNDO(obj_dialogo_vagabundo_opcion_5_B)
LIRA_OPCION_VAGABUNDO(obj_dialogo_vagabundo_opcion_51_C)
#undef LIRA_OPCION_VAGABUNDO

// The rows of the hold-up: paying, resisting, and each weapon she carries.
#define LIRA_OPCION_COMBATE(Name)                 \
  struct Name : obj_dialogo_opciones_base {       \
    RT_KIND(Name, obj_dialogo_opciones_base)      \
    const OpcionDef& def() const override;        \
    void elegir() override;                       \
  };
LIRA_OPCION_COMBATE(obj_dialogo_si_dinero)
LIRA_OPCION_COMBATE(obj_dialogo_no_dinero)
LIRA_OPCION_COMBATE(obj_dialogo_gas)
LIRA_OPCION_COMBATE(obj_dialogo_cuchillo)
LIRA_OPCION_COMBATE(obj_dialogo_revolver)
#undef LIRA_OPCION_COMBATE

struct obj_descripcion_vagabundo : obj_descripcion_base {
  RT_KIND(obj_descripcion_vagabundo, obj_descripcion_base)
  std::string clave() const override { return "vagabundo"; }
};

}  // namespace lira
