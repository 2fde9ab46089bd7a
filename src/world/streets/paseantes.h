// The night people: the seven passers-by of the streets and the bus (the clown, Gaspar who keeps
// introducing himself, the businessman on the telephone, the student, the street preacher, the
// drunken Santa Claus and the old woman), their talks and remarks, the spawners that may place
// one of them (or the vagabond, or the black-market seller) each time she comes in, and the
// intruder of a home left unlocked.
#pragma once
#include <string>
#include <vector>

#include "conversation/dialogo.h"
#include "conversation/remarks.h"
#include "player/interactables.h"
#include "runtime/rng.h"
#include "runtime/world.h"

namespace lira {

class Game;

// --- the draw ----------------------------------------------------------------------------------

// What the spawners may bring, repeats included (a repeat is a better chance).
const std::vector<std::string>& paseantes_calle();    // 12: the vagabond four times
const std::vector<std::string>& paseantes_autobus();  // 6

struct Sorteado {
  std::string kind;
  double x = 0, y = 0;
};

// One draw over a kinds list and a room's spawn points: a count of 0 or 1 with equal chance,
// then for each a kind and a point picked uniformly, each taken off its list once used. Nothing
// when there is no point (or no kind) to pick from.
std::vector<Sorteado> sortear(rt::Rng& rng, std::vector<std::string> kinds, std::vector<Sorteado> puntos);

// The draw of a spawner in its room: the points are the room's obj_spawn_npc; every pick is
// created by kind name (a kind not registered creates nothing). Returns the picks.
std::vector<Sorteado> poblar(rt::World& w, const std::vector<std::string>& kinds);

// The bus: timer 0 (5 frames, not paced) draws from the bus list over the ride's spawn points.
struct obj_creacion_npcs_bus : rt::Entity {
  RT_KIND(obj_creacion_npcs_bus, rt::Entity)
  std::vector<Sorteado> sorteados;  // what its draw picked
  void on_create() override;
  void on_alarm(int index) override;
  void on_draw() override {}
};

// The home: timer 0 (5 frames) puts a vagabond at its own spot, facing right, with chance 1/2
// when the house was left unlocked (puerta_lira = 0).
struct obj_creacion_npc_casa_lira : rt::Entity {
  RT_KIND(obj_creacion_npc_casa_lira, rt::Entity)
  int sorteado = -1;  // -1 no draw (locked), 0 nobody, 1 the vagabond
  void on_create() override;
  void on_alarm(int index) override;
  void on_draw() override {}
};

// Where the intruder waits: by the window, left of where she comes in (at x 300), so that
// facing right he looks at her; further than a hold-up's reach from her.
inline constexpr double kIntrusoX = 200, kIntrusoY = 132;

// --- the passers-by ------------------------------------------------------------------------------

// What the seven share: a random facing, the standard verb pattern under their key, a small box
// at their feet that she walks around in the streets, and an idle cycle that waits while a line
// is up (it would otherwise replace a talking or listening pose mid-line).
struct obj_paseante_base : obj_npc_base {
  RT_KIND(obj_paseante_base, obj_npc_base)
  void on_alarm(int index) override;
  void on_animation_end() override;
  // Shown as `direccion` says: the approach turns it toward her in that field, but mirrors it
  // only while the hover state says "a character", which a walk that scrolls the view under the
  // pointer can leave false.
  void on_end_step() override;

 protected:
  // Creation: the idle pose, a facing drawn at random, the hover name and the key (the remark
  // and conversation kinds are named after it).
  void crear(const std::string& quieto, const std::string& nombre, const std::string& clave);
  // Timer 0 when no line is up: the idle action (the kind's Reposo by default).
  virtual void accion_reposo() { obj_npc_base::on_alarm(0); }
  // The end of an animation when no line is up (the kind's Reposo by default).
  virtual void fin_animacion() { obj_npc_base::on_animation_end(); }
};

// A line or a choice of any conversation is on screen.
bool linea_en_pantalla(rt::World& w);

struct obj_payaso : obj_paseante_base {
  RT_KIND(obj_payaso, obj_paseante_base)
  void on_create() override;
};
struct obj_gaspar : obj_paseante_base {
  RT_KIND(obj_gaspar, obj_paseante_base)
  void on_create() override;
};
// On the telephone: one call that goes on and on (it loops from its second frame), or a short
// angry one.
struct obj_ejecutivo : obj_paseante_base {
  RT_KIND(obj_ejecutivo, obj_paseante_base)
  void on_create() override;

