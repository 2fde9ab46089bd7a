/*
 * Turns finger events into mouse input in two steps: down, move and up advance a small state
 * machine and note what is due, and frame then hands that to the Input. The first finger alone
 * steers the pointer. After a gesture of several fingers, a new one can start only when the last
 * finger has lifted, which is what the done and two states wait for.
 */
#include "runtime/touch.h"

namespace rt {

void TouchPointer::down(std::int64_t finger, double vx, double vy) {
  ++fingers_;
  if (state_ == State::idle) {
    state_ = State::waiting;
    first_ = finger;
    waited_ = 0;
    x_ = vx;
    y_ = vy;
    moved_ = true;
  } else if (state_ == State::waiting) {
    state_ = State::two;
  }
  // A finger more while the button is held, or a third finger, changes nothing.
}

void TouchPointer::move(std::int64_t finger, double vx, double vy) {
  if (finger != first_ || (state_ != State::waiting && state_ != State::holding)) return;
  x_ = vx;
  y_ = vy;
  moved_ = true;
}

void TouchPointer::up(std::int64_t finger, double vx, double vy) {
  if (fingers_ > 0) --fingers_;
  if (finger == first_ && (state_ == State::waiting || state_ == State::holding)) {
    x_ = vx;
    y_ = vy;
    moved_ = true;
  }
  if (state_ == State::waiting) {
    tapped_ = true;
    state_ = fingers_ == 0 ? State::idle : State::done;
  } else if (state_ == State::holding && finger == first_) {
    // The button is released by the first finger alone; lifting another one leaves it held.
    release_left_ = true;
    state_ = fingers_ == 0 ? State::idle : State::done;
  } else if (state_ == State::two && fingers_ == 0) {
    press_right_ = true;
    state_ = State::idle;
  } else if (state_ == State::done && fingers_ == 0) {
    state_ = State::idle;
  }
}

void TouchPointer::frame(Input& in) {
  if (moved_) in.move_pointer_view(x_, y_);
  moved_ = false;
  // Releases due from the last frame first: a press and its release never share a frame.
  if (release_right_) in.right_button(false);
  release_right_ = false;
  // A tap takes two frames: the press in this one, the release in the next. A tap arriving while a
  // release is still due waits one frame more.
  if (release_left_) {
    in.left_button(false);
    release_left_ = false;
  } else if (tapped_) {
    in.left_button(true);
    tapped_ = false;
    release_left_ = true;
  }
  if (press_right_) {
    in.right_button(true);
    press_right_ = false;
    release_right_ = true;
  }
  // waited_ starts at 0 on the touch, so with kWaitFrames at 6 the sixth call presses the button.
  if (state_ == State::waiting && ++waited_ >= kWaitFrames) {
    state_ = State::holding;
    in.left_button(true);
  }
}

}  // namespace rt
