// The window's picture placement and pointer mapping, and F11.
#include <gtest/gtest.h>

#include <SDL.h>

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

TEST(WindowBackend, F11TogglesFullscreenAlsoFromAScript) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no video driver: " << SDL_GetError();
  rt::BackendOptions o;
  o.mute = true;
  o.scale = 1;
  std::string error;
  auto backend = rt::make_window_backend(o, error);
  if (!backend) GTEST_SKIP() << error;
  rt::World w;
  rt::RoomDef r;
  r.name = "r";
  w.add_room(r);
  backend->attach(w);
  w.start();
  backend->frame(w);
  const bool before = backend->fullscreen();
  w.input().key_released_event(rt::Key::f11);  // what `key f11` does
  backend->frame(w);
  EXPECT_NE(backend->fullscreen(), before);
  w.input().key_released_event(rt::Key::f11);
  backend->frame(w);
  EXPECT_EQ(backend->fullscreen(), before);
  // The world outlives the backend, which goes at the reset below, so its renderer is cleared
  // first.
  w.set_renderer(nullptr);
  backend.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
