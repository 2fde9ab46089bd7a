// monkey: plays random input headless over every room, seed by seed, each run in a child
// process so that a crash or a sanitizer report is caught too; shrinks every failing run to the
// fewest script commands that still fail the same way and writes them as a script.
//
//   monkey --seeds 1-20 --frames 100000 --out build/monkey
//   monkey --replay build/monkey/monkey-seed-7.txt --seed 7
#include <SDL.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/session.h"
#include "frame/game.h"
#include "runtime/excerpt.h"
#include "tools/monkey/monkey.h"

namespace fs = std::filesystem;

namespace {

// Defaults for a run without options: the single seed 1. The range first to last is inclusive, and
// a non-empty `replay` switches main from exploring to replaying. The lock_frames default of 3600
// is repeated in run_seed's replay hint, so change both together.
struct Args {
  std::uint32_t first = 1, last = 1;
  long long frames = 20000;
  std::string out = "monkey-out";
  std::string replay;
  std::string assets;
  int lock_frames = 3600;
  int shrink_tries = 500;
  bool every_room = false;
  bool verbose = false;
  double shrink_seconds = 900;
};

const char* kUsage =
    "usage: monkey [--seed N | --seeds A-B] [--frames N] [--out DIR] [--lock-frames N]\n"
    "              [--shrink-tries N] [--shrink-seconds S] [--assets DIR] [--every-room]\n"
    "              [--verbose]\n"
    "       monkey --replay SCRIPT [--seed N] [--lock-frames N] [--assets DIR]\n"
    "Plays random input headless over every room for N frames a seed (default 20000). Each\n"
    "fault (a crash, a sanitizer report, a soft-lock, a state the game must never reach, an\n"
    "exception) is shrunk and written to DIR/monkey-seed-N.txt (default DIR monkey-out).\n"
    "--every-room also fails a seed that did not enter every room of the game; --verbose lists\n"
    "the lines, remarks and menus that came up.\n"
    "Exit status: 0 no fault, 1 a fault was found, 2 bad arguments.\n";

// Digits only, so signs and spaces are refused, and at most 12 of them, so std::stoll cannot
// overflow. An empty string fails too, which is how a missing option value is caught. `out` is
// written even when the range check then fails.
bool number(const std::string& s, long long lo, long long hi, long long& out) {
  if (s.empty() || s.size() > 12 || s.find_first_not_of("0123456789") != std::string::npos) return false;
  out = std::stoll(s);
  return out >= lo && out <= hi;
}

// Any unknown option or bad value gives nullopt, and main answers with the usage text and status
// 2. When an option is repeated the last one counts.
std::optional<Args> parse(int argc, char** argv) {
  Args a;
  for (int i = 1; i < argc; ++i) {
    const std::string o = argv[i];
    // Takes the next argument and steps `i` past it, so the loop does not read it as an option. At
    // the end of the list it gives an empty string, which the callers reject.
    auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
    long long n = 0, m = 0;
    if (o == "--seed") {
      if (!number(value(), 0, 4294967295LL, n)) return std::nullopt;
      a.first = a.last = static_cast<std::uint32_t>(n);
    } else if (o == "--seeds") {
      const std::string v = value();
      const auto dash = v.find('-');
      // The order matters: the first call sets n, which is then the lower bound for the second
      // number. "5-3" fails because 3 is below 5, while "7-7" is a range of one seed.
      if (dash == std::string::npos || !number(v.substr(0, dash), 0, 4294967295LL, n) ||
          !number(v.substr(dash + 1), n, 4294967295LL, m))
        return std::nullopt;
      a.first = static_cast<std::uint32_t>(n);
      a.last = static_cast<std::uint32_t>(m);
    } else if (o == "--frames") {
      if (!number(value(), 1, 1'000'000'000, n)) return std::nullopt;
      a.frames = n;
    } else if (o == "--lock-frames") {
      if (!number(value(), 60, 1'000'000, n)) return std::nullopt;
      a.lock_frames = static_cast<int>(n);
    } else if (o == "--shrink-tries") {
      if (!number(value(), 0, 100000, n)) return std::nullopt;
      a.shrink_tries = static_cast<int>(n);
    } else if (o == "--shrink-seconds") {
      if (!number(value(), 0, 1'000'000, n)) return std::nullopt;
      a.shrink_seconds = static_cast<double>(n);
    } else if (o == "--verbose") {
      a.verbose = true;
    } else if (o == "--every-room") {
      a.every_room = true;
    } else if (o == "--out") {
      a.out = value();
      if (a.out.empty()) return std::nullopt;
    } else if (o == "--replay") {
      a.replay = value();
      if (a.replay.empty()) return std::nullopt;
    } else if (o == "--assets") {
      a.assets = value();
      if (a.assets.empty()) return std::nullopt;
    } else {
      return std::nullopt;
    }
  }
  return a;
}

// The seed goes to the game here and to the monkey through config_for, so a script has to be
// replayed with the seed it was found under.
app::Options session_options(const Args& a, std::uint32_t seed) {
  app::Options o;
  o.headless = true;
  o.scale = 1;
  o.mute = true;
  o.seed = seed;
  o.assets = a.assets;
  o.no_save = true;  // never the player's own autosave
  return o;
}

// Exploring and replaying share this, so both judge a soft-lock by the same lock_frames. The frame
// limit only steers exploring; a replay ends with its script.
monkey::Config config_for(const Args& a, std::uint32_t seed) {
  monkey::Config c;
  c.seed = seed;
  c.frames = a.frames;
  c.lock_frames = a.lock_frames;
  return c;
}

// Plays in this process: explore (recording every line to `play_fd`) or replay `script`.
monkey::Outcome play_here(const Args& a, std::uint32_t seed, const rt::Script* script, int play_fd,
                          std::vector<std::string>* game_rooms = nullptr) {
  std::string error;
  monkey::Outcome o;
  auto session = app::Session::open(session_options(a, seed), error);
  if (!session) {
    // A game that does not open is reported as a fault of its own kind, which count() puts under
    // `other`.
    o.fault = monkey::Fault{"setup", "setup", "the game could not start: " + error, 0};
    return o;
  }
  // The cast is unchecked and relies on the session's game being a lira::Game. The frame callback
  // holds `session` by reference, so the stage must not outlive it.
  monkey::Stage stage{session->world(), static_cast<lira::Game&>(session->game()), [&] { session->frame(); }};
  if (game_rooms)
    for (const auto& r : stage.game.rooms) game_rooms->push_back(r.name);
  const monkey::Config c = config_for(a, seed);
  if (script) {
    o = monkey::replay(stage, *script, c);
  } else {
    o = monkey::explore(stage, c, [&](const std::string& line) {
      const std::string text = line + "\n";
      // monkey::explore records each line before playing it, and a plain write() leaves nothing in
      // a buffer of this process. The command that kills the game is therefore already in the file
      // when the parent reads it.
      if (::write(play_fd, text.data(), text.size()) < 0) std::perror("monkey: recording");
    });
  }
  return o;
}

// What a child leaves behind: its result file, its stderr, its exit status.
struct ChildFiles {
  std::string result, err, play;
};

// A file that cannot be opened reads as an empty string, so a child that left no result simply
// yields no lines.
std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Runs a play in a child process; the fault it met, from its result file, its exit and stderr.
std::optional<monkey::Fault> play_child(const Args& a, std::uint32_t seed, const std::string* script_path,
                                        const ChildFiles& files, long long& frames, std::set<std::string>& rooms,
                                        std::set<std::string>* game_rooms = nullptr) {
  // Text still buffered at the fork would be copied into the child, which would write it out again
  // as its own.
  std::cout.flush();
  std::cerr.flush();
  const pid_t pid = fork();
  if (pid < 0) {
    std::perror("monkey: fork");
    std::exit(2);
  }
  if (pid == 0) {
    // Redirects the descriptor rather than the C++ stream, because the sanitizers write straight
    // to descriptor 2. Truncating drops the output of an earlier try under the same name.
    const int err = ::open(files.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (err >= 0) ::dup2(err, 2);
    const int devnull = ::open("/dev/null", O_WRONLY);
    if (devnull >= 0) ::dup2(devnull, 1);
    int play_fd = -1;
    // Only an exploring run is recorded; a replay already has its script.
    if (!script_path) play_fd = ::open(files.play.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::optional<rt::Script> script;
    if (script_path) {
      std::string error;
      script = rt::Script::load(*script_path, error);
      if (!script) {
        std::cerr << "monkey: " << error << "\n";
        std::exit(2);
      }
    }
    std::vector<std::string> game_rooms;
    monkey::Outcome o = play_here(a, seed, script ? &*script : nullptr, play_fd, &game_rooms);
    // Written only after the play has returned. A child that dies midway writes none of this, and
    // the parent judges it by stderr and exit status instead.
    std::ofstream res(files.result);
    for (const auto& r : game_rooms) res << "game-room " << r << "\n";
    res << "frames " << o.frames << "\n";
    for (const auto& r : o.rooms) res << "room " << r << "\n";
    for (const auto& k : o.shown) res << "shown " << k << "\n";
    for (const auto& r : o.quiet_rooms) res << "quiet " << r << "\n";
    res << "hand " << o.hand_frames << "\n";
    if (o.fault) res << "fault " << o.fault->kind << " " << o.fault->check << " " << o.fault->frame << " " << o.fault->what << "\n";
    res.close();
    if (play_fd >= 0) ::close(play_fd);
    SDL_Quit();
    // Status 0 even when a fault was found, since the fault travels in the result file and a
    // non-zero status is read as a crash. std::exit still runs the exit handlers, which
    // LeakSanitizer needs for its check.
    std::exit(0);
  }
  int status = 0;
  // A signal can interrupt the wait before the child has ended, so EINTR means wait again.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  std::optional<monkey::Fault> fault;
  frames = 0;
  std::istringstream res(read_file(files.result));
  std::string line;
  while (std::getline(res, line)) {
    // The prefixes are matched at the start of the line, so "game-room x" is not taken for "room
    // x". The shown, quiet and hand lines are passed over here; run_seed reads them for --verbose.
    if (line.rfind("frames ", 0) == 0) frames = std::atoll(line.c_str() + 7);
    else if (line.rfind("room ", 0) == 0) rooms.insert(line.substr(5));
    else if (line.rfind("game-room ", 0) == 0 && game_rooms) game_rooms->insert(line.substr(10));
    else if (line.rfind("fault ", 0) == 0) {
      std::istringstream ls(line.substr(6));
      monkey::Fault f;
      ls >> f.kind >> f.check >> f.frame;
      std::getline(ls >> std::ws, f.what);
      fault = f;
    }
  }
  // A sanitizer report wins over everything else the child said.
  const std::string err = read_file(files.err);
  // The order of this list decides, not the order in the output: with both a leak and a "runtime
  // error" in stderr, the leak is the one returned.
  for (const char* marker : {"ERROR: AddressSanitizer: ", "ERROR: LeakSanitizer: ", "runtime error: "}) {
    const auto at = err.find(marker);
    if (at == std::string::npos) continue;
    const auto eol = err.find('\n', at);
    std::string report = err.substr(at, eol == std::string::npos ? std::string::npos : eol - at);
    // UBSan names the place ("file.cpp:12:5: runtime error: ..."); the file and line tell two
    // reports apart.
    std::string check = std::string(marker).substr(0, std::strlen(marker) - 2);
    if (std::string(marker) == "runtime error: ") {
      const auto bol = err.rfind('\n', at);
      std::string place = err.substr(bol == std::string::npos ? 0 : bol + 1);
      // Traced for "src/game.cpp:12:5: runtime error: ...": the place is "src/game.cpp:12:5", then
      // "src/game.cpp:12" without the column, then "game.cpp:12" without the folders, and the
      // check becomes "ubsan:game.cpp:12".
      place = place.substr(0, place.find(": runtime error"));
      if (auto colon = place.rfind(':'); colon != std::string::npos) place.erase(colon);  // the column
      if (auto slash = place.rfind('/'); slash != std::string::npos) place.erase(0, slash + 1);
      check = "ubsan:" + place;
      // Starts the report at the beginning of its line so that it includes the place. The length
      // grows by the same distance, so it still ends where the line ends.
      report = err.substr(bol == std::string::npos ? 0 : bol + 1, report.size() + (at - (bol == std::string::npos ? 0 : bol + 1)));
    } else {
      std::istringstream rs(report.substr(std::strlen(marker)));
      std::string type;
      rs >> type;
      check += ":" + type;
    }
    // For a heap-use-after-free the check ends up as
    // "ERROR:_AddressSanitizer:heap-use-after-free".
    for (char& c : check)
      if (c == ' ') c = '_';
    return monkey::Fault{"sanitizer", check, rt::excerpt(report, 240), frames};
  }
  if (WIFSIGNALED(status)) {
    const int sig = WTERMSIG(status);
    return monkey::Fault{"crash", std::string("signal-") + std::to_string(sig),
                         std::string("the game died of signal ") + std::to_string(sig) + " (" + strsignal(sig) + ")", frames};
  }
  // The first line of stderr serves as the reason, or all of it when there is no newline. A script
  // that does not load also lands here, as "exit-2".
  if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
    const auto eol = err.find('\n');
    return monkey::Fault{"crash", "exit-" + std::to_string(WEXITSTATUS(status)),
                         "the game ended with status " + std::to_string(WEXITSTATUS(status)) + ": " +
                             rt::excerpt(err.substr(0, eol), 200),
                         frames};
  }
  // The child ended in order, so its own verdict stands: the fault from the result file, or none.
  return fault;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line))
    if (!line.empty()) out.push_back(line);
  return out;
}

void write_script(const std::string& path, const std::vector<std::string>& lines) {
  std::ofstream out(path);
  for (const auto& l : lines) out << l << "\n";
}

// Sums over all seeds of the run. `rooms` is a union, so a room entered under several seeds counts
// once.
struct Totals {
  long long frames = 0;
  int seeds = 0, crashes = 0, sanitizer = 0, softlocks = 0, states = 0, other = 0;
  std::set<std::string> rooms;
};

// Matches the kind strings given by play_child and the Watch checks. A kind not named here, such
// as "setup" or "exception", falls under `other`.
void count(Totals& t, const monkey::Fault& f) {
  if (f.kind == "crash") ++t.crashes;
  else if (f.kind == "sanitizer") ++t.sanitizer;
  else if (f.kind == "soft-lock") ++t.softlocks;
  else if (f.kind == "state") ++t.states;
  else ++t.other;
}

// Explores one seed in a child, then shrinks and writes out the fault if there is one. Returns 0
// for a good run and 1 otherwise.
int run_seed(const Args& a, std::uint32_t seed, Totals& totals) {
  using clock = std::chrono::steady_clock;
  const auto t0 = clock::now();
  const std::string base = a.out + "/.seed-" + std::to_string(seed);
  ChildFiles files{base + ".result", base + ".err", base + ".play"};
  long long frames = 0;
  std::set<std::string> rooms, game_rooms;
  auto fault = play_child(a, seed, nullptr, files, frames, rooms, &game_rooms);
  totals.frames += frames;
  ++totals.seeds;
  totals.rooms.insert(rooms.begin(), rooms.end());
  const double secs = std::chrono::duration<double>(clock::now() - t0).count();
  std::cout << "seed " << seed << ": " << frames << " frames, " << rooms.size() << " rooms, " << static_cast<int>(secs)
            << " s";
  std::string missing;
  for (const auto& r : game_rooms)
    if (!rooms.count(r)) missing += " " + r;
  // Applies only to a run without a fault, since a fault cuts the run short and leaves rooms
  // unvisited. No script is written, as there is no failing command to shrink towards.
  if (!fault && a.every_room && !missing.empty()) {
    std::cout << ": rooms never entered:" << missing << "\n";
    ++totals.other;
    for (const auto& f : {files.result, files.err, files.play}) fs::remove(f);
    return 1;
  }
  if (a.verbose) {
    // Reads the result file a second time for the lines play_child skipped, so this has to come
    // before the files are removed.
    std::istringstream res(read_file(files.result));
    std::string line, shown;
    while (std::getline(res, line))
      if (line.rfind("shown ", 0) == 0 || line.rfind("hand ", 0) == 0) shown += " " + line.substr(line.find(' ') + 1);
      else if (line.rfind("quiet ", 0) == 0) shown += " (opened locked: " + line.substr(6) + ")";
    std::cout << " [" << shown << " ]";
  }
  if (!fault) {
    std::cout << ": ok\n";
    for (const auto& f : {files.result, files.err}) fs::remove(f);
    // With --verbose the full recording of a passing seed is kept.
    if (!a.verbose) fs::remove(files.play);
    return 0;
  }
  std::cout << ": " << fault->kind << ": " << fault->what << "\n" << std::flush;
  count(totals, *fault);

  // Shrink: every candidate replays in its own child and must fail with the same signature.
  const std::string signature = fault->signature();
  const std::vector<std::string> played = lines_of(read_file(files.play));
  const std::string candidate = base + ".try.txt";
  // Names of their own, so the replays do not overwrite the files of the first run. The play path
  // is empty because a replay records nothing.
  ChildFiles tf{base + ".try.result", base + ".try.err", ""};
  const auto s0 = clock::now();
  int tries = 0;
  // The test handed to monkey::shrink. Once the time is up it answers false without starting a
  // child, so shrink keeps its best result and soon runs out of candidates. The clock is read only
  // between replays, so one long replay can overrun the limit.
  auto still_fails = [&](const std::vector<std::string>& lines) {
    if (std::chrono::duration<double>(clock::now() - s0).count() > a.shrink_seconds) return false;
    ++tries;
    write_script(candidate, lines);
    long long f = 0;
    std::set<std::string> r;
    auto again = play_child(a, seed, &candidate, tf, f, r);
    return again && again->signature() == signature;
  };
  std::vector<std::string> best = played;
  // Replays the whole recording first, because shrinking makes sense only if it fails again with
  // the same signature. This replay is outside the --shrink-tries budget but does count in
  // `tries`, so a budget of 500 can end as 501 replays.
  if (!still_fails(played)) {
    std::cout << "  (the recorded run does not fail again the same way; written unshrunk)\n";
  } else {
    best = monkey::shrink(played, still_fails, a.shrink_tries);
  }
  const std::string out = a.out + "/monkey-seed-" + std::to_string(seed) + ".txt";
  {
    std::ofstream s(out);
    s << "# monkey seed " << seed << ", " << fault->kind << ": " << rt::excerpt(fault->what, 300) << "\n";
    s << "# shrunk from " << played.size() << " commands to " << best.size() << " in " << tries << " replays\n";
    // A soft-lock found under another limit may not show under the default one, so the hint names
    // the limit when it differs.
    s << "# replay: monkey --replay THIS --seed " << seed
      << (a.lock_frames != 3600 ? " --lock-frames " + std::to_string(a.lock_frames) : "") << "\n";
    s << "#     or: lira --headless --scale 1 --seed " << seed << " --script THIS   (crashes, reports, exceptions)\n";
    for (const auto& l : best) s << l << "\n";
  }
  std::cout << "  written " << out << " (" << best.size() << " commands)\n";
  for (const auto& f : {files.result, files.err, files.play, candidate, tf.result, tf.err}) fs::remove(f);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  auto args = parse(argc, argv);
  if (!args) {
    std::cerr << kUsage;
    return 2;
  }
  // A replay runs in this process, without a child, so a crash or sanitizer report ends the tool
  // directly. `first` is the seed, 1 unless given, and -1 stands for no recording.
  if (!args->replay.empty()) {
    std::string error;
    auto script = rt::Script::load(args->replay, error);
    if (!script) {
      std::cerr << "monkey: " << error << "\n";
      return 2;
    }
    monkey::Outcome o = play_here(*args, args->first, &*script, -1);
    SDL_Quit();
    if (o.fault) {
      std::cout << o.fault->kind << ": " << o.fault->what << "\n";
      return 1;
    }
    std::cout << "no fault in " << o.frames << " frames\n";
    return 0;
  }
  std::error_code ec;
  fs::create_directories(args->out, ec);
  Totals t;
  // Or-ed over the seeds, so one failing seed makes the exit status 1 while the later ones still
  // run.
  int status = 0;
  // The counter is 64 bits wide because the last seed may be 4294967295. A 32-bit counter would
  // wrap to 0 there and the loop would not end.
  for (std::uint64_t seed = args->first; seed <= args->last; ++seed)
    status |= run_seed(*args, static_cast<std::uint32_t>(seed), t);
  std::cout << "monkey: " << t.seeds << " seeds, " << t.frames << " frames, " << t.rooms.size() << " rooms; "
            << t.crashes << " crashes, " << t.sanitizer << " sanitizer reports, " << t.softlocks << " soft-locks, "
            << t.states << " bad states, " << t.other << " other faults\n";
  return status;
}
