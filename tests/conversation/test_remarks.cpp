// Remarks: the close on the frame after a press or after 180 x vel_alarm frames, the two
// heights, directly created remarks, the generic kinds.
#include <gtest/gtest.h>

#include <cmath>

#include "conversation/fixture.h"

namespace lira::test {
namespace {

struct Comentario : Sala {
  // As the openers do: the remark with conversacion = 1.
  obj_comentario_base* open(const std::string& kind) {
    st().conversacion = 1;
    return static_cast<obj_comentario_base*>(w().create(kind, player().x, player().y));
  }
  // By id: a removed remark is freed at the end of its frame.
  bool alive(rt::EntityId id) { return w().get(id) != nullptr; }
};

TEST(Remarks, GenericKindsShowTheirTextAndPutThePlayerInHerTalkingPose) {
  struct Caso {
    const char* kind;
    Table table;
    const char* key;
    double height;
  };
  const Caso casos[] = {
      {"obj_dialogo_no", Table::remarks, "hablar_con_cosas", 10},
      {"obj_coger_no_A", Table::replies, "coger_no_A", 20},
      {"obj_usar_no", Table::replies, "usar_no", 20},
      {"obj_coger_no_tengo_bolso", Table::replies, "no_tengo_bolso", 20},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.kind);
    Comentario t;
    obj_comentario_base* r = t.open(c.kind);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->blabla, catalogue(t.h.game()).text(c.table, c.key, t.st()));
    EXPECT_EQ(r->habla, "Lira");
    EXPECT_EQ(pose_of(t.player()), t.player().base_hablar);
    t.h.tick();
    EXPECT_EQ(r->unavez, 2);  // complete from its first frame
    // One line centred on the view, at the player's head minus the kind's height.
    auto texts = t.texts();
    const auto& font = t.w().assets().font("fuente_1");
    const rt::View& v = t.w().view();
    const obj_player& p = t.player();
    const double head = p.y - p.sprite_index->height * std::abs(p.image_yscale) - c.height;
    // Eight outline copies, then the white text; each copy has the same lines.
    ASSERT_FALSE(texts.empty());
    ASSERT_EQ(texts.size() % 9, 0u);
    const std::size_t lines = texts.size() / 9;
    const auto& first = texts[texts.size() - lines];
    EXPECT_EQ(first.color, rt::c_white);
    EXPECT_NEAR(first.y + lines * 60 * 0.2 / 2, head, 0.01);
    for (std::size_t i = texts.size() - lines; i < texts.size(); ++i) {
      EXPECT_LE(rt::text_width(font, texts[i].what), 800);
      EXPECT_NEAR(texts[i].x + rt::text_width(font, texts[i].what) * 0.2 / 2, v.x + v.w / 2, 0.01);
    }
  }
}

TEST(Remarks, OpenedThroughAnOpenerClosesOnTheFrameAfterAPress) {
  Comentario t;
  obj_comentario_base* r = t.open("obj_dialogo_no");
  const rt::EntityId rid = r->id();
  t.h.frames(5);
  t.press_now();
  EXPECT_TRUE(t.alive(rid));
  EXPECT_EQ(t.st().conversacion, 1);
  t.h.tick();
  EXPECT_FALSE(t.alive(rid));
  EXPECT_EQ(t.st().conversacion, 0);
  EXPECT_EQ(pose_of(t.player()), t.player().base_actual);
}

TEST(Remarks, TheKeysOfALineCloseItAsAPressDoes) {
  for (const rt::Key k : {rt::Key::space, rt::Key::enter, rt::Key::period}) {
    SCOPED_TRACE(rt::key_name(k));
    Comentario t;
    const rt::EntityId rid = t.open("obj_dialogo_no")->id();
    t.h.frames(5);
    t.tecla(rt::Key::a);
    t.h.tick();
    ASSERT_TRUE(t.alive(rid));
    t.tecla(k);
    t.h.tick();
    EXPECT_FALSE(t.alive(rid));
    EXPECT_EQ(t.st().conversacion, 0);
  }
}

TEST(Remarks, ThePressThatOpensItDoesNotCloseIt) {
  Comentario t;
  auto* cosa = t.w().create("obj_cosa", 160, 130);
  t.h.frames(2);
  t.st().actividad = "mirar";
  t.h.point_at(cosa->bbox());
  t.h.tick();
  t.press_now();  // the held handler opens the remark in this frame
  auto* r = t.w().first<obj_dialogo_no>();
  const rt::EntityId rid = r->id();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(t.st().conversacion, 1);
  t.h.frames(3);
  EXPECT_TRUE(t.alive(rid));
  t.h.point(250, 40);
  t.press_now();
  t.h.tick();
  EXPECT_FALSE(t.alive(rid));
}

