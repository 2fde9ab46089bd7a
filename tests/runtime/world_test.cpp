// The frame contract: phase order, timers, snapshots, kinds, depth, pointer, rooms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "runtime/renderer.h"
#include "runtime/world.h"

namespace {

using Log = std::vector<std::string>;

// Every entity of these kinds appends "name:handler" to the log of its world's test.
struct Logged : rt::Entity {
  // The second argument names the parent kind. Queries such as count<Logged>() and is_a() rely on
  // that link to find derived kinds, and the first argument is the name used by string lookups
  // such as exists("Child").
  RT_KIND(Logged, rt::Entity)
  std::string tag = "e";
  // Borrowed from the fixture, not owned. While it is null the entity stays silent, so a test can
  // silence one on purpose, and anything that happens inside create() goes unrecorded.
  Log* log = nullptr;
  void note(const std::string& what) { if (log) log->push_back(tag + ":" + what); }
  void on_create() override { note("create"); }
  void on_destroy() override { note("destroy"); }
  void on_begin_step() override { note("begin"); }
  void on_alarm(int i) override { note("alarm" + std::to_string(i)); }
  // A press logs "keydown:" and a release logs plain "key:", so the two can be told apart in the
  // expected lists.
  void on_key_pressed(rt::Key k) override { note("keydown:" + rt::key_name(k)); }
  void on_key_released(rt::Key k) override { note("key:" + rt::key_name(k)); }
  void on_mouse_enter() override { note("enter"); }
  void on_mouse_leave() override { note("leave"); }
  void on_left_pressed() override { note("lpress"); }
  void on_left_down() override { note("ldown"); }
  void on_left_released() override { note("lrelease"); }
  void on_global_left_pressed() override { note("glpress"); }
  void on_global_left_down() override { note("gldown"); }
  void on_global_left_released() override { note("glrelease"); }
  void on_right_released() override { note("rrelease"); }
  void on_global_right_released() override { note("grrelease"); }
  void on_step() override { note("step"); }
  void on_path_end() override { note("pathend"); }
  void on_animation_end() override { note("animend"); }
  // The other entity is ignored, so the log shows that an overlap was reported but not with whom.
  void on_overlap(rt::Entity&) override { note("overlap"); }
  void on_end_step() override { note("end"); }
  void on_draw() override { note("draw"); }
  void on_room_start() override { note("roomstart"); }
  void on_room_end() override { note("roomend"); }
};
// Child and GrandChild form a three-level chain under Logged, while Other stands outside it, so
// the kind queries have something to leave out.
struct Child : Logged { RT_KIND(Child, Logged) };
struct GrandChild : Child { RT_KIND(GrandChild, Child) };
struct Other : rt::Entity { RT_KIND(Other, rt::Entity) };

// Gives each test a started world with one empty room and a recording renderer. Entities get their
// log pointer through make(), so what take() returns is limited to what the test itself set up.
struct WorldTest : ::testing::Test {
  rt::World w;
  rt::RecordingRenderer rec;
  Log log;
  std::shared_ptr<rt::Sprite> box = rt::Sprite::rectangle("box", 10, 10, rt::c_white);
  void SetUp() override {
    w.assets().add_sprite(box);
    // Registering the most derived kind is enough: the tests look up "Logged" and "Child" by name
    // although neither is added here.
    w.add_kind<GrandChild>();
    w.add_kind<Other>();
    w.set_renderer(&rec);
    rt::RoomDef r;
    r.name = "a";
    w.add_room(r);
    w.start();
  }
  template <class T = Logged>
  T* make(const std::string& tag, double x = 0, double y = 0) {
    // on_create has already run when create() returns, with the log still null, so no "create"
    // entry appears for entities made here. The world owns the entity and the returned pointer is
    // a borrowed one.
    T* e = w.create<T>(x, y);
    e->tag = tag;
    e->log = &log;
    return e;
  }
  // Swapping with an empty log both returns and clears it, so each call yields what was logged
  // since the last one. Tests call it and drop the result to discard setup noise.
  Log take() { Log l; l.swap(log); return l; }
};

TEST_F(WorldTest, OneFrameRunsThePhasesInOrder) {
  Logged* e = make("e", 50, 50);
  e->sprite_index = &w.assets().sprite("box");
  // A count of 1 runs out in the very next tick, so the alarm falls inside the single frame under
  // test.
  e->alarm[3] = 1;
  e->react_to<Logged>();
  Logged* o = make("o", 55, 55);
  o->sprite_index = e->sprite_index;
  // The partner is needed for the overlap but must add no lines, since the expected list holds e's
  // events alone.
  o->log = nullptr;
  rt::Path p;
  p.add(50, 50);
  p.add(51, 50);
  // The path is 1 pixel long and the speed is 5, so its end is reached in this first frame.
  e->path_start(p, 5, true);
  e->image_speed = 1;  // one frame: wraps at once
  // The 10x10 box of e covers 50 to 60, so (52, 52) is over e but not over o, whose box starts at
  // 55.
  w.input().move_pointer_view(52, 52);
  // The button is set before the keys, yet the keys come first in the expected log: the order
  // comes from the frame's phases, not from the order of these calls.
  w.input().left_button(true);
  w.input().key_pressed_event(rt::Key::enter);  // down: a press this frame, not yet a release
  w.input().key_released_event(rt::Key::backspace);
  w.tick();
  // Presses go to the entity under the pointer before the global handler, and both press handlers
  // run before the held ones. The parentheses around Log{...} are required, because the macro
  // would otherwise split its arguments at the commas inside the braces.
  EXPECT_EQ(take(), (Log{"e:begin", "e:alarm3", "e:keydown:enter", "e:key:backspace", "e:enter", "e:lpress", "e:glpress", "e:ldown",
                         "e:gldown", "e:step", "e:pathend", "e:animend", "e:overlap", "e:end", "e:draw"}));
}

TEST_F(WorldTest, TimersCountDownFireOnceAndCanBeRearmedInTheirHandler) {
  struct Rearm : rt::Entity {
    RT_KIND(Rearm, rt::Entity)
    std::vector<std::int64_t> fired;
    void on_alarm(int i) override {
      // Pushed before the size test below, so the size already counts the present firing.
      fired.push_back(world().frame());
      // Rearms after the first and second firing but not the third. Fired in frame 2 and set to 2,
      // the alarm counts down in frames 3 and 4 and fires in 4, then likewise in 6.
      if (i == 0 && fired.size() < 3) alarm[0] = 2;
    }
  };
  auto* e = w.create<Rearm>(0, 0);
  e->alarm[0] = 3;
  e->alarm[1] = 0;   // off
  e->alarm[2] = -1;  // off
  // Runs well past frame 6, so an alarm that fired again, or one of the two that are off, would
  // show up as an extra entry.
  for (int i = 0; i < 12; ++i) w.tick();
  // frame() counts frames completed before this one: 3 ticks -> fires in frame 2, then every 2.
  EXPECT_EQ(e->fired, (std::vector<std::int64_t>{2, 4, 6}));
  // A spent alarm rests at -1, the same value as one that was never set.
  EXPECT_EQ(e->alarm[0], -1);
}

TEST_F(WorldTest, CreationDuringAPhaseJoinsNextPhaseRemovalSkipsAtOnce) {
  struct Spawner : Logged {
    RT_KIND(Spawner, Logged)
    Logged* victim = nullptr;
    // Good for a single tick: a second one would destroy the same victim again through a stale
    // pointer, so the test ticks exactly once.
    void on_step() override {
      Logged::on_step();
      auto* n = world().create<Logged>(0, 0);
      n->tag = "new";
      n->log = log;
      // The removal handler runs inside this call, which is why "v:destroy" comes straight after
      // "s:step" in the log.
      world().destroy(*victim);
    }
  };
  // The spawner must be created before the victim. Entities step in creation order, so the victim
  // is removed before its own turn comes.
  auto* s = w.create<Spawner>(0, 0);
  s->tag = "s";
  s->log = &log;
  Logged* v = make("v");
  s->victim = v;
  take();
  w.tick();
  Log l = take();
  // The newcomer missed the step phase but gets end-step and draw; the victim stepped never.
  Log expect{"s:begin", "v:begin", "s:step", "v:destroy", "s:end", "new:end", "s:draw", "new:draw"};
  EXPECT_EQ(l, expect);
  // The spawner and the newcomer remain. The victim no longer counts.
  EXPECT_EQ(w.count<Logged>(), 2);
}

TEST_F(WorldTest, CreationHandlerRunsBeforeCreateReturnsAndFieldsCanBeSetAfter) {
  struct Reads : rt::Entity {
    RT_KIND(Reads, rt::Entity)
    double seen_x = -1;
    int field = 0;
    // Records x from inside the handler, which proves that the position passed to create() is
    // already in place at that point.
    void on_create() override { seen_x = x; }
  };
  auto* e = w.create<Reads>(12, 34);
  EXPECT_EQ(e->seen_x, 12);
  e->field = 7;
  EXPECT_EQ(w.first<Reads>()->field, 7);
}

TEST_F(WorldTest, DeactivatedEntitiesGetNothingAndAreNotFound) {
  Logged* e = make("e");
  Child* c = make<Child>("c");
  e->alarm[0] = 1;
  w.deactivate(*e);
  // Takes the base kind's way of matching too: deactivating by Child reaches c but leaves e to the
  // call above, so both ways of deactivating are covered.
  w.deactivate_all<Child>();
  take();
  w.tick();
  EXPECT_TRUE(take().empty());
  EXPECT_FALSE(w.exists<Logged>());
  // Inactive entities are hidden from the normal queries but stay listed here, derived kinds
  // included.
  EXPECT_EQ(w.inactive(Logged::kind_info()).size(), 2u);
  w.activate_all<Logged>();
  EXPECT_EQ(w.count<Logged>(), 2);
  EXPECT_EQ(e->alarm[0], 1);  // frozen while inactive
  (void)c;
}

TEST_F(WorldTest, KindQueriesIncludeDerivedKinds) {
  Logged* a = make("a", 0, 0);
  // Created before c on purpose, so that first<Child>() must return a derived entity and not the
  // first exact Child.
  GrandChild* g = make<GrandChild>("g", 100, 0);
  Child* c = make<Child>("c", 10, 0);
  w.create<Other>(1, 1);
  EXPECT_EQ(w.count<Logged>(), 3);
  EXPECT_EQ(w.count<Child>(), 2);
  EXPECT_EQ(w.count<GrandChild>(), 1);
  EXPECT_EQ(w.first<Child>(), g);
  // The index starts at 0 and follows creation order: a is 0, g is 1, c is 2. An index past the
  // end gives null.
  EXPECT_EQ(w.nth<Logged>(2), c);
  EXPECT_EQ(w.nth<Logged>(3), nullptr);
  // From x = 20, c is 10 away and g is 80 away. From -5 in the next check, a is 5 away, c 15 and g
  // 105.
  EXPECT_EQ(w.nearest<Child>(20, 0), c);
  EXPECT_EQ(w.nearest<Logged>(-5, 0), a);
  EXPECT_TRUE(w.exists("Child"));
  EXPECT_FALSE(w.exists("Nope"));
  EXPECT_EQ(w.all("Logged").size(), 3u);
  EXPECT_TRUE(GrandChild::kind_info().is_a(Logged::kind_info()));
  EXPECT_FALSE(Logged::kind_info().is_a(Child::kind_info()));
  // This adds another GrandChild, so it has to come after the counts above. An unknown name yields
  // null instead of an entity.
  EXPECT_NE(w.create("GrandChild", 0, 0), nullptr);
  EXPECT_EQ(w.create("Nope", 0, 0), nullptr);
}

TEST_F(WorldTest, DrawingIsByGreaterDepthFirstTiesInCreationOrder) {
  Logged* a = make("a");
  Logged* b = make("b");
  Logged* c = make("c");
  Logged* d = make("d");
  // a and c share depth 5, so their creation order decides between them, while b at 10 is drawn
  // before both.
  a->depth = 5;
  b->depth = 10;
  c->depth = 5;
  d->depth = -1;
  // An invisible entity gets no draw event at all, so d is missing from the list instead of coming
  // last.
  d->visible = false;
  take();
  w.tick();
  Log draws;
  for (auto& s : take())
    if (s.find(":draw") != std::string::npos) draws.push_back(s);
  EXPECT_EQ(draws, (Log{"b:draw", "a:draw", "c:draw"}));
}

TEST_F(WorldTest, PointerEnterLeaveAndOverEntityBeforeAnywhere) {
  Logged* a = make("a", 10, 10);
  Logged* b = make("b", 100, 10);
  a->sprite_index = b->sprite_index = &w.assets().sprite("box");
  // A one-frame sprite that animates would report "animend", which the filter below lets through,
  // so the animation is stopped.
  a->image_speed = b->image_speed = 0;
  take();
  // Inside b's box (100 to 110 by 10 to 20) and well away from a's.
  w.input().move_pointer_view(105, 15);
  w.input().right_button(true);
  w.tick();
  w.input().right_button(false);
  w.tick();
  Log l;
  for (auto& s : take())
    if (s.find("begin") == std::string::npos && s.find("step") == std::string::npos && s.find("draw") == std::string::npos &&
        s.find(":end") == std::string::npos)
      l.push_back(s);
  // The entity under the pointer hears the release before every entity hears it anywhere.
  EXPECT_EQ(l, (Log{"b:enter", "b:rrelease", "a:grrelease", "b:grrelease"}));
  // Away from both boxes, so b must hear one leave and nothing may hear an enter.
  w.input().move_pointer_view(0, 0);
  w.tick();
  Log leave;
  for (auto& s : take())
    if (s.find("leave") != std::string::npos || s.find("enter") != std::string::npos) leave.push_back(s);
  EXPECT_EQ(leave, Log{"b:leave"});

  // Straight from b onto a (created earlier): b's leave comes before a's enter.
  w.input().move_pointer_view(105, 15);
  w.tick();
  take();
  w.input().move_pointer_view(15, 15);
  w.tick();
  Log swap;
  for (auto& s : take())
    if (s.find("leave") != std::string::npos || s.find("enter") != std::string::npos) swap.push_back(s);
  EXPECT_EQ(swap, (Log{"b:leave", "a:enter"}));
}

TEST_F(WorldTest, PreciseMaskDecidesPointOverAndOverlap) {
  // A 4x4 sprite whose only solid pixel is (0, 0).
  std::vector<std::uint8_t> px(4 * 4 * 4, 0);
  // Each pixel takes four bytes, and byte 3 is the alpha of pixel (0, 0), the single opaque one.
  px[3] = 255;
  auto dot = rt::Sprite::from_strip("dot", 4, 4, 1, px, 0, 0, true);
  // The box is set to the whole frame, edges included, so that box and mask disagree. With a box
  // hugging the one pixel the test could not tell them apart.
  dot->set_bbox(0, 0, 3, 3);
  w.assets().add_sprite(dot);
  Logged* e = make("e", 20, 20);
  e->sprite_index = dot.get();
  EXPECT_TRUE(w.point_in(*e, 20.5, 20.5));
  EXPECT_FALSE(w.point_in(*e, 22.5, 22.5));  // inside the box, outside the mask
  e->image_xscale = -1;                       // mirrored: the pixel now covers [19, 20)
  EXPECT_TRUE(w.point_in(*e, 19.5, 20.5));
  e->image_xscale = 1;
  // Its box starts at 22 and meets e's box, which reaches to 24, but misses the solid pixel at 20
  // to 21. Moved to (15, 15) it reaches to 25 and covers that pixel.
  Logged* o = make("o", 22, 22);
  o->sprite_index = box.get();
  EXPECT_TRUE(w.overlaps_bbox(*e, *o));
  EXPECT_FALSE(w.overlaps(*e, *o));
  o->x = 15;
  o->y = 15;
  EXPECT_TRUE(w.overlaps(*e, *o));
  EXPECT_EQ(w.entity_at(20.5, 20.5), o);  // both there; equal depth: the later one
}

TEST_F(WorldTest, AnimationWrapsAndReportsItsEnd) {
  std::vector<std::uint8_t> px(2 * 1 * 3 * 4, 255);
  auto s = rt::Sprite::from_strip("three", 2, 1, 3, px, 0, 0, false);
  Logged* e = make("e");
  e->sprite_index = s.get();
  // Three frames at 0.5 per tick take 6 ticks a round, so 12 ticks give two ends and bring the
  // index back to 0.
  e->image_speed = 0.5;
  take();
  int ends = 0;
  for (int i = 0; i < 12; ++i) {
    w.tick();
    // The comparison counts as 1 or 0, so this adds up the matching entries.
    for (auto& l : take()) ends += l == "e:animend";
  }
  EXPECT_EQ(ends, 2);
  EXPECT_DOUBLE_EQ(e->image_index, 0);
  // Negative positions wrap round: -0.5 rounds down to -1, which is the last of the three frames.
  EXPECT_EQ(s->frame_for(-0.5), 2);
}

TEST_F(WorldTest, AnimationEndsOnTheFrameItReachesTheEndDespiteRounding) {
  // image_speed 0.1 adds up to 0.9999999999999999 after ten frames: still the tenth frame.
  struct Row { int frames; double speed; std::vector<int> ends; int shown_after_10; };
  // In the backwards row the first tick goes from 0 to -0.5 and wraps to 3.5, which is an end.
  // Seven more ticks reach 0 and the ninth passes below it again, hence 1, 9, 17. Tick 10 stands
  // at 3.0, so frame 3 is shown.
  const Row rows[] = {
      {1, 0.1, {10, 20, 30}, 0},
      {4, 0.1, {40}, 1},
      {3, 0.1, {30}, 1},
      {4, -0.5, {1, 9, 17}, 3},  // backwards: passing below the first frame is the end
      {2, 0.2, {10, 20, 30}, 0},
  };
  for (const Row& row : rows) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(row.frames) * 4, 255);
    auto s = rt::Sprite::from_strip("strip", 1, 1, row.frames, px, 0, 0, false);
    Logged* e = make("e");
    e->sprite_index = s.get();
    e->image_speed = row.speed;
    take();
    std::vector<int> ends;
    for (int t = 1; t <= 40; ++t) {
      w.tick();
      for (auto& l : take())
        if (l == "e:animend") ends.push_back(t);
      if (t == 10) {
        EXPECT_EQ(s->frame_for(e->image_index), row.shown_after_10) << row.frames << " frames at " << row.speed;
      }
    }
    // Rows may list just the first ends: one frame at 0.1 also ends at tick 40. Extra entries are
    // cut off, and the minimum stops a list that is too short from being padded with zeros, which
    // would blur the failure message.
    ends.resize(std::min<std::size_t>(ends.size(), row.ends.size()));
    EXPECT_EQ(ends, row.ends) << row.frames << " frames at " << row.speed;
    w.destroy(*e);
    // The sprite is a plain pointer to s, which is freed at the end of this pass of the loop, so
    // it is cleared before the world ticks again.
    e->sprite_index = nullptr;
    w.tick();
    take();
  }
}

