// Named pictures, sounds and fonts, loaded from an asset directory's manifest.txt or added in code.
//
// manifest.txt, one entry a line, '#' starts a comment:
//   sprite NAME FILE.png FRAMES W H XORIG YORIG BBOX_L BBOX_T BBOX_R BBOX_B PRECISE
//   sound NAME FILE.wav|FILE.ogg   (Ogg Vorbis is streamed, WAV loaded whole)
//   font NAME FILE.ttf PIXEL_SIZE
// File names are relative to the asset directory. Every size is checked against its file before
// anything is allocated: a manifest or a header that claims more than the file holds is refused
// with an error naming the file.
#pragma once
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/sprite.h"
#include "runtime/text.h"

namespace rt {

// A name asked for that is not there; what() names it ("missing sprite: spr_x").
struct AssetError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Sound {
  std::string name;
  std::string path;       // the WAV or Ogg Vorbis file (empty for sounds made in code)
  int length_frames = 0;  // play time of one shot at 60 frames per second, rounded up
  bool stream = false;    // Ogg Vorbis: decoded while it plays (music), not loaded whole
  // The part that repeats when it loops, in seconds (an Ogg file's LOOPSTART / LOOPEND); both 0:
  // the whole file.
  double loop_start = 0, loop_end = 0;
};

class Assets {
 public:
  Assets();
  ~Assets();
  Assets(const Assets&) = delete;
  Assets& operator=(const Assets&) = delete;

  // Reads dir/manifest.txt and every file it names. False with `error` naming the line or file.
  bool load_manifest(const std::string& dir, std::string& error);
  const std::string& directory() const { return dir_; }

  void add_sprite(std::shared_ptr<Sprite> sprite);
  void add_sound(Sound sound);
  void add_font(std::shared_ptr<Font> font);

  // Lookups that throw AssetError when the name is missing.
  const Sprite& sprite(const std::string& name) const;
  const Sound& sound(const std::string& name) const;
  Font& font(const std::string& name) const;
  // Lookups that return nullptr when missing.
  const Sprite* find_sprite(const std::string& name) const;
  const Sound* find_sound(const std::string& name) const;
  Font* find_font(const std::string& name) const;
  std::shared_ptr<const Sprite> sprite_ptr(const std::string& name) const;

  bool has(const std::string& name) const;  // any kind of asset
  // The names of the list that are not loaded, in order (start-up checks).
  std::vector<std::string> missing(const std::vector<std::string>& names) const;

  std::vector<std::string> sprite_names() const;

 private:
  std::string dir_;
  std::map<std::string, std::shared_ptr<Sprite>> sprites_;
  std::map<std::string, Sound> sounds_;
  std::map<std::string, std::shared_ptr<Font>> fonts_;
};

// Limits of what a manifest may ask for.
inline constexpr long long kMaxSpriteFrames = 1024;
inline constexpr long long kMaxSpriteSide = 8192;
inline constexpr long long kMaxPicturePixels = 1LL << 24;  // 64 MiB of RGBA
inline constexpr std::size_t kMaxManifestBytes = 4u << 20;
inline constexpr long long kMaxOggBytes = 64LL << 20;

// Length in frames (60 per second, rounded up) of a PCM WAV file; -1 if unreadable, truncated
// or corrupt (with the reason, naming the file, in `error`).
int wav_length_frames(const std::string& path, std::string& error);
int wav_length_frames(const std::string& path);
// An Ogg Vorbis file's length (from its last page) and loop (from its comments) into `sound`,
// the whole file read once: false, with the reason in `why`, when it cannot be read, is not
// Ogg Vorbis, or is cut short or damaged anywhere (a page missing, broken or out of place).
bool read_ogg_sound(const std::string& path, Sound& sound, std::string& why);
bool read_ogg_sound(const std::string& path, Sound& sound);

}  // namespace rt
