// The frame clock is injected: real time paced to the target rate, or a virtual clock in
// which every frame lasts exactly 1/60 s.
#pragma once
#include <chrono>

namespace rt {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual double now() const = 0;  // seconds
  // Called once at the end of every frame; a real clock waits here for the next frame.
  virtual void frame_done(double target_fps) = 0;
};

// Headless: time advances 1/60 s per frame whatever the target rate, so the measured rate
// (frames completed in the last second) is 60 once a second has passed, fewer before.
class VirtualClock : public Clock {
 public:
  double now() const override { return t_; }
  void frame_done(double) override { ++frames_; t_ = frames_ / 60.0; }
 private:
  long long frames_ = 0;
  double t_ = 0;
};

class RealClock : public Clock {
 public:
  RealClock();
  double now() const override;
  void frame_done(double target_fps) override;
 private:
  std::chrono::steady_clock::time_point start_, next_;
};

}  // namespace rt
