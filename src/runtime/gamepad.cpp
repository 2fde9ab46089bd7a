/*
 * Turns controller events into the mouse and key events that Input already takes. Gamepads keeps
 * the opened SDL controllers and translates each event for a PadInput, which remembers button
 * states and the stick's last position. Buttons reach Input as soon as their state changes, while
 * the stick is only stored and takes effect when move_pointer runs, once per frame. Every pad
 * handled with the same PadInput shares that one state.
 */
#include "runtime/gamepad.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

struct PadName {
  PadButton button;
  const char* name;
};
// Serves both the name lookup and release_all, so a button left out of this table would also stay
// held after the pads are gone.
constexpr PadName kNames[] = {
    {PadButton::a, "a"},         {PadButton::b, "b"},        {PadButton::x, "x"},
    {PadButton::y, "y"},         {PadButton::start, "start"}, {PadButton::back, "back"},
    {PadButton::up, "up"},       {PadButton::down, "down"},   {PadButton::left, "left"},
    {PadButton::right, "right"},
};

// The key a button stands for, if it stands for one.
std::optional<Key> key_of(PadButton b) {
  switch (b) {
    case PadButton::y: return Key::tab;
    case PadButton::start: return Key::escape;
    case PadButton::up: return Key::up;
    case PadButton::down: return Key::down;
    case PadButton::left: return Key::left;
    case PadButton::right: return Key::right;
    default: return std::nullopt;
  }
}

// Buttons outside this list give nullopt; handle still reports their events as taken but passes
// nothing on.
std::optional<PadButton> from_sdl(Uint8 b) {
  switch (b) {
    case SDL_CONTROLLER_BUTTON_A: return PadButton::a;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::b;
    case SDL_CONTROLLER_BUTTON_X: return PadButton::x;
    case SDL_CONTROLLER_BUTTON_Y: return PadButton::y;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::start;
    case SDL_CONTROLLER_BUTTON_BACK: return PadButton::back;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::right;
    default: return std::nullopt;
  }
}

// The negative range is one step longer: -32768 / 32767 falls just below -1, so it is clamped.
double axis(Sint16 v) { return std::clamp(v / 32767.0, -1.0, 1.0); }

}  // namespace

std::optional<PadButton> pad_button_from_name(std::string_view name) {
  for (const PadName& n : kNames)
    if (name == n.name) return n.button;
  return std::nullopt;
}

void PadInput::button(PadButton b, bool down, Input& in) {
  bool& state = down_[static_cast<std::size_t>(b)];
  if (state == down) return;
  state = down;
  switch (b) {
    case PadButton::a: in.left_button(down); return;
    case PadButton::b: in.right_button(down); return;
    case PadButton::x: in.middle_button(down); return;
    default: break;
  }
  if (const auto k = key_of(b)) {
    if (down) in.key_pressed_event(*k);
    else in.key_released_event(*k);
  }
}

void PadInput::stick(double x, double y) {
  // The finite check comes first because clamp lets a NaN through, and that would spread into the
  // pointer position.
  sx_ = std::isfinite(x) ? std::clamp(x, -1.0, 1.0) : 0;
  sy_ = std::isfinite(y) ? std::clamp(y, -1.0, 1.0) : 0;
}

void PadInput::release_all(Input& in) {
  // Going through button() means only buttons recorded as down send a release to `in`.
  for (const PadName& n : kNames) button(n.button, false, in);
  stick(0, 0);
}

bool PadInput::move_pointer(Input& in, double w, double h) {
  moved_ = false;
  const double m = std::hypot(sx_, sy_);
  if (m <= kDeadZone) {
    // Letting go restarts the ramp, so the next push begins at the slow speed again.
    held_ = 0;
    return false;
  }
  // Past the dead zone the deflection counts from 0; squared, a small push moves finely.
  const double t = std::min(1.0, (m - kDeadZone) / (1 - kDeadZone));
  const double ramp = std::min(1.0, held_ / kRampFrames);
  ++held_;
  // At a deflection of 0.6, t is 0.5 and t * t is 0.25: the first frame moves 0.375 pixels, and
  // from 45 held frames on, 1.25.
  const double speed = t * t * (kSlowSpeed + (kFastSpeed - kSlowSpeed) * ramp);
  // Dividing by m, which is above the dead zone here, leaves a pure direction. The inner max keeps
  // clamp's bounds in order when the view is narrower than half a pixel.
  const double x = std::clamp(in.view_x() + sx_ / m * speed, 0.0, std::max(0.0, w - 0.5));
  const double y = std::clamp(in.view_y() + sy_ / m * speed, 0.0, std::max(0.0, h - 0.5));
  // Compared before the pointer is overwritten; pushing against an edge counts as not moved.
  moved_ = x != in.view_x() || y != in.view_y();
  in.move_pointer_view(x, y);
  return moved_;
}

// ---------------------------------------------------------------- SDL

Gamepads::~Gamepads() {
  // Controllers are closed while the subsystem is still running.
  for (auto& [id, c] : open_) SDL_GameControllerClose(c);
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool Gamepads::start(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    error = std::string("no game pads: ") + SDL_GetError();
    return false;
  }
  // Set only on success, so the destructor quits just what was started here.
  started_ = true;
  return true;
}

bool Gamepads::handle(const SDL_Event& ev, PadInput& pad, Input& in) {
  switch (ev.type) {
    case SDL_CONTROLLERDEVICEADDED: {
      // For this event `which` is a device index; in the removal, button and axis events it is the
      // instance id, hence the lookup of the id for the map key.
      SDL_GameController* c = SDL_GameControllerOpen(ev.cdevice.which);
      if (!c) return true;
      const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
      if (open_.count(id)) SDL_GameControllerClose(c);  // already open: let the second hold go
      else open_[id] = c;
      return true;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
      auto it = open_.find(ev.cdevice.which);
      if (it == open_.end()) return true;
      SDL_GameControllerClose(it->second);
      open_.erase(it);
      // Nothing stays held by a pad that is gone: she would walk on for ever.
      if (open_.empty()) pad.release_all(in);
      return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (const auto b = from_sdl(ev.cbutton.button)) pad.button(*b, ev.type == SDL_CONTROLLERBUTTONDOWN, in);
      return true;
    case SDL_CONTROLLERAXISMOTION: {
      auto it = open_.find(ev.caxis.which);
      if (it == open_.end()) return true;
      SDL_GameController* c = it->second;
      // An axis event carries one axis but stick() replaces both, so the pair is read from the
      // controller.
      if (ev.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || ev.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
        pad.stick(axis(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX)),
                  axis(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY)));
      return true;
    }
    default:
      return false;
  }
}

}  // namespace rt
