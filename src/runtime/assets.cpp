/*
 * Reads a folder's manifest line by line and fills tables of sprites, sounds, fonts and picture
 * sets, which the lookups further down then serve by name. Each file named by a sprite, sound or
 * font entry is checked from disk as its line is read, so a bad one stops the load with the
 * manifest's path, line number and reason. Helpers hand failures back as false or -1 plus an error
 * text; only the lookups that return a reference throw. The lookups depend on the tables that
 * loading, or the add methods, filled before them.
 */
#include "runtime/assets.h"

#include <SDL.h>
#include <SDL_image.h>

#include "runtime/excerpt.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace rt {

Assets::Assets() = default;
Assets::~Assets() = default;

namespace {

// The top byte is widened to unsigned before its shift: as a plain int, a value of 0x80 or more
// shifted by 24 would run into the sign bit.
std::uint32_t le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24); }
std::uint32_t be32(const unsigned char* p) { return (static_cast<std::uint32_t>(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3]; }

// A file the manifest names must be a regular file; its size, or -1 with `error`.
long long regular_file_size(const std::string& path, std::string& error) {
  namespace fs = std::filesystem;
  // The error_code forms report trouble through ec instead of throwing, so every failure reaches
  // the caller as -1 and a text. An empty file is no failure here: it gives 0.
  std::error_code ec;
  const auto st = fs::status(path, ec);
  if (ec || !fs::exists(st)) {
    error = "cannot read " + excerpt(path, 160) + ": no such file";
    return -1;
  }
  if (!fs::is_regular_file(st)) {
    error = excerpt(path, 160) + " is not a regular file";
    return -1;
  }
  const auto size = fs::file_size(path, ec);
  if (ec) {
    error = "cannot read " + excerpt(path, 160);
    return -1;
  }
  return static_cast<long long>(size);
}

// Width and height from a PNG's header, read before anything is decoded or allocated.
bool png_size(const std::string& path, long long& w, long long& h, std::string& error) {
  if (regular_file_size(path, error) < 0) return false;
  std::ifstream in(path, std::ios::binary);
  // 24 bytes reach just past the height: signature at 0, chunk length at 8, chunk type at 12,
  // width at 16, height at 20. A shorter file fails the read and is refused like one with a wrong
  // signature.
  unsigned char hdr[24];
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (!in.read(reinterpret_cast<char*>(hdr), sizeof hdr) || std::memcmp(hdr, kSignature, 8) ||
      std::memcmp(hdr + 12, "IHDR", 4)) {
    error = excerpt(path, 160) + " is not a PNG file";
    return false;
  }
  w = be32(hdr + 16);
  h = be32(hdr + 20);
  return true;
}

// One manifest line split into its tokens, each number checked against its range.
struct Fields {
  std::istringstream in;
  // Holds the reason of the first token that failed. Callers chain the reads with ||, so parsing
  // stops there and this text goes into the error message.
  std::string why;
  explicit Fields(const std::string& line) : in(line) {}
  bool word(std::string& out) {
    if (in >> out) return true;
    if (why.empty()) why = "a field is missing";
    return false;
  }
  bool number(long long lo, long long hi, long long& out, const char* what) {
    std::string t;
    if (!word(t)) return false;
    auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
    // The order of the tests matters: when the conversion fails, out is left unset, so it may be
    // compared with the range only after ec is known to be good. The ptr test refuses trailing
    // characters, such as "12px".
    if (ec != std::errc() || ptr != t.data() + t.size() || out < lo || out > hi) {
      if (why.empty()) why = std::string(what) + " '" + excerpt(t) + "' is not a whole number from " +
                             std::to_string(lo) + " to " + std::to_string(hi);
      return false;
    }
    return true;
  }
  bool end() {
    std::string extra;
    if (in >> extra) {
      why = "unexpected '" + excerpt(extra) + "' at the end";
      return false;
    }
    return true;
  }
};

}  // namespace

