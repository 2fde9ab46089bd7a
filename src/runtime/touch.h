// A touch screen as the mouse: a tap is a click, a press held is the held left button, and a
// tap of two fingers is a right click (which cycles the verb). A first finger waits a few frames
// for a second one before it becomes the left button, so a two-finger tap never clicks.
#pragma once
#include <cstdint>

#include "runtime/input.h"

namespace rt {

class TouchPointer {
 public:
  // Frames a lone finger waits for a second one (0.1 s at 60 frames a second).
  static constexpr int kWaitFrames = 6;

  // Finger events, with the finger's place in view coordinates.
  void down(std::int64_t finger, double vx, double vy);
  void move(std::int64_t finger, double vx, double vy);
  void up(std::int64_t finger, double vx, double vy);
  // Once a frame, before the frame runs: what the fingers did since, fed to the input.
  void frame(Input& in);

 private:
  enum class State { idle, waiting, holding, two, done };
  State state_ = State::idle;
  std::int64_t first_ = 0;
  int fingers_ = 0, waited_ = 0;
  double x_ = 0, y_ = 0;
  bool moved_ = false;
  bool tapped_ = false;       // the lone finger lifted while it waited: a click is due
  bool release_left_ = false, press_right_ = false, release_right_ = false;
};

}  // namespace rt
