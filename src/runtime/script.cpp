/*
 * Turns the text of an automation script into checked lines, then plays them against the world one
 * frame at a time. Loading reads the file and hands its text to the parser, which checks the form
 * of every line before anything runs, so playing can convert arguments without testing them again.
 * Names of kinds, fields and rooms need a live world and are looked up only while playing.
 * Commands feed input, read or set game state, and run frames through a single stepping method. A
 * failure or an early stop leaves any depth of that by exception and becomes the exit status in
 * one place.
 */
#include "runtime/script.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

#include "runtime/excerpt.h"
#include "runtime/number.h"
#include "runtime/probe.h"
#include "runtime/world.h"

namespace rt {

namespace {

// A bad token as error lines quote it.
std::string q(std::string_view token) { return "'" + excerpt(token) + "'"; }

// from_chars skips no blanks and stops at the first character that is not part of the number, so
// the end pointer must be compared too: "12x" yields 12 but is refused because the x is left over.
bool parse_int(const std::string& s, long long& out) {
  if (s.empty() || s.size() > 19) return false;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && ptr == s.data() + s.size();
}
bool parse_num(const std::string& s, double& out) { return parse_finite(s, out); }

// A whole number from lo to hi, or the reason it is not one.
std::string whole_in(const std::string& s, long long lo, long long hi, const char* what) {
  // Left unset on purpose: the range tests below run only after parse_int has succeeded and filled
  // it.
  long long v;
  if (!parse_int(s, v) || v < lo || v > hi)
    return q(s) + " is not " + what + " (" + std::to_string(lo) + " to " + std::to_string(hi) + ")";
  return "";
}
// A lower bound of 0 allows `wait 0`, which runs no frame; callers whose count is a limit pass 1.
std::string frame_count(const std::string& s, long long lo = 0) {
  return whole_in(s, lo, kMaxScriptFrames, "a frame count");
}
std::string coordinate(const std::string& s) {
  double d;
  if (!parse_num(s, d)) return q(s) + " is not a number";
  if (std::abs(d) > kMaxScriptCoordinate) return q(s) + " is out of range (-100000 to 100000)";
  return "";
}

// How many tokens the condition starting at args[i] takes; 0 if malformed.
std::size_t condition_size(const std::vector<std::string>& a, std::size_t i, std::string& why) {
  // On 0 the reason is left in why. The count lets the caller find what follows: in `exists door
  // 200` it is 2, so the token at index 2 is the frame limit.
  if (i >= a.size()) { why = "missing condition"; return 0; }
  const std::string& t = a[i];
  if (t == "exists" || t == "!exists" || t == "has" || t == "!has") {
    if (i + 1 >= a.size()) { why = "'" + t + "' needs a name"; return 0; }
    return 2;
  }
  if (t == "free") return 1;
  // The first operator character ends the field name, so "room!=bar" splits at 4. An operator at 0
  // has no field before it and is refused, which also catches a misspelt word such as "!exist".
  std::size_t op = t.find_first_of("!<>=");
  if (op == std::string::npos || op == 0) { why = "malformed condition " + q(t); return 0; }
  // A lone '!' is no comparison. condition() relies on this when it takes any '!' it finds as the
  // two characters "!=".
  if (t[op] == '!' && (op + 1 >= t.size() || t[op + 1] != '=')) { why = "malformed condition " + q(t); return 0; }
  return 1;
}

struct Arity { const char* name; int min_args, max_args; };
constexpr int kRest = 1 << 20;  // the rest of the line
constexpr Arity arities[] = {
    {"wait", 1, 1}, {"point", 2, 2}, {"point-view", 2, 2}, {"point-at", 1, 2}, {"press", 0, 0},
    {"release", 0, 0}, {"click", 0, 0}, {"hold", 1, 1}, {"rclick", 0, 0}, {"key", 1, 1},
    {"verb", 1, 1}, {"advance", 0, 1}, {"choose", 1, kRest}, {"spawn", 3, 3}, {"wait-until", 1, 3},
    {"expect", 1, 2}, {"set", 1, kRest}, {"goto", 1, 2}, {"dump", 0, 0}, {"shot", 1, 1}, {"quit", 0, 0},
    {"key-down", 1, 1}, {"key-up", 1, 1}, {"middle-down", 0, 0}, {"middle-up", 0, 0},
    {"pad", 1, 1}, {"pad-down", 1, 1}, {"pad-up", 1, 1}, {"stick", 2, 2},
};

// Returns the reason a line is malformed, or an empty string. Whatever passes here is used
// unchecked by run(): indexes into args, whole(), num() and the dereferenced key and button
// lookups. A new command therefore needs its checks here as well as its branch there.
std::string check(const ScriptLine& l) {
  const Arity* arity = nullptr;
  for (auto& s : arities)
    if (l.command == s.name) arity = &s;
  if (!arity) return "unknown command " + q(l.command);
  const auto& a = l.args;
  const int n = static_cast<int>(a.size());
  // These two are counted by the size of their condition, not by the table, since `exists door`
  // takes two tokens and `free` one. The subtraction cannot wrap, because a nonzero size never
  // exceeds the number of arguments.
  if (l.command == "wait-until" || l.command == "expect") {
    std::string why;
    std::size_t used = condition_size(a, 0, why);
    if (!used) return why;
    std::size_t extra = a.size() - used;
    if (l.command == "expect" && extra) return "unexpected " + q(a[used]) + " after the condition";
    if (extra > 1) return "too many arguments";
    if (extra == 1) return frame_count(a[used], 1);
    return "";
  }
  if (n < arity->min_args) return "'" + l.command + "' needs " + std::to_string(arity->min_args) + " argument(s)";
  if (n > arity->max_args) return "too many arguments for '" + l.command + "'";
  if (l.command == "wait" || l.command == "hold") return frame_count(a[0]);
  if (l.command == "point" || l.command == "point-view") {
    for (auto& v : a)
      if (auto why = coordinate(v); !why.empty()) return why;
  } else if (l.command == "spawn") {
    for (std::size_t i = 1; i < a.size(); ++i)
      if (auto why = coordinate(a[i]); !why.empty()) return why;
  } else if (l.command == "point-at") {
    if (n == 2) return whole_in(a[1], 1, 100000, "a position");
  } else if (l.command == "key" || l.command == "key-down" || l.command == "key-up") {
    if (!key_from_name(a[0])) return "unknown key " + q(a[0]);
  } else if (l.command == "advance") {
    if (n == 1) return frame_count(a[0], 1);
  } else if (l.command == "pad" || l.command == "pad-down" || l.command == "pad-up") {
    if (!pad_button_from_name(a[0])) return "unknown pad button " + q(a[0]);
  } else if (l.command == "stick") {
    for (auto& v : a) {
      double d;
      if (!parse_num(v, d) || d < -1 || d > 1) return q(v) + " is not a stick deflection (-1 to 1)";
    }
  }
  return "";
}

// Thrown from step(), condition() or a command and caught only in run(): Stop ends the script with
// status 0, Fail with status 1 and its reason.
struct Stop {};
struct Fail { std::string why; };

// Numbers are compared by value, so "3" equals "3.0". The tolerance is 1e-9 up to a magnitude of 1
// and grows with the first value beyond it: at 1000000 it is 0.001. If either side is not a
// number, the texts must match exactly.
bool values_equal(const std::string& a, const std::string& b) {
  double x, y;
  if (parse_num(a, x) && parse_num(b, y)) return std::abs(x - y) <= 1e-9 * std::max(1.0, std::abs(x));
  return a == b;
}

// Arguments the parse has already checked.
int whole(const std::string& s) {
  // The cast to int loses nothing, because check() has kept every such argument between 0 and
  // 1000000.
  long long v = 0;
  parse_int(s, v);
  return static_cast<int>(v);
}
double num(const std::string& s) {
  double v = 0;
  parse_num(s, v);
  return v;
}

// The same characters at which the stream in parse() splits tokens, newline aside. They must
// agree, or the rest of a line would begin at a different place from its first argument.
bool blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// The result is a view into the caller's text and is valid only as long as that text is.
std::string_view trim(std::string_view s) {
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// The text after the first token of s.
std::string_view after_token(std::string_view s) {
  // Blanks inside the remainder are kept: "choose  Go  home " gives "Go  home", which the split
  // arguments could not restore.
  s = trim(s);
  std::size_t i = 0;
  while (i < s.size() && !blank(s[i])) ++i;
  return trim(s.substr(i));
}

}  // namespace

std::optional<Script> Script::parse(const std::string& text, const std::string& file, std::string& error) {
  Script s;
  s.file_ = file;
  const std::string where = excerpt(file, 120);
  std::size_t at = 0;
  int n = 0;
  // Each turn takes one line. For "a\nb" the position goes 0, 2, 4, and 4 is past the size of 3,
  // which ends the loop. A newline at the very end adds no extra line.
  while (at < text.size()) {
    // Counted before anything can skip the line, so blank and comment lines keep the numbers in
    // error messages true to the file.
    ++n;
    std::size_t eol = text.find('\n', at);
    if (eol == std::string::npos) eol = text.size();
    std::string_view raw(text.data() + at, eol - at);
    at = eol + 1;
    auto bad = [&](const std::string& why) {
      error = where + ":" + std::to_string(n) + ": " + why;
      return std::nullopt;
    };
    // The length, NUL and UTF-8 tests come before the comment is cut off, so they hold for comment
    // text too.
    if (raw.size() > kMaxScriptLineBytes) return bad("the line is longer than " + std::to_string(kMaxScriptLineBytes) + " bytes");
    if (raw.find('\0') != std::string_view::npos) return bad("a NUL byte: this is not a text file");
    if (!valid_utf8(raw)) return bad("the line is not UTF-8 text");
    // A '#' starts a comment wherever it stands, even inside a word, so no argument or value can
    // contain one.
    if (auto h = raw.find('#'); h != std::string_view::npos) raw = raw.substr(0, h);
    std::istringstream ls{std::string(raw)};
    ScriptLine l;
    l.number = n;
    // Nothing but blanks is left: an empty line, a comment, or the lone carriage return of a CRLF
    // file.
    if (!(ls >> l.command)) continue;
    std::string t;
    while (ls >> t) l.args.push_back(t);
    // Taken from the line after its comment is cut, so `choose` and `set` never see the comment in
    // their value.
    l.rest = std::string(after_token(raw));
    if (std::string why = check(l); !why.empty()) return bad(why);
    s.lines_.push_back(std::move(l));
  }
  if (s.lines_.empty()) {
    error = where + ": the script has no commands";
    return std::nullopt;
  }
  return s;
}

std::optional<Script> Script::load(const std::string& path, std::string& error) {
  namespace fs = std::filesystem;
  const std::string name = excerpt(path, 120);
  std::error_code ec;
  const fs::file_status st = fs::status(path, ec);
  if (ec || !fs::exists(st)) {
    error = "cannot read script " + name + ": no such file";
    return std::nullopt;
  }
  if (fs::is_directory(st)) {
    error = "script " + name + " is a directory";
    return std::nullopt;
  }
  // Pipes and devices are refused before opening, since opening or reading one may block.
  if (!fs::is_regular_file(st)) {
    error = "script " + name + " is not a regular file";
    return std::nullopt;
  }
  // Binary mode keeps the bytes as they are on disk, so the size limit and the NUL test apply to
  // the real contents.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read script " + name + ": " + std::strerror(errno);
    return std::nullopt;
  }
  // Read at most one byte past the limit: the size on disk may change under us.
  std::string text(kMaxScriptBytes + 1, '\0');
  // A file shorter than the buffer sets the stream's eof and fail flags, which is the usual case
  // here. Hence the byte count gives the length and only bad() is taken as an error.
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (in.bad()) {
    error = "cannot read script " + name + ": " + std::strerror(errno);
    return std::nullopt;
  }
  // The one extra byte tells a file of exactly 4194304 bytes, which is accepted, from a longer
  // one.
  if (text.size() > kMaxScriptBytes) {
    error = "script " + name + " is larger than " + std::to_string(kMaxScriptBytes >> 20) + " MiB";
    return std::nullopt;
  }
  return parse(text, path, error);
}

// The world is held by reference and the probe by plain pointer, so both must outlive the runner.
// The probe may be null: commands that depend on game state then fail, while input, waiting and
// `room` still work.
ScriptRunner::ScriptRunner(World& world, Probe* probe, std::function<void()> frame,
                           std::function<bool(const std::string&, std::string&)> shot)
    : world_(world), probe_(probe), frame_(std::move(frame)), shot_(std::move(shot)) {}

// Both tests come before each frame, so a quit asked for during the last frame of one call is
// noticed only by the next call that runs a frame.
void ScriptRunner::step(int n) {
  for (int i = 0; i < n; ++i) {
    if (world_.quit_requested()) throw Fail{"the game has quit"};
    if (stop_ && stop_()) throw Stop{};
    frame_();
  }
}

std::optional<std::string> ScriptRunner::field(const std::string& name) {
  // Answered by the world itself, so `expect room=bar` works without a probe.
  if (name == "room") return world_.room_name();
  if (!probe_) return std::nullopt;
  return probe_->get(name);
}

// Needs a condition that condition_size() has accepted, as a[i + 1] is read without a test. It
// always sets why to the state found, not to the verdict: `!exists door` with a door live returns
// false and says "door exists", which fits after "but" in the failure message.
bool ScriptRunner::condition(const std::vector<std::string>& a, std::size_t i, std::string& why) {
  const std::string& t = a[i];
  if (t == "exists" || t == "!exists") {
    // An unregistered kind is a failure rather than merely absent; otherwise a misspelt name would
    // make `!exists` pass.
    if (!world_.kinds().find(a[i + 1])) throw Fail{"unknown kind " + q(a[i + 1])};
    bool e = world_.exists(a[i + 1]);
    why = a[i + 1] + (e ? " exists" : " does not exist");
    return t == "exists" ? e : !e;
  }
  if (t == "has" || t == "!has") {
    if (!probe_) throw Fail{"no game state to ask about items"};
    bool h = probe_->has_item(a[i + 1]);
    why = std::string(h ? "the pockets hold " : "the pockets do not hold ") + excerpt(a[i + 1]);
    return t == "has" ? h : !h;
  }
  if (t == "free") {
    if (!probe_) throw Fail{"no game state to ask whether input is free"};
    bool f = probe_->input_free();
    why = f ? "input is free" : "input is not free";
    return f;
  }
  std::size_t op = t.find_first_of("!<>=");
  // For "room!=bar" the operator is at 4 and two characters long, so the wanted value starts at 6.
  // Later operator characters belong to the value: "a=b=c" compares a with "b=c".
  std::string name = t.substr(0, op);
  std::string oper = t[op] == '!' ? "!=" : std::string(1, t[op]);
  std::string want = t.substr(op + oper.size());
  auto have = field(name);
  if (!have) throw Fail{"unknown field " + q(name)};
  why = name + " is " + excerpt(*have, 80);
  if (oper == "=") return values_equal(*have, want);
  if (oper == "!=") return !values_equal(*have, want);
  double x, y;
  // Only < and > get here, and they have no meaning for text, so a value that is not a number ends
  // the script instead of counting as false.
  if (!parse_num(*have, x) || !parse_num(want, y)) throw Fail{"'" + name + "' (" + excerpt(*have, 80) + ") and " + q(want) + " are not both numbers"};
  return oper == "<" ? x < y : x > y;
}

int ScriptRunner::run(const Script& script, std::ostream& out, std::ostream& err) {
  const ScriptLine* cur = nullptr;
  // Press and release each get a frame of their own, so a click costs two frames and the game can
  // see the button held in between.
  auto click = [&] {
    world_.input().left_button(true);
    step();
    world_.input().left_button(false);
    step();
  };
  // Room coordinates become view coordinates: x 150 with the view at 100 is 50. The view's place
  // is read once, when the command runs.
  auto point_room = [&](double x, double y) { world_.input().move_pointer_view(x - world_.view().x, y - world_.view().y); };
  try {
    for (const ScriptLine& l : script.lines_) {
      cur = &l;
      const auto& a = l.args;
      const std::string& c = l.command;
      if (c == "wait") {
        step(whole(a[0]));
      } else if (c == "point") {
        // Like `press`, `release` and `stick`, this runs no frame; the change is there for the
        // next command that does.
        point_room(num(a[0]), num(a[1]));
      } else if (c == "point-view") {
        world_.input().move_pointer_view(num(a[0]), num(a[1]));
      } else if (c == "point-at") {
        if (!world_.kinds().find(a[0])) throw Fail{"unknown kind " + q(a[0])};
        auto all = world_.all(a[0]);
        // Entities are numbered from 1 and the first is the default. check() refuses 0, so n - 1
        // below cannot wrap.
        std::size_t n = a.size() > 1 ? static_cast<std::size_t>(whole(a[1])) : 1;
        if (all.size() < n) throw Fail{"no entity number " + std::to_string(n) + " of " + a[0] + " (" + std::to_string(all.size()) + " live)"};
        Box b = all[n - 1]->bbox();
        point_room(b.centre_x(), b.centre_y());
      } else if (c == "press") {
        world_.input().left_button(true);
      } else if (c == "release") {
        world_.input().left_button(false);
      } else if (c == "click") {
        click();
      } else if (c == "hold") {
        world_.input().left_button(true);
        // With `hold 0` the button goes down and up before the single frame that follows;
        // otherwise the command takes one frame more than its count.
        step(whole(a[0]));
        world_.input().left_button(false);
        step();
      } else if (c == "rclick") {
        world_.input().right_button(true);
        step();
        world_.input().right_button(false);
        step();
      } else if (c == "key") {
        // Both events fall before the same frame, unlike a click. To keep a key held over several
        // frames a script uses `key-down` and `key-up`.
        world_.input().key_pressed_event(*key_from_name(a[0]));
        world_.input().key_released_event(*key_from_name(a[0]));
        step();
      } else if (c == "key-down") {
        world_.input().key_pressed_event(*key_from_name(a[0]));
        step();
      } else if (c == "key-up") {
        world_.input().key_released_event(*key_from_name(a[0]));
        step();
      } else if (c == "pad") {
        const PadButton b = *pad_button_from_name(a[0]);
        world_.pad().button(b, true, world_.input());
        world_.pad().button(b, false, world_.input());
        step();
      } else if (c == "pad-down" || c == "pad-up") {
        world_.pad().button(*pad_button_from_name(a[0]), c == "pad-down", world_.input());
        step();
      } else if (c == "stick") {
        world_.pad().stick(num(a[0]), num(a[1]));
      } else if (c == "middle-down" || c == "middle-up") {
        world_.input().middle_button(c == "middle-down");
        step();
      } else if (c == "verb") {
        if (!probe_) throw Fail{"no game state to read the verb"};
        int tries = 0;
        while (probe_->current_verb() != std::optional<std::string>(a[0])) {
          // Six right clicks of two frames each are allowed; the seventh attempt fails. A verb
          // that is already right costs no frame.
          if (++tries > 6) throw Fail{"the verb never became " + q(a[0]) + " (it is " + q(probe_->current_verb().value_or("?")) + ")"};
          world_.input().right_button(true);
          step();
          world_.input().right_button(false);
          step();
        }
      } else if (c == "advance") {
        const long long max = a.empty() ? 3000 : whole(a[0]);
        long long frames = 0;
        // Ends successfully when no text is up, when a choice is waiting, or at once without a
        // probe. The limit is tested before each two-frame click, so a limit of 5 clicks at 0, 2
        // and 4 and fails at 6.
        while (probe_ && probe_->text_up() && !probe_->choice_up()) {
          if (frames >= max) throw Fail{"a line is still up after " + std::to_string(max) + " frames"};
          world_.input().left_button(true);
          step();
          if (probe_->choice_up()) {
            // The menu came up under the pressed button: let go outside the view, so this
            // click picks nothing and the script's `choose` makes the choice.
            const double vx = world_.input().view_x(), vy = world_.input().view_y();
            world_.input().move_pointer_view(-100, -100);
            world_.input().left_button(false);
            step();
            // Put back without running a frame, so the game never sees the pointer return while
            // the button is down.
            world_.input().move_pointer_view(vx, vy);
          } else {
            world_.input().left_button(false);
            step();
          }
          frames += 2;
        }
      } else if (c == "choose") {
        // The option is matched by the whole rest of the line, so its text may contain spaces. No
        // probe, no menu and no such option all give the same failure.
        std::optional<Point> p = probe_ && probe_->choice_up() ? probe_->option_point(l.rest) : std::nullopt;
        if (!p) throw Fail{"no choice option " + q(l.rest) + " is up"};
        point_room(p->x, p->y);
        click();
      } else if (c == "wait-until") {
        std::string why;
        std::size_t used = condition_size(a, 0, why);
        // The token after the condition, if there is one, is the limit: in `wait-until free 200`
        // used is 1 and a[1] is 200.
        const long long max = a.size() > used ? whole(a[used]) : 6000;
        long long frames = 0;
        // The condition is tested before the first frame, so one that already holds costs nothing,
        // and once more after the last frame allowed.
        while (!condition(a, 0, why)) {
          if (frames >= max) throw Fail{"still not true after " + std::to_string(max) + " frames (" + why + ")"};
          step();
          ++frames;
        }
      } else if (c == "expect") {
        std::string why;
        if (!condition(a, 0, why)) throw Fail{"expected " + excerpt(l.rest, 80) + ", but " + why};
      } else if (c == "set") {
        // The rest of the line still begins with the field name; dropping it leaves the value with
        // its inner spaces. `set name` alone gives an empty value.
        const std::string value(after_token(l.rest));
        if (!probe_) throw Fail{"no game state to set"};
        // Asked first so that an unknown field and a refused value get different messages.
        if (!probe_->get(a[0])) throw Fail{"unknown field " + q(a[0])};
        if (!probe_->set(a[0], value)) throw Fail{"cannot set '" + a[0] + "' to " + q(value)};
      } else if (c == "spawn") {
        const Kind* k = world_.kinds().find(a[0]);
        // A kind can be registered without a make function; it cannot be created, so it is
        // reported like an unknown one.
        if (!k || !k->make) throw Fail{"unknown kind " + q(a[0])};
        world_.create(*k, num(a[1]), num(a[2]));
      } else if (c == "goto") {
        const std::string from = a.size() > 1 ? a[1] : "????";
        // The probe's answer has three cases: true means it went, false that the door key leads
        // nowhere, and no value that the name should be tried as a room. Without a probe the name
        // is always a room, and the second argument is not used.
        if (std::optional<bool> went = probe_ ? probe_->go(a[0], from) : std::nullopt) {
          if (!*went) throw Fail{"no room for the door key " + q(a[0])};
        } else if (!world_.goto_room(a[0])) {
          throw Fail{"unknown room " + q(a[0])};
        }
      } else if (c == "dump") {
        if (probe_) out << probe_->dump_json() << "\n";
        else out << "{\"room\":\"" << world_.room_name() << "\",\"frame\":" << world_.frame() << "}\n";
        // Flushed at once, so a program reading the output has the dump before the next command
        // runs.
        out.flush();
      } else if (c == "shot") {
        std::string e;
        if (!shot_ || !shot_(a[0], e)) throw Fail{"cannot write the shot: " + excerpt(e, 160)};
      } else if (c == "quit") {
        return 0;
      }
    }
  } catch (const Stop&) {
    return 0;
  } catch (const Fail& f) {
    // Gives a line such as "script.txt:12: expect: expected room=bar, but room is cellar".
    err << excerpt(script.file_, 120) << ":" << (cur ? cur->number : 0) << ": " << (cur ? cur->command : "") << ": " << f.why << "\n";
    return 1;
  }
  return 0;
}

}  // namespace rt
