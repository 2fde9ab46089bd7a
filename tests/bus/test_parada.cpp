// The bus at a stop street: the sign that calls it, the bus that brakes in and takes her
// aboard, and the bus that drives off after a ride.
#include <algorithm>
#include <set>
#include <cmath>
#include <string>
#include <vector>

#include "conversation/remarks.h"
#include "fixture.h"
#include "inventory/inventario.h"
#include "world/shops/vagabundo.h"

namespace lira::test {
namespace {

// The frame a sound started on, or -1 when it is not playing.
std::int64_t empezo(Harness& h, const std::string& sound) {
  for (const rt::Voice& v : h.world().audio().voices())
    if (v.active && v.sound == sound) return v.start_frame;
  return -1;
}

// In every stop street, looking at the sign with the fare calls the bus, which takes her to
// the ride with the next stop stored; the fare is taken aboard.
TEST_F(Bus, WithTheFareTheSignCallsTheBusInEveryStopStreet) {
  for (const Parada& parada : kParadas) {
    if (parada.cartel_x < 0) continue;
    SCOPED_TRACE(parada.calle);
    nueva();
    entrar(parada.calle, "????");
    auto carteles = h->all("obj_cartel_bus");
    ASSERT_EQ(carteles.size(), 1u);
    EXPECT_EQ(carteles[0]->x, parada.cartel_x);
    EXPECT_EQ(carteles[0]->y, kCartelY);
    junto_al_cartel();
    h->st().dinero = 10;
    const double x0 = p().x;
    usar("mirar", "obj_cartel_bus");
    EXPECT_EQ(h->count("obj_descripcion_bus"), 1) << "the remark opens at once";
    EXPECT_EQ(p().x, x0) << "she reads it from where she stands";
    h->frames(55);
    EXPECT_EQ(h->count<obj_buss_entrar>(), 0);
    ASSERT_TRUE(h->until([&] { return h->count<obj_buss_entrar>() == 1; }, 10));
    obj_buss_entrar& bus = *h->first<obj_buss_entrar>();
    EXPECT_NEAR(bus.x, h->world().room_width() + 200, 20 + 1e-9);  // just created, barely moved
    EXPECT_EQ(bus.y, 90);
    EXPECT_EQ(h->st().accion, 0);
    EXPECT_EQ(h->st().conversacion, 1);
    ASSERT_TRUE(en_sala("lv_autobus", 400));
    EXPECT_EQ(h->st().door_anterior, parada.calle);
    EXPECT_EQ(h->st().parada, siguiente_posicion(parada.posicion));
    EXPECT_EQ(h->st().dinero, 0);
  }
}

TEST_F(Bus, WithoutTheFareNoBusComes) {
  entrar("calle_9", "????");
  junto_al_cartel();
  h->st().dinero = 9;
  usar("mirar", "obj_cartel_bus");
  EXPECT_EQ(h->count("obj_descripcion_bus_2"), 1);
  EXPECT_EQ(h->count("obj_descripcion_bus"), 0);
  h->frames(600);
  EXPECT_EQ(h->count<obj_buss_entrar>(), 0);
  EXPECT_EQ(h->world().room_name(), "calle_9");
  EXPECT_EQ(h->st().dinero, 9);
  EXPECT_TRUE(libre());
}

// Talking to the sign or taking it answers at once, wherever she stands; an item let go over it
// is refused; none of them calls the bus.
TEST_F(Bus, TheOtherVerbsAnswerAtOnceAndAnItemIsRefused) {
  entrar("calle_3", "????");
  junto_al_cartel();
  p().x -= 90;  // well away from it, still in view
  h->frames(60);
  struct Caso { const char* verbo; const char* remark; };
  for (Caso c : {Caso{"hablar", "obj_dialogo_no"}, Caso{"coger", "obj_coger_no_A"}}) {
    SCOPED_TRACE(c.verbo);
    const double x0 = p().x;
    usar(c.verbo, "obj_cartel_bus");
    EXPECT_EQ(h->count(c.remark), 1);
    EXPECT_EQ(p().x, x0);
    EXPECT_EQ(p().moviendose, 0);
    h->click();
    ASSERT_TRUE(h->until([&] { return libre(); }, 20));
    h->frames(2);
  }
  h->st().accion = 2;
  h->st().actividad_2 = "llaves";
  apuntar(uno("obj_cartel_bus"));
  h->press();
  h->release();
  EXPECT_EQ(h->count("obj_usar_no"), 1);
  h->frames(200);
  EXPECT_EQ(h->count<obj_buss_entrar>(), 0);
}

// It brakes in from beyond the right edge and stops exactly in front of her, as long after it
// appears as the brake sound takes to stop it; its doors open; a second later she is aboard.
// The same in seconds on a slow machine.
TEST_F(Bus, TheBusBrakesInToStopInFrontOfHerWithItsBrakes) {
  struct Caso { double vel_obj, vel_alarm; };
  for (Caso c : {Caso{1, 1}, Caso{4, 0.25}, Caso{1.333, 0.75}}) {
    SCOPED_TRACE(c.vel_obj);
    nueva();
    entrar("calle_6", "????");
    junto_al_cartel();
    // The machine stays as slow as it is: the pacing would measure the headless clock anew.
    for (rt::Entity* e : h->all("obj_rendimiento")) h->world().destroy(e);
    auto tick = [&] {
      h->st().vel_obj = c.vel_obj;
      h->st().vel_alarm = c.vel_alarm;
      h->tick();
    };
    h->world().create("obj_cartel_bus", 10, kCartelY)->alarm[9] = 1;  // the bus is called
    tick();
    obj_buss_entrar* bus = h->first<obj_buss_entrar>();
    ASSERT_NE(bus, nullptr);
    const std::int64_t llego = h->world().frame();
    EXPECT_GE(empezo(*h, snd_bus_parada), llego - 1) << "the brakes are heard as it comes";
    const double destino = p().x;
    std::vector<double> pasos;
    double antes = bus->x;
    int frames = 0;
    while (pose_is(*bus, spr_bus_run) && frames < 400) {
      tick();
      ++frames;
      pasos.push_back(antes - bus->x);
      antes = bus->x;
    }
    ASSERT_TRUE(pose_is(*bus, spr_bus_quieto));
    EXPECT_DOUBLE_EQ(bus->x, destino);
    EXPECT_LT(bus->image_index, 1) << "its doors start to open";
    EXPECT_NEAR(frames, 111 * c.vel_alarm, 3) << "it stops when its brakes are heard to stop it";
    for (std::size_t i = 0; i < pasos.size(); ++i) {
      EXPECT_GE(pasos[i], 0) << "it never backs up";
      EXPECT_LE(pasos[i], 20 * c.vel_obj + 1e-9);
      if (i > 0 && i + 1 < pasos.size()) {
        EXPECT_LE(pasos[i], pasos[i - 1] + 1e-6) << "it slows all the way in, step " << i;
      }
    }
    EXPECT_TRUE(h->world().audio().is_playing(snd_bus_parada));
    const int aboard = static_cast<int>(std::lround(60 * c.vel_alarm));
    for (int i = 0; i < aboard - 1; ++i) tick();
    EXPECT_EQ(h->count<obj_fundido_negro_salir>(), 0);
    tick();
    EXPECT_EQ(h->count<obj_fundido_negro_salir>(), 1);
    EXPECT_EQ(h->st().door, "lv_autobus");
  }
}

// From the moment the bus comes until the room changes, nothing gives the input back: not the
// remark that closes itself meanwhile, not a click, not the pockets.
TEST_F(Bus, NothingUnderTheComingBusGivesTheInputBack) {
  entrar("calle_13", "????");
  junto_al_cartel();
  usar("mirar", "obj_cartel_bus");
  ASSERT_TRUE(h->until([&] { return h->count<obj_buss_entrar>() == 1; }, 70));
  const double x0 = p().x;
  for (int i = 0; i < 400 && h->world().room_name() == "calle_13"; ++i) {
    if (i % 25 == 0) {
      h->point(x0 - 100, 140);  // on the pavement
      h->hold(3);
    } else if (i % 25 == 12) {
      apuntar(uno("obj_inventario"));
      h->click();
    } else {
      h->tick();
    }
    if (h->world().room_name() != "calle_13") break;
    EXPECT_EQ(h->count("obj_descripcion_bus") == 0 ? h->st().accion : 0, 0) << i;
    EXPECT_EQ(h->count("obj_descripcion_bus") == 0 ? h->st().conversacion : 1, 1) << i;
    EXPECT_EQ(p().x, x0) << i;
    EXPECT_EQ(static_cast<obj_inventario&>(uno("obj_inventario")).activado, 0) << i;
  }
  EXPECT_EQ(h->world().room_name(), "lv_autobus");
}

// After a ride the bus stands where she got out, shuts its doors with its departure sound and
// pulls away from where it stands to beyond the left edge, then is gone. It takes no lock and
// gives none back, whatever is on screen when it goes.
TEST_F(Bus, TheDepartingBusLeavesFromWhereItStandsAndLeavesTheLocksAlone) {
  struct Caso {
    const char* que;
    std::function<void()> antes;  // done just before it pulls away
    int accion, conversacion;         // the locks it must leave
  };
  const std::vector<Caso> casos = {
      {"she walked off", [this] { p().x = 560; }, 1, 0},
      {"a remark is up", [this] { usar("mirar", "obj_cartel_bus"); }, 1, 1},
      {"a scene holds the input", [this] { h->st().accion = 0; h->st().conversacion = 1; }, 0, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    nueva();
    subir(1, false);
    h->frames(5);
    ASSERT_TRUE(h->change_room("calle_6", "lv_autobus"));
    auto buses = h->all("obj_buss_salir");
    ASSERT_EQ(buses.size(), 1u);
    rt::Entity& bus = *buses[0];
    const std::int64_t llego = h->world().frame();
    EXPECT_EQ(bus.x, 670);
    EXPECT_GE(bus.image_index, kPuertasAbiertas) << "its doors are open";
    EXPECT_TRUE(libre());
    h->frames(46);
    EXPECT_FALSE(h->world().audio().is_playing(snd_bus_salida));
    h->frames(4);
    EXPECT_TRUE(h->world().audio().is_playing(snd_bus_salida));
    h->frames(178 - 50 - 12);
    EXPECT_EQ(bus.x, 670) << "it stands";
    EXPECT_LT(bus.image_index, 1) << "its doors are shut before it goes";
    c.antes();
    const int accion = h->st().accion, conversacion = h->st().conversacion;
    EXPECT_EQ(accion, c.accion);
    EXPECT_EQ(conversacion, c.conversacion);
    ASSERT_TRUE(h->until([&] { return h->world().frame() >= llego + 182; }, 100));
    EXPECT_EQ(h->st().accion, accion);
    EXPECT_EQ(h->st().conversacion, conversacion);
    EXPECT_TRUE(pose_is(bus, spr_bus_run));
    EXPECT_LT(bus.x, 670);
    EXPECT_GT(bus.x, 660) << "it pulls away from where it stood";
    const rt::EntityId id = bus.id();
    double antes = bus.x, paso_antes = 0;
    int frames = 0;
    while (h->world().get(id) && frames < 400) {
      h->tick();
      ++frames;
      if (rt::Entity* b = h->world().get(id)) {
        const double paso = antes - b->x;
        EXPECT_GE(paso, paso_antes - 1e-6) << "it gathers speed";
        EXPECT_LE(paso, 20 + 1e-9);
        paso_antes = paso;
        antes = b->x;
      }
    }
    EXPECT_EQ(h->world().get(id), nullptr) << "gone at x -200";
    EXPECT_GT(antes, -200 - 21);
  }
}

// A jump out of the ride to a room with no stop (a script's goto) brings no bus along, and the
// next street she enters gets none either.
TEST_F(Bus, LeavingTheRideForARoomWithNoStopBringsNoBus) {
  subir(1, false);
  h->frames(5);
  ASSERT_TRUE(h->change_room("comisaria", "lv_autobus"));
  EXPECT_EQ(h->count("obj_buss_salir"), 0);
  EXPECT_EQ(h->st().bajar_bus, 0);
  ASSERT_TRUE(h->change_room("calle_comisaria", "comisaria"));
  EXPECT_EQ(h->count("obj_buss_salir"), 0);
}

// Calling the bus while the one she came in still stands brings the next one only once that
// one has gone: never two buses at once.
TEST_F(Bus, ABusCalledWhileTheLastOneLeavesComesAfterIt) {
  subir(2, false);
  h->frames(5);
  ASSERT_TRUE(h->change_room("calle_9", "lv_autobus"));
  h->frames(100);
  usar("mirar", "obj_cartel_bus");
  ASSERT_EQ(h->count("obj_descripcion_bus"), 1);
  bool juntos = false, vino = false;
  for (int i = 0; i < 600 && h->world().room_name() == "calle_9"; ++i) {
    h->tick();
    juntos = juntos || (h->count("obj_buss_salir") > 0 && h->count<obj_buss_entrar>() > 0);
    vino = vino || h->count<obj_buss_entrar>() > 0;
  }
  EXPECT_FALSE(juntos);
  EXPECT_TRUE(vino);
  EXPECT_EQ(h->world().room_name(), "lv_autobus");
}

// Called, then walked away from: the bus that comes stops her where she is and stops in front
// of her, so she boards by its door.
TEST_F(Bus, TheBusCalledWhileSheWalksStopsHerAndStopsInFrontOfHer) {
  entrar("calle_6", "????");
  junto_al_cartel();
  h->st().dinero = 10;
  usar("mirar", "obj_cartel_bus");
  ASSERT_EQ(h->count("obj_descripcion_bus"), 1);
  h->click();  // the remark goes
  h->point(p().x + 150, 144);
  h->hold(3);
  ASSERT_EQ(p().moviendose, 1);
  ASSERT_TRUE(h->until([&] { return h->count<obj_buss_entrar>() == 1; }, 70));
  const double x = p().x;
  EXPECT_EQ(p().moviendose, 0);
  obj_buss_entrar& bus = *h->first<obj_buss_entrar>();
  while (pose_is(bus, spr_bus_run) && h->world().room_name() == "calle_6") {
    h->tick();
    ASSERT_DOUBLE_EQ(p().x, x) << "she glides on under the bus";
  }
  EXPECT_DOUBLE_EQ(bus.x, x);
  ASSERT_TRUE(en_sala("lv_autobus", 200));
}

// A bus called just before a hold-up does not drive in over it: paid off, the bus comes once he
// has gone; a losing fight ends in the new game, never aboard.
TEST_F(Bus, ABusCalledBeforeAHoldUpWaitsForItAndNeverTakesHerDead) {
  for (const bool pierde : {false, true}) {
    SCOPED_TRACE(pierde ? "she fights and loses" : "she pays");
    nueva();
    entrar("calle_6", "????");
    for (rt::Entity* e : h->all("obj_vagabundo")) h->world().destroy(e);
    junto_al_cartel();
    h->st().dinero = 50;
    h->st().bolsillos = pierde ? std::vector<std::string>{"item_gas_pimienta"} : std::vector<std::string>{};
    usar("mirar", "obj_cartel_bus");
    h->click();  // the remark goes; the bus is on its way
    auto* v = dynamic_cast<obj_vagabundo*>(h->world().create("obj_vagabundo", p().x + 45, 144));
    ASSERT_NE(v, nullptr);
    v->actitud = 2;
    v->con_arma(kBotellaRota);
    ASSERT_TRUE(h->until([&] { return hay_linea() && st().talk == 9; }, 20));
    h->frames(70);  // past the time the bus was due
    EXPECT_EQ(h->count<obj_buss_entrar>(), 0) << "it drives in over his line";
    avanzar();
    ASSERT_TRUE(hay_opciones());
    elegir(pierde ? "obj_dialogo_gas" : "obj_dialogo_si_dinero");
    if (!pierde) avanzar();
    const int dinero = st().dinero;
    std::set<std::string> salas;
    bool bus_con_el = false;
    for (int i = 0; i < 900 && sala() != "nivel_logo" && sala() != "lv_autobus"; ++i) {
      h->tick();
      salas.insert(sala());
      bus_con_el = bus_con_el || (h->count<obj_buss_entrar>() > 0 && h->count("obj_vagabundo") > 0);
      if (pierde && sala() == "calle_6") {
        ASSERT_EQ(st().dinero, dinero) << "her money after her death began";
      }
    }
    EXPECT_FALSE(bus_con_el);
    EXPECT_EQ(sala(), pierde ? "nivel_logo" : "lv_autobus");
  }
}

}  // namespace
}  // namespace lira::test
