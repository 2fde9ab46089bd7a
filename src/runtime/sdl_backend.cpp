// Both backends over SDL2: the same SdlRenderer draws into the window's target texture or into
// the headless offscreen surface.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstring>
#include <iostream>
#include <map>
#include <unordered_map>

#include "runtime/backend.h"
#include "runtime/gamepad.h"
#include "runtime/gl_probe.h"
#include "runtime/stretch.h"
#include "runtime/touch.h"
#include "runtime/world.h"

namespace rt {
namespace {

// The pictures of a frame are drawn at their own size into a canvas of the view's size plus one
// pixel (the view may stand between room pixels), which is then stretched once, by the whole
// factor, onto the output. What is finer than a room pixel is drawn on the output at its own
// resolution: text, and pictures shrunk, stretched by a fraction or turned (the verb button,
// the title, the line box), and rectangles off the room-pixel grid. To keep the drawing order,
// those wait until the canvas is stretched: a picture that lands on one of them makes the
// stretch happen there, and the rest of the frame is drawn straight onto the output (scaled,
// on the same room-pixel grid, so it looks the same).
class SdlRenderer : public Renderer {
 public:
  // compose = false draws every picture scaled straight onto the output, and whole, as before
  // the canvas (kept to measure and check the canvas against).
  SdlRenderer(SDL_Renderer* r, bool compose) : r_(r), compose_(compose) {}
  ~SdlRenderer() override { drop_textures(); }

  // The output: `target` (nullptr for the renderer's own surface or window) of w x h pixels;
  // `surface`, when the renderer draws into one, is that surface.
  void set_output(int w, int h, SDL_Texture* target, SDL_Surface* surface = nullptr) {
    ow_ = w;
    oh_ = h;
    output_ = target;
    surface_ = surface;
  }
  void drop_textures() {
    for (auto& [k, e] : images_) SDL_DestroyTexture(e.tex);
    for (auto& [k, e] : texts_) SDL_DestroyTexture(e.tex);
    for (auto& [k, e] : scaled_)
      if (e.tex) SDL_DestroyTexture(e.tex);
    for (auto& [k, e] : blocks_)
      if (e.tex) SDL_DestroyTexture(e.tex);
    images_.clear();
    texts_.clear();
    blocks_.clear();
    scaled_.clear();
    if (canvas_) SDL_DestroyTexture(canvas_);
    canvas_ = nullptr;
  }

  void begin_frame(const ViewRect& v, Color clear) override {
    view_ = v;
    ++frame_;
    forget_unused();
    const ViewFit fit = fit_view(ow_, oh_, static_cast<int>(v.w), static_cast<int>(v.h));
    s_ = fit.scale;
    ox_ = fit.x;
    oy_ = fit.y;
    area_ = {fit.x, fit.y, fit.w, fit.h};
    pending_.clear();
    if (compose_ && use_canvas(static_cast<int>(v.w) + 1, static_cast<int>(v.h) + 1)) {
      bx_ = std::floor(v.x);
      by_ = std::floor(v.y);
      SDL_SetRenderTarget(r_, canvas_);
      SDL_RenderSetClipRect(r_, nullptr);
      SDL_SetRenderDrawColor(r_, clear.r, clear.g, clear.b, 255);
      SDL_RenderClear(r_);
      on_canvas_ = true;
      return;
    }
    on_canvas_ = false;
    SDL_SetRenderTarget(r_, output_);
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
    SDL_RenderClear(r_);
    SDL_SetRenderDrawColor(r_, clear.r, clear.g, clear.b, 255);
    SDL_RenderFillRect(r_, &area_);
    SDL_RenderSetClipRect(r_, &area_);
  }

  void image(const std::shared_ptr<const Image>& img, double x, double y, double ox, double oy, double xs, double ys,
             double angle, Color blend, double alpha) override {
    if (!img || img->width <= 0 || xs == 0 || ys == 0 || alpha <= 0) return;
    const ImageEntry* entry = image_texture(img);
    if (!entry) return;
    SDL_Texture* tex = entry->tex;
    const double w = img->width * std::abs(xs), h = img->height * std::abs(ys);
    // The origin pixel lands on (x, y); mirrored pictures extend to the other side.
    const double cx = (xs < 0 ? img->width - ox : ox) * std::abs(xs);
    const double cy = (ys < 0 ? img->height - oy : oy) * std::abs(ys);
    double left = x - cx, top = y - cy;
    if (angle == 0) { left = std::round(left); top = std::round(top); }  // art sits on the room-pixel grid
    const int flip = (xs < 0 ? SDL_FLIP_HORIZONTAL : 0) | (ys < 0 ? SDL_FLIP_VERTICAL : 0);
    Fine f{tex, {static_cast<float>(mx(left)), static_cast<float>(my(top)), static_cast<float>(w * s_), static_cast<float>(h * s_)},
           {static_cast<float>(cx * s_), static_cast<float>(cy * s_)}, angle, flip, blend, alpha8(alpha), {}};
    f.img = img.get();
    f.opaque = entry->opaque;
    if (!entry->parts.empty()) f.parts = &entry->parts;
    f.tw = img->width;
    f.th = img->height;
    if (on_canvas_) {
      f.bounds = bounds(f.dst.x, f.dst.y, f.dst.w, f.dst.h, f.centre.x, f.centre.y, angle);
      if (angle != 0 || !whole(xs) || !whole(ys)) {
        pending_.push_back(f);
        return;
      }
      if (covers_pending(f.bounds)) {
        to_output();
      } else {
        f.dst = {static_cast<float>(left - bx_), static_cast<float>(top - by_), static_cast<float>(w), static_cast<float>(h)};
        f.centre = {static_cast<float>(cx), static_cast<float>(cy)};
      }
    }
    draw(f);
  }

  void rect(double x1, double y1, double x2, double y2, Color c, double a, bool outline) override {
    if (a <= 0) return;
    double l = std::min(x1, x2), t = std::min(y1, y2), rr = std::max(x1, x2), b = std::max(y1, y2);
    if (outline) {
      rect(l, t, rr, t + 1, c, a, false);
      rect(l, b - 1, rr, b, c, a, false);
      rect(l, t + 1, l + 1, b - 1, c, a, false);
      rect(rr - 1, t + 1, rr, b - 1, c, a, false);
      return;
    }
    Fine f{nullptr, {static_cast<float>(mx(l)), static_cast<float>(my(t)), static_cast<float>((rr - l) * s_), static_cast<float>((b - t) * s_)},
           {0, 0}, 0, 0, c, alpha8(a), {}};
    if (on_canvas_) {
      f.bounds = bounds(f.dst.x, f.dst.y, f.dst.w, f.dst.h, 0, 0, 0);
      if (!whole(l) || !whole(t) || !whole(rr) || !whole(b)) {
        pending_.push_back(f);
        return;
      }
      if (covers_pending(f.bounds)) to_output();
      else f.dst = {static_cast<float>(l - bx_), static_cast<float>(t - by_), static_cast<float>(rr - l), static_cast<float>(b - t)};
    }
    draw(f);
  }

