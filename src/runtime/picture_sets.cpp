// Pictures by set: a sprite entry of the manifest is checked and registered at start-up without
// decoding its file; its pixels come into memory while a set that holds it is in use.
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <iostream>
#include <set>

#include "runtime/assets.h"
#include "runtime/excerpt.h"

namespace rt {

namespace {

std::uint32_t be32(const unsigned char* p) {
  return (static_cast<std::uint32_t>(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
}

// Whether the PNG's chunks all lie inside the file and it ends with IEND: a truncated file is
// refused at start-up, though it is decoded only later. Reads the chunk headers alone.
bool png_complete(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  const long long size = in ? static_cast<long long>(in.tellg()) : -1;
  long long at = 8;
  while (in && at + 12 <= size) {
    unsigned char head[8];
    in.seekg(at);
    if (!in.read(reinterpret_cast<char*>(head), 8)) break;
    const long long length = be32(head);
    at += 12 + length;  // length, type, data, CRC
    if (at > size) break;
    if (!std::memcmp(head + 4, "IEND", 4)) return true;
  }
  error = "cannot read " + excerpt(path, 160) + ": the file is truncated";
  return false;
}

// The frames of a horizontal strip, decoded; false with the reason.
bool decode_strip(const Sprite& s, std::vector<std::shared_ptr<const Image>>& out, std::string& error) {
  SDL_Surface* loaded = IMG_Load(s.file.c_str());
  if (!loaded) {
    error = "cannot read " + excerpt(s.file, 160) + ": " + IMG_GetError();
    return false;
  }
  SDL_Surface* c = loaded->format->format == SDL_PIXELFORMAT_RGBA32
                       ? loaded
                       : SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  if (c != loaded) SDL_FreeSurface(loaded);
  if (!c) {
    error = "cannot convert " + excerpt(s.file, 160) + ": " + SDL_GetError();
    return false;
  }
  const int w = s.width, h = s.height, n = s.declared_frames;
  bool ok = c->w >= w * n && c->h >= h;
  if (!ok) error = excerpt(s.file, 160) + " is corrupt";
  if (ok && SDL_MUSTLOCK(c)) SDL_LockSurface(c);
  for (int f = 0; ok && f < n; ++f) {
    auto img = std::make_shared<Image>();
    img->width = w;
    img->height = h;
    img->label = s.name + ":" + std::to_string(f);
    img->rgba.resize(static_cast<std::size_t>(w) * h * 4);
    const auto* px = static_cast<const std::uint8_t*>(c->pixels);
    for (int y = 0; y < h; ++y)
      std::memcpy(img->rgba.data() + static_cast<std::size_t>(y) * w * 4,
                  px + static_cast<std::ptrdiff_t>(y) * c->pitch + static_cast<std::ptrdiff_t>(f) * w * 4,
                  static_cast<std::size_t>(w) * 4);
    out.push_back(std::move(img));
  }
  if (ok && SDL_MUSTLOCK(c)) SDL_UnlockSurface(c);
  SDL_FreeSurface(c);
  return ok;
}

}  // namespace

bool Assets::add_sprite_file(const std::string& name, const std::string& path, int frames, int w, int h, int xo,
                             int yo, int bl, int bt, int br, int bb, bool precise, std::string& error) {
  if (!png_complete(path, error)) return false;
  auto s = std::make_shared<Sprite>();
  s->name = name;
  s->width = w;
  s->height = h;
  s->xorigin = xo;
  s->yorigin = yo;
  s->precise = precise;
  s->file = path;
  s->declared_frames = frames;
  s->source = &decoder_;
  s->set_bbox(bl, bt, br, bb);
  add_sprite(std::move(s));
  return true;
}

void Assets::Decoder::decode(const Sprite& s, bool on_demand) const {
  std::vector<std::shared_ptr<const Image>> frames;
  std::string error;
  if (!decode_strip(s, frames, error)) {
    // A file spoilt since start-up: clear frames of the right size, so it draws nothing.
    std::cerr << "lira: " << error << "\n";
    frames.clear();
    for (int f = 0; f < s.declared_frames; ++f) {
      auto img = std::make_shared<Image>();
      img->width = s.width;
      img->height = s.height;
      img->label = s.name + ":" + std::to_string(f);
      img->rgba.assign(static_cast<std::size_t>(s.width) * s.height * 4, 0);
      frames.push_back(std::move(img));
    }
  }
  s.frames = std::move(frames);
  s.build_masks();
  if (on_demand) {
    assets_.on_demand_.push_back(s.name);
#ifndef NDEBUG
    std::cerr << "lira: " << s.name << " was drawn before its picture set was in use: decoded now\n";
#endif
  }
}

bool Assets::finish_sets(std::string& error) {
  for (const auto& [name, pictures] : sets_)
    for (const auto& p : pictures) {
      const Sprite* s = find_sprite(p);
      if (!s || !s->source) {
        error = excerpt(dir_ + "/manifest.txt", 160) + ":" + std::to_string(set_lines_[name]) + ": the set " +
                excerpt(name) + " names " + excerpt(p) + ", which is not a sprite of the manifest";
        return false;
      }
    }
  // Pictures in no set are always needed: decoded now, as they always were.
  std::set<std::string> grouped;
  for (const auto& [name, pictures] : sets_) grouped.insert(pictures.begin(), pictures.end());
  for (const auto& [name, s] : sprites_)
    if (s->source && !grouped.count(name) && !s->in_memory()) decoder_.decode(*s, false);
  return true;
}

void Assets::add_resident(const std::string& set) {
  resident_.push_back(set);
  for (const auto& p : set_pictures(set))
    if (const Sprite* s = find_sprite(p); s && !s->in_memory()) decoder_.decode(*s, false);
}

void Assets::use_sets(const std::vector<std::string>& sets) {
  std::set<std::string> wanted, grouped;
  for (const auto& [name, pictures] : sets_) grouped.insert(pictures.begin(), pictures.end());
  const std::vector<std::string>* lists[] = {&resident_, &sets};
  for (const auto* list : lists)
    for (const auto& set : *list)
      if (auto it = sets_.find(set); it != sets_.end()) wanted.insert(it->second.begin(), it->second.end());
  // Let go first, so that the old room's pictures and the new one's are not all in memory at once.
  for (const auto& [name, s] : sprites_)
    if (s->source && grouped.count(name) && !wanted.count(name)) s->let_go();
  for (const auto& name : wanted)
    if (const Sprite* s = find_sprite(name); s && !s->in_memory()) decoder_.decode(*s, false);
}

std::vector<std::string> Assets::set_pictures(const std::string& name) const {
  auto it = sets_.find(name);
  return it == sets_.end() ? std::vector<std::string>{} : it->second;
}

std::vector<std::string> Assets::set_names() const {
  std::vector<std::string> out;
  for (const auto& [name, pictures] : sets_) out.push_back(name);
  return out;
}

std::size_t Assets::pixel_bytes() const {
  std::size_t n = 0;
  for (const auto& [name, s] : sprites_)
    for (const auto& f : s->frames) n += f->rgba.size();
  return n;
}

}  // namespace rt
