// Both backends over SDL2: the same SdlRenderer draws into the window's target texture or into
// the headless offscreen surface.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <unordered_map>

#include "runtime/backend.h"
#include "runtime/world.h"

namespace rt {
namespace {

class SdlRenderer : public Renderer {
 public:
  explicit SdlRenderer(SDL_Renderer* r) : r_(r) {}
  ~SdlRenderer() override { drop_textures(); }

  void set_output(int w, int h) { ow_ = w; oh_ = h; }
  void drop_textures() {
    for (auto& [k, e] : images_) SDL_DestroyTexture(e.tex);
    for (auto& [k, e] : texts_) SDL_DestroyTexture(e.tex);
    images_.clear();
    texts_.clear();
  }

  void begin_frame(const ViewRect& v, Color clear) override {
    view_ = v;
    ++frame_;
    const ViewFit fit = fit_view(ow_, oh_, static_cast<int>(v.w), static_cast<int>(v.h));
    s_ = fit.scale;
    ox_ = fit.x;
    oy_ = fit.y;
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
    SDL_RenderClear(r_);
    SDL_SetRenderDrawColor(r_, clear.r, clear.g, clear.b, 255);
    SDL_Rect area{fit.x, fit.y, fit.w, fit.h};
    SDL_RenderFillRect(r_, &area);
    SDL_RenderSetClipRect(r_, &area);
  }

  void image(const std::shared_ptr<const Image>& img, double x, double y, double ox, double oy, double xs, double ys,
             double angle, Color blend, double alpha) override {
    if (!img || img->width <= 0 || xs == 0 || ys == 0 || alpha <= 0) return;
    SDL_Texture* tex = image_texture(img);
    if (!tex) return;
    const double w = img->width * std::abs(xs), h = img->height * std::abs(ys);
    // The origin pixel lands on (x, y); mirrored pictures extend to the other side.
    const double cx = (xs < 0 ? img->width - ox : ox) * std::abs(xs);
    const double cy = (ys < 0 ? img->height - oy : oy) * std::abs(ys);
    double left = x - cx, top = y - cy;
    if (angle == 0) { left = std::round(left); top = std::round(top); }  // art sits on the room-pixel grid
    SDL_FRect dst{static_cast<float>(mx(left)), static_cast<float>(my(top)), static_cast<float>(w * s_),
                  static_cast<float>(h * s_)};
    SDL_FPoint centre{static_cast<float>(cx * s_), static_cast<float>(cy * s_)};
    int flip = (xs < 0 ? SDL_FLIP_HORIZONTAL : 0) | (ys < 0 ? SDL_FLIP_VERTICAL : 0);
    SDL_SetTextureColorMod(tex, blend.r, blend.g, blend.b);
    SDL_SetTextureAlphaMod(tex, alpha8(alpha));
    SDL_RenderCopyExF(r_, tex, nullptr, &dst, -angle, &centre, static_cast<SDL_RendererFlip>(flip));
  }

  void rect(double x1, double y1, double x2, double y2, Color c, double a, bool outline) override {
    if (a <= 0) return;
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, alpha8(a));
    double l = std::min(x1, x2), t = std::min(y1, y2), rr = std::max(x1, x2), b = std::max(y1, y2);
    if (!outline) {
      SDL_FRect f{static_cast<float>(mx(l)), static_cast<float>(my(t)), static_cast<float>((rr - l) * s_),
                  static_cast<float>((b - t) * s_)};
      SDL_RenderFillRectF(r_, &f);
      return;
    }
    rect(l, t, rr, t + 1, c, a, false);
    rect(l, b - 1, rr, b, c, a, false);
    rect(l, t + 1, l + 1, b - 1, c, a, false);
    rect(rr - 1, t + 1, rr, b - 1, c, a, false);
  }

  void line(double x1, double y1, double x2, double y2, Color c, double a) override {
    if (a <= 0) return;
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, alpha8(a));
    // One room pixel thick: s parallel output lines.
    const bool steep = std::abs(y2 - y1) > std::abs(x2 - x1);
    for (int i = 0; i < static_cast<int>(s_); ++i) {
      float dx = steep ? static_cast<float>(i) : 0.f, dy = steep ? 0.f : static_cast<float>(i);
      SDL_RenderDrawLineF(r_, static_cast<float>(mx(x1)) + dx, static_cast<float>(my(y1)) + dy,
                          static_cast<float>(mx(x2)) + dx, static_cast<float>(my(y2)) + dy);
    }
  }

