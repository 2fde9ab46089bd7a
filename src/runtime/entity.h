// The base of every entity kind: the fields every entity has and its event handlers.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/grid.h"
#include "runtime/kind.h"
#include "runtime/sprite.h"
#include "runtime/types.h"

namespace rt {

class World;
using EntityId = std::int64_t;

enum class PathEnd { stop, restart };

class Entity {
 public:
  virtual ~Entity() = default;
  static const Kind& kind_info() {
    static const Kind k{"Entity", nullptr, nullptr};
    return k;
  }
  virtual const Kind& kind() const { return kind_info(); }
  bool is_a(const Kind& k) const { return kind().is_a(k); }
  template <class T>
  bool is_a() const { return kind().is_a(T::kind_info()); }

  EntityId id() const { return id_; }
  World& world() const { return *world_; }
  bool alive() const { return alive_; }    // false once destroyed or discarded
  bool active() const { return active_; }  // false while deactivated

  // --- position and drawing ---
  double x = 0, y = 0;
  double xstart = 0, ystart = 0;
  double xprevious = 0, yprevious = 0;  // position at the start of this frame
  double depth = 0;                      // greater depth is drawn first
  bool visible = true;
  bool persistent = false;  // survives room changes (not restarts)
  bool runs_paused = false; // keeps running and drawing while the world is paused (a pause menu)
  const Sprite* sprite_index = nullptr;
  const Sprite* mask_index = nullptr;  // collision picture when not null, else sprite_index
  double image_index = 0;
  double image_speed = 1;  // frames per frame
  double image_xscale = 1, image_yscale = 1;
  double image_angle = 0;  // degrees counter-clockwise; drawing only, boxes ignore it
  double image_alpha = 1;
  Color image_blend = c_white;
  int image_number() const { return sprite_index ? sprite_index->frame_count() : 0; }

  // --- motion by speed and direction (degrees, 0 = right, counter-clockwise) ---
  double speed = 0;
  double direction = 0;
  double hspeed() const { return lengthdir_x(speed, direction); }
  double vspeed() const { return lengthdir_y(speed, direction); }
  void set_hvspeed(double h, double v);
  void motion_set(double dir, double spd) { direction = dir; speed = spd; }
  void move_towards_point(double tx, double ty, double spd);

  // --- timers: N >= 1 counts down once per frame, on_alarm(i) when it reaches 0; -1/0 off ---
  std::array<int, 12> alarm{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

  // --- path following ---
  Path path;                  // copy of the path being followed
  bool path_active = false;
  double path_speed = 0;      // pixels per frame, may change every frame
  double path_distance = 0;   // travelled along the path
  bool path_absolute = true;
  PathEnd path_end_action = PathEnd::stop;
  double path_position() const;  // 0..1
  // Starts following p (replacing any path). Relative: the path is moved so that its first
  // point is the current position. Absolute: the entity jumps to the first point.
  void path_start(const Path& p, double spd, bool absolute, PathEnd end = PathEnd::stop);
  void path_end();  // stops where it is, no notification

  // --- collision shape (room coordinates, right/bottom exclusive; empty without a sprite) ---
  const Sprite* collision_sprite() const { return mask_index ? mask_index : sprite_index; }
  Box bbox() const;
  double bbox_left() const { return bbox().left; }
  double bbox_top() const { return bbox().top; }
  double bbox_right() const { return bbox().right; }
  double bbox_bottom() const { return bbox().bottom; }
  // Point inside the collision shape (precise mask when the collision sprite is precise).
  bool contains_point(double px, double py) const;

  // Kinds this entity reacts to touching (on_overlap each frame of contact).
  std::vector<const Kind*> overlap_kinds;
  template <class T>
  void react_to() { overlap_kinds.push_back(&T::kind_info()); }

  // --- handlers ---
  virtual void on_create() {}
  virtual void on_destroy() {}
  virtual void on_begin_step() {}
  virtual void on_alarm(int /*index*/) {}
  virtual void on_key_pressed(Key) {}  // the key went down (repeats are not presses)
  virtual void on_key_released(Key) {}
  virtual void on_mouse_enter() {}
  virtual void on_mouse_leave() {}
  virtual void on_left_pressed() {}
  virtual void on_left_down() {}  // every frame while held over the entity
  virtual void on_left_released() {}
  virtual void on_global_left_pressed() {}
  virtual void on_global_left_down() {}
  virtual void on_global_left_released() {}
  virtual void on_right_released() {}
  virtual void on_global_right_released() {}
  virtual void on_step() {}
  virtual void on_path_end() {}
  virtual void on_animation_end() {}
  virtual void on_overlap(Entity& /*other*/) {}
  virtual void on_end_step() {}
  virtual void on_draw();  // draws the entity's sprite
  virtual void on_room_start() {}
  virtual void on_room_end() {}

  // Draws the sprite with the entity's fields (what the default on_draw does).
  void draw_self() const;

 private:
  friend class World;
  EntityId id_ = 0;
  World* world_ = nullptr;
  bool alive_ = true;
  bool active_ = true;
  bool hovered_ = false;  // pointer over it last frame (enter/leave tracking)
};

}  // namespace rt
