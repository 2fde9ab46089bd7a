// The consulting room, the operation and the farewell with the third clue.
#include <cmath>

#include "frame/sound.h"
#include "runtime/world.h"
#include "world/hospital/art/hospital_art.h"
#include "world/hospital/consulta.h"
#include "world/hospital/hospital.h"
#include "world/hospital/quirofano.h"
#include "world/hospital/recepcion.h"
#include "fixture.h"

namespace lira::test {
namespace {

namespace L = assets::hospital_layout;

// Enters through h->enter because entrar would run 100 more frames and miss the sit-down, which
// already shows on the first tick. That tick is why frames starts at 1.
TEST_F(Hospital, SheSitsDownAtOnceAndTheDoctorBeginsTwoSecondsIn) {
  h->enter("consulta", "hospital");
  h->tick();  // the room's first frame
  rt::Entity& doc = uno("obj_doctor_2");
  EXPECT_NEAR(static_cast<Interactable&>(doc).vel_animacion, h->st().velocidad_animaciones, 1e-9)
      << "the standard speed from his creation";
  EXPECT_TRUE(pose_is(p(), spr_lira_silla_h_sentandose));
  EXPECT_EQ(h->st().accion, 0);
  EXPECT_EQ(h->st().conversacion, 1);
  EXPECT_EQ(h->st().nombre_cabeza, -1);
  // The sit-down plays once and she stays seated.
  int frames = 1;
  while (!pose_is(p(), spr_lira_silla_h_quieta) && frames < 300) h->tick(), ++frames;
  // The twenty extra frames prove that the seated pose holds instead of restarting. They are added
  // to frames so that it still counts from entry when it is compared with 120.
  h->frames(20);
  frames += 20;
  EXPECT_TRUE(pose_is(p(), spr_lira_silla_h_quieta));
  EXPECT_EQ(p().image_index, 0);
  EXPECT_FALSE(hay_linea());
  while (!hay_linea() && frames < 300) h->tick(), ++frames;
  EXPECT_NEAR(frames, 120, 2) << "his first line";
  EXPECT_EQ(h->st().talk, 1);
}

// The first four choices change only a line or two; the fifth decides the operation.
TEST_F(Hospital, OnlyTheLastChoiceOfTheConsultationDecides) {
  // One way through the consultation: the options in the order they are picked, the talk numbers
  // expected after the first menu opens, and the value operacion must end with.
  struct Caso {
    std::vector<std::string> opciones;
    std::vector<int> lineas;
    int operacion;
  };
  // The first and third cases share four choices and differ only in the fifth, so 1 against 0 can
  // come only from that one. The second changes the first four, keeps the fifth and still ends
  // with 1.
  const std::vector<Caso> casos = {
      {{"obj_doctor_opcion_7_A", "obj_doctor_opcion_12_E", "obj_doctor_opcion_16_G", "obj_doctor_opcion_19_K",
        "obj_doctor_opcion_30_R"},
       {7, 9, 10, 11, 12, 15, 151, 16, 18, 19, 21, 23, 24, 25, 26, 27, 28, 29, 30},
       1},
      {{"obj_doctor_opcion_8_B", "obj_doctor_opcion_13_F", "obj_doctor_opcion_17_H", "obj_doctor_opcion_20_L",
        "obj_doctor_opcion_30_R"},
       {8, 9, 10, 11, 13, 14, 15, 151, 17, 18, 20, 22, 23, 24, 25, 26, 27, 28, 29, 30},
       1},
      {{"obj_doctor_opcion_7_A", "obj_doctor_opcion_12_E", "obj_doctor_opcion_16_G", "obj_doctor_opcion_19_K",
        "obj_doctor_opcion_31_S"},
       {7, 9, 10, 11, 12, 15, 151, 16, 18, 19, 21, 23, 24, 25, 26, 27, 28, 29, 31, 32},
       0},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.opciones.back() + " after " + caso.opciones.front());
    // A new Harness for each case, so that no door, talk number or lock left by the previous one
    // can satisfy the checks.
    nueva();
    h->st().operacion = 1 - caso.operacion;  // the end sets it either way
    h->enter("consulta", "hospital");
    ASSERT_TRUE(h->until([&] { return hay_linea(); }, 300));
    // The six opening lines are consumed here and kept out of vistas, which therefore starts with
    // the line of the first choice, 7 or 8.
    EXPECT_EQ(avanzar(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    std::vector<int> vistas;
    for (const std::string& o : caso.opciones) {
      elegir(o);
      for (int t : avanzar()) vistas.push_back(t);
    }
    EXPECT_EQ(vistas, caso.lineas);
    EXPECT_EQ(h->st().operacion, caso.operacion);
    EXPECT_EQ(h->st().door, "operacion");
    EXPECT_EQ(h->st().accion, 0) << "locked into the fade-out";
    EXPECT_EQ(h->st().conversacion, 1);
    // The door is called operacion but the room behind it is trepanaciones, so both names are
    // checked, the room once the fade-out is over.
    ASSERT_TRUE(en_sala("trepanaciones", 100));
  }
}

// Her seated poses follow the speakers; the doctor's follow his.
TEST_F(Hospital, TheSeatedPosesFollowWhoSpeaks) {
  h->enter("consulta", "hospital");
  ASSERT_TRUE(h->until([&] { return hay_linea(); }, 300));
  rt::Entity& doc = uno("obj_doctor_2");
  EXPECT_TRUE(pose_is(doc, spr_doctor_sentado_hablar));
  avanzar([&] { return h->st().talk == 3 && hay_linea(); });
  h->frames(2);
  EXPECT_TRUE(pose_is(p(), spr_lira_silla_h_hablar));
  EXPECT_TRUE(pose_is(doc, spr_doctor_sentado));
  avanzar([&] { return h->st().talk == 4 && hay_linea(); });
  h->frames(2);
  EXPECT_TRUE(pose_is(p(), spr_lira_silla_h_quieta));
  EXPECT_EQ(p().image_speed, 0);
  EXPECT_TRUE(pose_is(doc, spr_doctor_sentado_hablar));
}

// --- the operation ----------------------------------------------------------------------------

TEST_F(Hospital, WithoutConsentTheOperationStartsAloneAndEndsTheGame) {
  // The outcome of the consultation is set by hand, so this branch runs without playing the
  // dialogue first.
  h->st().operacion = 0;
  h->enter("trepanaciones", "hospital", "operacion");
  rt::Entity& escena = uno("obj_lobotomia");
  rt::Entity& doc = uno("obj_doctor_3");
  EXPECT_EQ(doc.image_alpha, 0) << "he is not there";
  EXPECT_EQ(p().image_alpha, 0);
  // Brackets the change of picture: still the first at frame 177, the second by frame 180.
  h->frames(177);
  EXPECT_TRUE(pose_is(escena, spr_lobotomia_0));
  h->frames(3);
  EXPECT_TRUE(pose_is(escena, spr_lobotomia_1));
  EXPECT_TRUE(h->world().audio().is_playing(snd_operacion));
  EXPECT_FALSE(hay_linea()) << "the absent doctor never speaks";
  // Its last six frames loop.
  const int n = escena.image_number();
  // With six frames or fewer, n - 6 would be zero or less and the loop check below would pass for
  // any frame.
  ASSERT_GT(n, 6);
  h->frames(170);
  EXPECT_GE(escena.image_index, n - 6);
  EXPECT_EQ(h->count<obj_fundido_negro_salir>(), 0);
  // No fade at frame 350 and the door set by 362, so the exit comes about 180 frames after the
  // second picture began.
  h->frames(12);
  EXPECT_EQ(h->st().door, "muerte");
  EXPECT_EQ(p().image_alpha, 0) << "never seen in the theatre";
}

TEST_F(Hospital, WithConsentTheDoctorSpeaksFirstAndSheWakesInTheLobby) {
  h->st().operacion = 1;
  h->enter("trepanaciones", "hospital", "operacion");
  rt::Entity& escena = uno("obj_lobotomia");
  rt::Entity& doc = uno("obj_doctor_3");
  EXPECT_EQ(doc.image_alpha, 1);
  ASSERT_TRUE(h->until([&] { return hay_linea(); }, 200));
  auto* linea = static_cast<obj_dialogo_base*>(h->first("obj_dialogo_doctor_3"));
  ASSERT_NE(linea, nullptr);
  // The line must point back to this very entity as its speaker, not merely exist while he is in
  // the room.
  EXPECT_EQ(linea->jefe.get(h->world()), &doc) << "his line is his";
  EXPECT_TRUE(pose_is(doc, spr_doctor_hablar));
  // Well past the 180 frames after which the operation starts alone without consent, so here it is
  // the line that holds it back.
  h->frames(400);
  EXPECT_TRUE(pose_is(escena, spr_lobotomia_0)) << "nothing happens until the line is clicked away";
  avanzar();
  EXPECT_TRUE(pose_is(escena, spr_lobotomia_1));
  EXPECT_TRUE(pose_is(doc, spr_doctor_quieto));
  EXPECT_EQ(h->st().accion, 0);
  // The exit falls between 236 and 242 frames after avanzar returns, later than the 180 or so of
  // the branch without consent.
  h->frames(236);
  EXPECT_EQ(h->count<obj_fundido_negro_salir>(), 0);
  h->frames(6);
  EXPECT_EQ(h->st().door, "hospital");
  EXPECT_EQ(h->st().door_anterior, "operacion");
}

// --- the farewell -----------------------------------------------------------------------------

// Locked from entry to the street; the clue in his third line; and a talk tried on him while
// the screen darkens opens nothing.
TEST_F(Hospital, TheFarewellGivesTheClueAndLeadsHerOutLocked) {
  for (const char* pista : {"izquierda", "centro", "derecha"}) {
    SCOPED_TRACE(pista);
    nueva();
    h->st().operacion = 1;
    h->st().pista_3_calle = pista;
    h->enter("hospital", "operacion");
    rt::Entity& doc = uno("obj_doctor_4");
    EXPECT_EQ(doc.x, L::kDoctor4X);
    EXPECT_EQ(p().x, L::kVueltaX);
    h->frames(60);
    EXPECT_EQ(h->st().accion, 0);
    h->st().actividad = "hablar";
    // Pointing at him with "hablar" and holding the button would normally send her walking, so an
    // unchanged x shows that the lock covers the wait before his first line.
    apuntar(doc);
    h->hold(5);
    EXPECT_EQ(p().x, L::kVueltaX) << "she cannot walk before the farewell";
    ASSERT_TRUE(h->until([&] { return hay_linea(); }, 100));
    EXPECT_EQ(h->st().talk, 33);
    std::string clave;
    const std::vector<int> vistas = avanzar([&] {
      if (h->st().talk == 35 && hay_linea())
        clave = static_cast<obj_dialogo_base*>(h->first("obj_dialogo_doctor_4"))->bla;
      return false;
    });
    EXPECT_EQ(vistas, (std::vector<int>{33, 34, 35, 36, 37}));
    EXPECT_NE(clave.find(pista), std::string::npos) << clave;
    EXPECT_EQ(h->st().accion, 0);
    EXPECT_EQ(h->st().door, "calle_hospital");
    // Holding "hablar" on him as the screen goes black.
    h->st().actividad = "hablar";
    apuntar(doc);
    // Held down across twenty frames instead of clicked, so that a press accepted on any one of
    // them would show as a line or a step.
    h->world().input().left_button(true);
    h->frames(20);
    EXPECT_FALSE(hay_linea());
    EXPECT_EQ(p().moviendose, 0);
    // Let go before the street loads, so that the held button cannot move her from the arrival
    // spot checked below.
    h->world().input().left_button(false);
    ASSERT_TRUE(en_sala("calle_hospital", 100));
    h->frames(2);
    EXPECT_EQ(p().x, 274);
    EXPECT_EQ(p().y, 144);
    EXPECT_TRUE(facing_left(p()));
    // The value must survive the change of room: the hospital's street door refuses her when
    // operacion is 1.
    EXPECT_EQ(h->st().operacion, 1);
  }
}

}  // namespace
}  // namespace lira::test
