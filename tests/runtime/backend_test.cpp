// The window's picture placement and pointer mapping, and F11.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/backend.h"
#include "runtime/world.h"

namespace {

// Checks the window's geometry as plain arithmetic and its fullscreen key on a real window
// backend. The first test gives fit_view an output size and hands the fit it returns to
// output_to_view, so a wrong fit also shows as a wrong pointer position. The second sends key
// events to a world and runs a backend frame after each; it is skipped where there is no video
// driver or window to be had.
TEST(WindowFit, WholeFactorCentredAndThePointerMapsBackThroughTheBars) {
  struct Row {
    const char* what;
    int out_w, out_h;
    rt::ViewFit fit;
    double px, py, vx, vy;  // an output pixel and where it lands in the view
  };
  const Row rows[] = {
      {"default window", 1136, 640, {4, 0, 0, 1136, 640}, 568, 320, 142, 80},
      {"wider: bars left and right", 1500, 640, {4, 182, 0, 1136, 640}, 182 + 40, 80, 10, 20},
      {"pointer over the left bar", 1500, 640, {4, 182, 0, 1136, 640}, 100, 0, -20.5, 0},
      {"taller: bars above and below", 600, 700, {2, 16, 190, 568, 320}, 16 + 568, 190 + 320, 284, 160},
      {"not a whole factor", 1000, 500, {3, 74, 10, 852, 480}, 74 + 3 * 100.5, 10 + 3 * 50, 100.5, 50},
      {"smaller than the view", 200, 100, {1, -42, -30, 284, 160}, 0, 0, 42, 30},
  };
  for (const Row& r : rows) {
    // 1000 x 500 would take the view 3.52 times across and 3.125 times down, so the scale is 3 and
    // the left bar is (1000 - 852) / 2 = 74.
    const rt::ViewFit f = rt::fit_view(r.out_w, r.out_h, 284, 160);
    EXPECT_EQ(f.scale, r.fit.scale) << r.what;
    EXPECT_EQ(f.x, r.fit.x) << r.what;
    EXPECT_EQ(f.y, r.fit.y) << r.what;
    EXPECT_EQ(f.w, r.fit.w) << r.what;
    EXPECT_EQ(f.h, r.fit.h) << r.what;
    double vx = 0, vy = 0;
    rt::output_to_view(f, r.px, r.py, vx, vy);
    EXPECT_DOUBLE_EQ(vx, r.vx) << r.what;
    EXPECT_DOUBLE_EQ(vy, r.vy) << r.what;
  }
}

// A window backend at `scale` on a world of one empty room, its first frame shown; skipped
// where there is no video driver.
struct Ventana : ::testing::Test {
  rt::World w;
  std::unique_ptr<rt::Backend> backend;
  void abrir(int scale, rt::Color fondo = rt::c_black) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no video driver: " << SDL_GetError();
    video_ = true;
    rt::BackendOptions o;
    o.mute = true;
    o.scale = scale;
    std::string error;
    backend = rt::make_window_backend(o, error);
    if (!backend) GTEST_SKIP() << error;
    rt::RoomDef r;
    r.name = "r";
    r.background.color = fondo;
    w.add_room(r);
    backend->attach(w);
    w.start();
    backend->frame(w);
  }
  void TearDown() override {
    w.set_renderer(nullptr);
    backend.reset();
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

 private:
  bool video_ = false;
};

TEST_F(Ventana, F11TogglesFullscreenAlsoFromAScript) {
  abrir(1);
  if (!backend) return;
  const bool before = backend->fullscreen();
  w.input().key_released_event(rt::Key::f11);  // what `key f11` does
  backend->frame(w);
  EXPECT_NE(backend->fullscreen(), before);
  w.input().key_released_event(rt::Key::f11);
  backend->frame(w);
  EXPECT_EQ(backend->fullscreen(), before);
}

// The game asks for fullscreen (its menu's row) as F11 does, on every way of drawing, and reads
// back what the window is: fullscreen or not, and the whole factor it has while windowed, a
// size the player gave it included.
TEST_F(Ventana, TheGamesRequestSwitchesFullscreenAndTheWindowSaysHowItIs) {
  abrir(2);
  if (!backend) return;
  EXPECT_EQ(w.display(), (rt::DisplayState{false, 2}));
  w.request_fullscreen_toggle();
  backend->frame(w);
  EXPECT_TRUE(backend->fullscreen());
  backend->frame(w);
  EXPECT_EQ(w.display(), (rt::DisplayState{true, 2}));  // the window's own size is kept meanwhile
  w.request_fullscreen_toggle();
  for (int i = 0; i < 40; ++i) backend->frame(w);
  EXPECT_EQ(w.display(), (rt::DisplayState{false, 2}));
  // The player makes the window bigger: the largest whole factor that fits.
  SDL_Window* win = nullptr;
  for (Uint32 id = 1; id < 64 && !win; ++id) win = SDL_GetWindowFromID(id);
  ASSERT_NE(win, nullptr);
  SDL_SetWindowSize(win, 284 * 3 + 40, 160 * 3 + 10);
  backend->frame(w);
  EXPECT_EQ(w.display(), (rt::DisplayState{false, 3}));
}

// The window draws a frame only when it differs from the one it shows; a window that has
// changed its pixels (fullscreen and back) shows the room again, though nothing in it changed.
TEST_F(Ventana, AfterFullscreenAndBackTheWindowShowsTheRoomAgain) {
  const rt::Color fondo{40, 90, 160};
  abrir(2, fondo);
  if (!backend) return;
  const auto centre = [&] {
    const std::string file = ::testing::TempDir() + "/ventana_" + std::to_string(::getpid()) + ".png";
    std::string error;
    EXPECT_TRUE(backend->save_png(file, error)) << error;
    SDL_Surface* raw = IMG_Load(file.c_str());
    if (!raw) return rt::Color{0, 0, 0};
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    const std::uint8_t* p = static_cast<std::uint8_t*>(s->pixels) + s->h / 2 * s->pitch + s->w / 2 * 4;
    const rt::Color c{p[0], p[1], p[2]};
    SDL_FreeSurface(s);
    return c;
  };
  for (int i = 0; i < 3; ++i) backend->frame(w);
  EXPECT_EQ(centre(), fondo);
  w.request_fullscreen_toggle();
  for (int i = 0; i < 3; ++i) backend->frame(w);
  EXPECT_EQ(centre(), fondo) << "fullscreen";
  w.request_fullscreen_toggle();
  for (int i = 0; i < 40; ++i) backend->frame(w);
  EXPECT_EQ(centre(), fondo) << "back in a window";
}

struct Pintor : rt::Entity {
  RT_KIND(Pintor, rt::Entity)
  std::function<void(rt::Draw&)> pinta;
  void on_draw() override {
    if (pinta) pinta(world().draw());
  }
};

// A frame that differs from the one on show in a single detail is drawn, though every other
// call in it is the same: the window's pixels after it are not the ones before.
TEST_F(Ventana, AFrameDifferingInOneDetailIsDrawn) {
  abrir(1);
  if (!backend) return;
  w.add_kind<Pintor>();
  w.assets().add_sprite(rt::Sprite::rectangle("rojo", 20, 20, {200, 0, 0}));
  w.assets().add_sprite(rt::Sprite::rectangle("verde", 20, 20, {0, 200, 0}));
  std::string ferr;
  if (auto f = rt::Font::open("letra", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 40, ferr)) w.assets().add_font(f);
  Pintor* p = w.create<Pintor>(0, 0);
  struct Estado {
    const char* sprite;
    double x;
    const char* texto;
    rt::Color color;
    double alpha;
  };
  const Estado antes{"rojo", 30, "uno", {250, 250, 0}, 1};
  const struct {
    const char* what;
    Estado luego;
  } cases[] = {
      {"a picture moved", {"rojo", 31, "uno", {250, 250, 0}, 1}},
      {"another picture", {"verde", 30, "uno", {250, 250, 0}, 1}},
      {"another text", {"rojo", 30, "dos", {250, 250, 0}, 1}},
      {"another colour", {"rojo", 30, "uno", {0, 250, 250}, 1}},
      {"another opacity", {"rojo", 30, "uno", {250, 250, 0}, 0.5}},
  };
  const std::string file = ::testing::TempDir() + "/ventana_" + std::to_string(::getpid()) + ".png";
  const auto shot = [&] {
    std::string error;
    EXPECT_TRUE(backend->save_png(file, error)) << error;
    std::vector<std::uint8_t> px;
    if (SDL_Surface* s = IMG_Load(file.c_str())) {
      const auto* b = static_cast<const std::uint8_t*>(s->pixels);
      px.assign(b, b + s->h * s->pitch);
      SDL_FreeSurface(s);
    }
    return px;
  };
  for (const auto& c : cases) {
    const Estado* e = &antes;
    p->pinta = [&e](rt::Draw& d) {
      d.sprite(e->sprite, 0, e->x, 40);
      d.set_font("letra");
      d.set_color(e->color);
      d.set_alpha(e->alpha);
      d.text(100, 40, e->texto, -1, -1, 0.5, 0.5);
      d.set_alpha(1);
      d.set_color(rt::c_white);
    };
    for (int i = 0; i < 3; ++i) backend->frame(w);
    const auto before = shot();
    e = &c.luego;
    backend->frame(w);
    const auto after = shot();
    ASSERT_FALSE(before.empty()) << c.what;
    EXPECT_NE(before, after) << c.what;
  }
}

}  // namespace
