#include "runtime/assets.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace rt {

Assets::Assets() = default;
Assets::~Assets() = default;

namespace {

bool load_png_rgba(const std::string& path, int& w, int& h, std::vector<std::uint8_t>& out, std::string& error) {
  SDL_Surface* s = IMG_Load(path.c_str());
  if (!s) {
    error = "cannot read " + path + ": " + IMG_GetError();
    return false;
  }
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  if (!c) {
    error = "cannot convert " + path + ": " + SDL_GetError();
    return false;
  }
  w = c->w;
  h = c->h;
  out.resize(static_cast<std::size_t>(w) * h * 4);
  SDL_LockSurface(c);
  for (int y = 0; y < h; ++y)
    std::memcpy(out.data() + static_cast<std::size_t>(y) * w * 4, static_cast<std::uint8_t*>(c->pixels) + y * c->pitch,
                static_cast<std::size_t>(w) * 4);
  SDL_UnlockSurface(c);
  SDL_FreeSurface(c);
  return true;
}

std::uint32_t le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24); }

}  // namespace

int wav_length_frames(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return -1;
  unsigned char hdr[12];
  if (!in.read(reinterpret_cast<char*>(hdr), 12) || std::memcmp(hdr, "RIFF", 4) || std::memcmp(hdr + 8, "WAVE", 4))
    return -1;
  std::uint32_t byte_rate = 0;
  while (true) {
    unsigned char ch[8];
    if (!in.read(reinterpret_cast<char*>(ch), 8)) return -1;
    std::uint32_t size = le32(ch + 4);
    if (!std::memcmp(ch, "fmt ", 4)) {
      std::vector<unsigned char> fmt(size);
      if (!in.read(reinterpret_cast<char*>(fmt.data()), size) || size < 16) return -1;
      byte_rate = le32(fmt.data() + 8);
      if (size & 1) in.ignore(1);
    } else if (!std::memcmp(ch, "data", 4)) {
      if (byte_rate == 0) return -1;
      return static_cast<int>(std::ceil(static_cast<double>(size) * 60.0 / byte_rate));
    } else {
      in.ignore(size + (size & 1));
    }
  }
}

bool Assets::load_manifest(const std::string& dir, std::string& error) {
  const std::string manifest = dir + "/manifest.txt";
  std::ifstream in(manifest);
  if (!in) {
    error = "cannot read " + manifest;
    return false;
  }
  dir_ = dir;
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream ls(line);
    std::string type;
    if (!(ls >> type)) continue;
    auto bad = [&](const std::string& why) {
      error = manifest + ":" + std::to_string(n) + ": " + why;
      return false;
    };
    if (type == "sprite") {
      std::string name, file;
      int frames, w, h, xo, yo, bl, bt, br, bb, precise;
      if (!(ls >> name >> file >> frames >> w >> h >> xo >> yo >> bl >> bt >> br >> bb >> precise) || frames < 1 ||
          w < 1 || h < 1)
        return bad("malformed sprite entry");
      int pw, ph;
      std::vector<std::uint8_t> px;
      std::string err;
      if (!load_png_rgba(dir + "/" + file, pw, ph, px, err)) return bad(err);
      if (pw < w * frames || ph < h) return bad(file + " is smaller than " + std::to_string(frames) + " frames of " +
                                                std::to_string(w) + "x" + std::to_string(h));
      // Re-pack when the strip is wider than declared.
      if (pw != w * frames) {
        std::vector<std::uint8_t> packed(static_cast<std::size_t>(w) * frames * h * 4);
        for (int y = 0; y < h; ++y)
          std::memcpy(packed.data() + static_cast<std::size_t>(y) * w * frames * 4, px.data() + static_cast<std::size_t>(y) * pw * 4,
                      static_cast<std::size_t>(w) * frames * 4);
        px = std::move(packed);
      }
      auto s = Sprite::from_strip(name, w, h, frames, px, xo, yo, precise != 0);
      s->set_bbox(bl, bt, br, bb);
      add_sprite(std::move(s));
    } else if (type == "sound") {
      std::string name, file;
      if (!(ls >> name >> file)) return bad("malformed sound entry");
      Sound snd{name, dir + "/" + file};
      snd.stream = file.size() > 4 && file.compare(file.size() - 4, 4, ".ogg") == 0;
      snd.length_frames = snd.stream ? (read_ogg_sound(snd.path, snd) ? snd.length_frames : -1) : wav_length_frames(snd.path);
      if (snd.length_frames < 0) return bad("cannot read " + snd.path);
      add_sound(std::move(snd));
    } else if (type == "font") {
      std::string name, file;
      int size;
      if (!(ls >> name >> file >> size) || size < 1) return bad("malformed font entry");
      std::string err;
      auto f = Font::open(name, dir + "/" + file, size, err);
      if (!f) return bad(err);
      add_font(std::move(f));
    } else {
      return bad("unknown entry '" + type + "'");
    }
  }
  return true;
}

void Assets::add_sprite(std::shared_ptr<Sprite> s) { sprites_[s->name] = std::move(s); }
void Assets::add_sound(Sound s) { sounds_[s.name] = std::move(s); }
void Assets::add_font(std::shared_ptr<Font> f) { fonts_[f->name()] = std::move(f); }

const Sprite* Assets::find_sprite(const std::string& name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : it->second.get();
}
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
bool Assets::has(const std::string& name) const {
  return sprites_.count(name) || sounds_.count(name) || fonts_.count(name);
}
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
