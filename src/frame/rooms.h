// The 32 rooms: sizes, walk line, music and the frame's part of each room's creation code, and
// a placeholder look (floor, wall, the room's name) until a location paints its rooms.
//
// Every layout starts with the fade-in; every layout but nivel_logo and calle_lira then holds
// the player ("obj_player", by name) and a box obstacle ("obj_obstaculo_caja") over the wall.
// A location that owns a room replaces its background and adds placements after these, and
// wraps the creation code rather than replacing it:
//   auto base = r.creation_code;
//   r.creation_code = [base](rt::World& w) { base(w); /* the room's own entities */ };
// Creation-code entities of later locations (spawners, décor, signs) are already created here
// by kind name: they appear as soon as their kinds are registered.
#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/room.h"
#include "runtime/world.h"

namespace lira {

class Game;

inline constexpr int kViewWidth = 284;
inline constexpr int kViewHeight = 160;
inline constexpr int kWallBottom = 100;  // the placeholder wall covers y 0..100

struct RoomInfo {
  std::string_view name;
  int width;
  std::optional<int> linea;  // nullopt: the room leaves the walk line as it was
  double player_x;           // layout position of the player (y is the walk line)
};

// In room-number order.
std::span<const RoomInfo> room_table();
const RoomInfo* room_info(std::string_view name);
// calle_1 to calle_15: the streets with a spawner and a sign.
bool numbered_street(std::string_view room);

// Adds picture sets of the asset manifest to those the room decodes as it is entered (each
// once): a place that puts a kind into another place's room, or lets a room create it later,
// adds the set named after the kind.
void use_picture_sets(rt::RoomDef& room, const std::vector<std::string>& sets);

// The frame's creation code of a room: walk line, music, creation-code entities by kind name.
void frame_room_creation(rt::World& world, std::string_view room);

// Builds the 32 placeholder rooms into game.rooms, in room-number order.
void make_rooms(Game& game);

}  // namespace lira