 protected:
  void accion_reposo() override;
  void fin_animacion() override;
};
struct obj_estudiante : obj_paseante_base {
  RT_KIND(obj_estudiante, obj_paseante_base)
  void on_create() override;
};
// His placard is drawn on its own at the top of his pole, never mirrored, so that it reads; his
// name goes above it.
struct obj_predicador : obj_paseante_base {
  RT_KIND(obj_predicador, obj_paseante_base)
  Hover hover() const override { return {1, 0, -16, false, true}; }
  void on_create() override;
  void on_draw() override;
};
struct obj_santa : obj_paseante_base {
  RT_KIND(obj_santa, obj_paseante_base)
  void on_create() override;
};
struct obj_vieja : obj_paseante_base {
  RT_KIND(obj_vieja, obj_paseante_base)
  void on_create() override;
};

// Their talks: four lines, the passer-by, Lira, the passer-by, Lira.
#define LIRA_DIALOGO_PASEANTE(Name)                         \
  class Name : public obj_conversacion_base {               \
    RT_KIND(Name, obj_conversacion_base)                    \
   public:                                                  \
    const ConversacionDef& def() const override;            \
                                                            \
   protected:                                               \
    void extras() override;                                 \
  };
LIRA_DIALOGO_PASEANTE(obj_dialogo_payaso)
LIRA_DIALOGO_PASEANTE(obj_dialogo_gaspar)
LIRA_DIALOGO_PASEANTE(obj_dialogo_ejecutivo)
LIRA_DIALOGO_PASEANTE(obj_dialogo_estudiante)
LIRA_DIALOGO_PASEANTE(obj_dialogo_predicador)
LIRA_DIALOGO_PASEANTE(obj_dialogo_santa)
LIRA_DIALOGO_PASEANTE(obj_dialogo_vieja)
#undef LIRA_DIALOGO_PASEANTE

// What the old woman gives a mother with no money at all, at her last line.
inline constexpr int kRegaloVieja = 20;

// Their examine remarks.
#define LIRA_DESCRIPCION_PASEANTE(Name, key)                 \
  struct Name : obj_descripcion_base {                       \
    RT_KIND(Name, obj_descripcion_base)                      \
    std::string clave() const override { return key; }       \
  };
LIRA_DESCRIPCION_PASEANTE(obj_descripcion_payaso, "payaso")
LIRA_DESCRIPCION_PASEANTE(obj_descripcion_gaspar, "gaspar")
LIRA_DESCRIPCION_PASEANTE(obj_descripcion_ejecutivo, "ejecutivo")
LIRA_DESCRIPCION_PASEANTE(obj_descripcion_estudiante, "estudiante")
LIRA_DESCRIPCION_PASEANTE(obj_descripcion_predicador, "predicador")
LIRA_DESCRIPCION_PASEANTE(obj_descripcion_santa, "santa")
LIRA_DESCRIPCION_PASEANTE(obj_descripcion_vieja, "vieja")
#undef LIRA_DESCRIPCION_PASEANTE

// The box at a passer-by's feet (origin at its bottom centre).
inline constexpr const char* spr_zona_paseante = "spr_zona_paseante";
inline constexpr int kZonaPaseanteW = 14, kZonaPaseanteH = 6;

// The seven, their pictures and texts; the two spawners; the home's spawner placed in casa_lira.
// Called by install_streets.
void install_paseantes(rt::World& world, Game& game);

}  // namespace lira