  void line(double x1, double y1, double x2, double y2, Color c, double a) override {
    if (a <= 0) return;
    if (on_canvas_ && covers_pending(bounds(mx(std::min(x1, x2)), my(std::min(y1, y2)), (std::abs(x2 - x1) + 1) * s_,
                                            (std::abs(y2 - y1) + 1) * s_, 0, 0, 0)))
      to_output();
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, alpha8(a));
    if (on_canvas_) {
      SDL_RenderDrawLineF(r_, static_cast<float>(x1 - bx_), static_cast<float>(y1 - by_), static_cast<float>(x2 - bx_),
                          static_cast<float>(y2 - by_));
      return;
    }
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
    const TextEntry* e = text_texture(font, s);
    if (!e) return;
    const double w = e->w * std::abs(xs) * s_, h = e->h * std::abs(ys) * s_;
    Fine f{e->tex, {static_cast<float>(mx(x)), static_cast<float>(my(y)), static_cast<float>(w), static_cast<float>(h)},
           {static_cast<float>(mx(px) - mx(x)), static_cast<float>(my(py) - my(y))}, angle,
           (xs < 0 ? SDL_FLIP_HORIZONTAL : 0) | (ys < 0 ? SDL_FLIP_VERTICAL : 0), c, alpha8(a), {}};
    f.text = true;
    f.tw = e->w;
    f.th = e->h;
    if (!on_canvas_) {
      draw(f);
      return;
    }
    f.bounds = bounds(f.dst.x, f.dst.y, f.dst.w, f.dst.h, f.centre.x, f.centre.y, angle);
    pending_.push_back(f);
  }

  // The copies of a text are drawn once into a picture at the output's resolution, kept while
  // the block is drawn, and each frame that picture is blended once, at the block's opacity.
  void text_block(const Font& font, const TextBlock& b, double alpha) override {
    if (!font.handle() || alpha <= 0 || b.lines.empty() || b.copies.empty()) return;
    BlockEntry* e = b.xscale > 0 && b.yscale > 0 ? block_texture(font, b) : nullptr;
    if (!e) {
      Renderer::text_block(font, b, alpha);
      return;
    }
    if (e->px.empty() || !block_at(*e, alpha8(alpha))) return;
    // Placed as the first line's text over no offset would be.
    const double fx = mx(b.x + b.lines[0].dx), fy = my(b.y + b.lines[0].dy);
    const float x = static_cast<float>(static_cast<int>(fx) + e->left), y = static_cast<float>(static_cast<int>(fy) + e->top);
    Fine f{e->tex, {x, y, static_cast<float>(e->w), static_cast<float>(e->h)}, {0, 0}, 0, 0, c_white, 255, {}};
    if (!e->parts.empty()) f.parts = &e->parts;
    f.tw = e->w;
    f.th = e->h;
    if (!on_canvas_) {
      draw(f);
      return;
    }
    f.bounds = bounds(f.dst.x, f.dst.y, f.dst.w, f.dst.h, 0, 0, 0);
    pending_.push_back(f);
  }

  void end_frame() override {
    if (on_canvas_) to_output();
    SDL_RenderSetClipRect(r_, nullptr);
  }

 private:
  struct ImageEntry {
    std::weak_ptr<const Image> ref;
    SDL_Texture* tex;
    bool opaque;
    std::vector<SDL_Rect> parts;  // where a large, mostly clear picture has pixels (none: draw it whole)
  };
  struct TextEntry { SDL_Texture* tex; int w, h; long long used; };
  // A text block drawn once: its pixels (none when nothing of it shows), their size and where
  // their corner lies from the first line's place, output pixels; and their picture at the
  // opacity last drawn (blending it then asks for no scaling of colours or opacity, the fast way).
  struct BlockEntry {
    std::vector<Uint32> px;
    std::vector<SDL_Rect> parts;  // where a large block has pixels (none: draw it whole)
    int w = 0, h = 0, left = 0, top = 0;
    long long used = 0;
    SDL_Texture* tex = nullptr;
    Uint8 alpha = 0;
  };
  // A picture drawn at one size on the output, scaled once (the title, the logo).
  // How: an opaque picture over black, a line of text, a picture to blend (its own opacity kept).
  enum class Scaled : unsigned char { opaque, text, blended };
  struct ScaledKey {
    const void* img;
    SDL_Texture* tex;
    int w, h;
    Scaled how;
    bool operator==(const ScaledKey&) const = default;
  };
  struct ScaledHash {
    std::size_t operator()(const ScaledKey& k) const {
      return std::hash<const void*>()(k.img) ^ std::hash<const void*>()(k.tex) ^ (static_cast<std::size_t>(k.w) << 16) ^
             static_cast<std::size_t>(k.h) ^ (static_cast<std::size_t>(k.how) << 30);
    }
  };
  struct ScaledEntry { std::weak_ptr<const Image> ref; SDL_Texture* tex; long long used; bool text = false; };
  struct Box { double l, t, r, b; };
  // One drawing for the output: a texture copied (scaled, turned, mirrored, tinted), or a
  // rectangle filled when there is no texture. Positions in output pixels.
  struct Fine {
    SDL_Texture* tex;
    SDL_FRect dst;
    SDL_FPoint centre;
    double angle;
    int flip;
    Color color;
    Uint8 alpha;
    Box bounds;
    const Image* img = nullptr;  // the picture, for a texture of one
    bool opaque = false;         // every pixel of it fully opaque
    const std::vector<SDL_Rect>* parts = nullptr;  // the picture's parts with pixels, if it is drawn by them
    bool text = false;           // a line of text (scaled smoothly)
    int tw = 0, th = 0;          // the texture's size
  };

  static Uint8 alpha8(double a) { return static_cast<Uint8>(std::clamp(a, 0.0, 1.0) * 255 + 0.5); }
  double mx(double x) const { return ox_ + (x - view_.x) * s_; }
  double my(double y) const { return oy_ + (y - view_.y) * s_; }

  // Output pixels a drawing may touch: its rectangle, or for a rotated one every point as far
  // from the pivot as the farthest corner; a pixel more on each side for rounding.
  static Box bounds(double x, double y, double w, double h, double cx, double cy, double angle) {
    if (angle == 0) return {x - 1, y - 1, x + w + 1, y + h + 1};
    const double px = x + cx, py = y + cy;
    const double r = std::hypot(std::max(cx, w - cx), std::max(cy, h - cy)) + 1;
    return {px - r, py - r, px + r, py + r};
  }
  bool covers_pending(const Box& b) const {
    for (const Fine& t : pending_)
      if (b.l < t.bounds.r && t.bounds.l < b.r && b.t < t.bounds.b && t.bounds.t < b.b) return true;
    return false;
  }

