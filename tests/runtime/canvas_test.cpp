// The frame as the backends compose it: pictures at their own size stretched once, text and
// finer drawings on the output, in the order they were drawn.
#include <gtest/gtest.h>
#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/backend.h"
#include "runtime/stretch.h"
#include "runtime/world.h"

namespace {

struct Painter : rt::Entity {
  RT_KIND(Painter, rt::Entity)
  std::function<void(rt::Draw&)> paint;
  void on_draw() override {
    if (paint) paint(world().draw());
  }
};

struct Shot {
  SDL_Surface* s = nullptr;
  ~Shot() { SDL_FreeSurface(s); }
  rt::Color at(int x, int y) const {
    const std::uint8_t* p = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2]};
  }
  // The brightest red channel inside an output rectangle.
  int brightest(int x0, int y0, int x1, int y1) const {
    int m = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) m = std::max<int>(m, at(x, y).r);
    return m;
  }
};

// A 400 x 160 room with one painter, on the headless backend at scale 4.
struct Stage {
  std::unique_ptr<rt::Backend> backend;
  rt::World w;
  Painter* painter = nullptr;

  explicit Stage(rt::BackendOptions o = {}) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string err;
    backend = rt::make_headless_backend(o, err);
    EXPECT_TRUE(backend) << err;
    backend->attach(w);
    w.add_kind<Painter>();
    w.assets().add_sprite(rt::Sprite::rectangle("red", 284, 160, {200, 0, 0}));
    w.assets().add_sprite(rt::Sprite::rectangle("grey", 200, 40, {100, 100, 100}));
    w.assets().add_sprite(rt::Sprite::rectangle("white", 6, 6, {255, 255, 255}));
    w.assets().add_sprite(rt::Sprite::rectangle("blue", 20, 20, {0, 0, 250}));
    w.assets().add_sprite(rt::Sprite::rectangle("green", 10, 10, {0, 250, 0}));
    std::string ferr;
    if (auto f = rt::Font::open("fuente_1", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 40, ferr))
      w.assets().add_font(f);
    rt::RoomDef r;
    r.name = "stage";
    r.width = 400;
    r.background.color = {10, 20, 30};
    w.add_room(r);
    w.start();
    painter = w.create<Painter>(0, 0);
  }
  Shot shoot(double view_x = 0) {
    w.view().x = view_x;
    backend->frame(w);
    // One file per test process: ctest runs the tests of this program side by side.
    const std::string file = ::testing::TempDir() + "/rt_canvas_" + std::to_string(::getpid()) + ".png";
    std::string err;
    EXPECT_TRUE(backend->save_png(file, err)) << err;
    Shot shot;
    SDL_Surface* raw = IMG_Load(file.c_str());
    EXPECT_TRUE(raw) << IMG_GetError();
    if (raw) {
      shot.s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(raw);
    }
    return shot;
  }
};

// The world, a line box over it, a line of text on the box, a half-size picture with a
// whole-size one over it, a fade over all of that and the cursor over the fade.
void paint_layers(rt::Draw& d, bool fade) {
  d.sprite("red", 0, 0, 0);
  d.sprite("grey", 0, 20, 20);
  d.set_font("fuente_1");
  d.set_color(rt::c_white);
  d.text(30, 25, "MMMMMMMM", -1, -1, 0.2, 0.2);
  d.sprite("blue", 0, 100, 80, 0.5, 0.5);  // finer than a room pixel: drawn on the output
  d.sprite("green", 0, 104, 84);           // drawn later, so over it
  if (fade) {
    d.set_color(rt::c_black);
    d.set_alpha(0.5);
    d.rect(0, 0, 284, 160);
    d.set_alpha(1);
  }
  d.sprite("white", 0, 34, 27);  // the cursor, over a letter
}

TEST(Canvas, KeepsTheDrawingOrder) {
  for (bool fade : {false, true}) {
    Stage st;
    st.painter->paint = [fade](rt::Draw& d) { paint_layers(d, fade); };
    Shot s = st.shoot();
    ASSERT_TRUE(s.s);
    const auto dim = [fade](int v) { return fade ? (v * 128 + 127) / 255 : v; };
    EXPECT_NEAR(s.at(10 * 4, 100 * 4).r, dim(200), 2) << "the world";
    EXPECT_NEAR(s.at(200 * 4, 55 * 4).r, dim(100), 2) << "the line box";
    // The letters (x 30..90, y 25..33) are white over the box, and under the fade.
    EXPECT_NEAR(s.brightest(60 * 4, 25 * 4, 90 * 4, 33 * 4), dim(255), 2) << "the text, fade " << fade;
    EXPECT_EQ(s.at(36 * 4, 29 * 4), (rt::Color{255, 255, 255})) << "the cursor over everything";
    EXPECT_NEAR(s.at(101 * 4, 81 * 4).b, dim(250), 2) << "the half-size picture";
    EXPECT_NEAR(s.at(106 * 4, 86 * 4).g, dim(250), 2) << "the picture drawn after it";
  }
}

