// The monkey: random input from a seed over every room, with the checks that catch what a
// player must never meet (a crash, a soft-lock, a state the game should never reach), and the
// shrinking of a failing run to the fewest script commands that still fail.
//
// Everything it plays is a line of the automation language, run by the script runner, so a
// failing run is written out as a script and replays exactly.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "runtime/script.h"
#include "runtime/world.h"

namespace lira {
class Game;
}

namespace monkey {

struct Config {
  std::uint32_t seed = 1;
  long long frames = 20000;  // explore: the frames to play
  // A soft-lock: the input locked (or the screen black) for this many frames in one room, with
  // at least lock_presses presses of the button meanwhile. The longest designed waits are single
  // timers of 600 frames and locked chains (the collapse and the blackout at home) of about 1000,
  // so a minute is well clear of every designed pause.
  int lock_frames = 3600;
  int lock_presses = 5;
  // A soft-lock of progress: in a room whose only way out is a scene (the ride, the cell, the
  // confessional), this many frames of free input with no step of that scene coming. The longest
  // designed free wait there is a stop put off twice (720 frames).
  int progress_frames = 2400;
  // She glides: moving this many frames in a row while a still or seated pose is shown.
  int glide_frames = 3;
};

// Rooms whose only way out is a scene, with the kinds whose coming is that scene's next step.
const std::vector<std::pair<std::string, std::vector<std::string>>>& scene_rooms();
bool is_scene_room(const std::string& room);

struct Fault {
  std::string kind;   // "state", "soft-lock", "command", "exception", "crash", "sanitizer"
  std::string check;  // which check, for telling faults apart while shrinking
  std::string what;   // one line for people
  long long frame = 0;
  std::string signature() const { return kind + ":" + check; }
};

// What the monkey plays on: a world with the game installed, and how to run one frame.
struct Stage {
  rt::World& world;
  lira::Game& game;
  std::function<void()> frame;
};

struct Outcome {
  std::optional<Fault> fault;
  long long frames = 0;
  std::set<std::string> rooms;  // every room entered
  std::set<std::string> shown;  // kinds of lines, remarks and options seen
  std::set<std::string> quiet_rooms;  // rooms that opened locked with nothing in them
  long long hand_frames = 0;    // frames with an item in hand
  std::size_t commands = 0;     // commands played
};

// Enters the first room and plays random commands for config.frames frames, handing each line
// to `record` before it runs. Stops at the first fault.
Outcome explore(Stage& stage, const Config& config, const std::function<void(const std::string&)>& record);

// Enters the first room and plays the script with the same checks.
Outcome replay(Stage& stage, const rt::Script& script, const Config& config);

// The fewest lines (found within max_tries calls of still_fails) for which still_fails holds:
// first the shortest tail that starts at a `goto`, then chunks removed, then waits shortened.
std::vector<std::string> shrink(std::vector<std::string> lines,
                                const std::function<bool(const std::vector<std::string>&)>& still_fails,
                                int max_tries);

// The checks, run after every frame.
class Watch {
 public:
  Watch(rt::World& world, lira::Game& game, const Config& config);
  void after_frame();
  const std::optional<Fault>& fault() const { return fault_; }
  const std::set<std::string>& rooms() const { return rooms_; }
  // Kinds of lines, remarks and options that came up, and how often an item was in hand.
  const std::set<std::string>& shown() const { return shown_; }
  long long hand_frames() const { return hand_frames_; }
  // Rooms that opened on a locked scene with nothing in them (not counted as soft-locks).
  const std::set<std::string>& quiet_rooms() const { return quiet_rooms_; }

 private:
  void fail(const std::string& kind, const std::string& check, const std::string& what);
  void check_state();
  void check_player();
  void check_lock(bool entered);
  void check_text();
  void check_scenes();
  void check_moves(bool entered);
  void check_death(bool entered);
  void check_progress(bool entered);

  rt::World& w_;
  lira::Game& g_;
  Config c_;
  std::optional<Fault> fault_;
  std::set<std::string> rooms_;
  std::set<std::string> shown_;
  long long hand_frames_ = 0;
  int negative_money_ = 0;
  long long locked_from_ = -1;
  int locked_presses_ = 0;
  bool all_black_ = false;
  std::string entry_;
  bool entered_locked_ = false, quiet_ = false;
  std::set<std::string> quiet_rooms_;
  struct Up {
    long long since = 0;
    int presses = 0;
    std::string what;
  };
  std::vector<std::pair<rt::EntityId, Up>> up_;  // lines, remarks and options on screen
  rt::Grid obstacles_;
  std::string obstacles_room_;
  std::size_t obstacles_count_ = 0;
  // Her moves, frame to frame: who she is, where, in which pose, walking or not.
  struct Moves {
    rt::EntityId id = 0;
    double x = 0, y = 0;
    std::string pose;
    int glide = 0;               // frames in a row moving in a still pose
    int moviendose = 0;
    std::string verb;            // the verb her walk began with
    bool verb_changed = false;   // the verb was changed during the walk
  } moves_;
  bool pressed_in_room_ = false;  // a press given to the game in this room, out of the black
  std::vector<rt::EntityId> lines_before_;  // the lines up in the last frame
  bool death_seen_ = false;       // her death pose, or the ending's black, has shown in this room
  long long free_no_progress_ = 0;
};

}  // namespace monkey