TEST_F(WorldTest, SpeedAndDirectionMoveAfterTheStep) {
  Logged* e = make("e", 10, 10);
  // Screen y grows downwards, so direction 90 at speed 2 takes y from 10 to 8.
  e->motion_set(90, 2);  // up on screen
  w.tick();
  EXPECT_NEAR(e->x, 10, 1e-9);
  EXPECT_NEAR(e->y, 8, 1e-9);
  // Still holds the position from before the move.
  EXPECT_DOUBLE_EQ(e->yprevious, 10);
  // Angles run counter-clockwise as seen on screen: left is 180, and a target with greater y,
  // which is below, is 270.
  EXPECT_NEAR(rt::point_direction(0, 0, -1, 0), 180, 1e-9);
  EXPECT_NEAR(rt::point_direction(0, 0, 0, 1), 270, 1e-9);
}

// --- rooms ---

struct RoomTest : ::testing::Test {
  rt::World w;
  Log log;
  void SetUp() override {
    w.add_kind<GrandChild>();
    auto tagged = [this](const char* t) {
      // The cast is valid because the placements below use Logged and Child alone. The creation
      // handler runs before this with a null log, so "create" does not show up for placed
      // entities.
      return [this, t](rt::Entity& e) { auto& l = static_cast<Logged&>(e); l.tag = t; l.log = &log; log.push_back(std::string(t) + ":init"); };
    };
    rt::RoomDef a;
    a.name = "first";
    a.placements = {rt::Placement{"Logged", 1, 2, 1, 1, tagged("a1")}};
    rt::RoomDef b;
    b.name = "second";
    b.width = 500;
    b.placements = {rt::Placement{"Logged", 3, 4, 2, 1, tagged("b1")}, rt::Placement{"Child", 5, 6, 1, 1, tagged("b2")}};
    b.creation_code = [this](rt::World&) { log.push_back("code"); };
    w.add_room(a);
    // The order of adding sets the room numbers, and start() enters the first one added, so
    // "second" has number 1.
    w.add_room(b);
    w.start();
  }
  Log take() { Log l; l.swap(log); return l; }
  // Keeps entries containing one of the given words, in their original order. The break stops an
  // entry that matches two words from being added twice.
  Log only(const Log& l, std::initializer_list<const char*> keep) {
    Log out;
    for (auto& s : l)
      for (auto k : keep)
        if (s.find(k) != std::string::npos) { out.push_back(s); break; }
    return out;
  }
};

