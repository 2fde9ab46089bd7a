// A pad as plain input: each button stands for a pointer button or a key, the stick moves the
// pointer past its dead zone, within the view, and a pad that goes lets go of everything.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "runtime/gamepad.h"

namespace {

using rt::Key;
using rt::PadButton;

TEST(Pad, EachButtonIsAPointerButtonOrAKey) {
  struct Row {
    const char* name;
    PadButton button;
    bool left, right, middle;  // held while it is down
    std::optional<Key> key;    // released when it comes up
  };
  const Row rows[] = {
      {"a", PadButton::a, true, false, false, std::nullopt},
      {"b", PadButton::b, false, true, false, std::nullopt},
      {"x", PadButton::x, false, false, true, std::nullopt},
      {"y", PadButton::y, false, false, false, Key::tab},
      {"start", PadButton::start, false, false, false, Key::escape},
      {"up", PadButton::up, false, false, false, Key::up},
      {"down", PadButton::down, false, false, false, Key::down},
      {"left", PadButton::left, false, false, false, Key::left},
      {"right", PadButton::right, false, false, false, Key::right},
      {"back", PadButton::back, false, false, false, std::nullopt},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(rt::pad_button_from_name(r.name), r.button);
    rt::Input in;
    rt::PadInput pad;
    pad.button(r.button, true, in);
    pad.button(r.button, true, in);  // the same state again is no event
    in.begin_frame();
    EXPECT_EQ(in.left_down(), r.left);
    EXPECT_EQ(in.right_down(), r.right);
    EXPECT_EQ(in.middle_down(), r.middle);
    if (r.key) EXPECT_TRUE(in.key_down(*r.key));
    EXPECT_TRUE(in.keys_released().empty());
    pad.button(r.button, false, in);
    in.begin_frame();
    EXPECT_EQ(in.left_released(), r.left);
    EXPECT_EQ(in.right_released(), r.right);
    EXPECT_FALSE(in.middle_down());
    EXPECT_EQ(in.keys_released().size(), r.key ? 1u : 0u);
    if (r.key) EXPECT_TRUE(in.key_released(*r.key));
  }
  EXPECT_FALSE(rt::pad_button_from_name("select"));
}

TEST(Pad, TheStickMovesThePointerPastItsDeadZoneAndKeepsItInTheView) {
  rt::Input in;
  rt::PadInput pad;
  in.move_pointer_view(100, 50);
  pad.stick(rt::PadInput::kDeadZone * 0.9, 0);
  EXPECT_FALSE(pad.move_pointer(in, 284, 160));
  EXPECT_EQ(in.view_x(), 100);
  // Half over: slower than all the way, both at their first frame.
  pad.stick(0.6, 0);
  ASSERT_TRUE(pad.move_pointer(in, 284, 160));
  const double half = in.view_x() - 100;
  pad.stick(0, 0);
  pad.move_pointer(in, 284, 160);
  in.move_pointer_view(100, 50);
  pad.stick(0, -1);
  pad.move_pointer(in, 284, 160);
  EXPECT_DOUBLE_EQ(in.view_y(), 50 - rt::PadInput::kSlowSpeed);
  EXPECT_GT(half, 0);
  EXPECT_LT(half, rt::PadInput::kSlowSpeed / 2);
  // Held over, it reaches its full speed, and stops at the edge of the view.
  for (int i = 0; i < 200; ++i) pad.move_pointer(in, 284, 160);
  EXPECT_EQ(in.view_y(), 0);
  pad.stick(1, 1);
  for (int i = 0; i < 200; ++i) pad.move_pointer(in, 284, 160);
  EXPECT_LT(in.view_x(), 284);
  EXPECT_LT(in.view_y(), 160);
  EXPECT_FALSE(pad.move_pointer(in, 284, 160));  // in the corner: nowhere to go
  // A pointer outside the view (the mouse over the black bars) is brought into it.
  in.move_pointer_view(-30, 80);
  pad.stick(-1, 0);
  pad.move_pointer(in, 284, 160);
  EXPECT_EQ(in.view_x(), 0);
  // Nonsense from a driver is a stick let go.
  pad.stick(std::numeric_limits<double>::quiet_NaN(), 0);
  EXPECT_FALSE(pad.move_pointer(in, 284, 160));
}

TEST(Pad, APadThatGoesLetsGoOfEverything) {
  rt::Input in;
  rt::PadInput pad;
  pad.button(PadButton::a, true, in);
  pad.button(PadButton::y, true, in);
  pad.stick(1, 0);
  in.begin_frame();
  pad.release_all(in);
  in.begin_frame();
  EXPECT_FALSE(in.left_down());
  EXPECT_TRUE(in.left_released());
  EXPECT_TRUE(in.key_released(Key::tab));
  EXPECT_FALSE(pad.down(PadButton::a));
  const double x = in.view_x();
  EXPECT_FALSE(pad.move_pointer(in, 284, 160));
  EXPECT_EQ(in.view_x(), x);
}

}  // namespace
