// What the script runner asks the game about. Implemented by the game layer.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "runtime/types.h"

namespace rt {

class Probe {
 public:
  virtual ~Probe() = default;
  // A field by name as text ("player.x", "player.y", "player.sprite" included); nullopt if unknown.
  virtual std::optional<std::string> get(std::string_view field) = 0;
  // Sets a field from text; false if unknown or the text does not fit the field.
  virtual bool set(std::string_view field, std::string_view value) = 0;
  // Every field as one JSON object on one line.
  virtual std::string dump_json() = 0;
  // Whether the item kind is in the pockets.
  virtual bool has_item(std::string_view kind) = 0;

  // A line or a remark is on screen (for `advance`).
  virtual bool text_up() { return false; }
  // A choice option is on screen.
  virtual bool choice_up() { return false; }
  // Where to click for the choice option with this key, if it is up.
  virtual std::optional<Point> option_point(std::string_view /*key*/) { return std::nullopt; }
  // The current verb (for `verb`); the default reads the field "actividad".
  virtual std::optional<std::string> current_verb() { return get("actividad"); }
  // Input is free (for `free`); the default: "accion" is 1 and "conversacion" is 0.
  virtual bool input_free() { return get("accion") == std::optional<std::string>("1") && get("conversacion") == std::optional<std::string>("0"); }
  // Start a room change the way the game does it (door keys and a fade-out): true when it
  // started, false for a door key that leads nowhere. nullopt: the game has no door keys and
  // the runner enters the room of that name (World::goto_room).
  virtual std::optional<bool> go(std::string_view /*door*/, std::string_view /*from*/) { return std::nullopt; }
};

}  // namespace rt
