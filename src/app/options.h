// The command line.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

inline constexpr int kDefaultScale = 4;

struct Options {
  bool headless = false;
  std::string script;
  std::optional<std::uint32_t> seed;
  std::optional<int> scale;  // none: the last one kept, else kDefaultScale
  bool fullscreen = false;
  bool mute = false;
  std::optional<long long> frames;
  std::string assets;
  bool no_save = false;
  std::string lang;  // "" : the settings' language
  bool help = false;
  bool version = false;
};

// nullopt with one line in `error` on an unknown option or a missing or malformed value.
std::optional<Options> parse_options(const std::vector<std::string>& args, std::string& error);
const char* usage();

}  // namespace app