// A view between two room pixels moves the whole picture together: every picture stays on the
// grid of room pixels the others are on, whatever its position, mirroring or whole scale.
TEST(Canvas, AViewBetweenRoomPixelsMovesEverythingTogether) {
  Stage st;
  std::vector<std::uint8_t> px(400 * 160 * 4);
  for (std::size_t i = 0; i < px.size(); i += 4) {
    const std::size_t p = i / 4;
    px[i] = static_cast<std::uint8_t>(p * 37 % 256);
    px[i + 1] = static_cast<std::uint8_t>(p * 91 % 256);
    px[i + 2] = static_cast<std::uint8_t>(p / 400 * 13 % 256);
    px[i + 3] = 255;
  }
  st.w.assets().add_sprite(rt::Sprite::from_strip("wall", 400, 160, 1, px, 0, 0, false));
  std::vector<std::uint8_t> fig(7 * 12 * 4, 0);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 7; ++x)
      if ((x + y) % 3) {
        std::uint8_t* q = &fig[(y * 7 + x) * 4];
        q[0] = static_cast<std::uint8_t>(40 * x);
        q[1] = static_cast<std::uint8_t>(20 * y);
        q[2] = 255;
        q[3] = 255;
      }
  st.w.assets().add_sprite(rt::Sprite::from_strip("figure", 7, 12, 1, fig, 3, 11, false));
  st.painter->paint = [](rt::Draw& d) {
    d.sprite("wall", 0, 0, 0);
    d.sprite("figure", 0, 60.6, 100.2);      // walking: between room pixels
    d.sprite("figure", 0, 90.3, 120, -1);    // mirrored
    d.sprite("figure", 0, 130, 60.7, 2, 2);  // doubled
    d.set_color({250, 250, 0});
    d.rect(150, 30, 170, 50);
  };
  Shot whole = st.shoot(20);
  Shot between = st.shoot(20.3);  // 1.2 output pixels further: the picture moves by 1
  ASSERT_TRUE(whole.s && between.s);
  int differ = 0;
  for (int y = 0; y < 640; ++y)
    for (int x = 0; x + 1 < 1136; ++x) differ += !(between.at(x, y) == whole.at(x + 1, y));
  EXPECT_EQ(differ, 0);
}

// The canvas draws the pictures, on the room-pixel grid, exactly as scaling each picture onto
// the output does; and a headless shot shows the frame drawn (its text blocks too), though
// headless frames are only drawn when a shot asks for them.
TEST(Canvas, SameFrameAsEveryPictureScaledAndAsDrawingEveryFrame) {
  auto scene = [](rt::Draw& d) {
    d.sprite("red", 0, 0, 0);
    d.sprite("blue", 0, 40, 40, -1);
    d.sprite("green", 0, 70, 30, 3, 2);
    d.sprite("grey", 0, 20, 100);
    d.set_font("fuente_1");
    d.set_color(rt::c_white);
    d.text(30, 105, "Una línea", -1, -1, 0.2, 0.2);
    d.text_copies(150, 105, "y otra", -1, -1, 0.2, 0.2, {{1, 1, rt::c_black}, {0, 0, rt::c_white}});
    d.sprite("white", 0, 32, 106);
  };
  auto shot_with = [&](bool canvas, bool every_frame) {
    rt::BackendOptions o;
    o.art_size_canvas = canvas;
    o.draw_every_frame = every_frame;
    auto st = std::make_unique<Stage>(o);
    st->painter->paint = scene;
    for (int i = 0; i < 3; ++i) st->backend->frame(st->w);
    return st->shoot(40);
  };
  Shot canvas = shot_with(true, false), scaled = shot_with(false, true), every = shot_with(true, true);
  ASSERT_TRUE(canvas.s && scaled.s && every.s);
  int differ_scaled = 0, differ_every = 0;
  for (int y = 0; y < 640; ++y)
    for (int x = 0; x < 1136; ++x) {
      differ_scaled += !(canvas.at(x, y) == scaled.at(x, y));
      differ_every += !(canvas.at(x, y) == every.at(x, y));
    }
  EXPECT_EQ(differ_scaled, 0);
  EXPECT_EQ(differ_every, 0);
}

