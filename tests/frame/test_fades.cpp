// Room changes through fades, the blackout, and the restarts of "final" and "muerte".
#include <gtest/gtest.h>

#include <functional>

#include "frame/fades.h"
#include "frame/camera.h"
#include "frame/pacing.h"
#include "frame/sound.h"
#include "frame/titulo.h"
#include "player/player.h"
#include "support/harness.h"

namespace lira {
namespace {

using test::Harness;

// Frames from the creation of a fade-out until the new room is in place.
int frames_until_room(Harness& h, const std::string& room, int max = 200) {
  for (int i = 1; i <= max; ++i) {
    h.tick();
    if (h.world().room_name() == room) return i;
  }
  return -1;
}

TEST(Fades, FadeOutReachesBlackOnTheThirtySixthFrameAndChangesRoomThen) {
  Harness h;
  h.enter("bar");
  cambiar_sala(h.world(), "calle_8", "bar");
  auto* f = h.first<obj_fundido_negro_salir>();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->image_alpha, 0);
  h.frames(35);
  EXPECT_EQ(f->unavez, 0);
  EXPECT_EQ(h.world().room_name(), "bar");
  h.tick();
  EXPECT_EQ(h.world().room_name(), "calle_8");
  EXPECT_EQ(h.st().door, "calle_8");
  EXPECT_EQ(h.st().door_anterior, "bar");
}

TEST(Fades, FadeOutCoversTheView) {
  Harness h;
  h.enter("calle_5", "calle_comisaria");
  h.world().view().x = 300;  // a scrolled view
  cambiar_sala(h.world(), "calle_6", "calle_5");
  h.tick();
  auto* f = h.first<obj_fundido_negro_salir>();
  const rt::Box b = f->bbox();
  const rt::View& v = h.world().view();
  EXPECT_NEAR(b.left, v.x, 1e-6);
  EXPECT_NEAR(b.top, v.y, 1e-6);
  EXPECT_NEAR(b.right - b.left, v.w, 1e-6);
  EXPECT_NEAR(b.bottom - b.top, v.h, 1e-6);
}

TEST(Fades, DoorKeysLeadToTheirRooms) {
  struct Case { const char* door; const char* room; };
  for (Case c : {Case{"operacion", "trepanaciones"}, Case{"calle_15", "calle_15"},
                 Case{"casa_lira", "casa_lira"}, Case{"sala_interrogatorios", "sala_interrogatorios"}}) {
    Harness h;
    h.enter("hospital");
    cambiar_sala(h.world(), c.door, "hospital");
    EXPECT_EQ(frames_until_room(h, c.room), 36) << c.door;
  }
  EXPECT_EQ(room_for_door("final"), std::nullopt);
  EXPECT_EQ(room_for_door("trepanaciones"), std::nullopt);
}

// A key that leads nowhere is told on one line; the black clears again over the same room and
// the input the door took is given back.
TEST(Fades, UnknownKeyFadesBackIntoTheRoomAndFreesTheInput) {
  Harness h;
  h.enter("calle_lira", "puerta_lira");
  h.frames(100);
  h.st().accion = 0;  // as a door that locks the input for its room change
  testing::internal::CaptureStderr();
  cambiar_sala(h.world(), "luna", "calle_lira");
  h.frames(36);
  auto* f = h.first<obj_fundido_negro_salir>();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->image_alpha, 1);
  h.frames(60);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(h.world().room_name(), "calle_lira");
  EXPECT_EQ(h.count<obj_fundido_negro_salir>(), 0) << "the screen is clear again";
  EXPECT_EQ(h.st().accion, 1);
  EXPECT_EQ(h.st().conversacion, 0);
  EXPECT_NE(err.find("luna"), std::string::npos) << err;
  EXPECT_EQ(err.find("lira: "), err.rfind("lira: ")) << "one line: " << err;
}

TEST(Fades, SeveralFadeOutsChangeRoomOnceWithTheFirst) {
  Harness h;
  h.enter("calle_2", "calle_1");
  cambiar_sala(h.world(), "calle_3", "calle_2");
  h.tick();
  cambiar_sala(h.world(), "calle_3", "calle_2");
  EXPECT_EQ(frames_until_room(h, "calle_3"), 35);
  EXPECT_EQ(h.count<obj_fundido_negro_salir>(), 0);
}

TEST(Fades, FadeInHoldsSixtyFramesThenClearsInForty) {
  Harness h;
  h.start();
  h.world().goto_room("comisaria");
  h.tick();  // the room is entered at the end of this frame
  auto* f = h.first<obj_fundido_negro_entrar>();
  ASSERT_NE(f, nullptr);
  const rt::EntityId id = f->id();
  h.frames(59);
  EXPECT_EQ(f->image_alpha, 1);
  EXPECT_EQ(f->unavez, 0);
  h.tick();  // the 60th frame: the timer ends the hold and the clearing starts
  EXPECT_EQ(f->unavez, 1);
  EXPECT_NEAR(f->image_alpha, 0.975, 1e-9);
  h.frames(38);
  ASSERT_NE(h.world().get(id), nullptr);
  EXPECT_NEAR(f->image_alpha, 0.025, 1e-9);
  h.tick();  // the 40th clearing frame
  EXPECT_EQ(h.world().get(id), nullptr);
}

