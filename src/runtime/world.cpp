/*
 * Runs the room: tick takes the entities through the phases of a frame, draws them, and only then
 * acts on a requested restart, room change or pause. Removal has two stages: destroy and discard
 * merely clear alive_, and sweep frees the objects once in_tick_ is false. Raw pointers in
 * snapshots therefore stay valid for the whole frame, but liveness must be tested again after each
 * handler, since a handler may remove or deactivate any entity. Entering a room and drawing
 * outside a tick also set in_tick_, so the same rules hold there.
 */
#include "runtime/world.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace rt {

// assets_ is declared ahead of audio_ and draw_ in the class, so it is already built when they
// receive it.
World::World() : audio_(assets_), draw_(assets_), clock_(std::make_unique<VirtualClock>()) {}

World::~World() {
  // Entities go without removal handlers, as when the program ends.
  for (auto& e : entities_) e->alive_ = false;
  entities_.clear();
  by_id_.clear();
}

void World::set_renderer(Renderer* r) {
  renderer_ = r;
  draw_.set_renderer(r);
}

// Each RoomDef has its own heap block, so the pointers in room_by_name_, room_ and pending_room_
// survive growth of rooms_. With a duplicate name, the later room wins the lookup while both keep
// their numbers.
void World::add_room(RoomDef room) {
  room.number = static_cast<int>(rooms_.size());
  auto p = std::make_unique<RoomDef>(std::move(room));
  room_by_name_[p->name] = p.get();
  rooms_.push_back(std::move(p));
}

const RoomDef* World::find_room(const std::string& name) const {
  auto it = room_by_name_.find(name);
  return it == room_by_name_.end() ? nullptr : it->second;
}

void World::start() {
  const RoomDef* first = first_room_.empty() ? (rooms_.empty() ? nullptr : rooms_.front().get()) : find_room(first_room_);
  if (!first) {
    std::cerr << "lira: no first room to enter\n";
    return;
  }
  discard(false);
  enter_room(*first);
}

// Only notes the wish; a second call in the same frame replaces the first.
bool World::goto_room(const std::string& name) {
  const RoomDef* r = find_room(name);
  if (!r) return false;
  pending_room_ = r;
  return true;
}

void World::restart() { restart_pending_ = true; }

// --- entities ---

Entity* World::spawn(const Kind& kind, double x, double y, const Placement* placement) {
  if (!kind.make) return nullptr;
  std::unique_ptr<Entity> up = kind.make();
  Entity* e = up.get();
  e->id_ = next_id_++;
  e->world_ = this;
  e->x = e->xstart = e->xprevious = x;
  e->y = e->ystart = e->yprevious = y;
  if (placement) {
    e->image_xscale = placement->xscale;
    e->image_yscale = placement->yscale;
  }
  // Listed and indexed before on_create runs, so the handler can already find its own entity by
  // id. The handler may spawn others: entities_ can then reallocate, but e points at the object
  // itself and stays valid.
  entities_.push_back(std::move(up));
  by_id_.emplace(e->id_, e);
  e->on_create();
  // on_create may have destroyed the entity, in which case init is skipped. The pointer is
  // returned even so, and the object lasts until the next sweep.
  if (placement && placement->init && e->alive_) placement->init(*e);
  return e;
}

Entity* World::create(const std::string& kind_name, double x, double y) {
  const Kind* k = kinds_.find(kind_name);
  return k ? spawn(*k, x, y, nullptr) : nullptr;
}

void World::destroy(Entity& e) {
  if (!e.alive_) return;
  // Cleared before the handler, so a destroy of the same entity from inside on_destroy returns at
  // once and queries no longer find it.
  e.alive_ = false;
  e.on_destroy();
}

Entity* World::get(EntityId id) const {
  auto it = by_id_.find(id);
  if (it == by_id_.end()) return nullptr;
  const Entity* e = it->second;
  // by_id_ keeps removed entities until the sweep, so being found there does not mean being alive.
  return e->alive_ && e->active_ ? it->second : nullptr;
}

