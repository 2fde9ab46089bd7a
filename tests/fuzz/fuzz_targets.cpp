/*
 * Feeds arbitrary bytes to the script parser and runner and to the asset manifest loader. Refused
 * input is a normal outcome and returns 0, while an error message that breaks the rules of
 * check_line aborts the process. Both entry points keep their loading error in one shared string,
 * which last_error() hands out.
 */
#include "fuzz/fuzz_targets.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string_view>

#include "runtime/assets.h"
#include "runtime/probe.h"
#include "runtime/script.h"
#include "runtime/world.h"

namespace fuzz {

namespace {

// Cleared at the start of each run. Errors from running a script go to a stream and are not kept
// here.
std::string g_error;

// Error lines stay one short line of printable text whatever the input was.
void check_line(const std::string& e) {
  // Bytes from 0x80 up pass, so UTF-8 text is fine, but a line break or an empty message is not.
  bool ok = !e.empty() && e.size() <= 600;
  for (unsigned char c : e)
    if (c < 0x20 || c == 0x7F) ok = false;
  if (!ok) {
    std::fprintf(stderr, "fuzz: bad error line (%zu bytes): %.200s\n", e.size(), e.c_str());
    std::abort();
  }
}

struct Box : rt::Entity {
  RT_KIND(Box, rt::Entity)
};

struct FieldProbe : rt::Probe {
  std::map<std::string, std::string, std::less<>> f{{"accion", "1"}, {"conversacion", "0"}, {"trama", "0"}};
  std::optional<std::string> get(std::string_view k) override {
    auto it = f.find(k);
    if (it == f.end()) return std::nullopt;
    return it->second;
  }
  bool set(std::string_view k, std::string_view v) override {
    auto it = f.find(k);
    if (it == f.end() || v.size() > 100) return false;
    it->second = v;
    return true;
  }
  std::string dump_json() override { return "{}"; }
  bool has_item(std::string_view k) override { return k == "item_x"; }
  std::optional<bool> go(std::string_view door, std::string_view) override {
    if (door != "b") return false;
    world->goto_room("b");
    return true;
  }
  // Must be set before a script runs, because go() uses it unchecked.
  rt::World* world = nullptr;
};

// A folder of its own per process, removed at exit.
struct Folder {
  std::string dir = (std::filesystem::temp_directory_path() / ("lira_fuzz_" + std::to_string(::getpid()))).string();
  Folder() { std::filesystem::create_directories(dir + "/sub"); }
  ~Folder() {
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};
const std::string& folder() {
  // Made on the first call and removed at normal exit; std::abort skips the removal.
  static const Folder f;
  return f.dir;
}

}  // namespace

const std::string& last_error() { return g_error; }

int script(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  g_error.clear();
  auto s = rt::Script::parse(text, "fuzz.txt", g_error);
  if (!s) {
    check_line(g_error);
    return 0;
  }
  rt::World w;
  w.add_kind<Box>();
  w.assets().add_sprite(rt::Sprite::rectangle("spr_box", 10, 10, rt::c_red));
  rt::RoomDef a, b;
  a.name = "a";
  a.placements.push_back(rt::place<Box>(50, 50, [&](Box& e) { e.sprite_index = &w.assets().sprite("spr_box"); }));
  b.name = "b";
  w.add_room(a);
  w.add_room(b);
  w.start();
  FieldProbe probe;
  probe.world = &w;
  int frames = 0;
  rt::ScriptRunner runner(w, &probe, [&] { w.tick(); ++frames; }, [](const std::string&, std::string& e) {
    e = "no shots while fuzzing";
    return false;
  });
  // Caps a run at 300 frames, so a script with long waits still ends.
  runner.set_stop_check([&] { return frames >= 300; });
  std::ostringstream out, err;
  const int status = runner.run(*s, out, err);
  std::string e = err.str();
  if (status != 0) {
    // A failed run must print a line with its newline, which is cut off because check_line refuses
    // control characters.
    if (e.empty() || e.back() != '\n') std::abort();
    e.pop_back();
    check_line(e);
  }
  return 0;
}

int manifest(const std::uint8_t* data, std::size_t size) {
  const std::string in(reinterpret_cast<const char*>(data), size);
  // The first zero byte splits the input: text before it becomes the manifest, the rest f.bin.
  // Without one, everything is manifest and f.bin is empty.
  const std::size_t nul = in.find('\0');
  const std::string& dir = folder();
  {
    std::ofstream(dir + "/manifest.txt", std::ios::binary) << in.substr(0, nul);
    std::ofstream(dir + "/f.bin", std::ios::binary) << (nul == std::string::npos ? std::string() : in.substr(nul + 1));
  }
  rt::Assets assets;
  g_error.clear();
  if (!assets.load_manifest(dir, g_error)) check_line(g_error);
  return 0;
}

}  // namespace fuzz