TEST(Fades, StageOnePointFiveBecomesTwoOnTheWayIntoCalleLira) {
  struct Case { double before; const char* door; double after; };
  for (Case c : {Case{1.5, "calle_lira", 2}, Case{1, "calle_lira", 1}, Case{3, "calle_lira", 3},
                 Case{1.5, "calle_1", 1.5}}) {
    Harness h;
    h.enter("casa_lira");
    h.st().trama = c.before;
    cambiar_sala(h.world(), c.door, "puerta_lira");
    h.frames(35);
    EXPECT_EQ(h.st().trama, c.before);
    h.tick();  // full black: the stage changes before the new room is built
    EXPECT_EQ(h.st().trama, c.after) << c.door << " " << c.before;
  }
}

TEST(Fades, FinalAndMuerteHoldBlackThenRestartTheProgram) {
  for (const char* key : {"final", "muerte"}) {
    for (double vel_alarm : {1.0, 0.5}) {
      Harness h;
      h.start();
      h.enter("despacho", "iglesia");
      GameState& st = h.st();
      st.vel_alarm = vel_alarm;
      st.tempo = vel_alarm;
      st.dinero = 5;
      st.trama = 3;
      st.linea = 77;
      const rt::EntityId pacing = h.first<obj_rendimiento>()->id();
      cambiar_sala(h.world(), key, "despacho");
      h.frames(36);
      EXPECT_EQ(h.world().room_name(), "despacho");
      const int hold = static_cast<int>(120 * vel_alarm);
      h.frames(hold);  // the timer fires on the last of these; the restart ends that frame
      EXPECT_EQ(h.world().room_name(), "nivel_logo") << key << " " << vel_alarm;
      EXPECT_EQ(st.dinero, 100);
      EXPECT_EQ(st.trama, 0);
      EXPECT_EQ(st.linea, 0);  // everything is discarded, not only the start values
      EXPECT_EQ(st.vel_alarm, 1);
      EXPECT_EQ(h.count<obj_rendimiento>(), 1);
      EXPECT_NE(h.first<obj_rendimiento>()->id(), pacing);  // a new controller
      EXPECT_TRUE(h.world().cursor_visible());
    }
  }
}

TEST(Fades, FinalHoldIsExactlyOneHundredTwentyFrames) {
  Harness h;
  h.enter("despacho", "iglesia");
  cambiar_sala(h.world(), "final", "despacho");
  h.frames(36 + 119);
  EXPECT_EQ(h.world().room_name(), "despacho");
  h.tick();
  EXPECT_EQ(h.world().room_name(), "nivel_logo");
}

TEST(Fades, BlackoutDarkensHoldsThenClearsWithTheCameraBackOnThePlayer) {
  Harness h;
  h.enter("casa_lira");
  h.frames(2);
  rt::Entity* player = h.first("obj_player");
  auto* cam = h.first<obj_camara>();
  ASSERT_NE(player, nullptr);
  ASSERT_NE(cam, nullptr);
  rt::Entity* other = h.world().create<obj_volumen>(20, 20);
  cam->activo = other->id();
  h.world().create<obj_fundido_negro_salir_simple>(0, 0);
  auto* lira = static_cast<obj_player*>(player);
  // A standard speed unlike the 0.1 of the removal, so that the two steps tell apart.
  h.st().velocidad_animaciones = 0.2;
  lira->vel_animacion = 0.3;
  h.frames(35);
  EXPECT_EQ(h.count<obj_fundido_negro_entrar_simple>(), 0);
  EXPECT_EQ(lira->vel_animacion, 0.3);
  h.tick();
  ASSERT_EQ(h.count<obj_fundido_negro_entrar_simple>(), 1);
  EXPECT_EQ(lira->vel_animacion, 0);  // full black stops her animation
  EXPECT_EQ(lira->image_speed, 0);
  auto* clear = h.first<obj_fundido_negro_entrar_simple>();
  const rt::EntityId id = clear->id();
  EXPECT_EQ(h.first<obj_fundido_negro_salir_simple>()->unavez, 1);
  h.frames(179);
  EXPECT_EQ(clear->unavez, 0);
  EXPECT_EQ(clear->image_alpha, 1);
  EXPECT_NE(pose_of(*lira), "spr_mujer_normal_levantandose");
  h.tick();  // 180 frames of black: the first clearing frame removes the darkening blackout
  EXPECT_EQ(clear->unavez, 1);
  EXPECT_NEAR(clear->image_alpha, 0.99, 1e-9);
  EXPECT_EQ(h.count<obj_fundido_negro_salir_simple>(), 0);
  EXPECT_EQ(pose_of(*lira), "spr_mujer_normal_levantandose");
  EXPECT_EQ(lira->vel_animacion, 0);
  h.frames(48);
  EXPECT_EQ(lira->vel_animacion, 0);
  h.tick();  // the 50th clearing frame: half clear, she starts getting up at once
  EXPECT_NEAR(clear->image_alpha, 0.5, 1e-9);
  EXPECT_EQ(lira->vel_animacion, 0.2);
  EXPECT_NEAR(lira->image_speed, 0.2, 1e-12);
  h.frames(48);
  ASSERT_NE(h.world().get(id), nullptr);
  EXPECT_EQ(cam->activo, other->id());
  h.tick();
  EXPECT_EQ(h.world().get(id), nullptr);
  EXPECT_EQ(cam->activo, player->id());
  EXPECT_EQ(lira->vel_animacion, 0.1);  // the removal leaves her at 0.1
}

