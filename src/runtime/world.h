// The live room and its entities, and the frame.
//
// tick() runs one frame: begin-step; timers; input (keys pressed, keys released; then for each pointer action
// the entities under the pointer, then that action's "anywhere" handlers: enter, leave, left
// pressed, left held, left released, right released); step; motion (paths, then speed and
// direction); animation; overlaps; end-step; drawing (greater depth first, ties in creation
// order); then a requested room change or restart. Entering a room first brings its picture sets
// into memory and lets the others go (RoomDef::picture_sets, Assets::use_sets). A button held
// when a room is entered acts on nothing in it until it has been let go (Input::ignore_held).
// Every phase walks a snapshot taken when it starts: an entity created during a phase has run
// its creation handler and joins from the next phase; one removed during a phase runs its
// removal handler at once and is skipped from then on. Deactivated entities get no events, are
// not drawn and are not found by queries.
#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/assets.h"
#include "runtime/audio.h"
#include "runtime/clock.h"
#include "runtime/draw.h"
#include "runtime/entity.h"
#include "runtime/grid.h"
#include "runtime/gamepad.h"
#include "runtime/input.h"
#include "runtime/kind.h"
#include "runtime/renderer.h"
#include "runtime/rng.h"
#include "runtime/room.h"
#include "runtime/still_frame.h"

namespace rt {

class Game;

// The window as the backend last saw it: fullscreen or not, and the whole factor the view is
// drawn at in the window when it is not fullscreen (kept while it is).
struct DisplayState {
  bool fullscreen = false;
  int window_scale = 0;  // 0: no window (headless), or no backend has said
  bool operator==(const DisplayState&) const = default;
};

// The view: a rectangle of the room, centred on the camera entity and clamped to the room.
struct View {
  double x = 0, y = 0;
  double w = 284, h = 160;
  EntityId follow = 0;  // camera entity id, 0 = none (the view stays where it is)
};

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // --- set-up ---
  KindRegistry& kinds() { return kinds_; }
  template <class T>
  void add_kind() { kinds_.add<T>(); }
  // Registers a room; its number is its index in registration order.
  void add_room(RoomDef room);
  const RoomDef* find_room(const std::string& name) const;
  int room_count() const { return static_cast<int>(rooms_.size()); }
  void set_first_room(const std::string& name) { first_room_ = name; }
  // Enters the first room (the first registered unless set_first_room), as at program start.
  void start();
  void set_game(Game* g) { game_ = g; }
  Game* game() const { return game_; }

  Assets& assets() { return assets_; }
  Audio& audio() { return audio_; }
  Rng& rng() { return rng_; }
  Input& input() { return input_; }
  // A game pad's state, turned into this input at the start of every frame.
  PadInput& pad() { return pad_; }
  Draw& draw() { return draw_; }
  View& view() { return view_; }
  void set_renderer(Renderer* r);
  Renderer* renderer() const { return renderer_; }
  // The clock is owned by the world; the default is a VirtualClock.
  void set_clock(std::unique_ptr<Clock> c) { clock_ = std::move(c); }
  Clock& clock() { return *clock_; }

  // --- the frame ---
  void tick();
  // Draws the current state without running a frame (phase 9 alone).
  void render();
  std::int64_t frame() const { return frame_; }

  // --- rooms ---
  const RoomDef* room() const { return room_; }
  std::string room_name() const { return room_ ? room_->name : std::string(); }
  int room_number() const { return room_ ? room_->number : -1; }
  int room_width() const { return room_ ? room_->width : 0; }
  int room_height() const { return room_ ? room_->height : 0; }
  // Takes effect at the end of the current frame (called between frames: at the end of the
  // next one). False, and nothing happens, for an unknown room.
  bool goto_room(const std::string& name);
  void restart();  // at the end of the frame: discard everything, enter the first room
  void quit() { quit_ = true; }
  bool quit_requested() const { return quit_; }
  bool room_change_pending() const { return pending_room_ != nullptr || restart_pending_; }

  // --- pause ---
  // While paused, a frame runs and draws only the entities that keep running
  // (Entity::runs_paused, e.g. a pause menu). Every other entity gets no event at all, so its
  // timers, paths, animations and draw handlers stand still, and the picture shows it as it was
  // drawn on the frame that asked for the pause. Asked for during a frame, the change starts
  // with the next frame; asked for between frames, the next frame draws everything once more
  // and keeps that. A room change or a restart ends the pause.
  void set_paused(bool paused);
  bool paused() const { return paused_; }

  // The game asks the window to switch between fullscreen and windowed; the backend takes the
  // request after the frame (the headless one ignores it).
  void request_fullscreen_toggle() { fullscreen_toggle_ = true; }
  bool take_fullscreen_toggle() {
    const bool t = fullscreen_toggle_;
    fullscreen_toggle_ = false;
    return t;
  }
  // Written by the backend before each frame.
  void set_display(const DisplayState& d) { display_ = d; }
  const DisplayState& display() const { return display_; }

  // --- entities ---
  template <class T>
  T* create(double x, double y) {
    return static_cast<T*>(spawn(T::kind_info(), x, y, nullptr));
  }
  Entity* create(const std::string& kind_name, double x, double y);  // nullptr if unknown
  Entity* create(const Kind& kind, double x, double y) { return spawn(kind, x, y, nullptr); }
  // Runs on_destroy at once; twice is harmless. The object itself is freed at the end of the
  // next frame, so a pointer held across frames must be checked with get(id).
  void destroy(Entity& e);
  void destroy(Entity* e) { if (e) destroy(*e); }
  Entity* get(EntityId id) const;  // live (and active) entity by id, or nullptr

