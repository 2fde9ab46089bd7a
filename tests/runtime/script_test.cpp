// Automation scripts: parsing errors, conditions, a scenario played headless with its shot
// checked, and the program's exit statuses.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "runtime/backend.h"
#include "runtime/probe.h"
#include "runtime/script.h"
#include "runtime/world.h"

namespace {

// Scripts are exercised at three depths: text handed to the parser alone, a parsed script run by a
// ScriptRunner against a small world, and the built program started as a child process. The runner
// gets a world, a probe that answers for game fields, and a callback that plays one frame, so a
// test decides what a frame is and can count it. Runs made inside one RunnerTest share world,
// probe and frame count, so later lines start from what earlier ones left behind. Status 0 means
// the script ended well and 1 that a line failed while running; 2 means the script or the command
// line was refused before play began.
TEST(ScriptParse, MalformedLinesNameTheLine) {
  struct Bad { std::string text; std::string message; };
  const std::string mib(1 << 20, 'x');
  // Two rules for echoed text show in these rows: it is cut after 24 characters with "..." added,
  // and control bytes become '?', so ESC "[2J" BEL comes out as "?[2J?". The row with the NUL
  // passes its length, 15, because a string built from the bare literal would end at the NUL and
  // lose the rest of the line.
  const Bad cases[] = {
      {"wait 1\njump 3\n", "t.txt:2: unknown command 'jump'"},
      {"wait x", "t.txt:1: 'x' is not a frame count (0 to 1000000)"},
      {"# fine\n\npoint 1", "t.txt:3: 'point' needs 2 argument(s)"},
      {"key nokey", "t.txt:1: unknown key 'nokey'"},
      {"expect", "t.txt:1: missing condition"},
      {"expect trama", "t.txt:1: malformed condition 'trama'"},
      {"wait-until room=bar zero", "t.txt:1: 'zero' is not a frame count (1 to 1000000)"},
      {"expect exists", "t.txt:1: 'exists' needs a name"},
      {"dump now", "t.txt:1: too many arguments for 'dump'"},
      // Numbers out of range or too long are refused, not cast.
      {"wait 3000000000", "t.txt:1: '3000000000' is not a frame count (0 to 1000000)"},
      {"hold 3000000000", "t.txt:1: '3000000000' is not a frame count (0 to 1000000)"},
      {"wait 1000001", "t.txt:1: '1000001' is not a frame count (0 to 1000000)"},
      {"wait 99999999999999999999999", "t.txt:1: '99999999999999999999999' is not a frame count (0 to 1000000)"},
      {"key f99999999999", "t.txt:1: unknown key 'f99999999999'"},
      {"point 1e400 2", "t.txt:1: '1e400' is not a number"},
      {"point 1e9 2", "t.txt:1: '1e9' is out of range (-100000 to 100000)"},
      {"advance 5000000", "t.txt:1: '5000000' is not a frame count (1 to 1000000)"},
      // Negative counts.
      {"wait -1", "t.txt:1: '-1' is not a frame count (0 to 1000000)"},
      {"hold -5", "t.txt:1: '-5' is not a frame count (0 to 1000000)"},
      {"advance 0", "t.txt:1: '0' is not a frame count (1 to 1000000)"},
      {"point-at obj_x -1", "t.txt:1: '-1' is not a position (1 to 100000)"},
      {"spawn obj_x 10", "t.txt:1: 'spawn' needs 3 argument(s)"},
      {"spawn obj_x 10 nan", "t.txt:1: 'nan' is not a number"},
      {"choose", "t.txt:1: 'choose' needs 1 argument(s)"},
      {"pad z", "t.txt:1: unknown pad button 'z'"},
      {"pad-down", "t.txt:1: 'pad-down' needs 1 argument(s)"},
      {"stick 1", "t.txt:1: 'stick' needs 2 argument(s)"},
      {"stick 1.5 0", "t.txt:1: '1.5' is not a stick deflection (-1 to 1)"},
      {"stick 0 nan", "t.txt:1: 'nan' is not a stick deflection (-1 to 1)"},
      // Text that is not a script: the echo stays short and printable.
      {"wait " + mib.substr(0, 3000), "t.txt:1: 'xxxxxxxxxxxxxxxxxxxxxxxx...' is not a frame count (0 to 1000000)"},
      {"wait 1\n" + mib, "t.txt:2: the line is longer than 4096 bytes"},
      {std::string("wait 1\nwa\0it 2\n", 15), "t.txt:2: a NUL byte: this is not a text file"},
      {"wait 1\nclick \xff\xfe\n", "t.txt:2: the line is not UTF-8 text"},
      {"jump\x1b[2J\x07", "t.txt:1: unknown command 'jump?[2J?'"},
      {"", "t.txt: the script has no commands"},
      {"# only a comment\n\n   \n", "t.txt: the script has no commands"},
  };
  for (const Bad& b : cases) {
    // A fresh string for each row, so a message left by the row before cannot satisfy the
    // comparison.
    std::string err;
    EXPECT_FALSE(rt::Script::parse(b.text, "t.txt", err)) << b.text.substr(0, 40);
    EXPECT_EQ(err, b.message);
  }
  std::string err;
  // Nine lines of text give eight commands: the blank second line is dropped but still counted,
  // which is why the second command carries number 3. The kind obj_x is registered nowhere, yet
  // the text parses, because names are looked up when a line runs.
  auto ok = rt::Script::parse("wait 2 # comment\n  \nexpect !exists obj_x\nwait-until trama>0.5 100\nset dinero 5\r\n"
                              "choose Parada no Bajar  \nset bolsillos\nspawn obj_x 10.5 -3\nwait 1000000\n", "t.txt", err);
  ASSERT_TRUE(ok) << err;
  ASSERT_EQ(ok->lines().size(), 8u);
  EXPECT_EQ(ok->lines()[1].number, 3);
  // The line ended in "\r\n"; the carriage return must not stay in the value, or setting a number
  // from such a file would fail.
  EXPECT_EQ(ok->lines()[3].rest, "dinero 5");
  EXPECT_EQ(ok->lines()[4].rest, "Parada no Bajar");
  EXPECT_EQ(ok->lines()[5].rest, "bolsillos");
}

// A probe over a plain map of fields.
struct MapProbe : rt::Probe {
  // trama is kept as "0.30" so that comparing by number and comparing by text give different
  // answers: it equals 0.3 as a number but not as a string.
  std::map<std::string, std::string> f{{"accion", "1"}, {"conversacion", "0"}, {"trama", "0.30"}, {"door", "bar"}};
  // nullopt means that there is no such field, which the runner reports as an unknown field; a
  // field that exists with empty text is a different, valid answer.
  std::optional<std::string> get(std::string_view k) override {
    auto it = f.find(std::string(k));
    if (it == f.end()) return std::nullopt;
    return it->second;
  }
  // Writes go to existing keys alone, so a misspelt field is refused instead of being created. The
  // value is stored as given, with no check of its form.
  bool set(std::string_view k, std::string_view v) override {
    if (!f.count(std::string(k))) return false;
    f[std::string(k)] = v;
    return true;
  }
  // The stored text is spliced in unquoted, so trama must hold something that reads as a JSON
  // number: after "set trama 2" the dump is {"trama":2}.
  std::string dump_json() override { return "{\"trama\":" + f["trama"] + "}"; }
  bool has_item(std::string_view k) override { return k == "item_foto_hijo"; }
};

// Counts the releases that land on it, so a press without its release leaves the count unchanged.
// Tests read it to tell whether a pointer command really reached an entity.
struct Marker : rt::Entity {
  RT_KIND(Marker, rt::Entity)
  int clicks = 0;
  void on_left_released() override { ++clicks; }
};

struct RunnerTest : ::testing::Test {
  rt::World w;
  MapProbe probe;
  int frames = 0;
  void SetUp() override {
    // Registering the kind is what lets a script find it by name, in `point-at Marker`, `exists
    // Marker` and `spawn Marker`.
    w.add_kind<Marker>();
    w.assets().add_sprite(rt::Sprite::rectangle("spr_marker", 20, 20, rt::c_red));
    rt::RoomDef a;
    a.name = "a";
    // The sprite is given by this placement's own setup function, so the marker placed here has a
    // 20 x 20 area to click, while a marker made by `spawn` does not pass through it.
    a.placements.push_back(rt::place<Marker>(100, 60, [this](Marker& m) { m.sprite_index = &w.assets().sprite("spr_marker"); }));
    rt::RoomDef b;
    b.name = "b";
    w.add_room(a);
    w.add_room(b);
    w.start();
  }
  // Parses and plays one script and gives the status the program would: 2 when the text does not
  // parse, otherwise the runner's own. The runner is new on every call, but the world, the probe
  // and `frames` carry over. Both texts are overwritten even after a success, so one string can
  // serve several calls without keeping an old message.
  int run(const std::string& text, std::string* err_out = nullptr, std::string* out_out = nullptr,
          rt::Probe* with = nullptr) {
    std::string err;
    auto s = rt::Script::parse(text, "s.txt", err);
    EXPECT_TRUE(s) << err;
    if (!s) return 2;
    // One call of this function is one frame for the runner, and `frames` counts them. The null
    // last argument means no shots can be saved here, so scripts run this way must not use `shot`.
    rt::ScriptRunner r(w, with ? with : &probe, [this] { w.tick(); ++frames; }, nullptr);
    std::ostringstream out, errs;
    int status = r.run(*s, out, errs);
    if (err_out) *err_out = errs.str();
    if (out_out) *out_out = out.str();
    return status;
  }
};

TEST_F(RunnerTest, ConditionsCompareNumbersAsNumbers) {
  // "0.3" matches the stored "0.30" because both sides read as numbers, while door=bar compares as
  // text.
  EXPECT_EQ(run("expect trama=0.3\nexpect trama<1\nexpect trama>0.2\nexpect door=bar\nexpect door!=calle_1\n"
                "expect room=a\nexpect free\nexpect has item_foto_hijo\nexpect !has item_bolso\n"
                "expect exists Marker\nexpect !exists rt_none_kind_x\n"),
            1);  // the last line asks for a kind nobody registered
  std::string err;
  EXPECT_EQ(run("expect trama=0.3\nwait 2\nexpect trama=0.31\n", &err), 1);
  // The message names the value as the script wrote it and the field as the probe holds it, 0.30
  // and not 0.3.
  EXPECT_EQ(err, "s.txt:3: expect: expected trama=0.31, but trama is 0.30\n");
  EXPECT_EQ(run("expect nofield=1\n", &err), 1);
  EXPECT_EQ(err, "s.txt:1: expect: unknown field 'nofield'\n");
}

// The pad's commands do what a pad does: A is the left button, the stick moves the pointer
// until it is let go; `key .` is the period.
TEST_F(RunnerTest, PadCommandsPressButtonsAndTheStickMovesThePointer) {
  // `pad a` presses and releases, which is one click; the pair `pad-down a` and `pad-up a`, with
  // three frames between, is the second. A `pad-down` left without its `pad-up` would leave the
  // button held.
  EXPECT_EQ(run("point-at Marker\npad a\npad-down a\nwait 3\npad-up a\n"), 0);
  EXPECT_EQ(w.first<Marker>()->clicks, 2);
  EXPECT_FALSE(w.input().left_down());
  const double x = w.input().view_x();
  EXPECT_EQ(run("stick 1 0\nwait 10\n"), 0);
  const double moved = w.input().view_x();
  EXPECT_GT(moved, x + 10);
  EXPECT_EQ(run("stick 0 0\nwait 10\n"), 0);
  // Compared exactly: once the stick is centred, ten more frames may not move the pointer even by
  // a fraction.
  EXPECT_EQ(w.input().view_x(), moved);
  EXPECT_EQ(run("key .\nkey period\n"), 0);
}

TEST_F(RunnerTest, PointerCommandsClickEntitiesAndFramesAdvance) {
  EXPECT_EQ(run("point-at Marker\nclick\nhold 5\nwait 3\n"), 0);
  EXPECT_EQ(w.first<Marker>()->clicks, 2);
  // Pointing costs no frame, a click takes two, `hold 5` takes six and `wait 3` takes three,
  // eleven in all. A change to how many frames a command spends shows here first.
  EXPECT_EQ(frames, 2 + 6 + 3);
  std::string err;
  // Entities are numbered from 1 in scripts, and the room holds a single marker, so number 2 is
  // the first one missing.
  EXPECT_EQ(run("point-at Marker 2\n", &err), 1);
  EXPECT_NE(err.find("s.txt:1: point-at: no entity number 2 of Marker"), std::string::npos);
}

TEST_F(RunnerTest, SetGotoWaitUntilAndDump) {
  std::string err, out;
  // MapProbe answers no door keys, so `goto b` takes b as the name of a room. The wait allows up
  // to five frames for the change of room to show.
  EXPECT_EQ(run("set trama 2\nexpect trama=2\ngoto b\nwait-until room=b 5\ndump\n", &err, &out), 0) << err;
  EXPECT_EQ(out, "{\"trama\":2}\n");
  // The world is still in room b from the run before and nothing in this script leaves it, so the
  // condition stays false and the ten frames run out.
  EXPECT_EQ(run("wait-until room=a 10\n", &err), 1);
  EXPECT_EQ(err, "s.txt:1: wait-until: still not true after 10 frames (room is b)\n");
  EXPECT_EQ(run("set nofield 1\n", &err), 1);
  EXPECT_EQ(run("goto nowhere\n", &err), 1);
  // `quit` ends the script with success at once; if the next line were still run, it would fail
  // and give 1.
  EXPECT_EQ(run("quit\nexpect room=zzz\n"), 0);
}

// A game with door keys and a menu whose keys have spaces.
struct DoorProbe : MapProbe {
  rt::World* w = nullptr;
  std::string asked;
  bool choice_up() override { return true; }
  // Answers with a place for one exact key, and that place is where the fixture's marker stands,
  // so choosing the option can be seen as a click on the marker. The key received is recorded even
  // when it is refused.
  std::optional<rt::Point> option_point(std::string_view key) override {
    asked = key;
    if (key != "Parada no Bajar") return std::nullopt;
    return rt::Point{100, 60};
  }
  // True says the door was taken; false says the key leads nowhere, which fails the line.
  std::optional<bool> go(std::string_view door, std::string_view) override {
    if (door != "puerta_b") return false;
    w->goto_room("b");
    return true;
  }
};

TEST_F(RunnerTest, ChooseSpawnSetAndGotoTakeWhatTheLineSays) {
  DoorProbe doors;
  doors.w = &w;
  std::string err;
  // The key is the rest of the line; the click lands on the option (the marker stands there).
  EXPECT_EQ(run("choose Parada no Bajar\n", &err, nullptr, &doors), 0) << err;
  EXPECT_EQ(doors.asked, "Parada no Bajar");
  EXPECT_EQ(w.first<Marker>()->clicks, 1);
  // The two spaces inside the key must reach the probe and the message unchanged; folding them
  // into one would make keys with such spacing impossible to choose.
  EXPECT_EQ(run("choose Parada  si\n", &err, nullptr, &doors), 1);
  EXPECT_EQ(err, "s.txt:1: choose: no choice option 'Parada  si' is up\n");

  // spawn: the kind at room coordinates, on the next frame's queries already.
  EXPECT_EQ(run("spawn Marker 30 40.5\nexpect exists Marker\n", &err), 0) << err;
  auto markers = w.all<Marker>();
  ASSERT_EQ(markers.size(), 2u);
  // The placed marker is first in the list and the spawned one second, at the exact coordinates of
  // the line, fraction included.
  EXPECT_DOUBLE_EQ(markers[1]->x, 30);
  EXPECT_DOUBLE_EQ(markers[1]->y, 40.5);
  EXPECT_EQ(run("spawn obj_no_such_kind 1 2\n", &err), 1);
  EXPECT_EQ(err, "s.txt:1: spawn: unknown kind 'obj_no_such_kind'\n");

  // set: the value is the rest after the field, possibly empty.
  EXPECT_EQ(run("set door calle  3\nexpect door=calle\n", &err), 1);
  EXPECT_EQ(probe.f["door"], "calle  3");
  EXPECT_EQ(run("set door\n", &err), 0) << err;
  EXPECT_EQ(probe.f["door"], "");
  EXPECT_EQ(run("set nofield 1\n", &err), 1);
  EXPECT_EQ(err, "s.txt:1: set: unknown field 'nofield'\n");

  // goto by door key: a key that leads nowhere fails the script, it is not tried as a room.
  EXPECT_EQ(run("goto a\n", &err, nullptr, &doors), 1);
  EXPECT_EQ(err, "s.txt:1: goto: no room for the door key 'a'\n");
  EXPECT_EQ(run("goto puerta_b\nwait-until room=b 3\n", &err, nullptr, &doors), 0) << err;
}

// `advance` over a line whose press brings a menu up at once: the menu must not take that click.
struct LineThenMenu : rt::Entity {
  RT_KIND(LineThenMenu, rt::Entity)
  void on_global_left_pressed() override {
    world().create("MenuBand", 0, 0);
    world().destroy(*this);
  }
};
struct MenuBand : rt::Entity {
  // Stays null until the test's frame function fills it in, because the band is created by name
  // inside an event and the test has no hand on it at that moment.
  RT_KIND(MenuBand, rt::Entity)
  int* picked = nullptr;
  void on_left_released() override { if (picked) ++*picked; }
};
// Tells the runner what is on screen by asking the world which kind exists: a line while
// LineThenMenu lives, a choice once MenuBand does.
struct MenuProbe : MapProbe {
  rt::World* w = nullptr;
  bool text_up() override { return w->exists("LineThenMenu"); }
  bool choice_up() override { return w->exists("MenuBand"); }
};

TEST(Runner, AdvanceStopsAtAMenuWithoutPickingFromIt) {
  rt::World w;
  w.add_kind<LineThenMenu>();
  w.add_kind<MenuBand>();
  // A band over the whole view, as a menu's bottom bands are across its width.
  w.assets().add_sprite(rt::Sprite::rectangle("band", 284, 160, rt::c_white));
  int picked = 0;
  rt::RoomDef r;
  r.name = "r";
  w.add_room(r);
  w.start();
  w.tick();
  w.create<LineThenMenu>(0, 0);
  MenuProbe probe;
  probe.w = &w;
  std::string err;
  auto s = rt::Script::parse("point 140 80\nadvance 20\n", "a.txt", err);
  ASSERT_TRUE(s) << err;
  // Runs before each tick, so a band born during one frame has its sprite and its counter before
  // the next. Without the sprite, a release could miss the band and the test would pass without
  // proving anything.
  rt::ScriptRunner runner(w, &probe, [&] {
    for (MenuBand* m : w.all<MenuBand>()) {
      m->sprite_index = &w.assets().sprite("band");
      m->picked = &picked;
    }
    w.tick();
  }, nullptr);
  std::ostringstream out, errs;
  EXPECT_EQ(runner.run(*s, out, errs), 0) << errs.str();
  // The menu must be up for the zero below to mean anything: the press did reach the line, and
  // what followed it did not pick from the menu.
  EXPECT_TRUE(w.exists<MenuBand>());
  EXPECT_EQ(picked, 0);
  EXPECT_DOUBLE_EQ(w.mouse_x(), 140);  // the pointer is back where the script put it
}

// The scenario: a test room played headless through the real backend; the shot is checked.
TEST(Scenario, HeadlessShotShowsTheRoom) {
  // Set before the backend is made, because SDL chooses its video driver from the environment when
  // video is initialised.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  std::string err;
  rt::BackendOptions o;
  // Declared before the world and so destroyed after it, which keeps the backend alive for as long
  // as the world attached to it.
  auto backend = rt::make_headless_backend(o, err);
  ASSERT_TRUE(backend) << err;
  rt::World w;
  backend->attach(w);
  w.add_kind<Marker>();
  // A sprite whose left half is white and right half clear, mirrored and tinted green.
  std::vector<std::uint8_t> px(8 * 8 * 4, 0);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 4; ++x) {
      // Four bytes a pixel, rows of eight: x = 3, y = 1 starts at byte 44. Pixels this loop skips
      // keep alpha 0 from the fill and stay clear.
      std::size_t i = (y * 8 + x) * 4;
      px[i] = px[i + 1] = px[i + 2] = px[i + 3] = 255;
    }
  w.assets().add_sprite(rt::Sprite::from_strip("half", 8, 8, 1, px, 0, 0, false));
  w.assets().add_sprite(rt::Sprite::rectangle("red", 10, 10, rt::c_red));
  w.assets().add_sprite(rt::Sprite::rectangle("blue", 10, 10, rt::c_blue));
  rt::RoomDef r;
  r.name = "test";
  r.background.color = {10, 20, 30};
  r.placements.push_back(rt::place<Marker>(50, 50, [&](Marker& m) {
    m.sprite_index = &w.assets().sprite("half");
    // Flipped about x = 50, source column 0 lands on 49 and column 3 on 46. The white half
    // therefore covers 46 to 49 and the clear half 42 to 45, where the room's colour shows
    // through.
    m.image_xscale = -1;
    // White takes a tint unchanged, so the shot can be compared with the exact green.
    m.image_blend = rt::c_green;
  }));
  r.placements.push_back(rt::place<Marker>(100, 100, [&](Marker& m) { m.sprite_index = &w.assets().sprite("red"); m.depth = 0; }));
  // Red covers 100 to 109 and blue 105 to 114 on both axes, so 107 lies in both and 112 in blue
  // alone. Blue is placed last, so it is the depth, not the order of placing, that must put red on
  // top.
  r.placements.push_back(rt::place<Marker>(105, 105, [&](Marker& m) { m.sprite_index = &w.assets().sprite("blue"); m.depth = 5; }));
  w.add_room(r);
  w.start();
  const std::string shot = ::testing::TempDir() + "/rt_scenario.png";
  auto script = rt::Script::parse("wait 2\nexpect room=test\npoint-at Marker 2\nclick\nshot " + shot + "\n", "scn.txt", err);
  ASSERT_TRUE(script) << err;
  // There is no probe here: `room` is answered from the world itself. A frame goes through the
  // backend, so each one is also drawn and `shot` has a picture to save.
  rt::ScriptRunner runner(w, nullptr, [&] { backend->frame(w); }, [&](const std::string& p, std::string& e) { return backend->save_png(p, e); });
  std::ostringstream out, errs;
  EXPECT_EQ(runner.run(*script, out, errs), 0) << errs.str();
  // Scripts count entities from 1 and nth() from 0, so `point-at Marker 2` and nth(1) are the same
  // red square.
  EXPECT_EQ(w.nth<Marker>(1)->clicks, 1);