  // Stretches the canvas onto the output, then draws the waiting text; from here on the frame
  // is drawn on the output.
  void to_output() {
    on_canvas_ = false;
    // An opaque picture waiting to be copied over most of the picture area (the title) hides
    // what lies under it: the canvas is stretched only around it, and what was drawn before it
    // inside it is left out.
    SDL_Rect cover{0, 0, 0, 0};
    for (std::size_t i = pending_.size(); i-- > 0;)
      if (covering(pending_[i], cover)) {
        for (std::size_t j = 0; j < i; ++j)
          if (inside(pending_[j].bounds, cover)) pending_[j].tex = nullptr, pending_[j].alpha = 0;
        break;
      }
    // The canvas's first pixel is room (bx, by); the view starts a fraction of a pixel later.
    const int s = static_cast<int>(s_);
    const SDL_Rect dst{static_cast<int>(std::round(ox_ + (bx_ - view_.x) * s_)),
                       static_cast<int>(std::round(oy_ + (by_ - view_.y) * s_)), canvas_w_ * s, canvas_h_ * s};
    if (!(surface_ && expand_canvas(dst, s, cover))) {
      bars_ = {};
      SDL_SetRenderTarget(r_, output_);
      SDL_RenderSetClipRect(r_, nullptr);
      SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
      SDL_RenderClear(r_);
      SDL_RenderSetClipRect(r_, &area_);
      SDL_RenderCopy(r_, canvas_, nullptr, &dst);
    }
    for (const Fine& f : pending_)
      if (f.tex || f.alpha) draw(f);
    pending_.clear();
  }

  // A drawing that will be copied, unblended, over at least half the picture area; `cover` is
  // the part of the area it surely writes (a pixel in from each side, whatever the rounding).
  bool covering(const Fine& f, SDL_Rect& cover) const {
    if (!f.tex || !f.opaque || f.text || f.alpha != 255 || f.angle != 0 || f.flip != 0 || !(f.color == c_white))
      return false;
    const SDL_Rect drawn{static_cast<int>(f.dst.x) + 1, static_cast<int>(f.dst.y) + 1, static_cast<int>(f.dst.w) - 2,
                         static_cast<int>(f.dst.h) - 2};
    if (!SDL_IntersectRect(&drawn, &area_, &cover)) return false;
    return 2LL * cover.w * cover.h >= 1LL * area_.w * area_.h;
  }
  static bool inside(const Box& b, const SDL_Rect& r) {
    return b.l >= r.x && b.t >= r.y && b.r <= r.x + r.w && b.b <= r.y + r.h;
  }

  // On a surface of 32-bit pixels the stretch is done here, each canvas pixel written s times
  // along a row and each row copied s - 1 times: several times quicker than a general scaled
  // blit. The canvas is read in the surface's own format. Pixels of `cover` are left alone.
  bool expand_canvas(const SDL_Rect& dst, int s, const SDL_Rect& cover) {
    SDL_Surface* out = surface_;
    if (out->format->BytesPerPixel != 4) return false;
    const Bars bars{out->pixels, out->w, out->h, area_.x, area_.y, area_.w, area_.h};
    // The area around the cover: the bands above and below it, and the parts beside it.
    const StretchArea whole{std::max(0, area_.x), std::max(0, area_.y), std::min(out->w, area_.x + area_.w),
                            std::min(out->h, area_.y + area_.h)};
    std::vector<StretchArea> parts;
    if (cover.w <= 0 || cover.h <= 0) {
      parts.push_back(whole);
    } else {
      const int cx1 = cover.x + cover.w, cy1 = cover.y + cover.h;
      parts = {{whole.x0, whole.y0, whole.x1, cover.y}, {whole.x0, cy1, whole.x1, whole.y1},
               {whole.x0, cover.y, cover.x, cy1}, {cx1, cover.y, whole.x1, cy1}};
      std::erase_if(parts, [](const StretchArea& p) { return p.x1 <= p.x0 || p.y1 <= p.y0; });
    }
    if (!parts.empty()) {
      canvas_px_.resize(static_cast<std::size_t>(canvas_w_) * canvas_h_);
      if (SDL_RenderReadPixels(r_, nullptr, out->format->format, canvas_px_.data(), canvas_w_ * 4) != 0) return false;
    }
    SDL_SetRenderTarget(r_, output_);
    SDL_RenderFlush(r_);
    if (SDL_MUSTLOCK(out) && SDL_LockSurface(out) != 0) return false;
    const SDL_Rect& a = area_;
    auto row = [&](int y) { return reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + static_cast<std::ptrdiff_t>(y) * out->pitch); };
    if (!(bars == bars_)) {  // the bars stay black from one frame to the next
      const Uint32 black = SDL_MapRGB(out->format, 0, 0, 0);
      for (int y = 0; y < out->h; ++y) {
        Uint32* r = row(y);
        if (y < a.y || y >= a.y + a.h) {
          std::fill_n(r, out->w, black);
        } else {
          std::fill_n(r, std::max(0, a.x), black);
          if (a.x + a.w < out->w) std::fill_n(r + a.x + a.w, out->w - a.x - a.w, black);
        }
      }
      bars_ = bars;
    }
    for (const StretchArea& p : parts)
      stretch_canvas(canvas_px_.data(), canvas_w_, canvas_h_, static_cast<std::uint32_t*>(out->pixels), out->pitch,
                     dst.x, dst.y, s, p);
    if (SDL_MUSTLOCK(out)) SDL_UnlockSurface(out);
    SDL_RenderSetClipRect(r_, &area_);
    return true;
  }

