// The autosave: every field comes back, every room can be continued, the save is the state at the
// door of the last room where the input became free, the ending removes it, and the title's two
// choices.
#include <gtest/gtest.h>

#include <set>

#include "extras/fixture.h"
#include "frame/fades.h"
#include "frame/state_probe.h"
#include "frame/target_street.h"
#include "inventory/inventario.h"
#include "player/player.h"

namespace lira {
namespace {

using test::ConCarpeta;

const std::set<std::string> kDeEstaEjecucion = {"tempo", "vel_obj", "vel_alarm", "velocidad_animaciones",
                                                "nombre_cabeza"};

// The saved room, as the file names it ("" without a file).
std::string sala_guardada(const test::Carpeta& c) {
  const Leido l = leer_archivo(c.ruta(), kArchivoPartida, kTipoPartida, kVersionPartida);
  for (const auto& [k, v] : l.campos)
    if (k == "sala") return v;
  return "";
}

std::optional<std::string> campo_guardado(const test::Carpeta& c, const std::string& campo) {
  const Leido l = leer_archivo(c.ruta(), kArchivoPartida, kTipoPartida, kVersionPartida);
  for (const auto& [k, v] : l.campos)
    if (k == campo) return v;
  return std::nullopt;
}

TEST(Partida, EveryFieldComesBackButThoseOfThisRun) {
  const GameState base = test::estado_nuevo();
  // Every field away from its new-game value, whatever fields the record has by then.
  GameState s = base;
  for (const ProbeField& f : probe_fields()) {
    const std::string n(f.name);
    if (n == "street" || n.rfind("pista_", 0) == 0 || n == "door" || n == "bolsillos") continue;
    const std::string v = *probe_get(s, n);
    if (f.type() == FieldType::integer) ASSERT_TRUE(probe_set(s, n, std::to_string(std::stoi(v) + 1))) << n;
    else if (f.type() == FieldType::number) ASSERT_TRUE(probe_set(s, n, format_number(std::stod(v) + 0.5))) << n;
    else ASSERT_TRUE(probe_set(s, n, v + "ñ")) << n;
  }
  for (const TargetStreetRow& r : target_street_rows())
    if (r.street != base.street) {
      s.pista_1_calle = r.pista_1_calle;
      s.pista_2_calle = r.pista_2_calle;
      s.pista_3_calle = r.sides[0];
      s.street = r.street;
    }
  s.door = "calle_8";
  s.bolsillos = {"item_tabaco", "item_foto_hijo", "item_pistola"};

  test::Carpeta c;
  Game g;
  g.carpeta_datos = c.ruta();
  ASSERT_TRUE(guardar_partida(g, s, "calle_8"));
  GameState sobre = base;
  auto leido = leer_partida(g, sobre);
  ASSERT_TRUE(leido.has_value());
  restaurar_partida(sobre, *leido);
  for (const ProbeField& f : probe_fields()) {
    const GameState& esperado = kDeEstaEjecucion.count(std::string(f.name)) ? base : s;
    EXPECT_EQ(probe_get(sobre, f.name), probe_get(esperado, f.name)) << f.name;
  }
}

// What a game can really hold comes back, up to the edges: a full pocket (the panel's eight
// items), the input locked, free or with an item in hand, a line up, the last stage, no bus stop
// and the last one.
TEST(Partida, AFullPocketAndEveryFieldAtTheEdgeOfWhatTheGameUsesComeBack) {
  GameState base = test::estado_nuevo();
  base.door = "calle_8";
  struct Borde {
    const char* campo;
    const char* valor;
  };
  const Borde bordes[] = {
      {"bolsillos", "item_foto_hijo,item_formulario_rellenado,item_llaves_casa,item_botella,item_gas_pimienta,"
                    "item_pistola,item_cuchillo,item_tabaco"},
      {"accion", "0"}, {"accion", "1"}, {"accion", "2"}, {"conversacion", "1"},
      {"trama", "4"},  {"parada", "-1"}, {"parada", "6"}, {"formulario", "4"},
  };
  for (const Borde& b : bordes) {
    SCOPED_TRACE(std::string(b.campo) + "=" + b.valor);
    GameState s = base;
    ASSERT_TRUE(probe_set(s, b.campo, b.valor));
    test::Carpeta c;
    Game g;
    g.carpeta_datos = c.ruta();
    ASSERT_TRUE(guardar_partida(g, s, "calle_8"));
    const auto leido = leer_partida(g, base);
    ASSERT_TRUE(leido.has_value());
    EXPECT_EQ(probe_get(*leido, b.campo), std::optional<std::string>(b.valor));
  }
}

TEST(Partida, EveryRoomCanBeContinuedByItsDoorKey) {
  GameState s = test::estado_nuevo();
  s.trama = 3;
  s.bolso = 1;
  s.operacion = 1;  // the operation room without consent can only end in death
  s.dinero = 37;
  s.bolsillos = {"item_llaves_casa"};
  for (std::size_t i = 1; i < kRoomNames.size(); ++i) {
    const std::string sala(kRoomNames[i]);
    SCOPED_TRACE(sala);
    ConCarpeta t;
    s.door = sala == "trepanaciones" ? "operacion" : sala;
    s.door_anterior = "????";
    ASSERT_TRUE(guardar_partida(t.h.game(), s, sala));
    t.hasta_el_titulo();
    ASSERT_TRUE(t.titulo()->partida.has_value());
    t.clic_en(t.titulo()->caja_continuar());
    ASSERT_TRUE(t.h.until([&] { return t.h.world().room_name() == sala; }, 80));
    t.h.frames(2);
    EXPECT_TRUE(t.h.world().exists(obj_player::kind_info()));
    // As if just arrived: the bus takes its fare on the way in.
    EXPECT_EQ(t.h.st().dinero, sala == "lv_autobus" ? 27 : 37);
    EXPECT_TRUE(bolsillo_tiene(t.h.st(), "item_llaves_casa"));
    EXPECT_EQ(t.h.st().street, s.street);
  }
}

TEST(Partida, TheSaveIsTheStateAtTheDoorWrittenWhenTheInputIsFirstFree) {
  ConCarpeta t;
  t.h.enter("calle_lira", "puerta_lira");
  t.h.st().trama = 2;
  t.h.st().bolso = 1;
  ASSERT_TRUE(t.h.change_room("lv_autobus", "calle_lira"));
  EXPECT_EQ(t.h.st().dinero, 90);
  // Black still: nothing of this room is saved yet.
  EXPECT_NE(sala_guardada(t.c), "lv_autobus");
  ASSERT_TRUE(t.h.until([&] { return sala_guardada(t.c) == "lv_autobus"; }, 200));
  EXPECT_EQ(campo_guardado(t.c, "dinero"), "100");  // before the fare, which continuing charges
  EXPECT_EQ(campo_guardado(t.c, "door_anterior"), "calle_lira");

  // Locked from the start, the room is saved the moment it frees.
  ASSERT_TRUE(t.h.change_room("calle_1", "calle_lira"));
  t.h.st().accion = 0;
  t.h.frames(300);
  EXPECT_EQ(sala_guardada(t.c), "lv_autobus");
  t.h.st().accion = 1;
  t.h.frames(1);
  EXPECT_EQ(sala_guardada(t.c), "calle_1");

  // A state that can only end in death leaves the last good save alone.
  t.h.st().trama = -1;
  ASSERT_TRUE(t.h.change_room("celda", "sala_interrogatorios"));
  t.h.st().accion = 1;
  t.h.st().conversacion = 0;
  t.h.frames(300);
  EXPECT_EQ(sala_guardada(t.c), "calle_1");
}

TEST(Partida, TheEndingRemovesTheSaveAndADeathKeepsIt) {
  {
    ConCarpeta t;
    t.h.enter("hospital", "calle_hospital");
    ASSERT_TRUE(t.h.until([&] { return sala_guardada(t.c) == "hospital"; }, 200));
    cambiar_sala(t.h.world(), "muerte", "operacion");
    ASSERT_TRUE(t.h.until([&] { return t.h.world().room_name() == "nivel_logo"; }, 300));
    ASSERT_TRUE(t.titulo()->partida.has_value());
    EXPECT_EQ(t.titulo()->partida->door, "hospital");
  }
  ConCarpeta t;
  t.h.enter("iglesia", "????");
  ASSERT_TRUE(t.h.until([&] { return sala_guardada(t.c) == "iglesia"; }, 200));
  cambiar_sala(t.h.world(), "final", "despacho");
  ASSERT_TRUE(t.h.until([&] { return t.h.world().room_name() == "nivel_logo"; }, 300));
  EXPECT_FALSE(t.c.existe(kArchivoPartida));
  EXPECT_FALSE(t.titulo()->partida.has_value());
}

TEST(Titulo, WithASaveOnlyOneOfTheTwoButtonsStarts) {
  GameState s = test::estado_nuevo();
  s.door = "calle_1";
  s.door_anterior = "calle_2";
  s.trama = 3;
  s.bolso = 1;
  s.dinero = 37;
  s.bolsillos = {"item_foto_hijo", "item_tabaco"};
  for (const bool continuar : {false, true}) {
    SCOPED_TRACE(continuar ? "Continuar" : "Nueva partida");
    ConCarpeta t;
    ASSERT_TRUE(guardar_partida(t.h.game(), s, "calle_1"));
    t.h.start();
    obj_titulo* titulo = t.titulo();
    // Clicks on the logo do nothing; the one that cuts its fade brings the title picture and
    // the two buttons, and starts nothing.
    t.h.point_view(142, 40);
    for (int i = 0; i < 40; ++i) t.h.click();
    EXPECT_EQ(titulo->unavez, 0);
    t.h.until([&] { return titulo->unavez == 1; }, 200);
    t.h.frames(5);
    t.h.click();
    EXPECT_EQ(titulo->unavez, 2);
    EXPECT_EQ(titulo->sprite_index->name, kTitleSprite);
    EXPECT_DOUBLE_EQ(titulo->image_alpha, 1);
    for (int i = 0; i < 5; ++i) t.h.click();
    EXPECT_EQ(titulo->unavez, 2);
    EXPECT_EQ(t.h.count<obj_fundido_negro_salir>(), 0);

    t.clic_en(continuar ? titulo->caja_continuar() : titulo->caja_nueva_partida());
    EXPECT_EQ(titulo->unavez, 3);
    EXPECT_FALSE(t.h.world().cursor_visible());
    const std::string sala = continuar ? "calle_1" : "casa_lira";
    ASSERT_TRUE(t.h.until([&] { return t.h.world().room_name() == sala; }, 80));
    t.h.frames(2);
    if (continuar) {
      EXPECT_EQ(t.h.st().dinero, 37);
      EXPECT_EQ(t.h.st().bolsillos, s.bolsillos);
      EXPECT_EQ(t.h.st().trama, 3);
      EXPECT_EQ(t.h.st().pista_2_calle, s.pista_2_calle);
      EXPECT_DOUBLE_EQ(the_player(t.h.world())->x, 850);  // placed by the door she came by
    } else {
      EXPECT_EQ(t.h.st().dinero, 100);
      EXPECT_TRUE(t.h.st().bolsillos.empty());
      EXPECT_EQ(t.h.st().trama, 0);
    }
  }
}

}  // namespace
}  // namespace lira
