#include "app/options.h"

namespace app {

const char* usage() {
  return "usage: lira [--headless] [--script FILE] [--seed N] [--scale N] [--fullscreen] [--mute]\n"
         "            [--frames N] [--assets DIR] [--no-save] [--help] [--version]\n"
         "  --headless      no window and no sound; every frame lasts 1/60 s of virtual time\n"
         "  --script FILE   play an automation script (exit 0 done, 1 a command failed, 2 malformed)\n"
         "  --seed N        fix the random source\n"
         "  --scale N       window size as a whole multiple of the 284 x 160 view (default 4)\n"
         "  --fullscreen    start in fullscreen (F11 toggles)\n"
         "  --mute          no sound\n"
         "  --frames N      stop after N frames\n"
         "  --assets DIR    load pictures, sounds and fonts from DIR/manifest.txt\n"
         "  --no-save       neither read nor write the autosave and the settings\n";
}

namespace {
bool whole(const std::string& s, long long lo, long long hi, long long& out) {
  if (s.empty() || s.size() > 18) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  out = std::stoll(s);
  return out >= lo && out <= hi;
}
}  // namespace

std::optional<Options> parse_options(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string a = args[i], value;
    bool inline_value = false;
    if (auto eq = a.find('='); a.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = a.substr(eq + 1);
      a = a.substr(0, eq);
      inline_value = true;
    }
    auto flag = [&](bool& b) {
      if (inline_value) { error = "option " + a + " takes no value"; return false; }
      b = true;
      return true;
    };
    auto take = [&]() -> bool {
      if (inline_value) return true;
      if (i + 1 >= args.size()) { error = "option " + a + " needs a value"; return false; }
      value = args[++i];
      return true;
    };
    long long n = 0;
    if (a == "--headless") { if (!flag(o.headless)) return std::nullopt; }
    else if (a == "--fullscreen") { if (!flag(o.fullscreen)) return std::nullopt; }
    else if (a == "--mute") { if (!flag(o.mute)) return std::nullopt; }
    else if (a == "--no-save") { if (!flag(o.no_save)) return std::nullopt; }
    else if (a == "--help" || a == "-h") { if (!flag(o.help)) return std::nullopt; }
    else if (a == "--version") { if (!flag(o.version)) return std::nullopt; }
    else if (a == "--script" || a == "--assets") {
      if (!take()) return std::nullopt;
      if (value.empty()) { error = "option " + a + " needs a value"; return std::nullopt; }
      (a == "--script" ? o.script : o.assets) = value;
    } else if (a == "--seed") {
      if (!take()) return std::nullopt;
      if (!whole(value, 0, 4294967295LL, n)) { error = "--seed: '" + value + "' is not a whole number from 0 to 4294967295"; return std::nullopt; }
      o.seed = static_cast<std::uint32_t>(n);
    } else if (a == "--scale") {
      if (!take()) return std::nullopt;
      if (!whole(value, 1, 16, n)) { error = "--scale: '" + value + "' is not a whole number from 1 to 16"; return std::nullopt; }
      o.scale = static_cast<int>(n);
    } else if (a == "--frames") {
      if (!take()) return std::nullopt;
      if (!whole(value, 0, 1LL << 40, n)) { error = "--frames: '" + value + "' is not a whole number of frames"; return std::nullopt; }
      o.frames = n;
    } else {
      error = "unknown option '" + args[i] + "' (see --help)";
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace app
