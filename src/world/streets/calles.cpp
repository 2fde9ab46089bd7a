// The chain of streets: the passages at their ends and the rooms' layouts.
#include <cmath>
#include <memory>
#include <string>

#include "frame/fades.h"
#include "frame/game.h"
#include "frame/target_street.h"
#include "player/control_ui.h"
#include "player/player.h"
#include "runtime/room.h"
#include "runtime/world.h"
#include "world/streets/street_layout.h"
#include "world/streets/streets.h"

namespace lira {

namespace S = streets;

std::string passage_label(rt::World& w, const std::string& street) {
  if (street == "calle_comisaria") return texto_interfaz(w, "pasar_comisaria");
  if (street == "calle_hospital") return texto_interfaz(w, "pasar_hospital");
  if (street == "calle_lira") return texto_interfaz(w, "pasar_calle", {kHomeStreetName});
  if (const TargetStreetRow* row = street_row(street)) return texto_interfaz(w, "pasar_calle", {street_label_name(*row)});
  return {};
}

// --- passages ---------------------------------------------------------------------------------

void obj_pasar_calle::on_create() {
  sprite_index = world().assets().find_sprite(spr_zona_pasar_calle);
  image_speed = 0;
  react_to<obj_player>();
}

void obj_pasar_calle::on_mouse_enter() {
  raton_encima = 1;
  Interactable::on_mouse_enter();
}

void obj_pasar_calle::on_mouse_leave() {
  raton_encima = 0;
  soltar_hover(world());
}

void obj_pasar_calle::on_left_down() {
  GameState& st = gs(*this);
  obj_player* p = the_player(world());
  // Nor while a remark is up: remarks leave accion free, and her way on would cut them short.
  if (st.accion != 1 || st.conversacion != 0 || !p || rt::point_distance(x, y, p->x, p->y) >= 100) return;
  st.accion = 0;  // locked until the next street's player is created
  if (unavez == 0) {
    unavez = 1;
    arm(*this, 0, 30);
  }
}

void obj_pasar_calle::on_alarm(int index) {
  if (index == 0) cruzar();
}

void obj_pasar_calle::on_overlap(rt::Entity& other) {
  if (!other.is_a<obj_player>()) return;
  cruzar();
}

void obj_pasar_calle::cruzar() {
  GameState& st = gs(*this);
  st.door = voy;
  st.door_anterior = desde;
  // One fade-out is enough: one for every frame of contact would stack their blacks and cut
  // the fade short. The first to reach black changes the room either way.
  if (!world().exists<obj_fundido_negro_salir>()) world().create<obj_fundido_negro_salir>(x, y);
}

// --- the rooms --------------------------------------------------------------------------------

namespace {

rt::Placement caja(double left, double top, double right, double bottom) {
  return rt::Placement{"obj_obstaculo_caja", left, top, (right - left) / 16.0, (bottom - top) / 16.0,
                       nullptr};
}

// A strip from `left` to `right` at a street's end.
rt::Placement paso(const S::StreetPlan& street, const std::string& voy, double left, double right, int posicion) {
  const std::string desde(street.room);
  return rt::place<obj_pasar_calle>(
      left, S::kPassageTop,
      [voy, desde, posicion](obj_pasar_calle& p) {
        p.voy = voy;
        p.desde = desde;
        p.nombre = "pasar_calle";  // shown through passage_label, with the street's name
        p.posicion = posicion;
      },
      (right - left) / S::kPassageW);
}

void add_sprite_once(rt::World& world, std::shared_ptr<rt::Sprite> s) {
  if (!world.assets().find_sprite(s->name)) world.assets().add_sprite(std::move(s));
}

}  // namespace

void install_streets(rt::World& world, Game& game) {
  world.add_kind<obj_pasar_calle>();
  world.add_kind<obj_calle_1_senales>();
  world.add_kind<obj_calle_1_luces>();
  world.add_kind<obj_calle_1_luces_2>();
  world.add_kind<obj_calle_1_farolas>();
  world.add_kind<obj_calle_comisaria_luces>();
  world.add_kind<obj_calle_comisaria_luces_2>();
  world.add_kind<obj_calle_comisaria_farolas>();
  world.add_kind<obj_calle_hospital_luces>();
  world.add_kind<obj_calle_hospital_farolas>();
  world.add_kind<obj_spawn_npc>();
  world.add_kind<obj_creacion_npcs>();
  world.add_kind<obj_puerta_iglesia_1>();
  world.add_kind<obj_puerta_iglesia_2>();
  world.add_kind<obj_puerta_iglesia_3>();
  world.add_kind<obj_descripcion_iglesia>();
  world.add_kind<obj_entrar_iglesia>();
  install_paseantes(world, game);

  add_sprite_once(world, rt::Sprite::rectangle(spr_zona_pasar_calle, S::kPassageW, S::kPassageH, rt::c_black,
                                               255, 0, 0));
  add_sprite_once(world, rt::Sprite::rectangle(spr_zona_puerta_calle, S::kDoorW, S::kDoorH, rt::c_black, 255,
                                               S::kDoorW / 2, S::kDoorH));

  rt::World* w = &world;
  catalogue(game).on_text(Table::replies, "entrar_iglesia", [w] { cambiar_sala(*w, "iglesia", "????"); });

  for (const S::StreetPlan& street : S::kStreets) {
    const std::string name(street.room);
    rt::RoomDef& r = game.room(name);
    if (name == "calle_lira") {
      // The home street paints and lays out itself; it only gets its way on here.
      r.placements.push_back(
          paso(street, std::string(street.forward), S::forward_passage_x(street), street.width, 0));
      continue;
    }
    r.background.sprite = name;
    r.background.draw = nullptr;  // the painted street replaces the frame's placeholder
    game.required_sprites.push_back(name);
    // The pavement is a band in front of the houses; clicks above it or on the road fall back
    // to the walk line.
    r.placements.push_back(caja(0, 100, street.width, S::kBandTop));
    r.placements.push_back(caja(0, S::kBandBottom, street.width, S::kHeight));
    if (!street.back.empty()) r.placements.push_back(paso(street, std::string(street.back), 0, S::kPassageW, 40));
    if (!street.forward.empty())
      r.placements.push_back(
          paso(street, std::string(street.forward), S::forward_passage_x(street), street.width, 0));
    for (int i = 0; i < street.spawn_count; ++i)
      r.placements.push_back(rt::Placement{"obj_spawn_npc", double(street.spawn_x[std::size_t(i)]),
                                           double(S::kSpawnY)});
    if (const TargetStreetRow* row = street_row(name)) {
      for (int side = 0; side < 3; ++side) {
        const int x = row->door_x[std::size_t(side)];
        if (x > 0) r.placements.push_back(rt::Placement{church_door_kind(side), double(x), double(kChurchDoorY)});
      }
      const std::string k = std::to_string(row->decor_set);
      for (const char* layer : {"_luces", "_luces_2", "_farolas"})
        game.required_sprites.push_back("spr_calle_" + k + layer);
    }
  }
  for (const char* s : {"spr_calle_comisaria_luces", "spr_calle_comisaria_luces_2", "spr_calle_comisaria_farolas",
                        "spr_calle_hospital_luces", "spr_calle_hospital_farolas"})
    game.required_sprites.push_back(s);
}

}  // namespace lira
