/*
 * Keeps a fixed table of voices and mirrors its changes to an optional sink, which is given the
 * same slot numbers. Play time is counted in frames: play stamps a voice with the current frame
 * and advance later compares against that stamp, so the frame must be current before a sound
 * starts. Each voice stores its sound's own gain; the bus gain is multiplied in only on the way to
 * the sink.
 */
#include "runtime/audio.h"

#include <algorithm>

namespace rt {

// The lowest-priority playing voice, the oldest among equals; -1 when none plays.
int Audio::weakest_voice() const {
  int victim = -1;
  for (int i = 0; i < max_voices_limit; ++i) {
    const Voice& v = voices_[i];
    if (!v.active) continue;
    if (victim < 0 || v.priority < voices_[victim].priority ||
        (v.priority == voices_[victim].priority && v.start_frame < voices_[victim].start_frame))
      victim = i;
  }
  return victim;
}

int Audio::play(const std::string& name, bool loop, int priority) {
  const Sound& snd = assets_.sound(name);  // throws for an unknown sound
  int slot = -1, used = 0;
  for (int i = 0; i < max_voices_limit; ++i) {
    if (voices_[i].active) ++used;
    else if (slot < 0) slot = i;
  }
  // The allowed number can be below the table size: with a limit of 2 and two voices playing, a
  // free slot is still not used.
  if (used >= max_voices_ || slot < 0) {
    // Full: take the lowest-priority voice, the oldest among equals, unless it outranks us.
    const int victim = weakest_voice();
    if (victim < 0 || voices_[victim].priority > priority) return -1;
    // Released first, so the sink gets voice_stopped for the old sound before voice_started for
    // the new one in the same slot.
    release(victim);
    slot = victim;
  }
  Voice& v = voices_[slot];
  v.active = true;
  v.sound = name;
  v.loop = loop;
  v.start_frame = frame_;
  v.gain = gain(name);
  v.priority = priority;
  // At least 1, so that a sound of length 0 still counts as playing until the next frame.
  v.length_frames = std::max(1, snd.length_frames);
  if (sink_) sink_->voice_started(slot, snd, loop, v.gain * bus_gain(name));
  return slot;
}

void Audio::release(int slot) {
  if (!voices_[slot].active) return;
  voices_[slot] = Voice{};
  if (sink_) sink_->voice_stopped(slot);
}

void Audio::stop(const std::string& name) {
  for (int i = 0; i < max_voices_limit; ++i)
    if (voices_[i].active && voices_[i].sound == name) release(i);
}

void Audio::stop_all() {
  for (int i = 0; i < max_voices_limit; ++i) release(i);
}

bool Audio::is_playing(const std::string& name) const {
  return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.active && v.sound == name; });
}

int Audio::playing_count() const {
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.active; }));
}

void Audio::set_gain(const std::string& name, double g) {
  g = std::clamp(g, 0.0, 1.0);
  gains_[name] = g;
  for (int i = 0; i < max_voices_limit; ++i)
    if (voices_[i].active && voices_[i].sound == name) {
      voices_[i].gain = g;
      if (sink_) sink_->voice_gain(i, g * bus_gain(name));
    }
}

double Audio::gain(const std::string& name) const {
  auto it = gains_.find(name);
  return it == gains_.end() ? 1.0 : it->second;
}

void Audio::set_bus_gain(const std::string& prefix, double g) {
  buses_[prefix] = std::clamp(g, 0.0, 1.0);
  for (int i = 0; i < max_voices_limit; ++i)
    if (voices_[i].active && sink_) sink_->voice_gain(i, voices_[i].gain * bus_gain(voices_[i].sound));
}

double Audio::bus_gain(const std::string& sound) const {
  const std::string* best = nullptr;
  double g = 1;
  // Only the longest matching prefix counts, gains do not multiply: with "m" at 0.5 and "mus_" at
  // 0.2, "mus_a" gets 0.2.
  for (const auto& [prefix, gain] : buses_)
    if (sound.rfind(prefix, 0) == 0 && (!best || prefix.size() > best->size())) {
      best = &prefix;
      g = gain;
    }
  return g;
}

void Audio::set_max_voices(int n) {
  max_voices_ = std::clamp(n, 1, max_voices_limit);
  while (playing_count() > max_voices_) release(weakest_voice());
}

void Audio::advance(std::int64_t frame) {
  frame_ = frame;
  for (int i = 0; i < max_voices_limit; ++i) {
    Voice& v = voices_[i];
    // A one-shot of 30 frames started at frame 100 ends at frame 130.
    if (v.active && !v.loop && frame - v.start_frame >= v.length_frames) release(i);
  }
}

}  // namespace rt
