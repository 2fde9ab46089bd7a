// Runtime speed: one frame of a busy room without pixels.
#include <benchmark/benchmark.h>

#include "runtime/world.h"

namespace {

struct Mover : rt::Entity {
  RT_KIND(Mover, rt::Entity)
  void on_step() override {
    // Mirrors the heading left to right and keeps its vertical part: 30 degrees becomes 150.
    if (x < 0 || x > 960) direction = 180 - direction;
    depth = 160 - y;
  }
};

void BM_FrameOf200Movers(benchmark::State& state) {
  rt::World w;
  w.add_kind<Mover>();
  // Six opaque white frames of 16 x 32 side by side, four bytes a pixel.
  std::vector<std::uint8_t> px(16 * 6 * 32 * 4, 255);
  w.assets().add_sprite(rt::Sprite::from_strip("spr_mover", 16, 32, 6, px, 8, 31, false));
  rt::RoomDef r;
  r.name = "busy";
  r.width = 960;
  w.add_room(r);
  w.start();
  for (int i = 0; i < 200; ++i) {
    auto* m = w.create<Mover>(w.rng().irandom(950), 40 + w.rng().irandom(110));
    m->sprite_index = &w.assets().sprite("spr_mover");
    // Ten speeds from 0.10 to 0.19, so the movers don't all change picture on the same tick.
    m->image_speed = 0.1 + 0.01 * (i % 10);
    m->motion_set(w.rng().irandom(359), 1);
    // Every fourth mover, 50 of the 200, also has an alarm to count down.
    if (i % 4 == 0) m->alarm[0] = 30;
  }
  for (auto _ : state) w.tick();
  state.counters["entities"] = w.count<Mover>();
}
BENCHMARK(BM_FrameOf200Movers)->Unit(benchmark::kMicrosecond);

}  // namespace
