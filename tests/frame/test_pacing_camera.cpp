// Frame pacing and the camera.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "frame/camera.h"
#include "frame/pacing.h"
#include "support/harness.h"

namespace lira {
namespace {

using test::Harness;

// A machine that reaches at most `cap` frames per second (and never more than the target).
class SlowClock : public rt::Clock {
 public:
  explicit SlowClock(double cap) : cap_(cap) {}
  double now() const override { return t_; }
  // Time is simulated, so nothing waits. With a cap of 40 and a target of 60 a frame takes 1/40 s;
  // with a cap of 1000 it takes 1/60 s, as the target is then the smaller.
  void frame_done(double target) override { t_ += 1.0 / std::min(target, cap_); }
  void set_cap(double c) { cap_ = c; }

 private:
  double cap_;
  double t_ = 0;
};

struct Figures { double cap, target, vel_obj, vel_alarm; };

// The factors follow from the new target: at 45, vel_obj is 60 / 45 and vel_alarm is 45 / 60 =
// 0.75. The caps of 10 and 3 both end at 15, so the slower machine is not given a lower target.
TEST(Pacing, MeasurementFiguresAtSixtyFortyAndTenFramesPerSecond) {
  for (Figures f : {Figures{60, 60, 1, 1}, Figures{40, 45, 60.0 / 45, 0.75}, Figures{10, 15, 4, 0.25},
                    Figures{3, 15, 4, 0.25}}) {
    Harness h;
    h.world().set_clock(std::make_unique<SlowClock>(f.cap));
    h.start();
    // The measurement falls on the 60th frame, so this stops one short of it and the tick below
    // completes it.
    h.frames(59);
    EXPECT_EQ(h.st().vel_alarm, 1) << f.cap;  // nothing measured yet
    h.tick();
    EXPECT_NEAR(h.world().target_fps(), f.target, 1e-9) << f.cap;
    EXPECT_NEAR(h.st().vel_obj, f.vel_obj, 1e-9) << f.cap;
    EXPECT_NEAR(h.st().vel_alarm, f.vel_alarm, 1e-9) << f.cap;
    EXPECT_NEAR(h.st().tempo, f.vel_alarm, 1e-9) << f.cap;
  }
}

// A new room begins at 60 with a full count of 60 on alarm 9, while the factors stay at the last
// measured values until the next measurement.
TEST(Pacing, RoomStartResetsTheTargetButKeepsTheFactors) {
  Harness h;
  h.world().set_clock(std::make_unique<SlowClock>(40));
  h.start();
  h.frames(60);
  ASSERT_NEAR(h.world().target_fps(), 45, 1e-9);
  h.world().goto_room("bar");
  h.tick();
  EXPECT_EQ(h.world().target_fps(), 60);
  EXPECT_NEAR(h.st().vel_alarm, 0.75, 1e-9);
  EXPECT_EQ(h.first<obj_rendimiento>()->alarm[9], 60);
}

TEST(Pacing, AMachineThatKeepsUpClimbsBackFiveAtATime) {
  Harness h;
  auto clock = std::make_unique<SlowClock>(10);
  // The world takes over the clock in the next line, so this plain pointer is the way to change
  // the cap later.
  SlowClock* c = clock.get();
  h.world().set_clock(std::move(clock));
  h.start();
  h.frames(60);
  ASSERT_NEAR(h.world().target_fps(), 15, 1e-9);
  c->set_cap(1000);
  std::vector<double> targets;
  // From 15 to 60 in steps of at most 5 takes at least nine measurements; twelve leave some to
  // spare and show that it stays at 60.
  for (int i = 0; i < 12; ++i) {
    h.frames(60);
    targets.push_back(h.world().target_fps());
  }
  for (std::size_t i = 1; i < targets.size(); ++i) {
    EXPECT_GE(targets[i], targets[i - 1]);
    EXPECT_LE(targets[i] - targets[i - 1], 5 + 1e-9);
  }
  EXPECT_EQ(targets.back(), 60);
  EXPECT_EQ(h.st().vel_obj, 1);
}

TEST(Pacing, OneControllerForTheRunAndAPointerControllerInEveryRoomButTheLogo) {
  Harness h;
  h.start();
  EXPECT_EQ(h.count<obj_rendimiento>(), 1);
  EXPECT_EQ(h.count("obj_control_ui"), 0);
  // The logo comes in mid-list to show that the pointer controller is also absent on a return
  // there.
  for (const char* room : {"casa_lira", "calle_lira", "calle_3", "bar", "nivel_logo", "hospital"}) {
    h.world().goto_room(room);
    h.tick();
    EXPECT_EQ(h.count<obj_rendimiento>(), 1) << room;
    EXPECT_EQ(h.count("obj_control_ui"), std::string(room) == "nivel_logo" ? 0 : 1) << room;
  }
}

// Each limit belongs to the slower step: exactly 80 gives 3, and only more than 80 gives 4. The
// same holds at 30, 15 and 5.
TEST(Camera, SpeedSteps) {
  struct Case { double d, speed; };
  for (Case c : {Case{200, 4}, Case{80.5, 4}, Case{80, 3}, Case{31, 3}, Case{30, 2}, Case{16, 2},
                 Case{15, 1}, Case{5.5, 1}, Case{5, 0}, Case{0, 0}})
    EXPECT_EQ(camera_speed(c.d), c.speed) << c.d;
}

struct test_target : rt::Entity {
  RT_KIND(test_target, rt::Entity)
  void on_draw() override {}
};

TEST(Camera, ClosesInAtStepsWithoutOvershootingAndFollowsANewTarget) {
  Harness::Options o;
  o.setup = [](rt::World& w, Game&) { w.add_kind<test_target>(); };
  Harness h(o);
  h.start();  // the logo room has no player, so the camera starts with no target
  auto* cam = h.world().create<obj_camara>(100, 80);
  EXPECT_EQ(cam->activo, 0);
  EXPECT_EQ(h.world().view().follow, cam->id());
  auto* t = h.world().create<test_target>(200, 80);
  cam->activo = t->id();

  std::vector<double> speeds;
  // The starting distance, 200 - 100.
  double last = 100;
  for (int i = 0; i < 80; ++i) {
    h.tick();
    speeds.push_back(cam->speed);
    const double d = std::abs(t->x - cam->x);
    EXPECT_LE(d, last);       // always closer or still
    EXPECT_LE(cam->x, t->x);  // never past the target
    last = d;
  }
  EXPECT_LE(last, 5);
  EXPECT_EQ(speeds.back(), 0);
  // 4 first, then each lower step in order.
  std::vector<double> distinct;
  // Runs of equal speeds shrink to one entry, so 4, 4, 3, 3 becomes 4, 3. A skipped step or a
  // return to a faster one would change the list.
  for (double s : speeds)
    if (distinct.empty() || distinct.back() != s) distinct.push_back(s);
  EXPECT_EQ(distinct, (std::vector<double>{4, 3, 2, 1, 0}));

  // The camera now rests within 5 of x = 200, so this target is at least 95 away on the left. That
  // calls for speed 4 and tests the other direction.
  auto* far = h.world().create<test_target>(100, 80);
  cam->activo = far->id();
  h.tick();
  EXPECT_EQ(cam->speed, 4);
  h.frames(80);
  EXPECT_LE(std::abs(cam->x - far->x), 5);
}

}  // namespace
}  // namespace lira