  void draw(const Fine& f) {
    if (!f.tex) {
      SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(r_, f.color.r, f.color.g, f.color.b, f.alpha);
      SDL_RenderFillRectF(r_, &f.dst);
      return;
    }
    // An opaque picture drawn whole and upright covers what is under it: copied, not blended.
    const bool copy = f.opaque && f.alpha == 255 && f.angle == 0;
    if (copy && !on_canvas_ && f.color == c_white && f.flip == 0 && draw_scaled_once(f)) return;
    if (f.text && !on_canvas_ && f.angle == 0 && f.flip == 0 && draw_text_scaled_once(f)) return;
    if (f.img && !on_canvas_ && f.angle == 0 && f.flip == 0 && draw_blended_scaled_once(f)) return;
    SDL_SetTextureBlendMode(f.tex, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(f.tex, f.color.r, f.color.g, f.color.b);
    SDL_SetTextureAlphaMod(f.tex, f.alpha);
    if (compose_ && f.parts && f.angle == 0 && f.flip == 0 && f.dst.w == f.tw && f.dst.h == f.th && whole(f.dst.x) &&
        whole(f.dst.y)) {
      // Drawn at its own size on whole pixels: only its parts with pixels, those that land where
      // drawing shows (what is left out is clear). Not when drawing as before the canvas, the
      // frame every other way of drawing is checked against.
      const SDL_Rect seen = on_canvas_ ? SDL_Rect{0, 0, canvas_w_, canvas_h_} : area_;
      const int x = static_cast<int>(f.dst.x), y = static_cast<int>(f.dst.y);
      for (const SDL_Rect& p : *f.parts) {
        const SDL_Rect at{x + p.x, y + p.y, p.w, p.h};
        if (SDL_HasIntersection(&at, &seen)) SDL_RenderCopy(r_, f.tex, &p, &at);
      }
      return;
    }
    SDL_RenderCopyExF(r_, f.tex, nullptr, &f.dst, -f.angle, &f.centre, static_cast<SDL_RendererFlip>(f.flip));
  }

  // The rectangles, bands of rows wide, that hold every pixel of a large picture that is mostly
  // clear (a street's lights over its whole width), drawn instead of all of it; none for a
  // picture small or full enough to draw whole for as little.
  // `alpha(x, y)` is the opacity of a pixel.
  template <class Alpha>
  static std::vector<SDL_Rect> parts_with_pixels(int w, int h, Alpha alpha) {
    constexpr int kBand = 8, kGap = 16;  // rows a band; clear columns that still join two runs
    if (static_cast<long>(w) * h < 128 * 128) return {};
    std::vector<SDL_Rect> parts;
    long area = 0;
    std::vector<unsigned char> inked(static_cast<std::size_t>(w));
    for (int y0 = 0; y0 < h; y0 += kBand) {
      const int y1 = std::min(h, y0 + kBand);
      std::fill(inked.begin(), inked.end(), 0);
      for (int y = y0; y < y1; ++y)
        for (int x = 0; x < w; ++x) inked[x] |= alpha(x, y) != 0;
      for (int x = 0; x < w;) {
        if (!inked[x]) {
          ++x;
          continue;
        }
        int last = x;
        for (int e = x + 1; e < w && e - last <= kGap; ++e)
          if (inked[e]) last = e;
        parts.push_back({x, y0, last + 1 - x, y1 - y0});
        area += static_cast<long>(last + 1 - x) * (y1 - y0);
        x = last + 1;
      }
    }
    if (area * 10 > static_cast<long>(w) * h * 6) return {};
    return parts;
  }

  // An opaque picture drawn on the output at a size of its own (the title shrunk to the view)
  // is scaled once into a texture of that size, which later frames copy as it is. Only where it
  // lies wholly inside the picture's area, so that the scaling is the one a direct draw makes.
  bool draw_scaled_once(const Fine& f) {
    const int x = static_cast<int>(f.dst.x), y = static_cast<int>(f.dst.y);
    const int w = static_cast<int>(f.dst.w), h = static_cast<int>(f.dst.h);
    if (!f.img || (w == f.img->width && h == f.img->height) || w <= 0 || h <= 0 || f.dst.x < 0 || f.dst.y < 0 ||
        x < area_.x || y < area_.y || x + w > area_.x + area_.w || y + h > area_.y + area_.h)
      return false;
    const ScaledKey key{f.img, f.tex, w, h, Scaled::opaque};
    auto it = scaled_.find(key);
    if (it == scaled_.end()) {
      // In the output's own format, so that copying it is a plain copy of rows.
      SDL_Texture* t = SDL_CreateTexture(r_, output_format(), SDL_TEXTUREACCESS_TARGET, w, h);
      if (!t) return false;
      SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
      SDL_SetRenderTarget(r_, t);
      SDL_RenderSetClipRect(r_, nullptr);
      SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
      SDL_RenderClear(r_);
      // The same scaled, blended copy a direct draw makes, here once.
      SDL_SetTextureBlendMode(f.tex, SDL_BLENDMODE_BLEND);
      SDL_SetTextureColorMod(f.tex, 255, 255, 255);
      SDL_SetTextureAlphaMod(f.tex, 255);
      const SDL_FRect whole{0, 0, f.dst.w, f.dst.h};
      SDL_RenderCopyF(r_, f.tex, nullptr, &whole);
      it = keep_scaled(key, f, t);
    }
    it->second.used = frame_;
    const SDL_FRect at{f.dst.x, f.dst.y, static_cast<float>(w), static_cast<float>(h)};
    SDL_RenderCopyF(r_, it->second.tex, nullptr, &at);
    return true;
  }

  // A line of text drawn scaled on the output: SDL scales it smoothly into a picture of the
  // drawn size, then blends that with the colour and opacity. The scaled picture is made once
  // and kept while the line is drawn at that size; each frame only blends it.
  bool draw_text_scaled_once(const Fine& f) {
    const int x = static_cast<int>(f.dst.x), y = static_cast<int>(f.dst.y);
    const int w = static_cast<int>(f.dst.w), h = static_cast<int>(f.dst.h);
    if ((w == f.tw && h == f.th) || w <= 0 || h <= 0 || f.dst.x < 0 || f.dst.y < 0 || x < area_.x || y < area_.y ||
        x + w > area_.x + area_.w || y + h > area_.y + area_.h)
      return false;
    const ScaledKey key{nullptr, f.tex, w, h, Scaled::text};
    auto it = scaled_.find(key);
    if (it == scaled_.end()) {
      Uint32 format = 0;
      SDL_QueryTexture(f.tex, &format, nullptr, nullptr, nullptr);
      SDL_Texture* t = SDL_CreateTexture(r_, format, SDL_TEXTUREACCESS_TARGET, w, h);
      if (!t) return false;
      SDL_SetRenderTarget(r_, t);
      SDL_RenderSetClipRect(r_, nullptr);
      SDL_SetRenderDrawColor(r_, 0, 0, 0, 0);
      SDL_RenderClear(r_);
      SDL_SetTextureBlendMode(f.tex, SDL_BLENDMODE_NONE);
      SDL_SetTextureColorMod(f.tex, 255, 255, 255);
      SDL_SetTextureAlphaMod(f.tex, 255);
      SDL_RenderCopy(r_, f.tex, nullptr, nullptr);
      SDL_SetTextureBlendMode(f.tex, SDL_BLENDMODE_BLEND);
      SDL_SetRenderTarget(r_, output_);
      SDL_RenderSetClipRect(r_, &area_);
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
      it = scaled_.emplace(key, ScaledEntry{{}, t, frame_, true}).first;
    }
    it->second.used = frame_;
    SDL_SetTextureColorMod(it->second.tex, f.color.r, f.color.g, f.color.b);
    SDL_SetTextureAlphaMod(it->second.tex, f.alpha);
    const SDL_FRect at{f.dst.x, f.dst.y, static_cast<float>(w), static_cast<float>(h)};
    SDL_RenderCopyF(r_, it->second.tex, nullptr, &at);
    return true;
  }

  // Back to drawing on the output, the copy just scaled into `t` kept under its key (and let go
  // with its picture).
  using Scaled_ = std::unordered_map<ScaledKey, ScaledEntry, ScaledHash>;
  Scaled_::iterator keep_scaled(const ScaledKey& key, const Fine& f, SDL_Texture* t) {
    SDL_SetRenderTarget(r_, output_);
    SDL_RenderSetClipRect(r_, &area_);
    std::weak_ptr<const Image> ref;
    if (auto e = images_.find(f.img); e != images_.end()) ref = e->second.ref;
    return scaled_.emplace(key, ScaledEntry{ref, t, frame_}).first;
  }

  // A picture blended onto the output at a size of its own (the bag, the verb button, a button's
  // band) is scaled once, its opacity kept, into a texture of that size, which is blended as it
  // is from then on: a copy scaled beforehand is cheaper to blend than scaling while blending.
  // Always so, the first frame too, so that a frame's pixels never hang on the frames before.
  bool draw_blended_scaled_once(const Fine& f) {
    const int w = static_cast<int>(f.dst.w), h = static_cast<int>(f.dst.h);
    if ((w == f.img->width && h == f.img->height) || w <= 0 || h <= 0) return false;
    const ScaledKey key{f.img, f.tex, w, h, Scaled::blended};
    auto it = scaled_.find(key);
    if (it == scaled_.end()) {
      SDL_Texture* t = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
      if (!t) return false;
      SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
      SDL_SetRenderTarget(r_, t);
      SDL_RenderSetClipRect(r_, nullptr);
      SDL_SetTextureBlendMode(f.tex, SDL_BLENDMODE_NONE);
      SDL_SetTextureColorMod(f.tex, 255, 255, 255);
      SDL_SetTextureAlphaMod(f.tex, 255);
      SDL_RenderCopy(r_, f.tex, nullptr, nullptr);
      it = keep_scaled(key, f, t);
    }
    it->second.used = frame_;
    SDL_Texture* t = it->second.tex;
    SDL_SetTextureBlendMode(t, f.opaque && f.alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(t, f.color.r, f.color.g, f.color.b);
    SDL_SetTextureAlphaMod(t, f.alpha);
    const SDL_FRect at{f.dst.x, f.dst.y, static_cast<float>(w), static_cast<float>(h)};
    SDL_RenderCopyF(r_, t, nullptr, &at);
    return true;
  }

  // Textures of pictures let go (a room left), scaled copies and text not drawn on the last
  // frame: nothing is kept for what is no longer shown.
  void forget_unused() {
    for (auto it = images_.begin(); it != images_.end();) {
      if (it->second.ref.expired()) {
        SDL_DestroyTexture(it->second.tex);
        it = images_.erase(it);
      } else {
        ++it;
      }
    }
    for (auto it = scaled_.begin(); it != scaled_.end();) {
      if ((!it->second.text && it->second.ref.expired()) || it->second.used < frame_ - 1) {
        if (it->second.tex) SDL_DestroyTexture(it->second.tex);
        it = scaled_.erase(it);
      } else {
        ++it;
      }
    }
    for (auto it = texts_.begin(); it != texts_.end();) {
      if (it->second.used < frame_ - 1) {
        SDL_DestroyTexture(it->second.tex);
        it = texts_.erase(it);
      } else {
        ++it;
      }
    }
    for (auto it = blocks_.begin(); it != blocks_.end();) {
      if (it->second.used < frame_ - 1) {
        if (it->second.tex) SDL_DestroyTexture(it->second.tex);
        it = blocks_.erase(it);
      } else {
        ++it;
      }
    }
  }

  static bool whole(double v) { return v == std::floor(v); }

  // The pixel format of the output: the surface's, when drawing into one of 32 bits (a window's
  // own pixels have no opacity), else that of the target textures.
  Uint32 output_format() const {
    return surface_ && surface_->format->BytesPerPixel == 4 ? surface_->format->format : Uint32{SDL_PIXELFORMAT_ARGB8888};
  }

  bool use_canvas(int w, int h) {
    if (canvas_ && canvas_w_ == w && canvas_h_ == h) return true;
    if (canvas_) SDL_DestroyTexture(canvas_);
    canvas_ = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!canvas_) {
      std::cerr << "lira: no canvas, drawing every picture scaled: " << SDL_GetError() << "\n";
      compose_ = false;
      return false;
    }
    SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(canvas_, SDL_ScaleModeNearest);
    canvas_w_ = w;
    canvas_h_ = h;
    return true;
  }

  const ImageEntry* image_texture(const std::shared_ptr<const Image>& img) {
    auto it = images_.find(img.get());
    if (it != images_.end()) {
      if (!it->second.ref.expired()) return &it->second;
      SDL_DestroyTexture(it->second.tex);  // same address, new picture
      images_.erase(it);
    }
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(img->rgba.data()), img->width,
                                                           img->height, 32, img->width * 4, SDL_PIXELFORMAT_RGBA32);
    // In the canvas's and the output's order of channels, so that drawing it converts nothing.
    SDL_Surface* argb = surf ? SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    SDL_FreeSurface(surf);
    if (!argb) return nullptr;
    SDL_Texture* tex = SDL_CreateTextureFromSurface(r_, argb);
    SDL_FreeSurface(argb);
    if (!tex) return nullptr;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeNearest);
    bool opaque = true;
    for (std::size_t i = 3; opaque && i < img->rgba.size(); i += 4) opaque = img->rgba[i] == 255;
    std::vector<SDL_Rect> parts;
    if (!opaque) {
      const std::uint8_t* px = img->rgba.data();
      const int w = img->width;
      parts = parts_with_pixels(w, img->height, [px, w](int x, int y) { return px[(static_cast<std::size_t>(y) * w + x) * 4 + 3]; });
    }
    return &(images_[img.get()] = {img, tex, opaque, std::move(parts)});
  }

  // The picture of a text block at this scale, made on first use: each line rendered by the
  // font and scaled smoothly to its size on the output, then each copy of every line laid over
  // the picture in turn (with the text's anti-aliasing as its opacity). Null when the font
  // cannot render a line.
  BlockEntry* block_texture(const Font& font, const TextBlock& b) {
    // Everything the picture depends on: the lines and their places against the first, the
    // copies, the scales; not where the block stands.
    std::string key = font.name() + '\x1f' + std::to_string(reinterpret_cast<std::uintptr_t>(font.handle()));
    auto put = [&key](const void* p, std::size_t n) { key.append(static_cast<const char*>(p), n); };
    const double scales[3] = {b.xscale, b.yscale, s_};
    put(scales, sizeof scales);
    const TextBlock::Line& first = b.lines[0];
    for (const TextBlock::Line& l : b.lines) {
      const double at[2] = {l.dx - first.dx, l.dy - first.dy};
      put(at, sizeof at);
      key += l.text;
      key += '\x1f';
    }
    for (const TextBlock::Copy& c : b.copies) {
      const double at[2] = {c.dx, c.dy};
      put(at, sizeof at);
      put(&c.color, sizeof c.color);
    }
    auto it = blocks_.find(key);
    if (it == blocks_.end()) {
      BlockEntry e;
      if (!compose_block(font, b, e)) return nullptr;
      it = blocks_.emplace(std::move(key), std::move(e)).first;
    }
    it->second.used = frame_;
    return &it->second;
  }

  bool compose_block(const Font& font, const TextBlock& b, BlockEntry& out) {
    struct Glyphs { SDL_Surface* s; int dx, dy; };  // a line at its size, and its place from the first
    std::vector<Glyphs> lines;
    auto release = [&lines] { for (Glyphs& g : lines) SDL_FreeSurface(g.s); };
    const TextBlock::Line& first = b.lines[0];
    for (const TextBlock::Line& l : b.lines) {
      SDL_Surface* raw = TTF_RenderUTF8_Blended(font.handle(), l.text.c_str(), SDL_Color{255, 255, 255, 255});
      SDL_Surface* s = raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
      SDL_FreeSurface(raw);
      if (!s) {
        release();
        return false;
      }
      const int w = static_cast<int>(s->w * b.xscale * s_), h = static_cast<int>(s->h * b.yscale * s_);
      if (w <= 0 || h <= 0) {
        SDL_FreeSurface(s);
        continue;
      }
      if (w != s->w || h != s->h) {
        SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!scaled || SDL_SoftStretchLinear(s, nullptr, scaled, nullptr) != 0) {
          SDL_FreeSurface(scaled);
          SDL_FreeSurface(s);
          release();
          return false;
        }
        SDL_FreeSurface(s);
        s = scaled;
      }
      lines.push_back({s, static_cast<int>(std::lround((l.dx - first.dx) * s_)),
                       static_cast<int>(std::lround((l.dy - first.dy) * s_))});
    }
    // The copies' places, and the rectangle they all lie in.
    std::vector<std::pair<int, int>> at;
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (const TextBlock::Copy& c : b.copies) {
      const int cx = static_cast<int>(std::lround(c.dx * s_)), cy = static_cast<int>(std::lround(c.dy * s_));
      at.emplace_back(cx, cy);
      for (const Glyphs& g : lines) {
        left = std::min(left, cx + g.dx);
        top = std::min(top, cy + g.dy);
        right = std::max(right, cx + g.dx + g.s->w);
        bottom = std::max(bottom, cy + g.dy + g.s->h);
      }
    }
    out.used = frame_;
    if (lines.empty()) return true;
    const int w = right - left, h = bottom - top;
    std::vector<Uint32> px(static_cast<std::size_t>(w) * h, 0);
    for (std::size_t k = 0; k < b.copies.size(); ++k) {
      const Color c = b.copies[k].color;
      for (const Glyphs& g : lines) {
        const int ox = at[k].first + g.dx - left, oy = at[k].second + g.dy - top;
        for (int y = 0; y < g.s->h; ++y) {
          const Uint32* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(g.s->pixels) + y * g.s->pitch);
          Uint32* dst = px.data() + static_cast<std::size_t>(oy + y) * w + ox;
          for (int x = 0; x < g.s->w; ++x)
            if (const Uint32 a = src[x] >> 24) dst[x] = over(dst[x], c, a);
        }
      }
    }
    release();
    out.parts = parts_with_pixels(w, h, [&px, w](int x, int y) { return px[static_cast<std::size_t>(y) * w + x] >> 24; });
    out.px = std::move(px);
    out.w = w;
    out.h = h;
    out.left = left;
    out.top = top;
    return true;
  }

  // The block's picture at opacity a (0 to 255), made when it was last drawn at another.
  bool block_at(BlockEntry& e, Uint8 a) {
    if (e.tex && e.alpha == a) return true;
    if (!e.tex) {
      e.tex = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, e.w, e.h);
      if (!e.tex) return false;
      SDL_SetTextureBlendMode(e.tex, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(e.tex, SDL_ScaleModeNearest);
    }
    e.alpha = a;
    if (a == 255) return SDL_UpdateTexture(e.tex, nullptr, e.px.data(), e.w * 4) == 0;
    std::vector<Uint32> faded(e.px.size());
    for (std::size_t i = 0; i < faded.size(); ++i) {
      const Uint32 p = e.px[i];
      faded[i] = ((p >> 24) * a + 127) / 255 << 24 | (p & 0xFFFFFF);
    }
    return SDL_UpdateTexture(e.tex, nullptr, faded.data(), e.w * 4) == 0;
  }

  // Colour c at opacity a (0 to 255) laid over an ARGB pixel, as blending it over what lies
  // under the pixel would after the pixel itself.
  static Uint32 over(Uint32 dst, Color c, Uint32 a) {
    const Uint32 da = dst >> 24;
    const Uint32 rest = da * (255 - a);              // the pixel's share, times 255
    const Uint32 oa = a * 255 + rest;                // the opacity of both, times 255
    if (oa == 0) return 0;
    auto mix = [&](Uint32 sc, Uint32 dc) { return (sc * a * 255 + dc * rest + oa / 2) / oa; };
    return ((oa + 127) / 255) << 24 | mix(c.r, dst >> 16 & 255) << 16 | mix(c.g, dst >> 8 & 255) << 8 | mix(c.b, dst & 255);
  }

  const TextEntry* text_texture(const Font& font, const std::string& s) {
    std::string key = font.name() + '\x1f' + std::to_string(reinterpret_cast<std::uintptr_t>(font.handle())) + '\x1f' + s;
    auto it = texts_.find(key);
    if (it == texts_.end()) {
      SDL_Surface* surf = TTF_RenderUTF8_Blended(font.handle(), s.c_str(), SDL_Color{255, 255, 255, 255});
      if (!surf) return nullptr;
      SDL_Texture* tex = SDL_CreateTextureFromSurface(r_, surf);
      TextEntry e{tex, surf->w, surf->h, frame_};
      SDL_FreeSurface(surf);
      if (!tex) return nullptr;
      SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
      it = texts_.emplace(key, e).first;
    }
    it->second.used = frame_;
    return &it->second;
  }

  SDL_Renderer* r_;
  bool compose_;
  int ow_ = 0, oh_ = 0;
  SDL_Texture* output_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Texture* canvas_ = nullptr;
  std::vector<Uint32> canvas_px_;
  int canvas_w_ = 0, canvas_h_ = 0;
  bool on_canvas_ = false;
  ViewRect view_;
  double s_ = 1, ox_ = 0, oy_ = 0, bx_ = 0, by_ = 0;
  SDL_Rect area_{0, 0, 0, 0};
  long long frame_ = 0;
  std::vector<Fine> pending_;
  std::unordered_map<const Image*, ImageEntry> images_;
  std::unordered_map<std::string, TextEntry> texts_;
  std::unordered_map<std::string, BlockEntry> blocks_;
  Scaled_ scaled_;
  // The output and picture area the black bars were last filled for.
  struct Bars {
    void* pixels = nullptr;
    int w = 0, h = 0, x = 0, y = 0, aw = 0, ah = 0;
    bool operator==(const Bars&) const = default;
  };
  Bars bars_;
};

