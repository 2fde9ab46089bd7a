// What automation scripts read and write: every game-state field by name, the room, the
// player's position and picture, whether text or a choice is up, and room changes by door key.
#pragma once
#include "runtime/probe.h"

namespace lira {

class Game;

class GameProbe : public rt::Probe {
 public:
  explicit GameProbe(Game& game) : game_(game) {}
  std::optional<std::string> get(std::string_view field) override;
  // As probe_set; the pockets take only item kinds, each once, at most eight.
  bool set(std::string_view field, std::string_view value) override;
  std::string dump_json() override;
  bool has_item(std::string_view kind) override;
  bool text_up() override;
  bool choice_up() override;
  std::optional<rt::Point> option_point(std::string_view key) override;
  // False for a door key that names no room and is not an ending ("final", "muerte").
  std::optional<bool> go(std::string_view door, std::string_view from) override;

 private:
  Game& game_;
};

}  // namespace lira