  // Glyphs are rasterised at the font's own size and scaled straight to the output, so text is
  // finer than the art (a 40 px font at scale 0.2 is 8 view pixels made of 8 x scale real ones).
  void text_line(const Font& font, const std::string& s, double x, double y, double xs, double ys, double angle,
                 double px, double py, Color c, double a) override {
    if (s.empty() || !font.handle() || a <= 0) return;
    std::string key = font.name() + '\x1f' + std::to_string(reinterpret_cast<std::uintptr_t>(font.handle())) + '\x1f' + s;
    auto it = texts_.find(key);
    if (it == texts_.end()) {
      SDL_Surface* surf = TTF_RenderUTF8_Blended(font.handle(), s.c_str(), SDL_Color{255, 255, 255, 255});
      if (!surf) return;
      SDL_Texture* tex = SDL_CreateTextureFromSurface(r_, surf);
      TextEntry e{tex, surf->w, surf->h, frame_};
      SDL_FreeSurface(surf);
      if (!tex) return;
      SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
      if (texts_.size() > 2048) prune_texts();
      it = texts_.emplace(key, e).first;
    }
    it->second.used = frame_;
    const double w = it->second.w * std::abs(xs) * s_, h = it->second.h * std::abs(ys) * s_;
    SDL_FRect dst{static_cast<float>(mx(x)), static_cast<float>(my(y)), static_cast<float>(w), static_cast<float>(h)};
    SDL_FPoint centre{static_cast<float>(mx(px) - mx(x)), static_cast<float>(my(py) - my(y))};
    SDL_SetTextureColorMod(it->second.tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(it->second.tex, alpha8(a));
    int flip = (xs < 0 ? SDL_FLIP_HORIZONTAL : 0) | (ys < 0 ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(r_, it->second.tex, nullptr, &dst, -angle, &centre, static_cast<SDL_RendererFlip>(flip));
  }

  void end_frame() override { SDL_RenderSetClipRect(r_, nullptr); }

 private:
  struct ImageEntry { std::weak_ptr<const Image> ref; SDL_Texture* tex; };
  struct TextEntry { SDL_Texture* tex; int w, h; long long used; };

  static Uint8 alpha8(double a) { return static_cast<Uint8>(std::clamp(a, 0.0, 1.0) * 255 + 0.5); }
  double mx(double x) const { return ox_ + (x - view_.x) * s_; }
  double my(double y) const { return oy_ + (y - view_.y) * s_; }

  SDL_Texture* image_texture(const std::shared_ptr<const Image>& img) {
    auto it = images_.find(img.get());
    if (it != images_.end()) {
      if (!it->second.ref.expired()) return it->second.tex;
      SDL_DestroyTexture(it->second.tex);  // same address, new picture
      images_.erase(it);
    }
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(img->rgba.data()), img->width,
                                                           img->height, 32, img->width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surf) return nullptr;
    SDL_Texture* tex = SDL_CreateTextureFromSurface(r_, surf);
    SDL_FreeSurface(surf);
    if (!tex) return nullptr;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeNearest);
    images_[img.get()] = {img, tex};
    return tex;
  }

  void prune_texts() {
    for (auto it = texts_.begin(); it != texts_.end();) {
      if (frame_ - it->second.used > 120) {
        SDL_DestroyTexture(it->second.tex);
        it = texts_.erase(it);
      } else {
        ++it;
      }
    }
  }

  SDL_Renderer* r_;
  int ow_ = 0, oh_ = 0;
  ViewRect view_;
  double s_ = 1, ox_ = 0, oy_ = 0;
  long long frame_ = 0;
  std::unordered_map<const Image*, ImageEntry> images_;
  std::unordered_map<std::string, TextEntry> texts_;
};

bool write_png(SDL_Surface* s, const std::string& path, std::string& error) {
  if (IMG_SavePNG(s, path.c_str()) != 0) {
    error = "cannot write " + path + ": " + IMG_GetError();
    return false;
  }
  return true;
}

// ---------------------------------------------------------------- headless

class HeadlessBackend : public Backend {
 public:
  bool open(const BackendOptions& o, std::string& error) {
    const int w = o.view_width * o.scale, h = o.view_height * o.scale;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) { error = std::string("cannot make the offscreen surface: ") + SDL_GetError(); return false; }
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    if (!sdl_) { error = std::string("cannot make the software renderer: ") + SDL_GetError(); return false; }
    renderer_ = std::make_unique<SdlRenderer>(sdl_);
    renderer_->set_output(w, h);
    return true;
  }
  ~HeadlessBackend() override {
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  void attach(World& w) override {
    w.set_renderer(renderer_.get());
    w.set_clock(std::make_unique<VirtualClock>());
    w.audio().set_sink(nullptr);
  }
  void frame(World& w) override {
    w.tick();
    SDL_RenderPresent(sdl_);
  }
  bool save_png(const std::string& path, std::string& error) override { return write_png(surface_, path, error); }
  bool headless() const override { return true; }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<SdlRenderer> renderer_;
};

