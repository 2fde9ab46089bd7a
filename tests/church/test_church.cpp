// The ending: the priest in the church, the confession and its two questions, the doctor's
// office with its call and its last question, and the restart at the logo.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "conversation/dialogo.h"
#include "conversation/opciones.h"
#include "conversation/remarks.h"
#include "frame/game.h"
#include "frame/fades.h"
#include "frame/sound.h"
#include "inventory/inventario.h"
#include "player/interactables.h"
#include "player/player.h"
#include "support/jugada.h"
#include "world/church/art/church_art.h"
#include "world/church/confesionario.h"
#include "world/church/despacho.h"
#include "world/church/iglesia.h"

namespace lira::test {
namespace {

namespace L = assets::church_layout;

class Final : public Jugada {
 protected:
  // A talk is over with a fade-out, or once the input is given back; or with the room.
  Final() {
    lectura.max = 6000;
    lectura.acabada = [this] { return libre() || h->count<obj_fundido_negro_salir>() > 0; };
    lectura.hasta_otra_sala = true;
    espera_opcion = 200;
  }

  // A game from the logo with the three episodes done and the bag on her shoulder, then the
  // room entered as its door enters it.
  void entrar(const std::string& room, const std::string& desde, double vel_alarm = 1) {
    h = std::make_unique<Harness>();
    h->start();
    h->tick();
    GameState& st = h->st();
    st.trama = 3;
    st.bolso = 1;
    st.carcel = st.operacion = st.borrachos = 1;
    st.dinero = 40;
    st.bolsillos = {"item_foto_hijo", "item_llaves_casa"};
    st.vel_alarm = vel_alarm;
    h->enter(room, desde);
  }

