/*
 * Turns the arguments into an Options or one error line, and holds the help text. parse_options
 * walks the list once, splits `--name=value`, and uses two local helpers: flag for options without
 * a value, take for those with one. Numbers then pass through whole, which checks digits and range
 * before any narrowing cast. The first error ends the parse, and a repeated option overwrites its
 * earlier value.
 */
#include "app/options.h"

#include "runtime/excerpt.h"

namespace app {

// The adjacent literals join into one constant string that lasts the whole run. The ranges of
// --seed and --scale repeat the bounds given to whole below, and the default 4 repeats
// kDefaultScale, so they must change together.
const char* usage() {
  return "usage: lira [--headless] [--script FILE] [--seed N] [--scale N] [--fullscreen] [--mute]\n"
         "            [--frames N] [--assets DIR] [--no-save] [--lang es|en] [--help] [--version]\n"
         "  --headless      no window and no sound; every frame lasts 1/60 s of virtual time\n"
         "  --script FILE   play an automation script (commands below)\n"
         "  --seed N        fix the random source (0 to 4294967295)\n"
         "  --scale N       window size as a whole multiple of the 284 x 160 view (1 to 16; default: the\n"
         "                  size last played at, else 4)\n"
         "  --fullscreen    start in fullscreen (F11 toggles; default: as last played)\n"
         "  --mute          no sound\n"
         "  --frames N      stop after N frames\n"
         "  --assets DIR    load pictures, sounds and fonts from DIR/manifest.txt\n"
         "  --no-save       neither read nor write the autosave and the settings\n"
         "  --lang L        the language of the texts for this run: es (Spanish) or en (English)\n"
         "\n"
         "Exit status: 0 done; 1 a script command failed or the game could not start; 2 the command\n"
         "line or the script is malformed (nothing is played); 3 an internal error of the game.\n"
         "\n"
         "Scripts: one command a line, '#' starts a comment. Frame counts go up to 1000000.\n"
         "  wait N                 advance N frames\n"
         "  point X Y              pointer to room coordinates\n"
         "  point-view X Y         pointer relative to the view's top-left corner\n"
         "  point-at KIND [N]      pointer to the centre of the N-th live entity of KIND\n"
         "  press | release        left button down | up on the next frame\n"
         "  click | hold N         press and release; press, N frames, release\n"
         "  rclick                 right button down and up\n"
         "  key NAME               press and release a key: enter, escape, space, period (or .), tab,\n"
         "                         backspace, up, down, left, right, f1..f12, a..z, 0..9\n"
         "  key-down | key-up NAME hold a key down | let it go\n"
         "  middle-down | middle-up  the middle button down | up\n"
         "  pad BUTTON             press and release a pad button: a, b, x, y, start, back, up, down,\n"
         "                         left, right (A the left button, B the right, X the middle, Y Tab,\n"
         "                         Start Escape, the cross the arrows)\n"
         "  pad-down | pad-up BUTTON  hold a pad button down | let it go\n"
         "  stick X Y              push the pad's left stick (-1 to 1 each) until the next stick;\n"
         "                         it moves the pointer every frame, stick 0 0 lets it go\n"
         "  verb VERB              right-click until the verb is VERB\n"
         "  advance [MAX]          click through lines and remarks until none is up or a choice is\n"
         "  choose KEY             click the choice option KEY (the rest of the line, spaces included)\n"
         "  spawn KIND X Y         create an entity of KIND at room coordinates (test set-up)\n"
         "  wait-until COND [MAX]  advance until COND holds (default at most 6000 frames)\n"
         "  expect COND            fail unless COND holds\n"
         "  set FIELD [VALUE]      write a game-state field; `set bolsillos` alone empties the pockets\n"
         "  goto DOOR [FROM]       change room by door key, as the game does (FROM: door_anterior)\n"
         "  dump                   the game state as one JSON line on standard output\n"
         "  shot FILE              the current frame as a PNG\n"
         "  quit                   stop\n"
         "COND: FIELD=V, FIELD!=V, FIELD<V, FIELD>V, room=NAME, exists KIND, !exists KIND,\n"
         "      has ITEM, !has ITEM, free (accion 1 and conversacion 0); player.x, player.y and\n"
         "      player.sprite read the player, nombres the names Space shows, menu the menu up\n"
         "      (pausa, volumen, salir, nueva_partida or nothing), ajustes.musica, ajustes.efectos,\n"
         "      ajustes.texto (normal, rapido, instantaneo), ajustes.idioma, ajustes.escala and\n"
         "      ajustes.pantalla_completa the settings, and\n"
         "      pantalla_completa the window.\n";
}

namespace {
// Tells whether s is a plain decimal number in lo..hi, both ends included. Signs and spaces fail,
// while "007" is 7. `out` is written before the range test: "17" for --scale leaves 17 there and
// returns false, so use it only after true.
bool whole(const std::string& s, long long lo, long long hi, long long& out) {
  // Eighteen digits reach at most 999999999999999999, below the long long limit of about 9.2e18,
  // so stoll cannot overflow. An empty string would make it throw.
  if (s.empty() || s.size() > 18) return false;  // too long for any range here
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
    // Only the first '=' splits, and only after a leading "--": `--script=a=b.txt` has the value
    // a=b.txt, while `-h=1` stays whole and ends as an unknown option.
    if (auto eq = a.find('='); a.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = a.substr(eq + 1);
      a = a.substr(0, eq);
      inline_value = true;
    }
    // `--mute=0` is an error, not a way to turn the flag off.
    auto flag = [&](bool& b) {
      if (inline_value) { error = "option " + rt::excerpt(a) + " takes no value"; return false; }
      b = true;
      return true;
    };
    // Leaves the option's value in `value`, from the inline part or else from the next argument,
    // which advancing i makes the loop skip. That argument is taken as it stands: `--script
    // --mute` names a script called --mute. Empty values pass here and are refused by the branches
    // below.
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
    else if (a == "--script" || a == "--assets" || a == "--lang") {
      if (!take()) return std::nullopt;
      // Catches `--lang=` and an empty argument alike, because launch reads an empty string as
      // option not given. The conditional below is an lvalue, its three fields being of one type,
      // so it picks the field assigned to.
      if (value.empty()) { error = "option " + a + " needs a value"; return std::nullopt; }
      (a == "--script" ? o.script : a == "--assets" ? o.assets : o.lang) = value;
    } else if (a == "--seed") {
      if (!take()) return std::nullopt;
      if (!whole(value, 0, 4294967295LL, n)) { error = "--seed: '" + rt::excerpt(value) + "' is not a whole number from 0 to 4294967295"; return std::nullopt; }
      // The upper bound is the largest std::uint32_t, so the cast loses nothing. `--seed 0` still
      // fills the optional and fixes the seed.
      o.seed = static_cast<std::uint32_t>(n);
    } else if (a == "--scale") {
      if (!take()) return std::nullopt;
      if (!whole(value, 1, 16, n)) { error = "--scale: '" + rt::excerpt(value) + "' is not a whole number from 1 to 16"; return std::nullopt; }
      o.scale = static_cast<int>(n);
    } else if (a == "--frames") {
      if (!take()) return std::nullopt;
      // 0 is allowed: without a script, Session::play then starts the world and returns without
      // running a frame.
      if (!whole(value, 0, 1LL << 40, n)) { error = "--frames: '" + rt::excerpt(value) + "' is not a whole number of frames"; return std::nullopt; }
      o.frames = n;
    } else {
      // args[i] is still the argument as typed, with any =value, because no branch that advances i
      // leads here.
      error = "unknown option '" + rt::excerpt(args[i]) + "' (see --help)";
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace app
