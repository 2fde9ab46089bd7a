// The voice table: at most 8 sounds at once, advanced by the frame clock, so that
// "is this sound playing" has the same answer with and without an audio device.
//
// When every allowed voice is busy, a new sound takes the voice with the lowest priority,
// the oldest among equals, provided that priority is not above the new sound's; otherwise the
// new sound is not played (play returns -1).
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "runtime/assets.h"

namespace rt {

inline constexpr int max_voices_limit = 8;

struct Voice {
  bool active = false;
  std::string sound;
  bool loop = false;
  std::int64_t start_frame = 0;
  double gain = 1;
  int priority = 0;
  int length_frames = 0;
};

// Where a backend mirrors the table (SDL_mixer channels = voice slots).
class AudioSink {
 public:
  virtual ~AudioSink() = default;
  virtual void voice_started(int slot, const Sound& sound, bool loop, double gain) = 0;
  virtual void voice_stopped(int slot) = 0;
  virtual void voice_gain(int slot, double gain) = 0;
};

class Audio {
 public:
  explicit Audio(const Assets& assets) : assets_(assets) {}

  // Returns the voice slot, or -1 when not played. Throws AssetError for an unknown sound.
  int play(const std::string& sound, bool loop = false, int priority = 0);
  int play_loop(const std::string& sound, int priority = 0) { return play(sound, true, priority); }
  void stop(const std::string& sound);  // every copy
  void stop_all();
  bool is_playing(const std::string& sound) const;
  int playing_count() const;
  // Gain of a sound, every copy now and later: below 0 is 0, above 1 is 1.
  void set_gain(const std::string& sound, double gain);
  double gain(const std::string& sound) const;
  // Mixer buses, for the player's volume settings: a sound is heard at its own gain times the
  // gain of the bus with the longest prefix of its name ("" matches every sound; 1 when no bus
  // matches). The gains above stay the sound's own.
  void set_bus_gain(const std::string& prefix, double gain);
  double bus_gain(const std::string& sound) const;
  // 1..8; extra voices are dropped lowest priority / oldest first.
  void set_max_voices(int n);
  int max_voices() const { return max_voices_; }
  const std::array<Voice, max_voices_limit>& voices() const { return voices_; }

  // Called by the world once per frame: ends one-shots whose length has played.
  void advance(std::int64_t frame);
  void set_sink(AudioSink* sink) { sink_ = sink; }
  void set_frame(std::int64_t frame) { frame_ = frame; }

 private:
  void release(int slot);
  int weakest_voice() const;
  const Assets& assets_;
  AudioSink* sink_ = nullptr;
  std::array<Voice, max_voices_limit> voices_{};
  std::map<std::string, double> gains_;
  std::map<std::string, double> buses_;
  int max_voices_ = max_voices_limit;
  std::int64_t frame_ = 0;
};

}  // namespace rt
