// The bus passenger's conversation, with a stand-in passenger and bus front.
#include <gtest/gtest.h>

#include "conversation/fixture.h"

namespace lira::test {
namespace {

struct Charla : Sala {
  obj_npc_base* teo = nullptr;
  rt::Entity* bus = nullptr;
  Charla() {
    teo = static_cast<obj_npc_base*>(w().create("obj_teodor", 140, 140));
    bus = w().create("obj_bus_delante", 0, 0);
    // Far longer than any talk here: next() takes at most 12 + 2 + 20 = 34 frames, so thirteen
    // lines use up to 442. A timer near 180 at the end can then only have been armed by the talk
    // itself.
    bus->alarm[0] = 5000;
    h.frames(2);
  }
  obj_dialogo_base* line() { return w().first<obj_dialogo_base>(); }
  // As the passenger's talk action does: talk = 1, then the approach creates the line.
  void open() {
    // Set before the line is created, because the conversation reads it then; with trama past 2 it
    // comes out of the creation as 14.
    st().talk = 1;
    crear_con_jefe(w(), "obj_dialogo_teodor", teo->x, teo->y, teo->id());
  }
  // Completes and closes the current line; returns once it is gone.
  void next() {
    // The id is kept because line() would return the successor once this line has closed.
    const rt::EntityId id = line()->id();
    // A press during the ten-frame fade-in completes nothing. After 12 frames the first press
    // shows the whole text, the second starts the close, and its fade fits in the 20 frames
    // allowed.
    h.frames(12);
    press_now();
    press_now();
    ASSERT_TRUE(h.until([&] { return !w().get(id); }, 20));
  }
};

struct Fila {
  int talk;
  const char* habla;
  const char* label;
  const char* pose;  // the passenger's pose while the line is up
};

TEST(Teodor, WholeTalkSetsSpeakersPosesAndTheEnding) {
  Charla c;
  c.st().trama = 2;
  c.open();
  const Fila filas[] = {
      {1, "Teodor", "Hombre:", "spr_teodor_vivo_hablando"},
      {2, "Pajaro_vivo", "Hombre:", "spr_teodor_vivo_pajaro"},
      {3, "Teodor", "Teodor:", "spr_teodor_vivo_hablando"},
      {4, "Lira", "Lira:", "spr_teodor_vivo_quieto"},
      {5, "Teodor", "Teodor:", "spr_teodor_vivo_hablando"},
      {6, "Lira", "Lira:", "spr_teodor_vivo_quieto"},
      {7, "Pajaro_vivo", "Teodor:", "spr_teodor_vivo_pajaro"},
      {8, "Teodor", "Teodor:", "spr_teodor_vivo_hablando"},
      {9, "Lira", "Lira:", "spr_teodor_vivo_quieto"},
      {10, "Teodor", "Teodor:", "spr_teodor_vivo_hablando"},
      {11, "Lira", "Lira:", "spr_teodor_mata_pajaro"},
      {12, "Pajaro_muerto", "Teodor:", "spr_teodor_muerto_pajaro"},
      {13, "Teodor_2", "Teodor:", "spr_teodor_muerto_hablando"},
  };
  for (const Fila& f : filas) {
    SCOPED_TRACE(f.talk);
    obj_dialogo_base* l = c.line();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(c.st().talk, f.talk);
    EXPECT_EQ(l->habla, f.habla);
    // rfind with position 0 can match only at the start, so this tests that the text begins with
    // the label.
    EXPECT_EQ(l->bla.rfind(f.label, 0), 0u) << l->bla;
    EXPECT_EQ(l->jefe.id, c.teo->id());  // handed on from line to line
    EXPECT_EQ(pose_of(*c.teo), f.pose);
    EXPECT_EQ(c.st().conversacion, 1);
    EXPECT_EQ(c.st().accion, 0);
    obj_player& p = c.player();
    if (std::string(f.habla) == "Lira") {
      EXPECT_EQ(pose_of(p), p.base_hablar);
      EXPECT_DOUBLE_EQ(p.vel_animacion, c.st().velocidad_animaciones);
    } else {
      EXPECT_EQ(pose_of(p), p.base_actual);
      EXPECT_DOUBLE_EQ(p.vel_animacion, 0);
    }
    EXPECT_EQ(c.st().teodor, f.talk >= 11 ? 1 : 0);
    if (f.talk == 13) {  // after the bird's death he speaks at half speed
      EXPECT_DOUBLE_EQ(c.teo->vel_animacion, c.st().velocidad_animaciones / 2);
    }
    EXPECT_EQ(c.w().count<obj_dialogo_base>(), 1);
    c.next();
    if (f.talk < 13) {
      EXPECT_NE(c.line(), nullptr) << "a line is always up until the end";
    }
  }
  EXPECT_EQ(c.line(), nullptr);
  EXPECT_EQ(c.st().conversacion, 0);
  EXPECT_EQ(c.st().accion, 1);
  EXPECT_DOUBLE_EQ(c.st().trama, 3);
  EXPECT_EQ(pose_of(*c.teo), "spr_teodor_muerto_quieto");
  EXPECT_EQ(pose_of(c.player()), c.player().base_actual);
  EXPECT_GE(c.bus->alarm[0], 178);  // armed for 180 on the closing frame, whatever it was
  EXPECT_LE(c.bus->alarm[0], 180);
}

TEST(Teodor, LaterTalksShowOnlyLine14AndTouchNothing) {
  for (double trama : {2.1, 3.0, 4.0}) {
    SCOPED_TRACE(trama);
    Charla c;
    c.st().trama = trama;
    c.st().teodor = trama == 2.1 ? 0 : 1;
    c.open();
    ASSERT_NE(c.line(), nullptr);
    EXPECT_EQ(c.st().talk, 14);
    EXPECT_EQ(c.line()->bla, catalogue(c.h.game()).text(Table::lines, "Teodor_14", c.st()));
    EXPECT_EQ(c.line()->habla, "Teodor_2");
    EXPECT_DOUBLE_EQ(c.teo->vel_animacion,
                     c.st().velocidad_animaciones * (c.st().teodor == 1 ? 0.5 : 1));
    const int bus_before = c.bus->alarm[0];
    c.next();
    EXPECT_EQ(c.line(), nullptr);
    EXPECT_EQ(c.st().conversacion, 0);
    EXPECT_EQ(c.st().accion, 1);
    EXPECT_DOUBLE_EQ(c.st().trama, trama);
    // One next() lasts at most 34 frames, inside the margin of 40, while re-arming to 180 would
    // drop the timer by thousands.
    EXPECT_GT(c.bus->alarm[0], bus_before - 40);  // only counted down, not re-armed
    EXPECT_LT(c.bus->alarm[0], bus_before);
  }
}

TEST(Teodor, KillPosePlaysOnceDuringLine11AndHolds) {
  Charla c;
  c.st().trama = 2;
  c.open();
  while (c.st().talk < 11) c.next();
  ASSERT_EQ(c.line()->habla, "Lira");
  ASSERT_EQ(pose_of(*c.teo), "spr_teodor_mata_pajaro");
  const int last = c.teo->image_number() - 1;
  // With only two frames or fewer, the check that the shown frame never goes back would prove
  // little.
  ASSERT_GT(last, 1);
  int previous = 0;
  for (int f = 0; f < 200; ++f) {
    c.h.tick();
    ASSERT_EQ(pose_of(*c.teo), "spr_teodor_mata_pajaro");
    const int shown = c.teo->sprite_index->frame_for(c.teo->image_index);
    ASSERT_GE(shown, previous) << "the kill never starts over, frame " << f;
    previous = shown;
  }
  EXPECT_DOUBLE_EQ(c.teo->image_index, last);
  EXPECT_EQ(c.st().teodor, 1);
}

}  // namespace
}  // namespace lira::test
