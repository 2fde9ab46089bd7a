// A game pad as plain input, so that a game written for the mouse and keyboard plays on it:
// the left stick moves the pointer (slowly at first, faster while it is held over), A is the
// left button, B the right one, X the middle one, Y the Tab key, Start the Escape key and the
// cross the arrow keys. PadInput holds what the pad does and is fed by the window backend (from
// SDL's game controller API, through Gamepads) or by a script.
#pragma once
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/input.h"

union SDL_Event;
struct _SDL_GameController;

namespace rt {

enum class PadButton { a, b, x, y, start, back, up, down, left, right };
inline constexpr int kPadButtons = 10;

// "a", "b", "x", "y", "start", "back", "up", "down", "left", "right".
std::optional<PadButton> pad_button_from_name(std::string_view name);

class PadInput {
 public:
  // Below this deflection the stick counts as let go.
  static constexpr double kDeadZone = 0.2;
  // View pixels per frame at full deflection: when it starts, and after kRampFrames held.
  static constexpr double kSlowSpeed = 1.5, kFastSpeed = 5, kRampFrames = 45;

  // A button going down or up, passed on at once to `in` as the button or key it stands for
  // (the same state twice is no event). Back stands for nothing.
  void button(PadButton b, bool down, Input& in);
  bool down(PadButton b) const { return down_[static_cast<std::size_t>(b)]; }
  // The left stick, each axis from -1 (left, up) to 1 (right, down); held until changed.
  void stick(double x, double y);
  // The pad is gone: every button it holds goes up and the stick is let go.
  void release_all(Input& in);

  // Once a frame, before the frame reads its input (World::tick): moves the pointer by the stick,
  // kept inside a view of w x h. True when it moved.
  bool move_pointer(Input& in, double w, double h);
  bool moved() const { return moved_; }

 private:
  std::array<bool, kPadButtons> down_{};
  double sx_ = 0, sy_ = 0;
  int held_ = 0;  // frames the stick has been over the dead zone
  bool moved_ = false;
};

// The pads plugged in, opened when they come and closed when they go. Runs only where SDL's
// event loop runs (the window backend).
class Gamepads {
 public:
  Gamepads() = default;
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;
  ~Gamepads();
  // Starts SDL's game controller API; the pads already plugged in arrive as plug events.
  bool start(std::string& error);
  // A pad's event (plugged, unplugged, a button, the left stick) into `pad`; false for any other.
  bool handle(const SDL_Event& ev, PadInput& pad, Input& in);
  int count() const { return static_cast<int>(open_.size()); }

 private:
  std::map<int, _SDL_GameController*> open_;  // by joystick instance id
  bool started_ = false;
};

}  // namespace rt
