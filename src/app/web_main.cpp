// lira in a web page (web/index.html): the same command line and session as the desktop program,
// driven by the browser.
//
// With a script (the page's ?script=URL&seed=N) the game plays headless, as `lira --headless
// --script` does: every frame lasts 1/60 s of virtual time, as fast as the page goes, and the
// script yields to the page once a second of game time (a timer, not the display's frame callback,
// so a headless browser's virtual time runs it to the end). Without one, the game runs in the
// canvas from the browser's frame callback at its own pace.
//
// The page hears of the run through Module.lira* functions: liraExit(status), liraShot(path),
// liraFirstFrame(), liraStats(frames, mean ms, worst ms); the renderer's name goes into the
// body's data-renderer.
#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/launch.h"
#include "app/session.h"

namespace {

// A script's frames between two yields to the page.
constexpr int kFramesPerYield = 60;

void tell_exit(int status) {
  std::cout.flush();
  std::cerr.flush();
  EM_ASM({ if (Module.liraExit) Module.liraExit($0); }, status);
}

// The game played by hand: the session and the frame callback's own counts. It lives as long as
// the page.
struct Loop {
  std::unique_ptr<app::Session> session;
  double due = 0;  // when the next frame is due (ms, the page's clock)
  long long frames = 0;
  double busy = 0, worst = 0;  // ms spent in frames since the last report
  int counted = 0;
};

void stop(int status) {
  emscripten_cancel_main_loop();
  tell_exit(status);
}

// The browser's frame callback: one game frame when one is due. The display may call faster than
// the game's rate (a 120 Hz screen gets a frame every other call) or slower (then the pacing
// controller lowers the rate and the game keeps its speed in seconds).
void on_animation_frame(void* arg) {
  Loop& loop = *static_cast<Loop*>(arg);
  rt::World& w = loop.session->world();
  const double now = emscripten_get_now();
  const double period = 1000.0 / std::clamp(w.target_fps(), 1.0, 60.0);
  if (now < loop.due - period / 4) return;
  loop.due = std::max(loop.due + period, now);
  const int status = app::guarded(w, std::cerr, [&loop] {
    loop.session->frame();
    return app::kExitDone;
  });
  const double spent = emscripten_get_now() - now;
  if (status != app::kExitDone) return stop(status);
  if (w.quit_requested() || loop.session->backend().closed()) return stop(app::kExitDone);
  if (++loop.frames == 1) EM_ASM({ if (Module.liraFirstFrame) Module.liraFirstFrame(); });
  loop.busy += spent;
  loop.worst = std::max(loop.worst, spent);
  if (++loop.counted == 60) {
    EM_ASM({ if (Module.liraStats) Module.liraStats($0, $1, $2); }, static_cast<double>(loop.frames),
           loop.busy / loop.counted, loop.worst);
    loop.busy = loop.worst = 0;
    loop.counted = 0;
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // The assets are packed into lira.data, mounted here.
  if (std::find(args.begin(), args.end(), "--assets") == args.end()) {
    args.push_back("--assets");
    args.push_back("/assets");
  }
  app::Launch l = app::launch(args, std::cout, std::cerr);
  if (l.exit) {
    tell_exit(*l.exit);
    return *l.exit;
  }
  std::string error;
  auto session = app::Session::open(l.options, error);
  if (!session) {
    std::cerr << "lira: " << error << "\n";
    tell_exit(app::kExitFailed);
    return app::kExitFailed;
  }

  if (l.script) {
    int since_yield = 0;
    session->set_after_frame([&since_yield] {
      if (++since_yield >= kFramesPerYield) {
        since_yield = 0;
        emscripten_sleep(0);
      }
      return true;
    });
    session->set_after_shot([](const std::string& path) {
      EM_ASM({ if (Module.liraShot) Module.liraShot(UTF8ToString($0)); }, path.c_str());
    });
    const int status = session->play(&*l.script, std::cout, std::cerr);
    session.reset();
    SDL_Quit();
    tell_exit(status);
    return status;
  }

  auto* loop = new Loop{std::move(session)};  // (the page keeps it until it closes)
  const int status = app::guarded(loop->session->world(), std::cerr, [loop] {
    loop->session->world().start();
    return app::kExitDone;
  });
  if (status != app::kExitDone) {
    tell_exit(status);
    return status;
  }
  // Which of SDL's renderers draws the canvas (WebGL, or its own on a 2D canvas), for the page.
  if (SDL_Window* window = SDL_GetKeyboardFocus(); SDL_Renderer* r = window ? SDL_GetRenderer(window) : nullptr) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(r, &info) == 0)
      EM_ASM({ document.body.dataset.renderer = UTF8ToString($0); }, info.name);
  }
  loop->due = emscripten_get_now();
  // fps 0: the browser's frame callback; main returns and the page keeps the game alive.
  emscripten_set_main_loop_arg(on_animation_frame, loop, 0, false);
  return 0;
}