bool write_png(SDL_Surface* s, const std::string& path, std::string& error) {
  if (IMG_SavePNG(s, path.c_str()) != 0) {
    error = "cannot write " + path + ": " + IMG_GetError();
    return false;
  }
  return true;
}

// ---------------------------------------------------------------- headless

// Nobody sees a headless frame unless a shot is taken of it, so by default a frame is only
// recorded, and drawn when save_png asks for it.
class HeadlessBackend : public Backend {
 public:
  bool open(const BackendOptions& o, std::string& error) {
    const int w = o.view_width * o.scale, h = o.view_height * o.scale;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) { error = std::string("cannot make the offscreen surface: ") + SDL_GetError(); return false; }
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    if (!sdl_) { error = std::string("cannot make the software renderer: ") + SDL_GetError(); return false; }
    renderer_ = std::make_unique<SdlRenderer>(sdl_, o.art_size_canvas);
    renderer_->set_output(w, h, nullptr, surface_);
    draw_every_frame_ = o.draw_every_frame;
    display_ = {o.fullscreen, 0};  // no window, so no window size
    return true;
  }
  ~HeadlessBackend() override {
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  void attach(World& w) override {
    if (draw_every_frame_) w.set_renderer(renderer_.get());
    else w.set_renderer(&record_);
    w.set_clock(std::make_unique<VirtualClock>());
    w.audio().set_sink(nullptr);
  }
  void frame(World& w) override {
    w.set_display(display_);
    w.tick();
    drawn_ = draw_every_frame_;
    // No window to change: the state a window would be in, for the game to show and keep.
    if (w.input().key_released(Key::f11) || w.take_fullscreen_toggle()) display_.fullscreen = !display_.fullscreen;
  }
  bool save_png(const std::string& path, std::string& error) override {
    if (!drawn_ && record_.complete()) record_.replay(*renderer_);
    drawn_ = true;
    SDL_RenderPresent(sdl_);
    return write_png(surface_, path, error);
  }
  bool headless() const override { return true; }
  bool fullscreen() const override { return display_.fullscreen; }

 private:
  DisplayState display_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<SdlRenderer> renderer_;
  FrameRecord record_;
  bool draw_every_frame_ = false, drawn_ = false;
};

