// The hospital's street door and its siren, the lobby: the receptionist's insistence and its
// three ways to the waiting seats, the three refusals to the guard and the fatal operation,
// the guard's own line, the walk lines of the approach, and the figures that walk for her.
#include <cmath>

#include "frame/sound.h"
#include "player/walk_grid.h"
#include "runtime/world.h"
#include "world/hospital/art/hospital_art.h"
#include "world/hospital/calle_hospital.h"
#include "world/hospital/hospital.h"
#include "world/hospital/recepcion.h"
#include "fixture.h"

namespace lira::test {
namespace {

namespace L = assets::hospital_layout;

// --- the street door ---------------------------------------------------------------------------

TEST_F(Hospital, TheStreetDoorLetsHerInOnlyUntilTheOperation) {
  struct Caso {
    int operacion;
    bool entra;
  };
  for (Caso caso : {Caso{0, true}, Caso{1, false}}) {
    SCOPED_TRACE(caso.operacion);
    nueva();
    h->st().operacion = caso.operacion;
    entrar("calle_hospital", "calle_14");
    usar("coger", "obj_puerta_hospital");
    if (caso.entra) {
      ASSERT_TRUE(en_sala("hospital", 1500));
      h->frames(2);
      EXPECT_EQ(p().x, L::kLobbyStartX);
      EXPECT_EQ(p().y, kLineaHospital);
      EXPECT_EQ(h->st().door_anterior, "calle_hospital");
    } else {
      ASSERT_TRUE(h->until([&] { return h->first("obj_coger_hospital") != nullptr; }, 1500));
      auto* r = static_cast<obj_coger_hospital*>(&uno("obj_coger_hospital"));
      EXPECT_GT(r->blabla.size(), 10u) << "her refusal, not a blank";
      EXPECT_TRUE(pose_is(p(), "spr_mujer_hablar_bolso")) << "she says it";
      h->frames(300);
      EXPECT_EQ(h->world().room_name(), "calle_hospital");
      EXPECT_EQ(h->count<obj_fundido_negro_salir>(), 0);
    }
  }
}

TEST_F(Hospital, TheSirenSoundsTwoSecondsIntoTheStreetAndThenEveryTen) {
  entrar("calle_hospital", "calle_14");  // 101 frames in
  EXPECT_FALSE(h->world().audio().is_playing(snd_sirena));
  h->frames(18);
  EXPECT_FALSE(h->world().audio().is_playing(snd_sirena)) << "not before 120 frames";
  h->frames(3);
  ASSERT_TRUE(h->world().audio().is_playing(snd_sirena));
  stop_sonido(h->world(), snd_sirena);
  h->frames(596);
  EXPECT_FALSE(h->world().audio().is_playing(snd_sirena));
  h->frames(6);
  EXPECT_TRUE(h->world().audio().is_playing(snd_sirena)) << "again 600 frames later";
}

// --- the receptionist -----------------------------------------------------------------------------

// Accepting at any of the three choices: the lines that lead there differ, the walk to the
// seats and the doctor do not. While the figure walks nothing the player does counts, and she
// stays unseen where she stood.
TEST_F(Hospital, EveryAcceptanceLeadsToTheSameWaitAndTheDoctor) {
  struct Caso {
    std::vector<std::string> opciones;
    std::vector<int> lineas;  // after the first menu
  };
  const std::vector<Caso> casos = {
      {{"obj_dia_rece_11_B"}, {11}},
      {{"obj_dia_rece_10_A", "obj_dia_rece_14_D"}, {10, 12, 13, 14}},
      {{"obj_dia_rece_10_A", "obj_dia_rece_15_E", "obj_dia_rece_19_G"}, {10, 12, 13, 15, 17, 18, 19}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.opciones.back());
    nueva();
    entrar("hospital", "calle_hospital");
    hablar_con_recepcionista();
    EXPECT_EQ(avanzar(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    std::vector<int> vistas;
    for (const std::string& o : caso.opciones) {
      elegir(o);
      for (int t : avanzar([&] { return h->first("obj_clon_lira_hospital") != nullptr; })) vistas.push_back(t);
    }
    EXPECT_EQ(vistas, caso.lineas);
    ASSERT_NE(h->first("obj_clon_lira_hospital"), nullptr);
    EXPECT_EQ(h->first("obj_clon_lira_hospital_2"), nullptr);
    const double x = p().x, y = p().y;
    EXPECT_EQ(p().image_alpha, 0);
    EXPECT_EQ(h->st().linea, kLineaHospital);

    // Clicks on the floor and on the guard while she walks.
    h->point(40, 150);
    h->hold(5);
    h->st().actividad = "hablar";
    apuntar(uno("obj_segurata"));
    h->hold(5);
    EXPECT_EQ(p().x, x);
    EXPECT_EQ(p().y, y);
    EXPECT_FALSE(hay_linea());

    auto* f = static_cast<obj_clon_lira_hospital*>(&uno("obj_clon_lira_hospital"));
    ASSERT_TRUE(h->until([&] { return f->ruta == 0; }, 1500));
    EXPECT_EQ(f->x, L::kEsperaX);
    EXPECT_EQ(f->y, L::kEsperaY);
    EXPECT_TRUE(pose_is(*f, "spr_mujer_sentada"));
    EXPECT_LT(f->image_xscale, 0) << "seated facing the counter";
    h->frames(178);
    EXPECT_EQ(h->first("obj_doctor_1"), nullptr);
    ASSERT_TRUE(h->until([&] { return h->first("obj_doctor_1") != nullptr; }, 5));
    EXPECT_NEAR(uno("obj_doctor_1").x, L::kDoctorEntraX, 1) << "from the corridor";

    ASSERT_TRUE(h->until([&] { return h->first("obj_dialogo_doctor_1") != nullptr; }, 1500));
    rt::Entity& doc = uno("obj_doctor_1");
    EXPECT_EQ(doc.x, L::kDoctorEsperaX);
    EXPECT_TRUE(pose_is(doc, "spr_doctor_hablar"));
    EXPECT_EQ(h->st().accion, 0);
    avanzar();
    EXPECT_EQ(h->st().accion, 0) << "locked into the fade-out";
    EXPECT_EQ(p().image_alpha, 0);
    ASSERT_TRUE(en_sala("consulta", 200));
  }
}

// Three refusals: the guard goes after her, stops her short of the exit and holds her while
// the receptionist calls the theatre; she does not survive the operation.
TEST_F(Hospital, ThreeRefusalsBringTheGuardTheCallAndTheFatalOperation) {
  entrar("hospital", "calle_hospital");
  hablar_con_recepcionista();
  avanzar();
  std::vector<int> vistas;
  for (const char* o : {"obj_dia_rece_10_A", "obj_dia_rece_15_E", "obj_dia_rece_20_H"}) {
    elegir(o);
    // The last lines clicked away far to her right: she still faces the way she walks.
    h->point_view(270, 120);
    for (int t : avanzar([&] { return h->first("obj_clon_lira_hospital_2") != nullptr; })) vistas.push_back(t);
  }
  EXPECT_EQ(vistas, (std::vector<int>{10, 12, 13, 15, 17, 18, 20, 21, 22}));
  ASSERT_NE(h->first("obj_clon_lira_hospital_2"), nullptr);
  ASSERT_GT(h->world().mouse_x(), uno("obj_clon_lira_hospital_2").x);
  EXPECT_TRUE(facing_left(uno("obj_clon_lira_hospital_2"))) << "toward the exit";
  EXPECT_EQ(h->first("obj_clon_lira_hospital"), nullptr);
  EXPECT_EQ(p().image_alpha, 0);

  auto& guardia = static_cast<obj_segurata&>(uno("obj_segurata"));
  h->tick();
  EXPECT_TRUE(pose_is(guardia, spr_poli_andar));
  EXPECT_GT(guardia.image_xscale, 0) << "walking right, to the exit";
  ASSERT_TRUE(h->until([&] { return pose_is(guardia, spr_poli_parar); }, 600));
  EXPECT_EQ(guardia.x, L::kSegurataStopX);
  EXPECT_EQ(guardia.y, L::kSegurataStopY);
  // The stop plays once, then its last six frames loop for as long as he holds on.
  const int n = guardia.image_number();
  ASSERT_GE(n, 13);
  int menor = n;
  bool al_principio = false;
  auto* f = static_cast<obj_clon_lira_hospital_2*>(&uno("obj_clon_lira_hospital_2"));
  for (int i = 0; i < 600 && f->ruta == 1; ++i) {
    h->tick();
    if (guardia.image_index < 1) al_principio = true;
    if (al_principio && guardia.image_index >= n - 6) menor = std::min(menor, int(guardia.image_index));
  }
  ASSERT_EQ(f->ruta, 0);
  EXPECT_EQ(f->x, L::kEscoltaX);
  EXPECT_EQ(f->y, L::kEscoltaY);
  EXPECT_TRUE(pose_is(*f, "spr_mujer_quieta_bolso"));

  ASSERT_TRUE(h->until([&] { return h->first("obj_dialogo_segurata") != nullptr; }, 10));
  EXPECT_EQ(h->st().talk, 2);
  EXPECT_TRUE(pose_is(guardia, spr_poli_hablar));
  avanzar([&] { return h->first("obj_dialogo_recepcionista") != nullptr; });
  ASSERT_NE(h->first("obj_dialogo_recepcionista"), nullptr);
  EXPECT_EQ(h->st().talk, 23);
  h->frames(30);
  EXPECT_TRUE(pose_is(guardia, spr_poli_parar));
  EXPECT_EQ(static_cast<int>(guardia.image_index), kPoliSujeta) << "he holds her, still";
  avanzar();
  EXPECT_EQ(h->st().operacion, 0);
  EXPECT_EQ(h->st().door, "operacion");
  ASSERT_TRUE(en_sala("trepanaciones", 200));
  // No doctor, the operation, and the end.
  EXPECT_TRUE(en_sala("nivel_logo", 1500));
}

TEST_F(Hospital, AnApproachLeftHalfWayKeepsTheReceptionistsWalkLineUntilHisFirstLine) {
  entrar("hospital", "calle_hospital");
  usar("hablar", "obj_recepcionista");
  EXPECT_EQ(h->st().linea, kLineaRecepcion);
  ASSERT_EQ(p().moviendose, 1);
  h->frames(10);
  h->point(60, 150);  // elsewhere on the floor
  h->hold(3);
  h->until([&] { return p().moviendose == 0; }, 1000);
  h->frames(30);
  EXPECT_FALSE(hay_linea());
  EXPECT_EQ(h->st().linea, kLineaRecepcion);
  hablar_con_recepcionista();
  EXPECT_EQ(h->st().linea, kLineaHospital);
  // She stands at the counter, facing him, on the walk line she was sent to.
  EXPECT_EQ(p().y, kLineaRecepcion);
  EXPECT_LT(p().x, L::kRecepcionistaX);
  EXPECT_FALSE(facing_left(p()));
}

TEST_F(Hospital, TheGuardBrushesHerOffInOneLineAndNothingElseChanges) {
  entrar("hospital", "calle_hospital");
  usar("hablar", "obj_segurata");
  EXPECT_EQ(h->st().linea, kLineaHospital) << "his walk line only while the path is searched";
  ASSERT_TRUE(h->until([&] { return h->first("obj_dialogo_segurata") != nullptr; }, 1500));
  EXPECT_EQ(h->st().talk, 1);
  EXPECT_EQ(p().y, kLineaSegurata);
  EXPECT_TRUE(pose_is(uno("obj_segurata"), spr_poli_hablar));
  EXPECT_EQ(avanzar(), (std::vector<int>{1}));
  EXPECT_TRUE(h->until([&] { return libre(); }, 5));
  EXPECT_TRUE(pose_is(uno("obj_segurata"), spr_poli_quieto));
  EXPECT_EQ(h->world().room_name(), "hospital");
  EXPECT_EQ(h->st().operacion, 0);
  EXPECT_EQ(p().image_alpha, 1);
  EXPECT_EQ(h->count("obj_clon_lira_hospital_2"), 0);
}

// A figure whose way is blocked still gets there, and the scene goes on.
TEST_F(Hospital, AFigureWithNoPathGoesStraightToItsSpotAndArrives) {
  entrar("hospital", "calle_hospital");
  // A box over the seats: no path reaches her chair.
  h->world().create("obj_obstaculo_caja", L::kEsperaX - 12, L::kLobbyWall)->image_yscale = 2;
  hablar_con_recepcionista();
  avanzar();
  elegir("obj_dia_rece_11_B");
  avanzar([&] { return h->first("obj_clon_lira_hospital") != nullptr; });
  auto* f = static_cast<obj_clon_lira_hospital*>(h->first("obj_clon_lira_hospital"));
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->ruta, 0);
  EXPECT_EQ(f->x, L::kEsperaX);
  EXPECT_EQ(f->y, L::kEsperaY);
  EXPECT_TRUE(pose_is(*f, "spr_mujer_sentada"));
  EXPECT_TRUE(h->until([&] { return h->first("obj_dialogo_doctor_1") != nullptr; }, 2000));
}

// Every spot the lobby, the consulting room and the theatre put her or anyone on, and every
// path end, is a free cell of the walk grid.
TEST_F(Hospital, EverySpotAndPathEndIsAFreeCell) {
  struct Sala {
    const char* room;
    const char* desde;
    std::vector<rt::Point> sitios;
  };
  auto ultimo = [](const rt::Path& c) { return c.points.back(); };
  const std::vector<Sala> salas = {
      {"hospital", "calle_hospital",
       {{L::kLobbyStartX, kLineaHospital}, {L::kEsperaX, L::kEsperaY}, {L::kEscoltaX, L::kEscoltaY},
        ultimo(camino_policia()), ultimo(camino_doctor()), {L::kDoctorEntraX, L::kDoctorEntraY},
        {L::kVueltaX, L::kVueltaY}, {L::kDoctor4X, L::kVueltaY},
        // Her approach spots: beside the receptionist, the guard and the exit, both sides.
        {L::kRecepcionistaX - 30, kLineaRecepcion}, {L::kRecepcionistaX + 30, kLineaRecepcion},
        {L::kSegurataX - 30, kLineaSegurata}, {L::kSegurataX + 30, kLineaSegurata},
        {L::kSalidaX + 20, kLineaHospital}, {L::kSalidaX - 20, kLineaHospital}}},
      {"consulta", "hospital", {{L::kSillaX, L::kSillaY}}},
      {"trepanaciones", "hospital", {{200, kLineaHospital}}},
  };
  for (const Sala& s : salas) {
    SCOPED_TRACE(s.room);
    entrar(s.room, s.desde, s.room == std::string("trepanaciones") ? "operacion" : "");
    recalcular_grid(h->world());
    for (const rt::Point& q : s.sitios)
      EXPECT_FALSE(h->game().grid.blocked_at(q.x, q.y)) << q.x << ", " << q.y;
  }
}

}  // namespace
}  // namespace lira::test

namespace lira::test {
namespace {

// An item in hand released over the lobby's people, its door or the street door: the use
// refusal, and nothing else opens.
// "coger" on the receptionist or the guard walks her up to him and, once there, she says she
// will not take him; no talk opens.
TEST_F(Hospital, TakingTheReceptionistOrTheGuardIsRefusedOnceSheIsThere) {
  for (const char* quien : {"obj_recepcionista", "obj_segurata"}) {
    SCOPED_TRACE(quien);
    nueva();
    entrar("hospital", "calle_hospital");
    usar("coger", quien);
    ASSERT_TRUE(quieta());
    EXPECT_TRUE(h->until([&] { return h->first("obj_coger_no_A") != nullptr; }, 3)) << "nothing said on arrival";
    EXPECT_FALSE(hay_linea());
  }
}

TEST_F(Hospital, AnItemReleasedOverThemIsRefused) {
  struct Caso {
    const char* room;
    const char* desde;
    const char* kind;
  };
  for (Caso c : {Caso{"hospital", "calle_hospital", "obj_recepcionista"}, Caso{"hospital", "calle_hospital", "obj_segurata"},
                 Caso{"hospital", "calle_hospital", "obj_puerta_hospital_dentro"},
                 Caso{"calle_hospital", "calle_14", "obj_puerta_hospital"}}) {
    SCOPED_TRACE(c.kind);
    nueva();
    entrar(c.room, c.desde);
    apuntar(uno(c.kind));
    h->tick();
    h->st().accion = 2;
    h->st().actividad_2 = "foto_hijo";
    h->press();
    h->release();
    EXPECT_EQ(h->count("obj_usar_no"), 1);
    EXPECT_FALSE(hay_linea());
    EXPECT_EQ(h->world().room_name(), c.room);
  }
}

}  // namespace
}  // namespace lira::test