void World::deactivate(Entity& e) { e.active_ = false; }
void World::activate(Entity& e) { e.active_ = true; }
void World::deactivate_all(const Kind& k) {
  for (auto& e : entities_)
    if (e->alive_ && e->is_a(k)) e->active_ = false;
}
void World::activate_all(const Kind& k) {
  for (auto& e : entities_)
    if (e->alive_ && e->is_a(k)) e->active_ = true;
}

std::vector<Entity*> World::all(const Kind& k) const {
  std::vector<Entity*> out;
  for (auto& e : entities_)
    if (e->alive_ && e->active_ && e->is_a(k)) out.push_back(e.get());
  return out;
}

std::vector<Entity*> World::all(const std::string& name) const {
  const Kind* k = kinds_.find(name);
  return k ? all(*k) : std::vector<Entity*>{};
}

std::vector<Entity*> World::inactive(const Kind& k) const {
  std::vector<Entity*> out;
  for (auto& e : entities_)
    if (e->alive_ && !e->active_ && e->is_a(k)) out.push_back(e.get());
  return out;
}

int World::count(const Kind& k) const {
  int n = 0;
  for (auto& e : entities_)
    if (e->alive_ && e->active_ && e->is_a(k)) ++n;
  return n;
}

bool World::exists(const std::string& name) const {
  const Kind* k = kinds_.find(name);
  return k && exists(*k);
}

Entity* World::first(const Kind& k) const { return nth(k, 0); }

Entity* World::nth(const Kind& k, int n) const {
  if (n < 0) return nullptr;
  // n counts down only on a match, because the test comes last: for n = 2 two matches pass and the
  // third is returned.
  for (auto& e : entities_)
    if (e->alive_ && e->active_ && e->is_a(k) && n-- == 0) return e.get();
  return nullptr;
}

Entity* World::nearest(const Kind& k, double x, double y) const {
  Entity* best = nullptr;
  double bd = 0;
  for (auto& e : entities_) {
    if (!e->alive_ || !e->active_ || !e->is_a(k)) continue;
    double d = point_distance(x, y, e->x, e->y);
    // The strict comparison leaves a tie with the entity created first.
    if (!best || d < bd) { best = e.get(); bd = d; }
  }
  return best;
}

std::vector<Entity*> World::everything() const {
  std::vector<Entity*> out;
  for (auto& e : entities_)
    if (e->alive_) out.push_back(e.get());
  return out;
}

Entity* World::entity_at(double x, double y, const Kind& k) const {
  Entity* best = nullptr;
  // With equal depth the later entity wins, because drawing keeps creation order for ties and so
  // puts it on top.
  for (auto& e : entities_)
    if (e->alive_ && e->active_ && e->is_a(k) && e->contains_point(x, y) && (!best || e->depth <= best->depth))
      best = e.get();
  return best;
}

bool World::overlaps(const Entity& a, const Entity& b) const {
  Box ba = a.bbox(), bb = b.bbox();
  if (!ba.intersects(bb)) return false;
  const Sprite* sa = a.collision_sprite();
  const Sprite* sb = b.collision_sprite();
  // Two plain boxes are settled by the box test; one precise sprite is enough to require sampling.
  if (!(sa && sa->precise) && !(sb && sb->precise)) return true;
  // Sample the shared area at room-pixel centres.
  const double l = std::max(ba.left, bb.left), r = std::min(ba.right, bb.right);
  const double t = std::max(ba.top, bb.top), btm = std::min(ba.bottom, bb.bottom);
  // Starting from floor can put the first centre outside the shared area: a left edge of 2.7
  // starts at 2.5, which the px >= l test skips. An overlap too thin to hold any pixel centre
  // counts as no touch.
  for (double py = std::floor(t) + 0.5; py < btm; py += 1)
    for (double px = std::floor(l) + 0.5; px < r; px += 1)
      if (px >= l && py >= t && a.contains_point(px, py) && b.contains_point(px, py)) return true;
  return false;
}