// ---------------------------------------------------------------- window

// The voice table on SDL_mixer: a voice slot is a mixer channel, and a streamed sound (music)
// plays on the mixer's one music stream, decoded as it plays. Effects are loaded whole once and
// kept. Should a second streamed sound start while one holds the stream (the bus's two loops),
// it is decoded whole onto its channel, and let go when it stops.
class MixerSink : public AudioSink {
 public:
  ~MixerSink() override {
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (auto& [p, m] : music_) Mix_FreeMusic(m);
    for (auto& [p, c] : chunks_) Mix_FreeChunk(c);
    for (Mix_Chunk* c : whole_) Mix_FreeChunk(c);
  }
  void voice_started(int slot, const Sound& s, bool loop, double gain) override {
    if (s.stream && music_slot_ < 0) {
      if (Mix_Music* m = music(s); m && Mix_PlayMusic(m, loop ? -1 : 0) == 0) {
        music_slot_ = slot;
        Mix_VolumeMusic(volume(gain));
        return;
      }
    }
    Mix_Chunk* c = s.stream ? load(s) : chunk(s);
    if (!c) return;
    if (s.stream) whole_[slot] = c;
    Mix_Volume(slot, volume(gain));
    Mix_PlayChannel(slot, c, loop ? -1 : 0);
  }
  void voice_stopped(int slot) override {
    if (slot == music_slot_) {
      Mix_HaltMusic();
      music_slot_ = -1;
      return;
    }
    Mix_HaltChannel(slot);
    if (Mix_Chunk*& c = whole_[slot]) {
      Mix_FreeChunk(c);
      c = nullptr;
    }
  }
  void voice_gain(int slot, double gain) override {
    if (slot == music_slot_) Mix_VolumeMusic(volume(gain));
    else Mix_Volume(slot, volume(gain));
  }