// Walks the chunks up to "data" and turns its size into a length in frames of 1/60 second, or
// returns -1 with the reason in error. The format chunk must come first, since it supplies the
// byte rate.
int wav_length_frames(const std::string& path, std::string& error) {
  const long long file_size = regular_file_size(path, error);
  if (file_size < 0) return -1;
  const std::string name = excerpt(path, 160);
  std::ifstream in(path, std::ios::binary);
  unsigned char hdr[12];
  if (!in.read(reinterpret_cast<char*>(hdr), 12) || std::memcmp(hdr, "RIFF", 4) || std::memcmp(hdr + 8, "WAVE", 4)) {
    error = name + " is not a WAV file";
    return -1;
  }
  // Offset in the file of the next unread byte, kept in step with the stream by hand; the size
  // check below relies on it. It starts after the 12-byte header.
  long long at = 12;
  std::uint32_t byte_rate = 0;
  while (true) {
    unsigned char ch[8];
    if (!in.read(reinterpret_cast<char*>(ch), 8)) {
      error = name + " has no sound data";
      return -1;
    }
    at += 8;
    // Every chunk must lie inside the file: a header may claim gigabytes.
    const long long size = le32(ch + 4);
    if (size > file_size - at) {
      error = name + " is truncated or corrupt: a chunk of " + std::to_string(size) + " bytes in a file of " +
              std::to_string(file_size);
      return -1;
    }
    if (!std::memcmp(ch, "fmt ", 4)) {
      unsigned char fmt[16];
      if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) {
        error = name + " has a malformed format chunk";
        return -1;
      }
      byte_rate = le32(fmt + 8);
      // Skips what a longer format chunk holds beyond the 16 bytes read, for example 2 more when
      // size is 18. Chunks are padded to an even length, so an odd size has one extra byte to
      // skip.
      in.ignore(size - 16 + (size & 1));
    } else if (!std::memcmp(ch, "data", 4)) {
      if (byte_rate == 0) {
        error = name + " has no format before its sound data";
        return -1;
      }
      // Rounded up, so a short sound still lasts at least one frame. With 176400 bytes per second,
      // 88200 bytes give 88200 * 60 / 176400 = 30 frames.
      return static_cast<int>(std::ceil(static_cast<double>(size) * 60.0 / byte_rate));
    } else {
      in.ignore(size + (size & 1));
    }
    at += size + (size & 1);
  }
}

int wav_length_frames(const std::string& path) {
  std::string ignored;
  return wav_length_frames(path, ignored);
}

// Stops at the first bad line and returns false; entries from earlier lines stay in the tables.
bool Assets::load_manifest(const std::string& dir, std::string& error) {
  const std::string manifest = dir + "/manifest.txt";
  const std::string shown = excerpt(manifest, 160);
  const long long size = regular_file_size(manifest, error);
  if (size < 0) return false;
  // Checked before the text buffer is allocated, so the file's size bounds the memory used.
  if (size > static_cast<long long>(kMaxManifestBytes)) {
    error = shown + " is larger than " + std::to_string(kMaxManifestBytes >> 20) + " MiB";
    return false;
  }
  std::ifstream in(manifest, std::ios::binary);
  std::string text(static_cast<std::size_t>(size), '\0');
  if (!in || !in.read(text.data(), size)) {
    error = "cannot read " + shown;
    return false;
  }
  dir_ = dir;
  std::size_t at = 0;
  int n = 0;
  while (at < text.size()) {
    ++n;
    // The last line may lack a newline; it then ends at the end of the text, and at moves past it
    // to finish the loop.
    std::size_t eol = text.find('\n', at);
    if (eol == std::string::npos) eol = text.size();
    std::string line = text.substr(at, eol - at);
    at = eol + 1;
    // Prefixes the reason with path and line number. It returns false so that callers can fail in
    // one statement. Blank and comment lines count in n, so the number matches a text editor.
    auto bad = [&](const std::string& why) {
      error = shown + ":" + std::to_string(n) + ": " + why;
      return false;
    };
    if (line.size() > 4096) return bad("the line is longer than 4096 bytes");
    if (line.find('\0') != std::string::npos || !valid_utf8(line)) return bad("the line is not UTF-8 text");
    // Everything from the first # is dropped, even in the middle of a word, so no name or file in
    // the manifest can contain one.
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    Fields f(line);
    std::string type;
    // Nothing left on the line means it was blank or only a comment. Splitting on whitespace also
    // swallows the carriage return of a Windows line ending.
    if (!(f.in >> type)) continue;
    if (type == "sprite") {
      std::string name, file;
      long long frames, w, h, xo, yo, bl, bt, br, bb, precise;
      constexpr long long kPos = 1 << 14;  // origins and boxes, in pixels either way
      if (!f.word(name) || !f.word(file) || !f.number(1, kMaxSpriteFrames, frames, "the frame count") ||
          !f.number(1, kMaxSpriteSide, w, "the frame width") || !f.number(1, kMaxSpriteSide, h, "the frame height") ||
          !f.number(-kPos, kPos, xo, "the origin") || !f.number(-kPos, kPos, yo, "the origin") ||
          !f.number(-kPos, kPos, bl, "the box") || !f.number(-kPos, kPos, bt, "the box") ||
          !f.number(-kPos, kPos, br, "the box") || !f.number(-kPos, kPos, bb, "the box") ||
          !f.number(0, 1, precise, "the precise flag") || !f.end())
        return bad("malformed sprite entry: " + f.why);
      const std::string path = dir + "/" + file;
      long long pw = 0, ph = 0;
      std::string err;
      if (!png_size(path, pw, ph, err)) return bad(err);
      // Frames need a picture at least as wide as all of them together and as high as one: 4
      // frames of 32x48 need 128x48. A larger picture passes.
      if (pw < w * frames || ph < h)
        return bad(excerpt(file, 160) + " (" + std::to_string(pw) + "x" + std::to_string(ph) + ") is smaller than " +
                   std::to_string(frames) + " frames of " + std::to_string(w) + "x" + std::to_string(h));
      // Each side is tested before the product, because two 32-bit sides from a corrupt header
      // could overflow it.
      if (pw > kMaxPicturePixels || ph > kMaxPicturePixels || pw * ph > kMaxPicturePixels)
        return bad(excerpt(file, 160) + " is too large (" + std::to_string(pw) + "x" + std::to_string(ph) + ")");
      // Decoded when a set in use needs it (see finish_sets and use_sets).
      if (!add_sprite_file(name, path, static_cast<int>(frames), static_cast<int>(w), static_cast<int>(h),
                           static_cast<int>(xo), static_cast<int>(yo), static_cast<int>(bl), static_cast<int>(bt),
                           static_cast<int>(br), static_cast<int>(bb), precise != 0, err))
        return bad(err);
    } else if (type == "sound") {
      std::string name, file;
      if (!f.word(name) || !f.word(file) || !f.end()) return bad("malformed sound entry: " + f.why);
      Sound snd{name, dir + "/" + file};
      // The match is case-sensitive and needs a name before the extension. Any other file goes to
      // the WAV reader, which refuses it unless it has a WAV header.
      snd.stream = file.size() > 4 && file.compare(file.size() - 4, 4, ".ogg") == 0;
      std::string err;
      if (snd.stream) {
        // Music is streamed, but read through once now: a file cut short is refused at start-up.
        if (regular_file_size(snd.path, err) < 0) return bad(err);
        if (!read_ogg_sound(snd.path, snd, err)) return bad("cannot use " + excerpt(snd.path, 160) + ": " + err);
      } else {
        snd.length_frames = wav_length_frames(snd.path, err);
        if (snd.length_frames < 0) return bad(err);
      }
      add_sound(std::move(snd));
    } else if (type == "font") {
      std::string name, file;
      long long px;
      if (!f.word(name) || !f.word(file) || !f.number(1, 1024, px, "the font size") || !f.end())
        return bad("malformed font entry: " + f.why);
      std::string err;
      if (regular_file_size(dir + "/" + file, err) < 0) return bad(err);
      auto font = Font::open(name, dir + "/" + file, static_cast<int>(px), err);
      if (!font) return bad(err);
      add_font(std::move(font));
    } else if (type == "set") {
      std::string name, picture;
      if (!f.word(name)) return bad("malformed set entry: " + f.why);
      // A set may be spread over several lines: emplace keeps the number of the first one, while
      // the pictures of all of them are appended in order.
      set_lines_.emplace(name, n);
      auto& pictures = sets_[name];
      while (f.in >> picture) pictures.push_back(picture);
    } else {
      return bad("unknown entry '" + excerpt(type) + "'");
    }
  }
  return finish_sets(error);
}