Entity* World::touching_at(const Entity& e, double x, double y, const Kind& k) const {
  // e is really moved to (x, y) for the test, so that its box and mask are worked out there, and
  // then put back. The loop breaks instead of returning so that the position is restored on every
  // path.
  Entity& me = const_cast<Entity&>(e);
  const double ox = me.x, oy = me.y;
  me.x = x;
  me.y = y;
  Entity* hit = nullptr;
  for (auto& o : entities_)
    if (o.get() != &e && o->alive_ && o->active_ && o->is_a(k) && overlaps(e, *o)) { hit = o.get(); break; }
  me.x = ox;
  me.y = oy;
  return hit;
}

// --- the frame ---

std::vector<Entity*> World::snapshot(bool everyone) const {
  std::vector<Entity*> out;
  out.reserve(entities_.size());
  for (auto& e : entities_)
    if (e->alive_ && e->active_ && (everyone || !paused_ || e->runs_paused)) out.push_back(e.get());
  return out;
}

void World::set_paused(bool paused) {
  // During a frame the change must wait, or later phases would run a different set of entities
  // from earlier ones. The last request wins.
  if (in_tick_) {
    pause_request_ = paused;
    return;
  }
  pause_request_.reset();
  paused_ = paused;
  // Dropping the kept picture makes the next draw_phase draw everything and record it anew.
  still_valid_ = false;
  still_.clear();
}

void World::end_pause() {
  paused_ = false;
  pause_request_.reset();
  still_valid_ = false;
  still_.clear();
}

namespace {
inline bool live(const Entity* e) { return e->alive() && e->active(); }
// Fractional speeds add up with rounding (0.1 ten times is 0.9999999999999999); an end or a
// frame reached within this much counts as reached.
constexpr double frame_epsilon = 1e-9;
}  // namespace

void World::timers(Entity& e) {
  for (int i = 0; i < 12; ++i) {
    if (!live(&e)) return;
    // An alarm set to 3 fires on the third countdown; 0 and negative values are idle.
    if (e.alarm[i] > 0 && --e.alarm[i] == 0) {
      e.alarm[i] = -1;  // off unless the handler re-arms it
      e.on_alarm(i);
    }
  }
}

void World::input_phase() {
  auto snap = snapshot();
  for (Key k : input_.keys_pressed())
    for (Entity* e : snap)
      if (live(e)) e->on_key_pressed(k);
  for (Key k : input_.keys_released())
    for (Entity* e : snap)
      if (live(e)) e->on_key_released(k);

  // Read once, after the key handlers, so that all pointer tests in this phase use the same point
  // even if a handler moves the view.
  const double mx = mouse_x(), my = mouse_y();
  // Leaves before enters: moving straight from one entity onto another must end with the new
  // one hovered, whatever their creation order.
  std::vector<Entity*> entered;
  for (Entity* e : snap) {
    if (!live(e)) continue;
    bool over = e->contains_point(mx, my);
    if (over && !e->hovered_) entered.push_back(e);
    else if (!over && e->hovered_) { e->hovered_ = false; e->on_mouse_leave(); }
  }
  for (Entity* e : entered)
    if (live(e)) { e->hovered_ = true; e->on_mouse_enter(); }
  auto action = [&](bool happened, void (Entity::*over)(), void (Entity::*anywhere)()) {
    if (!happened) return;
    // All the handlers under the pointer finish before the first "anywhere" handler starts; an
    // entity removed in the first pass is skipped in the second.
    for (Entity* e : snap)
      if (live(e) && e->contains_point(mx, my)) (e->*over)();
    for (Entity* e : snap)
      if (live(e)) (e->*anywhere)();
  };
  action(input_.left_pressed(), &Entity::on_left_pressed, &Entity::on_global_left_pressed);
  action(input_.left_down(), &Entity::on_left_down, &Entity::on_global_left_down);
  action(input_.left_released(), &Entity::on_left_released, &Entity::on_global_left_released);
  action(input_.right_released(), &Entity::on_right_released, &Entity::on_global_right_released);
}

