// The two backends: a window (SDL2 window, real clock, SDL_mixer) and headless (an offscreen
// surface drawn by SDL's software renderer, a virtual clock, no audio device). Both draw with
// the same SDL renderer code, so a headless shot is what the window shows.
#pragma once
#include <memory>
#include <string>

namespace rt {

class World;

// Where the view lands in an output of out_w x out_h pixels: the largest whole factor that fits
// (at least 1), centred, the rest black bars.
struct ViewFit {
  int scale = 1;
  int x = 0, y = 0, w = 0, h = 0;  // the picture's rectangle in output pixels
};
ViewFit fit_view(int out_w, int out_h, int view_w, int view_h);
// An output pixel position to view coordinates (outside the picture gives values outside the
// view, as a real pointer over the bars).
void output_to_view(const ViewFit& fit, double out_x, double out_y, double& view_x, double& view_y);

struct BackendOptions {
  int scale = 4;            // whole factor of the view
  bool fullscreen = false;  // window only
  bool mute = false;        // window only: no audio device
  std::string title = "Lira";
  // Pictures drawn at their own size and stretched once onto the output; false draws each
  // picture scaled onto the output, and whole (the old way, kept to measure and check against).
  bool art_size_canvas = true;
  // Headless only: draw every frame, not just the frames a shot is taken of (to measure).
  bool draw_every_frame = false;
  int view_width = 284, view_height = 160;
};

class Backend {
 public:
  virtual ~Backend() = default;
  // Gives the world its renderer, clock and audio sink.
  virtual void attach(World& world) = 0;
  // One frame: events into the world's input, World::tick (which draws), present, pace.
  virtual void frame(World& world) = 0;
  // Writes what is on screen now as a PNG.
  virtual bool save_png(const std::string& path, std::string& error) = 0;
  virtual bool headless() const = 0;
  // The user closed the window.
  virtual bool closed() const { return false; }
  virtual bool fullscreen() const { return false; }
};

// The user's own folder for the program's files (SDL's preference path: on Linux
// $XDG_DATA_HOME/<app>/, else ~/.local/share/<app>/), created when missing and ending in a
// slash; "" with `error` when there is none.
std::string user_data_folder(const std::string& app, std::string& error);

std::unique_ptr<Backend> make_headless_backend(const BackendOptions& options, std::string& error);
std::unique_ptr<Backend> make_window_backend(const BackendOptions& options, std::string& error);

}  // namespace rt
