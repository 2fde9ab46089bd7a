// Idle characters: still from their creation until timer 0, then an action pose that ends in a
// pause on the still pose; conversations and new pictures take over from the pause.
#include "fixture.h"

#include "world/home/calle_lira.h"
#include "world/home/casa_lira.h"

namespace lira::test {
namespace {

// Laughs (the 2-frame test picture) after timer 0, then stands on the tall picture.
struct obj_prueba_reposo : obj_npc_base {
  RT_KIND(obj_prueba_reposo, obj_npc_base)
  void on_create() override {
    set_pose(*this, "spr_prueba_alto", 0);
    create_npc(*this, "spr_prueba_alto", "derecha", "Reposo");
    reposo = {.accion = "spr_prueba", .fin = "spr_prueba", .quieta = "spr_prueba_alto"};
  }
};

// A character without an idle cycle of its own: timer 0 only starts it.
struct obj_prueba_simple : obj_npc_base {
  RT_KIND(obj_prueba_simple, obj_npc_base)
  void on_create() override {
    create_npc(*this, "spr_prueba", "derecha", "Simple");
    set_pose(*this, "spr_prueba", 0);  // chosen after the routine: still stopped on it
  }
};

Harness::Options con_reposo() {
  Harness::Options o = opciones();
  auto base = o.setup;
  o.setup = [base](rt::World& w, Game& g) {
    base(w, g);
    w.add_kind<obj_prueba_reposo>();
    w.add_kind<obj_prueba_simple>();
  };
  return o;
}

class Reposo : public ::testing::Test {
 protected:
  void SetUp() override {
    h = std::make_unique<Harness>(con_reposo());
    h->enter("sala_prueba");
  }
  std::unique_ptr<Harness> h;
};

TEST_F(Reposo, StillUntilTimer0ThenActionThenAPauseOnTheStillPose) {
  auto& c = *h->world().create<obj_prueba_reposo>(200, 140);
  EXPECT_DOUBLE_EQ(c.vel_animacion, h->st().velocidad_animaciones);
  h->frames(119);
  EXPECT_DOUBLE_EQ(c.image_speed, 0);
  EXPECT_EQ(pose_of(c), "spr_prueba_alto");
  h->tick();  // timer 0, 120 frames after creation
  EXPECT_EQ(pose_of(c), "spr_prueba");
  EXPECT_DOUBLE_EQ(c.image_speed, h->st().velocidad_animaciones);

  ASSERT_TRUE(h->until([&] { return pose_is(c, "spr_prueba_alto"); }, 100));
  EXPECT_EQ(c.alarm[0], 240);
  const double frame = c.image_index;
  h->frames(239);
  EXPECT_DOUBLE_EQ(c.image_speed, 0);
  EXPECT_DOUBLE_EQ(c.image_index, frame);
  EXPECT_EQ(pose_of(c), "spr_prueba_alto");
  h->tick();
  EXPECT_EQ(pose_of(c), "spr_prueba");
  EXPECT_GT(c.image_speed, 0);
}

TEST_F(Reposo, ALineOrANewPictureEndsTheStop) {
  auto& c = *h->world().create<obj_prueba_reposo>(200, 140);
  auto& s = *h->world().create<obj_prueba_simple>(150, 140);
  h->frames(5);
  ASSERT_DOUBLE_EQ(s.image_speed, 0);  // stopped on the picture it chose after create_npc
  h->st().conversacion = 1;  // the conversation sets the poses and speeds now
  h->tick();
  EXPECT_DOUBLE_EQ(c.image_speed, h->st().velocidad_animaciones);
  EXPECT_FALSE(c.parada);

  h->st().conversacion = 0;
  set_pose(s, "spr_prueba_alto");
  h->tick();
  EXPECT_DOUBLE_EQ(s.image_speed, h->st().velocidad_animaciones);
}

TEST_F(Reposo, WithoutACycleTimer0StartsAnAnimationThatLoops) {
  auto& s = *h->world().create<obj_prueba_simple>(150, 140);
  h->frames(120);
  EXPECT_GT(s.image_speed, 0);
  h->frames(100);  // past several ends of its 2-frame picture
  EXPECT_GT(s.image_speed, 0);
  EXPECT_EQ(s.alarm[0], -1);
}

// The baby and the beggar of the home use the same cycle.
TEST(ReposoEnCasa, TheBabyAndTheBeggarRestBetweenTwoMovements) {
  struct Caso {
    const char* room;
    double trama;
    const char* kind;
    const char* pose;
  };
  for (const Caso& k : {Caso{"casa_lira", 0.3, "obj_bebe", "spr_bebe"},
                        Caso{"calle_lira", 2, "obj_mendigo", "spr_mendigo_bebiendo"}}) {
    SCOPED_TRACE(k.kind);
    Harness h;
    h.start();
    h.st().trama = k.trama;
    h.enter(k.room);
    auto all = h.world().all(k.kind);
    ASSERT_EQ(all.size(), 1u);
    rt::Entity& c = *all.front();
    h.frames(60);
    EXPECT_DOUBLE_EQ(c.image_speed, 0);
    EXPECT_DOUBLE_EQ(c.image_index, 0);
    ASSERT_TRUE(h.until([&] { return c.image_speed > 0; }, 200));
    ASSERT_TRUE(h.until([&] { return c.image_speed == 0; }, 2000));
    EXPECT_EQ(pose_of(c), k.pose);
    EXPECT_DOUBLE_EQ(c.image_index, 0);
    EXPECT_EQ(c.alarm[0], 240);
    h.frames(200);
    EXPECT_DOUBLE_EQ(c.image_speed, 0);
    EXPECT_DOUBLE_EQ(c.image_index, 0);
  }
}

}  // namespace
}  // namespace lira::test