// An active path needs at least one point, since its end is read with back(). Speed and direction
// are added on top of the path position, which the next frame's path step overwrites.
void World::motion(Entity& e) {
  if (e.path_active) {
    double len = e.path.length();
    e.path_distance += e.path_speed;
    if (e.path_distance >= len - frame_epsilon) {
      Point end = e.path.points.back();
      e.x = end.x;
      e.y = end.y;
      // With length 10 and speed 4 the distance goes 4, 8, 12: the third step ends the path, and a
      // restart sets it to 0, dropping the extra 2. A path of zero length stops instead, as it
      // would otherwise end again on every frame.
      if (e.path_end_action == PathEnd::restart && len > 0) {
        e.path_distance = 0;
        e.x = e.path.points.front().x;
        e.y = e.path.points.front().y;
      } else {
        e.path_active = false;
      }
      // Called once position and path state are settled, so the handler can start a new path
      // without it being overwritten.
      e.on_path_end();
      if (!live(&e)) return;
    } else {
      // A negative path_speed can take the distance below zero; the lookup is then held at 0.
      Point p = e.path.at_distance(std::max(0.0, e.path_distance));
      e.x = p.x;
      e.y = p.y;
    }
  }
  if (e.speed != 0) {
    e.x += lengthdir_x(e.speed, e.direction);
    e.y += lengthdir_y(e.speed, e.direction);
  }
}

void World::animate(Entity& e) {
  const int n = e.image_number();
  if (n <= 0 || e.image_speed == 0) return;
  e.image_index += e.image_speed;
  if (e.image_index >= n - frame_epsilon) {
    // With 4 images, 4.3 wraps to 0.3. An index just short of 4 but within the epsilon also counts
    // as a full turn and would come out slightly negative, hence the floor at 0.
    e.image_index = std::max(0.0, e.image_index - n * std::floor((e.image_index + frame_epsilon) / n));
    e.on_animation_end();
  } else if (e.image_index < 0) {
    // Backward play: with 4 images, -0.5 becomes 3.5. A tiny negative index plus 4 can round to
    // exactly 4, which the next line brings back to 0.
    e.image_index += n * std::ceil(-e.image_index / n);
    if (e.image_index >= n) e.image_index -= n;
    e.on_animation_end();
  }
}

// Runs after everyone has moved, so the result does not depend on who moved first. Events are
// one-sided: the other entity gets its own only if it lists this one's kind.
void World::overlap_check(Entity& e) {
  if (e.overlap_kinds.empty()) return;
  for (Entity* o : snapshot()) {
    if (o == &e || !live(o)) continue;
    bool wanted = std::any_of(e.overlap_kinds.begin(), e.overlap_kinds.end(), [&](const Kind* k) { return o->is_a(*k); });
    if (wanted && overlaps(e, *o)) {
      e.on_overlap(*o);
      if (!live(&e)) return;
    }
  }
}

void World::update_view() {
  if (!room_) return;
  if (view_.follow) {
    // If the camera entity is gone or deactivated, the view stays where it was, though still
    // clamped.
    if (Entity* cam = get(view_.follow)) {
      view_.x = cam->x - view_.w / 2;
      view_.y = cam->y - view_.h / 2;
    }
  }
  // A room 300 wide with a view of 284 allows x from 0 to 16. A room smaller than the view would
  // give a negative limit, so it is pinned at 0.
  view_.x = std::clamp(view_.x, 0.0, std::max(0.0, room_->width - view_.w));
  view_.y = std::clamp(view_.y, 0.0, std::max(0.0, room_->height - view_.h));
}