TEST_F(RoomTest, RoomChangeHappensAtTheEndOfTheFrameInOrder) {
  EXPECT_EQ(w.room_name(), "first");
  EXPECT_EQ(w.find_room("second")->number, 1);
  take();
  Logged* a1 = w.first<Logged>();
  a1->persistent = false;
  // This merely requests the change, which is why the name is still "first" until the tick. The
  // failed request after it must not cancel the pending one.
  EXPECT_TRUE(w.goto_room("second"));
  EXPECT_FALSE(w.goto_room("nowhere"));
  EXPECT_EQ(w.room_name(), "first");
  w.tick();
  Log l = only(take(), {"draw", "roomend", "destroy", "create", "init", "code", "roomstart"});
  // a1 is discarded without its removal handler; b2's init runs after b1's and before the code.
  EXPECT_EQ(l, (Log{"a1:draw", "a1:roomend", "b1:init", "b2:init", "code", "b1:roomstart", "b2:roomstart"}));
  EXPECT_EQ(w.room_name(), "second");
  EXPECT_EQ(w.room_width(), 500);
  EXPECT_DOUBLE_EQ(w.first<Logged>()->image_xscale, 2);
}

TEST_F(RoomTest, PersistentEntitiesSurviveRoomsButNotRestart) {
  Logged* a1 = w.first<Logged>();
  a1->persistent = true;
  const rt::EntityId a1_id = a1->id();  // a1 itself is freed by the restart
  w.goto_room("second");
  w.tick();
  // The surviving a1 together with b1 and b2 of the new room.
  EXPECT_EQ(w.count<Logged>(), 3);
  EXPECT_EQ(w.get(a1_id), a1);
  take();
  w.restart();
  w.tick();
  EXPECT_EQ(w.room_name(), "first");
  EXPECT_EQ(w.count<Logged>(), 1);
  // The room's own placement makes a fresh a1, so the id is what tells the new entity from the old
  // persistent one.
  EXPECT_NE(w.first<Logged>()->id(), a1_id);
  EXPECT_EQ(w.get(a1_id), nullptr);
}

