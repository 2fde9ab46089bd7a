// One run of the program: the world with its assets, the backend, the game, and the frame loop
// or the script played on it. The program and the monkey both open sessions this way, so a
// script the monkey writes plays the same under `lira`.
#pragma once
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "app/options.h"
#include "runtime/backend.h"
#include "runtime/game.h"
#include "runtime/script.h"
#include "runtime/world.h"

namespace app {

// Exit statuses of the program.
inline constexpr int kExitDone = 0;
inline constexpr int kExitFailed = 1;     // a script command failed, or the game could not start
inline constexpr int kExitMalformed = 2;  // the command line or the script is malformed
inline constexpr int kExitInternal = 3;   // an exception escaped the game

// Where the program looks for its assets without --assets, in order: the build tree's folder,
// then the installed ones.
std::vector<std::string> asset_dirs_searched();
// The asset folder: --assets, else the first of those with a manifest.txt; "" when none.
std::string asset_dir(const Options& options);

class Session {
 public:
  // nullptr with one line in `error` when the assets, the backend or the game cannot start.
  static std::unique_ptr<Session> open(const Options& options, std::string& error);
  ~Session();

  rt::World& world() { return *world_; }
  rt::Backend& backend() { return *backend_; }
  rt::Game& game() { return *game_; }
  long long frames() const { return frames_; }

  // Runs after every frame; false stops the play (the status is then 0).
  void set_after_frame(std::function<bool()> hook) { after_frame_ = std::move(hook); }
  // Runs after every shot a script wrote, with its path (the web page shows it).
  void set_after_shot(std::function<void(const std::string&)> hook) { after_shot_ = std::move(hook); }
  // One frame through the backend, then the hook.
  void frame();

  // Enters the first room, then plays the script (or, without one, frames until the game quits,
  // the window closes or --frames runs out). An exception that escapes the game ends the play
  // with kExitInternal and one line on err naming it, the room and the frame.
  int play(const rt::Script* script, std::ostream& out, std::ostream& err);

 private:
  Session() = default;

  Options options_;
  std::unique_ptr<rt::Backend> backend_;
  std::unique_ptr<rt::Game> game_;
  std::unique_ptr<rt::World> world_;
  std::function<bool()> after_frame_;
  std::function<void(const std::string&)> after_shot_;
  long long frames_ = 0;
  bool stop_ = false;
};

// Runs `body`, turning an exception that escapes it into kExitInternal and one line on err:
// "lira: internal error in room R at frame F: WHAT".
int guarded(rt::World& world, std::ostream& err, const std::function<int()>& body);

}  // namespace app
