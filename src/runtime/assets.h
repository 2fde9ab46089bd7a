// Named pictures, sounds and fonts, loaded from an asset directory's manifest.txt or added in code.
//
// manifest.txt, one entry a line, '#' starts a comment:
//   sprite NAME FILE.png FRAMES W H XORIG YORIG BBOX_L BBOX_T BBOX_R BBOX_B PRECISE
//   sound NAME FILE.wav|FILE.ogg   (Ogg Vorbis is streamed, WAV loaded whole)
//   font NAME FILE.ttf PIXEL_SIZE
//   set NAME SPRITE...   pictures used together (a room's own, or those of a kind that rooms
//                        create later); several lines of one name add up, a picture may be in
//                        several sets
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

  // --- pictures by set ---
  // A picture read from a file is decoded while a set that holds it is in use and let go, with
  // its pixels, once none is. Pictures in no set, and those added in code, stay in memory from
  // the start. A picture drawn while out of memory is decoded there and then (loaded_on_demand
  // names it; a debug build says so on stderr), so nothing ever draws blank.
  // A set kept whatever else is in use (decoded now).
  void add_resident(const std::string& set);
  // Decodes the pictures of these sets and of the resident ones, lets go every other one.
  // Unknown set names are ignored.
  void use_sets(const std::vector<std::string>& sets);
  bool has_set(const std::string& name) const { return sets_.count(name) != 0; }
  // The pictures of a set, in manifest order (empty for an unknown set).
  std::vector<std::string> set_pictures(const std::string& name) const;
  std::vector<std::string> set_names() const;
  // Pictures decoded because they were drawn while out of memory, in that order.
  const std::vector<std::string>& loaded_on_demand() const { return on_demand_; }
  // Bytes of picture pixels in memory now.
  std::size_t pixel_bytes() const;

 private:
  class Decoder : public PixelSource {
   public:
    explicit Decoder(Assets& a) : assets_(a) {}
    void decode(const Sprite& s, bool on_demand) const override;

   private:
    Assets& assets_;
  };
  // Registers a sprite entry of the manifest without decoding it (its file is checked whole).
  bool add_sprite_file(const std::string& name, const std::string& path, int frames, int w, int h, int xo, int yo,
                       int bl, int bt, int br, int bb, bool precise, std::string& error);
  // After the whole manifest is read: every set names known pictures; the pictures in no set
  // are decoded.
  bool finish_sets(std::string& error);

  std::string dir_;
  std::map<std::string, std::shared_ptr<Sprite>> sprites_;
  std::map<std::string, Sound> sounds_;
  std::map<std::string, std::shared_ptr<Font>> fonts_;
  Decoder decoder_{*this};
  std::map<std::string, std::vector<std::string>> sets_;
  std::map<std::string, int> set_lines_;  // where each set was first named, for errors
  std::vector<std::string> resident_;
  std::vector<std::string> on_demand_;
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
