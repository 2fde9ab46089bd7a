// The vagabond, created by name as the spawners create him: his attitudes, the hold-up by
// proximity and its guard, the cigarette menu, the hold-up's rows, every weapon of hers against
// every weapon of his, paying, resisting and dying, and the intruder at home.
#include <array>

#include "frame/sound.h"
#include "inventory/inventario.h"
#include "runtime/audio.h"
#include "shops/fixture.h"
#include "world/shops/art/shops_art.h"
#include "world/shops/vagabundo.h"

namespace lira::test {
namespace {

// Every sound started, by name, in order.
struct Oidos : rt::AudioSink {
  std::vector<std::string> oidos;
  void voice_started(int, const rt::Sound& s, bool, double) override { oidos.push_back(s.name); }
  void voice_stopped(int) override {}
  void voice_gain(int, double) override {}
  int veces(const std::string& s) const { return static_cast<int>(std::count(oidos.begin(), oidos.end(), s)); }
};

class Vagabundo : public ShopsTest {
 protected:
  // A street, her at x, him created at `x_el` with his attitude and weapon.
  obj_vagabundo& en_la_calle(int actitud, int arma, double x_ella, double x_el, int dinero = 100,
                             std::vector<std::string> lleva = {}) {
    entrar("calle_6", "????", dinero, std::move(lleva));
    calle_vacia();
    p().x = x_ella;
    p().y = 144;
    return crear(actitud, arma, x_el);
  }
  obj_vagabundo& crear(int actitud, int arma, double x) {
    auto* v = dynamic_cast<obj_vagabundo*>(h->world().create("obj_vagabundo", x, 144));
    if (!v) throw std::runtime_error("obj_vagabundo is not registered");
    v->actitud = actitud;
    v->con_arma(arma);
    return *v;
  }
  obj_vagabundo* el() { return h->first<obj_vagabundo>(); }
  // A robber right beside her: the hold-up opens, and its line is clicked through to the rows.
  obj_vagabundo& atracada(int arma, int dinero, std::vector<std::string> lleva) {
    obj_vagabundo& v = en_la_calle(2, arma, 200, 250, dinero, std::move(lleva));
    h->tick();
    EXPECT_EQ(st().talk, 9);
    EXPECT_EQ(avanzar(), std::vector<int>{9});
    EXPECT_TRUE(hay_opciones());
    return v;
  }
  bool atraco_abierto() { return hay_linea() && st().talk == 9; }
};

// Walking toward a robber she is stopped 60 pixels from him: they face each other, her hands go
// up and line 9 opens; not a pixel further away.
TEST_F(Vagabundo, ARobberHoldsHerUpAt60PixelsAndSheStopsWithHerHandsUp) {
  obj_vagabundo& v = en_la_calle(2, kPunos, 100, 300);
  p().x = 239;
  h->frames(3);
  EXPECT_FALSE(atraco_abierto()) << "61 pixels away";
  p().x = 150;
  h->point(292, 152);  // the floor just short of his feet
  h->hold(3);
  ASSERT_TRUE(h->until([&] { return atraco_abierto(); }, 600));
  EXPECT_LE(v.x - p().x, 60);
  EXPECT_GE(v.x - p().x, 57);
  EXPECT_FALSE(p().path_active);
  EXPECT_EQ(p().moviendose, 0);
  EXPECT_EQ(pose_of(p()), "spr_manos_arriba");
  EXPECT_FALSE(facing_left(p()));
  EXPECT_TRUE(facing_left(v));
  EXPECT_EQ(v.una, 1);
  EXPECT_EQ(st().accion, 0);
  EXPECT_EQ(st().conversacion, 1);
  // His poses for the threat: his weapon's idle pose.
  EXPECT_EQ(pose_of(v), v.arma_quieto);
}

// The street still opening, a press held toward a robber does not walk her: he cannot find her
// on top of him when the black has gone. Only a new press, in view, walks her, and he stops her
// 60 pixels off.
TEST_F(Vagabundo, UnderTheFadeInSheCannotWalkOntoARobber) {
  st().trama = 2;
  st().bolso = 1;
  h->enter("calle_6", "????");
  calle_vacia();
  p().x = 150;
  p().y = 144;
  obj_vagabundo& v = crear(2, kPunos, 300);
  h->point(420, 152);
  h->world().input().left_button(true);
  ASSERT_GT(h->count("obj_fundido_negro_entrar"), 0);
  while (h->count("obj_fundido_negro_entrar") > 0) {
    h->tick();
    ASSERT_DOUBLE_EQ(p().x, 150) << "she walks under the black";
  }
  h->frames(30);
  EXPECT_DOUBLE_EQ(p().x, 150) << "the press held from under the black";
  EXPECT_FALSE(atraco_abierto());
  h->world().input().left_button(false);
  h->tick();
  h->point(420, 152);
  h->hold(3);
  ASSERT_TRUE(h->until([&] { return atraco_abierto(); }, 600));
  EXPECT_GE(v.x - p().x, 57);
}

// "coger" on a vagabond who does not rob walks her up to him and, once there, she says she will
// not take him.
TEST_F(Vagabundo, TakingHimIsRefusedOnceSheIsThere) {
  en_la_calle(0, kPunos, 100, 250);
  usar("coger", "obj_vagabundo");
  ASSERT_TRUE(quieta());
  EXPECT_TRUE(h->until([&] { return h->first("obj_coger_no_A") != nullptr; }, 3)) << "nothing said on arrival";
  EXPECT_FALSE(hay_linea());
}

// As every other opener, the hold-up waits for free input with nothing else on screen; then it
// comes at once, she still beside him.
TEST_F(Vagabundo, TheHoldUpWaitsUntilNothingElseHoldsTheScreen) {
  struct Caso {
    const char* que;
    std::function<void(Vagabundo&)> poner;
    std::function<void(Vagabundo&)> quitar;
  };
  const Caso casos[] = {
      {"a remark opened by looking", [](Vagabundo& t) { t.usar("mirar", "obj_vagabundo"); },
       [](Vagabundo& t) {
         t.h->until([&] {
           if (t.h->count("obj_comentario_base") == 0) return true;
           t.h->click();
           return false;
         }, 400);
       }},
      {"a refusal made directly, taking no lock",
       [](Vagabundo& t) { t.h->world().create("obj_usar_no", t.p().x, t.p().y); },
       [](Vagabundo& t) { t.h->until([&] { return t.h->count("obj_usar_no") == 0; }, 400); }},
      {"the inventory panel", [](Vagabundo& t) { t.apuntar(t.uno("obj_inventario")); t.h->click(); },
       [](Vagabundo& t) { t.apuntar(t.uno("obj_inventario")); t.h->click(); }},
      {"an item in hand", [](Vagabundo& t) { t.st().accion = 2; }, [](Vagabundo& t) { t.st().accion = 1; }},
      {"the fade-in of the room", [](Vagabundo& t) { t.h->world().create("obj_fundido_negro_entrar", 0, 0); },
       [](Vagabundo& t) { t.h->until([&] { return t.h->count("obj_fundido_negro_entrar") == 0; }, 400); }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    en_la_calle(0, kPunos, 200, 240);
    c.poner(*this);
    obj_vagabundo* v = el();
    v->actitud = 2;
    h->frames(5);
    EXPECT_FALSE(atraco_abierto());
    EXPECT_EQ(v->una, 0);
    c.quitar(*this);
    h->frames(2);
    EXPECT_TRUE(atraco_abierto());
  }
}

// Silent, begging, robbing: the talk opens at 0, 1 or 9 whether she walks to him or talks to
// him again from where the last talk left her.
TEST_F(Vagabundo, HisAttitudeDecidesTheFirstLineHoweverTheTalkOpens) {
  en_la_calle(0, kPunos, 100, 250);
  usar("hablar", "obj_vagabundo");
  ASSERT_TRUE(h->until([&] { return hay_linea(); }, 2000));
  EXPECT_EQ(avanzar(), std::vector<int>{0});
  EXPECT_TRUE(libre());
  ASSERT_NE(el(), nullptr) << "the silent one stays";
  EXPECT_EQ(pose_of(*el()), spr_vagabundo_quieto);
  // Beside him now: the next talk opens at once, and he is still the silent one.
  const double x = p().x;
  st().actividad = "hablar";
  apuntar(*el());
  h->press();
  EXPECT_TRUE(hay_linea());
  EXPECT_EQ(p().x, x);
  EXPECT_EQ(st().talk, 0);
  h->release();
  EXPECT_EQ(avanzar(), std::vector<int>{0});

  el()->actitud = 1;
  st().actividad = "hablar";
  apuntar(*el());
  h->press();
  EXPECT_EQ(st().talk, 1);
  h->release();
  EXPECT_EQ(avanzar(), (std::vector<int>{1, 2, 3}));
}

// Her refusal always in slot 1; the tobacco and the whisky only when she carries them, packed
// right above it.
TEST_F(Vagabundo, TheCigaretteMenuHoldsWhatSheCarriesWithoutGaps) {
  using M = std::map<std::string, int>;
  const std::string no = "obj_dialogo_vagabundo_opcion_5_B", tabaco = "obj_dialogo_vagabundo_opcion_4_A",
                    botella = "obj_dialogo_vagabundo_opcion_51_C";
  struct Caso { std::vector<std::string> lleva; M menu; };
  const Caso casos[] = {
      {{}, M{{no, 1}}},
      {{"item_tabaco"}, M{{no, 1}, {tabaco, 2}}},
      {{"item_botella"}, M{{no, 1}, {botella, 2}}},
      {{"item_botella", "item_tabaco"}, M{{no, 1}, {tabaco, 2}, {botella, 3}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(::testing::PrintToString(c.lleva));
    en_la_calle(1, kPunos, 100, 250, 100, c.lleva);
    EXPECT_EQ(hablar_hasta_menu("obj_vagabundo"), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(menu(), c.menu);
  }
}

// Giving him the tobacco or the whisky: the item leaves her pockets and he thanks her and fades
// away. Until he is gone she can neither walk nor act, and her idle pose holds.
TEST_F(Vagabundo, AGiftLeavesHerPocketsAndHeFadesAwayWithTheInputKept) {
  struct Caso { const char* opcion; const char* item; int linea; };
  for (const Caso c : {Caso{"obj_dialogo_vagabundo_opcion_4_A", "item_tabaco", 4},
                       Caso{"obj_dialogo_vagabundo_opcion_51_C", "item_botella", 51}}) {
    SCOPED_TRACE(c.item);
    en_la_calle(1, kPistola, 100, 250, 100, {"item_tabaco", "item_botella"});
    hablar_hasta_menu("obj_vagabundo");
    elegir(c.opcion);
    EXPECT_EQ(st().talk, c.linea);
    EXPECT_EQ(avanzar(), (std::vector<int>{c.linea, 16}));
    EXPECT_FALSE(bolsillo_tiene(st(), c.item));
    EXPECT_EQ(st().bolsillos.size(), 1u);
    ASSERT_NE(el(), nullptr);
    EXPECT_EQ(el()->muerto, 1);
    const double x = p().x;
    int frames = 0;
    while (el() && frames < 200) {
      EXPECT_FALSE(libre());
      h->point(x + 60, 150);
      h->hold(1);
      if (!el()) break;  // gone during this hold: the input is hers again
      EXPECT_EQ(p().x, x) << "she walked while he faded";
      EXPECT_EQ(pose_of(p()), "spr_mujer_quieta_bolso");
      frames += 2;
    }
    EXPECT_EQ(el(), nullptr);
    EXPECT_LE(frames, 40);
    EXPECT_TRUE(libre());
    EXPECT_DOUBLE_EQ(p().vel_animacion, st().velocidad_animaciones);
  }
}

// After "no tobacco" he either shrugs and goes, or doubts her and pulls his weapon: both come.
TEST_F(Vagabundo, AfterHerRefusalHeEitherGoesOrHoldsHerUp) {
  std::set<std::vector<int>> vistos;
  for (std::uint32_t seed = 1; seed <= 12 && vistos.size() < 2; ++seed) {
    h->world().rng().set_fixed_seed(seed);
    en_la_calle(1, kBotellaRota, 100, 250);
    hablar_hasta_menu("obj_vagabundo");
    elegir("obj_dialogo_vagabundo_opcion_5_B");
    const std::vector<int> lineas = avanzar();
    vistos.insert(lineas);
    if (lineas == std::vector<int>{5, 6}) {
      EXPECT_EQ(el()->muerto, 1);
      EXPECT_TRUE(h->until([&] { return el() == nullptr; }, 100));
      EXPECT_TRUE(libre());
    } else {
      EXPECT_EQ(lineas, (std::vector<int>{5, 7, 8, 9}));
      EXPECT_TRUE(hay_opciones());
    }
  }
  EXPECT_EQ(vistos.size(), 2u);
}

// The money row at the top edge of the view (to hand it over, or to resist when she has none),
// then her weapons, spray, knife, revolver, in the compact rows below it.
TEST_F(Vagabundo, TheHoldUpRowsStackFromTheTopOfTheView) {
  using M = std::map<std::string, int>;
  struct Caso { int dinero; std::vector<std::string> lleva; M menu; };
  const Caso casos[] = {
      {0, {}, M{{"obj_dialogo_no_dinero", 10}}},
      {20, {}, M{{"obj_dialogo_si_dinero", 10}}},
      {20, {"item_pistola", "item_cuchillo", "item_gas_pimienta"},
       M{{"obj_dialogo_si_dinero", 10}, {"obj_dialogo_gas", 11}, {"obj_dialogo_cuchillo", 12}, {"obj_dialogo_revolver", 13}}},
      {0, {"item_cuchillo"}, M{{"obj_dialogo_no_dinero", 10}, {"obj_dialogo_cuchillo", 11}}},
      {5, {"item_pistola", "item_gas_pimienta"}, M{{"obj_dialogo_si_dinero", 10}, {"obj_dialogo_gas", 11}, {"obj_dialogo_revolver", 12}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(::testing::PrintToString(c.lleva) + " " + std::to_string(c.dinero));
    atracada(kPunos, c.dinero, c.lleva);
    EXPECT_EQ(menu(), c.menu);
    h->tick();
    const double top = h->world().view().y;
    for (auto* o : h->world().all<obj_dialogo_opciones_base>())
      EXPECT_EQ(o->y, top + 16 * (o->slot - 10)) << o->kind().name;
  }
}

// Spray beats only fists, the knife all but the pistol, the revolver everything. Either way the
// weapon is spent and she is paid 50. Winning, she draws it, uses it and he goes down in the
// pose for his weapon and hers, then fades out; losing, he strikes and she dies.
TEST_F(Vagabundo, EveryWeaponOfHersAgainstEveryWeaponOfHis) {
  struct Suya { const char* opcion; const char* item; const char* nombre; };
  const Suya suyas[] = {{"obj_dialogo_gas", "item_gas_pimienta", "gas"},
                        {"obj_dialogo_cuchillo", "item_cuchillo", "cuchillo"},
                        {"obj_dialogo_revolver", "item_pistola", "pistola"}};
  //                                fists  bottle pistol
  const bool gana[3][3] = {/* gas */ {true, false, false},
                           /* cuchillo */ {true, true, false},
                           /* revolver */ {true, true, true}};
  for (int s = 0; s < 3; ++s) {
    for (int arma = kPunos; arma <= kPistola; ++arma) {
      const Suya& w = suyas[s];
      SCOPED_TRACE(std::string(w.nombre) + " against " + nombre_arma_vagabundo(arma));
      obj_vagabundo& v = atracada(arma, 15, {w.item, "item_foto_hijo"});
      elegir(w.opcion);
      EXPECT_FALSE(bolsillo_tiene(st(), w.item));
      EXPECT_TRUE(bolsillo_tiene(st(), "item_foto_hijo"));
      EXPECT_EQ(st().dinero, 65);
      EXPECT_FALSE(libre());
      if (gana[s][arma]) {
        EXPECT_EQ(pose_of(p()), std::string("spr_sacar_") + w.nombre);
        h->frames(119);
        EXPECT_EQ(pose_of(p()), std::string("spr_sacar_") + w.nombre) << "she draws for 120 frames";
        h->tick();
        EXPECT_EQ(pose_of(p()), std::string("spr_atacar_") + w.nombre);
        EXPECT_EQ(pose_of(v), std::string("spr_vagabundo_") + nombre_arma_vagabundo(arma) + "_m_" + w.nombre);
        EXPECT_EQ(v.muerto, 2);
        EXPECT_DOUBLE_EQ(v.vel_animacion, st().velocidad_animaciones / 2);
        ASSERT_TRUE(h->until([&] { return el() == nullptr; }, 600));
        EXPECT_TRUE(libre());
        EXPECT_EQ(h->world().room_name(), "calle_6");
      } else {
        EXPECT_EQ(pose_of(p()), "spr_muerte_normal");
        EXPECT_EQ(pose_of(v), v.arma_atacar);
        EXPECT_DOUBLE_EQ(v.vel_animacion, 2 * st().velocidad_animaciones);
        h->frames(30);
        EXPECT_FALSE(libre());
        EXPECT_NE(el(), nullptr) << "he stays over her";
      }
    }
  }
}

// Handing over her money leaves her with nothing; he pockets it, threatens her once more with
// his weapon and goes.
TEST_F(Vagabundo, PayingHimOffLeavesHerPennilessAndHeGoes) {
  obj_vagabundo& v = atracada(kBotellaRota, 35, {"item_tabaco"});
  elegir("obj_dialogo_si_dinero");
  EXPECT_EQ(st().dinero, 0);
  EXPECT_EQ(st().talk, 15);
  EXPECT_EQ(pose_of(v), v.arma_hablar);
  EXPECT_EQ(pose_of(p()), "spr_manos_arriba");
  EXPECT_EQ(avanzar(), std::vector<int>{15});
  EXPECT_TRUE(h->until([&] { return el() == nullptr; }, 100));
  EXPECT_TRUE(libre());
  EXPECT_TRUE(bolsillo_tiene(st(), "item_tabaco"));
  EXPECT_EQ(h->world().room_name(), "calle_6");
}

// With no money and no weapon the only row is to resist: he attacks and she dies, her death
// pose ends on its last frame and a moment later a new game starts at the logo.
TEST_F(Vagabundo, ResistingWithNothingKillsHerAndANewGameStartsAtTheLogo) {
  obj_vagabundo& v = atracada(kPistola, 0, {});
  EXPECT_EQ(menu(), (std::map<std::string, int>{{"obj_dialogo_no_dinero", 10}}));
  elegir("obj_dialogo_no_dinero");
  EXPECT_EQ(pose_of(p()), "spr_muerte_normal");
  EXPECT_LT(p().image_index, 1);
  EXPECT_EQ(pose_of(v), v.arma_atacar);
  ASSERT_TRUE(h->until([&] { return p().image_speed == 0 && p().image_index == p().image_number() - 1; }, 400));
  EXPECT_EQ(h->world().room_name(), "calle_6");
  EXPECT_TRUE(h->until([&] { return h->world().room_name() == "nivel_logo"; }, 200));
}

// A shot is heard once, on the frame the flash shows: hers when the revolver wins, his when his
// pistol kills her.
TEST_F(Vagabundo, EachShotIsHeardOnceOnTheFrameItFires) {
  namespace F = assets::shops_frames;
  struct Caso { const char* opcion; const char* item; int arma; bool suyo; };
  for (const Caso c : {Caso{"obj_dialogo_revolver", "item_pistola", kPistola, false},
                       Caso{"obj_dialogo_gas", "item_gas_pimienta", kPistola, true},
                       Caso{"obj_dialogo_cuchillo", "item_cuchillo", kBotellaRota, false}}) {
    SCOPED_TRACE(c.opcion);
    obj_vagabundo& v = atracada(c.arma, 10, {c.item});
    Oidos oidos;
    h->world().audio().set_sink(&oidos);
    elegir(c.opcion);
    const rt::Entity& tirador = c.suyo ? static_cast<rt::Entity&>(v) : static_cast<rt::Entity&>(p());
    const std::string pose = c.suyo ? v.arma_atacar : "spr_atacar_pistola";
    const int frame = c.suyo ? F::kDisparoVagabundo : F::kDisparoLira;
    const bool dispara = c.arma == kPistola;
    int oidos_ya = 0;
    for (int i = 0; i < 150 && el(); ++i) {
      const bool en_el_fogonazo = pose_of(tirador) == pose && tirador.image_index >= frame;
      h->tick();
      if (oidos.veces(snd_disparo) > oidos_ya) {
        EXPECT_TRUE(en_el_fogonazo) << "heard before the flash";
        oidos_ya = oidos.veces(snd_disparo);
      }
    }
    EXPECT_EQ(oidos_ya, dispara ? 1 : 0);
    h->world().audio().set_sink(nullptr);
  }
}

// In the streets he is silent, begging or robbing about as often, with any of his weapons; in
// the home left unlocked he has come to rob, facing into the room, and holds her up as soon as
// she comes near.
TEST_F(Vagabundo, InTheStreetsAnyAttitudeButAtHomeHeAlwaysHoldsHerUp) {
  entrar("calle_2");
  std::array<int, 3> actitudes{}, armas{};
  for (int i = 0; i < 300; ++i) {
    obj_vagabundo* v = dynamic_cast<obj_vagabundo*>(h->world().create("obj_vagabundo", 400, 144));
    ++actitudes[v->actitud];
    ++armas[v->arma];
    h->world().destroy(*v);
  }
  for (int k = 0; k < 3; ++k) {
    EXPECT_GT(actitudes[k], 70) << "attitude " << k;
    EXPECT_GT(armas[k], 70) << "weapon " << k;
  }

  entrar("casa_lira", "calle_lira");
  for (int i = 0; i < 30; ++i) {
    obj_vagabundo* v = dynamic_cast<obj_vagabundo*>(h->world().create("obj_vagabundo", 380, 130));
    EXPECT_EQ(v->actitud, 2);
    EXPECT_FALSE(facing_left(*v));
    if (i < 29) h->world().destroy(*v);
  }
  p().x = 300;
  p().y = 130;
  h->frames(2);
  EXPECT_FALSE(atraco_abierto());
  p().x = 321;
  h->frames(2);
  EXPECT_TRUE(atraco_abierto());
}

}  // namespace
}  // namespace lira::test