TEST(Remarks, WithoutAPressItClosesAfter180TimesVelAlarmFrames) {
  for (double vel_alarm : {1.0, 1.5}) {
    SCOPED_TRACE(vel_alarm);
    Comentario t;
    t.st().vel_alarm = vel_alarm;
    obj_comentario_base* r = t.open("obj_coger_no_A");
    const rt::EntityId rid = r->id();
    const int n = static_cast<int>(std::lround(180 * vel_alarm));
    t.h.frames(n - 1);
    EXPECT_TRUE(t.alive(rid));
    t.h.tick();
    EXPECT_FALSE(t.alive(rid));
    EXPECT_EQ(t.st().conversacion, 0);
  }
}

TEST(Remarks, ItStopsAWalkingPlayer) {
  Comentario t;
  rt::Path path;
  path.points = {{t.player().x, t.player().y}, {t.player().x + 200, t.player().y}};
  t.player().path_start(path, 1, true);
  t.player().moviendose = 1;
  t.h.frames(3);
  const double x = t.player().x;
  t.open("obj_dialogo_no");
  EXPECT_FALSE(t.player().path_active);
  EXPECT_EQ(t.player().moviendose, 0);
  t.h.frames(5);
  EXPECT_DOUBLE_EQ(t.player().x, x);
}

TEST(Remarks, ACreatedDirectlyRemarkCannotBeClickedAwayAndLocksNothing) {
  Comentario t;
  t.st().conversacion = 0;
  t.st().accion = 1;
  auto* r = t.w().create("obj_usar_no", 160, 130);
  const rt::EntityId rid = r->id();
  EXPECT_EQ(t.st().conversacion, 0);
  for (int i = 0; i < 20; ++i) {
    t.press_now();
    t.h.tick();
  }
  EXPECT_TRUE(t.alive(rid));
  EXPECT_EQ(t.st().conversacion, 0);
  EXPECT_EQ(t.st().accion, 1);
  t.h.frames(180 - 40 - 1);
  EXPECT_TRUE(t.alive(rid));
  t.h.tick();
  EXPECT_FALSE(t.alive(rid));
}

// A remark made directly closes without touching what came after it: a walk started under it
// goes on in the walk pose, and a line opened under it keeps its lock and its speaker's pose.
TEST(Remarks, ADirectRemarkClosesWithoutTouchingHerWalkHerPoseOrTheLocksItDidNotTake) {
  {
    SCOPED_TRACE("she walks off under it");
    Comentario t;
    const rt::EntityId rid = t.w().create("obj_usar_no", 160, 130)->id();
    t.h.point(400, 140);
    t.w().input().left_button(true);  // the walk toward the pointer, until the remark is gone
    ASSERT_TRUE(t.h.until([&] { return !t.alive(rid); }, 400));
    t.w().input().left_button(false);
    t.h.tick();
    EXPECT_TRUE(t.player().path_active) << "her walk goes on";
    EXPECT_EQ(pose_of(t.player()), t.player().base_andar);
    EXPECT_GT(t.player().image_speed, 0) << "walking, not gliding";
  }
  {
    SCOPED_TRACE("a line comes up under it");
    Comentario t;
    const rt::EntityId rid = t.w().create("obj_usar_no", 160, 130)->id();
    t.h.frames(100);
    t.st().talk = 1;
    t.w().create("obj_linea_prueba", 0, 0);
    t.st().conversacion = 1;
    t.st().accion = 0;
    t.h.frames(100);  // the remark's time runs out while the line is up
    ASSERT_FALSE(t.alive(rid));
    EXPECT_TRUE(t.w().exists<obj_dialogo_base>());
    EXPECT_EQ(t.st().conversacion, 1);
    EXPECT_EQ(t.st().accion, 0);
  }
  {
    SCOPED_TRACE("she stands still under it");
    Comentario t;
    const rt::EntityId rid = t.w().create("obj_usar_no", 160, 130)->id();
    EXPECT_EQ(pose_of(t.player()), t.player().base_hablar);
    ASSERT_TRUE(t.h.until([&] { return !t.alive(rid); }, 400));
    EXPECT_EQ(pose_of(t.player()), t.player().base_actual) << "the talking pose it gave her ends";
  }
  {
    SCOPED_TRACE("another remark comes up over it");
    Comentario t;
    const rt::EntityId rid = t.w().create("obj_usar_no", 160, 130)->id();
    t.h.frames(20);
    const rt::EntityId otra = t.open("obj_dialogo_no")->id();
    t.h.tick();
    EXPECT_FALSE(t.alive(rid)) << "one text above her head, not two";
    EXPECT_TRUE(t.alive(otra));
    EXPECT_EQ(t.st().conversacion, 1);
  }
}

TEST(Remarks, EveryKeyTheSharedKindsAskForIsInTheCatalogue) {
  Sala s;
  const Catalogue& c = catalogue(s.h.game());
  for (const char* key : {"hablar_con_cosas"}) EXPECT_TRUE(c.has(Table::remarks, key)) << key;
  for (const char* key : {"coger_no_A", "usar_no", "no_tengo_bolso"})
    EXPECT_TRUE(c.has(Table::replies, key)) << key;
  const obj_dialogo_teodor teodor;
  for (const LineaConv& l : teodor.def().lineas)
    EXPECT_TRUE(c.has(Table::lines, l.clave)) << l.clave;
}

}  // namespace
}  // namespace lira::test
