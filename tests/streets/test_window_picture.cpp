// What the window shows is the headless frame: the window draws every frame and keeps what it
// made for the next (pictures scaled once, text blocks, a street's lights by their parts, the
// title over the canvas), and none of that may change a pixel against the headless canvas or
// against every picture drawn scaled and whole, as before the canvas.
#include <gtest/gtest.h>
#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/entry.h"
#include "frame/game.h"
#include "runtime/backend.h"
#include "runtime/world.h"

namespace {

enum class Way { window, headless_canvas, headless_whole };

// The game on one backend at scale 4, its clock stepping a frame at a time.
struct Game {
  std::unique_ptr<rt::Backend> backend;
  std::unique_ptr<rt::Game> game;
  std::unique_ptr<rt::World> world;
  Way way;

  explicit Game(Way w) : way(w) {
    std::string error;
    world = std::make_unique<rt::World>();
    world->rng().set_fixed_seed(1);
    if (!world->assets().load_manifest(LIRA_ASSET_BUILD_DIR, error)) throw std::runtime_error(error);
    rt::BackendOptions o;
    o.scale = 4;
    o.mute = true;
    o.art_size_canvas = w != Way::headless_whole;
    backend = w == Way::window ? rt::make_window_backend(o, error) : rt::make_headless_backend(o, error);
    if (!backend) throw std::runtime_error(error);
    backend->attach(*world);
    world->set_clock(std::make_unique<rt::VirtualClock>());
    game = lira::make_game();
    world->set_game(game.get());
    if (!game->install(*world, error)) throw std::runtime_error(error);
    world->start();
  }
  ~Game() { world.reset(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) backend->frame(*world);
  }
  void enter(const std::string& room) {
    auto& st = lira::game(*world).st;
    st.trama = 3;
    st.bolso = 1;
    st.door = room;
    st.door_anterior = "????";
    world->goto_room(room);
  }
  // The frame on show, as 0xRRGGBB pixels of the picture area.
  std::vector<std::uint32_t> shot() {
    const std::string file = ::testing::TempDir() + "/window_picture_" + std::to_string(::getpid()) + ".png";
    std::string err;
    EXPECT_TRUE(backend->save_png(file, err)) << err;
    std::vector<std::uint32_t> px;
    SDL_Surface* raw = IMG_Load(file.c_str());
    if (!raw) return px;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x) {
        const std::uint8_t* p = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
        px.push_back(std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2]);
      }
    SDL_FreeSurface(s);
    return px;
  }
};

// The same moments on the three ways: the title, still and with its button lit under the
// pointer for a frame, then streets with their lights, their neon sign fading in and shown, the
// outlined names of the hotspots (the one under the pointer and every one, space held), and the
// bar. The window has drawn every frame that differed from the one it showed, the headless
// backends only the ones shot.
TEST(WindowPicture, TheWindowShowsTheHeadlessFrameInTheTitleAndTheStreets) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);  // SDL's own renderer into the window's pixels
  struct Moment {
    const char* what;
    const char* room;  // nullptr: the title, where the game starts
    double px, py;     // the pointer, in the view
    int frames;        // drawn before the shot
    bool names;        // every hotspot's name shown, outlined (space held)
  };
  const Moment moments[] = {
      {"the title", nullptr, 142, 60, 12, false},
      {"the title, the pointer onto its button", nullptr, 243, 142, 1, false},
      {"the title, the pointer off it", nullptr, 142, 60, 2, false},
      {"a street", "calle_1", 113, 100, 140, false},
      {"the sign fading in", "calle_1", 113, 100, 50, false},
      {"the sign", "calle_1", 200, 120, 40, false},
      {"every name in another street", "calle_3", 142, 60, 142, true},
      {"her door's name and every other", "calle_lira", 142, 100, 142, true},
      {"every name in the bar", "bar", 200, 60, 142, true},
  };
  std::vector<std::unique_ptr<Game>> runs;
  for (Way w : {Way::window, Way::headless_canvas, Way::headless_whole}) {
    try {
      runs.push_back(std::make_unique<Game>(w));
    } catch (const std::exception& e) {
      if (w == Way::window) GTEST_SKIP() << "no window: " << e.what();
      FAIL() << e.what();
    }
  }
  for (auto& r : runs) r->frames(240);  // the logo into the title
  for (const Moment& m : moments) {
    const std::string where = m.what;
    std::vector<std::vector<std::uint32_t>> shots;
    for (auto& r : runs) {
      if (m.room && r->world->room_name() != m.room) r->enter(m.room);
      r->world->input().move_pointer_view(m.px, m.py);
      if (m.names) r->world->input().key_pressed_event(rt::Key::space);
      r->frames(m.frames);
      shots.push_back(r->shot());
      if (m.names) r->world->input().key_released_event(rt::Key::space);
    }
    ASSERT_EQ(shots[0].size(), 1136u * 640u) << where;
    for (std::size_t k = 1; k < shots.size(); ++k) {
      ASSERT_EQ(shots[k].size(), shots[0].size()) << where;
      int differ = 0;
      for (std::size_t i = 0; i < shots[0].size(); ++i) differ += shots[0][i] != shots[k][i];
      EXPECT_EQ(differ, 0) << where << ": the window against the headless "
                           << (k == 1 ? "canvas" : "frame of every picture drawn scaled and whole");
    }
  }
}

}  // namespace