// A press belongs to the room where it began: held into the next room it neither holds, nor
// releases, nor clicks there; the first press after it has been let go acts as usual.
TEST_F(RoomTest, AButtonHeldIntoTheNextRoomActsOnNothingThereUntilLetGo) {
  auto buttons = [&] { return only(take(), {"glpress", "gldown", "glrelease", "grrelease"}); };
  w.first<Logged>()->persistent = false;
  w.input().left_button(true);
  w.input().right_button(true);
  w.tick();
  // Shows that the press works normally in the room where it began, so the silence later is due to
  // the room change.
  EXPECT_EQ(buttons(), (Log{"a1:glpress", "a1:gldown"}));
  w.goto_room("second");
  w.tick();
  // Drops what the old room still logged during the frame of the change.
  take();
  for (int i = 0; i < 3; ++i) w.tick();
  EXPECT_EQ(buttons(), Log{});
  w.input().left_button(false);
  w.input().right_button(false);
  w.tick();
  EXPECT_EQ(buttons(), Log{}) << "the release of a press made in the last room";
  w.input().left_button(true);
  w.tick();
  w.input().left_button(false);
  w.tick();
  // A fresh press spans two ticks: press and hold in the first, release in the second. Within each
  // phase b1 comes before b2.
  EXPECT_EQ(buttons(), (Log{"b1:glpress", "b2:glpress", "b1:gldown", "b2:gldown", "b1:glrelease", "b2:glrelease"}));
}

