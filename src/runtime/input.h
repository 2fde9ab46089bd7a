// Pointer and keyboard state for one frame. Backends and the script runner feed events between
// frames; World::tick turns them into this frame's edges.
#pragma once
#include <vector>

#include "runtime/types.h"

namespace rt {

class Input {
 public:
  // --- feeding (backends, scripts) ---
  // Pointer in view coordinates (view pixels from the view's top-left corner), like a real mouse:
  // it stays on the same spot of the screen when the view scrolls.
  void move_pointer_view(double vx, double vy) { vx_ = vx; vy_ = vy; }
  void left_button(bool down);
  void right_button(bool down);
  void middle_button(bool down);
  // A key going down (repeats are not events) and coming up; a key held is down between them.
  void key_pressed_event(Key k);
  void key_released_event(Key k);

  // --- reading (this frame) ---
  double view_x() const { return vx_; }
  double view_y() const { return vy_; }
  bool left_pressed() const { return left_pressed_; }
  // Pressed this frame by the player, even when ignore_held() keeps the press from acting (for
  // tools that watch what was done, not what the game was given).
  bool left_pressed_raw() const { return left_pressed_raw_; }
  bool left_down() const { return left_down_; }
  bool left_released() const { return left_released_; }
  bool right_pressed() const { return right_pressed_; }
  bool right_down() const { return right_down_; }
  bool right_released() const { return right_released_; }
  bool middle_down() const { return middle_down_; }
  // Held now, or pressed and let go since the last frame (a tap still counts once).
  bool key_down(Key k) const;
  const std::vector<Key>& keys_pressed() const { return tapped_; }  // went down since the last frame
  const std::vector<Key>& keys_released() const { return keys_; }
  bool key_released(Key k) const;

  // World::tick: latch events of the last frame into this frame's edges.
  void begin_frame();
  void reset();
  // A press belongs to where it began: the left and right buttons, as they are now, act on
  // nothing more. This frame's edges are dropped, and a button held down reports nothing (no
  // press, no hold, no release) until it has been let go; the next press is a new one. The world
  // calls it when a room starts; a game may call it while a screen takes no input.
  void ignore_held();

 private:
  double vx_ = 0, vy_ = 0;
  bool left_state_ = false, right_state_ = false;           // latest physical state
  bool left_went_down_ = false, left_went_up_ = false;      // since the last frame
  bool right_went_down_ = false, right_went_up_ = false;
  bool middle_state_ = false, middle_went_down_ = false, middle_down_ = false;
  bool left_pressed_ = false, left_down_ = false, left_released_ = false;
  bool right_pressed_ = false, right_down_ = false, right_released_ = false;
  bool left_ignored_ = false, right_ignored_ = false;  // held since ignore_held(): not reported
  bool left_pressed_raw_ = false;
  std::vector<Key> pending_keys_, keys_;
  std::vector<Key> held_;                     // physically down now
  std::vector<Key> tapped_pending_, tapped_;  // went down since the last frame
};

}  // namespace rt
