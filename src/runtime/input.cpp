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

void Input::middle_button(bool down) {
  if (down && !middle_state_) middle_went_down_ = true;
  middle_state_ = down;
}

void Input::key_pressed_event(Key k) {
  if (std::find(held_.begin(), held_.end(), k) == held_.end()) held_.push_back(k);
  tapped_pending_.push_back(k);
}

void Input::key_released_event(Key k) {
  held_.erase(std::remove(held_.begin(), held_.end(), k), held_.end());
  pending_keys_.push_back(k);
}

bool Input::key_down(Key k) const {
  return std::find(held_.begin(), held_.end(), k) != held_.end() ||
         std::find(tapped_.begin(), tapped_.end(), k) != tapped_.end();
}

bool Input::key_released(Key k) const { return std::find(keys_.begin(), keys_.end(), k) != keys_.end(); }

namespace {

// An ignored button stays silent until it goes up; a press after that release, within the same
// frame, is a new press and is reported.
void quiet(bool& ignored, bool went_up, bool went_down, bool state, bool& pressed, bool& down, bool& released) {
  if (!ignored) return;
  if (!went_up && state) {
    pressed = down = released = false;
    return;
  }
  ignored = false;
  released = false;
  pressed = down = went_up && went_down && state;
}

}  // namespace

void Input::begin_frame() {
  left_pressed_ = left_pressed_raw_ = left_went_down_;
  left_released_ = left_went_up_;
  left_down_ = left_state_ || left_went_down_;  // a press and release within one frame still holds once
  right_pressed_ = right_went_down_;
  right_released_ = right_went_up_;
  right_down_ = right_state_ || right_went_down_;
  quiet(left_ignored_, left_went_up_, left_went_down_, left_state_, left_pressed_, left_down_, left_released_);
  quiet(right_ignored_, right_went_up_, right_went_down_, right_state_, right_pressed_, right_down_, right_released_);
  middle_down_ = middle_state_ || middle_went_down_;
  left_went_down_ = left_went_up_ = right_went_down_ = right_went_up_ = middle_went_down_ = false;
  keys_.swap(pending_keys_);
  pending_keys_.clear();
  tapped_.swap(tapped_pending_);
  tapped_pending_.clear();
}

void Input::ignore_held() {
  left_pressed_ = left_down_ = left_released_ = false;
  right_pressed_ = right_down_ = right_released_ = false;
  // Down now, or gone down since the last frame: held until a release is seen.
  left_ignored_ = left_state_ || left_went_down_;
  right_ignored_ = right_state_ || right_went_down_;
}

void Input::reset() {
  // The pointer position survives, but held buttons are forgotten, so letting one go afterwards
  // gives no release edge.
  double vx = vx_, vy = vy_;
  *this = Input{};
  vx_ = vx;
  vy_ = vy;
}

}  // namespace rt