  SDL_Surface* raw = IMG_Load(shot.c_str());
  ASSERT_TRUE(raw) << IMG_GetError();
  // RGBA32 puts red, green, blue and alpha in that order in memory on any machine, which the byte
  // reads below depend on, whatever form the PNG was loaded in.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  EXPECT_EQ(s->w, 284 * 4);
  EXPECT_EQ(s->h, 160 * 4);
  auto at = [&](int vx, int vy) {  // centre of a view pixel
    // A view pixel is a 4 x 4 block of the shot, and adding 2 reads inside it, away from the
    // edges: view pixel (5, 5) is read at (22, 22). Rows are stepped by the pitch because a
    // surface may pad them.
    const std::uint8_t* p = static_cast<std::uint8_t*>(s->pixels) + (vy * 4 + 2) * s->pitch + (vx * 4 + 2) * 4;
    return rt::Color{p[0], p[1], p[2]};
  };
  EXPECT_EQ(at(5, 5), (rt::Color{10, 20, 30}));
  // Mirrored: the white half now lies left of x = 50 (42..49 is the picture), tinted green.
  EXPECT_EQ(at(47, 52), rt::c_green);
  EXPECT_EQ(at(43, 52), (rt::Color{10, 20, 30}));
  EXPECT_EQ(at(52, 52), (rt::Color{10, 20, 30}));
  // Red (depth 0) is drawn over blue (depth 5) where they overlap.
  EXPECT_EQ(at(107, 107), rt::c_red);
  EXPECT_EQ(at(112, 112), rt::c_blue);
  SDL_FreeSurface(s);
}