// What Input::ignore_held drops, by what the button did around the call.
TEST(Input, IgnoreHeldDropsThePressInHandUntilItsRelease) {
  struct Case {
    const char* name;
    std::function<void(rt::Input&)> before;  // events before the call, between frames
    std::function<void(rt::Input&)> after;   // events after it, before the next frame
    bool pressed, down, released;            // what the next frame reports
  };
  const Case cases[] = {
      {"held on", [](rt::Input& i) { i.left_button(true); }, [](rt::Input&) {}, false, false, false},
      {"let go", [](rt::Input& i) { i.left_button(true); }, [](rt::Input& i) { i.left_button(false); }, false, false,
       false},
      {"let go and pressed anew", [](rt::Input& i) { i.left_button(true); },
       [](rt::Input& i) {
         // Letting go ends the ignoring, so the press that follows counts as new although no frame
         // has passed in between.
         i.left_button(false);
         i.left_button(true);
       },
       true, true, false},
      {"a click made before the call", [](rt::Input& i) {
         i.left_button(true);
         i.left_button(false);
       },
       [](rt::Input&) {}, false, false, false},
      {"up all along, pressed after", [](rt::Input&) {}, [](rt::Input& i) { i.left_button(true); }, true, true, false},
  };
  for (const Case& c : cases) {
    rt::Input in;
    // Opens a first frame with nothing pressed, so the events below fall between two frames.
    in.begin_frame();
    c.before(in);
    in.ignore_held();
    c.after(in);
    in.begin_frame();
    EXPECT_EQ(in.left_pressed(), c.pressed) << c.name;
    EXPECT_EQ(in.left_down(), c.down) << c.name;
    EXPECT_EQ(in.left_released(), c.released) << c.name;
  }
  // Called within a frame, it drops that frame's edges too.
  rt::Input in;
  in.right_button(true);
  in.begin_frame();
  // ASSERT rather than EXPECT: unless the press was seen, the checks after it would prove nothing.
  ASSERT_TRUE(in.right_pressed());
  in.ignore_held();
  EXPECT_FALSE(in.right_pressed() || in.right_down());
  in.right_button(false);
  // The release of an ignored press must stay silent as well, not just the press.
  in.begin_frame();
  EXPECT_FALSE(in.right_released());
}

