// The program's last line of defence: an exception that escapes the game ends the play with its
// own status and one line naming it, the room and the frame.
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "app/session.h"
#include "runtime/runtime.h"

namespace {

struct Thrower : rt::Entity {
  RT_KIND(Thrower, rt::Entity)
  int frames_left = 3;
  void on_step() override {
    if (--frames_left == 0) throw std::runtime_error("no row for talk 99\nin obj_dialogo_x");
  }
};

TEST(TopLevel, AnEscapedExceptionIsNamedWithTheRoomAndTheFrame) {
  rt::World w;
  w.add_kind<Thrower>();
  rt::RoomDef room;
  room.name = "sala";
  room.placements.push_back(rt::place<Thrower>(0, 0));
  w.add_room(room);
  std::ostringstream err;
  int ticks = 0;
  const int status = app::guarded(w, err, [&] {
    w.start();
    for (; ticks < 10; ++ticks) w.tick();
    return app::kExitDone;
  });
  EXPECT_EQ(status, app::kExitInternal);
  EXPECT_EQ(ticks, 2);  // the third frame threw
  EXPECT_EQ(err.str(), "lira: internal error in room sala at frame " + std::to_string(w.frame()) +
                           ": no row for talk 99?in obj_dialogo_x\n");

  // What is not a std::exception is caught too; a body that returns keeps its status.
  std::ostringstream err2;
  EXPECT_EQ(app::guarded(w, err2, [] () -> int { throw 42; }), app::kExitInternal);
  EXPECT_NE(err2.str().find("an exception that is not a std::exception"), std::string::npos);
  EXPECT_EQ(app::guarded(w, err2, [] { return app::kExitFailed; }), app::kExitFailed);
}

}  // namespace