// The program itself: exit statuses and messages of the command line and the runner.
struct Program : ::testing::Test {
  std::string lira = std::string(LIRA_BINARY_DIR) + "/src/app/lira";
  // Each test of its own folder: ctest runs them as parallel processes, possibly from
  // several build trees at once.
  std::string dir = make_dir();
  // Needs a running test, whose name goes into the folder's; this holds because the fixture is
  // constructed for each test while that test is current.
  static std::string make_dir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string d = ::testing::TempDir() + "lira_" + info->name() + "_" + std::to_string(::getpid());
    std::filesystem::create_directories(d);
    return d;
  }
  // The arguments go to the shell unquoted, so one string can carry several options, and a path
  // with spaces would be split. The error file is rewritten on every call. A command that did not
  // exit normally gives -1, which matches none of the expected statuses.
  int status(const std::string& args, std::string* err = nullptr) {
    const std::string errf = dir + "/lira_err.txt";
    std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + lira + " " + args + " >/dev/null 2>" + errf;
    int rc = std::system(cmd.c_str());
    if (err) {
      std::ifstream in(errf);
      std::stringstream ss;
      ss << in.rdbuf();
      *err = ss.str();
    }
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  }
  // The stream is a temporary, closed at the end of its own statement, so the text is on disk
  // before the path is handed to the program. Writing the same name again replaces the file.
  std::string write(const std::string& name, const std::string& text) {
    std::string p = dir + "/" + name;
    std::ofstream(p) << text;
    return p;
  }
};