// Has two courses: under a pause with a kept picture, that picture is replayed and the
// still-running entities are drawn over it; otherwise everything is drawn, and recorded as well if
// a pause is on or asked for.
void World::draw_phase() {
  update_view();
  if (paused_ && still_valid_) {
    // The world as it was, then whatever keeps running over it.
    if (renderer_) {
      renderer_->begin_frame(still_view_, still_clear_);
      still_.set_target(renderer_);
      still_.replay();
    }
    draw_.reset_state();
    auto snap = snapshot();
    std::stable_sort(snap.begin(), snap.end(), [](const Entity* a, const Entity* b) { return a->depth > b->depth; });
    for (Entity* e : snap)
      if (live(e) && e->visible) e->on_draw();
    if (renderer_) renderer_->end_frame();
    return;
  }
  // This picture is the one a pause will show: keep its calls (not those of what keeps running).
  const bool keep = paused_ || pause_request_.value_or(false);
  // Draw handlers run without a renderer too: games keep logic there (fades count in draw).
  const Background* bg = room_ ? &room_->background : nullptr;
  if (keep) {
    still_.clear();
    still_.set_target(renderer_);
    still_.set_recording(true);
    // draw_ now goes through still_, which has the real renderer as its target. begin_frame is
    // called on the renderer directly, so the view and clear colour it needs are stored separately
    // for the replay.
    draw_.set_renderer(&still_);
    still_view_ = {view_.x, view_.y, view_.w, view_.h};
    still_clear_ = bg ? bg->color : c_black;
  }
  if (renderer_) renderer_->begin_frame({view_.x, view_.y, view_.w, view_.h}, bg ? bg->color : c_black);
  draw_.reset_state();
  if (bg) {
    if (!bg->sprite.empty()) {
      if (const Sprite* s = assets_.find_sprite(bg->sprite)) {
        if (bg->tile_x && s->width > 0) {
          // off becomes zero or negative so that tiling starts at or left of the view's edge. With
          // width 100, scroll 130 and the view at 0, the remainder 30 becomes -70, and tiles start
          // at -70, 30, 130 and 230 across a view of 284.
          double off = std::fmod(bg_scroll_, s->width);
          if (off > 0) off -= s->width;
          for (double x = off + std::floor((view_.x - off) / s->width) * s->width; x < view_.x + view_.w; x += s->width)
            draw_.sprite(*s, 0, x + s->xorigin, s->yorigin);
        } else {
          draw_.sprite(*s, 0, s->xorigin, s->yorigin);
        }
      }
    }
    if (bg->draw) bg->draw(*this, draw_);
  }
  auto snap = snapshot(true);
  std::stable_sort(snap.begin(), snap.end(), [](const Entity* a, const Entity* b) { return a->depth > b->depth; });
  for (Entity* e : snap) {
    if (!live(e) || !e->visible) continue;
    // Entities that run during the pause draw themselves live over the replay; recording them
    // would show them twice.
    if (keep) still_.set_recording(!e->runs_paused);
    e->on_draw();
  }
  if (keep) {
    still_.set_recording(false);
    // Without this, later drawing would still go through still_.
    draw_.set_renderer(renderer_);
    still_valid_ = true;
  }
  if (renderer_) renderer_->end_frame();
}

// Marked as inside a tick so that a draw handler's pause request is deferred as usual; the former
// value is put back because render may be called from within a frame.
void World::render() {
  bool was = in_tick_;
  in_tick_ = true;
  draw_phase();
  in_tick_ = was;
}

void World::run_phase(void (World::*each)(Entity&)) {
  for (Entity* e : snapshot())
    if (live(e)) (this->*each)(*e);
}