TEST_F(RoomTest, ViewFollowsTheCameraClampedToTheRoom) {
  w.goto_room("second");
  w.tick();
  Logged* cam = w.first<Logged>();
  // The view follows by id, not by pointer.
  w.view().follow = cam->id();
  cam->x = 300;
  cam->y = 80;
  w.tick();
  // The view is 284 wide, so centring on x = 300 puts its left edge at 300 - 142 = 158.
  EXPECT_DOUBLE_EQ(w.view().x, 300 - 142);
  cam->x = 490;
  w.tick();
  // Centring on 490 would give 348, but the view may not pass the room's right edge, so it stops
  // at 500 - 284 = 216. At x = 3 the left edge stops it at 0.
  EXPECT_DOUBLE_EQ(w.view().x, 500 - 284);
  cam->x = 3;
  w.tick();
  EXPECT_DOUBLE_EQ(w.view().x, 0);
  w.input().move_pointer_view(10, 20);
  EXPECT_DOUBLE_EQ(w.mouse_x(), 10);
}

// A tiled background scrolls at its room's speed from the entry, can be stopped, started and
// turned round while the room is up, always covers the view, and starts over on a new entry.
TEST(BackgroundScroll, StartsAtTheRoomsSpeedChangesWhileUpAndStartsOverOnEntry) {
  rt::World w;
  rt::RecordingRenderer rec;
  w.set_renderer(&rec);
  w.assets().add_sprite(rt::Sprite::rectangle("sky", 100, 160, rt::c_white));
  rt::RoomDef r;
  r.name = "ride";
  r.background.sprite = "sky";
  r.background.tile_x = true;
  r.background.hspeed = 2;
  w.add_room(r);
  w.start();
  // The drawn tiles, left to right, must cover the 284 pixels of the view without a gap.
  auto leftmost = [&] {
    std::vector<double> xs;
    // The recorder must hold the draws of one frame alone here, since tiles left from an earlier
    // frame would break the spacing check of 100.
    for (const auto& c : rec.calls)
      if (c.what == "sky:0") xs.push_back(c.x);
    std::sort(xs.begin(), xs.end());
    EXPECT_FALSE(xs.empty());
    // EXPECT carries on after a failure, so this return keeps front() and back() off an empty
    // list. ASSERT cannot be used, because it needs a function that returns void.
    if (xs.empty()) return 0.0;
    EXPECT_LE(xs.front(), 0);
    for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_DOUBLE_EQ(xs[i] - xs[i - 1], 100);
    EXPECT_GE(xs.back() + 100, 284);
    return xs.front();
  };
  struct Step { double speed; int frames; double offset; };
  // The offset adds up across the steps: 2 * 3 = 6, a stop keeps 6, then 6 - 3 * 4 = -6, and -6 +
  // 45 = 39.
  const Step steps[] = {{2, 3, 6}, {0, 5, 6}, {-3, 4, -6}, {45, 1, 39}};
  EXPECT_DOUBLE_EQ(w.background_hspeed(), 2);
  for (const Step& s : steps) {
    w.set_background_hspeed(s.speed);
    for (int i = 0; i < s.frames; ++i) w.tick();
    EXPECT_DOUBLE_EQ(w.background_offset(), s.offset) << s.speed;
    const double left = leftmost();
    // Tiles repeat every 100 pixels, so the leftmost one may differ from the offset by whole
    // tiles. With offset 6 it can stand at -94, and -94 - 6 = -100 leaves no remainder.
    EXPECT_DOUBLE_EQ(std::fmod(left - s.offset, 100), 0) << "the picture moved by the offset";
  }
  // Going to the room that is already up counts as a new entry, so the speed of 45 and the offset
  // of 39 are both dropped.
  w.goto_room("ride");
  w.tick();
  EXPECT_DOUBLE_EQ(w.background_offset(), 0);
  EXPECT_DOUBLE_EQ(w.background_hspeed(), 2);
}

