// The protagonist's own rules: the walk toward the held pointer, creation by room and stage,
// money, path ends, and the walk grid.
#include "fixture.h"

namespace lira::test {
namespace {

TEST_F(Sala, PointerWithin15PixelsOfHerXDoesNotWalk) {
  hold_at(p().x + 15, 120, 5);
  EXPECT_EQ(p().moviendose, 0);
  EXPECT_DOUBLE_EQ(p().x, 100);

  hold_at(p().x - 16, 120, 2);
  EXPECT_EQ(p().moviendose, 1);
  EXPECT_TRUE(p().path_active);
  EXPECT_EQ(pose_of(p()), p().base_andar);
  EXPECT_TRUE(facing_left(p()));
  ASSERT_TRUE(walk_ends());
  EXPECT_DOUBLE_EQ(p().x, 84);
  EXPECT_DOUBLE_EQ(p().y, 120);
  EXPECT_EQ(pose_of(p()), p().base_actual);
  EXPECT_EQ(p().encola, "yo");
}

TEST_F(Sala, HoldingOverAnInteractableRunsItsHandlerInsteadOfWalking) {
  auto& cosa = put<obj_prueba_cosa>(200, 140);
  h->point(200, 135);
  h->tick();  // the pointer enters it: the cursor shows the verb
  EXPECT_FALSE(cursor_es_base(h->world()));
  h->hold(3);  // "mirar": its examine remark opens at once
  EXPECT_EQ(p().moviendose, 0);
  EXPECT_DOUBLE_EQ(p().x, 100);
  EXPECT_EQ(h->count("obj_prueba_abierto"), 1);
  EXPECT_EQ(h->st().conversacion, 1);
  (void)cosa;
}

TEST_F(Sala, NoWalkOntoDoorsOrInterfaceAreas) {
  put<obj_prueba_puerta>(250, 140);
  h->st().accion = 0;  // doors are not selected while locked, so the cursor stays plain...
  h->point(250, 135);
  h->tick();
  h->st().accion = 1;
  ASSERT_TRUE(cursor_es_base(h->world()));
  h->hold(3);  // ...and the pointer on the door still does not walk her onto it
  EXPECT_EQ(p().moviendose, 0);

  // The verb button at the bottom-right corner of the view.
  const rt::View& v = h->world().view();
  hold_at(v.x + v.w - 18, v.y + v.h - 12, 3);
  EXPECT_EQ(p().moviendose, 0);
  EXPECT_DOUBLE_EQ(p().x, 100);
}

// It is the pointer that must miss the door, not her box placed at it: a click on the floor
// just below a door (its box ends at y 124, hers would reach 40 px above the pointer) walks her.
TEST_F(Sala, AClickJustBelowADoorWalksHerThere) {
  put<obj_prueba_puerta>(250, 124);
  hold_at(250, 140, 2);
  EXPECT_EQ(p().moviendose, 1);
  ASSERT_TRUE(walk_ends());
  EXPECT_DOUBLE_EQ(p().x, 250);
  EXPECT_DOUBLE_EQ(p().y, 140);
}

// The walk to the collapse with no way there does not leave the input locked: she falls where
// the walk would have ended, the collapse line comes, and one line says why.
TEST_F(Sala, TheCollapseWalkWithNoPathPlacesHerAtTheSpot) {
  // A wall across the room between her and the spot, the grid rebuilt with it.
  h->world().create("obj_obstaculo_caja", 200, 100)->image_yscale = 60 / 16.0;
  recalcular_grid(h->world());
  h->st().trama = 0.6;
  h->st().conversacion = 1;
  h->st().accion = 0;
  testing::internal::CaptureStderr();
  p().alarm[0] = 1;
  h->tick();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_DOUBLE_EQ(p().x, 275);
  EXPECT_DOUBLE_EQ(p().y, kLinea);
  EXPECT_EQ(h->st().talk, 14);
  EXPECT_EQ(h->count("obj_dialogo_nevera"), 1);
  EXPECT_NE(err.find("lira: "), std::string::npos);
}

TEST_F(Sala, UnreachableTargetFallsBackToTheWalkLineOrLeavesHerStanding) {
  hold_at(250, 50, 1);  // inside the wall
  ASSERT_TRUE(walk_ends());
  EXPECT_DOUBLE_EQ(p().x, 250);
  EXPECT_DOUBLE_EQ(p().y, kLinea);

  // Inside the pillar, which also blocks the walk line at that x.
  p().vel_animacion = 0.1;
  hold_at(30, 130, 3);
  EXPECT_EQ(p().moviendose, 0);
  EXPECT_FALSE(p().path_active);
  EXPECT_DOUBLE_EQ(p().x, 250);
  EXPECT_EQ(pose_of(p()), p().base_actual);
  EXPECT_DOUBLE_EQ(p().image_speed, 0);
}

TEST_F(Sala, BothSearchesFailingDuringAWalkKeepsTheOldPath) {
  h->point(200, 130);
  h->world().input().left_button(true);
  h->frames(3);
  ASSERT_EQ(p().moviendose, 1);
  h->point(30, 130);  // no path there: the walk toward (200, 130) goes on
  h->frames(2);
  h->world().input().left_button(false);
  EXPECT_EQ(p().moviendose, 1);
  EXPECT_TRUE(p().path_active);
  EXPECT_EQ(pose_of(p()), p().base_andar);
  ASSERT_TRUE(walk_ends());
  EXPECT_DOUBLE_EQ(p().x, 200);
}

TEST_F(Sala, NegativeMoneyIsZeroOnHerNextFrame) {
  h->st().dinero = -10;
  h->tick();
  EXPECT_EQ(h->st().dinero, 0);
}

TEST_F(Sala, ItemInHandOrLockedInputDoesNotWalk) {
  for (auto [accion, conversacion] : {std::pair{2, 0}, {0, 0}, {1, 1}}) {
    h->st().accion = accion;
    h->st().conversacion = conversacion;
    hold_at(200, 130, 2);
    EXPECT_EQ(p().moviendose, 0) << accion << "/" << conversacion;
  }
}

struct Creation {
  const char* room;
  double trama;
  const char* pose;
  bool left;
  int accion;
};

TEST(PlayerCreation, PoseAndFacingByRoomAndStage) {
  const Creation cases[] = {
      {"celda", -1, "spr_mujer_quieta_celda", false, 0},
      // The lawyer and the inspector hold the input from their rooms' start.
      {"celda", 2, "spr_mujer_quieta_normal", false, 0},
      {"sala_interrogatorios", 2, "spr_sentada_int", false, 0},
      {"sala_interrogatorios", 0.3, "spr_sentada_int", false, 0},
      {"casa_lira", 0, "spr_mujer_quieta_inicio", true, 1},
      {"sala_prueba", 0.3, "spr_mujer_quieta_normal", false, 1},
      {"sala_prueba", 0.5, "spr_mujer_quieta_leche", false, 1},
      {"sala_prueba", 4, "spr_mujer_quieta_normal", false, 1},
      {"sala_prueba", 3, "spr_mujer_quieta_bolso", false, 1},
  };
  for (const Creation& c : cases) {
    Harness h(opciones());
    h.start();
    h.st().trama = c.trama;
    h.enter(c.room);
    SCOPED_TRACE(std::string(c.room) + " " + std::to_string(c.trama));
    auto* p = h.first<obj_player>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(pose_of(*p), c.pose);
    EXPECT_EQ(facing_left(*p), c.left);
    EXPECT_EQ(h.st().accion, c.accion);
    EXPECT_EQ(p->encola, "yo");
    EXPECT_EQ(h.count("obj_camara"), 1);
  }
}

TEST(PlayerCreation, MilkStageWalksWithTheMilk) {
  Harness h(opciones());
  h.start();
  h.st().trama = 0.5;
  h.enter("sala_prueba");
  auto* p = h.first<obj_player>();
  EXPECT_EQ(p->base_andar, "spr_mujer_andar_leche");
  EXPECT_EQ(p->base_actual, "spr_mujer_quieta_leche");
}

TEST_F(Sala, SeatedPathEndsSkipTheDispatchButThePenMarkerStillWorks) {
  auto& vieja = put<obj_vieja>(200, 140);
  verbo("hablar");
  set_pose(p(), "spr_mujer_sentada");
  p().encola = "vieja";
  p().moviendose = 1;
  p().camino = 2;
  rt::Path path;
  path.add(100, 140);
  path.add(110, 140);
  p().path_start(path, 1, true);
  ASSERT_TRUE(h->until([&] { return !p().path_active; }, 100));
  // No dispatch: nothing was armed. (The pen remark itself stops her and drops what she had
  // queued, as every remark does.)
  EXPECT_EQ(vieja.alarm[1], -1);
  EXPECT_EQ(p().encola, "yo");
  EXPECT_EQ(h->count("obj_boli_cogido"), 1);
  EXPECT_EQ(p().camino, 0);
}

TEST_F(Sala, GridRebuildSeesCollisionBoxesWhereTheyAreNow) {
  auto& npc = put<obj_prueba_npc>(200, 140);
  auto& caja = put<obj_npc_colision>(0, 0);
  caja.jefe = npc.id();
  h->tick();  // its draw phase moves it onto its owner
  EXPECT_DOUBLE_EQ(caja.x, 200);
  recalcular_grid(h->world());
  EXPECT_TRUE(h->game().grid.blocked_at(205, 145));

  npc.x = 230;
  h->tick();
  // Until the next rebuild the old cells stay blocked.
  EXPECT_TRUE(h->game().grid.blocked_at(205, 145));
  EXPECT_FALSE(h->game().grid.blocked_at(240, 145));
  recalcular_grid(h->world());
  EXPECT_FALSE(h->game().grid.blocked_at(205, 145));
  EXPECT_TRUE(h->game().grid.blocked_at(240, 145));

  // The player's walk rebuilds first: a click on the box now goes to the walk line... which the
  // box covers too, so she stays.
  hold_at(240, 150, 1);
  EXPECT_EQ(p().moviendose, 0);
}

TEST_F(Sala, GridIsBuiltAtRoomStartFromTheObstacles) {
  const rt::Grid& g = h->game().grid;
  EXPECT_EQ(g.columns(), kRoomW / 4);
  EXPECT_EQ(g.rows(), 40);
  EXPECT_TRUE(g.blocked_at(10, 10));
  EXPECT_TRUE(g.blocked_at(30, 150));
  EXPECT_FALSE(g.blocked_at(100, 140));
}

TEST_F(Sala, EndOfAnimationTable) {
  // The death pose holds its last frame and leads to the logo after 60 frames.
  set_pose(p(), "spr_muerte_normal", 0);
  p().vel_animacion = 1;
  ASSERT_TRUE(h->until([&] { return p().alarm[9] > 0; }, 200));
  const int last = p().image_number() - 1;
  h->frames(3);
  EXPECT_DOUBLE_EQ(p().image_index, last);
  ASSERT_TRUE(h->until([&] { return h->count("obj_fundido_negro_salir") > 0; }, 100));
  EXPECT_EQ(h->st().door, "nivel_logo");

  // Getting up with the bag: moved by (-15, -3) and free again.
  Harness h2(opciones());
  h2.enter("sala_prueba");
  auto& q = *h2.first<obj_player>();
  h2.st().accion = 0;
  set_pose(q, "spr_mujer_bolso_levantandose", 0);
  q.vel_animacion = 1;
  ASSERT_TRUE(h2.until([&] { return pose_is(q, "spr_mujer_quieta_bolso"); }, 200));
  EXPECT_DOUBLE_EQ(q.x, 85);
  EXPECT_DOUBLE_EQ(q.y, kLinea - 3);
  EXPECT_EQ(h2.st().accion, 1);
}

}  // namespace
}  // namespace lira::test

