// Touch as the mouse: taps click, a press held holds the left button, a two-finger tap cycles
// the verb with a right click and never clicks.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "runtime/input.h"
#include "runtime/touch.h"

namespace {

// Events before a frame: "d1 10 20" finger 1 down at view (10, 20), "m1 .." moves, "u1 .." lifts.
// What the game sees in each frame: L+ left pressed, L held, L- released, R+ / R- the right button,
// . nothing; the pointer's place is checked where a row asks.
std::string play(const std::vector<std::vector<std::string>>& frames, rt::Input& in) {
  rt::TouchPointer touch;
  std::string seen;
  for (const auto& events : frames) {
    for (const std::string& e : events) {
      std::istringstream s(e.substr(1));
      long long finger = 0;
      double x = 0, y = 0;
      s >> finger >> x >> y;
      if (e[0] == 'd') touch.down(finger, x, y);
      if (e[0] == 'm') touch.move(finger, x, y);
      if (e[0] == 'u') touch.up(finger, x, y);
    }
    touch.frame(in);
    in.begin_frame();
    std::string f;
    if (in.left_pressed()) f += "L+";
    else if (in.left_released()) f += "L-";
    else if (in.left_down()) f += "L";
    if (in.right_pressed()) f += "R+";
    else if (in.right_released()) f += "R-";
    seen += (seen.empty() ? "" : " ") + (f.empty() ? "." : f);
  }
  return seen;
}

std::vector<std::vector<std::string>> idle(int n) { return std::vector<std::vector<std::string>>(n); }

TEST(Touch, TapsHoldsAndTwoFingerTaps) {
  using Frames = std::vector<std::vector<std::string>>;
  auto join = [](Frames a, const Frames& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  struct Row {
    const char* what;
    Frames frames;
    const char* seen;
    double x, y;  // the pointer at the end
  };
  const Row rows[] = {
      {"a tap is a click where the finger was, press and release in two frames",
       {{"d1 30 40"}, {"u1 31 41"}, {}, {}}, ". L+ L- .", 31, 41},
      {"a press held waits for a second finger, then holds the left button",
       join(join({{"d1 50 60"}}, idle(7)), {{"u1 50 60"}, {}}), ". . . . . L+ L L L- .", 50, 60},
      {"the held button drags: the pointer follows the finger",
       join(join({{"d1 10 10"}}, idle(6)), {{"m1 100 90"}, {"u1 120 95"}}), ". . . . . L+ L L L-", 120, 95},
      {"two fingers tapped one after the other: a right click, no left press",
       {{"d1 10 10"}, {"d2 200 100"}, {"u2 200 100"}, {"u1 10 10"}, {}, {}}, ". . . R+ R- .", 10, 10},
      {"two fingers down in the same frame: a right click when both lift",
       {{"d1 10 10", "d2 20 20"}, {}, {"u1 10 10", "u2 20 20"}, {}}, ". . R+ R-", 10, 10},
      {"a second finger while the button is held changes nothing",
       join(join({{"d1 70 30"}}, idle(5)), {{"d2 5 5"}, {"u2 5 5"}, {"u1 70 30"}, {}}), ". . . . . L+ L L L- .", 70, 30},
      {"after a two-finger tap a lone tap clicks again",
       {{"d1 10 10", "d2 20 20"}, {"u1 10 10", "u2 20 20"}, {}, {"d3 40 50"}, {"u3 40 50"}, {}},
       ". R+ R- . L+ L-", 40, 50},
  };
  for (const Row& r : rows) {
    rt::Input in;
    EXPECT_EQ(play(r.frames, in), r.seen) << r.what;
    EXPECT_DOUBLE_EQ(in.view_x(), r.x) << r.what;
    EXPECT_DOUBLE_EQ(in.view_y(), r.y) << r.what;
  }
}

}  // namespace
