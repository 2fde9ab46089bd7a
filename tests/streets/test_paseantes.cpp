// The night people: the draw of the spawners and its chances, where it places them, the home's
// intruder, and the seven passers-by with their talks, poses, idle cycles, remarks and texts.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "conversation/dialogo.h"
#include "conversation/opciones.h"
#include "frame/rooms.h"
#include "frame/target_street.h"
#include "player/walk_grid.h"
#include "streets/fixture.h"
#include "support/stand_ins.h"
#include "world/streets/art/streets_art.h"
#include "world/streets/paseantes.h"

namespace lira::test {
namespace {

namespace S = streets;

const std::vector<std::string> kSiete = {"obj_payaso",     "obj_gaspar", "obj_ejecutivo", "obj_estudiante",
                                         "obj_predicador", "obj_santa",  "obj_vieja"};

// A started game out in the city: the bag taken, the night well on.
void en_la_ciudad(Harness& h) {
  h.start();
  h.st().trama = 3;
  h.st().bolso = 1;
}

// --- the draw ---------------------------------------------------------------------------------

// Over many seeds each list brings nobody half the time and each entry one time in twice its
// length (the vagabond, four times in the street list, four times as often); never two.
TEST(Sorteo, EachListBringsItsKindsAtTheirChancesAtAnyOfItsPointsAndNeverTwo) {
  struct Caso {
    const char* lista;
    std::vector<std::string> kinds;
    std::map<std::string, double> chance;
  };
  std::map<std::string, double> calle, bus;
  for (const std::string& k : kSiete) calle[k] = 1.0 / 24;
  calle["obj_vagabundo"] = 4.0 / 24;
  calle["obj_mercadonegro"] = 1.0 / 24;
  for (const char* k : {"obj_payaso", "obj_ejecutivo", "obj_gaspar", "obj_santa", "obj_vieja", "obj_vagabundo"})
    bus[k] = 1.0 / 12;
  const std::vector<Sorteado> puntos = {{"", 100, 140}, {"", 300, 140}, {"", 500, 140}};
  for (const Caso& c : {Caso{"calle", paseantes_calle(), calle}, Caso{"autobús", paseantes_autobus(), bus}}) {
    ASSERT_EQ(c.kinds.size(), c.lista == std::string("calle") ? 12u : 6u);
    constexpr int kN = 24000;
    std::map<std::string, int> cuenta;
    std::map<double, int> en_punto;
    int vacios = 0;
    for (int seed = 1; seed <= kN; ++seed) {
      rt::Rng rng(static_cast<std::uint32_t>(seed));
      const std::vector<Sorteado> r = sortear(rng, c.kinds, puntos);
      ASSERT_LE(r.size(), 1u) << c.lista << " seed " << seed;
      if (r.empty()) {
        ++vacios;
        continue;
      }
      ++cuenta[r[0].kind];
      ++en_punto[r[0].x];
      EXPECT_EQ(r[0].y, 140);
    }
    // Five standard deviations either way.
    auto cerca = [&](int n, double p) { return std::abs(n - kN * p) <= 5 * std::sqrt(kN * p * (1 - p)); };
    EXPECT_TRUE(cerca(vacios, 0.5)) << c.lista << ": " << vacios << " empty";
    for (const auto& [kind, p] : c.chance) EXPECT_TRUE(cerca(cuenta[kind], p)) << c.lista << " " << kind << ": " << cuenta[kind];
    EXPECT_EQ(cuenta.size(), c.chance.size()) << c.lista;
    for (const Sorteado& q : puntos) EXPECT_TRUE(cerca(en_punto[q.x], 1.0 / 6)) << c.lista << " at " << q.x;
  }
}

TEST(Sorteo, WithNoPointOrNoKindNobodyComes) {
  for (int seed = 1; seed <= 64; ++seed) {
    rt::Rng a(static_cast<std::uint32_t>(seed)), b(static_cast<std::uint32_t>(seed));
    EXPECT_TRUE(sortear(a, paseantes_calle(), {}).empty());
    EXPECT_TRUE(sortear(b, {}, {{"", 100, 140}}).empty());
  }
}

// --- the rooms --------------------------------------------------------------------------------

// Where she may stand the moment a room begins: every placement row into it and its layout spot
// (where any other way in leaves her).
std::vector<std::pair<double, double>> llegadas(const std::string& room) {
  std::vector<std::pair<double, double>> out;
  for (const PlacementRow& r : placement_rows())
    if (r.door == room) out.emplace_back(r.x, r.y);
  if (const RoomInfo* info = room_info(room)) out.emplace_back(info->player_x, info->linea.value_or(144));
  return out;
}

// Every room whose entry creates a spawner holds a spawn point; every spawn point (and the
// home's intruder spot) is further than a hold-up's 60 px from every spot she can arrive on,
// 30 px from the church doors, clear of the lamp posts, and on a free cell of the walk
// grid. (A room the location has not laid out yet, with the frame's placeholder picture, is
// left for when it is.)
TEST(Salas, EverySpawningRoomHasAPointClearOfEveryArrivalAndOnAFreeCell) {
  Harness h;
  en_la_ciudad(h);
  std::set<std::string> con_creador;
  for (std::string_view nombre : kRoomNames) {
    const std::string room(nombre);
    if (room == "nivel_logo" || h.game().room(room).background.sprite.empty()) continue;
    h.enter(room);
    const bool calle = h.count<obj_creacion_npcs>() > 0, bus = h.count<obj_creacion_npcs_bus>() > 0;
    if (!calle && !bus) continue;
    con_creador.insert(room);
    const std::vector<rt::Entity*> puntos = h.all("obj_spawn_npc");
    EXPECT_FALSE(puntos.empty()) << room;
    recalcular_grid(h.world());
    const TargetStreetRow* row = street_row(room);
    // The lamp posts are drawn in front of everyone: nobody stands behind one.
    std::vector<int> farolas;
    if (calle)
      for (const auto& l : assets::paint_street(room).lamps) farolas.push_back(l.x);
    for (rt::Entity* e : puntos) {
      for (const auto& [x, y] : llegadas(room))
        EXPECT_GT(rt::point_distance(e->x, e->y, x, y), 60) << room << ": the point at " << e->x << " by " << x;
      if (row)
        for (int d : row->door_x)
          if (d > 0) {
            EXPECT_GE(std::abs(e->x - d), 30) << room << ": the point at " << e->x << " by a church door";
          }
      for (int f : farolas) EXPECT_GE(std::abs(e->x - f), 8) << room << ": the point at " << e->x << " behind a lamp post";
      EXPECT_FALSE(game(h.world()).grid.blocked_at(e->x, e->y)) << room << ": the point at " << e->x;
    }
  }
  EXPECT_GE(con_creador.size(), 15u);  // the ordinary streets, and the bus once it is laid out

  h.enter("casa_lira");
  rt::Entity* intruso = h.first("obj_creacion_npc_casa_lira");
  ASSERT_NE(intruso, nullptr);
  recalcular_grid(h.world());
  EXPECT_FALSE(game(h.world()).grid.blocked_at(intruso->x, intruso->y));
  for (const auto& [x, y] : llegadas("casa_lira")) EXPECT_GT(rt::point_distance(intruso->x, intruso->y, x, y), 60);
}


// --- the draw in the streets ----------------------------------------------------------------------

// Stands in for the vagabond until the robbery brings its own: a character that faces left when
// it is made, as he may.
struct obj_vagabundo : obj_npc_base {
  RT_KIND(obj_vagabundo, obj_npc_base)
  void on_create() override { create_npc(*this, "spr_vagabundo_quieto", "izquierda", "Vagabundo"); }
};

// The game with every kind the draw may pick registered (the vagabond and the seller by
// stand-ins while their own are not there).
struct ConTodos {
  StandIns stand_ins;
  Harness::Options opciones() {
    Harness::Options o;
    o.extra_sprites = {"spr_vagabundo_quieto"};
    o.setup = [this](rt::World& w, Game&) {
      if (!w.kinds().find("obj_vagabundo")) w.add_kind<obj_vagabundo>();
      stand_ins.add(w, {"obj_mercadonegro"});
    };
    return o;
  }
};

std::vector<rt::Entity*> paseantes_en(Harness& h) {
  std::vector<rt::Entity*> out;
  for (const std::string& k : std::set<std::string>(paseantes_calle().begin(), paseantes_calle().end()))
    for (rt::Entity* e : h.all(k)) out.push_back(e);
  return out;
}


// Each entry into a street creates what its draw picked, at one of its spawn points, and nothing
// else; the same seed gives the same street again; the passers-by face either way.
TEST(Calles, EachEntryCreatesWhatItsDrawPickedAtASpawnPointAndTheSameSeedGivesTheSameStreet) {
  ConTodos todos;
  Harness h(todos.opciones());
  en_la_ciudad(h);
  std::vector<std::string> calles;
  for (const S::StreetPlan& s : S::kStreets)
    if (s.spawn_count > 0) calles.emplace_back(s.room);
  int vacias = 0, izquierda = 0, derecha = 0;
  auto entrar = [&](const std::string& room, std::uint32_t seed) {
    h.world().rng().set_fixed_seed(seed);
    h.enter(room, "????");
    h.frames(8);
    obj_creacion_npcs* c = h.first<obj_creacion_npcs>();
    return c ? c->sorteados : std::vector<Sorteado>{{"sin creador", 0, 0}};
  };
  for (std::uint32_t seed = 1; seed <= 150; ++seed) {
    const std::string room = calles[seed % calles.size()];
    const std::vector<Sorteado> r = entrar(room, seed);
    ASSERT_LE(r.size(), 1u) << room;
    const std::vector<rt::Entity*> hay = paseantes_en(h);
    if (r.empty()) {
      ++vacias;
      EXPECT_TRUE(hay.empty()) << room << " seed " << seed;
      continue;
    }
    bool en_un_punto = false;
    for (rt::Entity* p : h.all("obj_spawn_npc")) en_un_punto |= p->x == r[0].x && p->y == r[0].y;
    EXPECT_TRUE(en_un_punto) << room << ": " << r[0].kind << " at " << r[0].x;
    ASSERT_EQ(hay.size(), 1u) << room << ": " << r[0].kind;
    EXPECT_EQ(hay[0]->kind().name, r[0].kind);
    EXPECT_EQ(hay[0]->x, r[0].x);
    EXPECT_EQ(hay[0]->y, r[0].y);
    if (hay[0]->is_a<obj_paseante_base>()) (facing_left(*hay[0]) ? izquierda : derecha)++;
    // Again with the same seed: the same one at the same spot.
    const std::vector<Sorteado> otra = entrar(room, seed);
    ASSERT_EQ(otra.size(), 1u);
    EXPECT_EQ(otra[0].kind, r[0].kind);
    EXPECT_EQ(otra[0].x, r[0].x);
  }
  EXPECT_GT(vacias, 45);
  EXPECT_LT(vacias, 105);
  EXPECT_GT(izquierda, 5);
  EXPECT_GT(derecha, 5);
}

// A spawner in a room without a spawn point brings nobody, says so once, and the room goes on.
TEST(Calles, ASpawnerWithNoSpawnPointBringsNobody) {
  Harness::Options o;
  o.setup = [](rt::World& w, Game&) {
    rt::RoomDef r;
    r.name = "sala_sin_puntos";
    r.width = 284;
    r.placements.push_back(rt::Placement{"obj_player", 100, 144});
    r.creation_code = [](rt::World& world) {
      game(world).st.linea = 144;
      world.create("obj_creacion_npcs", 0, 0);
      world.create("obj_creacion_npcs_bus", 0, 0);
    };
    w.add_room(r);
  };
  Harness h(o);
  h.start();
  for (std::uint32_t seed = 1; seed <= 16; ++seed) {
    h.world().rng().set_fixed_seed(seed);
    testing::internal::CaptureStderr();
    h.enter("sala_sin_puntos");
    h.frames(8);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(h.first<obj_creacion_npcs>()->sorteados.empty());
    EXPECT_TRUE(h.first<obj_creacion_npcs_bus>()->sorteados.empty());
    EXPECT_EQ(h.count("obj_paseante_base"), 0);
    EXPECT_NE(err.find("obj_spawn_npc"), std::string::npos) << err;
  }
}

// The bus draws from its own six over the spawn points the ride lays out (two placed here).
TEST(Calles, TheBusDrawsFromItsOwnListOverTheRidesPoints) {
  ConTodos todos;
  Harness::Options o = todos.opciones();
  auto base = o.setup;
  o.setup = [base](rt::World& w, Game& g) {
    base(w, g);
    rt::RoomDef r;
    r.name = "sala_autobus";
    r.width = 400;
    r.placements.push_back(rt::Placement{"obj_player", 200, 118});
    r.placements.push_back(rt::Placement{"obj_spawn_npc", 90, 120});
    r.placements.push_back(rt::Placement{"obj_spawn_npc", 320, 120});
    r.creation_code = [](rt::World& world) {
      game(world).st.linea = 118;
      world.create("obj_creacion_npcs_bus", 0, 0);
    };
    w.add_room(r);
  };
  Harness h(o);
  h.start();
  std::set<std::string> vistos;
  for (std::uint32_t seed = 1; seed <= 120; ++seed) {
    h.world().rng().set_fixed_seed(seed);
    h.enter("sala_autobus");
    h.frames(8);
    const std::vector<Sorteado>& r = h.first<obj_creacion_npcs_bus>()->sorteados;
    ASSERT_LE(r.size(), 1u);
    if (r.empty()) continue;
    vistos.insert(r[0].kind);
    EXPECT_TRUE(r[0].x == 90 || r[0].x == 320);
    EXPECT_EQ(h.count(r[0].kind), 1) << r[0].kind;
  }
  const std::vector<std::string>& lista = paseantes_autobus();
  EXPECT_EQ(vistos, std::set<std::string>(lista.begin(), lista.end()));
}

// --- the home ---------------------------------------------------------------------------------

// Back home with the door unlocked, the vagabond waits at the intruder's spot facing right about
// every second time; with the door locked, never.
TEST(Casa, TheIntruderWaitsInAnUnlockedHomeAboutEverySecondTimeAndNeverInALockedOne) {
  ConTodos todos;
  Harness h(todos.opciones());
  en_la_ciudad(h);
  for (int puerta : {0, 1}) {
    int veces = 0;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
      h.world().rng().set_fixed_seed(seed);
      h.st().puerta_lira = puerta;
      h.enter("casa_lira", "calle_lira");
      h.frames(8);
      const auto* c = h.first<obj_creacion_npc_casa_lira>();
      ASSERT_NE(c, nullptr);
      rt::Entity* v = h.first("obj_vagabundo");
      if (puerta == 1) {
        EXPECT_EQ(c->sorteado, -1);
        EXPECT_EQ(v, nullptr);
        continue;
      }
      ASSERT_NE(c->sorteado, -1);
      EXPECT_EQ(v != nullptr, c->sorteado == 1);
      if (!v) continue;
      ++veces;
      EXPECT_EQ(h.count("obj_vagabundo"), 1);
      EXPECT_EQ(v->x, kIntrusoX);
      EXPECT_EQ(v->y, kIntrusoY);
      EXPECT_FALSE(facing_left(*v));
      if (auto* i = dynamic_cast<Interactable*>(v)) {
        EXPECT_EQ(i->direccion, "derecha");
      }
    }
    if (puerta == 0) {
      EXPECT_GT(veces, 70);
      EXPECT_LT(veces, 130);
    }
  }
}

// --- the seven ------------------------------------------------------------------------------------

struct Paseante {
  const char* kind;
  const char* clave;    // queued key, remark key, line prefix
  const char* nombre;   // hover name
  const char* etiqueta; // speaker label of the lines
  const char* quieto, *hablando, *escuchando, *al_final;
  const char* accion;   // the idle cycle's action ("" for none)
};
const Paseante kPaseantes[] = {
    {"obj_payaso", "payaso", "Payaso", "Payaso", "spr_payaso_quieto", "spr_payaso_hablar", "spr_payaso_move",
     "spr_payaso_move", "spr_payaso_move"},
    {"obj_gaspar", "gaspar", "Gaspar", "Gaspar", "spr_gaspar_quieto", "spr_gaspar_hablar", "spr_gaspar_raro",
     "spr_gaspar_raro", ""},
    {"obj_ejecutivo", "ejecutivo", "Ejecutivo", "Ejecutivo", "spr_ejecutivo_quieto", "spr_ejecutivo_hablar",
     "spr_ejecutivo_telefono_1", "spr_ejecutivo_telefono_2", ""},
    {"obj_estudiante", "estudiante", "Estudiante", "Estudiante", "spr_estudiante_quieto", "spr_estudiante_hablar",
     "spr_estudiante_queja", "spr_estudiante_quieto", "spr_estudiante_queja"},
    {"obj_predicador", "predicador", "Predicador", "Predicador", "spr_predicador_quieto", "spr_predicador_hablar",
     "spr_predicador_quieto", "spr_predicador_quieto", ""},
    {"obj_santa", "santa", "Santa Claus", "Santa", "spr_santa_quieto", "spr_santa_hablar", "spr_santa_campana",
     "spr_santa_campana", "spr_santa_campana"},
    {"obj_vieja", "vieja", "Anciana", "Anciana", "spr_vieja_quieto", "spr_vieja_hablar", "spr_vieja_reirse",
     "spr_vieja_quieto", "spr_vieja_reirse"},
};

// A bare stretch of pavement with no spawner: she stands at (100, 144), the passer-by goes at
// x 260.
class Acera : public ::testing::Test {
 protected:
  void SetUp() override {
    Harness::Options o;
    o.setup = [](rt::World& w, Game&) {
      rt::RoomDef r;
      r.name = "sala_acera";
      r.width = 480;
      r.placements.push_back(rt::Placement{"obj_player", 100, 144});
      r.placements.push_back(rt::Placement{"obj_obstaculo_caja", 0, 0, 480 / 16.0, 124 / 16.0});
      r.placements.push_back(rt::Placement{"obj_obstaculo_caja", 0, 154, 480 / 16.0, 6 / 16.0});
      r.creation_code = [](rt::World& world) {
        game(world).st.linea = 144;
        if (!world.exists("obj_rendimiento")) world.create("obj_control_ui", 0, 0);
      };
      w.add_room(r);
    };
    h = std::make_unique<Harness>(o);
    en_la_ciudad(*h);
    h->enter("sala_acera");
    h->frames(100);
  }
  obj_player& p() { return *h->first<obj_player>(); }
  Interactable& poner(const char* kind, double x = 260) {
    auto* e = dynamic_cast<Interactable*>(h->world().create(kind, x, 140));
    if (!e) throw std::runtime_error(std::string("no ") + kind);
    return *e;
  }
  // The verb, then a short hold on it (released long before she gets there).
  void usar(const std::string& verbo, const rt::Entity& e) {
    h->st().actividad = verbo;
    h->point(e.x, e.y - 20);
    h->hold(2);
  }
  bool libre() { return h->st().conversacion == 0 && h->st().accion == 1; }
  obj_dialogo_base* linea() { return h->first<obj_dialogo_base>(); }
  // Talks to it and clicks through, `espera` frames on each line; returns every line's text.
  std::vector<std::string> charla(Interactable& e, int espera = 30,
                                  const std::function<void(obj_dialogo_base&)>& cada_fotograma = nullptr) {
    std::vector<std::string> textos;
    usar("hablar", e);
    if (!h->until([&] { return linea() != nullptr; }, 900)) return textos;
    for (int n = 0; n < 8 && linea(); ++n) {
      obj_dialogo_base* l = linea();
      const rt::EntityId id = l->id();
      textos.push_back(l->bla);
      for (int i = 0; i < espera; ++i) {
        if (cada_fotograma) cada_fotograma(*l);
        h->tick();
      }
      // Complete it, then close it; the next line comes in its place.
      h->until([&] {
        obj_dialogo_base* ahora = linea();
        if (!ahora || ahora->id() != id) return true;
        h->click();
        return false;
      }, 600);
    }
    return textos;
  }
  std::unique_ptr<Harness> h;
};

// Each talk: she walks up (the button let go on the way, the arrival opens it), they face each
// other, four lines (the passer-by, Lira, the passer-by, Lira) with the passer-by talking or
// listening and her still or talking; long waits on every line never let the idle cycle in;
// at the end the input is free, she is idle and the passer-by shows its end pose.
TEST_F(Acera, EachPasserByTalksInFourLinesWithItsTwoPoseSetsAndNothingCutsIn) {
  for (const Paseante& c : kPaseantes) {
    Interactable& e = poner(c.kind);
    h->frames(2);
    EXPECT_EQ(e.nombre_visible(), c.nombre);
    int fotogramas = 0;
    const std::vector<std::string> textos = charla(e, 400, [&](obj_dialogo_base& l) {
      ++fotogramas;
      const bool suyo = l.habla != "Lira";
      ASSERT_EQ(pose_of(e), suyo ? c.hablando : c.escuchando) << c.kind << " on " << l.bla;
      if (suyo) {
        EXPECT_EQ(pose_of(p()), p().base_actual) << c.kind;
        EXPECT_EQ(p().vel_animacion, 0) << c.kind;
      } else {
        EXPECT_EQ(pose_of(p()), p().base_hablar) << c.kind;
      }
    });
    ASSERT_EQ(textos.size(), 4u) << c.kind;
    for (int i = 0; i < 4; ++i)
      EXPECT_TRUE(textos[i].starts_with(std::string(i % 2 ? "Lira" : c.etiqueta) + ": ")) << c.kind << ": " << textos[i];
    EXPECT_EQ(fotogramas, 1600);
    EXPECT_DOUBLE_EQ(p().x, e.x - 30) << c.kind;
    EXPECT_FALSE(facing_left(p()));
    EXPECT_TRUE(facing_left(e));
    EXPECT_EQ(e.direccion, "izquierda");
    h->frames(2);
    EXPECT_TRUE(libre()) << c.kind;
    EXPECT_EQ(pose_of(e), c.al_final) << c.kind;
    EXPECT_EQ(pose_of(p()), p().base_actual);
    // An action pose at the end plays out into stillness.
    EXPECT_TRUE(h->until([&] { return pose_of(e) == c.quieto; }, 600)) << c.kind;
    h->world().destroy(e);
    h->enter("sala_acera");
    h->frames(100);
  }
}

// Taking one: the walk, then the take refusal on arrival; looking: its remark at once; an item
// released over one: the use refusal.
TEST_F(Acera, TakingAPasserByIsRefusedOnArrivalLookingGivesItsRemarkAndItemsAreRefused) {
  for (const Paseante& c : kPaseantes) {
    Interactable& e = poner(c.kind);
    h->frames(2);
    usar("coger", e);
    EXPECT_TRUE(h->until([&] { return h->count("obj_coger_no_A") == 1; }, 600)) << c.kind;
    EXPECT_DOUBLE_EQ(p().x, e.x - 20) << c.kind;
    h->click();
    ASSERT_TRUE(h->until([&] { return libre(); }, 60));
    usar("mirar", e);
    const std::string remark = std::string("obj_descripcion_") + c.clave;
    ASSERT_EQ(h->count(remark), 1) << c.kind;
    EXPECT_EQ(static_cast<obj_comentario_base*>(h->first(remark))->blabla,
              catalogue(h->game()).text(Table::remarks, c.clave, h->st()));
    h->click();
    ASSERT_TRUE(h->until([&] { return libre(); }, 60));
    h->st().accion = 2;
    h->point(e.x, e.y - 20);
    h->press();
    h->release();
    EXPECT_EQ(h->count("obj_usar_no"), 1) << c.kind;
    h->st().accion = 1;
    h->enter("sala_acera");
    h->frames(100);
  }
}

// She walks up to one while the pointer, the view scrolling under it, has come to rest on
// something that is not a character (a passage, a door): the passer-by still turns to her.
TEST_F(Acera, APasserByTurnsToHerEvenWhenTheHoverWasLostOnTheWay) {
  for (const char* kind : {"obj_santa", "obj_gaspar"}) {
    Interactable& e = poner(kind);
    face_right(e);
    e.direccion = "derecha";
    h->frames(2);
    usar("hablar", e);
    h->st().vivo = 0;  // what entering a passage or a door leaves
    ASSERT_TRUE(h->until([&] { return linea() != nullptr; }, 900)) << kind;
    h->tick();
    EXPECT_TRUE(facing_left(e)) << kind;
    EXPECT_EQ(e.direccion, "izquierda");
    h->enter("sala_acera");
    h->frames(100);
  }
}

// The preacher's placard is drawn the right way round whichever way he faces, at the top of his
// pole on the side he faces.
TEST_F(Acera, ThePreachersPlacardReadsWhicheverWayHeFaces) {
  Interactable& e = poner("obj_predicador");
  for (bool izquierda : {false, true}) {
    e.direccion = izquierda ? "izquierda" : "derecha";
    h->frames(2);
    int vistos = 0;
    for (const auto& call : h->renderer().calls)
      if (call.type == rt::RecordingRenderer::Call::image && call.what.starts_with("spr_predicador_cartel")) {
        ++vistos;
        EXPECT_GT(call.xscale, 0);
        EXPECT_EQ(call.x < e.x, izquierda);
        EXPECT_LT(call.y, e.y - 55);
      }
    EXPECT_EQ(vistos, 1) << izquierda;
  }
}

// The idle cycles: still at first, the action 120 frames on, then still again for 240 frames
// before the next; Gaspar and the preacher have no action, their still pose just comes alive
// (his rocking, the sign swaying); the businessman's long call goes on from its second frame and
// his short one ends still.
TEST_F(Acera, IdleCyclesAlternateTheirActionWithStillness) {
  for (const Paseante& c : kPaseantes) {
    if (std::string(c.accion).empty() || c.kind == std::string("obj_ejecutivo")) continue;
    Interactable& e = poner(c.kind);
    h->tick();
    EXPECT_EQ(pose_of(e), c.quieto) << c.kind;
    EXPECT_EQ(e.image_speed, 0) << c.kind;
    EXPECT_TRUE(h->until([&] { return pose_of(e) == c.accion; }, 130)) << c.kind;
    EXPECT_TRUE(h->until([&] { return pose_of(e) == c.quieto && e.image_speed == 0 && e.alarm[0] > 0; }, 600)) << c.kind;
    EXPECT_NEAR(e.alarm[0], 240, 2) << c.kind;
    h->world().destroy(e);
  }
  for (const char* k : {"obj_gaspar", "obj_predicador"}) {
    Interactable& e = poner(k);
    const std::string quieto = pose_of(e);
    h->frames(300);
    EXPECT_EQ(pose_of(e), quieto) << k;
    EXPECT_GT(e.image_speed, 0) << k;
    h->world().destroy(e);
  }

  std::vector<Interactable*> ejecutivos;
  for (int i = 0; i < 10; ++i) ejecutivos.push_back(&poner("obj_ejecutivo", 150 + 30 * i));
  h->frames(125);
  int largas = 0, cortas = 0;
  for (Interactable* e : ejecutivos) {
    const bool larga = pose_is(*e, "spr_ejecutivo_telefono_1");
    ASSERT_TRUE(larga || pose_is(*e, "spr_ejecutivo_telefono_2"));
    (larga ? largas : cortas)++;
  }
  EXPECT_GT(largas, 0);
  EXPECT_GT(cortas, 0);
  // Once a long call is past its first frame (the phone coming up) it never shows it again.
  std::map<Interactable*, bool> en_llamada;
  int vueltas = 0;
  for (int i = 0; i < 900; ++i) {
    for (Interactable* e : ejecutivos) {
      if (!pose_is(*e, "spr_ejecutivo_telefono_1")) {
        en_llamada[e] = false;
        continue;
      }
      if (en_llamada[e]) {
        EXPECT_GE(e->image_index, 1);
      }
      if (e->image_index >= e->image_number() - 0.15) ++vueltas;
      if (e->image_index >= 1) en_llamada[e] = true;
    }
    h->tick();
  }
  EXPECT_GT(vueltas, 0);
  for (Interactable* e : ejecutivos)
    if (!pose_is(*e, "spr_ejecutivo_telefono_1")) {
      EXPECT_TRUE(pose_is(*e, "spr_ejecutivo_quieto") || pose_is(*e, "spr_ejecutivo_telefono_2"));
    }
}

// The old woman gives 20 to a mother with nothing at all, each time she has nothing; with money
// she only jokes about her eyes. Her thanks follow what happened.
TEST_F(Acera, TheOldWomanGivesTwentyToAPennilessMotherEachTimeAndNothingToOneWithMoney) {
  Interactable& vieja = poner("obj_vieja");
  h->frames(2);
  const Catalogue& cat = catalogue(h->game());
  auto raw = [&](const char* k) { return cat.raw(Table::lines, k); };
  struct Caso {
    int antes, despues;
    const char* tres;
    const char* cuatro;
  };
  for (const Caso& c : {Caso{0, 20, "vieja_3/sin_dinero", "vieja_4/sin_dinero"}, Caso{5, 5, "vieja_3/con_dinero", "vieja_4/con_dinero"},
                        Caso{0, 20, "vieja_3/sin_dinero", "vieja_4/sin_dinero"}}) {
    h->st().dinero = c.antes;
    std::vector<int> dinero_en;
    const std::vector<std::string> t = charla(vieja, 4, [&](obj_dialogo_base&) {
      if (dinero_en.size() < 4) dinero_en.push_back(h->st().dinero);
    });
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[2], raw(c.tres));
    EXPECT_EQ(t[3], raw(c.cuatro));
    EXPECT_EQ(h->st().dinero, c.despues);
    h->frames(2);
    ASSERT_TRUE(libre());
  }
}