TEST(Time, HeadlessClockMeasuresSixtyFramesASecond) {
  rt::World w;
  rt::RoomDef r;
  r.name = "r";
  w.add_room(r);
  w.start();
  for (int i = 0; i < 30; ++i) w.tick();
  // Half a virtual second has passed, and the figure is the number of frames counted so far, not a
  // rate projected from them.
  EXPECT_EQ(w.fps(), 30);
  w.set_target_fps(45);  // the virtual clock ignores the target
  for (int i = 0; i < 200; ++i) w.tick();
  EXPECT_EQ(w.fps(), 60);
}

TEST(Rng, SameSeedSameNumbersAndRangesInclusive) {
  rt::Rng a(7), b(7);
  bool lo = false, hi = false;
  for (int i = 0; i < 2000; ++i) {
    int v = a.irandom_range(3, 5);
    // Both generators must be drawn from in lockstep, since one extra draw on either side would
    // shift its sequence.
    EXPECT_EQ(v, b.irandom_range(3, 5));
    EXPECT_GE(v, 3);
    EXPECT_LE(v, 5);
    // The comparison binds tighter than |=, so each flag turns true once its end of the range has
    // come up and stays so.
    lo |= v == 3;
    hi |= v == 5;
  }
  EXPECT_TRUE(lo && hi);
  // Fixed across platforms: mt19937 with our own mapping.
  rt::Rng c(1);
  // The C++ standard fixes the raw output of mt19937 for a given seed but leaves its distributions
  // to each library, so a known raw value can be checked here.
  EXPECT_EQ(c.next_u32(), 1791095845u);
  rt::Rng d;
  d.set_fixed_seed(42);
  int first = d.irandom(1000);
  d.seed_from_clock();  // with a fixed seed: back to it
  EXPECT_EQ(d.irandom(1000), first);
  EXPECT_EQ(d.choose({"x"}), std::string("x"));
}

}  // namespace
