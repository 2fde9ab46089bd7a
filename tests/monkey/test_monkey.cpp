// The monkey's checks against planted faults, its shrinking, and a recorded run replayed and
// shrunk on the real game.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>

#include "conversation/dialogo.h"
#include "frame/fades.h"
#include "player/player.h"
#include "player/walk_grid.h"
#include "support/harness.h"
#include "tools/monkey/monkey.h"
#include "world/shops/vagabundo.h"

namespace lira {
namespace {

// A line that no press closes.
struct linea_atascada : obj_dialogo_base {
  // Each test that uses this kind adds it to its world in the harness setup, before anything is
  // created from it.
  RT_KIND(linea_atascada, obj_dialogo_base)
  void pulsar() override {}
};

// The watch found the fault of `check`, or none when `check` is "".
void expect_fault(const monkey::Watch& watch, const char* name, const char* check) {
  // An empty name means that no fault is expected, and the early return keeps the checks below
  // from reading one that is not there.
  if (!*check) {
    EXPECT_FALSE(watch.fault()) << name << ": " << watch.fault()->what;
    return;
  }
  // ASSERT leaves this helper only, not the test that called it. Callers that read the fault
  // afterwards have to test for it again.
  ASSERT_TRUE(watch.fault()) << name;
  EXPECT_EQ(watch.fault()->check, check) << name << ": " << watch.fault()->what;
}

TEST(MonkeyWatch, CatchesEveryPlantedFault) {
  struct Case {
    const char* name;
    // Runs once, after the watch has been built on a healthy street, so the fault appears while
    // the watch is looking.
    std::function<void(test::Harness&)> plant;
    bool presses;
    const char* check;  // "" : no fault
  };
  const Case cases[] = {
      {"nothing wrong", [](test::Harness&) {}, true, ""},
      {"money raised back at once", [](test::Harness& h) { h.st().dinero = -5; }, false, ""},
      {"negative money with no one to raise it",
       [](test::Harness& h) {
         // The same amount as in the case above, but without the player, whose absence leaves it
         // negative long enough to be a fault.
         h.world().destroy(the_player(h.world()));
         h.st().dinero = -5;
       },
       false, "negative-money"},
      {"an item twice", [](test::Harness& h) { h.st().bolsillos = {"item_tabaco", "item_llaves_casa", "item_tabaco"}; },
       false, "item-twice"},
      {"nine items",
       [](test::Harness& h) {
         // Nine different names, so that the count alone is wrong and the check for doubles stays
         // out of it.
         h.st().bolsillos = {"item_1", "item_2", "item_3", "item_4", "item_5", "item_6", "item_7", "item_8", "item_9"};
       },
       false, "too-many-items"},
      {"two lines", [](test::Harness& h) {
         h.world().create<linea_atascada>(0, 0);
         h.world().create<linea_atascada>(0, 0);
       }, false, "two-lines"},
      {"a line no press closes", [](test::Harness& h) { h.world().create<linea_atascada>(0, 0); }, true, "text"},
      {"a line waiting for a press", [](test::Harness& h) { h.world().create<linea_atascada>(0, 0); }, false, ""},
      {"the player outside the room", [](test::Harness& h) { the_player(h.world())->x = -30; }, false,
       "player-outside"},
      {"the player inside an obstacle",
       [](test::Harness& h) {
         // The box is laid around her own position, so she is inside it without having moved.
         obj_player* p = the_player(h.world());
         h.world().create<obj_obstaculo_caja>(p->x - 8, p->y - 8);
       },
       false, "player-in-obstacle"},
      {"input locked, pressed in vain", [](test::Harness& h) { h.st().accion = 0; }, true, "locked"},
      {"input locked, nobody pressing", [](test::Harness& h) { h.st().accion = 0; }, false, ""},
  };
  for (const Case& c : cases) {
    test::Harness::Options o;
    o.setup = [](rt::World& w, Game&) { w.add_kind<linea_atascada>(); };
    test::Harness h(o);
    h.enter("calle_3", "calle_2");
    h.frames(120);  // the fade-in is over
    ASSERT_TRUE(the_player(h.world()));
    monkey::Config cfg;
    // Low limits let a lock show within the 400 frames below. With a press every 20 frames, 200
    // frames hold about ten presses, well over the three asked for.
    cfg.lock_frames = 200;
    cfg.lock_presses = 3;
    monkey::Watch watch(h.world(), h.game(), cfg);
    h.point_view(142, 10);  // presses in the sky, over nothing the street holds
    c.plant(h);
    // Stops at the first fault, so the check compared below is the one that spoke first and not a
    // later result of it.
    for (int i = 0; i < 400 && !watch.fault(); ++i) {
      // Down on frames 0, 20, 40 and so on, and up again on the next one, which makes separate
      // presses and not one long hold.
      h.world().input().left_button(c.presses && i % 20 == 0);
      h.tick();
      watch.after_frame();
    }
    expect_fault(watch, c.name, c.check);
    if (*c.check && watch.fault()) {
      EXPECT_NE(watch.fault()->what.find("room calle_3"), std::string::npos) << watch.fault()->what;
    }
  }
}

// What the screen's one owner forbids, planted one at a time: each is caught by its own check,
// and what the game does by design next to it is not.
TEST(MonkeyWatch, CatchesWhatTheScreenRuleForbids) {
  // A case may leave out `before` or `each`. The loop tests both for null before calling them.
  struct Case {
    const char* name;
    const char* room;
    const char* from;
    // Played first; a press it makes goes through `frame`, which the watch sees.
    std::function<void(test::Harness&, const std::function<void()>& frame)> before;
    // Gets the number of the frame, so that a case can act at one chosen moment.
    std::function<void(test::Harness&, int)> each;  // every frame after that, before it runs
    const char* check;                              // "" : no fault
  };
  auto player = [](test::Harness& h) { return the_player(h.world()); };
  // A walk of hers toward x, as an approach or a floor walk starts one.
  auto walk = [player](test::Harness& h, double dx, const std::string& key) {
    // Builds the walk by hand, with path, moving flag, queued key and walking pose together, so a
    // case can have her walk without the click that would normally start it.
    obj_player* p = player(h);
    rt::Path path;
    path.add(p->x, p->y);
    path.add(p->x + dx, p->y);
    p->path_start(path, 1, true);
    p->moviendose = 1;
    p->encola = key;
    set_pose(*p, p->base_andar);
  };
  auto line = [](test::Harness& h) { h.world().create<linea_atascada>(0, 0); };
  // A click on the pavement seen by the watch, then a walk of hers.
  auto click_then_walk = [walk](test::Harness& h, const std::function<void()>& frame, double dx, const char* key) {
    // Press and release each get a frame of their own that the watch sees, so it knows of a click
    // in this room before the walk begins.
    h.point_view(200, 140);
    h.world().input().left_button(true);
    frame();
    h.world().input().left_button(false);
    frame();
    walk(h, dx, key);
  };
  const Case cases[] = {
      {"she glides in her still pose", "calle_3", "calle_2", nullptr,
       [player](test::Harness& h, int) {
         // Her x moves by one pixel a frame while the pose says she stands still. The next case
         // moves her in the walking pose and is no fault.
         obj_player* p = player(h);
         p->mostrar_quieta();
         p->x += 1;
       },
       "glide"},
      {"she walks in her walking pose", "calle_3", "calle_2",
       [click_then_walk](test::Harness& h, const std::function<void()>& frame) { click_then_walk(h, frame, 200, "yo"); },
       nullptr, ""},
      {"she slides from seat to seat", "comisaria", "calle_comisaria", nullptr,
       [player](test::Harness& h, int i) {
         // The seated pose is set again on every frame, and she is shifted for the first 20 only.
         // This slide is by design and must not be taken for a glide.
         set_pose(*player(h), "spr_mujer_sentada");
         if (i < 20) player(h)->x += 1;
       },
       ""},
      {"a walk with no press made in the room", "calle_3", "calle_2",
       [walk](test::Harness& h, const std::function<void()>&) { walk(h, 100, "yo"); }, nullptr, "walk-without-press"},
      {"a walk after a press made under the black", "calle_3", "calle_2",
       [click_then_walk](test::Harness& h, const std::function<void()>& frame) {
         // The fade-in comes before the click, so the press is made under the black and does not
         // count as the one that allows the walk.
         h.world().create<obj_fundido_negro_entrar>(0, 0);
         click_then_walk(h, frame, 100, "yo");
       },
       nullptr, "walk-without-press"},
      {"a take answered by nobody", "calle_3", "calle_2",
       [click_then_walk](test::Harness& h, const std::function<void()>& frame) {
         // The verb is to take and the walk ends at a key that nobody answers, so she arrives and
         // nothing is said or done.
         h.st().actividad = "coger";
         click_then_walk(h, frame, 30, "nadie_responde");
       },
       nullptr, "silent-take"},
      {"a line while the bus takes her aboard", "calle_3", "calle_2",
       [line](test::Harness& h, const std::function<void()>&) {
         h.world().create("obj_buss_entrar", 900, 90);
         line(h);
       },
       nullptr, "two-scenes"},
      {"a line while she dies", "calle_3", "calle_2",
       [player, line](test::Harness& h, const std::function<void()>&) {
         set_pose(*player(h), "spr_muerte_normal", 0);
         line(h);
       },
       nullptr, "two-scenes"},
      {"a line that opens under the room's fade-in", "calle_3", "calle_2",
       [line](test::Harness& h, const std::function<void()>&) {
         h.world().create<obj_fundido_negro_entrar>(0, 0);
         line(h);
       },
       nullptr, "two-scenes"},
      {"a line up before the fade-in of a scene's black", "calle_3", "calle_2",
       [line](test::Harness& h, const std::function<void()>& frame) {
         // Here the line has been up for a frame when the fade-in begins, the reverse of the case
         // above, and that order is allowed.
         line(h);
         frame();
         h.world().create<obj_fundido_negro_entrar>(0, 0);
       },
       nullptr, ""},
      {"another's line during a hold-up", "calle_3", "calle_2",
       [line](test::Harness& h, const std::function<void()>&) {
         auto* v = dynamic_cast<obj_vagabundo*>(h.world().create("obj_vagabundo", 400, 144));
         // Sets the hold-up going directly, so the case does not depend on the robber's approach.
         v->una = 1;
         line(h);
       },
       nullptr, "two-scenes"},
      {"the robber's own line during his hold-up", "calle_3", "calle_2",
       [](test::Harness& h, const std::function<void()>&) {
         auto* v = dynamic_cast<obj_vagabundo*>(h.world().create("obj_vagabundo", 400, 144));
         v->una = 1;
         // The line is created with the robber's id as its owner, and this sets it apart from the
         // stray line of the case above.
         h.st().talk = 9;
         crear_con_jefe(h.world(), "obj_dialogo_vagabundo", v->x, v->y, v->id());
       },
       nullptr, ""},
      {"a room change after her death pose began", "calle_3", "calle_2",
       [player](test::Harness& h, const std::function<void()>&) { set_pose(*player(h), "spr_muerte_normal", 0); },
       [](test::Harness& h, int i) {
         // The pose has been seen for five frames by then, so the watch knows of her death before
         // the room changes.
         if (i == 5) h.world().goto_room("calle_4");
       },
       "after-death"},
      {"a room change under the black of muerte", "calle_3", "calle_2",
       [](test::Harness& h, const std::function<void()>&) { cambiar_sala(h.world(), "muerte", "calle_3"); },
       [](test::Harness& h, int i) {
         // Later than the other cases, because cambiar_sala goes through its black first, and the
         // change has to come once that is under way.
         if (i == 60) h.world().goto_room("calle_4");
       },
       "after-death"},
      {"the new game after her death", "calle_3", "calle_2",
       [player](test::Harness& h, const std::function<void()>&) { set_pose(*player(h), "spr_muerte_normal", 0); },
       [](test::Harness& h, int i) {
         // The same death and the same frame as two cases above, but the logo room starts a new
         // game and is the way out that is allowed.
         if (i == 5) h.world().goto_room("nivel_logo");
       },
       ""},
      {"a ride that never stops", "lv_autobus", "calle_3",
       [](test::Harness& h, const std::function<void()>&) { h.world().destroy(h.first("obj_bus_delante")); }, nullptr, "progress"},
      {"a ride with its stops", "lv_autobus", "calle_3", nullptr,
       [](test::Harness& h, int) {
         // No press is made in this case, so each line that a stop brings up is removed by hand to
         // let the ride go on.
         if (h.world().exists<obj_dialogo_base>()) h.world().destroy(h.world().first<obj_dialogo_base>());
       },
       ""},
  };
  for (const Case& c : cases) {
    test::Harness::Options o;
    o.setup = [](rt::World& w, Game&) { w.add_kind<linea_atascada>(); };
    test::Harness h(o);
    h.start();
    // Set before the room is entered, so that it opens with this state already in place.
    h.st().trama = 3;
    h.st().bolso = 1;
    h.enter(c.room, c.from);
    ASSERT_TRUE(h.until_open()) << c.name;
    monkey::Config cfg;
    // The loop below runs 700 frames, enough to pass this limit when nothing happens.
    cfg.progress_frames = 600;
    monkey::Watch watch(h.world(), h.game(), cfg);
    // Gives `before` the same pair of steps as the main loop: run a frame, then let the watch look
    // at it. A plain tick would hide the press from the watch.
    const auto frame = [&] {
      h.tick();
      watch.after_frame();
    };
    // One frame of the untouched room gives the watch something to compare with before a fault is
    // planted.
    frame();
    if (c.before) c.before(h, frame);
    for (int i = 0; i < 700 && !watch.fault(); ++i) {
      if (c.each) c.each(h, i);
      h.tick();
      watch.after_frame();
    }
    expect_fault(watch, c.name, c.check);
  }
}

// Locks the input as a room's scene does when it opens.
struct cerrojo : rt::Entity {
  RT_KIND(cerrojo, rt::Entity)
  void on_create() override { gs(*this).accion = 0; }
};

// A room that opens on a locked scene and holds nothing yet is an ending still to be built, not
// a soft-lock; the same lock with someone in the room is one.
TEST(MonkeyWatch, ARoomOpeningLockedWithNothingInItIsAnUnbuiltEnding) {
  // Both runs are alike but for the one object added at frame 5, so the different results can come
  // from nothing else.
  for (const bool someone : {false, true}) {
    test::Harness::Options o;
    o.setup = [](rt::World& w, Game&) {
      w.add_kind<cerrojo>();
      // A small room made for this test: a fade-in, the player and the lock, with nothing she
      // could deal with.
      rt::RoomDef r;
      r.name = "sala_cerrada";
      r.placements.push_back(rt::place<obj_fundido_negro_entrar>(0, 0));
      r.placements.push_back({"obj_player", 100, 140});
      r.placements.push_back(rt::place<cerrojo>(0, 0));
      w.add_room(r);
    };
    test::Harness h(o);
    h.start();
    monkey::Config cfg;
    cfg.lock_frames = 200;
    cfg.lock_presses = 3;
    monkey::Watch watch(h.world(), h.game(), cfg);
    h.world().goto_room("sala_cerrada");
    for (int i = 0; i < 500 && !watch.fault(); ++i) {
      // A door is enough to count as someone. It comes a few frames after the opening, long before
      // the 200 frames of the lock limit.
      if (i == 5 && someone) h.world().create("obj_puerta_base", 200, 140);
      h.world().input().left_button(i % 20 == 0);
      h.tick();
      watch.after_frame();
    }
    // The presses must not have led out of the room, or the results below would speak of another
    // one.
    EXPECT_EQ(h.world().room_name(), "sala_cerrada");
    if (someone) {
      EXPECT_TRUE(watch.fault() && watch.fault()->check == "locked") << (watch.fault() ? watch.fault()->what : "");
    } else {
      EXPECT_FALSE(watch.fault()) << watch.fault()->what;
      // The room is not passed over in silence: the watch notes its name among the quiet ones.
      EXPECT_TRUE(watch.quiet_rooms().count("sala_cerrada"));
    }
  }
}

TEST(MonkeyShrink, KeepsOnlyWhatTheFaultNeeds) {
  // The fault: a room change, then at least 10 frames of waiting, then a click.
  auto fails = [](const std::vector<std::string>& lines) {
    // The stage moves on only when the next part turns up in order. A wait before the room change
    // counts for nothing, nor does a click before the long wait, and other lines in between are
    // skipped.
    int stage = 0;
    for (const auto& l : lines) {
      if (stage == 0 && l == "goto calle_3 calle_2") stage = 1;
      else if (stage == 1 && l.rfind("wait ", 0) == 0 && std::stoi(l.substr(5)) >= 10) stage = 2;
      else if (stage == 2 && l == "click") return true;
    }
    return false;
  };
  std::vector<std::string> lines;
  // Filler of 60 lines: every third one moves the pointer and the rest are right clicks, none of
  // which the fault needs.
  for (int i = 0; i < 60; ++i) lines.push_back(i % 3 ? "rclick" : "point-view 10 " + std::to_string(i));
  lines.push_back("set dinero 5");
  lines.push_back("goto calle_3 calle_2");
  // Twenty waits of 3 come to 60 frames, but each is judged alone against the 10, so none of them
  // can stand in for the long wait.
  for (int i = 0; i < 40; ++i) lines.push_back(i % 2 ? "rclick" : "wait 3");
  lines.push_back("wait 80");
  for (int i = 0; i < 40; ++i) lines.push_back(i % 4 ? "point-view 5 5" : "wait 2");
  lines.push_back("click");
  lines.push_back("rclick");
  // Shrinking needs a list that fails to begin with.
  ASSERT_TRUE(fails(lines));
  const auto shrunk = monkey::shrink(lines, fails, 400);
  // From 145 lines to three, and "wait 80" cut to "wait 10", the least that still fails: numbers
  // inside a line are shrunk as well as the list.
  EXPECT_EQ(shrunk, (std::vector<std::string>{"goto calle_3 calle_2", "wait 10", "click"}));
  // Within a small budget it stops early, with lines that still fail.
  EXPECT_TRUE(fails(monkey::shrink(lines, fails, 5)));
}

// A fresh game for each play, as the program starts one.
struct Fresh {
  // Declared before the stage, so the stage, which works on this harness's world and game, is
  // destroyed first.
  std::unique_ptr<test::Harness> h;
  std::unique_ptr<monkey::Stage> stage;
  explicit Fresh(std::uint32_t seed) {
    test::Harness::Options o;
    o.seed = seed;
    h = std::make_unique<test::Harness>(o);
    // The step function holds `this`, so a Fresh must stay where it was built and not be moved
    // while its stage is in use.
    stage.reset(new monkey::Stage{h->world(), h->game(), [this] { h->tick(); }});
  }
};

// Plays the recorded lines on a new game with the same seed. They go through the script parser as
// one text, so the recording must also be valid as a script.
monkey::Outcome replay_lines(std::uint32_t seed, const std::vector<std::string>& lines, const monkey::Config& cfg,
                             std::string* dump = nullptr) {
  std::string text;
  for (const auto& l : lines) text += l + "\n";
  std::string error;
  auto script = rt::Script::parse(text, "recorded", error);
  EXPECT_TRUE(script) << error;
  Fresh f(seed);
  monkey::Outcome o = monkey::replay(*f.stage, *script, cfg);
  // Read while the game is still alive, since it ends with this function.
  if (dump) *dump = f.h->game().probe()->dump_json();
  return o;
}

TEST(MonkeyRun, ARecordedRunReplaysExactlyAndShrinks) {
  // A soft-lock threshold far below the game's designed waits makes the logo itself a fault:
  // a deterministic failure to follow through recording, replay and shrinking.
  monkey::Config cfg;
  // One seed serves both the game and the monkey's choices, and a replay needs the same one to
  // meet the same game.
  cfg.seed = 4;
  cfg.frames = 4000;
  cfg.lock_frames = 150;
  cfg.lock_presses = 1;
  std::vector<std::string> played;
  Fresh first(cfg.seed);
  const monkey::Outcome o = monkey::explore(*first.stage, cfg, [&](const std::string& l) { played.push_back(l); });
  ASSERT_TRUE(o.fault);
  EXPECT_EQ(o.fault->kind, "soft-lock");
  // Each command has been handed to the recorder once, so none is missing from the list that is
  // replayed.
  EXPECT_EQ(o.commands, played.size());

  const monkey::Outcome again = replay_lines(cfg.seed, played, cfg);
  ASSERT_TRUE(again.fault);
  // The replay must fail with the same signature, the same full text and on the same frame count,
  // which shows that nothing outside the lines and the seed decides the run.
  EXPECT_EQ(again.fault->signature(), o.fault->signature());
  EXPECT_EQ(again.fault->what, o.fault->what);
  EXPECT_EQ(again.frames, o.frames);

  // Compares the signature alone and not the full text, because a shorter run may describe the
  // same fault with other details. Each call plays a whole new game, hence the small budget of 60
  // below.
  auto still = [&](const std::vector<std::string>& lines) {
    auto r = replay_lines(cfg.seed, lines, cfg);
    return r.fault && r.fault->signature() == o.fault->signature();
  };
  const auto shrunk = monkey::shrink(played, still, 60);
  EXPECT_TRUE(still(shrunk));
  EXPECT_LE(shrunk.size(), played.size());
  EXPECT_LT(shrunk.size(), played.size());
  // Every line left is needed.
  for (std::size_t i = 0; i < shrunk.size(); ++i) {
    // Takes out one line at a time from a copy. If the fault survives, that line should have been
    // dropped by the shrinking.
    auto without = shrunk;
    without.erase(without.begin() + static_cast<long>(i));
    EXPECT_FALSE(still(without)) << "line " << i << " (" << shrunk[i] << ") is not needed";
  }

  // Without faults, a run recorded line by line replays to the same state.
  monkey::Config calm;
  // The lock limits stay at their defaults here, so the game's own waits do not count as faults.
  calm.seed = 9;
  calm.frames = 3000;
  std::vector<std::string> lines;
  Fresh run(calm.seed);
  const monkey::Outcome ok = monkey::explore(*run.stage, calm, [&](const std::string& l) { lines.push_back(l); });
  ASSERT_FALSE(ok.fault) << ok.fault->what;
  std::string dump;
  const monkey::Outcome same = replay_lines(calm.seed, lines, calm, &dump);
  EXPECT_FALSE(same.fault);
  EXPECT_EQ(same.rooms, ok.rooms);
  // Compares the whole dumped state after both runs, which would show a difference that the rooms
  // visited do not.
  EXPECT_EQ(dump, run.h->game().probe()->dump_json());
}

}  // namespace
}  // namespace lira
