// The frame's scenario script played in-process on the test harness, so that it runs (with
// placeholder pictures and sounds where the asset set lacks them) without the executable.
#include <gtest/gtest.h>

#include <sstream>

#include "runtime/script.h"
#include "support/harness.h"

namespace lira {
namespace {

TEST(Scenario, FrameRoomsPlaysToTheEnd) {
  test::Harness h;
  h.start();
  std::string error;
  auto script = rt::Script::load(std::string(LIRA_TEST_DIR) + "/scenarios/frame_rooms.txt", error);
  ASSERT_TRUE(script) << error;
  rt::ScriptRunner runner(h.world(), h.game().probe(), [&] { h.tick(); },
                          [](const std::string&, std::string&) { return true; });
  std::ostringstream out, err;
  EXPECT_EQ(runner.run(*script, out, err), 0) << err.str();
}

}  // namespace
}  // namespace lira
