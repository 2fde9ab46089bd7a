#include "frame/sound.h"

#include <algorithm>
#include <vector>

namespace lira {

namespace {
bool known(rt::World& w, const std::string& s) { return w.assets().find_sound(s) != nullptr; }
bool es_musica(const std::string& s) { return s.rfind("bso_", 0) == 0; }
}  // namespace

void bso(rt::World& w, const std::string& sound) {
  if (!known(w, sound)) return;
  // One music track at a time: a scene that starts its track without stopping the one before
  // would otherwise play the two together. Loops that are not music (the ring, the bus's
  // engine) are left alone.
  if (es_musica(sound)) {
    std::vector<std::string> otras;
    for (const rt::Voice& v : w.audio().voices())
      if (v.active && v.sound != sound && es_musica(v.sound)) otras.push_back(v.sound);
    for (const std::string& o : otras) w.audio().stop(o);
  }
  w.audio().play(sound, true, kSoundPriority);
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
