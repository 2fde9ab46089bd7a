// In-process test harness: a headless lira::Game on an rt::World with a fixed seed, the
// generated assets, a recording renderer, and helpers for the pointer, keys and frames.
//
//   lira::test::Harness h;                       // installed, not started
//   h.start();                                   // enters nivel_logo as at program start
//   h.enter("calle_3", "lv_autobus");            // door keys set, room entered directly
//   h.change_room("calle_4", "calle_3");         // through a fade-out, as the game does
//   h.point(120, 140); h.click(); h.frames(10);
//   h.until([&] { return h.st().trama == 2; });
//
// Test kinds and rooms go in through the `setup` hook, which runs after install (so a test
// room gets a number after the game's 32); `before_install` runs on the bare world. Pictures and sounds the game asks for but the
// asset set lacks get placeholders, so tests run before every asset exists.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/fades.h"
#include "frame/game.h"
#include "runtime/runtime.h"

#ifndef LIRA_ASSET_BUILD_DIR
#define LIRA_ASSET_BUILD_DIR ""
#endif

namespace lira::test {

class Harness {
 public:
  struct Options {
    std::uint32_t seed = 1;
    std::string assets = LIRA_ASSET_BUILD_DIR;
    std::function<void(rt::World&, Game&)> before_install;  // e.g. pictures a kind asks for
    std::function<void(rt::World&, Game&)> setup;           // test kinds and rooms
    std::vector<std::string> extra_sprites;        // placeholders when missing
  };

  Harness() : Harness(Options{}) {}
  explicit Harness(Options o) : world_(std::make_unique<rt::World>()), game_(std::make_unique<Game>()) {
    std::string err;
    if (!o.assets.empty() && std::filesystem::exists(std::filesystem::path(o.assets) / "manifest.txt"))
      world_->assets().load_manifest(o.assets, err);  // a broken set is made good below
    world_->rng().set_fixed_seed(o.seed);
    world_->set_renderer(&renderer_);
    if (o.before_install) o.before_install(*world_, *game_);
    if (!game_->install(*world_, err)) {
      if (err.rfind("missing assets", 0) != 0) throw std::runtime_error("install: " + err);
      fill_missing();
    }
    for (const auto& s : o.extra_sprites) placeholder_sprite(s);
    ensure_font("fuente_1");
    ensure_font("fuente_calles");
    if (o.setup) o.setup(*world_, *game_);
  }

  rt::World& world() { return *world_; }
  Game& game() { return *game_; }
  GameState& st() { return game_->st; }
  rt::RecordingRenderer& renderer() { return renderer_; }

  // Program start: the logo room.
  void start() { world_->start(); }
  // Enters a room directly (as at full black), with the door keys the player is placed by.
  void enter(const std::string& room, const std::string& door_anterior = "????",
             const std::string& door = "") {
    if (!world_->room()) world_->start();
    st().door = door.empty() ? room : door;
    st().door_anterior = door_anterior;
    if (!world_->goto_room(room)) throw std::runtime_error("no room " + room);
    tick();
  }

  // A room change as the game makes it: the door keys, a fade-out, then frames until the room
  // the door key leads to is in place (the fade-out goes with the old room, so this also holds
  // when the same room is entered again). False when that takes more than max frames.
  bool change_room(const std::string& door, const std::string& door_anterior, int max = 60) {
    cambiar_sala(*world_, door, door_anterior);
    const std::string room = room_for_door(door).value_or(door);
    return until([&] { return world_->room_name() == room && count<obj_fundido_negro_salir>() == 0; }, max);
  }

  // Frames until the room has opened: its fade-in is gone (the pointer acts on nothing under
  // it). False after max frames.
  bool until_open(int max = 200) {
    return until([&] { return count<obj_fundido_negro_entrar>() == 0; }, max);
  }

  void tick() { world_->tick(); }
  void frames(int n) { for (int i = 0; i < n; ++i) tick(); }
  // Advances until cond holds; false after max frames.
  bool until(const std::function<bool()>& cond, int max = 6000) {
    for (int i = 0; i < max; ++i) {
      if (cond()) return true;
      tick();
    }
    return cond();
  }

  // Pointer in room coordinates (kept on screen like a mouse: view-relative).
  void point(double x, double y) {
    world_->input().move_pointer_view(x - world_->view().x, y - world_->view().y);
  }
  void point_view(double vx, double vy) { world_->input().move_pointer_view(vx, vy); }
  // Pointer on the middle of a box, and a click there.
  void point_at(const rt::Box& b) { point(b.centre_x(), b.centre_y()); }
  void click_at(const rt::Box& b) {
    point_at(b);
    click();
  }
  void press() { world_->input().left_button(true); tick(); }
  void release() { world_->input().left_button(false); tick(); }
  void click() { press(); release(); }
  void hold(int n) {
    world_->input().left_button(true);
    frames(n);
    world_->input().left_button(false);
    tick();
  }
  void rclick() {
    world_->input().right_button(true);
    tick();
    world_->input().right_button(false);
    tick();
  }
  void key(rt::Key k) { world_->input().key_released_event(k); tick(); }

  // Entities by kind name (derived kinds included).
  std::vector<rt::Entity*> all(const std::string& kind) { return world_->all(kind); }
  rt::Entity* first(const std::string& kind) {
    auto v = world_->all(kind);
    return v.empty() ? nullptr : v.front();
  }
  int count(const std::string& kind) { return static_cast<int>(world_->all(kind).size()); }
  template <class T> T* first() { return world_->first<T>(); }
  template <class T> int count() { return world_->count<T>(); }

  void placeholder_sprite(const std::string& name, int frames = 2, int w = 16, int h = 16) {
    if (world_->assets().find_sprite(name)) return;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w * frames * h * 4), 200);
    world_->assets().add_sprite(rt::Sprite::from_strip(name, w, h, frames, rgba, w / 2, h - 1, false));
  }
  void placeholder_sound(const std::string& name, int length_frames = 120) {
    if (world_->assets().find_sound(name)) return;
    world_->assets().add_sound(rt::Sound{name, "", length_frames});
  }

 private:
  void fill_missing() {
    for (const auto& s : game_->required_sprites) placeholder_sprite(s);
    for (const auto& s : game_->required_sounds) placeholder_sound(s);
  }
  void ensure_font(const std::string& name) {
    if (world_->assets().find_font(name)) return;
    for (const char* path : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                             "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"}) {
      std::string err;
      if (auto f = rt::Font::open(name, path, 60, err)) {
        world_->assets().add_font(f);
        return;
      }
    }
  }

  std::unique_ptr<rt::World> world_;
  std::unique_ptr<Game> game_;
  rt::RecordingRenderer renderer_;
};

}  // namespace lira::test