 private:
  static int volume(double gain) { return static_cast<int>(gain * MIX_MAX_VOLUME + 0.5); }
  static Mix_Chunk* load(const Sound& s) {
    Mix_Chunk* c = s.path.empty() ? nullptr : Mix_LoadWAV(s.path.c_str());
    if (!c && !s.path.empty()) std::cerr << "lira: cannot load " << s.path << ": " << Mix_GetError() << "\n";
    if (c && s.loop_end > s.loop_start) {
      // A chunk repeats all of itself: keep just the loop (decoded at the mixer's rate).
      int rate = 0, channels = 0;
      Uint16 format = 0;
      Mix_QuerySpec(&rate, &format, &channels);
      const std::size_t frame = static_cast<std::size_t>(channels) * SDL_AUDIO_BITSIZE(format) / 8;
      const std::size_t frames = frame ? c->alen / frame : 0;
      const std::size_t a = std::min(frames, static_cast<std::size_t>(std::llround(s.loop_start * rate)));
      const std::size_t b = std::min(frames, static_cast<std::size_t>(std::llround(s.loop_end * rate)));
      if (a < b) {
        std::memmove(c->abuf, c->abuf + a * frame, (b - a) * frame);
        c->alen = static_cast<Uint32>((b - a) * frame);
      }
    }
    return c;
  }
  Mix_Chunk* chunk(const Sound& s) {
    auto it = chunks_.find(s.path);
    if (it != chunks_.end()) return it->second;
    return chunks_[s.path] = load(s);
  }
  Mix_Music* music(const Sound& s) {
    auto it = music_.find(s.path);
    if (it != music_.end()) return it->second;
    Mix_Music* m = Mix_LoadMUS(s.path.c_str());
    if (!m) std::cerr << "lira: cannot open " << s.path << ": " << Mix_GetError() << "\n";
    return music_[s.path] = m;
  }
  std::map<std::string, Mix_Chunk*> chunks_;
  std::map<std::string, Mix_Music*> music_;
  std::array<Mix_Chunk*, max_voices_limit> whole_{};
  int music_slot_ = -1;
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
    case SDLK_PERIOD: case SDLK_KP_PERIOD: return Key::period;
    case SDLK_KP_0: return Key::num0;
    default: break;
  }
  if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return static_cast<Key>(static_cast<int>(Key::num1) + (k - SDLK_KP_1));
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::f1) + (k - SDLK_F1));
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::a) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::num0) + (k - SDLK_0));
  return std::nullopt;
}

