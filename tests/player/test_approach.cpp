// Approach routines and the arrival dispatch, through the standard pattern of test kinds.
#include "fixture.h"

namespace lira::test {
namespace {

// Pointer over the upper body of a tall test character at (cx, 140): (cx, y).
void apuntar(Harness& h, double cx, double y) {
  h.point(cx, y);
  h.tick();
}

TEST_F(Sala, TalkFromAfarWalksTo30PixelsBesideAtPointerHeightAndOpensThroughTimer1) {
  auto& vieja = put<obj_vieja>(250, 140);
  verbo("hablar");
  apuntar(*h, 250, 130);
  h->hold(2);  // released long before she arrives
  EXPECT_EQ(p().mouse_xx, 220);
  EXPECT_EQ(p().mouse_yy, 130);
  EXPECT_EQ(p().encola, "vieja");
  EXPECT_EQ(p().moviendose, 1);
  EXPECT_FALSE(facing_left(p()));
  ASSERT_TRUE(walk_ends());
  EXPECT_DOUBLE_EQ(p().x, 220);
  EXPECT_DOUBLE_EQ(p().y, 130);
  EXPECT_EQ(p().encola, "yo");
  EXPECT_EQ(vieja.alarm[1], 1);  // fires on the next frame
  EXPECT_EQ(h->count("obj_prueba_abierto"), 0);
  h->tick();
  EXPECT_EQ(h->count("obj_prueba_abierto"), 1);
  EXPECT_EQ(h->st().conversacion, 1);
  EXPECT_EQ(h->st().talk, 1);
  // Facing each other: she looks right, the character left (mirrored).
  EXPECT_FALSE(facing_left(p()));
  EXPECT_EQ(vieja.direccion, "izquierda");
  EXPECT_TRUE(facing_left(vieja));
}

TEST_F(Sala, ApproachPointInsideTheWallGoesToTheWalkLine) {
  put<obj_vieja>(250, 140);
  verbo("hablar");
  apuntar(*h, 250, 90);  // (220, 90) is in the wall
  h->hold(1);
  EXPECT_EQ(p().mouse_xx, 220);
  EXPECT_EQ(p().mouse_yy, kLinea);
  ASSERT_TRUE(walk_ends());
  EXPECT_DOUBLE_EQ(p().y, kLinea);
}

TEST_F(Sala, InPlaceAndWithin80PixelsOpensAtOnceWithoutWalking) {
  auto& npc = put<obj_prueba_npc>(130, 140);  // its approach point is where she stands
  verbo("hablar");
  p().mouse_xx = 100;
  p().mouse_yy = 140;
  apuntar(*h, 130, 130);
  h->press();
  EXPECT_EQ(h->count("obj_prueba_abierto"), 1);
  EXPECT_EQ(p().moviendose, 0);
  EXPECT_DOUBLE_EQ(p().x, 100);
  (void)npc;

  // 80 pixels away or more: she walks.
  Harness far(opciones());
  far.enter("sala_prueba");
  auto& q = *far.first<obj_player>();
  far.world().create<obj_prueba_npc>(180, 140);
  far.st().actividad = "hablar";
  q.mouse_xx = 100;
  q.mouse_yy = 140;
  apuntar(far, 180, 130);
  far.press();
  EXPECT_EQ(far.count("obj_prueba_abierto"), 0);
  EXPECT_EQ(q.moviendose, 1);
  EXPECT_EQ(q.mouse_xx, 150);
}

TEST_F(Sala, ButtonStillHeldOnArrivalOpensOnTheNextFrame) {
  put<obj_prueba_npc>(200, 140);  // "grandote_1": no dispatch row
  verbo("hablar");
  apuntar(*h, 200, 130);
  h->world().input().left_button(true);
  ASSERT_TRUE(h->until([&] { return h->count("obj_prueba_abierto") == 1; }, 400));
  h->world().input().left_button(false);
  EXPECT_DOUBLE_EQ(p().x, 170);
}

TEST_F(Sala, KeyWithoutARowLeavesHerStandingThenANewClickOpensAtOnce) {
  put<obj_prueba_npc>(200, 140);
  verbo("hablar");
  apuntar(*h, 200, 130);
  h->hold(1);
  ASSERT_TRUE(walk_ends());
  h->frames(3);
  EXPECT_EQ(h->count("obj_prueba_abierto"), 0);
  EXPECT_EQ(p().encola, "grandote_1");
  EXPECT_EQ(pose_of(p()), p().base_actual);
  h->press();
  EXPECT_EQ(h->count("obj_prueba_abierto"), 1);
}

TEST_F(Sala, VerbChangedDuringTheWalkDecidesTheArrival) {
  auto& vieja = put<obj_vieja>(250, 140);
  verbo("hablar");
  apuntar(*h, 250, 130);
  h->hold(1);
  h->point(150, 150);  // open floor
  h->rclick();
  h->rclick();
  ASSERT_EQ(h->st().actividad, "mirar");
  ASSERT_TRUE(walk_ends());
  EXPECT_DOUBLE_EQ(p().vel_animacion, 0.1);
  EXPECT_EQ(vieja.alarm[1], -1);
  h->frames(2);
  EXPECT_EQ(h->count("obj_prueba_abierto"), 0);
  EXPECT_EQ(p().encola, "vieja");
}

TEST_F(Sala, TheVagabondIsApproachedAt45Pixels) {
  put<obj_vagabundo>(250, 140);
  verbo("hablar");
  apuntar(*h, 250, 138);
  h->hold(1);
  EXPECT_EQ(p().mouse_xx, 205);
  // From his right side, 45 to the right.
  Harness h2(opciones());
  h2.enter("sala_prueba");
  h2.world().create<obj_vagabundo>(60, 140);
  h2.st().actividad = "hablar";
  apuntar(h2, 60, 138);
  h2.hold(1);
  EXPECT_EQ(h2.first<obj_player>()->mouse_xx, 105);
}

TEST_F(Sala, TakePointsByKey) {
  struct Caso {
    const char* key;
    int expected;  // thing at x 250, player left of it
  };
  const Caso casos[] = {{"cosa", 230}, {"bolso", 210}, {"llaves_casa", 190}, {"llaves_no_tengo_bolso", 190},
                        {"puerta_comisaria_salir", 310}, {"asiento", 260}, {"cabina", 268}};
  for (const Caso& c : casos) {
    Harness hc(opciones());
    hc.enter("sala_prueba");
    auto* cosa = hc.world().create<obj_prueba_cosa>(250, 140);
    hc.st().actividad = "coger";
    hc.point(250, 135);
    empezar_coger(*cosa, c.key, "obj_prueba_abierto");
    EXPECT_EQ(hc.first<obj_player>()->mouse_xx, c.expected) << c.key;
    EXPECT_EQ(hc.first<obj_player>()->encola, c.key);
  }
}

// Standing where an approach ended reaches only what that spot is the approach point of: a
// thing across the room or a character whose own point is elsewhere makes her walk.
TEST_F(Sala, AnInstantOpenNeedsTheClickedEntitysOwnApproachPoint) {
  struct Caso {
    const char* que;
    const char* verbo;
    double x;      // where the second entity stands
    bool al_momento;
  };
  const Caso casos[] = {
      {"a thing 110 px away", "coger", 60, false},
      {"a character 40 px away, its point 30 px off", "hablar", 230, false},
      {"a thing whose take point is her spot", "coger", 190, true},
      {"a character whose talk point is her spot", "hablar", 140, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    Harness hc(opciones());
    hc.enter("sala_prueba");
    hc.st().trama = 2;
    obj_player& q = *hc.first<obj_player>();
    hc.world().create<obj_prueba_npc>(200, 140);
    hc.st().actividad = "hablar";
    apuntar(hc, 200, 130);
    hc.hold(1);
    ASSERT_TRUE(hc.until([&] { return q.moviendose == 0 && !q.path_active; }, 2000));
    ASSERT_DOUBLE_EQ(q.x, 170);  // nothing opened: "grandote_1" has no row
    if (std::string(c.verbo) == "coger") hc.world().create<obj_prueba_cosa>(c.x, 140);
    else hc.world().create<obj_vieja>(c.x, 140);
    hc.st().actividad = c.verbo;
    apuntar(hc, c.x, 135);
    hc.press();
    EXPECT_EQ(hc.count("obj_prueba_abierto"), c.al_momento ? 1 : 0);
    EXPECT_EQ(q.moviendose, c.al_momento ? 0 : 1);
    hc.release();
  }
}

TEST_F(Sala, AFloorWalkRecordsNoTargetSoTheNextApproachWalks) {
  put<obj_prueba_cosa>(250, 140);
  p().mouse_xx = 100;
  p().mouse_yy = 140;
  hold_at(140, 140, 1);
  ASSERT_TRUE(walk_ends());
  verbo("coger");
  apuntar(*h, 250, 135);
  h->press();
  EXPECT_EQ(h->count("obj_prueba_abierto"), 0);
  EXPECT_EQ(p().moviendose, 1);
}

TEST_F(Sala, AWalkingCharacterStopsWhenClicked) {
  auto& npc = put<obj_prueba_npc>(150, 140);
  rt::Path path;
  path.add(150, 140);
  path.add(200, 140);
  npc.path_start(path, 0.5, true);
  h->tick();
  verbo("mirar");
  h->point(npc.x, 130);
  h->press();
  EXPECT_FALSE(npc.path_active);
  EXPECT_EQ(h->count("obj_prueba_abierto"), 1);
}

TEST_F(Sala, ApproachesDoNothingWhileLocked) {
  auto& npc = put<obj_prueba_npc>(200, 140);
  p().mouse_xx = 100;
  p().mouse_yy = 140;
  for (auto [accion, conversacion] : {std::pair{0, 0}, {2, 0}, {1, 1}}) {
    h->st().accion = accion;
    h->st().conversacion = conversacion;
    h->point(200, 130);
    empezar_dialogo(npc, "grandote_1", "obj_prueba_abierto");
    empezar_descripcion(npc, "obj_player", "obj_prueba_abierto");
    empezar_coger(npc, "grandote_1", "obj_prueba_abierto");
    empezar_abrir_nevera(npc, "nevera", "obj_prueba_abierto");
    EXPECT_EQ(h->count("obj_prueba_abierto"), 0) << accion << "/" << conversacion;
    EXPECT_EQ(p().moviendose, 0);
    EXPECT_EQ(p().encola, "yo");
  }
}

TEST_F(Sala, FridgeApproachRecordsThePointerHeight) {
  auto& cosa = put<obj_prueba_cosa>(160, 140);
  h->point(160, 135);
  empezar_abrir_nevera(cosa, "nevera", "obj_prueba_abierto");
  EXPECT_EQ(p().mouse_xx, 131);
  EXPECT_EQ(p().mouse_yy, 135);
  EXPECT_EQ(p().encola, "nevera");
  ASSERT_TRUE(walk_ends());
  EXPECT_DOUBLE_EQ(p().x, 131);
  EXPECT_DOUBLE_EQ(p().y, 118);
}

TEST_F(Sala, ArrivalDispatchRows) {
  // "coger" on a row: timer 2 of the kind on the next frame, the standard animation speed.
  auto& vieja = put<obj_vieja>(200, 140);
  verbo("coger");
  p().encola = "salir_bar";  // a row whose kind does not exist here: nothing armed, key cleared
  accion_player(p());
  EXPECT_EQ(p().encola, "yo");
  EXPECT_DOUBLE_EQ(p().vel_animacion, h->st().velocidad_animaciones);
  EXPECT_EQ(vieja.alarm[2], -1);

  // The door of the house: the door-opening pose from frame 0 at 0.4, its timer 0 in 14 frames,
  // the key kept.
  p().encola = "abrir_puerta_casa_lira";
  accion_player(p());
  EXPECT_EQ(pose_of(p()), "spr_abrir_puerta");
  EXPECT_DOUBLE_EQ(p().image_index, 0);
  EXPECT_DOUBLE_EQ(p().vel_animacion, 0.4);
  EXPECT_EQ(p().encola, "abrir_puerta_casa_lira");

  // "caerse" starts the fridge's last lines whatever the verb.
  verbo("mirar");
  p().encola = "caerse";
  accion_player(p());
  EXPECT_EQ(h->st().talk, 14);
  EXPECT_EQ(p().moviendose, 0);
}

}  // namespace
}  // namespace lira::test