// A picture shrunk onto the output at the same size every frame (the title) is scaled once and
// copied after: the same pixels, on every frame, as a picture drawn blended each time (the one
// clear pixel of the second keeps it from being copied).
TEST(Canvas, AShrunkOpaquePictureScaledOnceLooksAsOneDrawnEachTime) {
  std::vector<std::uint8_t> px(60 * 40 * 4);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 60; ++x) {
      std::uint8_t* p = &px[(y * 60 + x) * 4];
      p[0] = static_cast<std::uint8_t>(x * 4);
      p[1] = static_cast<std::uint8_t>(y * 6);
      p[2] = static_cast<std::uint8_t>((x + y) % 2 ? 200 : 40);
      p[3] = 255;
    }
  auto stage = [&](bool one_clear_pixel) {
    std::vector<std::uint8_t> q = px;
    if (one_clear_pixel) q[3] = 0;
    rt::BackendOptions o;
    o.draw_every_frame = true;
    auto st = std::make_unique<Stage>(o);
    st->w.assets().add_sprite(rt::Sprite::from_strip("stripes", 60, 40, 1, q, 0, 0, false));
    st->painter->paint = [](rt::Draw& d) { d.sprite("stripes", 0, 50, 30, 0.37, 0.61); };
    return st;
  };
  auto once = stage(false), each = stage(true);
  for (int i = 0; i < 3; ++i) {
    const Shot a = once->shoot(), b = each->shoot();
    ASSERT_TRUE(a.s && b.s);
    int differ = 0;
    for (int y = 0; y < 640; ++y)
      for (int x = 0; x < 1136; ++x)
        if (x >= 200 + 2 || y >= 120 + 3)  // clear of the clear pixel, at the picture's corner
          differ += !(a.at(x, y) == b.at(x, y));
    EXPECT_EQ(differ, 0) << "frame " << i;
    EXPECT_FALSE((a.at(210, 130) == rt::Color{10, 20, 30})) << "frame " << i;  // the picture is there
  }
}