class WindowBackend : public Backend {
 public:
  bool open(const BackendOptions& o, std::string& error) {
    opt_ = o;
    // Unless a driver was asked for by name, a window needs a display: SDL would otherwise fall
    // back on its offscreen driver and run with no window at all. Only the displays named are
    // tried, and the console (probing a Wayland that is not there only complains on stderr).
    // (A page always has its canvas.)
#ifdef __EMSCRIPTEN__
    const bool asked = true;
#else
    const bool asked = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    if (!asked && !SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("DISPLAY") ? "x11,KMSDRM" : "KMSDRM");
#endif
    // Without a graphics card SDL's own renderer draws straight into the window's pixels (no
    // OpenGL in between) unless the player asked SDL for a renderer by name. Asked before the
    // video starts here: the question is put in a child process.
    software_ = !SDL_GetHint(SDL_HINT_RENDER_DRIVER) && opengl_is_software();
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (started) video_ = true;
    const char* driver = started ? SDL_GetCurrentVideoDriver() : nullptr;
    if (!asked && (!driver || !std::strcmp(driver, "offscreen") || !std::strcmp(driver, "dummy"))) {
      error = "no display";
      return false;
    }
    if (!started) {
      error = std::string("cannot start the video: ") + SDL_GetError();
      return false;
    }
    // Touch goes through TouchPointer (a two-finger tap cycles the verb), not SDL's own mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (software_) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    Uint32 flags = SDL_WINDOW_RESIZABLE | (o.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.view_width * o.scale,
                               o.view_height * o.scale, flags);
    if (!window_) { error = std::string("cannot open the window: ") + SDL_GetError(); return false; }
    if (!software_) sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!sdl_) {
      software_ = true;
      sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!sdl_) { error = std::string("cannot make the renderer: ") + SDL_GetError(); return false; }
    renderer_ = std::make_unique<SdlRenderer>(sdl_, o.art_size_canvas);
    windowed_scale_ = o.scale;
    if (std::string why; !pads_.start(why)) std::cerr << "lira: " << why << "\n";
    if (!o.mute) {
      if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) {
        audio_ = true;
        if (!(Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG)) std::cerr << "lira: no Ogg Vorbis, no music: " << Mix_GetError() << "\n";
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
    if (audio_) { Mix_CloseAudio(); Mix_Quit(); SDL_QuitSubSystem(SDL_INIT_AUDIO); }
    renderer_.reset();
    if (target_) SDL_DestroyTexture(target_);
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (window_) SDL_DestroyWindow(window_);
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
  void attach(World& w) override {
    w.set_renderer(software_ ? static_cast<Renderer*>(&kept_[0]) : renderer_.get());
    w.set_clock(std::make_unique<RealClock>());
    w.audio().set_sink(sink_.get());
  }
  void frame(World& w) override {
    poll(w);
    report_display(w);
    SDL_ShowCursor(w.cursor_visible() ? SDL_ENABLE : SDL_DISABLE);
    if (software_) {
      // The frame is kept first, and drawn only when it is not the very frame the window's pixels
      // already show (a still title or menu costs next to nothing).
      SDL_Surface* out = SDL_GetWindowSurface(window_);
      if (out) renderer_->set_output(out->w, out->h, nullptr, out);
      FrameRecord& now = kept_[frame_ % 2];
      const FrameRecord& before = kept_[(frame_ + 1) % 2];
      w.set_renderer(&now);
      w.tick();
      const Shown here{out, out ? out->pixels : nullptr, out ? out->w : 0, out ? out->h : 0};
      if (now.complete() && !(here == shown_ && now.same_as(before))) {
        now.replay(*renderer_);
        shown_ = here;
      }
      now.let_pictures_go();
      ++frame_;
      after_tick(w);
      SDL_RenderPresent(sdl_);
      drawn_ = true;
      return;
    }
    prepare_target(w.view());
    w.tick();
    after_tick(w);
    SDL_SetRenderTarget(sdl_, nullptr);
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_RenderClear(sdl_);
    SDL_RenderCopy(sdl_, target_, nullptr, &placed_);
    SDL_RenderPresent(sdl_);
  }
  bool save_png(const std::string& path, std::string& error) override {
    if (software_) {
      SDL_Surface* out = SDL_GetWindowSurface(window_);
      if (!drawn_ || !out) { error = "nothing drawn yet"; return false; }
      // The picture without the bars, as from the target texture below.
      const ViewFit fit = fit_view(out->w, out->h, opt_.view_width, opt_.view_height);
      SDL_Rect area{fit.x, fit.y, fit.w, fit.h};
      SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, fit.w, fit.h, 32, SDL_PIXELFORMAT_ARGB8888);
      SDL_BlitSurface(out, &area, s, nullptr);
      bool ok = write_png(s, path, error);
      SDL_FreeSurface(s);
      return ok;
    }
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

  // Here rather than in poll: a script's `key f11` toggles it too, and the pad moved the pointer
  // during the frame.
  void after_tick(World& w) {
    if (w.input().key_released(Key::f11) || w.take_fullscreen_toggle()) toggle_fullscreen();
    if (w.pad().moved()) warp_mouse(w);
  }

  // The whole factor of the window while it is not fullscreen; a moment after a switch the
  // window may still have its other size, so that is left out.
  void report_display(World& w) {
    const bool full = fullscreen();
    if (settle_ > 0) {
      --settle_;
    } else if (!full) {
      int lw = 0, lh = 0;
      SDL_GetWindowSize(window_, &lw, &lh);
      if (lw > 0 && lh > 0) windowed_scale_ = fit_view(lw, lh, opt_.view_width, opt_.view_height).scale;
    }
    w.set_display({full, windowed_scale_});
  }

  // The system pointer goes where the pad took the game's pointer: it shows on the title, and the
  // mouse, taken up again, starts from there.
  void warp_mouse(World& w) {
    int ww, wh, lw, lh;
    window_size(ww, wh);
    SDL_GetWindowSize(window_, &lw, &lh);
    if (ww <= 0 || wh <= 0) return;
    const ViewFit fit = fit_view(ww, wh, static_cast<int>(w.view().w), static_cast<int>(w.view().h));
    const double ox = fit.x + w.input().view_x() * fit.scale, oy = fit.y + w.input().view_y() * fit.scale;
    SDL_WarpMouseInWindow(window_, static_cast<int>(ox * lw / ww), static_cast<int>(oy * lh / wh));
  }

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
      renderer_->set_output(tw, th, target_);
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
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
          int lw, lh;
          SDL_GetWindowSize(window_, &lw, &lh);
          double vx, vy;
          to_view(w, ev.tfinger.x * lw, ev.tfinger.y * lh, vx, vy);
          if (ev.type == SDL_FINGERDOWN) touch_.down(ev.tfinger.fingerId, vx, vy);
          else if (ev.type == SDL_FINGERUP) touch_.up(ev.tfinger.fingerId, vx, vy);
          else touch_.move(ev.tfinger.fingerId, vx, vy);
          break;
        }
        default: pads_.handle(ev, w.pad(), w.input()); break;
      }
    }
    touch_.frame(w.input());
  }
  void pointer(World& w, int wx, int wy) {
    double vx, vy;
    to_view(w, wx, wy, vx, vy);
    w.input().move_pointer_view(vx, vy);
  }
  void to_view(World& w, double wx, double wy, double& vx, double& vy) {
    // Window points to output pixels (they differ on high-density displays), then to the view.
    int ww, wh, lw, lh;
    window_size(ww, wh);
    SDL_GetWindowSize(window_, &lw, &lh);
    double px = lw > 0 ? wx * static_cast<double>(ww) / lw : wx, py = lh > 0 ? wy * static_cast<double>(wh) / lh : wy;
    // The window's size now, not the last frame's: after a resize the bars have moved already.
    const ViewFit fit = fit_view(ww, wh, static_cast<int>(w.view().w), static_cast<int>(w.view().h));
    output_to_view(fit, px, py, vx, vy);
  }
  void toggle_fullscreen() {
    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    // Back in a window, at the whole factor it had (not every system gives the old size back).
    if (full) SDL_SetWindowSize(window_, opt_.view_width * windowed_scale_, opt_.view_height * windowed_scale_);
    settle_ = kSettleFrames;
  }

  static constexpr int kSettleFrames = 30;
  // The window's pixels a frame was drawn into: another surface (a new size, fullscreen) or
  // other pixels must be drawn whole again.
  struct Shown {
    SDL_Surface* surface = nullptr;
    void* pixels = nullptr;
    int w = 0, h = 0;
    bool operator==(const Shown&) const = default;
  };
  FrameRecord kept_[2];  // this frame and the last one, in turn
  long long frame_ = 0;
  Shown shown_;
  BackendOptions opt_;
  bool video_ = false, audio_ = false, closed_ = false, software_ = false, drawn_ = false;
  int windowed_scale_ = 4, settle_ = 0;
  Gamepads pads_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  SDL_Texture* target_ = nullptr;
  int tw_ = 0, th_ = 0;
  SDL_Rect placed_{0, 0, 0, 0};
  std::unique_ptr<SdlRenderer> renderer_;
  std::unique_ptr<MixerSink> sink_;
  TouchPointer touch_;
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