// Every malformed input gets its status and one short, printable line; nothing hangs, crashes
// or is played by a silent default.
TEST_F(Program, MalformedInputIsAnsweredWithOneLine) {
  const std::string mib(1 << 20, 'y');
  const std::string dir_script = dir + "/a_folder";
  std::filesystem::create_directories(dir_script);
  const std::string empty = write("empty.txt", "# nothing here\n\n");
  // The length, 14, keeps the first of the NULs in the text. The literal is split after \x7f
  // because E is a hex digit and would otherwise be read as part of the escape.
  const std::string binary = write("binary.txt", std::string("wait 1\n\x7f" "ELF\x02\x01\0\0\0", 14));
  const std::string long_line = write("long.txt", "wait 1\n" + mib + "\n");
  // The long word makes the line itself longer than 4096 bytes, so the line limit answers before
  // the frame count is looked at.
  const std::string long_token = write("token.txt", "wait " + mib + "\n");
  const std::string long_wait = write("forever.txt", "wait 3000000000\n");
  std::string many;
  // 700000 lines of 7 bytes are 4900000, above the 4194304 of 4 MiB. Every line is valid by
  // itself, so the size alone is the reason to refuse the file.
  for (int i = 0; i < 700000; ++i) many += "wait 1\n";
  const std::string huge = write("huge.txt", many);
  const std::string unknown = write("unknown.txt", "wait 1\nfly away\n");
  const std::string broken_assets = dir + "/broken_assets";
  std::filesystem::create_directories(broken_assets);
  // The manifest is well formed but names a picture that does not exist, so the program gets past
  // its options and fails while loading: status 1, not 2.
  std::ofstream(broken_assets + "/manifest.txt") << "sprite spr_x gone.png 1 8 8 0 0 0 0 8 8 0\n";
  struct Case {
    std::string args;
    int status;
    std::string message;  // the one line, exactly (without "lira: ")
  };
  // The overlong option stops at 100000 characters, not the full mebibyte, because Linux limits a
  // single argument to 128 KiB and the shell receives the whole command as one.
  const Case cases[] = {
      {"--bogus", 2, "unknown option '--bogus' (see --help)"},
      {"--" + mib.substr(0, 100000), 2, "unknown option '--yyyyyyyyyyyyyyyyyyyyyy...' (see --help)"},
      {"--seed", 2, "option --seed needs a value"},
      {"--seed 99999999999", 2, "--seed: '99999999999' is not a whole number from 0 to 4294967295"},
      {"--seed -1", 2, "--seed: '-1' is not a whole number from 0 to 4294967295"},
      {"--scale 0", 2, "--scale: '0' is not a whole number from 1 to 16"},
      {"--scale 4x", 2, "--scale: '4x' is not a whole number from 1 to 16"},
      {"--frames -3", 2, "--frames: '-3' is not a whole number of frames"},
      {"--frames 12345678901234567890123456789", 2, "--frames: '123456789012345678901234...' is not a whole number of frames"},
      {"--headless=1", 2, "option --headless takes no value"},
      {"--lang", 2, "option --lang needs a value"},
      {"--lang fr", 2, "--lang: 'fr' is not a language of the game (es, en)"},
      {"--lang=EN", 2, "--lang: 'EN' is not a language of the game (es, en)"},
      {"--assets " + dir + "/none", 2, "--assets: no manifest.txt in " + dir + "/none"},
      {"--headless --script /nonexistent/x.txt", 2, "cannot read script /nonexistent/x.txt: no such file"},
      {"--headless --script " + dir_script, 2, "script " + dir_script + " is a directory"},
      {"--headless --script /dev/zero", 2, "script /dev/zero is not a regular file"},
      {"--headless --script " + empty, 2, empty + ": the script has no commands"},
      {"--headless --script " + binary, 2, binary + ":2: a NUL byte: this is not a text file"},
      {"--headless --script " + long_line, 2, long_line + ":2: the line is longer than 4096 bytes"},
      {"--headless --script " + long_token, 2, long_token + ":1: the line is longer than 4096 bytes"},
      {"--headless --script " + huge, 2, "script " + huge + " is larger than 4 MiB"},
      {"--headless --script " + long_wait, 2, long_wait + ":1: '3000000000' is not a frame count (0 to 1000000)"},
      {"--headless --script " + unknown, 2, unknown + ":2: unknown command 'fly'"},
      {"--headless --frames 1 --assets " + broken_assets, 1,
       broken_assets + "/manifest.txt:1: cannot read " + broken_assets + "/gone.png: no such file"},
  };
  for (const Case& c : cases) {
    std::string err;
    EXPECT_EQ(status(c.args, &err), c.status) << c.args.substr(0, 80);
    // The whole error output is compared, so an extra warning or a second line fails the case just
    // as a wrong message does.
    EXPECT_EQ(err, "lira: " + c.message + "\n") << c.args.substr(0, 80);
  }
  if (::geteuid() != 0) {  // root reads every file
    const std::string locked = write("locked.txt", "wait 1\n");
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    std::string err;
    EXPECT_EQ(status("--headless --script " + locked, &err), 2);
    EXPECT_EQ(err, "lira: cannot read script " + locked + ": Permission denied\n");
  }
  EXPECT_EQ(status("--help"), 0);
  EXPECT_EQ(status("--version"), 0);
}