// --- texts and pictures -----------------------------------------------------------------------

// Every line with its speaker's label; Gaspar's third line is his first again, word for word and
// under his own name; and nothing any of them says names a clue: no class of namesake, no given
// name or surname of a street, no side of a street, no church.
TEST(Textos, EveryLineWithItsLabelGasparRepeatsHimselfAndNoneTellsAClue) {
  Harness h;
  const Catalogue& cat = catalogue(h.game());
  std::vector<GameState> estados(2);
  estados[0].dinero = 0;
  std::vector<std::string> todos;
  for (const Paseante& c : kPaseantes) {
    ASSERT_TRUE(cat.has(Table::remarks, c.clave)) << c.clave;
    todos.push_back(cat.text(Table::remarks, c.clave, estados[1]));
    for (int i = 1; i <= 4; ++i) {
      const std::string k = std::string(c.clave) + "_" + std::to_string(i);
      for (const GameState& st : estados) {
        ASSERT_TRUE(cat.has(Table::lines, k)) << k;
        const std::string t = cat.text(Table::lines, k, st);
        EXPECT_TRUE(t.starts_with(std::string(i % 2 ? c.etiqueta : "Lira") + ": ")) << k << ": " << t;
        todos.push_back(t);
      }
    }
  }
  // With money and without: Gaspar's repeat holds, and the old woman gives money only to an
  // empty purse.
  for (const GameState& st : estados) {
    SCOPED_TRACE(st.dinero);
    EXPECT_EQ(cat.text(Table::lines, "gaspar_3", st), cat.text(Table::lines, "gaspar_1", st));
    const std::string vieja = cat.text(Table::lines, "vieja_3", st);
    EXPECT_EQ(vieja.find("toma") != std::string::npos, st.dinero == 0) << vieja;
  }
  EXPECT_NE(cat.text(Table::lines, "vieja_3", estados[0]), cat.text(Table::lines, "vieja_3", estados[1]));
  std::vector<std::string> pistas = {"Santo", "Doctor", "Noble", "izquierda", "centro", "derecha", "iglesia", "capilla"};
  for (const TargetStreetRow& r : target_street_rows()) {
    pistas.emplace_back(r.given_name);
    if (!r.surname.empty()) pistas.emplace_back(r.surname);
  }
  for (const std::string& t : todos)
    for (const std::string& pista : pistas) EXPECT_EQ(t.find(pista), std::string::npos) << pista << " in " << t;
}

// The pictures the game shows them in, each a real animation.
TEST(Dibujos, EveryPoseOfTheSevenIsThereWithTheFramesItPlays) {
  Harness h;
  for (const Paseante& c : kPaseantes)
    for (const char* pose : {c.quieto, c.hablando, c.escuchando, c.al_final, c.accion}) {
      if (std::string(pose).empty()) continue;
      const rt::Sprite* s = h.world().assets().find_sprite(pose);
      ASSERT_NE(s, nullptr) << pose;
      EXPECT_GE(s->frame_count(), 8) << pose;
    }
}

}  // namespace
}  // namespace lira::test
