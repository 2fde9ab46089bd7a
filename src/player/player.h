// The protagonist: her pose sets, her walk toward the held pointer, her arrival, her timers and
// the pose rules of the scripted scenes that other folders start.
//
// Poses are shown by name with `set_pose` (frame/pose.h).
#pragma once
#include <string>

#include "frame/pose.h"
#include "runtime/entity.h"
#include "runtime/world.h"

namespace lira {

// Facing is shown by mirroring: left is a negative x scale.
inline bool facing_left(const rt::Entity& e) { return e.image_xscale < 0; }
void face_left(rt::Entity& e);
void face_right(rt::Entity& e);

// The names of the poses that have no name of their own in the story.
inline constexpr const char* spr_mujer_quieta_celda = "spr_mujer_quieta_celda";  // jailed idle
inline constexpr const char* spr_mujer_quieta_inicio = "spr_mujer_quieta_inicio";  // starting idle
inline constexpr const char* spr_mujer_andar_inicio = "spr_mujer_andar_inicio";    // starting walk
inline constexpr const char* spr_mujer_andar_leche = "spr_mujer_andar_leche";      // milk walk

struct obj_player : rt::Entity {
  RT_KIND(obj_player, rt::Entity)

  std::string base_actual;  // idle pose of the current set
  std::string base_andar;   // walk pose
  std::string base_hablar;  // talk pose
  std::string encola = "yo";  // queued action key; "yo" = nothing queued
  int mouse_xx = 0, mouse_yy = 0;  // target of the current or last approach walk
  double velocidad_base = 1;
  double velocidad = 1;
  double vel_animacion = 0.1;  // picture frames per frame before pacing
  int moviendose = 0;
  // The walk path itself is rt::Entity::path; this is only the pen marker (2 = the walk to
  // take the pen ends by creating the pen-taken remark).
  int camino = 0;

  // Pose sets.
  void poses_normales();  // spr_mujer_quieta_normal / andar_normal / hablar_normal
  void poses_bolso();
  void poses_leche();     // idle and walk only; the talk pose stays
  void poses_por_trama(double trama);
  void mostrar_quieta() { set_pose(*this, base_actual); }

  void on_create() override;
  void on_step() override;
  void on_global_left_down() override;
  void on_path_end() override;
  void on_animation_end() override;
  void on_alarm(int index) override;
  void on_draw() override;
};

// The one player of the room, or nullptr.
obj_player* the_player(rt::World& w);
// How far `e` is from her (1e9 when she is not in the room).
double distancia_al_player(const rt::Entity& e);

}  // namespace lira
