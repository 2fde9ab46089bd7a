#include "frame/sound.h"

#include <algorithm>

namespace lira {

namespace {
bool known(rt::World& w, const std::string& s) { return w.assets().find_sound(s) != nullptr; }
}  // namespace

void bso(rt::World& w, const std::string& sound) {
  if (known(w, sound)) w.audio().play(sound, true, kSoundPriority);
}

void fx(rt::World& w, const std::string& sound) {
  if (known(w, sound)) w.audio().play(sound, false, kSoundPriority);
}

void sonando_fx(rt::World& w, const std::string& sound) {
  if (!w.audio().is_playing(sound)) fx(w, sound);
}

void stop_sonido(rt::World& w, const std::string& sound) { w.audio().stop(sound); }

void stop_todos(rt::World& w) { w.audio().stop_all(); }

void volumen(rt::World& w, const std::string& sound, double gain) {
  w.audio().set_gain(sound, std::max(0.0, gain));
}

bool sonando(rt::World& w, const std::string& sound) { return w.audio().is_playing(sound); }

void obj_volumen::on_create() {
  sprite_index = world().assets().find_sprite("spr_volumen");
  image_speed = 0;
  image_index = 0;
}

void obj_volumen::on_left_released() { image_index = image_index < 1 ? 1 : 0; }

}  // namespace lira