// ---------------------------------------------------------------- window

class MixerSink : public AudioSink {
 public:
  ~MixerSink() override {
    Mix_HaltChannel(-1);
    for (auto& [p, c] : chunks_) Mix_FreeChunk(c);
  }
  void voice_started(int slot, const Sound& s, bool loop, double gain) override {
    Mix_Chunk* c = chunk(s);
    if (!c) return;
    Mix_Volume(slot, static_cast<int>(gain * MIX_MAX_VOLUME + 0.5));
    Mix_PlayChannel(slot, c, loop ? -1 : 0);
  }
  void voice_stopped(int slot) override { Mix_HaltChannel(slot); }
  void voice_gain(int slot, double gain) override { Mix_Volume(slot, static_cast<int>(gain * MIX_MAX_VOLUME + 0.5)); }

 private:
  Mix_Chunk* chunk(const Sound& s) {
    auto it = chunks_.find(s.path);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* c = s.path.empty() ? nullptr : Mix_LoadWAV(s.path.c_str());
    if (!c && !s.path.empty()) std::cerr << "lira: cannot load " << s.path << ": " << Mix_GetError() << "\n";
    chunks_[s.path] = c;
    return c;
  }
  std::map<std::string, Mix_Chunk*> chunks_;
};

std::optional<Key> map_key(SDL_Keycode k) {
  switch (k) {
    case SDLK_BACKSPACE: return Key::backspace;
    case SDLK_ESCAPE: return Key::escape;
    case SDLK_RETURN: case SDLK_KP_ENTER: return Key::enter;
    case SDLK_SPACE: return Key::space;
    case SDLK_TAB: return Key::tab;
    case SDLK_LEFT: return Key::left;
    case SDLK_RIGHT: return Key::right;
    case SDLK_UP: return Key::up;
    case SDLK_DOWN: return Key::down;
    default: break;
  }
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::f1) + (k - SDLK_F1));
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::a) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::num0) + (k - SDLK_0));
  return std::nullopt;
}

