#include "conversation/remarks.h"

#include <cmath>

#include "conversation/dialogo.h"
#include "frame/game.h"
#include "frame/text.h"
#include "player/interactables.h"
#include "player/player.h"
#include "runtime/world.h"

namespace lira {

namespace {

void trailer(obj_comentario_base& r) {
  r.image_alpha = 0;
  r.unavez = 0;
  // A remark made directly lets the game go on under it: she keeps walking.
  if (obj_player* p = the_player(r.world()); p && !r.directo()) {
    if (p->moviendose == 1) {
      parar_en_el_sitio(*p);
    } else {
      p->path_end();
    }
  }
  arm(r, 0, 180);
}

}  // namespace

void descripcion(obj_comentario_base& remark, std::string_view key) {
  remark.blabla = texto_o_aviso(remark, Table::remarks, key);
  trailer(remark);
}

void coger(obj_comentario_base& remark, std::string_view key) {
  remark.blabla = texto_o_aviso(remark, Table::replies, key);
  trailer(remark);
}

void obj_comentario_base::on_create() {
  depth = -1000;
  // A remark made directly gives way to any remark after it: two texts would overlap above her
  // head. It took nothing, so it goes without its close actions.
  for (obj_comentario_base* r : world().all<obj_comentario_base>())
    if (r != this && r->directo()) world().destroy(*r);
  antes();
  habla = "Lira";
  if (es_respuesta())
    coger(*this, clave());
  else
    descripcion(*this, clave());
  obj_player* p = the_player(world());
  if (!pose_hablar() || !p) return;
  if (directo() && p->moviendose == 1) return;  // walking, she keeps her walk pose
  player_pose_hablar(world());
  pose_dada_ = p->sprite_index;
}

void obj_comentario_base::on_begin_step() {
  if (unavez != 3) unavez = 2;
}

void obj_comentario_base::on_global_left_pressed() {
  if (gs(*this).conversacion == 1 && unavez == 2) alarm[0] = 1;
}

void obj_comentario_base::on_key_pressed(rt::Key k) {
  if (tecla_de_linea(k)) on_global_left_pressed();
}

void obj_comentario_base::on_alarm(int index) {
  if (index != 0) return;
  unavez = 3;
  if (!directo()) gs(*this).conversacion = 0;
}

void obj_comentario_base::on_step() {
  if (unavez != 3 || cerrado_) return;
  cerrado_ = true;
  image_alpha = 0;
  world().destroy(*this);
  if (!directo()) {
    gs(*this).conversacion = 0;
    // The lock went with its timer, earlier in this frame: a walk she started since keeps its
    // walking pose.
    if (obj_player* p = the_player(world()); !p || p->moviendose == 0) player_pose_quieta(world(), false);
  } else if (obj_player* p = the_player(world());
             p && gs(*this).conversacion == 0 && p->moviendose == 0 && pose_dada_ &&
             p->sprite_index == pose_dada_) {
    // Only the talking pose it gave her, if she still stands in it; a walk or a line that
    // came after keeps its own pose, path and locks.
    player_pose_quieta(world(), false);
  }
  al_cerrar();
}

void obj_comentario_base::jefe_a_reposo() {
  rt::Entity* e = jefe.get(world());
  if (auto* i = dynamic_cast<Interactable*>(e)) set_pose(*i, i->base_actual);
}

void obj_comentario_base::on_draw() {
  rt::World& w = world();
  if (!w.assets().find_font(kFont)) return;
  const rt::View& v = w.view();
  double cy = v.y + v.h / 2;
  if (obj_player* p = the_player(w)) {
    const double h = p->sprite_index ? p->sprite_index->height * std::abs(p->image_yscale) : 0;
    cy = p->y - h - altura();
  }
  rt::Draw& d = w.draw();
  d.set_font(kFont);
  d.set_color(kTextColor);
  d.set_alpha(1);
  d.set_halign(rt::HAlign::centre);
  d.set_valign(rt::VAlign::middle);
  draw_text_outline(d, v.x + v.w / 2, cy, blabla, kOutlineRadius, kOutlineColor, kOutlineCount,
                    kRemark.sep, kRemark.width, kTextScale, kTextScale, 0);
  d.set_halign(rt::HAlign::left);
  d.set_valign(rt::VAlign::top);
}

}  // namespace lira