// Names the game does not know and values that do not fit fail the script at their line.
TEST_F(Program, UnknownNamesAndValuesFailTheScriptAtTheirLine) {
  struct Case {
    std::string line;
    std::string message;  // after "FILE:2: "
  };
  const std::string big(5000, 'z');
  const Case cases[] = {
      {"point-at obj_no_such_kind", "point-at: unknown kind 'obj_no_such_kind'"},
      {"spawn obj_no_such_kind 10 10", "spawn: unknown kind 'obj_no_such_kind'"},
      {"expect exists obj_" + big.substr(0, 3000), "expect: unknown kind 'obj_zzzzzzzzzzzzzzzzzzzz...'"},
      {"goto calle_99", "goto: no room for the door key 'calle_99'"},
      {"goto trepanaciones", "goto: no room for the door key 'trepanaciones'"},
      {"set no_such_field 1", "set: unknown field 'no_such_field'"},
      {"expect no_such_field=1", "expect: unknown field 'no_such_field'"},
      {"set dinero abc", "set: cannot set 'dinero' to 'abc'"},
      {"set dinero 99999999999", "set: cannot set 'dinero' to '99999999999'"},
      {"set trama nan", "set: cannot set 'trama' to 'nan'"},
      {"set bolsillos item_tabaco,obj_player", "set: cannot set 'bolsillos' to 'item_tabaco,obj_player'"},
      {"set bolsillos item_tabaco,item_tabaco", "set: cannot set 'bolsillos' to 'item_tabaco,item_tabaco'"},
      {"set bolsillos item_nada", "set: cannot set 'bolsillos' to 'item_nada'"},
      {"choose Parada no Bajar", "choose: no choice option 'Parada no Bajar' is up"},
  };
  for (const Case& c : cases) {
    // The line under test is always the second, hence the ":2:" below. The wait before it shows
    // that the script parsed and began: a bad name is status 1 while running, where an unknown
    // command would be 2.
    const std::string f = write("names.txt", "wait 1\n" + c.line + "\n");
    std::string err;
    EXPECT_EQ(status("--headless --seed 1 --scale 1 --script " + f, &err), 1) << c.line.substr(0, 60);
    EXPECT_EQ(err, f + ":2: " + c.message + "\n");
  }
  // What the pockets take: item kinds, once each, and nothing at all.
  const std::string ok = write("pockets.txt",
                               "set bolsillos item_foto_hijo,item_llaves_casa\nexpect has item_llaves_casa\n"
                               "set bolsillos\nexpect !has item_foto_hijo\nexpect bolsillos=\n"
                               "spawn obj_fundido_negro_salir 0 0\nexpect exists obj_fundido_negro_salir\n");
  std::string err;
  EXPECT_EQ(status("--headless --seed 1 --scale 1 --script " + ok, &err), 0) << err;
}

