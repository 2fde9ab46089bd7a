#include "frame/titulo.h"

#include "frame/fades.h"
#include "frame/game.h"
#include "frame/pacing.h"
#include "frame/sound.h"
#include "frame/target_street.h"

namespace lira {

namespace {

// The world's seedable source, handed to the street draw.
class WorldRandom : public RandomInts {
 public:
  explicit WorldRandom(rt::Rng& rng) : rng_(rng) {}
  int irandom(int n) override { return rng_.irandom(n); }

 private:
  rt::Rng& rng_;
};

}  // namespace

void obj_titulo::on_create() {
  rt::World& w = world();
  GameState& st = gs(*this);
  if (!w.exists(obj_rendimiento::kind_info())) {
    // Program start or a full restart: nothing of the old run survives, not even the fields
    // without a start value.
    st = GameState{};
    w.create<obj_rendimiento>(x, y);
  }
  unavez = 0;
  activado = 0;
  // The title takes a click: the pointer shows, also after a death, whose game hid it.
  w.set_cursor_visible(true);
  arm(*this, 0, 180);
  w.rng().seed_from_clock();  // a fixed --seed reseeds from that seed instead
  w.audio().set_max_voices(kMaxVoices);
  new_game_reset(st);
  WorldRandom random(w.rng());
  draw_target_street(st, random);

  sprite_index = w.assets().find_sprite(kLogoSprite);
  image_index = 0;
  image_alpha = 1;
  depth = 0;
}

void obj_titulo::on_alarm(int index) {
  if (index == 0 && unavez == 0) unavez = 1;
}

void obj_titulo::on_step() {
  image_speed = 0.1 * gs(*this).vel_obj;
  if (unavez == 1) {
    image_alpha -= 0.025;
    if (image_alpha <= 0.01 + 1e-9) {
      unavez = 2;
      sprite_index = world().assets().find_sprite(kTitleSprite);
      image_index = 0;
    }
  }
  if (unavez == 2) image_alpha = 1;
}

void obj_titulo::on_global_left_released() {
  if (unavez == 1) unavez = 2;  // cut the fade short; the picture and its opacity stay
  if (unavez == 2) {
    unavez = 3;
    gs(*this).door = "casa_lira";
    world().create<obj_fundido_negro_salir>(0, 0);
    world().set_cursor_visible(false);
    activado = 1;
  }
}

void obj_titulo::on_draw() {
  const rt::View& v = world().view();
  x = v.x + v.w / 2;
  y = v.y;
  const double scale = v.h / kTitlePictureHeight;
  image_xscale = scale;
  image_yscale = scale;
  if (sprite_index) draw_self();
}

}  // namespace lira
