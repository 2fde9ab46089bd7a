#include "runtime/script.h"

#include <cmath>
#include <fstream>
#include <ostream>
#include <sstream>

#include "runtime/probe.h"
#include "runtime/world.h"

namespace rt {

namespace {

bool parse_int(const std::string& s, long long& out) {
  if (s.empty()) return false;
  std::size_t pos = 0;
  try { out = std::stoll(s, &pos); } catch (...) { return false; }
  return pos == s.size();
}
bool parse_num(const std::string& s, double& out) {
  if (s.empty()) return false;
  std::size_t pos = 0;
  try { out = std::stod(s, &pos); } catch (...) { return false; }
  return pos == s.size() && std::isfinite(out);
}

// How many tokens the condition starting at args[i] takes; 0 if malformed.
std::size_t condition_size(const std::vector<std::string>& a, std::size_t i, std::string& why) {
  if (i >= a.size()) { why = "missing condition"; return 0; }
  const std::string& t = a[i];
  if (t == "exists" || t == "!exists" || t == "has" || t == "!has") {
    if (i + 1 >= a.size()) { why = "'" + t + "' needs a name"; return 0; }
    return 2;
  }
  if (t == "free") return 1;
  std::size_t op = t.find_first_of("!<>=");
  if (op == std::string::npos || op == 0) { why = "malformed condition '" + t + "'"; return 0; }
  if (t[op] == '!' && (op + 1 >= t.size() || t[op + 1] != '=')) { why = "malformed condition '" + t + "'"; return 0; }
  return 1;
}

struct Arity { const char* name; int min_args, max_args; };
constexpr Arity arities[] = {
    {"wait", 1, 1}, {"point", 2, 2}, {"point-view", 2, 2}, {"point-at", 1, 2}, {"press", 0, 0},
    {"release", 0, 0}, {"click", 0, 0}, {"hold", 1, 1}, {"rclick", 0, 0}, {"key", 1, 1},
    {"verb", 1, 1}, {"advance", 0, 1}, {"choose", 1, 1}, {"wait-until", 1, 3}, {"expect", 1, 2},
    {"set", 2, 99}, {"goto", 1, 2}, {"dump", 0, 0}, {"shot", 1, 1}, {"quit", 0, 0},
    {"key-down", 1, 1}, {"key-up", 1, 1}, {"middle-down", 0, 0}, {"middle-up", 0, 0},
};

std::string check(const ScriptLine& l) {
  const Arity* arity = nullptr;
  for (auto& s : arities)
    if (l.command == s.name) arity = &s;
  if (!arity) return "unknown command '" + l.command + "'";
  const auto& a = l.args;
  const int n = static_cast<int>(a.size());
  if (l.command == "wait-until" || l.command == "expect") {
    std::string why;
    std::size_t used = condition_size(a, 0, why);
    if (!used) return why;
    std::size_t extra = a.size() - used;
    if (l.command == "expect" && extra) return "unexpected '" + a[used] + "' after the condition";
    long long m;
    if (extra > 1) return "too many arguments";
    if (extra == 1 && (!parse_int(a[used], m) || m < 1)) return "MAX must be a whole number above 0, not '" + a[used] + "'";
    return "";
  }
  if (n < arity->min_args) return "'" + l.command + "' needs " + std::to_string(arity->min_args) + " argument(s)";
  if (n > arity->max_args) return "too many arguments for '" + l.command + "'";
  long long i;
  double d;
  if (l.command == "wait" || l.command == "hold") {
    if (!parse_int(a[0], i) || i < 0) return "'" + a[0] + "' is not a frame count";
  } else if (l.command == "point" || l.command == "point-view") {
    for (auto& v : a)
      if (!parse_num(v, d)) return "'" + v + "' is not a number";
  } else if (l.command == "point-at") {
    if (n == 2 && (!parse_int(a[1], i) || i < 1)) return "'" + a[1] + "' is not a position (1, 2, ...)";
  } else if (l.command == "key" || l.command == "key-down" || l.command == "key-up") {
    if (!key_from_name(a[0])) return "unknown key '" + a[0] + "'";
  } else if (l.command == "advance") {
    if (n == 1 && (!parse_int(a[0], i) || i < 1)) return "MAX must be a whole number above 0, not '" + a[0] + "'";
  }
  return "";
}

struct Stop {};
struct Fail { std::string why; };

bool values_equal(const std::string& a, const std::string& b) {
  double x, y;
  if (parse_num(a, x) && parse_num(b, y)) return std::abs(x - y) <= 1e-9 * std::max(1.0, std::abs(x));
  return a == b;
}

}  // namespace

std::optional<Script> Script::parse(const std::string& text, const std::string& file, std::string& error) {
  Script s;
  s.file_ = file;
  std::istringstream in(text);
  std::string raw;
  int n = 0;
  while (std::getline(in, raw)) {
    ++n;
    if (auto h = raw.find('#'); h != std::string::npos) raw.erase(h);
    std::istringstream ls(raw);
    ScriptLine l;
    l.number = n;
    if (!(ls >> l.command)) continue;
    std::string t;
    while (ls >> t) l.args.push_back(t);
    if (std::string why = check(l); !why.empty()) {
      error = file + ":" + std::to_string(n) + ": " + why;
      return std::nullopt;
    }
    s.lines_.push_back(std::move(l));
  }
  return s;
}

std::optional<Script> Script::load(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read script " + path;
    return std::nullopt;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  return parse(ss.str(), path, error);
}

ScriptRunner::ScriptRunner(World& world, Probe* probe, std::function<void()> frame,
                           std::function<bool(const std::string&, std::string&)> shot)
    : world_(world), probe_(probe), frame_(std::move(frame)), shot_(std::move(shot)) {}

void ScriptRunner::step(int n) {
  for (int i = 0; i < n; ++i) {
    if (world_.quit_requested()) throw Fail{"the game has quit"};
    if (stop_ && stop_()) throw Stop{};
    frame_();
  }
}

std::optional<std::string> ScriptRunner::field(const std::string& name) {
  if (name == "room") return world_.room_name();
  if (!probe_) return std::nullopt;
  return probe_->get(name);
}

bool ScriptRunner::condition(const std::vector<std::string>& a, std::size_t i, std::string& why) {
  const std::string& t = a[i];
  if (t == "exists" || t == "!exists") {
    if (!world_.kinds().find(a[i + 1])) throw Fail{"unknown kind '" + a[i + 1] + "'"};
    bool e = world_.exists(a[i + 1]);
    why = a[i + 1] + (e ? " exists" : " does not exist");
    return t == "exists" ? e : !e;
  }
  if (t == "has" || t == "!has") {
    if (!probe_) throw Fail{"no game state to ask about items"};
    bool h = probe_->has_item(a[i + 1]);
    why = std::string(h ? "the pockets hold " : "the pockets do not hold ") + a[i + 1];
    return t == "has" ? h : !h;
  }
  if (t == "free") {
    if (!probe_) throw Fail{"no game state to ask whether input is free"};
    bool f = probe_->input_free();
    why = f ? "input is free" : "input is not free";
    return f;
  }
  std::size_t op = t.find_first_of("!<>=");
  std::string name = t.substr(0, op);
  std::string oper = t[op] == '!' ? "!=" : std::string(1, t[op]);
  std::string want = t.substr(op + oper.size());
  auto have = field(name);
  if (!have) throw Fail{"unknown field '" + name + "'"};
  why = name + " is " + *have;
  if (oper == "=") return values_equal(*have, want);
  if (oper == "!=") return !values_equal(*have, want);
  double x, y;
  if (!parse_num(*have, x) || !parse_num(want, y)) throw Fail{"'" + name + "' (" + *have + ") and '" + want + "' are not both numbers"};
  return oper == "<" ? x < y : x > y;
}

int ScriptRunner::run(const Script& script, std::ostream& out, std::ostream& err) {
  const ScriptLine* cur = nullptr;
  auto click = [&] {
    world_.input().left_button(true);
    step();
    world_.input().left_button(false);
    step();
  };
  auto point_room = [&](double x, double y) { world_.input().move_pointer_view(x - world_.view().x, y - world_.view().y); };
  try {
    for (const ScriptLine& l : script.lines_) {
      cur = &l;
      const auto& a = l.args;
      const std::string& c = l.command;
      if (c == "wait") {
        step(static_cast<int>(std::stoll(a[0])));
      } else if (c == "point") {
        point_room(std::stod(a[0]), std::stod(a[1]));
      } else if (c == "point-view") {
        world_.input().move_pointer_view(std::stod(a[0]), std::stod(a[1]));
      } else if (c == "point-at") {
        if (!world_.kinds().find(a[0])) throw Fail{"unknown kind '" + a[0] + "'"};
        auto all = world_.all(a[0]);
        std::size_t n = a.size() > 1 ? static_cast<std::size_t>(std::stoll(a[1])) : 1;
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
        step(static_cast<int>(std::stoll(a[0])));
        world_.input().left_button(false);
        step();
      } else if (c == "rclick") {
        world_.input().right_button(true);
        step();
        world_.input().right_button(false);
        step();
      } else if (c == "key") {
        world_.input().key_pressed_event(*key_from_name(a[0]));
        world_.input().key_released_event(*key_from_name(a[0]));
        step();
      } else if (c == "key-down") {
        world_.input().key_pressed_event(*key_from_name(a[0]));
        step();
      } else if (c == "key-up") {
        world_.input().key_released_event(*key_from_name(a[0]));
        step();
      } else if (c == "middle-down" || c == "middle-up") {
        world_.input().middle_button(c == "middle-down");
        step();
      } else if (c == "verb") {
        if (!probe_) throw Fail{"no game state to read the verb"};
        int tries = 0;
        while (probe_->current_verb() != std::optional<std::string>(a[0])) {
          if (++tries > 6) throw Fail{"the verb never became '" + a[0] + "' (it is '" + probe_->current_verb().value_or("?") + "')"};
          world_.input().right_button(true);
          step();
          world_.input().right_button(false);
          step();
        }
      } else if (c == "advance") {
        const long long max = a.empty() ? 3000 : std::stoll(a[0]);
        long long frames = 0;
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
            world_.input().move_pointer_view(vx, vy);
          } else {
            world_.input().left_button(false);
            step();
          }
          frames += 2;
        }
      } else if (c == "choose") {
        std::optional<Point> p = probe_ && probe_->choice_up() ? probe_->option_point(a[0]) : std::nullopt;
        if (!p) throw Fail{"no choice option '" + a[0] + "' is up"};
        point_room(p->x, p->y);
        click();
      } else if (c == "wait-until") {
        std::string why;
        std::size_t used = condition_size(a, 0, why);
        const long long max = a.size() > used ? std::stoll(a[used]) : 6000;
        long long frames = 0;
        while (!condition(a, 0, why)) {
          if (frames >= max) throw Fail{"still not true after " + std::to_string(max) + " frames (" + why + ")"};
          step();
          ++frames;
        }
      } else if (c == "expect") {
        std::string why;
        if (!condition(a, 0, why)) throw Fail{"expected " + [&] { std::string s; for (auto& t : a) s += (s.empty() ? "" : " ") + t; return s; }() + ", but " + why};
      } else if (c == "set") {
        std::string value;
        for (std::size_t i = 1; i < a.size(); ++i) value += (i > 1 ? " " : "") + a[i];
        if (!probe_ || !probe_->set(a[0], value)) throw Fail{"cannot set '" + a[0] + "' to '" + value + "'"};
      } else if (c == "goto") {
        const std::string from = a.size() > 1 ? a[1] : "????";
        if (!(probe_ && probe_->go(a[0], from)) && !world_.goto_room(a[0])) throw Fail{"unknown room '" + a[0] + "'"};
      } else if (c == "dump") {
        if (probe_) out << probe_->dump_json() << "\n";
        else out << "{\"room\":\"" << world_.room_name() << "\",\"frame\":" << world_.frame() << "}\n";
        out.flush();
      } else if (c == "shot") {
        std::string e;
        if (!shot_ || !shot_(a[0], e)) throw Fail{"cannot write the shot: " + e};
      } else if (c == "quit") {
        return 0;
      }
    }
  } catch (const Stop&) {
    return 0;
  } catch (const Fail& f) {
    err << script.file_ << ":" << (cur ? cur->number : 0) << ": " << (cur ? cur->command : "") << ": " << f.why << "\n";
    return 1;
  }
  return 0;
}

}  // namespace rt