// Copies of a text given as one block (an outline and its fill) are drawn once into a picture
// and blended as one: on whole output pixels they look as the copies drawn one by one, to within
// the rounding of a blend; at an opacity, as that picture blended at it.
TEST(Canvas, TextCopiesAsOneBlockLookAsDrawnOneByOne) {
  const std::vector<rt::TextBlock::Copy> copies = {
      {0.25, 0, rt::c_black}, {-0.25, 0, rt::c_black}, {0, 0.5, {0, 0, 200}}, {0, 0, {250, 250, 120}}};
  const rt::Color red{200, 0, 0};
  auto shot = [&](double alpha, bool as_block) {
    Stage st;
    st.painter->paint = [&](rt::Draw& d) {
      d.sprite("red", 0, 0, 0);
      d.set_font("fuente_1");
      d.set_alpha(alpha);
      if (as_block) {
        d.text_copies(30, 25, "Hola#mundo", 40, -1, 0.2, 0.2, copies);
      } else {
        for (const auto& k : copies) {
          d.set_color(k.color);
          d.text(30 + k.dx, 25 + k.dy, "Hola#mundo", 40, -1, 0.2, 0.2);
        }
      }
      d.set_alpha(1);
    };
    return st.shoot();
  };
  const Shot each = shot(1, false), block = shot(1, true), half = shot(0.5, true);
  ASSERT_TRUE(each.s && block.s && half.s);
  int worst = 0, worst_half = 0, inked = 0;
  for (int y = 0; y < 640; ++y)
    for (int x = 0; x < 1136; ++x) {
      const rt::Color p = each.at(x, y), q = block.at(x, y), h = half.at(x, y);
      worst = std::max({worst, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
      auto mid = [](int v, int bg) { return (v * 128 + bg * 127) / 255; };
      worst_half = std::max({worst_half, std::abs(h.r - mid(q.r, red.r)), std::abs(h.g - mid(q.g, red.g)),
                             std::abs(h.b - mid(q.b, red.b))});
      inked += !(q == red);
    }
  EXPECT_GT(inked, 1000);  // the text is there
  EXPECT_LE(worst, 3);
  EXPECT_LE(worst_half, 2);
}

// A block's picture is kept while it is drawn; a block drawn with anything of it changed shows
// as that block drawn on a fresh stage.
TEST(Canvas, ABlockChangedShowsAsDrawnAfresh) {
  struct Block {
    std::string text;
    double x, scale, dx;
    rt::Color outline;
  };
  const Block first{"100", 30, 0.2, 0.25, rt::c_black};
  const struct {
    const char* what;
    Block then;
  } cases[] = {
      {"another text", {"101", 30, 0.2, 0.25, rt::c_black}},
      {"another colour of a copy", {"100", 30, 0.2, 0.25, {0, 0, 250}}},
      {"a copy elsewhere", {"100", 30, 0.2, 0.5, rt::c_black}},
      {"another scale", {"100", 30, 0.25, 0.25, rt::c_black}},
      {"the whole elsewhere", {"100", 60, 0.2, 0.25, rt::c_black}},
  };
  auto paint = [](const Block* b) {
    return [b](rt::Draw& d) {
      d.sprite("red", 0, 0, 0);
      d.set_font("fuente_1");
      d.text_copies(b->x, 25, b->text, -1, -1, b->scale, b->scale, {{b->dx, 0, b->outline}, {0, 0, rt::c_white}});
    };
  };
  for (const auto& c : cases) {
    Stage kept, fresh;
    kept.painter->paint = paint(&first);
    kept.shoot();
    kept.painter->paint = paint(&c.then);
    fresh.painter->paint = paint(&c.then);
    const Shot a = kept.shoot(), b = fresh.shoot();
    ASSERT_TRUE(a.s && b.s);
    int differ = 0;
    for (int y = 0; y < 640; ++y)
      for (int x = 0; x < 1136; ++x) differ += !(a.at(x, y) == b.at(x, y));
    EXPECT_EQ(differ, 0) << c.what;
  }
}

// An opaque picture copied over nearly all of the view (the title shrunk to it) hides the
// canvas and what was drawn before it: the frame is still the one drawing every picture straight
// onto the output gives, the uncovered edge and a text that reaches out from under it included,
// though the frame before it showed something else.
TEST(Canvas, APictureOverTheWholeViewShowsWhatItLeavesUncovered) {
  std::vector<std::uint8_t> px(60 * 40 * 4);
  for (std::size_t i = 0; i < px.size(); i += 4) {
    px[i] = static_cast<std::uint8_t>(i * 7 % 256);
    px[i + 1] = 90;
    px[i + 2] = static_cast<std::uint8_t>(i / 240 * 5 % 256);
    px[i + 3] = 255;
  }
  auto shot = [&](bool canvas) {
    rt::BackendOptions o;
    o.art_size_canvas = canvas;
    o.draw_every_frame = true;
    Stage st(o);
    st.w.assets().add_sprite(rt::Sprite::from_strip("title", 60, 40, 1, px, 0, 0, false));
    st.painter->paint = [](rt::Draw& d) { d.sprite("green", 0, 0, 0, 28.4, 16); };
    st.shoot();
    st.painter->paint = [](rt::Draw& d) {
      d.sprite("red", 0, 0, 0);
      d.set_font("fuente_1");
      d.text(270, 60, "por debajo", -1, -1, 0.2, 0.2);  // runs out past the picture's right edge
      d.sprite("blue", 0, 40, 40);
      d.sprite("title", 0, 0, 0, 283.0 / 60, 4);  // four output pixels short of the right edge
      d.text_copies(200, 140, "encima", -1, -1, 0.2, 0.2, {{0.25, 0, rt::c_black}, {0, 0, rt::c_white}});
    };
    return st.shoot();
  };
  const Shot canvas = shot(true), direct = shot(false);
  ASSERT_TRUE(canvas.s && direct.s);
  int differ = 0;
  for (int y = 0; y < 640; ++y)
    for (int x = 0; x < 1136; ++x) differ += !(canvas.at(x, y) == direct.at(x, y));
  EXPECT_EQ(differ, 0);
  EXPECT_EQ(canvas.at(1134, 300), (rt::Color{200, 0, 0}));  // the canvas in the strip left uncovered
}

// A large picture that is mostly clear (a street's lights) is drawn on the canvas by its parts
// with pixels: the frame is the one drawing it whole gives, wherever the view stands against it,
// its faintest and loneliest pixels and those at the ends of its bands and runs included.
TEST(Canvas, AMostlyClearPictureDrawnByItsPartsLooksAsDrawnWhole) {
  const int w = 400, h = 160;
  std::vector<std::uint8_t> px(w * h * 4, 0);
  auto dot = [&](int x, int y, std::uint8_t a) {
    std::uint8_t* p = &px[(y * w + x) * 4];
    p[0] = static_cast<std::uint8_t>(x * 5);
    p[1] = 250;
    p[2] = static_cast<std::uint8_t>(y * 3);
    p[3] = a;
  };
  for (int y = 30; y < 50; ++y)
    for (int x = 100; x < 140; ++x) dot(x, y, static_cast<std::uint8_t>(60 + x));  // a glow
  const int lone[][2] = {{0, 0}, {399, 159}, {7, 8}, {8, 7}, {156, 40}, {173, 40}, {250, 15}, {251, 16}, {399, 0}};
  for (const auto& d : lone) dot(d[0], d[1], 8);
  auto shot = [&](bool canvas, double view_x) {
    rt::BackendOptions o;
    o.art_size_canvas = canvas;
    Stage st(o);
    st.w.assets().add_sprite(rt::Sprite::from_strip("lights", w, h, 1, px, 0, 0, false));
    st.painter->paint = [](rt::Draw& d) {
      d.sprite("red", 0, 0, 0);
      d.sprite("lights", 0, 0, 0);
      d.sprite("lights", 0, 300, 0, -1);  // mirrored: whole
    };
    return st.shoot(view_x);
  };
  for (double view_x : {0.0, 60.0, 116.0}) {
    const Shot parts = shot(true, view_x), whole = shot(false, view_x);
    ASSERT_TRUE(parts.s && whole.s);
    int differ = 0;
    for (int y = 0; y < 640; ++y)
      for (int x = 0; x < 1136; ++x) differ += !(parts.at(x, y) == whole.at(x, y));
    EXPECT_EQ(differ, 0) << "view at " << view_x;
  }
}

// The stretch makes every output pixel of the area the canvas pixel above it, by whatever whole
// factor, wherever the canvas starts against the area.
TEST(Canvas, StretchGivesEveryOutputPixelItsCanvasPixel) {
  const int cw = 13, ch = 7;
  std::vector<std::uint32_t> canvas(cw * ch);
  for (int i = 0; i < cw * ch; ++i) canvas[i] = 0x01000000u * (i + 1) + static_cast<std::uint32_t>(i * 7919);
  struct Case {
    int scale, dx, dy;
    rt::StretchArea area;
  };
  const Case cases[] = {
      {1, 0, 0, {0, 0, 13, 7}},     {2, 3, 1, {3, 1, 29, 15}},      {3, -2, -1, {0, 0, 30, 18}},
      {4, -3, -2, {0, 0, 40, 20}},  {4, 0, 0, {5, 6, 47, 27}},      {5, -4, 0, {0, 0, 61, 35}},
      {6, 2, 2, {2, 2, 50, 44}},    {7, -6, -6, {0, 0, 80, 40}},    {8, 1, 0, {1, 0, 105, 56}},
      {9, -8, -3, {0, 0, 100, 60}}, {4, -1, -1, {10, 10, 11, 11}},
  };
  for (const Case& c : cases) {
    const int ow = 120, oh = 70;
    const std::uint32_t untouched = 0xDEADBEEF;
    std::vector<std::uint32_t> out(ow * oh, untouched);
    rt::stretch_canvas(canvas.data(), cw, ch, out.data(), ow * 4, c.dx, c.dy, c.scale, c.area);
    int wrong = 0;
    for (int y = 0; y < oh; ++y)
      for (int x = 0; x < ow; ++x) {
        const int cx = (x - c.dx) / c.scale, cy = (y - c.dy) / c.scale;
        const bool inside = x >= c.area.x0 && x < c.area.x1 && y >= c.area.y0 && y < c.area.y1 && x >= c.dx &&
                            y >= c.dy && cx < cw && cy < ch;
        wrong += out[y * ow + x] != (inside ? canvas[cy * cw + cx] : untouched);
      }
    EXPECT_EQ(wrong, 0) << "scale " << c.scale << " at " << c.dx << "," << c.dy;
  }
}

}  // namespace

