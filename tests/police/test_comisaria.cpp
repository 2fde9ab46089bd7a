// The lobby: the report at the desk, the hand-in of the filled form, the seat sequence with its
// blow and its pen, the big man's moods, the inspector walking in, the doors in and out.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "frame/camera.h"
#include "frame/rooms.h"
#include "player/walk_grid.h"
#include "police/fixture.h"
#include "world/police/art/police_art.h"
#include "world/police/comisaria.h"
#include "world/police/police_common.h"

namespace lira::test {
namespace {

namespace L = assets::police_layout;

class Lobby : public Comisaria {
 protected:
  void SetUp() override {
    Comisaria::SetUp();
    entrar("comisaria");
  }
  // A fresh lobby with the pockets and the report progress given.
  void con(const std::vector<std::string>& bolsillos, int formulario, int grandote = 0, int carcel = 0) {
    nuevo();
    h->st().bolsillos = bolsillos;
    h->st().formulario = formulario;
    h->st().grandote = grandote;
    h->st().carcel = carcel;
    entrar("comisaria");
  }
  obj_grandote& el() { return uno<obj_grandote>(); }
  // Takes the free seat; true once the options of the sequence are up.
  bool sentarse() {
    usar("coger", "obj_asiento");
    return h->until([&] { return h->first("obj_sentada_0") != nullptr; }, 1500);
  }
  // Waits until he has calmed down, then picks the option.
  void paciente(const std::string& opcion) {
    ASSERT_TRUE(h->until([&] { return el().estado != comisaria::kMuyEnfadado; }, 400));
    elegir(opcion);
  }
  // Talks to the officer and clicks through; the `talk` of every line shown.
  std::vector<int> hablar_con_ella() {
    usar("hablar", "obj_policia_1");
    EXPECT_TRUE(h->until([&] { return hay_linea(); }, 1500));
    return avanzar();
  }
};

// --- the report at the desk -------------------------------------------------------------------

TEST_F(Lobby, TheOfficerTakesTheReportOnlyWithThePhotoAndThenHasNothingMoreToSay) {
  struct Caso {
    std::vector<std::string> bolsillos;
    int formulario;
    std::vector<int> lineas;
    int formulario_despues;
    std::vector<std::string> bolsillos_despues;
  };
  const std::vector<int> sin_foto = {1, 2, 3, 4, 5, 6, 7, 8, 81, 821};
  const std::vector<int> con_foto = {1, 2, 3, 4, 5, 6, 7, 8, 81, 82, 83, 9, 10, 11};
  const Caso casos[] = {
      {{"item_llaves_casa"}, 0, sin_foto, 0, {"item_llaves_casa"}},
      {{"item_foto_hijo", "item_llaves_casa"}, 0, con_foto, 1, {"item_llaves_casa", "item_formulario"}},
      // Holding the blank form, holding the filled one, after the report: only her complaint.
      {{"item_formulario"}, 1, {15}, 1, {"item_formulario"}},
      {{"item_formulario_rellenado"}, 1, {15}, 1, {"item_formulario_rellenado"}},
      {{}, 4, {15}, 4, {}},  // (after the cell, so no inspector comes for her)
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(::testing::PrintToString(c.lineas));
    con(c.bolsillos, c.formulario, c.formulario == 4 ? 1 : 0, c.formulario == 4 ? 1 : 0);
    EXPECT_EQ(hablar_con_ella(), c.lineas);
    EXPECT_TRUE(libre());
    EXPECT_EQ(h->st().formulario, c.formulario_despues);
    EXPECT_EQ(h->st().bolsillos, c.bolsillos_despues);
  }
  // Sent away for the photo, the next talk starts over from the beginning.
  con({}, 0);
  hablar_con_ella();
  EXPECT_EQ(h->st().talk, 1);
  EXPECT_EQ(hablar_con_ella().front(), 1);
}

TEST_F(Lobby, OnlyTheFilledFormReleasedOverHerWhileTheBlankOneIsOutStartsTheHandIn) {
  struct Caso {
    const char* mano;
    int formulario;
    bool entrega;
  };
  for (const Caso c : {Caso{"Formulario rellenado", 1, true}, Caso{"formulario_de_denuncia", 1, false},
                       Caso{"foto_hijo", 0, false}, Caso{"Formulario rellenado", 4, false}}) {
    SCOPED_TRACE(std::string(c.mano) + " " + std::to_string(c.formulario));
    // (After the report: a second filled form, and no inspector on his way.)
    con({"item_formulario_rellenado"}, c.formulario, 1, c.formulario == 4 ? 1 : 0);
    // Far from the desk: the hand-in needs no walk.
    const double x = p().x, y = p().y;
    soltar(c.mano, "obj_policia_1");
    EXPECT_EQ(h->st().actividad_2, "nada");
    if (!c.entrega) {
      EXPECT_TRUE(h->first("obj_usar_no"));
      EXPECT_FALSE(hay_linea());
      EXPECT_EQ(h->st().formulario, c.formulario);
      EXPECT_FALSE(h->first("obj_comisario_1"));
      continue;
    }
    EXPECT_EQ(h->st().formulario, 3);
    EXPECT_EQ(avanzar(), (std::vector<int>{12, 13, 14}));
    EXPECT_EQ(p().x, x);
    EXPECT_EQ(p().y, y);
    EXPECT_EQ(h->st().formulario, 4);
    EXPECT_FALSE(tiene("item_formulario_rellenado"));
    EXPECT_EQ(h->count("obj_comisario_1"), 1);
    EXPECT_EQ(pose_of(uno("obj_policia_1")), "spr_policia_buscando");
  }
}

// --- the seat sequence ------------------------------------------------------------------------

TEST_F(Lobby, WithoutTheBlankFormTheSeatOnlyLetsHerStandUpAndStillAngersHim) {
  for (const int formulario : {0, 3}) {
    SCOPED_TRACE(formulario);
    con({}, formulario);
    ASSERT_TRUE(sentarse());
    // Seated, the button held on the floor above the options goes nowhere, also on the frame
    // the options' own timer runs.
    h->point(300, 126);
    h->hold(16);
    EXPECT_EQ(p().x, L::kSentadaX);
    EXPECT_EQ(p().path_active, false);
    EXPECT_FALSE(h->first("obj_sentada_1"));
    EXPECT_EQ(static_cast<obj_dialogo_opciones_base&>(uno("obj_sentada_0")).slot, 1);
    EXPECT_EQ(p().x, L::kSentadaX);
    EXPECT_EQ(p().y, L::kSentadaY);
    EXPECT_EQ(pose_of(p()), "spr_mujer_sentada_mirar");
    EXPECT_EQ(el().estado, comisaria::kMuyEnfadado);
    EXPECT_EQ(pose_of(el()), "spr_grandote_muy_enfadado");
    elegir("obj_sentada_0");
    EXPECT_TRUE(libre());
    EXPECT_EQ(pose_of(p()), "spr_mujer_quieta_bolso");
    EXPECT_FALSE(hay_opciones());
  }
}

// Moving on before he has calmed down, at any step of the sequence: he strikes, she falls on
// the seat, gets up beside it and can start over.
TEST_F(Lobby, AMoveWhileHeIsStillVeryAngryBringsTheBlowAndTheSeatCanBeTakenAgain) {
  const char* opciones[] = {"obj_sentada_1", "obj_sentada_2", "obj_sentada_3"};
  for (int pacientes = 0; pacientes < 3; ++pacientes) {
    SCOPED_TRACE(pacientes);
    con({"item_formulario"}, 1);
    ASSERT_TRUE(sentarse());
    for (int i = 0; i < pacientes; ++i) paciente(opciones[i]);
    elegir(opciones[pacientes]);  // twelve frames after it came up
    EXPECT_EQ(el().estado, comisaria::kGolpeado);
    EXPECT_EQ(pose_of(el()), "spr_grandote_golpe");
    EXPECT_FALSE(hay_opciones());
    ASSERT_TRUE(h->until([&] { return pose_is(p(), "spr_mujer_sentada_golpe"); }, 60));
    ASSERT_TRUE(h->until([&] { return pose_is(p(), "spr_mujer_bolso_levantandose"); }, 400));
    ASSERT_TRUE(h->until([&] { return libre(); }, 400));
    EXPECT_EQ(pose_of(p()), "spr_mujer_quieta_bolso");
    // He lunged at her and is back on his chair.
    EXPECT_EQ(el().x, L::kGrandoteX);
    EXPECT_EQ(pose_of(el()), "spr_grandote_quieto");
    recalcular_grid(h->world());
    EXPECT_FALSE(h->game().grid.blocked_at(p().x, p().y)) << p().x << ", " << p().y;
    EXPECT_EQ(h->st().grandote, 0);
    EXPECT_TRUE(tiene("item_formulario"));
    // Walking works from where she got up, and the seat starts the sequence over.
    ASSERT_TRUE(sentarse());
    EXPECT_TRUE(h->first("obj_sentada_1"));
  }
}

TEST_F(Lobby, ThreePatientMovesTakeThePenFillTheFormAndTheSeatIsGoneForGood) {
  con({"item_llaves_casa", "item_formulario"}, 1);
  ASSERT_TRUE(sentarse());
  paciente("obj_sentada_1");
  EXPECT_LT(p().x, L::kSentadaX + 3);  // she slides over a frame at a time
  ASSERT_TRUE(h->until([&] { return !p().path_active; }, 60));
  EXPECT_EQ(p().x, L::kSentadaX + L::kPasoSilla);
  paciente("obj_sentada_2");
  ASSERT_TRUE(h->until([&] { return !p().path_active; }, 60));
  EXPECT_EQ(p().x, L::kSentadaX + 2 * L::kPasoSilla);
  EXPECT_EQ(pose_of(p()), "spr_mujer_sentada_mirar");
  paciente("obj_sentada_3");
  EXPECT_EQ(h->st().grandote, 1);
  EXPECT_EQ(pose_of(el()), "spr_grandote_sangre");
  EXPECT_EQ(pose_of(p()), "spr_mujer_andar_bolso");
  EXPECT_FALSE(facing_left(p()));
  ASSERT_TRUE(h->until([&] { return h->first("obj_boli_cogido") != nullptr; }, 200));
  EXPECT_FALSE(h->first("obj_asiento"));
  EXPECT_EQ(h->st().bolsillos, (std::vector<std::string>{"item_llaves_casa", "item_formulario_rellenado"}));
  avanzar();
  ASSERT_TRUE(h->until([&] { return libre(); }, 200));
  recalcular_grid(h->world());
  EXPECT_FALSE(h->game().grid.blocked_at(p().x, p().y));
  // Without his pen he keeps to his form, and writes with nothing.
  ASSERT_TRUE(h->until([&] { return pose_is(el(), "spr_grandote_escribir_sin"); }, 200));
  ASSERT_TRUE(h->until([&] { return pose_is(el(), "spr_grandote_quieto_sin"); }, 600));
  // Back in the lobby the seat stays gone: no second filled form.
  entrar("comisaria");
  EXPECT_FALSE(h->first("obj_asiento"));
  EXPECT_TRUE(pose_is(el(), "spr_grandote_escribir_sin") || pose_is(el(), "spr_grandote_quieto_sin"));
}

// Getting up while she slides to the next seat: she stands where she is, on a free cell, and
// goes nowhere more.
TEST_F(Lobby, StandingUpMidSlideStopsHerWhereSheIs) {
  con({"item_formulario"}, 1);
  ASSERT_TRUE(sentarse());
  paciente("obj_sentada_1");
  h->frames(3);
  ASSERT_TRUE(p().path_active) << "the slide is under way";
  apuntar(uno("obj_sentada_0"));
  h->click();
  ASSERT_FALSE(hay_opciones());
  EXPECT_LT(p().x, L::kSentadaX + L::kPasoSilla - 5) << "halfway";
  const double x = p().x;
  h->frames(60);
  EXPECT_DOUBLE_EQ(p().x, x) << "she slides on standing";
  EXPECT_FALSE(p().path_active);
  EXPECT_EQ(pose_of(p()), "spr_mujer_quieta_bolso");
  EXPECT_TRUE(libre());
  EXPECT_TRUE(celda_libre(p().x, p().y));
}

// His very angry pose is shown exactly while a move would bring the blow, whenever the anger
// lands in his writing cycle, and once calm he always goes back to his form.
TEST_F(Lobby, HisVeryAngryPoseIsTheOnlyWarningAndHeAlwaysGoesBackToWriting) {
  struct Caso {
    const char* cuando;
    std::function<bool(const obj_grandote&)> listo;
  };
  const Caso casos[] = {
      {"writing", [](const obj_grandote& g) { return g.alarm[0] > 0 && pose_is(g, "spr_grandote_escribir"); }},
      {"resting, about to write", [](const obj_grandote& g) { return g.alarm[5] > 0 && pose_is(g, "spr_grandote_quieto"); }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.cuando);
    con({}, 0);
    ASSERT_TRUE(h->until([&] { return c.listo(el()); }, 1200));
    h->frames(100);  // well inside the pending timer
    el().provocar();
    bool escribe = false;
    for (int i = 0; i < 1500 && !escribe; ++i) {
      h->tick();
      ASSERT_EQ(pose_is(el(), "spr_grandote_muy_enfadado"), el().estado == comisaria::kMuyEnfadado) << "frame " << i;
      escribe = pose_is(el(), "spr_grandote_escribir");
    }
    EXPECT_TRUE(escribe) << "stuck in " << pose_of(el());
  }
}

// "coger" on the officer or the big man walks her up to them and, once there, she says she will
// not take them; no talk opens.
TEST_F(Lobby, TakingTheOfficerOrTheBigManIsRefusedOnceSheIsThere) {
  for (const char* quien : {"obj_policia_1", "obj_grandote"}) {
    SCOPED_TRACE(quien);
    con({}, 0);
    usar("coger", quien);
    ASSERT_TRUE(quieta());
    EXPECT_TRUE(h->until([&] { return h->first("obj_coger_no_A") != nullptr; }, 3)) << "nothing said on arrival";
    EXPECT_FALSE(hay_linea());
  }
}

// --- the inspector ----------------------------------------------------------------------------

TEST_F(Lobby, TheInspectorWalksInHisWalkWaitsUntilSheIsFreeAndTakesHerAway) {
  // The report taken: he comes out of the office as she enters.
  nuevo();
  h->st().formulario = 4;
  h->st().grandote = 1;
  h->enter("comisaria", "calle_comisaria");
  auto& c = uno<obj_comisario_1>();
  double x = c.x, y = c.y;
  int pasos = 0;
  while (c.path_active) {
    EXPECT_EQ(pose_of(c), "spr_comisario_andar");
    h->tick();
    if (c.path_active) {
      EXPECT_NEAR(std::hypot(x - c.x, y - c.y), 2, 0.02) << "two pixels a frame";
    }
    x = c.x;
    y = c.y;
    ASSERT_LT(++pasos, 400);
  }
  EXPECT_EQ(pose_of(c), "spr_comisario_hablar");
  // She is reading a remark when he is ready: he waits for her.
  h->until_open();
  EXPECT_FALSE(h->first("obj_dialogo_comisario_1")) << "nor does he speak under the black";
  usar("mirar", "obj_policia_1");
  ASSERT_TRUE(h->first("obj_descripcion_policia_1"));
  ASSERT_TRUE(h->until([&] { return h->first("obj_descripcion_policia_1") == nullptr; }, 400));
  EXPECT_FALSE(h->first("obj_dialogo_comisario_1"));
  ASSERT_TRUE(h->until([&] { return h->first("obj_dialogo_comisario_1") != nullptr; }, 130));
  const auto camaras = h->world().all<obj_camara>();
  ASSERT_FALSE(camaras.empty());
  for (obj_camara* cam : camaras) EXPECT_EQ(cam->activo, c.id());
  avanzar();
  ASSERT_TRUE(h->until([&] { return sala() == "sala_interrogatorios"; }, 200));
  EXPECT_EQ(h->st().door_anterior, "comisaria");
}

// His line comes while she walks across the lobby: it stops her where she stands.
TEST_F(Lobby, TheInspectorsLineStopsHerWalk) {
  con({}, 4, 1);
  auto& c = uno<obj_comisario_1>();
  ASSERT_TRUE(h->until([&] { return !c.path_active; }, 400));
  h->frames(20);
  h->point(p().x + 150, 146);
  h->hold(3);
  ASSERT_EQ(p().moviendose, 1);
  ASSERT_TRUE(h->until([&] { return h->first("obj_dialogo_comisario_1") != nullptr; }, 200));
  const double x = p().x;
  h->frames(30);
  EXPECT_DOUBLE_EQ(p().x, x) << "she glides on under his line";
  EXPECT_EQ(p().moviendose, 0);
}

TEST_F(Lobby, LeavingWhileHeWalksInDoesNotLoseHim) {
  con({"item_formulario_rellenado"}, 1, 1);
  soltar("Formulario rellenado", "obj_policia_1");
  avanzar();
  ASSERT_EQ(h->count("obj_comisario_1"), 1);
  ASSERT_TRUE(uno("obj_comisario_1").path_active);
  ASSERT_TRUE(h->change_room("calle_comisaria", "comisaria"));
  ASSERT_TRUE(h->change_room("comisaria", "calle_comisaria"));
  EXPECT_EQ(h->count("obj_comisario_1"), 1);
  // After the cell nobody waits for her (and the door keeps her out anyway).
  h->st().carcel = 1;
  ASSERT_TRUE(h->change_room("comisaria", "calle_comisaria"));
  EXPECT_EQ(h->count("obj_comisario_1"), 0);
}

// --- the doors --------------------------------------------------------------------------------

TEST_F(Comisaria, TheStreetDoorLetsHerInUntilTheCellAndNeverReloadsTheStreet) {
  entrar("calle_comisaria", "lv_autobus");
  h->frames(200);  // a door is no thing: its timer 0 makes no fade-out
  EXPECT_EQ(sala(), "calle_comisaria");
  EXPECT_EQ(h->count<obj_fundido_negro_salir>(), 0);
  usar("coger", "obj_puerta_comisaria");
  ASSERT_TRUE(h->until([&] { return sala() == "comisaria"; }, 1500));
  EXPECT_EQ(h->st().door_anterior, "calle_comisaria");
  EXPECT_EQ(p().x, L::kEntradaX);

  nuevo();
  h->st().carcel = 1;
  entrar("calle_comisaria", "lv_autobus");
  usar("coger", "obj_puerta_comisaria");
  ASSERT_TRUE(h->until([&] { return h->first("obj_coger_comisaria") != nullptr; }, 1500));
  const auto& r = static_cast<obj_comentario_base&>(uno("obj_coger_comisaria"));
  EXPECT_EQ(r.blabla, h->game().catalogue.text(Table::replies, "entrar_comisaria/carcel", h->st()));
  h->frames(300);
  EXPECT_EQ(sala(), "calle_comisaria");
}

TEST_F(Lobby, TheDoorOutIsTakenFromItsRightAndLeavesHerOutsideFacingLeft) {
  usar("coger", "obj_puerta_comisaria_dentro");
  EXPECT_EQ(p().mouse_xx, L::kSalidaX + 60);
  ASSERT_TRUE(h->until([&] { return sala() == "calle_comisaria"; }, 1500));
  EXPECT_EQ(p().x, 340);
  EXPECT_EQ(p().y, 141);
  EXPECT_TRUE(facing_left(p()));
}

// --- the rooms as level data ------------------------------------------------------------------

rt::Point tras(rt::Point desde, const rt::Path& relativo) {
  const rt::Point fin = relativo.points.back(), ini = relativo.points.front();
  return {desde.x + fin.x - ini.x, desde.y + fin.y - ini.y};
}

// Every spot the scenes put her on, seat her on or end a path on is free, so no later search
// starts in a blocked cell; and the frame starts her where these rooms are painted for.
TEST_F(Comisaria, EverySpotTheScenesUseIsAFreeCellOfTheWalkGrid) {
  const rt::Point sentada{L::kSentadaX, L::kSentadaY};
  const rt::Point b = tras(sentada, camino_sentada_1()), c = tras(b, camino_sentada_1());
  auto levantada = [&](rt::Point desde, const rt::Path& golpe) {
    const rt::Point q = tras(desde, golpe);
    return rt::Point{q.x + 1 - 15, q.y - 3};
  };
  struct Sala {
    const char* room;
    std::vector<rt::Point> spots;
  };
  const Sala salas[] = {
      {"comisaria",
       {{L::kEntradaX, L::kComisariaLinea}, {L::kSalidaX + 60.0, L::kComisariaLinea}, sentada, b, c,
        levantada(sentada, camino_sentada_1()), levantada(b, camino_sentada_1()), levantada(c, camino_golpe_boli()),
        tras(c, camino_boli()), camino_comisario_1().points.front(), camino_comisario_1().points.back(),
        {L::kPoliciaX - 30.0, L::kComisariaLinea}, {L::kPoliciaX + 30.0, L::kComisariaLinea},
        {L::kGrandoteX - 30.0, L::kComisariaLinea}}},
      {"sala_interrogatorios", {{L::kSalaSentadaX, L::kSalaSentadaY}, camino_interrogatorio().points.back()}},
      {"celda", {{L::kCeldaLiraX, L::kCeldaLiraY}, camino_abogado_entrada().points.back(),
                 camino_abogado_salida().points.back()}},
  };
  const double entrada[] = {L::kEntradaX, L::kSalaSentadaX, L::kCeldaLiraX};
  int i = 0;
  for (const Sala& s : salas) {
    SCOPED_TRACE(s.room);
    entrar(s.room);
    EXPECT_EQ(room_info(s.room)->player_x, entrada[i++]);
    recalcular_grid(h->world());
    for (const rt::Point& q : s.spots) EXPECT_FALSE(h->game().grid.blocked_at(q.x, q.y)) << q.x << ", " << q.y;
  }
}

// Every hover name of the station is drawn inside the view, over or just inside the top of
// what it names.
TEST_F(Comisaria, HoverNamesStandOverWhatTheyName) {
  struct Caso {
    const char* room;
    const char* kind;
  };
  for (const Caso c : {Caso{"calle_comisaria", "obj_puerta_comisaria"}, Caso{"comisaria", "obj_puerta_comisaria_dentro"},
                       Caso{"comisaria", "obj_policia_1"}, Caso{"comisaria", "obj_grandote"},
                       Caso{"comisaria", "obj_asiento"}}) {
    SCOPED_TRACE(c.kind);
    nuevo();
    entrar(c.room, "lv_autobus");
    rt::Entity& e = uno(c.kind);
    double arriba = 0;
    ASSERT_NO_FATAL_FAILURE(nombre_de(e, 40, 60, 60, arriba));
    EXPECT_GE(arriba, e.bbox_top() - 20) << "far above it";
    EXPECT_LE(arriba, e.bbox_top() + 4) << "down on it";
    EXPECT_GE(arriba, 0) << "above the screen";
  }
}

}  // namespace
}  // namespace lira::test
