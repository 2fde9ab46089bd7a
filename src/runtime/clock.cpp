#include "runtime/clock.h"

#include <thread>

namespace rt {

RealClock::RealClock() : start_(std::chrono::steady_clock::now()), next_(start_) {}

double RealClock::now() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void RealClock::frame_done(double target_fps) {
#ifdef __EMSCRIPTEN__
  // In a web page the browser's frame callback paces the frames; a sleep here would block it.
  (void)target_fps;
#else
  if (target_fps <= 0) target_fps = 60;
  auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(1.0 / target_fps));
  next_ += period;
  auto now = std::chrono::steady_clock::now();
  if (next_ < now - period) next_ = now;  // fell behind: do not try to catch up
  std::this_thread::sleep_until(next_);
#endif
}

}  // namespace rt
