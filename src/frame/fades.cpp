#include "frame/fades.h"

#include <array>
#include <utility>

#include "frame/camera.h"
#include "frame/game.h"
#include "frame/pose.h"

namespace lira {

namespace {

// Fades count in steps of 0.025 and 0.01; compare with a little slack so that the sums land
// on the frame the steps say (0.025 x 36 is 0.8999... in binary).
constexpr double kSlack = 1e-9;

constexpr std::array<std::pair<std::string_view, std::string_view>, 32> kDoorRooms = {{
    {"nivel_logo", "nivel_logo"},
    {"casa_lira", "casa_lira"},
    {"calle_lira", "calle_lira"},
    {"lv_autobus", "lv_autobus"},
    {"calle_comisaria", "calle_comisaria"},
    {"comisaria", "comisaria"},
    {"sala_interrogatorios", "sala_interrogatorios"},
    {"celda", "celda"},
    {"calle_hospital", "calle_hospital"},
    {"hospital", "hospital"},
    {"consulta", "consulta"},
    {"operacion", "trepanaciones"},
    {"bar", "bar"},
    {"tienda", "tienda"},
    {"iglesia", "iglesia"},
    {"confesionario", "confesionario"},
    {"despacho", "despacho"},
    {"calle_1", "calle_1"},
    {"calle_2", "calle_2"},
    {"calle_3", "calle_3"},
    {"calle_4", "calle_4"},
    {"calle_5", "calle_5"},
    {"calle_6", "calle_6"},
    {"calle_7", "calle_7"},
    {"calle_8", "calle_8"},
    {"calle_9", "calle_9"},
    {"calle_10", "calle_10"},
    {"calle_11", "calle_11"},
    {"calle_12", "calle_12"},
    {"calle_13", "calle_13"},
    {"calle_14", "calle_14"},
    {"calle_15", "calle_15"},
}};

void set_black(rt::Entity& e) {
  e.sprite_index = e.world().assets().find_sprite(kFadeSprite);
  e.image_speed = 0;
  e.depth = kFadeDepth;
}

// Her animation speed, shown on this very frame (player/ knows how).
void players_image_speed(rt::World& w, double s) {
  if (const auto& f = game(w).ganchos.velocidad_de_ella) f(w, s);
}

// A fade up takes the pointer: what is pressed under it belongs to no room.
void sin_entrada(rt::Entity& fade) { fade.world().input().ignore_held(); }

bool pose_de_muerte(rt::World& w) {
  const rt::Entity* p = ella(w);
  return p && pose_of(*p).rfind("spr_muerte_", 0) == 0;
}

bool es_final(const std::string& door) { return door == "final" || door == "muerte"; }

// Another fade-out leads to "final" or "muerte": darkening toward it, or holding its black.
bool final_en_curso(const obj_fundido_negro_salir& self) {
  for (obj_fundido_negro_salir* f : self.world().all<obj_fundido_negro_salir>())
    if (f != &self && es_final(f->destino)) return true;
  return false;
}

// The black of "final" or "muerte" holds, its restart armed.
bool final_en_negro(rt::World& w) {
  for (obj_fundido_negro_salir* f : w.all<obj_fundido_negro_salir>())
    if (f->unavez == 1 && f->alarm[0] > 0) return true;
  return false;
}

}  // namespace

std::optional<std::string> room_for_door(std::string_view door) {
  for (const auto& [key, room] : kDoorRooms)
    if (key == door) return std::string(room);
  return std::nullopt;
}

std::vector<std::string> door_keys() {
  std::vector<std::string> keys;
  for (const auto& [key, room] : kDoorRooms) keys.emplace_back(key);
  return keys;
}

bool muerte_en_curso(rt::World& world) { return pose_de_muerte(world) || final_en_negro(world); }

void cambiar_sala(rt::World& world, const std::string& door, const std::string& door_anterior) {
  GameState& st = game(world).st;
  st.door = door;
  st.door_anterior = door_anterior;
  world.create<obj_fundido_negro_salir>(0, 0);
}

void cover_view(rt::Entity& fade) {
  const rt::View& v = fade.world().view();
  const rt::Sprite* s = fade.sprite_index;
  if (!s || s->width <= 0 || s->height <= 0) {
    fade.x = v.x;
    fade.y = v.y;
    return;
  }
  fade.image_xscale = v.w / s->width;
  fade.image_yscale = v.h / s->height;
  fade.x = v.x + s->xorigin * fade.image_xscale;
  fade.y = v.y + s->yorigin * fade.image_yscale;
}

// --- fade-out ---

void obj_fundido_negro_salir::on_create() {
  destino = gs(*this).door;
  set_black(*this);
  image_alpha = 0;
  unavez = 0;
}

void obj_fundido_negro_salir::on_begin_step() { sin_entrada(*this); }

void obj_fundido_negro_salir::on_alarm(int index) {
  if (index == 0) world().restart();  // "final" and "muerte": everything goes, pacing included
}

void obj_fundido_negro_salir::on_draw() {
  cover_view(*this);
  if (unavez == 0) {
    image_alpha += 0.025;  // a fixed step, not scaled by vel_obj
    if (image_alpha >= 0.9 - kSlack) {
      image_alpha = 1;
      GameState& st = gs(*this);
      // A death is final: the ending's black leads to its own restart whatever door was asked
      // for while it darkened; any other black leads nowhere while an ending is on its way; and
      // once her death pose has begun every black leads to the new game it ends in.
      if (es_final(destino)) {
        st.door = destino;
      } else if (final_en_curso(*this)) {
        unavez = 1;
        draw_self();
        return;
      }
      unavez = 1;
      if (!es_final(st.door) && pose_de_muerte(world()) && st.door != kPuertaTrasMuerte) {
        aviso("door key \"" + st.door + "\" during a death; the game starts over instead");
        st.door = kPuertaTrasMuerte;
      }
      if (st.door == "final" || st.door == "muerte") {
        arm(*this, 0, 120);
      } else if (auto room = room_for_door(st.door)) {
        // The new room is built at the end of this frame and must already see stage 2.
        if (st.door == "calle_lira" && st.trama == 1.5) st.trama = 2;
        world().goto_room(*room);
      } else {
        // A key that leads nowhere: back into the room she is in rather than black for good.
        aviso("door key \"" + st.door + "\" leads to no room; staying in " + world().room_name());
        unavez = 2;
      }
    }
  } else if (unavez == 2) {
    image_alpha -= 0.025;
    if (image_alpha <= 0.01 + kSlack) {
      // The caller may have locked the input for the change; nothing else holds it now.
      GameState& st = gs(*this);
      if (!world().exists("obj_dialogo_base") && !world().exists("obj_comentario_base") &&
          !world().exists("obj_dialogo_opciones_base")) {
        st.conversacion = 0;
        st.accion = 1;
      }
      world().destroy(*this);
      return;
    }
  }
  draw_self();
}

// --- fade-in ---

void obj_fundido_negro_entrar::on_create() {
  set_black(*this);
  image_alpha = 1;
  unavez = 0;
  alarm[0] = 60;  // bare frames: the black hold does not follow the rate
}

void obj_fundido_negro_entrar::on_begin_step() { sin_entrada(*this); }

void obj_fundido_negro_entrar::on_alarm(int index) {
  if (index == 0) unavez = 1;
}

void obj_fundido_negro_entrar::on_draw() {
  cover_view(*this);
  if (unavez == 1) {
    image_alpha -= 0.025;
    if (image_alpha <= 0.01 + kSlack) {
      image_alpha = 0;
      world().destroy(*this);
      return;
    }
  }
  draw_self();
}

// --- blackout ---

void obj_fundido_negro_salir_simple::on_create() {
  set_black(*this);
  image_alpha = 0;
  unavez = 0;
}

void obj_fundido_negro_salir_simple::on_begin_step() { sin_entrada(*this); }

void obj_fundido_negro_salir_simple::on_draw() {
  cover_view(*this);
  image_alpha += 0.025;  // keeps rising after full black, as the scene expects
  if (unavez == 0 && image_alpha >= 0.9 - kSlack) {
    image_alpha = 1;
    unavez = 1;
    players_image_speed(world(), 0);
    world().create<obj_fundido_negro_entrar_simple>(0, 0);
  }
  draw_self();
}

void obj_fundido_negro_entrar_simple::on_create() {
  set_black(*this);
  image_alpha = 1;
  unavez = 0;
  arm(*this, 0, 180);
}

void obj_fundido_negro_entrar_simple::on_begin_step() { sin_entrada(*this); }

void obj_fundido_negro_entrar_simple::on_alarm(int index) {
  if (index != 0) return;
  unavez = 1;
  if (const rt::Sprite* s = world().assets().find_sprite("spr_mujer_normal_levantandose"))
    for (rt::Entity* p : world().all("obj_player")) set_pose(*p, s->name, 0);
}

void obj_fundido_negro_entrar_simple::on_draw() {
  cover_view(*this);
  if (unavez == 1) {
    for (rt::Entity* e : world().all(obj_fundido_negro_salir_simple::kind_info())) world().destroy(*e);
    const double before = image_alpha;
    image_alpha -= 0.01;
    if (before > 0.5 + kSlack && image_alpha <= 0.5 + kSlack)
      players_image_speed(world(), gs(*this).velocidad_animaciones);
    if (image_alpha <= 0.01 + kSlack) {
      if (rt::Entity* p = ella(world()))
        for (obj_camara* c : world().all<obj_camara>()) c->activo = p->id();
      image_alpha = 0;
      world().destroy(*this);
      return;
    }
  }
  draw_self();
}

void obj_fundido_negro_entrar_simple::on_destroy() { players_image_speed(world(), 0.1); }

}  // namespace lira
