// The autosave: every field comes back, every room can be continued, the save is the state at the
// door of the last room where the input became free, the ending removes it, and the title's two
// choices.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "extras/fixture.h"
#include "frame/boton_menu.h"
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
    // The installed game: what the pockets may hold is the inventory's to say.
    ConCarpeta t;
    Game& g = t.h.game();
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

// A save of a newer format is kept byte for byte: the run plays without saving, removes nothing
// at the ending, says so once on stderr however often the title comes back, and the title
// shows a note.
TEST(Partida, ASaveOfANewerFormatIsKeptAndTheRunPlaysWithoutSaving) {
  GameState s = test::estado_nuevo();
  s.door = "calle_3";
  const std::string futuro = "lira-" + std::string(kTipoPartida).substr(5) + " " + std::to_string(kVersionPartida + 1);
  const std::pair<const char*, std::string> casos[] = {
      {"the same layout", texto_de_archivo(kTipoPartida, kVersionPartida + 1, campos_de_partida(s, "calle_3"))},
      {"a layout this version does not know", futuro + "\n{\"sala\": \"calle_3\"}\n"},
  };
  for (const auto& [que, texto] : casos) {
    SCOPED_TRACE(que);
    ConCarpeta t;
    t.c.escribir(kArchivoPartida, texto);
    testing::internal::CaptureStderr();
    t.h.start();
    EXPECT_FALSE(t.titulo()->partida.has_value());
    t.h.frames(2);
    const auto nota = [&] {
      for (const auto& call : t.h.renderer().calls)
        if (call.type == rt::RecordingRenderer::Call::text && call.what.find("versión más nueva") != std::string::npos)
          return true;
      return false;
    };
    EXPECT_TRUE(nota());
    // Played: rooms entered and left with the input free, then the ending, then the title again.
    t.h.enter("calle_lira", "puerta_lira");
    t.h.st().trama = 2;
    t.h.st().bolso = 1;
    t.h.frames(2);
    EXPECT_FALSE(nota());
    for (const char* sala : {"calle_1", "calle_2"}) {
      ASSERT_TRUE(t.h.change_room(sala, "calle_lira"));
      t.h.frames(200);
    }
    cambiar_sala(t.h.world(), "final", "despacho");
    ASSERT_TRUE(t.h.until([&] { return t.h.world().room_name() == "nivel_logo"; }, 300));
    t.h.frames(2);
    EXPECT_FALSE(t.titulo()->partida.has_value());
    EXPECT_TRUE(nota());
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("newer version"), std::string::npos) << err;
    EXPECT_EQ(t.c.leer(kArchivoPartida), texto);
    EXPECT_FALSE(t.c.existe(std::string(kArchivoPartida) + ".nuevo"));
  }
}

// A state the title could not continue (seen only after test `set`s, but nothing else stops
// it) is not written: one line, and the last good save stays. The next good state is saved.
TEST(Partida, AStateTheTitleCouldNotContinueLeavesTheLastGoodSave) {
  struct Dano {
    const char* que;
    std::function<void(GameState&)> hacer;
  };
  const Dano danos[] = {
      {"a bus stop out of range", [](GameState& st) { st.parada = 99; }},
      {"a stage out of range", [](GameState& st) { st.formulario = 9; }},
      {"an item of no kind", [](GameState& st) { st.bolsillos.push_back("item_falso"); }},
      {"an item twice", [](GameState& st) { st.bolsillos = {"item_tabaco", "item_tabaco"}; }},
      {"nine items", [](GameState& st) { st.bolsillos.assign(9, "item_tabaco"); }},
      {"a text too long", [](GameState& st) { st.pista_1_calle = std::string(200, 'x'); }},
      {"clues of no street", [](GameState& st) { st.pista_2_calle = "Z"; }},
  };
  for (const Dano& d : danos) {
    SCOPED_TRACE(d.que);
    ConCarpeta t;
    t.h.enter("calle_lira", "puerta_lira");
    t.h.st().trama = 2;
    t.h.st().bolso = 1;
    ASSERT_TRUE(t.h.until([&] { return sala_guardada(t.c) == "calle_lira"; }, 200));
    const std::string bueno = t.c.leer(kArchivoPartida);
    const GameState antes = t.h.st();
    d.hacer(t.h.st());
    testing::internal::CaptureStderr();
    ASSERT_TRUE(t.h.change_room("calle_1", "calle_lira"));
    t.h.frames(200);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(t.c.leer(kArchivoPartida), bueno);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("not saving the game in calle_1"), std::string::npos) << err;
    // Mended, the state is saved at the next door.
    GameState& st = t.h.st();
    st.parada = antes.parada, st.formulario = antes.formulario, st.bolsillos = antes.bolsillos;
    st.pista_1_calle = antes.pista_1_calle, st.pista_2_calle = antes.pista_2_calle;
    ASSERT_TRUE(t.h.change_room("calle_2", "calle_1"));
    EXPECT_TRUE(t.h.until([&] { return sala_guardada(t.c) == "calle_2"; }, 200));
  }
}