// A press belongs to the room where it began, and the black takes none: held through a door's
// fade-out, or pressed under a fade, the button moves her neither in the room it leaves nor in
// the one it enters; the first press made once the room is in view does.
TEST(Fades, APressUnderAFadeActsOnNothingThereOrInTheNextRoom) {
  struct Caso {
    const char* name;
    int abre;             // frames after entering calle_4 at which the press is made (-1: held in)
    bool bajo_salida;     // made under a fade-out out of calle_4
  };
  const Caso casos[] = {
      {"held through the fade-out into the next room", -1, false},
      {"a click in the fade-in's black", 30, false},
      {"a click while the fade-in clears", 80, false},
      {"a click under a fade-out", 0, true},
  };
  for (const Caso& c : casos) {
    Harness h;
    h.start();
    h.st().trama = 3;
    h.st().bolso = 1;
    h.enter("calle_3", "calle_2");
    ASSERT_TRUE(h.until_open());
    auto* p = h.first<obj_player>();
    if (c.abre < 0) {
      h.point(p->x + 100, 144);
      h.world().input().left_button(true);  // held on from here
      ASSERT_TRUE(h.change_room("calle_4", "calle_3"));
    } else {
      ASSERT_TRUE(h.change_room("calle_4", "calle_3"));
      h.frames(c.abre);
      if (c.bajo_salida) {
        ASSERT_TRUE(h.until_open());
        cambiar_sala(h.world(), "calle_5", "calle_4");
        h.frames(10);
      }
      p = h.first<obj_player>();
      h.point(p->x + 100, 144);
      h.click();
    }
    p = h.first<obj_player>();
    const double x = p->x;
    const rt::EntityId id = p->id();
    for (int i = 0; i < 200; ++i) {
      h.tick();
      if (!h.first<obj_player>() || h.first<obj_player>()->id() != id) break;  // on into the next room
      ASSERT_DOUBLE_EQ(p->x, x) << c.name << ", frame " << i;
      ASSERT_EQ(p->moviendose, 0) << c.name;
    }
    h.world().input().left_button(false);
    ASSERT_TRUE(h.until_open());
    p = h.first<obj_player>();
    const double aqui = p->x;
    h.point(p->x + 100, 144);
    h.hold(3);
    h.frames(20);
    EXPECT_GT(p->x, aqui + 10) << c.name << ": a press made in view walks her";
  }
}

// A death is final: once her death pose shows, a room asked for by anyone else ends in the new
// game her death leads to; under the black of "muerte" nothing else leads anywhere; and a room
// asked for while the ending's fade-out darkens does not take its place.
TEST(Fades, OnceADeathHasBegunOnlyItsOwnRestartChangesTheRoom) {
  struct Caso {
    const char* name;
    std::function<void(Harness&)> morir;
  };
  const Caso casos[] = {
      {"her death pose", [](Harness& h) { set_pose(*h.first<obj_player>(), "spr_muerte_normal", 0); }},
      {"the black of muerte",
       [](Harness& h) {
         cambiar_sala(h.world(), "muerte", "calle_3");
         h.frames(40);
       }},
      {"the ending's fade-out, still darkening",
       [](Harness& h) {
         cambiar_sala(h.world(), "final", "calle_3");
         h.frames(10);
       }},
  };
  for (const Caso& c : casos) {
    Harness h;
    h.start();
    h.st().trama = 3;
    h.st().bolso = 1;
    h.st().dinero = 50;
    h.enter("calle_3", "calle_2");
    ASSERT_TRUE(h.until_open());
    c.morir(h);
    cambiar_sala(h.world(), "lv_autobus", "calle_3");
    std::string antes = h.world().room_name();
    for (int i = 0; i < 300 && h.world().room_name() == antes; ++i) h.tick();
    EXPECT_EQ(h.world().room_name(), "nivel_logo") << c.name;
  }
}

}  // namespace
}  // namespace lira
