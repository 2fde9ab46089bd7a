#include "frame/rooms.h"

#include <algorithm>
#include <array>
#include <string>

#include "frame/fades.h"
#include "frame/game.h"
#include "frame/posicionamiento.h"
#include "frame/sound.h"
#include "frame/text.h"
#include "frame/titulo.h"

namespace lira {

namespace {

// Streets are 960 wide (she arrives at x 80 and 850, beside the passages at their ends); the
// police and hospital streets end just past the spot where she comes back from the next street
// (x 410 and 400). The hospital must hold the doctor at x 740 after the operation, the home its
// door spot at x 539.
constexpr std::array<RoomInfo, 32> kRooms = {{
    {"nivel_logo", 284, std::nullopt, 142},
    {"casa_lira", 600, 135, 300},
    {"lv_autobus", 284, 118, 100},
    {"comisaria", 480, 146, 96},
    {"sala_interrogatorios", 284, 146, 100},
    {"celda", 284, 146, 216},
    {"bar", 500, 146, 250},
    {"tienda", 400, 134, 344},
    {"hospital", 800, 146, 120},
    {"consulta", 400, 146, 150},
    {"trepanaciones", 400, 146, 200},
    {"iglesia", 520, 120, 56},
    {"confesionario", 284, 120, 116},
    {"despacho", 284, 120, 148},
    {"calle_lira", 960, 144, 192},
    {"calle_1", 960, 144, 480},
    {"calle_2", 960, 144, 480},
    {"calle_3", 960, 144, 480},
    {"calle_4", 960, 144, 480},
    {"calle_comisaria", 500, 144, 250},
    {"calle_5", 960, 144, 480},
    {"calle_6", 960, 144, 480},
    {"calle_7", 960, 144, 480},
    {"calle_8", 960, 144, 480},
    {"calle_9", 960, 144, 480},
    {"calle_10", 960, 144, 480},
    {"calle_11", 960, 144, 480},
    {"calle_12", 960, 144, 480},
    {"calle_13", 960, 146, 480},
    {"calle_14", 960, 144, 480},
    {"calle_hospital", 480, 150, 200},
    {"calle_15", 960, 144, 480},
}};

// Restarts everything with one track (the rooms that "stop all; start X").
void only(rt::World& w, const char* track) {
  stop_todos(w);
  bso(w, track);
}

// The street rooms that let the street music play on.
void street_music(rt::World& w) {
  if (!sonando(w, bso_calles_1)) only(w, bso_calles_1);
}

void create_all(rt::World& w, std::initializer_list<const char*> kinds) {
  for (const char* k : kinds) w.create(k, 0, 0);  // nothing while the kind is not registered
}

void calle_lira_player(rt::World& w) {
  const GameState& st = game(w).st;
  // Any other way in (a script's goto) stands her by the house door.
  PlacementRow where{"calle_lira", "", 192, 144, Facing::unchanged};
  for (const auto& r : calle_lira_rows())
    if (r.door_anterior == st.door_anterior) where = r;
  if (rt::Entity* p = w.create("obj_player", where.x, where.y)) set_facing(*p, where.facing);
}

void draw_placeholder(std::string_view name, bool street, rt::World& w, rt::Draw& d) {
  const int width = w.room_width(), height = w.room_height();
  d.set_alpha(1);
  d.set_color(street ? rt::Color{40, 44, 70} : rt::Color{92, 78, 66});
  d.rect(0, 0, width, kWallBottom);
  d.set_color(street ? rt::Color{58, 58, 62} : rt::Color{120, 96, 70});
  d.rect(0, kWallBottom, width, height);
  d.set_color(rt::Color{20, 20, 24});
  d.line(0, kWallBottom, width, kWallBottom);
  d.set_color(kTextColor);
  const rt::View& v = w.view();
  draw_styled_text(d, TextStyle{rt::HAlign::left, rt::VAlign::top, 35, -1, true}, v.x + 6, v.y + 6,
                   std::string(name));
}

}  // namespace

std::span<const RoomInfo> room_table() { return kRooms; }

bool numbered_street(std::string_view r) {
  return r.substr(0, 6) == "calle_" && r != "calle_lira" && r != "calle_comisaria" &&
         r != "calle_hospital";
}

void use_picture_sets(rt::RoomDef& room, const std::vector<std::string>& sets) {
  for (const auto& s : sets)
    if (std::find(room.picture_sets.begin(), room.picture_sets.end(), s) == room.picture_sets.end())
      room.picture_sets.push_back(s);
}

const RoomInfo* room_info(std::string_view name) {
  for (const auto& r : kRooms)
    if (r.name == name) return &r;
  return nullptr;
}

void frame_room_creation(rt::World& w, std::string_view room) {
  GameState& st = game(w).st;
  if (const RoomInfo* info = room_info(room); info && info->linea) st.linea = *info->linea;

  if (room == "nivel_logo") {
    only(w, bso_titulo);
  } else if (room == "casa_lira") {
    if (st.bolso == 1) only(w, bso_casa);
  } else if (room == "lv_autobus") {
    stop_todos(w);
    bso(w, snd_autobus_interior);
    bso(w, bso_autobus);
    create_all(w, {"obj_creacion_npcs_bus"});
    st.dinero = std::max(0, st.dinero - 10);  // the fare, never below nothing
    st.bajar_bus = 1;
  } else if (room == "comisaria") {
    only(w, bso_comisaria);
  } else if (room == "sala_interrogatorios") {
    only(w, bso_interrogatorio);
  } else if (room == "celda") {
    only(w, bso_celda);
    fx(w, snd_celda);
  } else if (room == "bar") {
    only(w, bso_bar);
  } else if (room == "tienda") {
    only(w, bso_tienda);
  } else if (room == "hospital") {
    only(w, bso_hospital);
  } else if (room == "consulta" || room == "despacho") {
    only(w, bso_consulta);
  } else if (room == "trepanaciones") {
    only(w, bso_operacion);
  } else if (room == "iglesia") {
    only(w, bso_iglesia);
  } else if (room == "confesionario") {
    // the church music goes on
  } else if (room == "calle_lira") {
    street_music(w);
    create_all(w, {"obj_calle_lira_luces", "obj_calle_lira_luces_2", "obj_calle_lira_farolas"});
    calle_lira_player(w);
  } else if (room == "calle_comisaria") {
    street_music(w);
    create_all(w, {"obj_calle_comisaria_luces", "obj_calle_comisaria_luces_2",
                   "obj_calle_comisaria_farolas"});
  } else if (room == "calle_hospital") {
    only(w, bso_calles_1);  // restarted even when it was playing
    create_all(w, {"obj_calle_hospital_luces", "obj_calle_hospital_farolas"});
  } else if (numbered_street(room)) {
    // The street sign starts the music the same way; doing it here too keeps the streets
    // sounding before the signs exist, and the sign then finds it playing.
    street_music(w);
    create_all(w, {"obj_creacion_npcs", "obj_calle_1_luces", "obj_calle_1_luces_2",
                   "obj_calle_1_farolas", "obj_calle_1_senales"});
  }
}

void make_rooms(Game& game) {
  game.rooms.clear();
  for (const RoomInfo& info : kRooms) {
    rt::RoomDef r;
    r.name = std::string(info.name);
    r.width = info.width;
    r.height = kViewHeight;
    r.view_width = kViewWidth;
    r.view_height = kViewHeight;
    const std::string name = r.name;
    const bool street = name.rfind("calle_", 0) == 0;
    r.background.color = rt::c_black;
    if (name == "nivel_logo") {
      r.placements.push_back(rt::place<obj_titulo>(kViewWidth / 2.0, 0));
      r.placements.push_back(rt::place<obj_fundido_negro_entrar>(0, 0));
    } else {
      r.background.draw = [name, street](rt::World& w, rt::Draw& d) { draw_placeholder(name, street, w, d); };
      r.placements.push_back(rt::place<obj_fundido_negro_entrar>(0, 0));
      if (name != "calle_lira")
        r.placements.push_back(rt::Placement{"obj_player", info.player_x,
                                             static_cast<double>(info.linea.value_or(144)), 1, 1, nullptr});
      // Box over the wall: clicks on it find no path and fall back to the walk line.
      r.placements.push_back(rt::Placement{"obj_obstaculo_caja", 0, 0, info.width / 16.0,
                                           kWallBottom / 16.0, nullptr});
    }
    r.creation_code = [name](rt::World& w) { frame_room_creation(w, name); };
    // Its own pictures; every street may see the bus leave after a ride (posicionamiento).
    r.picture_sets = {name};
    if (street) r.picture_sets.push_back("obj_buss_salir");
    game.rooms.push_back(std::move(r));
  }
}

}  // namespace lira