TEST_F(Program, ScriptStatuses) {
  std::string err;
  const std::string bad = write("bad.txt", "wait 1\nfly away\n");
  EXPECT_EQ(status("--headless --script " + bad, &err), 2);
  EXPECT_EQ(err, "lira: " + bad + ":2: unknown command 'fly'\n");
  const std::string fails = write("fails.txt", "wait 2\n\nexpect room=zz_no_room\n");
  EXPECT_EQ(status("--headless --seed 1 --script " + fails, &err), 1);
  // The room where the game begins is left out of the comparison. The number is 3 because the
  // blank line counts.
  EXPECT_NE(err.find(fails + ":3: expect: expected room=zz_no_room, but room is "), std::string::npos) << err;
  const std::string fine = write("fine.txt", "wait 3\nshot " + dir + "/lira_shot.png\n");
  EXPECT_EQ(status("--headless --seed 1 --script " + fine, &err), 0) << err;
  EXPECT_TRUE(std::ifstream(dir + "/lira_shot.png").good());
  EXPECT_EQ(status("--headless --frames 5"), 0);
}

// The game saves into the user's folder once she is free at home; --no-save leaves it alone.
TEST_F(Program, SavesInTheUsersFolderUnlessToldNot) {
  const std::string play = write("home.txt", "wait 200\nclick\nwait-until room=casa_lira 300\nwait 300\n");
  for (const bool saving : {true, false}) {
    SCOPED_TRACE(saving ? "saving" : "--no-save");
    // Each pass has a data folder of its own, so the file saved by the first cannot be taken for
    // one written by the second.
    const std::string data = dir + (saving ? "/con" : "/sin");
    const std::string cmd = "XDG_DATA_HOME=" + data + " SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + lira +
                            " --headless --seed 1 --scale 1 " + (saving ? "" : "--no-save ") + "--script " + play +
                            " >/dev/null 2>&1";
    const int rc = std::system(cmd.c_str());
    // The run must succeed before its folder is judged; a program that failed early would also
    // leave no save, and the --no-save pass would hold for the wrong reason.
    ASSERT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0);
    EXPECT_EQ(std::filesystem::exists(data + "/lira/partida.txt"), saving);
  }
}