// Adding a name again replaces the earlier entry. The key is read before the move takes effect,
// since std::move is only a cast and the pointer is emptied by the assignment itself.
void Assets::add_sprite(std::shared_ptr<Sprite> s) { sprites_[s->name] = std::move(s); }
void Assets::add_sound(Sound s) { sounds_[s.name] = std::move(s); }
void Assets::add_font(std::shared_ptr<Font> f) { fonts_[f->name()] = std::move(f); }

const Sprite* Assets::find_sprite(const std::string& name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : it->second.get();
}
// Shares ownership, so the sprite outlives a replacement in the table; the plain pointer from
// find_sprite does not guarantee that.
std::shared_ptr<const Sprite> Assets::sprite_ptr(const std::string& name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : it->second;
}
const Sound* Assets::find_sound(const std::string& name) const {
  auto it = sounds_.find(name);
  return it == sounds_.end() ? nullptr : &it->second;
}
Font* Assets::find_font(const std::string& name) const {
  auto it = fonts_.find(name);
  return it == fonts_.end() ? nullptr : it->second.get();
}
// For names that must exist: throws AssetError instead of returning null, so the caller needs no
// check.
const Sprite& Assets::sprite(const std::string& name) const {
  if (auto* s = find_sprite(name)) return *s;
  throw AssetError("missing sprite: " + name);
}
const Sound& Assets::sound(const std::string& name) const {
  if (auto* s = find_sound(name)) return *s;
  throw AssetError("missing sound: " + name);
}
Font& Assets::font(const std::string& name) const {
  if (auto* f = find_font(name)) return *f;
  throw AssetError("missing font: " + name);
}
// Looks in all three tables, so a sprite, a sound and a font may share a name and the answer does
// not tell which was found.
bool Assets::has(const std::string& name) const {
  return sprites_.count(name) || sounds_.count(name) || fonts_.count(name);
}
// Keeps the order of the names given, and a missing name listed twice is reported twice. An empty
// result means all were found.
std::vector<std::string> Assets::missing(const std::vector<std::string>& names) const {
  std::vector<std::string> out;
  for (auto& n : names)
    if (!has(n)) out.push_back(n);
  return out;
}
std::vector<std::string> Assets::sprite_names() const {
  std::vector<std::string> out;
  for (auto& [n, s] : sprites_) out.push_back(n);
  return out;
}

}  // namespace rt
