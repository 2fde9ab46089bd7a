// The ride: the fare, the city going by, the stops called one after another round the loop,
// getting off or staying, a stop put off while something is up, the driver, and Teodor.
#include <cmath>
#include <string>
#include <vector>

#include "fixture.h"
#include "inventory/inventario.h"
#include "player/walk_grid.h"
#include "world/shops/vagabundo.h"

namespace lira::test {
namespace {

TEST_F(Bus, TheFareIsTakenAboardNeverBelowNothingAndTheCityGoesBy) {
  for (int dinero : {100, 10, 4}) {
    SCOPED_TRACE(dinero);
    nueva();
    h->st().dinero = dinero;
    subir(1, false);
    EXPECT_EQ(h->st().dinero, std::max(0, dinero - 10)) << "at once, before anyone's step";
  }
  h->frames(100);
  EXPECT_EQ(h->st().en_marcha, 1);
  EXPECT_EQ(h->st().bajar_bus, 1);
  EXPECT_EQ(h->st().linea, 118);
  const double antes = h->world().background_offset();
  h->frames(10);
  EXPECT_DOUBLE_EQ(h->world().background_offset() - antes, 40);
  // She stands in the aisle and walks it, but not into the driver's cab.
  uno("obj_bus_delante").alarm[0] = 5000;  // no stop meanwhile
  obj_player& yo = p();
  EXPECT_FALSE(h->game().grid.blocked_at(yo.x, yo.y)) << "she starts on a free cell";
  EXPECT_EQ(yo.y, 118);
  h->point(20, 118);
  h->hold(3);
  h->frames(200);
  EXPECT_GE(yo.x, assets::bus_layout::kCabinaRight);
  EXPECT_EQ(yo.y, 118);
  h->point(250, 140);  // on the floor in front of the aisle: she goes along the walk line
  h->hold(3);
  h->frames(300);
  EXPECT_NEAR(yo.x, 250, 3);
  EXPECT_EQ(yo.y, 118);
}

// The first stop comes 300 frames after boarding if she does nothing; the bus front times it
// itself, so the ride stops with the passenger gone, or made after the front.
TEST_F(Bus, TheFirstStopComesAfter300FramesWhoeverIsAboard) {
  struct Caso {
    const char* que;
    bool sin_pasajero, frente_nuevo;
  };
  for (Caso c : {Caso{"as the room is laid out", false, false}, Caso{"no passenger", true, false},
                 Caso{"a front made after him", false, true}}) {
    SCOPED_TRACE(c.que);
    nueva();
    subir(1, false);
    int desde = 0;
    if (c.sin_pasajero) h->world().destroy(h->first("obj_teodor"));
    if (c.frente_nuevo) {
      h->frames(20);
      h->world().destroy(h->first("obj_bus_delante"));
      h->world().create("obj_bus_delante", 0, 0);
      desde = 20;
    }
    const int n = hasta_anuncio();
    EXPECT_NEAR(desde + n, c.frente_nuevo ? 320 : 300, 2);
    EXPECT_EQ(h->st().en_marcha, 0);
  }
}

// At every stop the driver names the street where getting off leads; she gets off there, the
// input held until the room changes, and the bus is seen leaving it.
TEST_F(Bus, EveryStopNamesTheStreetWhereGettingOffLeads) {
  for (const Parada& parada : kParadas) {
    SCOPED_TRACE(parada.calle);
    nueva();
    subir(parada.posicion, false);
    ASSERT_GE(hasta_anuncio(), 0);
    ASSERT_NE(linea(), nullptr);
    EXPECT_EQ(linea()->bla, texto(Table::lines, parada.anuncio));
    EXPECT_TRUE(linea()->bla.starts_with("Conductor: ")) << linea()->bla;
    EXPECT_EQ(h->st().parada, parada.posicion);
    EXPECT_EQ(h->st().talk, 1);
    avanzar();
    ASSERT_TRUE(hay_opciones());
    EXPECT_EQ(static_cast<obj_dialogo_opciones_base&>(uno("obj_dialogo_bus_bajar")).slot, 1);
    EXPECT_EQ(static_cast<obj_dialogo_opciones_base&>(uno("obj_dialogo_bus_no_bajar")).slot, 2);
    EXPECT_EQ(h->count<obj_dialogo_opciones_base>(), 2);
    elegir("obj_dialogo_bus_bajar");
    ASSERT_NE(linea(), nullptr);
    EXPECT_EQ(linea()->bla, texto(Table::lines, "Parada Bajar"));
    avanzar();
    ASSERT_FALSE(hay_linea());
    EXPECT_EQ(h->st().talk, 4);
    EXPECT_EQ(h->st().en_marcha, 0) << "the bus stands";
    // Nothing frees her until the street: no walk, no pockets.
    const double x0 = p().x;
    for (int i = 0; i < 50 && h->world().room_name() == "lv_autobus"; ++i) {
      EXPECT_EQ(h->st().accion, 0) << i;
      EXPECT_EQ(h->st().conversacion, 1) << i;
      if (i == 5) {
        h->point(x0 + 80, 118);
        h->hold(3);
      } else if (i == 15) {
        apuntar(uno("obj_inventario"));
        h->click();
      } else {
        h->tick();
      }
    }
    EXPECT_EQ(p().x, x0);
    ASSERT_TRUE(en_sala(parada.calle, 100));
    EXPECT_EQ(h->st().door_anterior, "lv_autobus");
    EXPECT_EQ(h->count("obj_buss_salir"), 1);
    EXPECT_EQ(h->st().bajar_bus, 0);
  }
}

// Staying on, the next stop is called 360 frames later, one street further round the loop; the
// bus stands while the driver speaks and moves on as soon as she says she will wait.
TEST_F(Bus, StayingOnGoesRoundTheLoop) {
  subir(0, false);
  std::vector<int> paradas;
  for (int vuelta = 0; vuelta < 9; ++vuelta) {
    const int n = hasta_anuncio();
    ASSERT_GE(n, 0);
    if (vuelta > 0) {
      EXPECT_NEAR(n, 360, 2) << vuelta;
    }
    paradas.push_back(h->st().parada);
    const double quieto = h->world().background_offset();
    h->frames(20);
    EXPECT_DOUBLE_EQ(h->world().background_offset(), quieto) << "it stands while he speaks";
    avanzar();
    elegir("obj_dialogo_bus_no_bajar");
    ASSERT_NE(linea(), nullptr);
    EXPECT_EQ(linea()->bla, texto(Table::lines, "Parada no Bajar"));
    EXPECT_EQ(h->st().en_marcha, 1) << "moving again as she says it";
    const double sale = h->world().background_offset();
    h->frames(3);
    EXPECT_GT(h->world().background_offset(), sale);
    avanzar();
    EXPECT_TRUE(libre());
    EXPECT_EQ(h->st().talk, 4);
  }
  EXPECT_EQ(paradas, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, -1, 0}));
  EXPECT_EQ(h->world().room_name(), "lv_autobus");
}

