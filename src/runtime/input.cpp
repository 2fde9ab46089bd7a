#include "runtime/input.h"

#include <algorithm>

namespace rt {

void Input::left_button(bool down) {
  if (down && !left_state_) left_went_down_ = true;
  if (!down && left_state_) left_went_up_ = true;
  left_state_ = down;
}

void Input::right_button(bool down) {
  if (down && !right_state_) right_went_down_ = true;
  if (!down && right_state_) right_went_up_ = true;
  right_state_ = down;
}

bool Input::key_released(Key k) const { return std::find(keys_.begin(), keys_.end(), k) != keys_.end(); }

void Input::begin_frame() {
  left_pressed_ = left_went_down_;
  left_released_ = left_went_up_;
  left_down_ = left_state_ || left_went_down_;  // a press and release within one frame still holds once
  right_pressed_ = right_went_down_;
  right_released_ = right_went_up_;
  right_down_ = right_state_ || right_went_down_;
  left_went_down_ = left_went_up_ = right_went_down_ = right_went_up_ = false;
  keys_.swap(pending_keys_);
  pending_keys_.clear();
}

void Input::reset() {
  double vx = vx_, vy = vy_;
  *this = Input{};
  vx_ = vx;
  vy_ = vy;
}

}  // namespace rt
