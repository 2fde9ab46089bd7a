// Automation scripts: one command a line, '#' comments, blank lines ignored.
// Parsing checks every line first (status 2 on a malformed script, nothing played); running
// returns 0 at the end or on `quit`, 1 when a command fails (line number and reason on err).
// Error lines quote at most a short, printable excerpt of a bad token.
#pragma once
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace rt {

class Backend;
class Probe;
class World;

// Limits that keep a malformed script from playing for days or eating the memory.
inline constexpr long long kMaxScriptFrames = 1'000'000;  // over four hours at 60 fps
inline constexpr double kMaxScriptCoordinate = 100'000;
inline constexpr std::size_t kMaxScriptBytes = 4u << 20;
inline constexpr std::size_t kMaxScriptLineBytes = 4096;

struct ScriptLine {
  int number = 0;  // 1-based line in the file
  std::string command;
  std::vector<std::string> args;
  std::string rest;  // everything after the command, ends trimmed (`choose` and `set` values)
};

class Script {
 public:
  // nullopt with `error` ("script.txt:3: unknown command 'jump'") when malformed: a line that
  // is not UTF-8 text or too long, an unknown command, a bad argument, or no command at all.
  static std::optional<Script> parse(const std::string& text, const std::string& file_name,
                                     std::string& error);
  // As parse, after checking that the path is a readable regular file of at most
  // kMaxScriptBytes.
  static std::optional<Script> load(const std::string& path, std::string& error);
  const std::vector<ScriptLine>& lines() const { return lines_; }

 private:
  std::vector<ScriptLine> lines_;
  std::string file_;
  friend class ScriptRunner;
};

class ScriptRunner {
 public:
  // `frame` runs one frame (normally Backend::frame); `shot` writes a PNG.
  ScriptRunner(World& world, Probe* probe, std::function<void()> frame,
               std::function<bool(const std::string&, std::string&)> shot);
  // 0 ran to the end (or quit), 1 a command failed; messages go to err, dump output to out.
  int run(const Script& script, std::ostream& out, std::ostream& err);
  // Stops the run early (e.g. the window was closed or --frames ran out): run returns 0.
  void set_stop_check(std::function<bool()> stop) { stop_ = std::move(stop); }

 private:
  struct Failure { std::string why; };
  void step(int n = 1);
  bool condition(const std::vector<std::string>& args, std::size_t from, std::string& why);
  std::optional<std::string> field(const std::string& name);

  World& world_;
  Probe* probe_;
  std::function<void()> frame_;
  std::function<bool(const std::string&, std::string&)> shot_;
  std::function<bool()> stop_;
  bool stopped_ = false;
};

}  // namespace rt
