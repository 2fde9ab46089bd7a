// The four fade kinds and the one way the game changes room: write the door keys, then create a
// fade-out; at full black the fade-out looks `door` up and enters its room.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/entity.h"
#include "runtime/world.h"

namespace lira {

// Picture every fade stretches over the view (a black rectangle made in code if the assets
// have none).
inline constexpr const char* kFadeSprite = "spr_negro";
// Fades are drawn over every room entity and every on-screen element.
inline constexpr double kFadeDepth = -1000000;

// Every fade takes no pointer input for as long as it is up: a press made under it acts on
// nothing, there or in the room after it, until the button has been let go.
//
// Fade-out to black; at full black it changes room (or, for "final"/"muerte", restarts the
// program after 120 x vel_alarm frames of black). A key that leads to no room is logged and
// the fade clears again over the same room, giving the input back. Once a death has begun,
// the black leads only to the death's own restart (see muerte_en_curso).
struct obj_fundido_negro_salir : rt::Entity {
  RT_KIND(obj_fundido_negro_salir, rt::Entity)
  int unavez = 0;  // 0 darkening, 1 fully black, 2 clearing after a key that leads nowhere
  // The door key it was made for. An ending's ("final", "muerte") stays its own whatever is
  // written to `door` while it darkens.
  std::string destino;
  void on_create() override;
  void on_begin_step() override;
  void on_alarm(int index) override;
  void on_draw() override;
};

// Fade-in, placed in every room's layout: holds black for 60 raw frames, then clears and
// removes itself.
struct obj_fundido_negro_entrar : rt::Entity {
  RT_KIND(obj_fundido_negro_entrar, rt::Entity)
  int unavez = 0;  // 0 holding black, 1 clearing
  void on_create() override;
  void on_begin_step() override;
  void on_alarm(int index) override;
  void on_draw() override;
};

// Blackout without a room change (the collapse at home): darkens, then hands over to the
// clearing entity.
struct obj_fundido_negro_salir_simple : rt::Entity {
  RT_KIND(obj_fundido_negro_salir_simple, rt::Entity)
  int unavez = 0;
  void on_create() override;
  void on_begin_step() override;
  void on_draw() override;
};

// Blackout clearing: black for 180 x vel_alarm frames, then the player gets up and the black
// clears; gives the camera back to the player.
struct obj_fundido_negro_entrar_simple : rt::Entity {
  RT_KIND(obj_fundido_negro_entrar_simple, rt::Entity)
  int unavez = 0;
  void on_create() override;
  void on_begin_step() override;
  void on_alarm(int index) override;
  void on_draw() override;
  void on_destroy() override;
};

// The room a door key leads to; nullopt for "final", "muerte" and keys outside the table.
std::optional<std::string> room_for_door(std::string_view door);
// Every door key that leads to a room, in table order (tools walk every room by them).
std::vector<std::string> door_keys();

// A death has begun: she shows a death pose, or the black of "muerte" or "final" holds. From
// then on nothing changes the room but the death's own restart: a fade-out that reaches black
// during a death pose leads to "nivel_logo" whatever `door` says, and one that reaches black
// while the ending's black holds only stays black.
bool muerte_en_curso(rt::World& world);
// The door key a death pose leads to (a new game from the logo).
inline constexpr const char* kPuertaTrasMuerte = "nivel_logo";

// Sets `door` and `door_anterior` and creates one fade-out. Callers lock input themselves.
void cambiar_sala(rt::World& world, const std::string& door, const std::string& door_anterior);
inline void cambiar_sala(rt::Entity& caller, const std::string& door, const std::string& door_anterior) {
  cambiar_sala(caller.world(), door, door_anterior);
}

// Moves the fade onto the view and stretches its picture over it.
void cover_view(rt::Entity& fade);

}  // namespace lira