// A save in calle_1, come from calle_2, with 37 of money and two things in the pockets.
GameState partida_en_calle_1() {
  GameState s = test::estado_nuevo();
  s.door = "calle_1";
  s.door_anterior = "calle_2";
  s.trama = 3;
  s.bolso = 1;
  s.dinero = 37;
  s.bolsillos = {"item_foto_hijo", "item_tabaco"};
  return s;
}

TEST(Titulo, WithASaveOnlyOneOfTheTwoButtonsStarts) {
  const GameState s = partida_en_calle_1();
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
    // A new game over a save asks first; "Sí" starts it.
    EXPECT_EQ(titulo->preguntando, !continuar);
    if (!continuar) t.clic_en(cajas_pregunta(t.h.world().view()).si);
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

// The question a new game asks over a save, answered every way: "Sí" and Enter start anew (Enter
// on the answer the keys rest on); "No", Escape and a right click go back to the two choices, which
// still work; a click beside the answers does nothing.
TEST(Titulo, ANewGameOverASaveAsksFirst) {
  const GameState s = partida_en_calle_1();
  struct Caso {
    const char* que;
    std::function<void(ConCarpeta&)> responder;
    bool empieza;
  };
  const auto clic = [](bool si) {
    return [si](ConCarpeta& t) {
      const CajasPregunta c = cajas_pregunta(t.h.world().view());
      t.clic_en(si ? c.si : c.no);
    };
  };
  const Caso casos[] = {
      {"Sí", clic(true), true},
      {"Enter", [](ConCarpeta& t) { t.h.key(rt::Key::enter); }, true},
      {"No", clic(false), false},
      {"Escape", [](ConCarpeta& t) { t.h.key(rt::Key::escape); }, false},
      {"a right click", [](ConCarpeta& t) { t.h.rclick(); }, false},
      {"an arrow to No, then Enter",
       [](ConCarpeta& t) {
         t.h.key(rt::Key::right);
         t.h.key(rt::Key::enter);
       },
       false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    ConCarpeta t;
    ASSERT_TRUE(guardar_partida(t.h.game(), s, "calle_1"));
    t.hasta_el_titulo();
    obj_titulo* titulo = t.titulo();
    ASSERT_TRUE(titulo->partida.has_value());
    t.clic_en(titulo->caja_nueva_partida());
    ASSERT_TRUE(titulo->preguntando);
    EXPECT_EQ(titulo->elegida, 0);  // Enter confirms
    t.h.point_view(10, 10);  // beside the answers
    t.h.click();
    EXPECT_TRUE(titulo->preguntando);
    EXPECT_EQ(t.h.count<obj_fundido_negro_salir>(), 0);
    c.responder(t);
    EXPECT_FALSE(titulo->preguntando);
    if (c.empieza) {
      EXPECT_EQ(t.h.st().door, "casa_lira");
      ASSERT_TRUE(t.h.until([&] { return t.h.world().room_name() == "casa_lira"; }, 80));
      EXPECT_EQ(t.h.st().dinero, 100);
      continue;
    }
    t.h.frames(5);
    EXPECT_EQ(t.h.count<obj_fundido_negro_salir>(), 0);
    EXPECT_EQ(titulo->unavez, 2);
    t.clic_en(titulo->caja_continuar());
    EXPECT_EQ(t.h.st().door, "calle_1");
  }
}

// With no save the title picture still says what a click does ("Nueva partida", alone), and any
// click starts.
TEST(Titulo, EveryStartShowsNuevaPartida) {
  ConCarpeta t;
  t.h.start();
  ASSERT_TRUE(t.h.until([&] { return t.titulo()->unavez == 2; }, 400));
  ASSERT_FALSE(t.titulo()->partida.has_value());
  t.h.tick();
  const auto dibujado = [&](const char* que) {
    const auto& calls = t.h.renderer().calls;
    return std::any_of(calls.begin(), calls.end(), [&](const auto& c) {
      return c.type == rt::RecordingRenderer::Call::text && c.what.find(que) != std::string::npos;
    });
  };
  EXPECT_TRUE(dibujado("Nueva partida"));
  EXPECT_FALSE(dibujado("Continuar"));
  t.h.point_view(20, 20);
  t.h.click();
  EXPECT_EQ(t.h.st().door, "casa_lira");
}

}  // namespace
}  // namespace lira