void World::tick() {
  in_tick_ = true;
  pad_.move_pointer(input_, view_.w, view_.h);
  input_.begin_frame();
  audio_.set_frame(frame_);
  // Done for every entity, even deactivated or paused ones, before a handler can move anything.
  for (auto& e : entities_) { e->xprevious = e->x; e->yprevious = e->y; }

  for (Entity* e : snapshot()) if (live(e)) e->on_begin_step();
  run_phase(&World::timers);
  input_phase();
  for (Entity* e : snapshot()) if (live(e)) e->on_step();
  run_phase(&World::motion);
  run_phase(&World::animate);
  run_phase(&World::overlap_check);
  for (Entity* e : snapshot()) if (live(e)) e->on_end_step();
  if (room_ && room_->background.tile_x && !paused_) bg_scroll_ += bg_hspeed_;
  draw_phase();

  // A restart takes precedence over a room change asked for in the same frame, and cancels it.
  if (restart_pending_) {
    end_pause();
    restart_pending_ = false;
    pending_room_ = nullptr;
    audio_.stop_all();
    cursor_visible_ = true;
    target_fps_ = 60;
    discard(false);
    start();
  } else if (pending_room_) {
    // The pause ends first, so that the snapshot for on_room_end includes the entities that were
    // standing still.
    end_pause();
    const RoomDef* next = pending_room_;
    // Cleared before the handlers run, so a goto_room made from on_room_end or during entry is
    // kept for the next frame.
    pending_room_ = nullptr;
    for (Entity* e : snapshot()) if (live(e)) e->on_room_end();
    discard(true);
    enter_room(*next);
  } else if (pause_request_) {
    // When pausing, the picture is kept because draw_phase normally recorded it a moment ago. If
    // the request came too late, from a draw handler, still_valid_ is false and the next frame
    // records it.
    paused_ = *pause_request_;
    pause_request_.reset();
    if (!paused_) {
      still_valid_ = false;
      still_.clear();
    }
  }
  // No snapshot is in use from here on, so removed entities can be freed.
  in_tick_ = false;
  sweep();

  ++frame_;
  audio_.advance(frame_);
  clock_->frame_done(target_fps_);
  const double now = clock_->now();
  frame_times_.push_back(now);
  // Stamps a full second old or more are dropped, the 1e-9 absorbing rounding: at a steady 60
  // frames a second, 60 remain. The stamp just added passes the test, so the list is never
  // emptied.
  auto old = std::find_if(frame_times_.begin(), frame_times_.end(), [&](double t) { return t > now - 1.0 + 1e-9; });
  frame_times_.erase(frame_times_.begin(), old);
}

// View, scroll and picture sets are ready before the first spawn, because creation handlers may
// use them. Placements come next, then the room's creation code, then on_room_start for all active
// entities, including persistent ones carried over.
void World::enter_room(const RoomDef& room) {
  bool was = in_tick_;
  in_tick_ = true;
  room_ = &room;
  bg_scroll_ = 0;
  bg_hspeed_ = room.background.hspeed;
  view_.w = room.view_width;
  view_.h = room.view_height;
  view_.x = view_.y = 0;
  // Cleared before spawning, so a handler or the creation code can name a new camera, which the
  // update_view at the end applies at once.
  view_.follow = 0;
  // A button held from the last room acts on nothing here until it is let go.
  input_.ignore_held();
  assets_.use_sets(room.picture_sets);
  for (const Placement& p : room.placements) {
    const Kind* k = kinds_.find(p.kind);
    if (!k) {
      std::cerr << "lira: room " << room.name << " places unknown kind " << p.kind << "\n";
      continue;
    }
    spawn(*k, p.x, p.y, &p);
  }
  if (room.creation_code) room.creation_code(*this);
  for (Entity* e : snapshot()) if (live(e)) e->on_room_start();
  update_view();
  in_tick_ = was;
}

// Only marks entities, so it can be called in mid-frame; the next sweep frees them.
void World::discard(bool keep_persistent) {
  for (auto& e : entities_)
    if (!(keep_persistent && e->persistent)) e->alive_ = false;  // no removal handlers
  // A persistent entity starts the new room unhovered: it gets no leave event, and gets an enter
  // event again if the pointer is on it.
  for (auto& e : entities_) e->hovered_ = false;
}

void World::sweep() {
  if (in_tick_) return;
  // The index is cleared first, while the ids can still be read; otherwise by_id_ would hold
  // pointers to freed entities.
  for (auto& e : entities_)
    if (!e->alive_) by_id_.erase(e->id_);
  entities_.erase(std::remove_if(entities_.begin(), entities_.end(), [](const std::unique_ptr<Entity>& e) { return !e->alive_; }),
                  entities_.end());
}

}  // namespace rt