// A stop that falls due while a remark, a line or the pockets are up waits for the next time
// round, as often as needed.
TEST_F(Bus, AStopDueWhileSomethingIsUpIsPutOff) {
  struct Caso {
    const char* que;
    std::function<void()> abrir, cerrar;
  };
  const std::vector<Caso> casos = {
      {"the pockets",
       [this] {
         apuntar(uno("obj_inventario"));
         h->click();
         ASSERT_EQ(static_cast<obj_inventario&>(uno("obj_inventario")).activado, 1);
       },
       [this] {
         apuntar(uno("obj_inventario"));
         h->click();
       }},
      {"a remark on him, again and again",
       [this] { usar("mirar", "obj_teodor"); },
       [] {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    nueva();
    subir(1, false);
    const std::int64_t subio = h->world().frame();
    h->frames(290);
    c.abrir();
    // Held over the stop's time and two more turns (300, 660 and 1020 frames aboard).
    const bool bolsillos = std::string(c.que) == "the pockets";
    while (h->world().frame() - subio < 1030) {
      if (!bolsillos && !h->first("obj_descripcion_teodor")) {
        usar("mirar", "obj_teodor");
      } else {
        h->tick();
      }
      ASSERT_EQ(h->count("obj_dialogo_bus"), 0) << h->world().frame() - subio;
    }
    c.cerrar();
    ASSERT_TRUE(h->until([&] { return libre(); }, 200));
    ASSERT_GE(hasta_anuncio(400), 0);
    const std::int64_t llego = h->world().frame() - subio;
    EXPECT_NEAR((llego - 300) % 360, 0, 3) << llego << ": on one of its turns";
    EXPECT_GE(llego, 1380 - 3);
  }
}

// The stop falls due while she walks along the aisle: the announcement stops her where she
// stands, in her still pose, and nothing she started goes on under it.
TEST_F(Bus, AStopDueWhileSheWalksStopsHerWhereSheStands) {
  subir(1);
  uno("obj_bus_delante").alarm[0] = 20;
  h->point(p().x + 150, 118);
  h->hold(3);
  ASSERT_EQ(p().moviendose, 1);
  ASSERT_GE(hasta_anuncio(40), 0);
  const double x = p().x;
  for (int i = 0; i < 60; ++i) {
    h->tick();
    ASSERT_DOUBLE_EQ(p().x, x) << "she glides on, frame " << i;
  }
  EXPECT_EQ(p().moviendose, 0);
  EXPECT_EQ(pose_of(p()), p().base_actual);
}

// Her arrival beside someone on the bus falls while one of the driver's lines is up: it opens
// nothing and writes nothing, so his line goes on as it was (the menu after the announcement,
// the bus driving on after her "I'll wait").
TEST_F(Bus, AnArrivalUnderTheDriversLineLeavesItsCountAlone) {
  struct Caso {
    const char* quien;
    int actitud;  // the vagabond's; -1 for Teodor
  };
  for (const Caso c : {Caso{"Teodor", -1}, Caso{"a silent vagabond", 0}, Caso{"a begging vagabond", 1}}) {
    for (const bool esperar : {false, true}) {
      SCOPED_TRACE(std::string(c.quien) + (esperar ? ", under her answer" : ", under the announcement"));
      nueva();
      subir(1);
      rt::Entity* el = h->first("obj_teodor");
      if (c.actitud >= 0) {
        auto* v = dynamic_cast<obj_vagabundo*>(h->world().create("obj_vagabundo", 248, 112));
        ASSERT_NE(v, nullptr);
        v->actitud = c.actitud;
        el = v;
      }
      ASSERT_GE(hasta_anuncio(), 0);
      if (esperar) {
        avanzar();
        elegir("obj_dialogo_bus_no_bajar");
      }
      const int talk = h->st().talk;
      el->alarm[1] = 1;  // as on the frame after she arrived beside him
      h->tick();
      EXPECT_EQ(h->st().talk, talk);
      avanzar();
      if (esperar) {
        EXPECT_FALSE(hay_opciones()) << "the stop's menu again";
        EXPECT_TRUE(libre());
        EXPECT_EQ(h->st().en_marcha, 1);
      } else {
        EXPECT_TRUE(hay_opciones());
      }
    }
  }
}

// However a stop's talk ends, another stop comes round: the bus never stands for good.
TEST_F(Bus, ARideAlwaysReachesAStop) {
  subir(1);
  ASSERT_GE(hasta_anuncio(), 0);
  h->st().talk = 0;  // a count no line of the driver's has: the talk ends at once
  avanzar();
  ASSERT_FALSE(hay_linea());
  ASSERT_FALSE(hay_opciones());
  EXPECT_EQ(h->st().en_marcha, 0);
  EXPECT_TRUE(libre());
  const int n = hasta_anuncio(800);
  EXPECT_GE(n, 0) << "no stop ever again";
  EXPECT_LE(n, 362);
}

// The driver speaks the announcement leaning to it, and listens, still, to her answer; she
// stands by while he speaks; between stops he drives.
TEST_F(Bus, TheDriverCallsTheStopAndListensToHer) {
  subir(1);
  rt::Entity& conductor = uno("obj_conductor");
  EXPECT_TRUE(pose_is(conductor, spr_conductor_quieto));
  EXPECT_DOUBLE_EQ(conductor.image_speed, 0.1) << "he drives";
  ASSERT_GE(hasta_anuncio(), 0);
  h->frames(2);
  EXPECT_TRUE(pose_is(conductor, spr_conductor_hablar));
  EXPECT_DOUBLE_EQ(conductor.image_speed, 0.2);
  EXPECT_EQ(pose_of(p()), p().base_actual);
  EXPECT_DOUBLE_EQ(p().vel_animacion, h->st().velocidad_animaciones);
  avanzar();
  h->frames(2);
  EXPECT_TRUE(pose_is(conductor, spr_conductor_quieto));
  EXPECT_DOUBLE_EQ(conductor.image_speed, 0) << "the bus stands: his hands rest";
  elegir("obj_dialogo_bus_no_bajar");
  h->frames(2);
  EXPECT_EQ(pose_of(p()), p().base_hablar);
  EXPECT_DOUBLE_EQ(conductor.image_speed, 0) << "he listens";
  avanzar();
  h->frames(2);
  EXPECT_DOUBLE_EQ(conductor.image_speed, 0.1) << "and drives on";
}

// The first talk, begun before he has even settled: the bird dies, the story moves on to stage
// 3, and the next stop is called 180 frames after the talk, whatever was due before.
TEST_F(Bus, TeodorsFirstTalkKillsTheBirdAndBringsTheNextStop) {
  subir(1);
  usar("hablar", "obj_teodor");
  ASSERT_TRUE(h->until([&] { return h->first("obj_dialogo_teodor") != nullptr; }, 200));
  uno("obj_teodor").alarm[0] = 5;  // his own idle timer falls due during the talk
  h->frames(10);
  EXPECT_TRUE(pose_is(uno("obj_teodor"), spr_teodor_vivo_hablando)) << "his idle pose does not cut in";
  const std::vector<std::string> vistas = avanzar();
  EXPECT_EQ(vistas.size(), 13u);
  EXPECT_TRUE(libre());
  EXPECT_DOUBLE_EQ(h->st().trama, 3);
  EXPECT_EQ(h->st().teodor, 1);
  EXPECT_TRUE(pose_is(uno("obj_teodor"), spr_teodor_muerto_quieto));
  EXPECT_EQ(h->count("obj_dialogo_bus"), 0) << "the stop due meanwhile was put off";
  EXPECT_NEAR(hasta_anuncio(), 180, 2);
}

// On a later ride he has the dead bird all the way, and only sends her off; the stops keep
// their time.
TEST_F(Bus, OnTheNextRideTheBirdIsDeadAndHeOnlySendsHerOff) {
  h->st().teodor = 1;
  h->st().trama = 3;
  subir(1, false);
  rt::Entity& teo = uno("obj_teodor");
  for (int f : {1, 130, 200}) {
    h->until([&] { return h->world().frame() >= f; }, 300);
    EXPECT_TRUE(pose_is(teo, spr_teodor_muerto_quieto)) << f;
  }
  usar("hablar", "obj_teodor");
  ASSERT_TRUE(h->until([&] { return h->first("obj_dialogo_teodor") != nullptr; }, 200));
  const std::vector<std::string> vistas = avanzar();
  ASSERT_EQ(vistas.size(), 1u);
  EXPECT_EQ(vistas[0], texto(Table::lines, "Teodor_14"));
  EXPECT_DOUBLE_EQ(h->st().trama, 3);
  EXPECT_TRUE(pose_is(teo, spr_teodor_muerto_quieto));
}

// Looking at him, trying to take him, an item let go over him.
TEST_F(Bus, TeodorAnswersTheOtherVerbs) {
  subir(1);
  usar("mirar", "obj_teodor");
  EXPECT_EQ(h->count("obj_descripcion_teodor"), 1) << "at once";
  h->click();
  ASSERT_TRUE(h->until([&] { return libre(); }, 30));
  usar("coger", "obj_teodor");
  ASSERT_TRUE(h->until([&] { return h->first("obj_coger_no_A") != nullptr; }, 300)) << "after walking to him";
  h->click();
  ASSERT_TRUE(h->until([&] { return libre(); }, 30));
  h->st().accion = 2;
  apuntar(uno("obj_teodor"));
  h->press();
  h->release();
  EXPECT_EQ(h->count("obj_usar_no"), 1);
}

}  // namespace
}  // namespace lira::test