// The window opens as the player last had it: a size kept when fullscreen was switched on and
// off again comes back at the next start, and --scale, which is for one run, overrides it
// without being kept.
TEST_F(Program, TheWindowSizeOfTheLastPlayComesBack) {
  const std::string data = dir + "/datos";
  const std::string shot = dir + "/ventana.png";
  // Every run is given the same data folder, and that is how a window size passes from one to the
  // next; the order of the runs below is part of the test. It leaves out --headless, since the
  // window's own size is what is measured.
  const auto run = [&](const std::string& args, const std::string& script) {
    const std::string cmd = "XDG_DATA_HOME=" + data + " SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + lira +
                            " --mute --seed 1 " + args + " --script " + write("ventana.txt", script) +
                            " >/dev/null 2>&1";
    const int rc = std::system(cmd.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  };
  // Gives -1 when no shot was written, and removes the file after reading it, so a later run that
  // saves nothing cannot be measured by an older picture.
  const auto width = [&] {
    SDL_Surface* s = IMG_Load(shot.c_str());
    const int w = s ? s->w : -1;
    if (s) SDL_FreeSurface(s);
    std::filesystem::remove(shot);
    return w;
  };
  const std::string look = "wait 3\nshot " + shot + "\n";
  ASSERT_EQ(run("", look), 0);
  EXPECT_EQ(width(), 284 * 4);  // nothing kept yet: the default
  // Going to fullscreen and back is what makes this run's size, 568 wide, the one that is kept.
  ASSERT_EQ(run("--scale 2", "wait 3\nkey f11\nwait 40\nkey f11\nwait 40\n"), 0);
  ASSERT_EQ(run("", look), 0);
  EXPECT_EQ(width(), 284 * 2);
  ASSERT_EQ(run("--scale 3", look), 0);
  EXPECT_EQ(width(), 284 * 3);
  // The run at scale 3 was 852 wide but went through no fullscreen switch, so the size kept before
  // it, 568, must still be the one that returns.
  ASSERT_EQ(run("", look), 0);
  EXPECT_EQ(width(), 284 * 2);
}

}  // namespace
