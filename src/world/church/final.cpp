/*
 * Supplies the steps the ending's rooms share. preparar_escena swaps her resting and talking
 * pictures, pose_de looks up the speaker's row for pose_final, and a_sala closes a talk by
 * changing room. install_church registers the shared kinds, then runs each room's installer.
 */
#include "world/church/final.h"

#include "frame/fades.h"
#include "frame/game.h"
#include "inventory/inventario.h"
#include "player/player.h"
#include "world/church/church.h"

namespace lira {

namespace church {

bool hay_texto(rt::World& w) {
  return !sin_dialogo(w) || w.exists<obj_comentario_base>();
}

void preparar_escena(rt::World& w, const char* pose_quieta) {
  if (obj_player* p = the_player(w)) {
    p->base_actual = pose_quieta;
    p->base_hablar = spr_final_hablar;
  }
  for (obj_inventario* b : w.all<obj_inventario>()) w.deactivate(*b);
}

void pose_final(rt::World& w, const char* pose, double vel) {
  obj_player* p = the_player(w);
  if (!p) return;
  set_pose(*p, pose, 0);
  p->vel_animacion = vel * game(w).st.velocidad_animaciones;
  // vel_obj scales image_speed alone, so vel_animacion keeps the rate without it.
  p->image_speed = p->vel_animacion * game(w).st.vel_obj;
}

// With no matching row her pose stays as it was; if two rows match, the later one wins.
void pose_de(rt::World& w, const std::string& habla, const std::vector<PoseHablante>& tabla) {
  for (const PoseHablante& p : tabla)
    if (habla == p.habla) pose_final(w, p.pose, p.vel);
}

CierreConv a_sala(int talk, std::string door, std::string door_anterior,
                  std::function<void(obj_conversacion_base&)> antes) {
  return propio(talk, [door, door_anterior, antes](obj_conversacion_base& line, rt::Entity*) {
    // The world is taken from the line first, because the room change still needs it after the
    // line is destroyed.
    rt::World& w = line.world();
    if (antes) antes(line);
    w.destroy(line);
    cambiar_sala(w, door, door_anterior);
  });
}

rt::Placement velas(const char* sprite) {
  return rt::place<obj_velas>(0, 0, [sprite](obj_velas& v) { set_pose(v, sprite, 0); });
}

}  // namespace church

void obj_velas::on_create() {
  image_speed = 0.12;
  depth = 160;
}

void install_church(rt::World& world, Game& game) {
  world.add_kind<obj_descripcion_cura>();
  world.add_kind<obj_velas>();
  install_iglesia(world, game);
  install_confesionario(world, game);
  install_despacho(world, game);
}

}  // namespace lira