class WindowBackend : public Backend {
 public:
  bool open(const BackendOptions& o, std::string& error) {
    opt_ = o;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      error = std::string("cannot start the video: ") + SDL_GetError();
      return false;
    }
    video_ = true;
    Uint32 flags = SDL_WINDOW_RESIZABLE | (o.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.view_width * o.scale,
                               o.view_height * o.scale, flags);
    if (!window_) { error = std::string("cannot open the window: ") + SDL_GetError(); return false; }
    sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!sdl_) sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!sdl_) { error = std::string("cannot make the renderer: ") + SDL_GetError(); return false; }
    renderer_ = std::make_unique<SdlRenderer>(sdl_);
    if (!o.mute) {
      if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) {
        audio_ = true;
        Mix_AllocateChannels(max_voices_limit);
        sink_ = std::make_unique<MixerSink>();
      } else {
        std::cerr << "lira: no sound: " << Mix_GetError() << "\n";
      }
    }
    return true;
  }
  ~WindowBackend() override {
    sink_.reset();
    if (audio_) { Mix_CloseAudio(); SDL_QuitSubSystem(SDL_INIT_AUDIO); }
    renderer_.reset();
    if (target_) SDL_DestroyTexture(target_);
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (window_) SDL_DestroyWindow(window_);
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
  void attach(World& w) override {
    w.set_renderer(renderer_.get());
    w.set_clock(std::make_unique<RealClock>());
    w.audio().set_sink(sink_.get());
  }
  void frame(World& w) override {
    poll(w);
    SDL_ShowCursor(w.cursor_visible() ? SDL_ENABLE : SDL_DISABLE);
    prepare_target(w.view());
    SDL_SetRenderTarget(sdl_, target_);
    w.tick();
    // Here rather than in poll: a script's `key f11` toggles it too.
    if (w.input().key_released(Key::f11) || w.take_fullscreen_toggle()) toggle_fullscreen();
    SDL_SetRenderTarget(sdl_, nullptr);
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_RenderClear(sdl_);
    SDL_RenderCopy(sdl_, target_, nullptr, &placed_);
    SDL_RenderPresent(sdl_);
  }
  bool save_png(const std::string& path, std::string& error) override {
    if (!target_) { error = "nothing drawn yet"; return false; }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, tw_, th_, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_SetRenderTarget(sdl_, target_);
    SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch);
    SDL_SetRenderTarget(sdl_, nullptr);
    bool ok = write_png(s, path, error);
    SDL_FreeSurface(s);
    return ok;
  }
  bool headless() const override { return false; }
  bool closed() const override { return closed_; }
  bool fullscreen() const override { return SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP; }

 private:
  void window_size(int& w, int& h) const { SDL_GetRendererOutputSize(sdl_, &w, &h); }

  // The frame is drawn into a texture of a whole multiple of the view, then centred with bars.
  void prepare_target(const View& v) {
    int ww, wh;
    window_size(ww, wh);
    const ViewFit fit = fit_view(ww, wh, static_cast<int>(v.w), static_cast<int>(v.h));
    const int tw = fit.w, th = fit.h;
    if (!target_ || tw != tw_ || th != th_) {
      if (target_) SDL_DestroyTexture(target_);
      target_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, tw, th);
      tw_ = tw;
      th_ = th;
      renderer_->set_output(tw, th);
    }
    placed_ = {fit.x, fit.y, tw, th};
  }

  void poll(World& w) {
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
      switch (ev.type) {
        case SDL_QUIT: closed_ = true; w.quit(); break;
        case SDL_MOUSEMOTION: pointer(w, ev.motion.x, ev.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
          pointer(w, ev.button.x, ev.button.y);
          if (ev.button.button == SDL_BUTTON_LEFT) w.input().left_button(ev.type == SDL_MOUSEBUTTONDOWN);
          if (ev.button.button == SDL_BUTTON_RIGHT) w.input().right_button(ev.type == SDL_MOUSEBUTTONDOWN);
          if (ev.button.button == SDL_BUTTON_MIDDLE) w.input().middle_button(ev.type == SDL_MOUSEBUTTONDOWN);
          break;
        case SDL_KEYDOWN:
          if (ev.key.repeat) break;
          if (auto k = map_key(ev.key.keysym.sym)) w.input().key_pressed_event(*k);
          break;
        case SDL_KEYUP:
          if (auto k = map_key(ev.key.keysym.sym)) w.input().key_released_event(*k);
          break;
        default: break;
      }
    }
  }
  void pointer(World& w, int wx, int wy) {
    // Window points to output pixels (they differ on high-density displays), then to the view.
    int ww, wh, lw, lh;
    window_size(ww, wh);
    SDL_GetWindowSize(window_, &lw, &lh);
    double px = lw > 0 ? wx * static_cast<double>(ww) / lw : wx, py = lh > 0 ? wy * static_cast<double>(wh) / lh : wy;
    // The window's size now, not the last frame's: after a resize the bars have moved already.
    const ViewFit fit = fit_view(ww, wh, static_cast<int>(w.view().w), static_cast<int>(w.view().h));
    double vx, vy;
    output_to_view(fit, px, py, vx, vy);
    w.input().move_pointer_view(vx, vy);
  }
  void toggle_fullscreen() {
    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  }

  BackendOptions opt_;
  bool video_ = false, audio_ = false, closed_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  SDL_Texture* target_ = nullptr;
  int tw_ = 0, th_ = 0;
  SDL_Rect placed_{0, 0, 0, 0};
  std::unique_ptr<SdlRenderer> renderer_;
  std::unique_ptr<MixerSink> sink_;
};

}  // namespace

ViewFit fit_view(int out_w, int out_h, int view_w, int view_h) {
  view_w = std::max(1, view_w);
  view_h = std::max(1, view_h);
  ViewFit f;
  f.scale = std::max(1, std::min(out_w / view_w, out_h / view_h));
  f.w = view_w * f.scale;
  f.h = view_h * f.scale;
  f.x = (out_w - f.w) / 2;
  f.y = (out_h - f.h) / 2;
  return f;
}

void output_to_view(const ViewFit& fit, double out_x, double out_y, double& view_x, double& view_y) {
  view_x = (out_x - fit.x) / fit.scale;
  view_y = (out_y - fit.y) / fit.scale;
}

std::string user_data_folder(const std::string& app, std::string& error) {
  char* p = SDL_GetPrefPath("", app.c_str());
  if (!p) {
    error = std::string("no folder for the user's files: ") + SDL_GetError();
    return "";
  }
  std::string folder = p;
  SDL_free(p);
  return folder;
}

std::unique_ptr<Backend> make_headless_backend(const BackendOptions& o, std::string& error) {
  auto b = std::make_unique<HeadlessBackend>();
  if (!b->open(o, error)) return nullptr;
  return b;
}

std::unique_ptr<Backend> make_window_backend(const BackendOptions& o, std::string& error) {
  auto b = std::make_unique<WindowBackend>();
  if (!b->open(o, error)) return nullptr;
  return b;
}

}  // namespace rt
