/*
 * Builds a one-room game in code, with sprites painted in memory, so it needs no picture files.
 * Demo::install does all the setting up: it makes sure of a font, adds the sprites, registers the
 * three entity kinds and then describes the room that places them. The entities find their sprites
 * by name in the world's assets, so those names must match the ones given here. The room's
 * creation code selects the font that the text entity draws with.
 */
#include "app/demo.h"

#include <cstdint>
#include <vector>

#include "runtime/world.h"

namespace app {
namespace {

constexpr const char* demo_text = "¿Dónde está mi niño? Ñandú, camión, pingüino...";
constexpr const char* fallback_font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A small figure facing right: a head, a body and an arm pointing right, two frames.
std::shared_ptr<rt::Sprite> figure() {
  const int w = 16, h = 24, frames = 2;
  std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * frames * h * 4, 0);
  auto put = [&](int f, int x, int y, rt::Color c) {
    // The frames lie side by side, so a row of the strip is w * frames = 32 pixels long. Frame 1,
    // x 2, y 3 is pixel 3 * 32 + 16 + 2 = 114, which starts at byte 456.
    std::size_t i = (static_cast<std::size_t>(y) * w * frames + f * w + x) * 4;
    px[i] = c.r; px[i + 1] = c.g; px[i + 2] = c.b; px[i + 3] = 255;
  };
  for (int f = 0; f < frames; ++f) {
    for (int y = 0; y < 6; ++y)
      for (int x = 5; x < 11; ++x) put(f, x, y, {240, 240, 240});
    for (int y = 6; y < 20; ++y)
      for (int x = 4; x < 12; ++x) put(f, x, y, {200, 200, 200});
    // The arm is on row 9 in the first frame and row 10 in the second, which makes it swing.
    for (int x = 12; x < 16; ++x) put(f, x, 9 + f, {255, 255, 255});  // the arm points right
    // One leg stays at column 5; the other moves from column 10 to column 9.
    for (int y = 20; y < 24; ++y) { put(f, 5, y, {180, 180, 180}); put(f, 10 - f, y, {180, 180, 180}); }
  }
  return rt::Sprite::from_strip("spr_demo_figura", w, h, frames, px, 8, 23, true);
}

struct obj_demo_figura : rt::Entity {
  RT_KIND(obj_demo_figura, rt::Entity)
  void on_create() override {
    sprite_index = &world().assets().sprite("spr_demo_figura");
    image_speed = 0.1;
  }
};

struct obj_demo_caja : rt::Entity {
  RT_KIND(obj_demo_caja, rt::Entity)
};

struct obj_demo_texto : rt::Entity {
  RT_KIND(obj_demo_texto, rt::Entity)
  void on_draw() override {
    auto& d = world().draw();
    if (!d.font()) return;
    d.set_color(rt::c_white);
    d.set_halign(rt::HAlign::left);
    d.set_valign(rt::VAlign::top);
    d.text(x, y, demo_text, 60, 700, 0.2, 0.2, 0);
  }
};

class Demo : public rt::Game {
 public:
  bool install(rt::World& w, std::string& error) override {
    auto& a = w.assets();
    // A font already loaded under this name is kept; the system one is opened only in its absence,
    // and if that fails the demo does not start.
    if (!a.find_font("fuente_1")) {
      auto f = rt::Font::open("fuente_1", fallback_font, 40, error);
      if (!f) return false;
      a.add_font(std::move(f));
    }
    a.add_sprite(figure());
    a.add_sprite(rt::Sprite::rectangle("spr_demo_rojo", 40, 40, {220, 40, 40}));
    a.add_sprite(rt::Sprite::rectangle("spr_demo_azul", 40, 40, {40, 80, 220}));
    w.add_kind<obj_demo_figura>();
    w.add_kind<obj_demo_caja>();
    w.add_kind<obj_demo_texto>();

    rt::RoomDef room;
    room.name = "demo";
    room.background.color = {20, 16, 48};
    // The plain figure, then the same figure mirrored and tinted orange.
    room.placements.push_back(rt::place<obj_demo_figura>(40, 140));
    room.placements.push_back(rt::place<obj_demo_figura>(80, 140, [](obj_demo_figura& e) {
      e.image_xscale = -1;
      e.image_blend = {255, 140, 0};
    }));
    // Two boxes in depth order: red (depth 0) over blue (depth 10), though red is placed first.
    room.placements.push_back(rt::place<obj_demo_caja>(200, 90, [&a](obj_demo_caja& e) {
      e.sprite_index = &a.sprite("spr_demo_rojo");
      e.depth = 0;
    }));
    room.placements.push_back(rt::place<obj_demo_caja>(220, 110, [&a](obj_demo_caja& e) {
      e.sprite_index = &a.sprite("spr_demo_azul");
      e.depth = 10;
    }));
    room.placements.push_back(rt::place<obj_demo_texto>(12, 12));
    room.creation_code = [](rt::World& world) { world.draw().set_font("fuente_1"); };
    w.add_room(std::move(room));
    return true;
  }
};

}  // namespace

std::unique_ptr<rt::Game> make_demo() { return std::make_unique<Demo>(); }

}  // namespace app