  void deactivate(Entity& e);
  void activate(Entity& e);
  void deactivate_all(const Kind& k);
  void activate_all(const Kind& k);
  template <class T> void deactivate_all() { deactivate_all(T::kind_info()); }
  template <class T> void activate_all() { activate_all(T::kind_info()); }

  // Queries over live, active entities of a kind or a derived kind, in creation order.
  std::vector<Entity*> all(const Kind& k) const;
  std::vector<Entity*> all(const std::string& kind_name) const;
  std::vector<Entity*> inactive(const Kind& k) const;  // deactivated ones
  int count(const Kind& k) const;
  bool exists(const Kind& k) const { return first(k) != nullptr; }
  bool exists(const std::string& kind_name) const;
  Entity* first(const Kind& k) const;
  Entity* nth(const Kind& k, int n) const;  // 0-based
  Entity* nearest(const Kind& k, double x, double y) const;
  template <class T> std::vector<T*> all() const { return cast<T>(all(T::kind_info())); }
  template <class T> int count() const { return count(T::kind_info()); }
  template <class T> bool exists() const { return exists(T::kind_info()); }
  template <class T> T* first() const { return static_cast<T*>(first(T::kind_info())); }
  template <class T> T* nth(int n) const { return static_cast<T*>(nth(T::kind_info(), n)); }
  template <class T> T* nearest(double x, double y) const {
    return static_cast<T*>(nearest(T::kind_info(), x, y));
  }
  // Runs fn on every entity of the kind (a snapshot; removed ones are skipped).
  template <class T, class F> void with_all(F&& fn) {
    for (T* e : all<T>()) if (e->alive() && e->active()) fn(*e);
  }
  // Every live entity, active or not, in creation order.
  std::vector<Entity*> everything() const;

  // --- point and overlap tests (bounding box, or precise mask when the sprite is precise) ---
  bool point_in(const Entity& e, double x, double y) const { return e.contains_point(x, y); }
  // The entity of the kind under the point with the least depth (drawn on top), or nullptr.
  Entity* entity_at(double x, double y, const Kind& k) const;
  Entity* entity_at(double x, double y) const { return entity_at(x, y, Entity::kind_info()); }
  bool overlaps(const Entity& a, const Entity& b) const;
  bool overlaps_bbox(const Entity& a, const Entity& b) const { return a.bbox().intersects(b.bbox()); }
  // Whether e would touch an entity of the kind if it stood at (x, y).
  Entity* touching_at(const Entity& e, double x, double y, const Kind& k) const;

  // --- pointer in room coordinates, cursor, time ---
  double mouse_x() const { return view_.x + input_.view_x(); }
  double mouse_y() const { return view_.y + input_.view_y(); }
  void set_cursor_visible(bool v) { cursor_visible_ = v; }
  bool cursor_visible() const { return cursor_visible_; }
  void set_target_fps(double fps) { target_fps_ = fps; }
  double target_fps() const { return target_fps_; }
  // Frames completed during the last second, as measured by the clock.
  int fps() const { return static_cast<int>(frame_times_.size()); }

  // --- the room background's horizontal scroll (a tiled background, Background::tile_x) ---
  // Pixels per frame, positive moving it right; entering a room starts it at the room's
  // Background::hspeed, and it may be changed while the room is up (0 holds it still where it
  // is). The offset is the distance scrolled since the room was entered.
  void set_background_hspeed(double pixels_per_frame) { bg_hspeed_ = pixels_per_frame; }
  double background_hspeed() const { return bg_hspeed_; }
  double background_offset() const { return bg_scroll_; }

  // Moves the view onto its camera entity now (tick does this before drawing).
  void update_view();

 private:
  template <class T>
  static std::vector<T*> cast(const std::vector<Entity*>& v) {
    std::vector<T*> out;
    out.reserve(v.size());
    for (Entity* e : v) out.push_back(static_cast<T*>(e));
    return out;
  }
  Entity* spawn(const Kind& kind, double x, double y, const Placement* placement);
  // The live, active entities that run this frame (while paused, only those that keep
  // running); `everyone` ignores the pause.
  std::vector<Entity*> snapshot(bool everyone = false) const;
  void end_pause();
  void run_phase(void (World::*each)(Entity&));
  void enter_room(const RoomDef& room);
  void discard(bool keep_persistent);
  void sweep();
  void draw_phase();
  void input_phase();
  void motion(Entity& e);
  void animate(Entity& e);
  void timers(Entity& e);
  void overlap_check(Entity& e);

  KindRegistry kinds_;
  std::vector<std::unique_ptr<RoomDef>> rooms_;
  std::map<std::string, RoomDef*> room_by_name_;
  std::string first_room_;
  const RoomDef* room_ = nullptr;
  const RoomDef* pending_room_ = nullptr;
  bool restart_pending_ = false;
  bool quit_ = false;
  bool paused_ = false;
  std::optional<bool> pause_request_;
  bool still_valid_ = false;  // still_ holds the picture shown under the pause
  StillFrame still_;
  ViewRect still_view_;
  Color still_clear_ = c_black;
  bool fullscreen_toggle_ = false;
  DisplayState display_;

  std::vector<std::unique_ptr<Entity>> entities_;  // creation order
  std::unordered_map<EntityId, Entity*> by_id_;     // the same entities, until swept
  EntityId next_id_ = 1;
  std::int64_t frame_ = 0;
  bool in_tick_ = false;
  double bg_scroll_ = 0;
  double bg_hspeed_ = 0;

  Assets assets_;
  Audio audio_;
  Rng rng_;
  Input input_;
  PadInput pad_;
  Draw draw_;
  View view_;
  Renderer* renderer_ = nullptr;
  std::unique_ptr<Clock> clock_;
  std::vector<double> frame_times_;
  double target_fps_ = 60;
  bool cursor_visible_ = true;
  Game* game_ = nullptr;
};

}  // namespace rt
