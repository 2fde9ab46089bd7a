// lira: the command line, the choice of backend and game, the frame loop and the script runner.
#include <SDL.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/options.h"
#include "runtime/backend.h"
#include "runtime/game.h"
#include "runtime/script.h"
#include "runtime/world.h"

#include "frame/entry.h"

#ifndef LIRA_VERSION
#define LIRA_VERSION "0"
#endif

namespace {

std::string asset_dir(const app::Options& o) {
  if (!o.assets.empty()) return o.assets;
  namespace fs = std::filesystem;
  std::error_code ec;
#ifdef LIRA_ASSET_BUILD_DIR
  if (fs::exists(fs::path(LIRA_ASSET_BUILD_DIR) / "manifest.txt", ec)) return LIRA_ASSET_BUILD_DIR;
#endif
  // Installed: share/lira beside the bin folder the program runs from, wherever the prefix.
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const fs::path shared = exe.parent_path().parent_path() / "share" / "lira";
    if (fs::exists(shared / "manifest.txt", ec)) return shared.string();
  }
#ifdef LIRA_ASSET_INSTALL_DIR
  if (fs::exists(fs::path(LIRA_ASSET_INSTALL_DIR) / "manifest.txt", ec)) return LIRA_ASSET_INSTALL_DIR;
#endif
  return "";
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto opt = app::parse_options(args, error);
  if (!opt) {
    std::cerr << "lira: " << error << "\n";
    return 2;
  }
  if (opt->help) {
    std::cout << app::usage();
    return 0;
  }
  if (opt->version) {
    std::cout << "lira " << LIRA_VERSION << "\n";
    return 0;
  }
  std::optional<rt::Script> script;
  if (!opt->script.empty()) {
    script = rt::Script::load(opt->script, error);
    if (!script) {
      std::cerr << "lira: " << error << "\n";
      return 2;
    }
  }
  const std::string dir = asset_dir(*opt);
  if (!opt->assets.empty() && !std::filesystem::exists(std::filesystem::path(dir) / "manifest.txt")) {
    std::cerr << "lira: --assets: no manifest.txt in " << dir << "\n";
    return 2;
  }

  if (opt->headless) {
    // No device of any kind: the software renderer draws on a surface.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
  }

  int status = 0;
  {
    auto world_ptr = std::make_unique<rt::World>();
    rt::World& world = *world_ptr;
    if (opt->seed) world.rng().set_fixed_seed(*opt->seed);
    else world.rng().seed_from_clock();
    if (!dir.empty() && !world.assets().load_manifest(dir, error)) {
      std::cerr << "lira: " << error << "\n";
      return 1;
    }

    rt::BackendOptions bo;
    bo.scale = opt->scale;
    bo.fullscreen = opt->fullscreen;
    bo.mute = opt->mute;
    auto backend = opt->headless ? rt::make_headless_backend(bo, error) : rt::make_window_backend(bo, error);
    if (!backend) {
      std::cerr << "lira: " << error << "\n";
      return 1;
    }
    backend->attach(world);

    // The autosave and the settings live in the user's folder, headless runs too.
    std::string data_folder;
    if (!opt->no_save) {
      data_folder = rt::user_data_folder("lira", error);
      if (data_folder.empty()) std::cerr << "lira: " << error << "; nothing will be saved\n";
    }
    auto game = lira::make_game(data_folder);
    world.set_game(game.get());
    if (!game->install(world, error)) {
      std::cerr << "lira: " << error << "\n";
      return 1;
    }
    world.start();

    long long frames = 0;
    auto frame = [&] {
      backend->frame(world);
      ++frames;
    };
    auto out_of_frames = [&] { return opt->frames && frames >= *opt->frames; };

    if (script) {
      rt::ScriptRunner runner(world, game->probe(), frame,
                              [&](const std::string& path, std::string& err) { return backend->save_png(path, err); });
      runner.set_stop_check([&] { return out_of_frames() || backend->closed(); });
      status = runner.run(*script, std::cout, std::cerr);
    } else {
      while (!world.quit_requested() && !backend->closed() && !out_of_frames()) frame();
    }
    // The world (and its entities) goes before the game and the backend it points into.
    world_ptr.reset();
  }
  SDL_Quit();
  return status;
}
