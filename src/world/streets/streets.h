// The city: the chain of street rooms from the home street to calle_15, their passages, the
// street sign and décor of the ordinary streets, the spawn points and the spawner, and the
// church door of the target street.
#pragma once
#include <string>

#include "conversation/remarks.h"
#include "player/interactables.h"
#include "runtime/entity.h"
#include "runtime/world.h"
#include "world/streets/paseantes.h"

namespace lira {

class Game;

// Hotspot boxes made in code: the passage strip (origin top-left) and the house door (origin
// at the bottom centre of the threshold).
inline constexpr const char* spr_zona_pasar_calle = "spr_zona_pasar_calle";
inline constexpr const char* spr_zona_puerta_calle = "spr_zona_puerta_calle";

// "Ir a Calle ..." for the street a passage leads to, in the language shown; empty for a room
// that is not a street.
std::string passage_label(rt::World& w, const std::string& street);
// The home street's own name, for the label of the way back to it.
inline constexpr const char* kHomeStreetName = "Olvido";

// --- passages ---------------------------------------------------------------------------------

// One at each end of a street. It shows its label but keeps the plain arrow; holding the button
// over it near her starts the way on, and touching it goes at once.
struct obj_pasar_calle : Interactable {
  RT_KIND(obj_pasar_calle, Interactable)
  std::string voy;    // the street it leads to
  std::string desde;  // the street it stands in
  int posicion = 0;   // label offset: 0 forward, 40 back
  int unavez = 0;     // 1 once the pointer has set it off
  int raton_encima = 0;

  Hover hover() const override { return {0, posicion, 160, false, false}; }
  std::string nombre_visible() const override { return passage_label(world(), voy); }
  void on_create() override;
  void on_mouse_enter() override;
  void on_mouse_leave() override;
  void on_left_down() override;
  void on_left_released() override {}
  void on_right_released() override {}  // the pointer controller's own handler turns the verb
  void on_alarm(int index) override;
  void on_overlap(rt::Entity& other) override;
  void on_draw() override {}

 private:
  void cruzar();
};

// --- the sign and the décor of the ordinary streets --------------------------------------------

// The street's name, fading in three seconds after she enters and out again; it gives the three
// décor layers their pictures.
struct obj_calle_1_senales : rt::Entity {
  RT_KIND(obj_calle_1_senales, rt::Entity)
  std::string nombre;  // the street's name in capitals, as the city writes it
  // The sign as drawn: the name in the sign's form of the language shown ("CALLE#...").
  std::string letrero() const;
  int mostrar = 0;  // 0 waiting, 1 fading in, 2 shown, 3 fading out, 4 done
  double altura = 20;
  void on_create() override;
  void on_alarm(int index) override;
  void on_step() override;
  void on_draw() override;
  // A line box, choice band, remark or open inventory panel on screen covers its height. It is
  // not drawn then, and its fading and its showing time wait, so the name is never lost behind
  // them nor moved down into the scene.
  bool tapado() const;
};

// Lights and lamp posts: pictures only. The second lights sit behind everyone.
struct obj_calle_1_luces : rt::Entity {
  RT_KIND(obj_calle_1_luces, rt::Entity)
  void on_create() override { image_speed = 0; }
};
struct obj_calle_1_luces_2 : rt::Entity {
  RT_KIND(obj_calle_1_luces_2, rt::Entity)
  void on_create() override;
};
struct obj_calle_1_farolas : rt::Entity {
  RT_KIND(obj_calle_1_farolas, rt::Entity)
  void on_create() override { image_speed = 0; }
};

// The police and hospital streets bring their own.
struct obj_calle_comisaria_luces : rt::Entity {
  RT_KIND(obj_calle_comisaria_luces, rt::Entity)
  void on_create() override;
};
struct obj_calle_comisaria_luces_2 : rt::Entity {
  RT_KIND(obj_calle_comisaria_luces_2, rt::Entity)
  void on_create() override;
};
struct obj_calle_comisaria_farolas : rt::Entity {
  RT_KIND(obj_calle_comisaria_farolas, rt::Entity)
  void on_create() override;
};
struct obj_calle_hospital_luces : rt::Entity {
  RT_KIND(obj_calle_hospital_luces, rt::Entity)
  void on_create() override;
};
struct obj_calle_hospital_farolas : rt::Entity {
  RT_KIND(obj_calle_hospital_farolas, rt::Entity)
  void on_create() override;
};

// The décor set K an ordinary street shows (its number, but for the pairs 3-7, 4-12, 5-8).
int decor_set_of(const std::string& room);

// --- passers-by and the church door ------------------------------------------------------------

// Where a passer-by may appear; nothing but a position.
struct obj_spawn_npc : rt::Entity {
  RT_KIND(obj_spawn_npc, rt::Entity)
  void on_draw() override {}
};

// Created by every ordinary street: timer 0 (5 frames) draws a passer-by, timer 1 (10 frames)
// opens the church door.
struct obj_creacion_npcs : rt::Entity {
  RT_KIND(obj_creacion_npcs, rt::Entity)
  std::vector<Sorteado> sorteados;  // what its draw picked
  void on_create() override;
  void on_alarm(int index) override;
  void on_draw() override {}
};

// Timer 0 of the spawner: the passer-by draw over the room's spawn points (paseantes.cpp).
void sorteo_paseantes(obj_creacion_npcs& spawner);

// Timer 1 of the spawner: in the target street, with the three clues earned, the church door on
// the side of the third clue comes on.
void abrir_puerta_iglesia(rt::World& world);

// The three house doors that may hide the church (left, centre, right): off until opened.
struct obj_puerta_iglesia_1 : obj_puerta_base {
  RT_KIND(obj_puerta_iglesia_1, obj_puerta_base)
  void on_create() override;
};
struct obj_puerta_iglesia_2 : obj_puerta_base {
  RT_KIND(obj_puerta_iglesia_2, obj_puerta_base)
  void on_create() override;
};
struct obj_puerta_iglesia_3 : obj_puerta_base {
  RT_KIND(obj_puerta_iglesia_3, obj_puerta_base)
  void on_create() override;
};
// The door kind of a side (0 izquierda, 1 centro, 2 derecha).
const char* church_door_kind(int side);

struct obj_descripcion_iglesia : obj_descripcion_base {
  RT_KIND(obj_descripcion_iglesia, obj_descripcion_base)
  std::string clave() const override { return "iglesia"; }
};
// Blank: its key's effect goes into the church.
struct obj_entrar_iglesia : obj_coger_base {
  RT_KIND(obj_entrar_iglesia, obj_coger_base)
  std::string clave() const override { return "entrar_iglesia"; }
  bool pose_hablar() const override { return false; }
};

// Fills in the eighteen street rooms (calle_lira only gets its way on) and registers the kinds.
void install_streets(rt::World& world, Game& game);

}  // namespace lira
