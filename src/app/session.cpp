#include "app/session.h"

#include <SDL.h>

#include <exception>
#include <filesystem>
#include <iostream>
#include <ostream>
#include <string_view>
#include <vector>

#include "frame/entry.h"
#include "runtime/excerpt.h"

namespace app {

std::vector<std::string> asset_dirs_searched() {
  std::vector<std::string> dirs;
#ifdef LIRA_ASSET_BUILD_DIR
  dirs.push_back(LIRA_ASSET_BUILD_DIR);
#endif
  // Installed: share/lira beside the bin folder the program runs from, wherever the prefix.
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) dirs.push_back((exe.parent_path().parent_path() / "share" / "lira").string());
#ifdef LIRA_ASSET_INSTALL_DIR
  dirs.push_back(LIRA_ASSET_INSTALL_DIR);
#endif
  return dirs;
}

std::string asset_dir(const Options& o) {
  if (!o.assets.empty()) return o.assets;
  for (const std::string& d : asset_dirs_searched()) {
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::path(d) / "manifest.txt", ec)) return d;
  }
  return "";
}

std::unique_ptr<Session> Session::open(const Options& o, std::string& error) {
  if (o.headless) {
    // No device of any kind: the software renderer draws on a surface.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
  std::unique_ptr<Session> s(new Session());
  s->options_ = o;
  s->world_ = std::make_unique<rt::World>();
  rt::World& world = *s->world_;
  if (o.seed) world.rng().set_fixed_seed(*o.seed);
  else world.rng().seed_from_clock();

  // The autosave and the settings live in the user's folder, headless runs too.
  std::string data_folder;
  if (!o.no_save) {
    std::string why;
    data_folder = rt::user_data_folder("lira", why);
    if (data_folder.empty()) std::cerr << "lira: " << why << "; nothing will be saved\n";
  }
  s->game_ = lira::make_game(data_folder, o.lang);
  // The window opens as the player left it, unless the command line says otherwise. A headless
  // run keeps the size it is asked for (its shots are what scripts compare), and only the state.
  // The window comes before any loading: without a display the program says so at once.
  const lira::VentanaGuardada v = lira::leer_ventana(*s->game_);
  rt::BackendOptions bo;
  bo.scale = o.scale.value_or(!o.headless && v.escala > 0 ? v.escala : kDefaultScale);
  bo.fullscreen = o.fullscreen || v.pantalla_completa;
  bo.mute = o.mute;
  s->backend_ = o.headless ? rt::make_headless_backend(bo, error) : rt::make_window_backend(bo, error);
  if (!s->backend_) {
    if (!o.headless) error += "; use --headless for a run without a window";
    return nullptr;
  }
  const std::string dir = asset_dir(o);
  if (!dir.empty() && !world.assets().load_manifest(dir, error)) return nullptr;
  s->backend_->attach(world);
  world.set_game(s->game_.get());
  if (!s->game_->install(world, error)) {
    // Nowhere to load from: the folders looked in, before what the game then lacks.
    constexpr std::string_view kMissing = "missing assets: ";
    if (dir.empty() && error.rfind(kMissing, 0) == 0) {
      std::string where;
      const auto dirs = asset_dirs_searched();
      for (std::size_t i = 0; i < dirs.size(); ++i)
        where += (i == 0 ? "" : i + 1 == dirs.size() ? " or " : ", ") + rt::excerpt(dirs[i], 160);
      error = std::string(kMissing) + "no manifest.txt in " + where + "; " + error.substr(kMissing.size());
    }
    return nullptr;
  }
  return s;
}

Session::~Session() {
  // The world (and its entities) goes before the game and the backend it points into.
  world_.reset();
  game_.reset();
  backend_.reset();
}

void Session::frame() {
  backend_->frame(*world_);
  ++frames_;
  // The callback is optional; when it returns false, the stop flag ends play through
  // out_of_frames.
  if (after_frame_ && !after_frame_()) stop_ = true;
}

int guarded(rt::World& world, std::ostream& err, const std::function<int()>& body) {
  auto report = [&](const std::string& what) {
    err << "lira: internal error in room " << (world.room_name().empty() ? "(none)" : world.room_name())
        << " at frame " << world.frame() << ": " << rt::excerpt(what, 200) << "\n";
    err.flush();
    return kExitInternal;
  };
  try {
    return body();
  } catch (const std::exception& e) {
    return report(e.what());
  } catch (...) {
    return report("an exception that is not a std::exception");
  }
}

int Session::play(const rt::Script* script, std::ostream& out, std::ostream& err) {
  rt::World& world = *world_;
  auto out_of_frames = [&] { return stop_ || (options_.frames && frames_ >= *options_.frames); };
  return guarded(world, err, [&] {
    world.start();
    if (script) {
      rt::ScriptRunner runner(world, game_->probe(), [this] { frame(); }, [this](const std::string& path, std::string& e) {
        if (!backend_->save_png(path, e)) return false;
        if (after_shot_) after_shot_(path);
        return true;
      });
      runner.set_stop_check([&] { return out_of_frames() || backend_->closed(); });
      return runner.run(*script, out, err);
    }
    while (!world.quit_requested() && !backend_->closed() && !out_of_frames()) frame();
    return kExitDone;
  });
}

}  // namespace app