  // What a line shows when it comes up.
  struct Linea {
    int talk;
    std::string pose_jugadora;
    double vel_jugadora;
    std::string pose_personaje;
  };
  // Clicks through the lines until a menu is up or the talk ends; for every line shown, what
  // it looked like on the frame it came up.
  std::vector<Linea> avanzar(const std::string& personaje = "") {
    std::vector<Linea> vistas;
    leer([&](obj_dialogo_base&) {
      rt::Entity* c = personaje.empty() ? nullptr : h->first(personaje);
      vistas.push_back({h->st().talk, pose_of(p()), p().vel_animacion, c ? pose_of(*c) : ""});
    });
    return vistas;
  }
  static std::vector<int> talks(const std::vector<Linea>& v) {
    std::vector<int> out;
    for (const Linea& l : v) out.push_back(l.talk);
    return out;
  }
  int slot(const std::string& kind) { return static_cast<obj_dialogo_opciones_base&>(uno(kind)).slot; }
  // Nothing about the story is changed by the ending.
  void sin_cambios() {
    const GameState& st = h->st();
    EXPECT_EQ(st.trama, 3);
    EXPECT_EQ(st.dinero, 40);
    EXPECT_EQ(st.carcel + st.operacion + st.borrachos, 3);
    EXPECT_EQ(st.bolsillos, (std::vector<std::string>{"item_foto_hijo", "item_llaves_casa"}));
  }
};

// --- the three rooms ---------------------------------------------------------------------------

TEST_F(Final, EachRoomStandsHerWhereItsPictureWantsHerOnAFreeCell) {
  struct Caso {
    const char* room;
    const char* desde;
    double x;
    const char* pose;
    int accion;
  };
  for (Caso c : {Caso{"iglesia", "????", L::kEntradaX, "spr_mujer_quieta_bolso", 1},
                 Caso{"confesionario", "iglesia", L::kConfesionarioPlayerX, spr_final_quieta, 0},
                 Caso{"despacho", "confesionario", L::kDespachoPlayerX, spr_final_ojos, 0}}) {
    SCOPED_TRACE(c.room);
    entrar(c.room, c.desde);
    h->frames(2);
    EXPECT_EQ(p().x, c.x);
    EXPECT_EQ(p().y, L::kLinea);
    EXPECT_FALSE(facing_left(p()));
    EXPECT_EQ(pose_of(p()), c.pose);
    EXPECT_EQ(h->st().accion, c.accion);
    EXPECT_EQ(h->st().linea, L::kLinea);
    EXPECT_FALSE(h->game().grid.blocked_at(p().x, p().y));
  }
}

// --- the church --------------------------------------------------------------------------------

// Walking up to him and letting go on the way: he opens his welcome on her arrival, and each of
// its lines shows his pose for it; the last one takes her to the confessional and keeps the input.
TEST_F(Final, ThePriestsWelcomeRunsItsTenLinesThenTakesHerToConfess) {
  entrar("iglesia", "????");
  h->frames(100);
  usar("hablar", "obj_cura");
  ASSERT_EQ(p().moviendose, 1);
  ASSERT_TRUE(h->until([&] { return h->first("obj_dialogo_cura") != nullptr; }, 1500));
  EXPECT_EQ(p().x, L::kCuraX - 30);
  EXPECT_FALSE(facing_left(p()));
  EXPECT_TRUE(facing_left(uno("obj_cura")));

  const auto lineas = avanzar("obj_cura");
  EXPECT_EQ(talks(lineas), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  // He crosses himself, opens his hand, then talks on; she listens still and talks while he waits.
  const char* cura[] = {spr_cura_santiguar, spr_cura_hablar, spr_cura_hablar_2, spr_cura_quieto,
                        spr_cura_hablar, spr_cura_hablar_2, spr_cura_hablar_2, spr_cura_quieto,
                        spr_cura_hablar_2, spr_cura_hablar_2};
  for (std::size_t i = 0; i < lineas.size() && i < 10; ++i) {
    SCOPED_TRACE(lineas[i].talk);
    const bool suya = lineas[i].talk == 4 || lineas[i].talk == 8;
    EXPECT_EQ(lineas[i].pose_personaje, cura[i]);
    EXPECT_EQ(lineas[i].pose_jugadora, suya ? "spr_mujer_hablar_bolso" : "spr_mujer_quieta_bolso");
    // (The arrival that opens the first line lets her breathe at the standard speed.)
    const bool quieta = !suya && lineas[i].talk != 1;
    EXPECT_EQ(lineas[i].vel_jugadora, quieta ? 0 : h->st().velocidad_animaciones);
  }
  EXPECT_EQ(h->st().accion, 0) << "the fade-out keeps the input";
  ASSERT_TRUE(h->until([&] { return h->world().room_name() == "confesionario"; }, 60));
  EXPECT_EQ(h->st().door_anterior, "iglesia");
  sin_cambios();
}

// Looking, taking and using are answered as any character answers them; the hover names him.
TEST_F(Final, ThePriestAnswersTheOtherVerbsAsAnyCharacter) {
  entrar("iglesia", "????");
  h->frames(100);
  apuntar(uno("obj_cura"));
  h->tick();
  EXPECT_EQ(h->st().nombre_cabeza, static_cast<int>(uno("obj_cura").id()));
  EXPECT_EQ(static_cast<Interactable&>(uno("obj_cura")).nombre_visible(), "Sacerdote");

  usar("mirar", "obj_cura");
  EXPECT_TRUE(h->first("obj_descripcion_cura")) << "at once, without walking";
  EXPECT_EQ(p().x, L::kEntradaX);
  h->until([&] { return libre(); }, 400);

  // Taking him, let go on the way: she walks up to him and refuses once there; a click there
  // refuses at once.
  usar("coger", "obj_cura");
  ASSERT_TRUE(h->until([&] { return p().moviendose == 0; }, 1500));
  EXPECT_EQ(p().x, L::kCuraX - 20);
  EXPECT_TRUE(h->until([&] { return h->first("obj_coger_no_A") != nullptr; }, 3)) << "on arrival";
  h->until([&] { return libre(); }, 400);
  apuntar(uno("obj_cura"));
  h->click();
  EXPECT_TRUE(h->first("obj_coger_no_A"));
  h->until([&] { return libre(); }, 400);

  // An item carried over him from the bag and let go.
  h->st().accion = 2;
  h->st().actividad_2 = "foto_hijo";
  apuntar(uno("obj_cura"));
  h->press();
  h->release();
  EXPECT_TRUE(h->first("obj_usar_no"));
  EXPECT_FALSE(h->first("obj_dialogo_cura"));
}

TEST_F(Final, HisSignOfTheCrossEndsStillAndHisOpeningGestureRunsIntoTalking) {
  entrar("iglesia", "????");
  auto& cura = static_cast<obj_cura&>(uno("obj_cura"));
  // His idle timer: he crosses himself at half the standard rate.
  ASSERT_TRUE(h->until([&] { return pose_is(cura, spr_cura_santiguar); }, 300));
  EXPECT_DOUBLE_EQ(cura.image_speed, 0.05);
  ASSERT_TRUE(h->until([&] { return pose_is(cura, spr_cura_quieto); }, 600));
  EXPECT_EQ(cura.image_index, 0);
  h->frames(2);
  EXPECT_EQ(cura.image_speed, 0) << "resting between two signs";
  EXPECT_GT(cura.alarm[0], 0);

  set_pose(cura, spr_cura_hablar, 0);
  cura.vel_animacion = 0.05;
  animar(cura);
  ASSERT_TRUE(h->until([&] { return !pose_is(cura, spr_cura_hablar); }, 600));
  EXPECT_EQ(pose_of(cura), spr_cura_hablar_2);
  EXPECT_LT(cura.image_index, 1);
  h->frames(40);
  EXPECT_GT(cura.image_index, 1) << "the talking loop plays on";
}

// --- the confession ---------------------------------------------------------------------------

// Four seconds of waiting in which no click, no walk and no inventory button can free the input;
// then the first line, and nothing laid over a remark should one be up.
TEST_F(Final, TheConfessionWaitsWithTheInputHeldThenBegins) {
  for (double vel_alarm : {1.0, 0.5}) {
    SCOPED_TRACE(vel_alarm);
    entrar("confesionario", "iglesia", vel_alarm);
    EXPECT_EQ(h->count<obj_inventario>(), 0) << "put away: its panel would free the input";
    const int espera = static_cast<int>(240 * vel_alarm);
    // Clicks all over the room, one every other frame, until the frame before the line.
    for (int i = 0; i + 1 < espera; ++i) {
      h->point(i % 4 < 2 ? 60 : 230, 140);
      if (i % 2 == 0) h->press(); else h->release();
    }
    EXPECT_FALSE(hay_linea());
    EXPECT_EQ(p().x, L::kConfesionarioPlayerX);
    EXPECT_EQ(h->st().accion, 0);
    h->tick();
    ASSERT_TRUE(h->first("obj_dialogo_cura_2"));
    EXPECT_EQ(h->st().talk, 11);
    EXPECT_EQ(h->st().conversacion, 1);
  }
}

TEST_F(Final, EveryPairOfAnswersTakesItsOwnWayToTheSameCountToThree) {
  struct Caso {
    const char* primera;
    const char* segunda;
    std::vector<int> camino;
  };
  const std::vector<int> fin = {24, 25, 26, 27, 28, 29, 30};
  auto con = [&](std::vector<int> v) {
    v.insert(v.end(), fin.begin(), fin.end());
    return v;
  };
  for (const Caso& c : {Caso{"obj_dia_cura_16_J", "obj_dia_cura_22_L", con({16, 18, 19, 20, 21, 22})},
                        Caso{"obj_dia_cura_16_J", "obj_dia_cura_23_M", con({16, 18, 19, 20, 21, 23})},
                        Caso{"obj_dia_cura_17_K", "obj_dia_cura_22_L", con({17, 21, 22})},
                        Caso{"obj_dia_cura_17_K", "obj_dia_cura_23_M", con({17, 21, 23})}}) {
    SCOPED_TRACE(std::string(c.primera) + " " + c.segunda);
    entrar("confesionario", "iglesia");
    ASSERT_TRUE(h->until([&] { return hay_linea(); }, 300));
    EXPECT_EQ(talks(avanzar()), (std::vector<int>{11, 12, 13, 14, 15}));
    // Yes sits in slot 2, no in slot 1.
    EXPECT_EQ(slot("obj_dia_cura_16_J"), 2);
    EXPECT_EQ(slot("obj_dia_cura_17_K"), 1);
    elegir(c.primera);
    std::vector<Linea> resto = avanzar();
    EXPECT_EQ(slot("obj_dia_cura_22_L"), 2);
    EXPECT_EQ(slot("obj_dia_cura_23_M"), 1);
    elegir(c.segunda);
    const auto despues = avanzar();
    resto.insert(resto.end(), despues.begin(), despues.end());
    EXPECT_EQ(talks(resto), c.camino);
    // Only her pose changes: sad as he names her guilt, eyes closed for the count.
    for (const Linea& l : resto) {
      SCOPED_TRACE(l.talk);
      if (l.talk == 24) {
        EXPECT_EQ(l.pose_jugadora, spr_final_triste);
        EXPECT_GT(l.vel_jugadora, 0);
      } else if (l.talk >= 27) {
        EXPECT_EQ(l.pose_jugadora, spr_final_ojos);
        EXPECT_EQ(l.vel_jugadora, 0);
      }
    }
    ASSERT_TRUE(h->until([&] { return h->world().room_name() == "despacho"; }, 60));
    sin_cambios();
  }
}

// --- the office -------------------------------------------------------------------------------

// Should the input ever be free in the office, the doctor and his men only answer "mirar", and
// his talk waits for the remark to go before it starts.
TEST_F(Final, InTheOfficeOnlyLookingIsAnsweredAndTheTalkWaitsForTheRemark) {
  entrar("despacho", "confesionario");
  const std::int64_t desde = h->world().frame();
  // The men called in early, so that they can be pointed at too.
  for (const rt::Kind* k : {&obj_maton_1::kind_info(), &obj_maton_2::kind_info()})
    for (rt::Entity* e : h->world().inactive(*k)) static_cast<Celador*>(e)->entrar();
  h->frames(110);
  GameState& st = h->st();
  st.accion = 1;
  st.conversacion = 0;
  for (const char* kind : {"obj_malo", "obj_maton_1", "obj_maton_2"}) {
    SCOPED_TRACE(kind);
    apuntar(uno(kind));
    h->tick();
    EXPECT_EQ(st.nombre_cabeza, static_cast<int>(uno(kind).id()));
    EXPECT_EQ(static_cast<Interactable&>(uno(kind)).nombre_visible(), std::string(kind) == "obj_malo" ? "Doctor" : "Matón");
    for (const char* verbo : {"hablar", "coger"}) {
      usar(verbo, kind);
      h->frames(3);
      EXPECT_FALSE(hay_linea()) << verbo;
      EXPECT_EQ(h->count("obj_comentario_base"), 0) << verbo;
      EXPECT_EQ(p().moviendose, 0) << verbo;
    }
    st.accion = 2;
    apuntar(uno(kind));
    h->press();
    h->release();
    EXPECT_FALSE(h->first("obj_usar_no"));
    st.accion = 1;
    st.conversacion = 0;
  }
  usar("mirar", "obj_malo");
  ASSERT_TRUE(h->first("obj_descripcion_cura"));
  const int talk_antes = st.talk;
  // His four seconds run out while the remark is up: nothing comes over it.
  ASSERT_LT(h->world().frame() - desde, 200);
  h->frames(static_cast<int>(260 - (h->world().frame() - desde)));
  ASSERT_TRUE(h->first("obj_descripcion_cura"));
  EXPECT_FALSE(hay_linea());
  EXPECT_EQ(st.talk, talk_antes);
  ASSERT_TRUE(h->until([&] { return h->first("obj_descripcion_cura") == nullptr; }, 200));
  h->tick();
  EXPECT_TRUE(h->first("obj_dialogo_malo"));
  EXPECT_EQ(st.talk, 31);
}

TEST_F(Final, TheRevelationTheCallAndTheLastQuestionEndInTheRestart) {
  for (const char* respuesta : {"obj_dia_cura_41_N", "obj_dia_cura_42_O"}) {
    SCOPED_TRACE(respuesta);
    entrar("despacho", "confesionario");
    EXPECT_EQ(h->count("obj_maton_1") + h->count("obj_maton_2"), 0) << "outside until called";
    ASSERT_TRUE(h->until([&] { return hay_linea(); }, 300));
    EXPECT_EQ(pose_of(p()), spr_final_quieta) << "she opens her eyes";
    auto& malo = static_cast<obj_malo&>(uno("obj_malo"));
    EXPECT_FALSE(facing_left(malo));
    EXPECT_EQ(malo.vel_animacion, 0.05);

    const auto antes = avanzar("obj_malo");
    EXPECT_EQ(talks(antes), (std::vector<int>{31, 32, 33, 34, 35, 36, 37, 38, 39, 40}));
    ASSERT_EQ(antes.size(), 10u);
    EXPECT_EQ(antes[4].pose_jugadora, spr_final_triste);  // no son
    EXPECT_EQ(antes[5].pose_jugadora, spr_final_hablar);
    EXPECT_EQ(antes[5].pose_personaje, spr_malo_quieto);
    EXPECT_EQ(antes[7].pose_personaje, spr_malo_hablar_tel);
    EXPECT_EQ(antes[8].pose_personaje, spr_malo_hablar);
    EXPECT_EQ(slot("obj_dia_cura_41_N"), 2);
    EXPECT_EQ(slot("obj_dia_cura_42_O"), 1);
    // Called on the telephone, the two men have come in by the door and stand facing her.
    for (const char* kind : {"obj_maton_1", "obj_maton_2"}) {
      rt::Entity& m = uno(kind);
      ASSERT_TRUE(h->until([&] { return !m.path_active; }, 400)) << kind;
      EXPECT_TRUE(facing_left(m)) << kind;
      EXPECT_LT(m.x, L::kPuertaX) << kind;
    }
    EXPECT_EQ(uno("obj_maton_1").x, L::kMaton1X);
    EXPECT_EQ(uno("obj_maton_2").y, L::kMaton2Y);

    elegir(respuesta);
    const auto despues = avanzar();
    const int suya = std::string(respuesta) == "obj_dia_cura_41_N" ? 41 : 42;
    EXPECT_EQ(talks(despues), (std::vector<int>{suya, 43}));
    EXPECT_EQ(h->st().door, "final");
    EXPECT_EQ(h->st().door_anterior, "despacho");
    EXPECT_EQ(h->st().accion, 0);
    sin_cambios();
    // The fade-out, 120 frames of black, then a new game at the logo.
    const std::int64_t cierre = h->world().frame();
    ASSERT_TRUE(h->until([&] { return h->world().room_name() == "nivel_logo"; }, 200));
    EXPECT_GE(h->world().frame() - cierre, 150);
    const GameState& st = h->st();
    EXPECT_EQ(st.trama, 0);
    EXPECT_EQ(st.dinero, 100);
    EXPECT_EQ(st.carcel + st.operacion + st.borrachos + st.bolso, 0);
    EXPECT_TRUE(st.bolsillos.empty());
    EXPECT_FALSE(st.pista_1_calle.empty());
  }
}

TEST_F(Final, OnTheTelephoneHeHangsUpAndStaysSoUntilTheNextLine) {
  entrar("despacho", "confesionario");
  ASSERT_TRUE(h->until([&] { return hay_linea(); }, 300));
  auto& malo = static_cast<obj_malo&>(uno("obj_malo"));
  ASSERT_TRUE(h->until([&] {
    if (h->st().talk == 38 && hay_linea()) return true;
    h->click();
    return false;
  }, 3000));
  ASSERT_EQ(h->st().talk, 38);
  ASSERT_TRUE(pose_is(malo, spr_malo_hablar_tel));
  EXPECT_LT(malo.image_index, 1);
  ASSERT_TRUE(h->until([&] { return pose_is(malo, spr_malo_colgar); }, 400));
  EXPECT_LT(malo.image_index, 1) << "from its first frame";
  h->frames(400);
  EXPECT_TRUE(pose_is(malo, spr_malo_colgar));
  EXPECT_EQ(malo.image_index, malo.image_number() - 1);
  EXPECT_EQ(malo.image_speed, 0);
}

// The music dies with the last fade-out, and the next game's office plays it at full gain.
TEST_F(Final, TheLastFadeTakesTheMusicWithItAndLeavesItsGainWhole) {
  entrar("despacho", "confesionario");
  rt::Audio& audio = h->world().audio();
  ASSERT_TRUE(audio.is_playing(bso_consulta));
  h->world().create<obj_despacho_silencio>(0, 0);
  h->frames(18);
  EXPECT_NEAR(audio.gain(bso_consulta), 0.5, 0.05);
  EXPECT_TRUE(audio.is_playing(bso_consulta));
  h->frames(20);
  EXPECT_FALSE(audio.is_playing(bso_consulta));
  EXPECT_EQ(audio.gain(bso_consulta), 1);
}

}  // namespace
}  // namespace lira::test