namespace lira::test {
namespace {

TEST_F(Sala, EndOfTheFridgeSceneSwapsInTheMilkAndWalksHerToTheCollapse) {
  h->st().trama = 0.6;
  set_pose(p(), "spr_abrir_nevera", 3);
  h->tick();
  EXPECT_EQ(p().base_actual, "spr_mujer_quieta_leche");
  EXPECT_EQ(p().base_andar, "spr_mujer_andar_leche");
  EXPECT_DOUBLE_EQ(p().image_index, 8);
  h->st().trama = 0.6;
  h->tick();  // timer 0: the walk right to (275, linea), queued "caerse"
  EXPECT_EQ(h->st().conversacion, 1);
  EXPECT_EQ(p().encola, "caerse");
  EXPECT_EQ(p().moviendose, 1);
  EXPECT_FALSE(facing_left(p()));
  ASSERT_TRUE(walk_ends());
  EXPECT_DOUBLE_EQ(p().x, 275);
  EXPECT_EQ(h->st().talk, 14);
}

TEST_F(Sala, HitWhileSeatedThenGettingUpWithTheBag) {
  h->st().accion = 0;
  h->st().conversacion = 1;
  set_pose(p(), "spr_mujer_sentada");
  p().alarm[10] = 1;
  h->tick();
  EXPECT_EQ(pose_of(p()), "spr_mujer_sentada_golpe");
  ASSERT_TRUE(h->until([&] { return p().alarm[11] > 0; }, 2000));
  EXPECT_DOUBLE_EQ(p().x, 101);
  EXPECT_EQ(p().alarm[11], 120);
  ASSERT_TRUE(h->until([&] { return pose_is(p(), "spr_mujer_bolso_levantandose"); }, 200));
  ASSERT_TRUE(h->until([&] { return pose_is(p(), "spr_mujer_quieta_bolso"); }, 2000));
  EXPECT_DOUBLE_EQ(p().x, 86);
  EXPECT_EQ(h->st().accion, 1);
  EXPECT_EQ(h->st().conversacion, 0);
}

TEST_F(Sala, DoorOpeningPoseHoldsItsLastFrame) {
  set_pose(p(), "spr_abrir_puerta", 0);
  p().vel_animacion = 0.4;
  const int last = p().image_number() - 1;
  h->frames(200);
  EXPECT_DOUBLE_EQ(p().image_index, last);
  EXPECT_DOUBLE_EQ(p().vel_animacion, 0);
}

}  // namespace
}  // namespace lira::test
